/*
 * Turns the cube's parameters into vertices and texture coordinates for its blocks, shadow,
 * arrows, compass and buttons. A block is built in steps over shared min and max arrays:
 * WriteBlockBounds fills them, EnlargeForPicking may then stretch them, and WriteOuterSides writes
 * the visible sides into the caller's buffers. The other shapes come back as a Quad or a pair of
 * them, most of them through Parallelogram or FlatBox. The shadow, the arrows and the compass are
 * measured from OuterHalfSize, so they move outward as the cube's outline grows.
 */
#include "cube/Shapes.h"

#include "cube/Parts.h"

#include <Orvanto/cube/Facetbox.h>

#include <utility>

namespace Orvanto::Cube {
namespace {

/// How a face lies in the atlas, whose six bands are stacked from the top.
struct AtlasBand {
    int uAxis;
    float uSign;
    int vAxis; ///< v always runs against it.
    float band;
};

// Indexed by face, where face / 2 is the axis of the normal and odd faces lie on its positive
// side. Top is face 3, so its normal is +y and its image spans z and x.
constexpr AtlasBand atlasBands[faceCount] = {
    {.uAxis = 2, .uSign = 1, .vAxis = 1, .band = 4},  // Back
    {.uAxis = 2, .uSign = -1, .vAxis = 1, .band = 5}, // Front
    {.uAxis = 2, .uSign = -1, .vAxis = 0, .band = 1}, // Bottom
    {.uAxis = 2, .uSign = 1, .vAxis = 0, .band = 0},  // Top
    {.uAxis = 0, .uSign = -1, .vAxis = 1, .band = 2}, // Right
    {.uAxis = 0, .uSign = 1, .vAxis = 1, .band = 3},  // Left
};

/// Collects the outer sides of one block. A frame has well over a hundred, so each face gets code of its own.
struct SideWriter {
    const float* min;
    const float* max;
    float surface;
    float cubesPerUnit;
    bool plain;
    float* vertices;
    float* texCoords;
    // Runs on from face to face, so the written sides lie packed with no gap for a skipped one.
    unsigned count = 0;

    template <int face>
    void WriteIfOuter()
    {
        constexpr int axis = face / 2;
        constexpr int first = (axis + 1) % 3;
        constexpr int second = (axis + 2) % 3;
        constexpr bool positive = face % 2 == 1;
        constexpr AtlasBand atlas = atlasBands[face];

        const float level = positive ? max[axis] : min[axis];
        // Drops the sides turned towards the cube's inside. With centerHalfSize 0.4 and
        // edgeThickness 0.05, the Top block spans y from 0.4 to 0.45, and only its side at 0.45
        // reaches the surface. Ends stretched by EnlargeForPicking lie further out and still pass.
        if (std::abs(level) < surface) {
            return;
        }
        for (unsigned i = 0; i < quadVertexCount; ++i, ++count) {
            float corner[3];
            corner[axis] = level;
            corner[first] = i == 1 || i == 2 ? max[first] : min[first];
            // Reversing the second axis with the side's sign keeps the corners clockwise seen from
            // outside on both ends of the axis.
            corner[second] = (i < 2) == positive ? max[second] : min[second];
            for (int each = 0; each < 3; ++each) {
                vertices[3 * count + each] = corner[each];
            }
            if (texCoords) {
                // Maps the outline's width onto u from 0 to 1. For Top and an outline 1 wide, z =
                // 0.5 gives u = 1, x = 0.5 gives v = 0 and x = -0.5 gives v = 1/6, which is the
                // whole of band 0.
                texCoords[2 * count] = plain ? i % 2 : 0.5f + atlas.uSign * corner[atlas.uAxis] * cubesPerUnit;
                texCoords[2 * count + 1] =
                    plain ? 0 : (atlas.band + 0.5f - corner[atlas.vAxis] * cubesPerUnit) / faceCount;
            }
        }
    }

    template <int... faces>
    unsigned WriteAll(std::integer_sequence<int, faces...>)
    {
        (WriteIfOuter<faces>(), ...);
        return count;
    }
};

// A distance, so callers negate it to get below the centre.
double FloorDepth(const FacetboxParameters& parameters)
{
    return OuterHalfSize(parameters) + parameters.floorDrop;
}

double HalfSizeOf(int compassPart)
{
    constexpr double letter = 0.05;
    constexpr double mark = 0.0325;
    return compassPart < firstMark ? letter : mark;
}

Vector3 Flat(const Vector2& pixel)
{
    return {pixel.x, pixel.y, 0};
}

/// Both rotate buttons show a quarter of one image, which is mirrored with the corner.
Quad RotateButton(const Corner& corner, double size, bool alongX)
{
    // Ties position to image: u = 1 lies on the corner's own edge and v grows inward. With size
    // 0.5, `tip` lands on the corner and `middle` a quarter of a cube in along both axes. Corners
    // whose inward axes have other signs mirror the triangle and its image together.
    const auto place = [&](const Vector2& uv) { return Flat(corner.At((1 - uv.x) * size, uv.y * size)); };
    constexpr Vector2 tip(1, 0);
    constexpr Vector2 middle(0.5, 0.5);
    const Vector2 second = alongX ? middle : Vector2(1, 1);
    const Vector2 third = alongX ? Vector2(0, 0) : middle;
    return {{place(tip), place(second), place(third), place(tip)}, {tip, second, third, tip}};
}

} // namespace

Quad::Quad(const std::array<Vector3, quadVertexCount>& corners, const std::array<Vector2, quadVertexCount>& image)
{
    for (unsigned i = 0; i < quadVertexCount; ++i) {
        vertices[3 * i] = static_cast<float>(corners[i].x);
        vertices[3 * i + 1] = static_cast<float>(corners[i].y);
        vertices[3 * i + 2] = static_cast<float>(corners[i].z);
        texCoords[2 * i] = static_cast<float>(image[i].x);
        texCoords[2 * i + 1] = static_cast<float>(image[i].y);
    }
}

// The front faces the direction of halfV × halfU: with halfU along x and halfV along z, as in
// Shadow, that is up. Negating one half axis turns the shape over, which the compass uses for its
// undersides.
Quad Parallelogram(const Vector3& center, const Vector3& halfU, const Vector3& halfV, const Vector2& lower,
                   const Vector2& upper)
{
    return {{center - halfU - halfV, center + halfU - halfV, center + halfU + halfV, center - halfU + halfV},
            {lower, {upper.x, lower.y}, upper, {lower.x, upper.y}}};
}

// Expects components of -1, 0 or 1, since they scale the bounds. With centerHalfSize 0.4,
// outerMargin 0.02 and edgeThickness 0.05, direction (1, 0, 0) spans x from 0.4 to 0.45 and y and
// z from -0.38 to 0.38.
void WriteBlockBounds(const FacetboxParameters& parameters, const Vector3& direction, float* min, float* max)
{
    const float middle = parameters.centerHalfSize - parameters.outerMargin;
    const float surface = parameters.centerHalfSize + parameters.edgeThickness;
    const auto span = [&](int axis, double outward) {
        const float from = outward == 0 ? -middle : static_cast<float>(parameters.centerHalfSize * outward);
        const float to = outward == 0 ? middle : static_cast<float>(surface * outward);
        min[axis] = std::min(from, to);
        max[axis] = std::max(from, to);
    };
    span(0, direction.x);
    span(1, direction.y);
    span(2, direction.z);
}

void EnlargeForPicking(const FacetboxParameters& parameters, const Vector3& view, const Vector3& direction, float* min,
                       float* max)
{
    constexpr double edgeThicknesses = 3;

    // Positive where the block's side on that axis faces away from the viewer.
    const double away[] = {direction.x * view.x, direction.y * view.y, direction.z * view.z};
    // A block with no side towards the viewer is left alone. Stretching it would widen something
    // on the far side of the cube.
    if (std::ranges::min(away) >= 0) {
        return;
    }
    for (int axis = 0; axis < 3; ++axis) {
        if (away[axis] > 0) {
            float& outerEnd = direction[axis] > 0 ? max[axis] : min[axis];
            // For direction (1, 1, 0), view (0.6, -0.8, 0) and edgeThickness 0.05, x turns away by
            // 0.6, so its upper end moves out by 3 * 0.05 * 0.6 = 0.09. On a negative direction
            // the product is negative and the lower end moves down.
            outerEnd += static_cast<float>(edgeThicknesses * parameters.edgeThickness * direction[axis] * away[axis]);
        }
    }
}

unsigned WriteOuterSides(const FacetboxParameters& parameters, const float* min, const float* max, bool plain,
                         float* vertices, float* texCoords)
{
    // The atlas is scaled to the outline, margin included. A size of zero gives a scale of 0
    // instead of a division by zero.
    const float side = 2 * OuterHalfSize(parameters);
    SideWriter writer{.min = min,
                      .max = max,
                      .surface = parameters.centerHalfSize + parameters.edgeThickness,
                      .cubesPerUnit = side > epsilon ? 1 / side : 0,
                      .plain = plain,
                      .vertices = vertices,
                      .texCoords = texCoords};
    return writer.WriteAll(std::make_integer_sequence<int, faceCount>());
}

Quad Shadow(const FacetboxParameters& parameters)
{
    const double reach = OuterHalfSize(parameters) + parameters.shadowMargin;
    return Parallelogram({0, -FloorDepth(parameters), 0}, {reach, 0, 0}, {0, 0, reach});
}

std::optional<Quad> FaceArrow(const FacetboxParameters& parameters, const Vector3& view, const Vector3& normal,
                              bool forPicking)
{
    // Rules out the face seen head-on and the one opposite. Their normals are parallel to the
    // view, so the cross product below would be zero and have no direction.
    if (!IsAlongAnAxis(view) || !IsAlongAnAxis(normal) || std::abs(normal.Dot(view)) >= 1 - epsilon) {
        return std::nullopt;
    }
    const double surface = OuterHalfSize(parameters);
    const Vector3 tip = normal * (surface + parameters.arrowGap);
    const Vector3 height = normal * parameters.arrowSize;
    const Vector3 halfWidth = Unit(view.Cross(normal)) * parameters.arrowSize;

    if (forPicking) {
        constexpr double widths = 2;
        constexpr double heights = 2.5;
        // The picking rectangle starts at the outline, so it covers the gap as well. With an
        // outline at 0.5, a gap of 0.05 and a size of 0.1, the arrow reaches from 0.55 to 0.65,
        // the rectangle from 0.5 to 0.8 and 0.2 to either side.
        const Vector3 inner = normal * surface;
        const Vector3 outer = tip + height * heights;
        const Vector3 across = halfWidth * widths;
        return Quad({inner + across, outer + across, outer - across, inner - across}, {});
    }

    // A patch of the atlas that no label reaches.
    constexpr std::array<Vector2, quadVertexCount> blank = {{{0.1, 0.1}, {0.1, 1.0 / 6}, {0.9, 1.0 / 6}, {0.9, 0.1}}};
    const Vector3 base = tip + height;
    return Quad({base + halfWidth, tip, base - halfWidth, base + halfWidth}, blank);
}

// Keeps a reference to the parameters, so they must outlive the compass.
Compass::Compass(const FacetboxParameters& parameters, const Basis& basis)
    : parameters(parameters), basis(basis), floor(basis.Up() * -FloorDepth(parameters))
{
    const Turn turn = Turn::Clockwise(basis.Up(), Radians(CompassTurn(parameters)));
    turnedFront = turn(basis.Front());
    turnedSide = turn(basis.Side());
}

std::array<Quad, 2> Compass::Ring() const
{
    // Between the letters' tops and their undersides.
    constexpr double drop = 0.0005;
    const double radius = OuterHalfSize(parameters) + parameters.compassRingOffset;
    const Vector3 center = floor - basis.Up() * drop;
    // Uses the basis as it is: the compass angle turns the letters and marks, not the ring. The
    // negative radius turns the second shape over to face down.
    return {Parallelogram(center, basis.Front() * radius, basis.Side() * radius),
            Parallelogram(center, basis.Front() * -radius, basis.Side() * radius)};
}

std::array<Quad, 2> Compass::Part(int part, const Vector3& direction) const
{
    constexpr double thickness = 0.001;
    constexpr double bandHeight = 1.0 / (firstMark - firstLetter);

    // The image stacks the letters from the last to the first.
    const Vector2 lower(0, (firstMark - 1.0 - part) * bandHeight);
    const Vector2 upper = lower + Vector2(1, bandHeight);
    const Vector3 center = CenterOf(part, direction);
    const Vector3 halfU = turnedFront * HalfSizeOf(part);
    const Vector3 halfV = turnedSide * HalfSizeOf(part);
    // The underside lies slightly lower with halfV negated, so it faces down and its image is not
    // mirrored when seen from below.
    return {Parallelogram(center, halfU, halfV, lower, upper),
            Parallelogram(center - basis.Up() * thickness, halfU, -halfV, lower, upper)};
}

Vector3 Compass::CenterOf(int part, const Vector3& direction) const
{
    // Adding the half size puts the inner edge at the offset, not the centre. With an outline at
    // 0.5 and an offset of 0.1, a letter's centre is 0.65 out.
    const double radius = OuterHalfSize(parameters) + parameters.compassLetterOffset + HalfSizeOf(part);
    const double scale = part < firstMark ? 1 : parameters.ringMarkScale;
    return floor + (turnedFront * direction.x + basis.Up() * direction.y + turnedSide * direction.z) * (radius * scale);
}

Quad FlatBox(const Box2& box)
{
    const Vector2 min = box.Min();
    const Vector2 max = box.Max();
    return {{Flat(min), {min.x, max.y, 0}, Flat(max), {max.x, min.y, 0}}, {{{0, 1}, {0, 0}, {1, 0}, {1, 1}}}};
}

Quad Button(const FacetboxParameters& parameters, const Corner& corner, int button, bool locked, bool forPicking)
{
    const auto square = [&](const float* position, const float* compassPosition, double size) {
        const float* const sizes = parameters.showCompass ? compassPosition : position;
        // The inward axis may be negative, so the size takes its absolute value. With inward.x =
        // -120 and size 0.25, the square reaches 15 pixels to each side of its centre.
        return FlatBox({corner.At(sizes[0], sizes[1]), Vector2(std::abs(corner.inward.x) * size / 2)});
    };
    const auto atHome = [&](double size) {
        return square(parameters.homeButtonPosition, parameters.homeButtonCompassPosition, size);
    };

    switch (button) {
    case Facetbox::OVERLAY_HOME:
        // The lock button takes the usual home position, so while locked the home button moves to
        // its own alternative place.
        return locked ? square(parameters.homeButtonLockedPosition, parameters.homeButtonLockedCompassPosition,
                               parameters.homeButtonSize)
                      : atHome(parameters.homeButtonSize);
    case Facetbox::OVERLAY_LOCK:
        return atHome(parameters.lockButtonSize);
    case Facetbox::OVERLAY_CONTEXT_MENU:
        // The smallest button is picked at twice its size.
        return square(parameters.menuButtonPosition, parameters.menuButtonCompassPosition,
                      parameters.menuButtonSize * (forPicking ? 2 : 1));
    default:
        return RotateButton(corner, parameters.rotateButtonSize, button == Facetbox::OVERLAY_ROTATE_COUNTER_CLOCKWISE);
    }
}

Vector2 LabelCenter(const FacetboxParameters& parameters, const Corner& corner, double labelHeight)
{
    // Above the cube there is no shadow to keep clear of.
    constexpr double nearerWhenAbove = 0.925;
    const float* const sizes = parameters.showCompass ? parameters.ucsMenuCompassPosition : parameters.ucsMenuPosition;
    // The inward axis points from the corner to the cube, and the label lies beyond the cube on
    // the same axis.
    const bool above = !std::signbit(corner.inward.y);
    // The position marks the label's near edge, so the centre lies half a height further on. With
    // a y position of 1.2 and a height of 20, inward.y = 100 gives 111 + 10 = 121 from the corner,
    // and inward.y = -100 gives -120 - 10 = -130.
    return corner.At(sizes[0], sizes[1] * (above ? nearerWhenAbove : 1)) +
           Vector2(0, std::copysign(labelHeight / 2, corner.inward.y));
}

} // namespace Orvanto::Cube
