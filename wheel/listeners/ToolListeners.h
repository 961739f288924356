#pragma once

// The sectors that navigate through a mouse tool of their own.

#include "wheel/listeners/RegionListener.h"

#include <Orvanto/interaction/CenterTool.h>
#include <Orvanto/interaction/LookAtTool.h>
#include <Orvanto/interaction/LookTool.h>
#include <Orvanto/interaction/OrbitTool.h>
#include <Orvanto/interaction/PanTool.h>
#include <Orvanto/interaction/RectZoomTool.h>
#include <Orvanto/interaction/WalkTool.h>

#include <optional>

namespace Orvanto {

/// Hides the menu, and relays a gesture to a tool. The tool gets its wiring, its options and its texts at each press,
/// so whatever the host has changed takes effect then.
class ToolRegionListener : public WheelRegionListener {
public:
    using WheelRegionListener::WheelRegionListener;

    void OnMouseMove(int x, int y) override;
    void OnLeftMouseDown(int x, int y) override;
    void OnLeftMouseUp(int x, int y) override;
    void OnKeyDown(KeyID key) override { OnKey(key, true); }
    void OnKeyUp(KeyID key) override { OnKey(key, false); }
    void OnDraw() override;

protected:
    /// Chooses the tool for a press and sets it up. A tool that may play a move after the release needs `OnDraw` until
    /// that ends, so its listener freezes the region here.
    virtual Tool& PrepareTool() = 0;

    virtual bool TakesPressWhileAnimating() const { return false; }

    /// Only the tools that turn or zoom about the pivot show the wheel's ball.
    virtual bool ShowsPivotBall(const Tool& /*chosen*/) const { return false; }
    virtual void OnKey(KeyID key, bool down);
    void OnCancel() override;

    /// Makes `chosen` the tool that gets the events.
    void Wire(Tool& chosen);
    void LabelPivotBall(StringID label) const;

    /// For a region that has two tools. It lasts while the region is frozen.
    void DressPointer(StringID label, CursorID cursor, bool wraps) const;

private:
    void ThawIfIdle();

    Tool* tool = nullptr; ///< Of the last press.
};

class CenterRegionListener final : public ToolRegionListener {
public:
    CenterRegionListener(TrackMenu* menu, Gyrodial* wheel, StringID pivotLabel);

private:
    Tool& PrepareTool() override;
    bool TakesPressWhileAnimating() const override { return true; }
    bool ShowsPivotBall(const Tool&) const override { return true; }

    CenterTool centerTool;
};

class OrbitRegionListener final : public ToolRegionListener {
public:
    /// `message` shows while the scene may tumble, which `keepSceneUp` forbids whatever the settings say.
    OrbitRegionListener(TrackMenu* menu, Gyrodial* wheel, StringID pivotLabel, StringID message, bool keepSceneUp);

private:
    Tool& PrepareTool() override;
    bool ShowsPivotBall(const Tool&) const override { return true; }

    StringID pivotLabel;
    StringID message;
    bool keepSceneUp;
    OrbitTool orbitTool;
};

class PanRegionListener final : public ToolRegionListener {
public:
    using ToolRegionListener::ToolRegionListener;

private:
    Tool& PrepareTool() override { return panTool; }

    PanTool panTool;
};

class LookRegionListener final : public ToolRegionListener {
public:
    using ToolRegionListener::ToolRegionListener;

private:
    Tool& PrepareTool() override;

    LookTool lookTool;
};

/// Looks around and glides with the move keys. Pressed with Shift, it turns to face a surface.
class LookMoveRegionListener final : public ToolRegionListener {
public:
    LookMoveRegionListener(TrackMenu* menu, Gyrodial* wheel, bool lookAtAllowed);

private:
    Tool& PrepareTool() override;
    bool ShowsPivotBall(const Tool& chosen) const override { return &chosen == &lookAtTool; }
    void OnKey(KeyID key, bool down) override;

    bool lookAtAllowed;
    LookMoveTool lookMoveTool;
    LookAtTool lookAtTool;
};

/// Walks, changes the speed with the keys, and explains itself in two messages that fade into each other.
class WalkRegionListener final : public ToolRegionListener {
public:
    WalkRegionListener(TrackMenu* menu, Gyrodial* wheel);

    void OnLeftMouseDown(int x, int y) override;
    void OnLeftMouseUp(int x, int y) override;
    void OnDraw() override;

private:
    enum class Hint {
        Due,     ///< Neither message has been shown in this walk.
        Walk,    ///< How to set off, while the pointer is on the marker.
        Leaving, ///< That fades out.
        UpDown,  ///< How to rise and sink, for the rest of the walk.
    };

    Tool& PrepareTool() override;
    void OnKey(KeyID key, bool down) override;
    void OnCancel() override;
    void EndSprint();
    void UpdateWalkHUDFade();
    void StartHUDFade(DynamicIcon2D* message, double from, double to);

    WalkTool walkTool;
    Hint hint = Hint::Due;

    /// Where Shift took the drag away, so that the walk goes on at the same pace.
    std::optional<Vector2> pointerToRestore;
    std::optional<double> speedBeforeSprint;
};

/// Zooms by dragging or clicking. Dragged with Shift, it zooms to a rectangle.
class ZoomRegionListener final : public ToolRegionListener {
public:
    ZoomRegionListener(TrackMenu* menu, Gyrodial* wheel, StringID pivotLabel, StringID innerLimitMessage,
                       StringID outerLimitMessage, bool constrainZoom, bool rectangleAllowed);

    void OnMouseMove(int x, int y) override;
    void OnLeftMouseUp(int x, int y) override;

private:
    Tool& PrepareTool() override;
    bool ShowsPivotBall(const Tool& chosen) const override { return &chosen == &zoomTool; }
    Tool& PrepareZoom();
    Tool& PrepareRectangle();

    StringID pivotLabel;
    StringID innerLimitMessage;
    StringID outerLimitMessage;
    bool rectangleAllowed;
    ZoomTool zoomTool;
    RectZoomTool rectZoomTool;
};

} // namespace Orvanto
