// The view manager's own navigation: pan and orbit with the middle button, zoom with the mouse wheel.

#include "camera/Geometry.h"
#include "facade/Widgets.h"

namespace Orvanto {

bool ViewManager::BeginMiddleMouseNavigation()
{
    const bool dragging = mouseNavigation == MouseNavigation::Orbit || mouseNavigation == MouseNavigation::Pan;
    if (!WantMiddleMouseNavigation() || dragging) {
        return false;
    }
    if (mouseNavigation == MouseNavigation::Zoom) {
        EndZoomingWithMouse();
        RestoreGyrodialPosition();
    }
    const bool begun = shiftKeyDown ? BeginOrbitingWithMouse() : BeginPanningWithMouse();
    if (begun) {
        HideWheelForNavigation();
    }
    return begun;
}

bool ViewManager::EndMiddleMouseNavigation()
{
    if (!EndPanningWithMouse() && !EndOrbitingWithMouse() && !EndZoomingWithMouse()) {
        return false;
    }
    ReturnFromMouseNavigation();
    return true;
}

bool ViewManager::BeginOrbitingWithMouse()
{
    return BeginMouseDrag(MouseNavigation::Orbit, ID_STR_GD_LBL_CURSOR_ORBIT);
}

bool ViewManager::EndOrbitingWithMouse()
{
    return EndMouseNavigation(MouseNavigation::Orbit);
}

bool ViewManager::BeginPanningWithMouse()
{
    return BeginMouseDrag(MouseNavigation::Pan, ID_STR_GD_LBL_CURSOR_PAN);
}

bool ViewManager::EndPanningWithMouse()
{
    return EndMouseNavigation(MouseNavigation::Pan);
}

bool ViewManager::BeginZoomingWithMouse()
{
    if (mouseNavigation == MouseNavigation::None && gyrodial) {
        const bool viewingObject =
            gyrodial->GetEnabled() && gyrodial->GetActiveWheel() == Gyrodial::WHEEL_TYPE_VIEW_OBJECT;
        mouseWheelZoomTool->SetUseCurrentPivotPoint(ctrlKeyDown || viewingObject);
        if (!mouseWheelZoomTool->OnMouseWheel(mouseX, mouseY, mouseWheelDelta)) {
            return false;
        }
        mouseNavigation = MouseNavigation::Zoom;

        // Hiding the wheel ends its gesture, and whoever hears of that may end the zoom before it is shown.
        HideWheelForNavigation();
        if (mouseNavigation == MouseNavigation::Zoom) {
            StartMouseNavigation(MouseNavigation::Zoom, ID_STR_GD_LBL_CURSOR_ZOOM);
            SetMouseNavigationActive(true);
        }
    }
    return mouseNavigation == MouseNavigation::Zoom;
}

bool ViewManager::EndZoomingWithMouse()
{
    return EndMouseNavigation(MouseNavigation::Zoom);
}

Tool* ViewManager::ToolOf(MouseNavigation kind) const
{
    switch (kind) {
    case MouseNavigation::Orbit:
        return orbitTool.get();
    case MouseNavigation::Pan:
        return panTool.get();
    case MouseNavigation::Zoom:
        return mouseWheelZoomTool.get();
    case MouseNavigation::None:
        break;
    }
    return nullptr;
}

bool ViewManager::BeginMouseDrag(MouseNavigation kind, StringID label)
{
    if (mouseNavigation == MouseNavigation::None && Call(ToolOf(kind), &Tool::OnMouseDown, mouseX, mouseY)) {
        StartMouseNavigation(kind, label);
    }
    return mouseNavigation == kind;
}

void ViewManager::StartMouseNavigation(MouseNavigation kind, StringID label)
{
    mouseNavigation = kind;
    mouseNavigationLabel = ShareText(renderer, label);
    Call(ToolOf(kind), &Tool::SetMouseHUD, mouseNavigationLabel.get());
    if (kind != MouseNavigation::Pan) {
        Call(pivotBall.get(), &PivotBall::SetLabel, ID_STR_GD_LBL_BALL_PIVOT);
    }
}

bool ViewManager::EndMouseNavigation(MouseNavigation kind)
{
    if (mouseNavigation != kind || kind == MouseNavigation::None) {
        return false;
    }
    // Cleared before the tool ends, so that whoever hears of the end finds none running: a Shift heard then would
    // otherwise end this one again and begin the other, which this end would then leave running with no button
    // held. Another that begins brings its own label.
    mouseNavigation = MouseNavigation::None;
    SharedText label = std::move(mouseNavigationLabel);
    Tool* const tool = ToolOf(kind);
    if (kind == MouseNavigation::Zoom) {
        mouseWheelZoomTool->EndZoom();
    } else {
        Call(tool, &Tool::OnMouseUp, mouseX, mouseY);
    }
    if (ToolOf(mouseNavigation) != tool) {
        Call(tool, &Tool::SetMouseHUD, nullptr);
    }
    label.reset();
    Call(renderer, &Renderer::ApplyTextureUsage);
    return true;
}

/// Whoever heard of the end may have taken out what the other move needs. When it does not begin, the middle button's
/// navigation is over: its release would find nothing to end, and would leave the wheel hidden and the mouse counted as
/// navigating.
void ViewManager::SwitchMiddleMouseNavigation(bool (ViewManager::*begin)())
{
    if (!(this->*begin)() && mouseNavigation == MouseNavigation::None) {
        ReturnFromMouseNavigation();
    }
}

/// A subclass hears of the end through its hooks, but can't decline it.
void ViewManager::CancelMouseNavigation()
{
    if (mouseNavigation == MouseNavigation::None) {
        return;
    }
    EndMiddleMouseNavigation();
    if (EndMouseNavigation(mouseNavigation)) {
        ReturnFromMouseNavigation();
    }
    cursorWrapping = false;
}

/// A zoom waits half a second for the next notch. Whatever starts to move the camera meanwhile would share its history
/// record, and lose its first moves to it.
void ViewManager::FinishWheelZoom()
{
    if (mouseNavigation == MouseNavigation::Zoom) {
        EndMiddleMouseNavigation();
        OnMouseMove(mouseX, mouseY);
    }
}

void ViewManager::HideWheelForNavigation()
{
    SaveGyrodialPosition();
    Call(gyrodial, &Gyrodial::SetVisible, false);
}

void ViewManager::ReturnFromMouseNavigation()
{
    RestoreGyrodialPosition();
    Call(gyrodial, &Gyrodial::SetVisible, true);
    if (gyrodial) {
        Call(renderer, &Renderer::SetCursorID, gyrodial->GetCurrentCursor());
    }
    SetMouseNavigationActive(false);
}

void ViewManager::SaveGyrodialPosition()
{
    if (const PixelIcon2D* map = Call(Call(gyrodial, &Gyrodial::GetActiveTrackMenu), &TrackMenu::GetRegionMap)) {
        savedGyrodialOffset = Truncated(map->GetPosition()) - Vector2(mouseX, mouseY);
    }
}

void ViewManager::RestoreGyrodialPosition()
{
    if (TrackMenu* const menu = Call(gyrodial, &Gyrodial::GetActiveTrackMenu)) {
        menu->SetLocation(SaturateToInt(savedGyrodialOffset.x + mouseX), SaturateToInt(savedGyrodialOffset.y + mouseY));

        // It heard no move meanwhile, and would jump back to where it last saw the pointer.
        menu->OnMouseMove(mouseX, mouseY);
    }
}

} // namespace Orvanto
