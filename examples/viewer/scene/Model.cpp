/*
 * Builds solids as plain triangle lists and finds where a ray meets them. Vertices are only ever
 * appended, and surfaces and solids are runs that follow one another without gaps over the same
 * vector. Adding a solid therefore has a fixed order: quads first, then `CloseSurface` for each
 * side, then `CloseSolid`, which takes everything since the previous solid. `Pick` walks the
 * surfaces and uses their solids' bounds to skip most of the work.
 */
#include "scene/Model.h"

#include <QtMath>

#include <algorithm>

namespace Viewer {
namespace {

constexpr auto Dot = QVector3D::dotProduct;
constexpr auto Cross = QVector3D::crossProduct;

QVector3D RgbOf(QColor color)
{
    return {color.redF(), color.greenF(), color.blueF()};
}

// Needs at least one vertex, and so does `Extent`.
Bounds BoundsOf(std::span<const Model::Vertex> vertices)
{
    Bounds bounds{vertices.front().position, vertices.front().position};
    for (const Model::Vertex& vertex : vertices) {
        for (int axis = 0; axis < 3; ++axis) {
            bounds.low[axis] = std::min(bounds.low[axis], vertex.position[axis]);
            bounds.high[axis] = std::max(bounds.high[axis], vertex.position[axis]);
        }
    }
    return bounds;
}

/// Where the run after the last of `parts` starts.
template <typename Part>
int EndOf(const std::vector<Part>& parts)
{
    return parts.empty() ? 0 : parts.back().vertices.first + parts.back().vertices.count;
}

/// The outward normal at one end of a profile's segment: blended with its neighbour's unless they meet at a crease.
QVector2D ProfileNormal(std::span<const Model::ProfilePoint> profile, std::size_t segment, std::size_t neighbour)
{
    // Segments that turn by more than about 37 degrees keep a sharp edge.
    constexpr float creaseCosine = 0.8f;
    const auto normalOf = [&](std::size_t i) {
        // For a profile that runs upward this points away from the axis: along (0, 1) gives (1,
        // 0).
        const QVector2D along = (profile[i + 1] - profile[i]).normalized();
        return QVector2D(along.y(), -along.x());
    };
    const QVector2D own = normalOf(segment);
    // One comparison covers both ends of the profile: the first segment's lower neighbour, 0 - 1,
    // wraps round to a huge number and fails it too. It must come before `normalOf`, which would
    // read out of range.
    const bool smooth =
        neighbour < profile.size() - 1 && QVector2D::dotProduct(own, normalOf(neighbour)) > creaseCosine;
    return smooth ? (own + normalOf(neighbour)).normalized() : own;
}

/// A quick test, by the sphere around the box.
bool MayHit(const Ray& ray, const Bounds& bounds)
{
    // The distance is to the whole line, so boxes behind the ray can pass as well; `DistanceTo`
    // settles it. `distanceToLine` expects a unit direction. Half sizes of 1, 2 and 2 give a
    // radius of 3.
    return bounds.Centre().distanceToLine(ray.origin, ray.direction.normalized()) <= bounds.HalfSize().length();
}

/// How many times its direction the ray travels to the front of a triangle.
std::optional<float> DistanceTo(const Ray& ray, const QVector3D& a, const QVector3D& b, const QVector3D& c)
{
    const QVector3D normal = Cross(b - a, c - a);
    const float approach = Dot(ray.direction, normal);
    // Drops triangles seen from behind or edge-on. Those without area, as where a profile touches
    // the axis, have a zero normal and end here too, before the division.
    if (approach >= 0) {
        return std::nullopt;
    }
    const float distance = Dot(a - ray.origin, normal) / approach;
    const QVector3D point = ray.origin + ray.direction * distance;
    // Both sides of the test grow with the square of the normal's length, so the overlap is the
    // same share of a large triangle as of a small one.
    const auto inside = [&](const QVector3D& from, const QVector3D& to) {
        // A hair's breadth of overlap, so that no ray slips between two triangles.
        return Dot(Cross(to - from, point - from), normal) >= -1e-4f * normal.lengthSquared();
    };
    return distance > 0 && inside(a, b) && inside(b, c) && inside(c, a) ? std::optional(distance) : std::nullopt;
}

} // namespace

Model::Solid& Model::AddBox(const Bounds& box, QColor color)
{
    const QVector3D axes[] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    for (int axis = 0; axis < 3; ++axis) {
        for (const float side : {-1.0f, 1.0f}) {
            const QVector3D normal = axes[axis] * side;
            // Turning `across` with the side keeps the corners counter-clockwise from outside: y
            // cross z is x, and -y cross z is -x.
            const QVector3D across = axes[(axis + 1) % 3] * side;
            const QVector3D up = axes[(axis + 2) % 3];
            const auto corner = [&](const QVector3D& offset) {
                // The sum has 1 or -1 on each axis, so it picks a corner of the box: (1, -1, -1)
                // is high in x and low in y and z.
                return Vertex{box.Centre() + (normal + offset) * box.HalfSize(), normal, RgbOf(color)};
            };
            AddQuad(corner(-across - up), corner(across - up), corner(across + up), corner(-across + up));
            // Each side is a surface of its own, so a hit can tell the six apart.
            CloseSurface();
        }
    }
    return CloseSolid(1);
}

// The profile needs two points or more; with fewer there are no vertices for `CloseSolid` to
// measure.
Model::Solid& Model::AddTurned(std::span<const ProfilePoint> profile, const QMatrix4x4& placement, QColor color)
{
    constexpr int facets = 32;
    constexpr float roundFullness = 0.45f;
    const auto vertex = [&](int facet, const ProfilePoint& point, const QVector2D& normal) {
        const float angle = qDegreesToRadians(360.0f * facet / facets);
        const auto turned = [angle](const QVector2D& v) {
            return QVector3D(v.x() * std::cos(angle), v.x() * std::sin(angle), v.y());
        };
        // `mapVector` leaves out the shift. The normals stay true for placements that turn, move
        // or scale evenly.
        return Vertex{placement.map(turned(point)), placement.mapVector(turned(normal)).normalized(), RgbOf(color)};
    };
    for (std::size_t i = 0; i + 1 < profile.size(); ++i) {
        const QVector2D lower = ProfileNormal(profile, i, i - 1);
        const QVector2D upper = ProfileNormal(profile, i, i + 1);
        for (int facet = 0; facet < facets; ++facet) {
            // The last facet's far edge is at 360 degrees, which closes the ring.
            AddQuad(vertex(facet, profile[i], lower), vertex(facet + 1, profile[i], lower),
                    vertex(facet + 1, profile[i + 1], upper), vertex(facet, profile[i + 1], upper));
        }
    }
    CloseSurface();
    return CloseSolid(roundFullness);
}

// Splits along the diagonal from a to c and keeps the corners' direction in both triangles.
void Model::AddQuad(const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d)
{
    vertices.insert(vertices.end(), {a, b, c, a, c, d});
}

void Model::CloseSurface()
{
    const int first = EndOf(surfaces);
    // The solid is not stored yet, so the current count is the index that `CloseSolid` will give
    // it.
    surfaces.push_back({{first, static_cast<int>(vertices.size()) - first}, static_cast<int>(solids.size())});
}

Model::Solid& Model::CloseSolid(float fullness)
{
    const int first = EndOf(solids);
    const std::span own = std::span(vertices).subspan(first);
    solids.push_back({BoundsOf(own), {first, static_cast<int>(own.size())}, fullness});
    return solids.back();
}

Bounds Model::Extent() const
{
    return BoundsOf(vertices);
}

std::optional<SurfaceHit> Model::Pick(const Ray& ray) const
{
    std::optional<SurfaceHit> hit;
    float nearest = std::numeric_limits<float>::infinity();
    for (int surface = 0; surface < std::ssize(surfaces); ++surface) {
        const auto [range, solid] = surfaces[surface];
        if (!MayHit(ray, solids[solid].bounds)) {
            continue;
        }
        for (int i = range.first; i < range.first + range.count; i += 3) {
            const QVector3D& a = vertices[i].position;
            const QVector3D& b = vertices[i + 1].position;
            const QVector3D& c = vertices[i + 2].position;
            // Distances are multiples of the same ray direction, so they compare across surfaces.
            // On a tie the earlier triangle stays.
            if (const std::optional<float> distance = DistanceTo(ray, a, b, c); distance && *distance < nearest) {
                nearest = *distance;
                // Triangles seen from behind were dropped, so this unit normal points toward the
                // ray's origin.
                hit = {ray.origin + ray.direction * nearest, QVector3D::normal(a, b, c), surface};
            }
        }
    }
    return hit;
}

} // namespace Viewer
