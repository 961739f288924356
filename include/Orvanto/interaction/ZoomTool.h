#pragma once

#include <Orvanto/camera/Timer.h>
#include <Orvanto/interaction/Tool.h>

namespace Orvanto {

class ViewManager;

/// Zooms toward the scene point under the pointer as it is dragged up or right, and away as it is dragged down or
/// left. A click zooms in by a step; with Shift, out.
class ORVANTO_API ZoomTool : public Tool {
public:
    ZoomTool() { SetCursorID(ID_CUR_GDZoom); }

    void OnDraw() override;
    bool OnMouseMove(int x, int y) override;
    bool OnMouseDown(int x, int y) override;
    bool OnMouseUp(int x, int y) override;

    bool GetClickZoomEnabled() const { return clickZoomEnabled; }
    void SetClickZoomEnabled(bool enabled) { clickZoomEnabled = enabled; }

    /// Stops short of passing through the pivot and of losing the scene in the distance, and says so.
    bool GetConstrainZoom() const { return constrainZoom; }
    void SetConstrainZoom(bool constrain) { constrainZoom = constrain; }

    /// Zooms about the camera's pivot, wherever the pointer is.
    bool GetUseCurrentPivotPoint() const { return useCurrentPivotPoint; }
    void SetUseCurrentPivotPoint(bool use) { useCurrentPivotPoint = use; }

    /// The messages at the two limits of a constrained zoom. Borrowed.
    DynamicIcon2D* GetMaxZoomInHUD() const { return maxZoomInHUD; }
    void SetMaxZoomInHUD(DynamicIcon2D* icon) { ReplaceMessage(maxZoomInHUD, icon); }
    DynamicIcon2D* GetMaxZoomOutHUD() const { return maxZoomOutHUD; }
    void SetMaxZoomOutHUD(DynamicIcon2D* icon) { ReplaceMessage(maxZoomOutHUD, icon); }

protected:
    /// False while a zoom runs, and without an engine or a renderer.
    virtual bool BeginZoom(int x, int y);

    /// Both give false unless a zoom runs.
    virtual bool UpdateZoom(int x, int y);
    virtual bool EndZoom();

private:
    friend class ViewManager;

    DynamicIcon2D* LimitMessage() const;

    bool clickZoomEnabled = true;
    bool constrainZoom = false;
    bool useCurrentPivotPoint = false;
    DynamicIcon2D* maxZoomInHUD = nullptr;
    DynamicIcon2D* maxZoomOutHUD = nullptr;
};

/// The same zoom from the mouse wheel. Notches that follow each other within half a second make one zoom, about the
/// point under the first, and one history element. It ends in `OnDraw`, and swallows the pointer until then.
class ORVANTO_API MouseWheelZoomTool : public ZoomTool {
public:
    MouseWheelZoomTool() { SetClickZoomEnabled(false); }

    void OnDraw() override;
    bool OnMouseMove(int x, int y) override;
    bool OnMouseDown(int x, int y) override;
    bool OnMouseUp(int x, int y) override;
    bool OnMouseWheel(int x, int y, int delta) override;

protected:
    bool EndZoom() override;

private:
    friend class ViewManager;

    int zoomStartX = 0;
    int zoomStartY = 0;
    int wheelDelta = 0;
    Timer idleTimer;
};

} // namespace Orvanto
