/*
 * Keeps the pointer and button state that the sectors' listeners build on, and hides the menu or
 * freezes its region on their behalf. Flags remember what was taken, so giving back happens once
 * and only for what this listener took.
 */
#include "wheel/listeners/RegionListener.h"

namespace Orvanto {

void RegionListener::OnMouseMove(int x, int y)
{
    mouseX = x;
    mouseY = y;
    mouseDrag = mouseDrag || mouseDown;
}

void RegionListener::OnLeftMouseDown(int x, int y)
{
    mouseX = mouseDownX = x;
    mouseY = mouseDownY = y;
    ++turns;
    mouseDown = true;
    mouseDrag = false;
}

void RegionListener::OnLeftMouseUp(int x, int y)
{
    mouseX = x;
    mouseY = y;
    mouseDown = false;
}

void RegionListener::Cancel()
{
    // The count lets Tell and running gestures notice the takeover. The button is cleared before
    // the menu is given back, since both calls below refuse during a press.
    ++turns;
    mouseDown = false;
    ThawRegion();
    ShowMenu();
    OnCancel();
}

void RegionListener::HideMenu()
{
    hidMenu = true;
    menu.SetVisible(false);
}

void RegionListener::ShowMenu()
{
    // During a press the flag is left untouched, so a later call can still show the menu.
    if (!mouseDown && std::exchange(hidMenu, false) && menu.GetActive()) {
        menu.SetVisible(true);
    }
}

void RegionListener::FreezeRegion()
{
    frozeRegion = true;
    menu.SetSuspendUpdateActiveRegion(true);
}

void RegionListener::ThawRegion()
{
    if (!mouseDown && std::exchange(frozeRegion, false)) {
        menu.SetSuspendUpdateActiveRegion(false);
    }
}

void RegionListener::SetCursor(CursorID id) const
{
    if (Renderer* const renderer = menu.GetRenderer()) {
        renderer->SetCursorID(id);
    }
}

void ButtonRegionListener::OnLeftMouseDown(int x, int y)
{
    RegionListener::OnLeftMouseDown(x, y);
    menu.SetIgnoreMouseMovement(true);
}

void ButtonRegionListener::OnLeftMouseUp(int x, int y)
{
    RegionListener::OnLeftMouseUp(x, y);
    menu.SetIgnoreMouseMovement(false);
    OnClick();
}

} // namespace Orvanto
