#pragma once

// The shots that lead to cameras or a projection given by the caller. ShotParameters.h describes each request.

#include <Orvanto/camera/Quaternion.h>
#include <Orvanto/camera/ShotParameters.h>

namespace Orvanto {

/// Carries the camera to another one, swinging the eye around the moving target.
class ORVANTO_API TransitionShot : public Shot {
public:
    explicit TransitionShot(const TransitionShotParameters& parameters) : parameters(parameters) {}

    void Begin(CameraOperations* engine) override;
    bool Advance(double dt, CameraParameters& camera) override;

private:
    TransitionShotParameters parameters;
    CameraParameters startCamera;
    QuaternionArc arc;
    double startDistance = 0;
    double endDistance = 0;
};

/// Plays a list of cameras. Its progress is not eased.
class ORVANTO_API KeyframeShot : public Shot {
public:
    explicit KeyframeShot(const KeyframeShotParameters& request);

    void Begin(CameraOperations* engine) override;
    bool Advance(double dt, CameraParameters& camera) override;

private:
    KeyframeShotParameters parameters;
};

/// Blends between the perspective and the orthographic projection.
class ORVANTO_API ProjectionTransitionShot : public Shot {
public:
    explicit ProjectionTransitionShot(const ProjectionTransitionShotParameters& parameters) : parameters(parameters) {}

    void Begin(CameraOperations* engine) override;
    bool Advance(double dt, CameraParameters& camera) override;

private:
    ProjectionTransitionShotParameters parameters;
    CameraParameters heldCamera; ///< In the new projection, with the blend that the change starts from.
    double endBlend = 0;
    bool active = false; ///< Whether the settings allow the animation.
};

} // namespace Orvanto
