#pragma once

// The shots that line the view up with the world's axes. ShotParameters.h describes each request.

#include <Orvanto/camera/Quaternion.h>
#include <Orvanto/camera/ShotParameters.h>

#include <memory>

namespace Orvanto {

class ViewDirections;

/// Turns the camera to a face, edge or corner view.
class ORVANTO_API ViewAlignShot : public Shot {
public:
    explicit ViewAlignShot(const ViewAlignShotParameters& parameters) : parameters(parameters) {}

    void Begin(CameraOperations* engine) override;
    bool Advance(double dt, CameraParameters& camera) override;

private:
    ViewAlignShotParameters parameters;
    CameraParameters startCamera;
    CameraParameters endCamera; ///< Before the roll and the turn.
    QuaternionArc arc;
    Vector3 pivotInView; ///< As (right, up, depth) from the eye. A swing keeps it there.
};

/// Draws the view into the face, edge and corner directions that it passes. It never completes.
class ORVANTO_API ClosestViewAlignShot : public Shot {
public:
    explicit ClosestViewAlignShot(const ClosestViewAlignShotParameters& parameters);
    ~ClosestViewAlignShot() override;

    void Begin(CameraOperations* engine) override;
    bool Advance(double dt, CameraParameters& camera) override;

private:
    /// The unit direction nearest to `direction`.
    Vector3 FindClosestDirection(const Vector3& direction, bool facesOnly) const;

    ClosestViewAlignShotParameters parameters;
    std::unique_ptr<const ViewDirections> directions;
    Vector3 upAxis;
};

} // namespace Orvanto
