// The pointer and the keys. Any call into a menu or an observer may close or switch the wheel, so `activeTrackMenu` is
// read anew after each.

#include <Orvanto/wheel/Gyrodial.h>

#include <Orvanto/camera/CameraOperations.h>

#include <utility>

namespace Orvanto {
namespace {

constexpr int noRegion = -1;

} // namespace

bool Gyrodial::OnMouseMove(int x, int y)
{
    mouseX = x;
    mouseY = y;
    if (const int pressed = regionIdAtPress; pressed > noRegion && !dragActive) {
        dragActive = true;
        observers.Notify(&GyrodialObserver::OnRegionDragStarted, pressed);
    }
    if (activeTrackMenu) {
        activeTrackMenu->OnMouseMove(x, y);
    }
    if (IsWelcomeShown()) {
        welcomeTrackMenu->OnMouseMove(x, y);
        UpdateWelcome();
    }
    return dragActive && GetEnabled();
}

bool Gyrodial::OnLeftMouseDown(int x, int y)
{
    // The last drag's release never came.
    if (dragActive) {
        CancelGesture();
    }
    mouseX = x;
    mouseY = y;
    dragActive = swallowNextRelease = pressTaken = false;
    regionIdAtPress = noRegion;
    if (!visible) {
        return false;
    }
    if (IsWelcomeShown()) {
        welcomeTrackMenu->OnLeftMouseDown(x, y);
        if (ClickWelcome()) {
            return true;
        }
    }
    if (!GetEnabled()) {
        return false;
    }
    regionIdAtPress = activeTrackMenu->GetActiveRegion()->id;
    modifierAAtPress = activeTrackMenu->IsModifierADown();
    modifierBAtPress = activeTrackMenu->IsModifierBDown();
    pressOnWheel = pressTaken = true;
    activeTrackMenu->OnLeftMouseDown(x, y);
    return true;
}

bool Gyrodial::OnLeftMouseUp(int x, int y)
{
    mouseX = x;
    mouseY = y;
    const bool consumed = std::exchange(pressTaken, false);
    const int pressed = std::exchange(regionIdAtPress, noRegion);
    if (std::exchange(swallowNextRelease, false)) {
        return consumed;
    }
    if (std::exchange(dragActive, false)) {
        observers.Notify(&GyrodialObserver::OnRegionDragEnded);
    } else if (pressed > noRegion) {
        observers.Notify(&GyrodialObserver::OnRegionClicked, pressed);
    }
    ReleaseOnMenu(x, y);
    if (activeTrackMenu && cameraOperations) {
        cameraOperations->ConstrainPivotToViewport();
    }
    if (IsWelcomeShown()) {
        welcomeTrackMenu->OnLeftMouseUp(x, y);
    }
    return consumed;
}

/// A modifier that was let go during the drag is released once more, for the sector that was frozen meanwhile.
void Gyrodial::ReleaseOnMenu(int x, int y)
{
    const bool hadShift = std::exchange(modifierAAtPress, false);
    const bool hadCtrl = std::exchange(modifierBAtPress, false);
    if (!activeTrackMenu) {
        return;
    }
    const bool shiftLetGo = hadShift && !activeTrackMenu->IsModifierADown();
    const bool ctrlLetGo = hadCtrl && !activeTrackMenu->IsModifierBDown();
    activeTrackMenu->OnLeftMouseUp(x, y);
    if (shiftLetGo) {
        OnKeyUp(ID_KEY_SHIFT);
    }
    if (ctrlLetGo) {
        OnKeyUp(ID_KEY_CTRL);
    }
}

void Gyrodial::CancelGesture()
{
    regionIdAtPress = noRegion;
    const bool wasDragging = std::exchange(dragActive, false);
    if (IsWelcomeShown()) {
        welcomeTrackMenu->CancelGesture();
    }
    if (activeTrackMenu) {
        activeTrackMenu->CancelGesture();
    }
    if (wasDragging) {
        observers.Notify(&GyrodialObserver::OnRegionDragEnded);
    }
}

bool Gyrodial::OnKeyDown(KeyID key)
{
    if (key != ID_KEY_WHEEL_TOGGLE) {
        OnKey(key, true);
    }
    // A hot key pressed while the button is held on the wheel is ignored at its release. Any key pressed after that
    // release, the hot key too, finds the press over.
    if (activeTrackMenu) {
        pressOnWheel = pressOnWheel && activeTrackMenu->IsLeftButtonDown();
    }
    return key == ID_KEY_WHEEL_TOGGLE || pressTaken;
}

bool Gyrodial::OnKeyUp(KeyID key)
{
    if (key == ID_KEY_WHEEL_TOGGLE) {
        ToggleByHotKey();
        return true;
    }
    OnKey(key, false);
    return pressTaken;
}

void Gyrodial::OnKey(KeyID key, bool down)
{
    if (key == ID_KEY_SHIFT || key == ID_KEY_CTRL) {
        (key == ID_KEY_SHIFT ? shiftHeld : ctrlHeld) = down;
        SwapSectors(key, down);
    }
    if (visible && activeTrackMenu) {
        observers.Notify(down ? &GyrodialObserver::OnKeyDown : &GyrodialObserver::OnKeyUp, key);
    }
    if (activeTrackMenu) {
        down ? activeTrackMenu->OnKeyDown(key) : activeTrackMenu->OnKeyUp(key);
    }
}

void Gyrodial::ToggleByHotKey()
{
    const bool beingDragged = activeTrackMenu && activeTrackMenu->IsLeftButtonDown();
    if (created && !pressOnWheel && !beingDragged) {
        SetActiveWheel(activeTrackMenu ? WHEEL_TYPE_NONE : defaultWheelType);
    }
}

} // namespace Orvanto
