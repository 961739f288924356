#pragma once

// The operations that move the camera without turning it.

#include <Orvanto/camera/Operation.h>

namespace Orvanto {

/// Moves the eye and the target in the view plane, so that the scene at the pivot's depth follows the cursor.
class ORVANTO_API PanOperation : public Operation {
public:
    void PerformOperation(double dt, CameraParameters& camera) override;

    /// This frame's drag in window units, or the six-axis translation that stands for it.
    void GetInputDelta(double& dx, double& dy) const;
};

/// Moves the eye and the target along the view: forward for a drag right or down.
class ORVANTO_API DollyOperation : public Operation {
public:
    void InitOperation(int x, int y, const CameraOperations* engine) override;
    void PerformOperation(double dt, CameraParameters& camera) override;

    /// The larger part of this frame's drag in window units, or the six-axis translation that stands for it.
    double GetDollyAmount() const;
};

/// Glides with the eye, the target and the pivot. The cursor's offset from the start is a velocity: x to the right and
/// y forward, at `slideMultiplier` scene units a second for each window unit.
class ORVANTO_API SlideOperation : public Operation {
public:
    void PerformOperation(double dt, CameraParameters& camera) override;
};

/// Raises and lowers the camera with a vertical drag, between the bottom and the top of the scene's bounding sphere.
/// The limits widen to take in the height at which the eye starts.
class ORVANTO_API HeightOperation : public Operation {
public:
    void InitOperation(int x, int y, const CameraOperations* engine) override;
    void PerformOperation(double dt, CameraParameters& camera) override;

    /// Where the engine camera's eye stands, from 0 at the lower limit to 1 at the upper.
    double GetHeightRatio() const;

    /// How far a drag of `dy` pixels within one frame lowers the eye, the limits considered.
    double ApplyHeightDelta(int dy);

    /// The downward `step`, or 0 when the drag has overshot a limit and would stay beyond it. After such a refusal a
    /// drag back toward the range is always taken.
    double ClampToLimits(double step, int dy);

    /// Writes the eye and the target for the height reached.
    void ClampEyeToLimits(CameraParameters& out) const;

    /// This frame's drag in window units, or the six-axis rotation that stands for it.
    void GetInputDelta(double& dx, double& dy) const;

private:
    double HeightOf(const CameraParameters& camera) const { return camera.eye.Dot(GetUpDirection()); }

    CameraParameters startCamera;
    double lowerLimit = 0;
    double upperLimit = 0;
    double offset = 0; ///< How far below its start the drag has taken the eye, overshoot included.
    bool aboveUpperLimit = false;
    bool belowLowerLimit = false;
};

} // namespace Orvanto
