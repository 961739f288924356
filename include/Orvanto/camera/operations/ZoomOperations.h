#pragma once

// The operations that magnify. Both count the drag in pixels from where it began, so the same cursor position always
// gives the same view.

#include <Orvanto/camera/Operation.h>

#include <optional>

namespace Orvanto {

/// Moves the eye along its line to the pivot, without turning the view: in for a drag right or up, out for one left or
/// down. The orthographic size follows the distance to the target.
class ORVANTO_API ZoomOperation : public Operation {
public:
    void InitOperation(int x, int y, const CameraOperations* engine) override;
    void PerformOperation(double dt, CameraParameters& camera) override;

    /// 0 at the start, exactly 1 at `zoomMinLimit` and more while the eye moves on past it. Exactly -1 at
    /// `zoomBackDistance`, or 0 when that leaves no room to back away.
    virtual double GetZoomLimitRatio() const { return zoomLimitRatio; }

private:
    void ZoomOut(double pixels, CameraParameters& camera);
    void ZoomIn(double pixels, CameraParameters& camera);
    void MovePastLimit(double pixels, CameraParameters& camera);
    void ScaleAboutPivot(double factor, CameraParameters& camera) const;
    void Place(double factor, double targetDistance, CameraParameters& camera) const;

    CameraParameters startCamera;
    double zoomLimitRatio = 0;
};

/// Scales the orthographic view: larger for a drag right or down. It follows only the axis along which the cursor first
/// clearly moves.
class ORVANTO_API Zoom2DOperation : public Operation {
public:
    void InitOperation(int x, int y, const CameraOperations* engine) override;
    void PerformOperation(double dt, CameraParameters& camera) override;

private:
    double startOrthoWidth = 0;
    double startOrthoHeight = 0;
    std::optional<int> axis; ///< The component of the drag that is followed.
    double axisOrigin = 0;   ///< Its value when it was chosen.
};

} // namespace Orvanto
