#pragma once

// The cube's shapes, as the renderer takes them. Drawing and picking both get theirs from here. Solid ones are in the
// standard basis and run clockwise seen from their front; flat ones are in pixels.

#include "cube/Basis.h"
#include "cube/Layout.h"

#include <Orvanto/camera/Box.h>
#include <Orvanto/cube/FacetboxParameters.h>

#include <optional>

namespace Orvanto::Cube {

constexpr unsigned quadVertexCount = 4;
constexpr unsigned boxVertexCount = 6 * quadVertexCount;

/// It repeats a vertex to be a triangle.
struct Quad {
    Quad(const std::array<Vector3, quadVertexCount>& corners, const std::array<Vector2, quadVertexCount>& image);

    float vertices[3 * quadVertexCount];
    float texCoords[2 * quadVertexCount];
};

/// The rectangle of the image from `lower` to `upper` runs along the two half axes.
Quad Parallelogram(const Vector3& center, const Vector3& halfU, const Vector3& halfV, const Vector2& lower = {0, 0},
                   const Vector2& upper = {1, 1});

// The body

/// From the centre to the outline.
inline float OuterHalfSize(const FacetboxParameters& parameters)
{
    return parameters.centerHalfSize + parameters.edgeThickness + parameters.outerMargin;
}

/// Writes the corners of the block of the face, edge or corner in `direction`.
void WriteBlockBounds(const FacetboxParameters& parameters, const Vector3& direction, float* min, float* max);

/// Stretches a block on the silhouette outward where it turns away from the viewer, since little of it shows there.
void EnlargeForPicking(const FacetboxParameters& parameters, const Vector3& view, const Vector3& direction, float* min,
                       float* max);

/// Writes the sides of a block that lie on the cube's surface, and gives the number of vertices. `texCoords` may be
/// null.
unsigned WriteOuterSides(const FacetboxParameters& parameters, const float* min, const float* max, bool plain,
                         float* vertices, float* texCoords);

Quad Shadow(const FacetboxParameters& parameters);

/// The arrow that points at the face with this unit normal, or the larger rectangle that picks it. Only the four faces
/// around one that is seen head-on have one.
std::optional<Quad> FaceArrow(const FacetboxParameters& parameters, const Vector3& view, const Vector3& normal,
                              bool forPicking);

// The compass

/// Degrees, clockwise from above, from a compass part's own direction to where it lies.
inline double CompassTurn(const FacetboxParameters& parameters)
{
    constexpr double quarterTurn = 90;
    return parameters.compassAngle + quarterTurn;
}

/// The compass in the plane below the cube. Each of its shapes has a top and an underside.
class Compass {
public:
    /// `basis` is that of the frame which the compass shows.
    Compass(const FacetboxParameters& parameters, const Basis& basis);

    std::array<Quad, 2> Ring() const;

    /// A letter, or the square that picks a mark.
    std::array<Quad, 2> Part(int part, const Vector3& direction) const;
    Vector3 CenterOf(int part, const Vector3& direction) const;

private:
    const FacetboxParameters& parameters;
    Basis basis;
    Vector3 floor;       ///< The point of the plane under the cube's centre.
    Vector3 turnedFront; ///< The axes of the letters and marks.
    Vector3 turnedSide;
};

// The buttons

/// Shows the whole image, upright.
Quad FlatBox(const Box2& box);

/// The shape of one of the five `Facetbox::OverlayPart`s before the label.
Quad Button(const FacetboxParameters& parameters, const Corner& corner, int button, bool locked, bool forPicking);

Vector2 LabelCenter(const FacetboxParameters& parameters, const Corner& corner, double labelHeight);

} // namespace Orvanto::Cube
