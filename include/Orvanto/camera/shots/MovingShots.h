#pragma once

// The shots that carry the eye along a line or an arc. ShotParameters.h describes each request.

#include <Orvanto/camera/ShotParameters.h>

namespace Orvanto {

/// Lowers the camera while it advances, or raises it while it retreats.
class ORVANTO_API CraneShot : public Shot {
public:
    explicit CraneShot(const CraneShotParameters& parameters) : parameters(parameters) {}

    void Begin(CameraOperations* engine) override;
    bool Advance(double dt, CameraParameters& camera) override;

private:
    CraneShotParameters parameters;
    CameraParameters startCamera;
};

/// Slides the camera sideways or along its view.
class ORVANTO_API TrackShot : public Shot {
public:
    explicit TrackShot(const TrackShotParameters& parameters) : parameters(parameters) {}

    void Begin(CameraOperations* engine) override;
    bool Advance(double dt, CameraParameters& camera) override;

private:
    TrackShotParameters parameters;
    CameraParameters startCamera;
};

/// Moves the eye along the line through the pivot.
class ORVANTO_API ZoomShot : public Shot {
public:
    explicit ZoomShot(const ZoomShotParameters& parameters) : parameters(parameters) {}

    void Begin(CameraOperations* engine) override;
    bool Advance(double dt, CameraParameters& camera) override;

private:
    ZoomShotParameters parameters;
    CameraParameters startCamera;
};

/// Slides the camera while the eye moves along the view.
class ORVANTO_API PanZoomShot : public Shot {
public:
    explicit PanZoomShot(const PanZoomShotParameters& parameters) : parameters(parameters) {}

    void Begin(CameraOperations* engine) override;
    bool Advance(double dt, CameraParameters& camera) override;

private:
    PanZoomShotParameters parameters;
    CameraParameters startCamera;
};

/// Flies in until a rectangle of the screen fills the view.
class ORVANTO_API ZoomRectShot : public Shot {
public:
    explicit ZoomRectShot(const ZoomRectShotParameters& parameters) : parameters(parameters) {}

    void Begin(CameraOperations* engine) override;
    bool Advance(double dt, CameraParameters& camera) override;

    /// How much the last step enlarged the scene, against the start. It is 1 from `Begin` until the first step.
    virtual double GetZoomFactor() const { return zoomFactor; }

private:
    ZoomRectShotParameters parameters;
    CameraParameters startCamera;
    double zoomFactor = 0;
    bool active = false; ///< Whether the camera can be zoomed at all.
};

} // namespace Orvanto
