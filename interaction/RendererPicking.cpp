// Picks the widgets' own quadrilaterals with a ray, so that a host needs no selection buffer.

#include <Orvanto/interaction/Renderer.h>

#include "camera/Geometry.h"

#include <optional>

namespace Orvanto {
namespace {

// Vertices are packed as x, y, z, so a quadrilateral takes 12 floats.
constexpr unsigned floatsPerVertex = 3;
constexpr unsigned verticesPerQuad = 4;

struct Ray {
    Vector3 origin;
    Vector3 direction;

    /// How far along the ray it meets either side of a triangle (Möller and Trumbore's test).
    std::optional<double> DistanceTo(const Vector3& corner, const Vector3& second, const Vector3& third) const
    {
        const Vector3 edge1 = second - corner;
        const Vector3 edge2 = third - corner;
        const Vector3 acrossEdge2 = direction.Cross(edge2);
        const double determinant = acrossEdge2.Dot(edge1);
        // The determinant is zero when the ray runs parallel to the triangle, when the triangle
        // has no area and when the direction is zero. Only its size is tested, so both faces can
        // be hit.
        if (std::abs(determinant) < epsilon) {
            return std::nullopt;
        }

        const Vector3 fromCorner = origin - corner;
        const Vector3 acrossEdge1 = fromCorner.Cross(edge1);
        const double distance = acrossEdge1.Dot(edge2) / determinant;
        const double alongEdge1 = acrossEdge2.Dot(fromCorner) / determinant;
        const double alongEdge2 = acrossEdge1.Dot(direction) / determinant;
        // Points on an edge count as inside, which leaves no gap along the diagonal where the two
        // triangles of a quadrilateral meet.
        const bool hit = distance > 0 && alongEdge1 >= 0 && alongEdge2 >= 0 && alongEdge1 + alongEdge2 <= 1;
        return hit ? std::optional(distance) : std::nullopt;
    }

    /// Whether a quadrilateral lies wholly to one side of the ray, seen along the third axis. That settles most misses
    /// for a fraction of the triangles' cost.
    template <int first, int second>
    bool PassesBeside(const float* vertices) const
    {
        // This value is the same for every point along the ray, so comparing it with the corners'
        // values tells on which side they lie. With direction (0, 0, 1) and the axes 2 and 0 it is
        // -x: for an origin at x = 10, a quadrilateral from x = 20 to 30 gives -20 to -30, all
        // below -10, and is a miss.
        const auto across = [&](const auto& point) {
            return point[first] * direction[second] - point[second] * direction[first];
        };
        const auto side = [&](unsigned i) { return across(vertices + i * floatsPerVertex); };
        const double sides[] = {side(0), side(1), side(2), side(3)};
        const double ray = across(origin);
        return Math::Min(Math::Min(sides[0], sides[1]), Math::Min(sides[2], sides[3])) > ray + epsilon ||
               Math::Max(Math::Max(sides[0], sides[1]), Math::Max(sides[2], sides[3])) < ray - epsilon;
    }

    std::optional<double> DistanceToQuad(const float* vertices) const
    {
        // One view that separates the two proves a miss. If none does, the triangles decide.
        if (PassesBeside<2, 0>(vertices) || PassesBeside<1, 2>(vertices) || PassesBeside<0, 1>(vertices)) {
            return std::nullopt;
        }
        const auto corner = [vertices](unsigned i) { return Vector3(vertices + i * floatsPerVertex); };
        const std::optional<double> distance = DistanceTo(corner(0), corner(1), corner(2));
        return distance ? distance : DistanceTo(corner(2), corner(3), corner(0));
    }
};

/// Zero, which hits nothing, for a viewport without area.
Vector3 DirectionThrough(const Vector2& pixel, const Box2& viewport, const CameraParameters& camera)
{
    if (viewport.halfSize.x == 0 || viewport.halfSize.y == 0) {
        return {};
    }
    Vector2 local;
    viewport.GetLocalCoords(pixel, local);
    const ViewFrame frame(camera);
    const Vector2 slopes = ViewSlopes(camera).WiderHalves();
    return Unit(frame.forward + frame.right * (slopes.x * local.x) + frame.up * (slopes.y * local.y));
}

} // namespace

bool Renderer::BeginSelection(const Vector2& mouse, const Box2& viewport, const CameraParameters& camera,
                              RenderMode mode)
{
    // Both are reset before the mode is looked at, so a refused mode also leaves -1, which stands
    // for no hit.
    selectionDistance = Math::MAX_VALUE;
    selectionId = -1;
    switch (mode) {
    case RENDER_MODE_OVERLAY_2D:
        // The overlay's ray starts at depth -1 and runs toward greater z. A quadrilateral at z = 0
        // is met at distance 1, and of several under the pointer the one with the lowest z wins.
        selectionRayOrigin = {mouse.x, mouse.y, -1};
        selectionRayDirection = {0, 0, 1};
        return true;
    case RENDER_MODE_OVERLAY_3D:
        selectionRayOrigin = camera.eye;
        selectionRayDirection = DirectionThrough(mouse, viewport, camera);
        return true;
    default:
        return false;
    }
}

bool Renderer::RenderSelectionGeometry(unsigned count, const float* vertices, int id)
{
    const Ray ray{selectionRayOrigin, selectionRayDirection};
    // The count is in vertices, and a remainder is ignored: 10 vertices make 2 quadrilaterals.
    for (unsigned quad = 0; quad < count / verticesPerQuad; ++quad) {
        const std::optional<double> distance = ray.DistanceToQuad(vertices + quad * verticesPerQuad * floatsPerVertex);
        // Being strict, this lets the geometry submitted first keep the selection at equal
        // distances.
        if (distance && *distance < selectionDistance) {
            selectionDistance = *distance;
            selectionId = id;
        }
    }
    return true;
}

bool Renderer::EndSelection()
{
    return true;
}

int Renderer::GetSelection() const
{
    return selectionId;
}

} // namespace Orvanto
