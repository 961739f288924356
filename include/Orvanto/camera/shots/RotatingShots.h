#pragma once

// The shots that turn the camera by given angles. ShotParameters.h describes each request.

#include <Orvanto/camera/ShotParameters.h>

namespace Orvanto {

/// Turns and tilts the view about the eye.
class ORVANTO_API LookShot : public Shot {
public:
    explicit LookShot(const LookShotParameters& parameters) : parameters(parameters) {}

    void Begin(CameraOperations* engine) override;
    bool Advance(double dt, CameraParameters& camera) override;

private:
    LookShotParameters parameters;
    CameraParameters startCamera;
    Vector3 worldUp;
};

/// Swings the eye around the target.
class ORVANTO_API OrbitShot : public Shot {
public:
    explicit OrbitShot(const OrbitShotParameters& parameters) : parameters(parameters) {}

    void Begin(CameraOperations* engine) override;
    bool Advance(double dt, CameraParameters& camera) override;

private:
    OrbitShotParameters parameters;
    CameraParameters startCamera;
    Vector3 worldUp;
};

/// Turns the view about one axis through the eye.
class ORVANTO_API SpinShot : public Shot {
public:
    explicit SpinShot(const SpinShotParameters& parameters) : parameters(parameters) {}

    void Begin(CameraOperations* engine) override;
    bool Advance(double dt, CameraParameters& camera) override;

private:
    SpinShotParameters parameters;
    CameraParameters startCamera;
    Vector3 worldUp;
};

} // namespace Orvanto
