#pragma once

#include "renderer/Links.h"

#include <QColor>

#include <span>
#include <vector>

namespace Viewer {

/// A box along the axes.
struct Bounds {
    QVector3D low;
    QVector3D high;

    QVector3D Centre() const { return (low + high) / 2; }
    QVector3D HalfSize() const { return (high - low) / 2; }
};

/// Coloured solids made of triangles, in metres with z up. It knows nothing of drawing.
class Model {
public:
    struct Vertex {
        QVector3D position;
        QVector3D normal;
        QVector3D color;
    };

    /// A run of vertices, three to a triangle, counter-clockwise from outside.
    struct Range {
        int first = 0;
        int count = 0;
    };

    struct Solid {
        Bounds bounds;
        Range vertices;
        float fullness = 1; ///< The share of its bounds that it fills, roughly.
        bool selectable = false;
    };

    /// A side of a box, or the whole of a round solid.
    struct Surface {
        Range vertices;
        int solid = 0;
    };

    /// A point of an outline, as its distance from the axis and its height.
    using ProfilePoint = QVector2D;

    /// Each returns the new solid, which is valid until the next is added.
    Solid& AddBox(const Bounds& box, QColor color);

    /// Turns `profile`, which runs upward, about the z axis, and puts the result at `placement`.
    Solid& AddTurned(std::span<const ProfilePoint> profile, const QMatrix4x4& placement, QColor color);

    const std::vector<Vertex>& Vertices() const { return vertices; }
    const std::vector<Solid>& Solids() const { return solids; }
    const std::vector<Surface>& Surfaces() const { return surfaces; }
    Bounds Extent() const;

    /// The nearest surface that faces the ray.
    std::optional<SurfaceHit> Pick(const Ray& ray) const;

private:
    void AddQuad(const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d);
    void CloseSurface();
    Solid& CloseSolid(float fullness);

    std::vector<Vertex> vertices;
    std::vector<Surface> surfaces;
    std::vector<Solid> solids;
};

/// The built-in scene: a garden pavilion with three rooms and a few sculptures.
Model BuildPavilion();

} // namespace Viewer
