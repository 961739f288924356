#pragma once

#include <Orvanto/camera/Operation.h>

namespace Orvanto {

/// Walks or flies, with the cursor as a joystick: above the start point it moves forward, below it back, to either side
/// it turns, and within a square dead zone around it stands still. `ID_KEY_MOVE_FORWARD` raises the camera and
/// `ID_KEY_MOVE_BACKWARD` lowers it.
///
/// With `flyPlanarMotion` it keeps to the world's horizontal plane; without, it follows the view.
///
/// The dead zone repeats at every viewport's distance, for hosts that wrap the pointer around the edges. Steering
/// counts from the repeat that the cursor last entered.
class ORVANTO_API FlyOperation : public Operation {
public:
    void InitOperation(int x, int y, const CameraOperations* engine) override;
    void PerformOperation(double dt, CameraParameters& camera) override;

    virtual bool IsCursorAboveDeadZone() const;
    virtual bool IsCursorBelowDeadZone() const;
    virtual bool IsCursorRightOfDeadZone() const;
    virtual bool IsCursorLeftOfDeadZone() const;

    /// Whether `GetCursorID` picks from the fast set. The choice is the whole process's, and outlives the operation.
    virtual bool GetFastCursors() const;
    virtual void SetFastCursors(bool fast) const;

    bool IsCursorInDeadZone() const;

    /// Notes where the cursor is. On entering the dead zone, steering starts to count from the nearest repeat of it.
    void SetCursorInDeadZone(bool inside);

    /// The arrow that shows which way the walk goes.
    CursorID GetCursorID() const;

    /// Brings a position to within one viewport of the start point, and writes how many whole viewports that took.
    /// Returns `ky`.
    int WrapCursor(int& x, int& y, int& kx, int& ky) const;

private:
    Vector2 SteeringOffset() const;
    Vector2 Throttle() const;

    Vector2 wrapOffset; ///< From the start point to the repeat of it that steers, in pixels.
    bool cursorInDeadZone = true;
};

} // namespace Orvanto
