#pragma once

// The sectors that drive the engine themselves, and draw their own sliders and dial.

#include "wheel/listeners/RegionListener.h"

#include <Orvanto/interaction/Gesture.h>

namespace Orvanto {

/// Hides the menu from the press to the release, and keeps all that it takes hold of in one gesture.
class GestureRegionListener : public WheelRegionListener {
public:
    using WheelRegionListener::WheelRegionListener;

    void OnMouseMove(int x, int y) override;
    void OnLeftMouseDown(int x, int y) override;
    void OnLeftMouseUp(int x, int y) override;

protected:
    virtual void OnPress(CameraOperations& engine) = 0;
    virtual void OnDrag(CameraOperations& engine) = 0;
    virtual void OnRelease(CameraOperations& /*engine*/)
    {
        EndOperations();
        Finish();
    }
    void OnCancel() override { gesture.End(); }

    /// The release's end of the operations: whoever hears of it finds the engine's settings given back, the menu
    /// shown and the ball hidden. The history's record stays open.
    void EndOperations();

    /// Begins an operation at the pointer, and its history record. The pointer's row is turned over in the menu's
    /// viewport, in which the pointer was given.
    void Operate(OperationType type);
    void Steer(OperationType type);
    void Finish();

    Gesture gesture;
};

/// Moves toward the point that was pressed: along a slider by dragging, or a third of the way by clicking.
class ForwardRegionListener final : public GestureRegionListener {
public:
    ForwardRegionListener(TrackMenu* menu, Gyrodial* wheel);

    void OnDraw() override;

private:
    void OnPress(CameraOperations& engine) override;
    void OnDrag(CameraOperations&) override { Steer(OPERATION_TYPE_ZOOM); }
    void OnRelease(CameraOperations& engine) override;

    /// From -1 at the limit behind, through 0 at the start, to 1 at the point.
    double Progress() const;
    void DrawSlider(const OverlayPass& pass) const;

    bool picked = false;
};

/// Raises and lowers the camera along a slider.
class HeightRegionListener final : public GestureRegionListener {
public:
    HeightRegionListener(TrackMenu* menu, Gyrodial* wheel);

    void OnDraw() override;

private:
    void OnPress(CameraOperations& engine) override;
    void OnDrag(CameraOperations&) override { Steer(OPERATION_TYPE_HEIGHT); }
    void DrawSlider(const OverlayPass& pass) const;

    double startRatio = 0;
};

/// Turns the view about the pivot, under a dial whose needle shows where up was.
class RollRegionListener final : public GestureRegionListener {
public:
    RollRegionListener(TrackMenu* menu, Gyrodial* wheel);

    void OnDraw() override;

private:
    void OnPress(CameraOperations& engine) override;
    void OnDrag(CameraOperations&) override { Steer(OPERATION_TYPE_ROLL); }
};

/// Sets the pivot on the model. A release off the model puts the old one back.
class PivotPickRegionListener final : public GestureRegionListener {
public:
    using GestureRegionListener::GestureRegionListener;

    void OnDraw() override;

private:
    void OnPress(CameraOperations& engine) override;
    void OnDrag(CameraOperations& engine) override { PickPivotAtCursor(engine); }
    void OnRelease(CameraOperations& engine) override;
    void PickPivotAtCursor(CameraOperations& engine);

    bool picked = false;
};

} // namespace Orvanto
