#pragma once

#include "interaction/OverlayPass.h"
#include "wheel/HeldResources.h"

#include <Orvanto/wheel/Gyrodial.h>

#include <functional>
#include <memory>

namespace Orvanto {

/// Turns the input on one sector into navigation. Its menu owns it, and calls it only through `Tell`.
class RegionListener : public std::enable_shared_from_this<RegionListener> {
public:
    explicit RegionListener(TrackMenu* menu) : menu(*menu) {}
    RegionListener(const RegionListener&) = delete;
    RegionListener& operator=(const RegionListener&) = delete;

    /// These three only take note. An override calls them first.
    virtual void OnMouseMove(int x, int y);
    virtual void OnLeftMouseDown(int x, int y);
    virtual void OnLeftMouseUp(int x, int y);

    virtual void OnKeyDown(KeyID /*key*/) {}
    virtual void OnKeyUp(KeyID /*key*/) {}

    /// After the menu's own pass, whether or not the menu is visible.
    virtual void OnDraw() {}

    /// Takes or returns what the listener has said it needs.
    virtual void OnTrackMenuActivate(bool active) { resources.Hold(active ? menu.GetRenderer() : nullptr); }

    /// Such a listener gets no release when its drag is handed over.
    virtual bool IsWelcomeListener() { return false; }

    virtual ~RegionListener() = default;

    /// Stops where it is, in place of a release, and gives the menu back. Does nothing while idle.
    void Cancel();

    bool IsMouseDown() const { return mouseDown; }

    /// The pointer has moved since the last press. It still tells after the release.
    bool IsMouseDrag() const { return mouseDrag; }

    /// Calls a listener, which may be null. Moving the camera tells the host's observers, and they may end the
    /// gesture or destroy the menu. So the listener lives until it returns, and what it began after that is undone.
    template <typename Event, typename... Arguments>
    friend void Tell(RegionListener* listener, Event event, Arguments... arguments)
    {
        if (!listener) {
            return;
        }
        const std::shared_ptr<RegionListener> alive = listener->shared_from_this();
        const unsigned turnsBefore = listener->turns;
        std::invoke(event, *listener, arguments...);
        if (listener->turns != turnsBefore && !listener->mouseDown) {
            listener->Cancel();
        }
    }

protected:
    /// Lets go of everything that a gesture holds, the texts that were handed on included.
    virtual void OnCancel() {}

    /// Each lasts until it is undone or cancelled. Undoing does nothing during a press, which may be a new one, and a
    /// menu that was closed meanwhile stays closed.
    void HideMenu();
    void ShowMenu();
    void FreezeRegion();
    void ThawRegion();

    CameraOperations* Engine() const { return menu.GetOrvanto(); }
    Viewport MenuViewport() const { return {menu.GetViewportWidth(), menu.GetViewportHeight()}; }
    Vector2 Pointer() const { return Vector2(mouseX, mouseY); }
    Vector2 PressPoint() const { return Vector2(mouseDownX, mouseDownY); }
    void SetCursor(CursorID id) const;

    /// Changes with every press and cancellation: a gesture that finds another number has been taken over.
    unsigned Turns() const { return turns; }

    /// Hands `draw` an overlay pass, if one opens.
    void DrawOverlay(const auto& draw) const
    {
        if (Engine() && menu.GetRenderer() && !MenuViewport().IsEmpty()) {
            if (const OverlayPass pass{*menu.GetRenderer(), MenuViewport(), Engine()->GetCameraParameters()}) {
                draw(pass);
            }
        }
    }

    /// For the constructor: images and texts to have in use while the menu is active.
    void Need(auto... ids) { (resources.Need(ids), ...); }
    DynamicIcon2D* Text(StringID id) const { return resources.Text(id); }

    TrackMenu& menu;
    int mouseX = 0;
    int mouseY = 0;
    int mouseDownX = 0;
    int mouseDownY = 0;

private:
    bool mouseDown = false;
    bool mouseDrag = false;
    bool hidMenu = false;
    bool frozeRegion = false;
    unsigned turns = 0; ///< Counts presses and cancellations.
    HeldResources resources;
};

/// For the regions that do nothing.
class NullRegionListener final : public RegionListener {
public:
    using RegionListener::RegionListener;
};

/// A listener that reaches the wheel's history, pivot ball and settings.
class WheelRegionListener : public RegionListener {
public:
    WheelRegionListener(TrackMenu* menu, Gyrodial* wheel) : RegionListener(menu), wheel(*wheel) {}

protected:
    const GyrodialParameters& Settings() const { return wheel.GetParameters(); }
    bool IsOnBasicWheel() const { return Gyrodial::IsBasicWheel(wheel.GetActiveWheel()); }
    bool WantsMessages() const { return Settings().showMessages || IsOnBasicWheel(); }

    /// Null when the user wants none.
    DynamicIcon2D* Message(StringID id) const { return WantsMessages() ? Text(id) : nullptr; }

    Gyrodial& wheel;
};

/// A button on the wheel's rim. The wheel stands still from the press, and the release counts wherever it comes.
class ButtonRegionListener : public WheelRegionListener {
public:
    using WheelRegionListener::WheelRegionListener;

    void OnLeftMouseDown(int x, int y) override;
    void OnLeftMouseUp(int x, int y) override;

private:
    virtual void OnClick() = 0;
};

class CloseRegionListener final : public ButtonRegionListener {
public:
    using ButtonRegionListener::ButtonRegionListener;

private:
    void OnClick() override { wheel.SetActiveWheel(Gyrodial::WHEEL_TYPE_NONE); }
};

class MenuRegionListener final : public ButtonRegionListener {
public:
    using ButtonRegionListener::ButtonRegionListener;

private:
    void OnClick() override { menu.OpenMenu(); }
};

} // namespace Orvanto
