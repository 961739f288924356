#pragma once

// The shots that bring a scene point into the middle of the view. ShotParameters.h describes each request.

#include <Orvanto/camera/ShotParameters.h>

namespace Orvanto {

/// Slides the camera until a point lies on its axis.
class ORVANTO_API CenterShot : public Shot {
public:
    explicit CenterShot(const CenterShotParameters& parameters) : parameters(parameters) {}

    void Begin(CameraOperations* engine) override;
    bool Advance(double dt, CameraParameters& camera) override;

private:
    CenterShotParameters parameters;
    CameraParameters startCamera;
    CameraParameters endCamera; ///< Differs from `startCamera` in its eye, target and pivot alone.
};

/// Flies to a surface, turning about the world's up and tilting until it faces it.
class ORVANTO_API LookAtShot : public Shot {
public:
    explicit LookAtShot(const LookAtShotParameters& parameters) : parameters(parameters) {}

    void Begin(CameraOperations* engine) override;
    bool Advance(double dt, CameraParameters& camera) override;

private:
    LookAtShotParameters parameters;
    CameraParameters startCamera;
    bool aimed = false; ///< Begun with an engine. Without one it holds the camera that it was made with.
    Vector3 startView;
    Vector3 worldUp;
    Vector3 tiltAxis;        ///< The start view's horizontal.
    double headingAngle = 0; ///< Radians, clockwise about `worldUp`.
    double pitchAngle = 0;   ///< Radians, clockwise about `tiltAxis`.
};

} // namespace Orvanto
