// Draws the cube's body and compass, and hands the same shapes to a pick.

#include <Orvanto/cube/Facetbox.h>

#include "cube/Parts.h"
#include "cube/Shapes.h"
#include "interaction/OverlayPass.h"

namespace Orvanto {
namespace {

constexpr float black[] = {0, 0, 0};
constexpr float white[] = {1, 1, 1};

/// Pixels of line width for each pixel of cube size.
constexpr float outlineWeight = 0.01f;

/// The closest part keeps this much of its tint however far the pointer is.
constexpr float leastTint = 0.5f;

} // namespace

// What Update changes already counts for this frame, because the tests and the view are read after
// it. Body, compass and labels go first, through DrawGeometry, and the overlay follows with the
// same view.
void Facetbox::Draw()
{
    Update(false);
    if (IsShown() && stage == Stage::Created) {
        const Cube::View view = ReadView();
        // DrawBoxArrow can set this flag but has no way to clear it, so each frame has to start
        // from false.
        arrowsDrawn = false;
        DrawGeometry(view.forward, view.up);
        DrawOverlay(view.forward, view.up);
    }
}

// The order is body, shadow, compass, outlines, labels. The guard stands here as well as in Draw,
// so the method also holds when it is called by itself, with a view and an up vector that may span
// no orientation.
void Facetbox::DrawGeometry(const Vector3& view, const Vector3& up)
{
    if (!IsShown() || !Cube::HasOrientation(view, up)) {
        return;
    }
    Box2 box;
    CameraParameters camera;
    GetPerspectiveCamera(box, camera, view, up);
    // The pass lives as long as this block, so whatever belongs to the 3D picture has to be drawn
    // inside it. If the pass tests false, nothing is drawn.
    if (const OverlayPass pass{*renderer, box, camera, Renderer::RENDER_MODE_OVERLAY_3D}) {
        DrawBody(view);
        const Material shadow = MaterialOf(black, parameters.shadowOpacity, ID_TEX_FBshadow, RENDER_FLAGS_SHADOW);
        DrawShape(&shadow, Cube::Shadow(parameters), false, Cube::noPart);
        if (parameters.showCompass) {
            DrawCompass(view);
        }
        DrawOutlines(view);
        if (parameters.showFaceLabels && screenSize != parameters.smallSize) {
            DrawLabels(view);
        }
    }
}

/// `alpha` is on top of the cube's own fading.
MaterialParams Facetbox::MaterialOf(const float (&color)[3], float alpha, TextureID image, RenderFlags flags) const
{
    // Fading goes into the fourth colour component. The field called opacity carries the line
    // width instead: a cube of 120 pixels gets 120 * 0.01 = 1.2.
    return {.color = {color[0], color[1], color[2], alpha * opacity},
            .texture = image,
            .renderFlags = flags,
            .opacity = static_cast<float>(screenSize) * outlineWeight};
}

// Only blocks count here. An active compass letter gives noPart, and DrawCompass lights it by a
// rule of its own.
int Facetbox::HighlightedPart() const
{
    const bool highlights = parameters.highlightHoveredPart && !dragActive && !parameters.disabled;
    return highlights && Cube::IsBlock(activePart) ? activePart : Cube::noPart;
}

// The highlight wins over the tint. A part is therefore never both, which DrawBody relies on to
// paint each block once.
int Facetbox::TintedPart() const
{
    return parameters.highlightClosestPart && closestPart != HighlightedPart() ? closestPart : Cube::noPart;
}

void Facetbox::DrawBlock(const Material& material, const Vector3& view, int part)
{
    // Callers may hand over the result of HighlightedPart or TintedPart unchecked, since noPart is
    // stopped here before it can index blockDirections.
    if (part != Cube::noPart) {
        DrawCubePart(&material, view, Cube::blockDirections[part], false, part);
    }
}

// The loop paints the blocks in the plain colour and leaves out up to two, which then follow in
// their own colours. The skips and the later calls must stay in step, or a block is missing or
// painted twice.
void Facetbox::DrawBody(const Vector3& view)
{
    const auto painted = [&](const float(&color)[3]) {
        return MaterialOf(color, 1, ID_TEX_FBfacemap, RENDER_FLAGS_FILLED);
    };
    const int highlighted = HighlightedPart();
    const int tinted = TintedPart();

    const Material plain = painted(parameters.faceColor);
    for (int part = 0; part < Cube::blockCount; ++part) {
        if (part != highlighted && part != tinted) {
            DrawBlock(plain, view, part);
        }
    }
    DrawBlock(painted(parameters.hoverColor), view, highlighted);

    // How far the closest part moves from the face colour to the closest colour. With opacity 0.8
    // and proximity 0.5 the product is 0.4, which is raised to 0.5, so each channel lands halfway.
    // With opacity 0.9 and proximity 1 it is 0.9.
    const float strength = std::clamp(opacity * proximity, leastTint, 1.f);
    float tint[3];
    std::ranges::transform(parameters.faceColor, parameters.closestColor, tint,
                           [&](float face, float closest) { return std::lerp(face, closest, strength); });
    DrawBlock(painted(tint), view, tinted);
}

void Facetbox::DrawCompass(const Vector3& view)
{
    // Marks have no picture of their own, so the whole ring changes its image while one is
    // hovered. An overlay part under the pointer takes precedence.
    const TextureID ringImage =
        Cube::IsMark(hoveredPart) && !IsMouseOnOverlayPart() ? ID_TEX_FBcompassS : ID_TEX_FBcompass;
    const Material ring = MaterialOf(white, parameters.compassOpacity, ringImage, RENDER_FLAGS_FILLED);
    for (const Cube::Quad& side : Cube::Compass(parameters, CompassBasis()).Ring()) {
        DrawShape(&ring, side, false, Cube::noPart);
    }

    // Unlike the highlight of a block, this ignores highlightHoveredPart and stays during a drag.
    // The active letter is left out of the batch below and then drawn alone in its own colour.
    const int activeLetter = Cube::IsLetter(activePart) && !parameters.disabled ? activePart : Cube::noPart;
    const Material letters = MaterialOf(parameters.compassLetterColor, 1, ID_TEX_FBcompasstext, RENDER_FLAGS_FILLED);
    // The end is exclusive, so the range covers the letters and stops before the marks.
    DrawCompassParts(&letters, Cube::firstLetter, Cube::firstMark, activeLetter, false);
    if (activeLetter != Cube::noPart) {
        const Material lit = MaterialOf(parameters.compassHighlightColor, 1, ID_TEX_FBcompasstext, RENDER_FLAGS_FILLED);
        DrawCompassPart(&lit, view, Cube::UnitDirectionOf(activeLetter), activeLetter, false);
    }
}

void Facetbox::DrawOutlines(const Vector3& view)
{
    // The edges turn solid to show that the view is exactly aligned.
    Material edges =
        MaterialOf(parameters.edgeColor, 1, ViewOnPartAxis() ? ID_TEX_NONE : ID_TEX_FBedge, RENDER_FLAGS_OUTLINE);
    const float reach = Cube::OuterHalfSize(parameters);
    const float min[] = {-reach, -reach, -reach};
    const float max[] = {reach, reach, reach};
    // One plain box around the whole cube, centred on the origin, gives the edges. It stands for
    // no single part, hence noPart.
    DrawBox(&edges, min, max, true, false, Cube::noPart);

    const int highlighted = HighlightedPart();
    edges.opacity = 1; // The arrows keep a line of one pixel at any size.
    // Only faces can have an arrow, so edges and corners are not visited. The highlighted face is
    // skipped because the DrawBlock call below brings its arrow along with its outline.
    for (int face = 0; face < Cube::faceCount; ++face) {
        if (face != highlighted) {
            DrawArrowPart(&edges, view, Cube::blockDirections[face], false, face);
        }
    }
    DrawBlock(MaterialOf(parameters.outlineColor, 1, ID_TEX_NONE, RENDER_FLAGS_OUTLINE), view, highlighted);
}

void Facetbox::DrawLabels(const Vector3& view)
{
    const Material labels =
        MaterialOf(parameters.labelColor, parameters.labelOpacity, ID_TEX_FBfacetext, RENDER_FLAGS_LABEL_MASK);
    // The labels go over the same geometry as the body, so they share its bounds and texture
    // coordinates and cannot drift away from the faces.
    for (int part = 0; part < Cube::blockCount; ++part) {
        DrawBlock(labels, view, part);
    }
}

// The shapes' way to the renderer

void Facetbox::DrawCubePart(const Material* material, const Vector3& view, const Vector3& direction, bool selection,
                            int id)
{
    float min[3];
    float max[3];
    GetPartBound(view, direction, selection, min, max);
    DrawBox(material, min, max, false, selection, id);
    // The arrow carries the id of its block, so a pick that hits the arrow reports the face.
    DrawArrowPart(material, view, direction, selection, id);
}

void Facetbox::GetPartBound(const Vector3& view, const Vector3& direction, bool selection, float* min, float* max) const
{
    Cube::WriteBlockBounds(parameters, direction, min, max);
    // Only a pick sees the larger bounds. The drawn block keeps its size, so a part can react
    // slightly outside its visible shape.
    if (selection && parameters.enlargePickBounds) {
        Cube::EnlargeForPicking(parameters, view, direction, min, max);
    }
}

void Facetbox::GetPartVertexArray(const float* min, const float* max, bool plain, float* vertices, float* texCoords,
                                  unsigned& count) const
{
    count = Cube::WriteOuterSides(parameters, min, max, plain, vertices, texCoords);
}

void Facetbox::DrawBox(const Material* material, const float* min, const float* max, bool plain, bool selection,
                       int id) const
{
    float vertices[3 * Cube::boxVertexCount];
    float texCoords[2 * Cube::boxVertexCount];
    unsigned count = 0;
    // A pick needs no texture coordinates. The array then stays uninitialised, which holds only as
    // long as the selection branch of DrawVertexArray does not read it.
    GetPartVertexArray(min, max, plain, vertices, selection ? nullptr : texCoords, count);
    DrawVertexArray(count, vertices, texCoords, material, selection, id);
}

void Facetbox::DrawArrowPart(const Material* material, const Vector3& view, const Vector3& direction, bool selection,
                             int id)
{
    // Counts the axes that the direction uses: (1, 0, 0) gives 1, a face; (1, 0, -1) gives 2, an
    // edge; a corner gives 3. Only a face goes on to an arrow.
    const int axes = (direction.x != 0) + (direction.y != 0) + (direction.z != 0);
    if (axes == 1) {
        DrawBoxArrow(material, view, Unit(direction), selection, id);
    }
}

void Facetbox::DrawBoxArrow(const Material* material, const Vector3& view, const Vector3& normal, bool selection,
                            int id)
{
    // The same condition holds for drawing and for picking, so an arrow that is hidden because the
    // pointer is away cannot be hit either.
    if (!mouseInRegion && !dragActive) {
        return;
    }
    if (const std::optional<Cube::Quad> arrow = Cube::FaceArrow(parameters, view, normal, selection)) {
        if (selection && Cube::IsFace(id)) {
            // Recorded in a pick only, and only for a real face id, since the id is used as an
            // index. Nothing here takes the mark back.
            faceArrowShown.set(id);
        }
        DrawShape(material, *arrow, selection, id);
        arrowsDrawn = true;
    }
}

void Facetbox::DrawCompassPart(const Material* material, const Vector3&, const Vector3& direction, int id,
                               bool selection)
{
    if (cameraOperations) {
        for (const Cube::Quad& side : Cube::Compass(parameters, CompassBasis()).Part(id, direction)) {
            DrawShape(material, side, selection, id);
        }
    }
}

/// As `DrawCompassPart` for each, with the compass laid out only once.
void Facetbox::DrawCompassParts(const Material* material, int first, int end, int skipped, bool selection) const
{
    const Cube::Compass compass(parameters, CompassBasis());
    // Takes the parts from first up to, but not including, end. Passing noPart as skipped leaves
    // none out.
    for (int part = first; part < end; ++part) {
        if (part != skipped) {
            for (const Cube::Quad& side : compass.Part(part, Cube::UnitDirectionOf(part))) {
                DrawShape(material, side, selection, part);
            }
        }
    }
}

void Facetbox::DrawQuad(const Material* material, const Vector3& center, const Vector3& halfU, const Vector3& halfV,
                        const Vector2& lower, const Vector2& upper, bool selection, int id)
{
    DrawShape(material, Cube::Parallelogram(center, halfU, halfV, lower, upper), selection, id);
}

void Facetbox::DrawShape(const Material* material, const Cube::Quad& quad, bool selection, int id) const
{
    DrawVertexArray(Cube::quadVertexCount, quad.vertices, quad.texCoords, material, selection, id);
}

// The shapes of this file all end here, whether they are drawn or picked. In a pick the material
// and the texture coordinates are not used.
void Facetbox::DrawVertexArray(unsigned count, const float* vertices, const float* texCoords, const Material* material,
                               bool selection, int id) const
{
    if (!renderer) {
        return;
    }
    // Marks, whose ids start at firstMark, reach the renderer in a pick but are never drawn.
    // noPart has to stay below firstMark, or the shadow, the ring and the outer box would
    // disappear with them.
    if (selection) {
        renderer->RenderSelectionGeometry(count, vertices, id);
    } else if (id < Cube::firstMark) {
        renderer->RenderGeometry(count, vertices, texCoords, material, id);
    }
}

} // namespace Orvanto
