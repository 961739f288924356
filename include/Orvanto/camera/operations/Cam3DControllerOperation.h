#pragma once

#include <Orvanto/camera/operations/CombinedOperation.h>

namespace Orvanto {

/// Moves the camera by a 3D mouse's six axes, as `cam3DControllerMode` says: object and pan mode turn it about the
/// pivot, pan and dolly; walk and fly mode turn it about the eye and carry it through the scene.
///
/// It is made of a look, a pan and a dolly operation, in that order. It owns the camera while it runs: what the host
/// changes in the meantime is overwritten.
class ORVANTO_API Cam3DControllerOperation : public CombinedOperation {
public:
    Cam3DControllerOperation();

    void InitOperation(int x, int y, const CameraOperations* engine) override;
    void PerformOperation(double dt, CameraParameters& camera) override;

    /// Turns about the pivot by the latest rotation. With `preserveOrbitUpDirection` the scene stays upright.
    virtual void PerformObjectMotion(double dt, CameraParameters& camera);

    /// Moves by the latest translation: level with the world for `walk`, else along the camera's own axes.
    virtual void PerformCameraMotion(double dt, CameraParameters& camera, bool walk);

private:
    void ResizeOrthographicView(CameraParameters& camera) const;

    CameraParameters currentCamera;
};

} // namespace Orvanto
