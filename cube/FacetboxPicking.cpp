// What lies under the pointer and what faces the viewer, and the questions that hosts ask about both.

#include <Orvanto/cube/Facetbox.h>

#include "cube/Basis.h"
#include "cube/Parts.h"

namespace Orvanto {
namespace {

// Indexed by overlay part, so the order must match that enum. Empty entries stand for parts that
// have no name to report.
constexpr const char* buttonNames[] = {"Rotate Counter-Clockwise", "Rotate Clockwise", "Home", "", "", ""};

/// Picks among shapes that are all seen through one camera.
struct Picker {
    Renderer& renderer;
    Vector2 pixel;
    Renderer::RenderMode mode;
    // The box and the camera are filled in by GetPerspectiveCamera or GetOverlayCamera after
    // construction, and must be there before Nearest is called.
    Box2 box;
    CameraParameters camera;

    /// The id of the nearest of the shapes that `offerShapes` hands to the renderer.
    int Nearest(const auto& offerShapes) const
    {
        // Shapes count for this pick when they are offered between the begin and the end, and the
        // result is read after the end. Each call is a pass of its own, which lets
        // GetSelectionGeometry rank one group of shapes above another whatever their depth.
        renderer.BeginSelection(pixel, box, camera, mode);
        offerShapes();
        renderer.EndSelection();
        return renderer.GetSelection();
    }
};

} // namespace

void Facetbox::SetViewportMousePosition(int x, int y)
{
    mouseX = x;
    mouseY = y;
    Update(true);
}

void Facetbox::Update(bool refresh)
{
    LetGoIfUnusable();
    if (!IsShown()) {
        return;
    }
    const Cube::View view = ReadView();
    const bool selectionChanged = UpdateSelection(view.forward, view.up);
    // The two results are kept apart on purpose. Joined in one || expression, a changed selection
    // would skip UpdateState and leave opacity and closest part out of date.
    const bool stateChanged = UpdateState(view.forward, view.up);
    // IsShown is asked again because UpdateState may have set a new location, and a listener may
    // have hidden the cube in response.
    if (refresh && (selectionChanged || stateChanged) && IsShown()) {
        cameraOperations->Refresh();
    }
}

bool Facetbox::UpdateSelection(const Vector3& view, const Vector3& up)
{
    if (!IsShown() || dragActive) {
        return false;
    }
    // Turns y over: in a viewport 600 pixels high, a mouseY of 100 becomes 500.
    const Vector2 mouse(mouseX, static_cast<double>(viewportHeight) - mouseY);
    const bool picking = !parameters.disabled && !menuOpen;
    const bool shotRuns = cameraOperations->IsShotActive();
    const int oldPart = activePart;
    const int oldButton = activeOverlayPart;

    // A press keeps hold of its part, and no button but its own answers until the release.
    if (!pressed) {
        hoveredPart = Cube::noPart;
        if (picking && parameters.pickGeometry) {
            hoveredPart = GetSelectionGeometry(view, up, mouse);
            // While a camera shot runs, the active part stays as it was and hoveredPart alone
            // follows the pointer.
            activePart = shotRuns ? activePart : hoveredPart;
        }
    }
    // Runs after the geometry pick, which therefore still sees the active button of the previous
    // update when it decides whether the compass answers.
    const int button = picking ? GetSelectionOverlay(view, up, mouse) : OVERLAY_NONE;
    // With home pressed, moving onto the lock gives OVERLAY_NONE, and moving back gives home
    // again.
    hoveredOverlayPart = pressed && button != pressedOverlayPart ? OVERLAY_NONE : button;
    activeOverlayPart = shotRuns ? OVERLAY_NONE : hoveredOverlayPart;

    return activePart != oldPart || activeOverlayPart != oldButton;
}

bool Facetbox::UpdateState(const Vector3& view, const Vector3&)
{
    const float oldOpacity = opacity;
    const bool wasInRegion = mouseInRegion;
    const int oldClosest = closestPart;

    if (IsShown()) {
        SetLocation(parameters.location);
        SetSize(parameters.size);
    }
    // Whoever hears of a new location may hide the cube.
    if (!IsShown()) {
        return false;
    }
    FindClosestPart(view);
    MeasureProximity();

    // The opacity waits until its small changes add up to one that is worth a redraw.
    const float newOpacity = std::lerp(parameters.inactiveOpacity, 1.f, proximity);
    const bool changed = closestPart != oldClosest || mouseInRegion != wasInRegion ||
                         std::abs(newOpacity - oldOpacity) > parameters.opacityThreshold;
    // With a threshold of 0.02 and an opacity of 0.50, a new value of 0.51 is dropped. A later
    // 0.53 is still compared with 0.50, so it passes. A change of closest part or region takes
    // over the new value however small the step.
    opacity = changed ? newOpacity : oldOpacity;
    return changed;
}

void Facetbox::FindClosestPart(const Vector3& view)
{
    closestPart = Cube::noPart;
    closestDot = -FLT_MAX;
    for (int part = 0; part < Cube::blockCount; ++part) {
        // A part faces the viewer when its direction runs against the view, hence the minus. For
        // the view (0, 0, -1), the part at (0, 0, 1) scores 1 and an edge between it and a
        // neighbouring face about 0.71. On a tie the lower index stays, which favours faces over
        // edges and corners.
        const auto alignment = static_cast<float>(-Cube::UnitDirectionOf(part).Dot(view));
        if (alignment > closestDot) {
            closestPart = part;
            closestDot = alignment;
        }
    }
}

int Facetbox::GetSelectionGeometry(const Vector3& view, const Vector3& up, const Vector2& mouse)
{
    if (!renderer || !cameraOperations || !Cube::HasOrientation(view, up)) {
        return Cube::noPart;
    }
    Picker picker{.renderer = *renderer, .pixel = mouse, .mode = Renderer::RENDER_MODE_OVERLAY_3D};
    GetPerspectiveCamera(picker.box, picker.camera, view, up);

    // Nothing shows beyond the cube's own view, and that is where the pointer spends most frames.
    faceArrowShown.reset();
    if (!picker.box.IsPointInside(mouse)) {
        return Cube::noPart;
    }

    // The faces have the lowest indices, so a count of faceCount offers them alone and blockCount
    // adds the edges and corners. The index serves as the id that Nearest gives back.
    const auto pickBlocks = [&](int count) {
        return picker.Nearest([&] {
            for (int part = 0; part < count; ++part) {
                DrawCubePart(nullptr, view, Cube::blockDirections[part], true, part);
            }
        });
    };
    // A button lies over the compass.
    const bool compassAnswers = parameters.showCompass && !IsMouseOnOverlayPart();
    const auto pickCompass = [&](int first, int end) {
        return compassAnswers ? picker.Nearest([&] { DrawCompassParts(nullptr, first, end, Cube::noPart, true); })
                              : Cube::noPart;
    };

    // The arrows come before all else. Only a view along an axis has any.
    if (const int face = Cube::IsAlongAnAxis(view) ? pickBlocks(Cube::faceCount) : Cube::noPart;
        Cube::IsFace(face) && faceArrowShown[face]) {
        // An arrow is picked under the id of its face. GetFacetboxPartForObserver consults
        // faceArrowShown to tell the two apart.
        return face;
    }

    // Seen from below, the letters are in front of the cube.
    const bool lettersFirst = compassAnswers && view.Dot(CompassBasis().Up()) > 0;
    if (const int letter = lettersFirst ? pickCompass(Cube::firstLetter, Cube::firstMark) : Cube::noPart;
        Cube::IsLetter(letter)) {
        return letter;
    }
    // With facesOnly set, edges and corners are still offered and can cover a face behind them.
    // Such a hit is dropped, and the search goes on to the compass.
    if (const int block = pickBlocks(Cube::blockCount);
        parameters.facesOnly ? Cube::IsFace(block) : Cube::IsBlock(block)) {
        return block;
    }
    if (const int letter = lettersFirst ? Cube::noPart : pickCompass(Cube::firstLetter, Cube::firstMark);
        Cube::IsLetter(letter)) {
        return letter;
    }
    // Marks come last, so a letter wins where the two overlap.
    const int mark = pickCompass(Cube::firstMark, Cube::partCount);
    return Cube::IsMark(mark) ? mark : Cube::noPart;
}

int Facetbox::GetSelectionOverlay(const Vector3& view, const Vector3& up, const Vector2& mouse)
{
    if (!renderer) {
        return OVERLAY_NONE;
    }
    Picker picker{.renderer = *renderer, .pixel = mouse, .mode = Renderer::RENDER_MODE_OVERLAY_2D};
    GetOverlayCamera(picker.box, picker.camera, view, up);
    const int hit = picker.Nearest([&] {
        // The bound relies on OVERLAY_UCS_MENU being the highest id. Hidden buttons drop out in
        // DrawOverlayPart.
        for (int button = 0; button < OVERLAY_UCS_MENU; ++button) {
            DrawOverlayPart(nullptr, button, true);
        }
        DrawUCSMenu(ucsLabel.get(), OVERLAY_UCS_MENU, true);
    });
    // Any id outside the range becomes OVERLAY_NONE, since the result later indexes buttonNames.
    return 0 <= hit && hit <= OVERLAY_UCS_MENU ? hit : OVERLAY_NONE;
}

bool Facetbox::IsPointInBounds(int x, int y)
{
    if (!IsShown()) {
        return false;
    }
    const Cube::View view = ReadView();
    return GetSelectionGeometry(view.forward, view.up, Vector2(x, y)) != Cube::noPart ||
           GetSelectionOverlay(view.forward, view.up, Vector2(x, y)) != OVERLAY_NONE;
}

// A cube can be hidden between two updates, so these look for themselves.

int Facetbox::GetActiveGeometryPart() const
{
    // Gives the part under the pointer, which can differ from the highlighted activePart while a
    // camera shot runs.
    return IsShown() ? hoveredPart : Cube::noPart;
}

int Facetbox::GetActiveOverlayPart() const
{
    return IsShown() && parameters.showOverlayButtons ? activeOverlayPart : OVERLAY_NONE;
}

bool Facetbox::IsMouseInRegion() const
{
    return IsShown() && mouseInRegion;
}

bool Facetbox::IsMouseOnViewableOverlayPart() const
{
    // Reads the hovered button, not the active one, so it can be true during a camera shot, when
    // no button is active.
    return IsShown() && parameters.showOverlayButtons && hoveredOverlayPart != OVERLAY_NONE;
}

bool Facetbox::IsMouseOnGeometryPart() const
{
    const int part = GetActiveGeometryPart();
    // Marks do not count here. A letter satisfies both this and IsMouseOnCompassPart.
    return Cube::IsBlock(part) || Cube::IsLetter(part);
}

bool Facetbox::IsMouseOnCompassPart() const
{
    return Cube::IsCompassPart(GetActiveGeometryPart());
}

bool Facetbox::IsMouseOnOverlayPart() const
{
    return GetActiveOverlayPart() != OVERLAY_NONE;
}

Vector3 Facetbox::GetActivePartDirection() const
{
    const int part = GetActiveGeometryPart();
    // A letter's direction has length 1, while a block's comes as blockDirections stores it.
    return Cube::IsLetter(part) ? Cube::UnitDirectionOf(part) : GetGeometryPartDirection(part);
}

std::string Facetbox::GetActivePartName() const
{
    if (!IsShown()) {
        return {};
    }
    if (activeOverlayPart != OVERLAY_NONE) {
        // The active button decides even when its name is empty, so a part behind it is not named
        // instead.
        return buttonNames[activeOverlayPart];
    }
    return Cube::IsBlock(activePart) ? Cube::blockNames[activePart] : "";
}

const std::wstring& Facetbox::GetTooltip() const
{
    if (!TakesInput()) {
        return emptyTooltip;
    }
    if (activeOverlayPart == OVERLAY_HOME || activeOverlayPart == OVERLAY_LOCK) {
        return activeOverlayPart == OVERLAY_HOME ? homeTooltip : lockTooltip;
    }
    // A hovered part comes before the menu button but after home and lock, so the menu tooltip
    // appears only where no part is hovered.
    if (hoveredPart != Cube::noPart) {
        return Cube::IsMark(hoveredPart) ? compassTooltip : partTooltip;
    }
    return IsMouseOnContextMenuPart() ? menuTooltip : emptyTooltip;
}

int Facetbox::GetFacetboxPartForObserver() const
{
    const int part = GetActiveGeometryPart();
    if (Cube::IsCompassPart(part)) {
        // Letters keep their identity, while the marks all map to the one ring part. These
        // offsets, like those for arrows and buttons below, need the public constants to follow
        // the order of the internal ids.
        return Cube::IsLetter(part) ? PART_COMPASS_LETTER_0 + (part - Cube::firstLetter) : PART_COMPASS_RING;
    }
    if (Cube::IsBlock(part)) {
        return Cube::IsFace(part) && faceArrowShown[part] ? PART_ARROW_BACK + part : part;
    }
    const int button = GetActiveOverlayPart();
    return button == OVERLAY_NONE || button == OVERLAY_UCS_MENU ? PART_NONE
                                                                : PART_OVERLAY_ROTATE_COUNTER_CLOCKWISE + button;
}

bool Facetbox::ViewOnPartAxis() const
{
    const bool counts = parameters.facesOnly ? Cube::IsFace(closestPart) : Cube::IsBlock(closestPart);
    // closestDot is a cosine from the last UpdateState, not from the camera as it is now. Cosines
    // are flat near 1: a tolerance of 0.000001 would already admit about 0.08 degrees.
    return counts && std::abs(1 - closestDot) <= epsilon;
}

bool Facetbox::ViewOnPrincipalAxis() const
{
    return Cube::IsFace(closestPart) && ViewOnPartAxis();
}

Vector3 Facetbox::GetGeometryPartDirection(int part) const
{
    return Cube::IsBlock(part) ? Cube::blockDirections[part] : Vector3();
}

int Facetbox::GetGeometryPartIndex(const Vector3& direction) const
{
    // The direction must have the length that blockDirections uses. One scaled differently is not
    // found and gives noPart.
    const Vector3* const found = std::ranges::find(Cube::blockDirections, direction);
    return found == std::end(Cube::blockDirections) ? Cube::noPart : static_cast<int>(found - Cube::blockDirections);
}

} // namespace Orvanto
