// Who is offered which event. In each handler one chain of `||` is the order of priority.

#include "camera/EngineCalls.h"
#include "facade/Widgets.h"
#include "interaction/Pivot.h"
#include "interaction/Viewport.h"

#include <utility>

namespace Orvanto {

// Offers each mouse, wheel and key event to the widgets and tools in turn, and stops at the first
// that takes it. The mouse handlers store the pointer before they make an offer, because the hit
// tests further down read it. For a left press it is also noted whether the bar, the cube and the
// wheel were offered it, which decides whether they hear of the release. Moves drive the state of
// the cube's drag as well, which shows the pivot ball and may put the pointer back when it ends.
bool ViewManager::OnMouseMove(int x, int y)
{
    // Window systems follow a press with a move that goes nowhere, which would turn a click into a drag.
    if (leftMouseDown && x == mouseX && y == mouseY && x == mouseDownX && y == mouseDownY) {
        return false;
    }
    // Asked before the new position is stored, so that the comparison at the end can tell when the
    // pointer crosses the ribbon's edge.
    const bool wasInRibbon = IsMouseInRibbonRegion();
    NotePointer(x, y);

    const auto move = [&](auto* part) { return part && part->OnMouseMove(x, y); };
    const bool consumed = move(orbitTool.get())             //
                          || move(panTool.get())            //
                          || move(mouseWheelZoomTool.get()) //
                          || move(navigationBar)            //
                          || AnyToolbar(move)               //
                          || MoveOverFacetbox(x, y)         //
                          || move(gyrodial)                 //
                          || move(activeTool)               //
                          || move(storyboard);

    // Comes after the offers, as the move may have started or ended the cube's drag.
    FollowFacetboxDrag();
    SetMouseNavigationActive(IsAnythingDragged());
    if (wasInRibbon != IsMouseInRibbonRegion()) {
        RequestRedraw(cameraOperations);
    }
    return consumed;
}

bool ViewManager::OnMouseWheel(int x, int y, int delta)
{
    NotePointer(x, y);
    mouseWheelDelta = delta;

    const auto roll = [&](Tool* tool) { return tool && tool->OnMouseWheel(x, y, delta); };
    const auto zoom = [&] {
        // A zoom that is already under way keeps getting the wheel, without the tests for starting
        // one.
        if (mouseNavigation == MouseNavigation::Zoom) {
            return roll(mouseWheelZoomTool.get());
        }
        // A new zoom starts only if no other mouse navigation runs, the left button is up and the
        // engine isn't marked as navigating.
        const bool idle = mouseNavigation == MouseNavigation::None && !leftMouseDown && cameraOperations &&
                          !cameraOperations->GetApplicationParameters().mouseNavigationActive;
        return idle && WantMiddleMouseNavigation() && BeginZoomingWithMouse();
    };
    // On a clean screen the wheel can't zoom through the mouse tool, so only the active tool is
    // offered the roll.
    return (!cleanScreen && zoom()) || roll(activeTool);
}

bool ViewManager::OnLeftMouseDown(int x, int y)
{
    if (leftPressHandled) {
        CancelLeftPress(); // Its release was lost, and the next one may go to somebody else.
    }
    NotePointer(x, y);
    if (!middleMouseDown && !rightMouseDown) {
        FinishWheelZoom();
    }
    leftMouseDown = true;
    mouseDownX = x;
    mouseDownY = y;
    // With another button held, the press is noted with its position but offered to nobody.
    if (middleMouseDown || rightMouseDown) {
        return false;
    }

    // Before the offers: a press that opens one of the host's menus may see its release before it returns.
    leftPressHandled = true;
    // A widget that the chain doesn't reach keeps false here. If the bar takes the press, the cube
    // and the wheel aren't offered the release either.
    pressOffers = {};
    cursorWrapping = false;
    // The controller stays off while somebody holds the press. It is considered again below if
    // nobody took it, and otherwise on release.
    EnableController(false);

    // Whoever hears of the press may clear the screen or fill it, so each offer asks anew and is remembered.
    const auto press = [&](auto* widget) { return widget && widget->OnLeftMouseDown(x, y); };
    const auto pressShown = [&](auto* widget, bool& offered) {
        // Set before the widget hears of the press, because the release may come while that call
        // is still running.
        offered = widget != nullptr;
        return press(widget);
    };
    // The ribbon has no widget here to call. A press over it is simply taken, so that nothing
    // behind it reacts.
    const auto pressRibbon = [&] { return IsRibbonVisible() && !cleanScreen && IsMouseInRibbonRegion(); };
    // The assignment is meant: a press that the cube takes turns cursor wrapping on, and one that
    // it declines leaves it off for the wheel or the tool to decide.
    const auto pressCube = [&] { return cursorWrapping = pressShown(ShownCube(), pressOffers.cube); };
    const auto pressWheel = [&] { return NoteWrapping(pressShown(ShownWheel(), pressOffers.wheel), gyrodial); };
    const auto pressTool = [&] {
        return NoteWrapping(activeTool && WantActiveToolEnabled() && activeTool->OnMouseDown(x, y), activeTool);
    };
    const bool consumed = pressShown(ShownBar(), pressOffers.bar) //
                          || AnyToolbar(press)                    //
                          || pressRibbon()                        //
                          || pressCube()                          //
                          || pressWheel()                         //
                          || press(storyboard)                    //
                          || pressTool();

    if (!consumed) {
        UpdateControllerEnabled();
    }
    return consumed;
}

bool ViewManager::OnLeftMouseUp(int x, int y)
{
    leftMouseDown = false;
    NotePointer(x, y);

    bool consumed = false;
    // The flag is cleared before the offers, so a release that arrives during one of them isn't
    // handed out a second time.
    if (std::exchange(leftPressHandled, false)) {
        cursorWrapping = false;
        // The bar gets the cube's current bounds before it hears of the release.
        ShowCubeToBar();

        // Whoever was offered the press is offered its release, and nobody else, whatever the screen shows by now.
        const auto release = [&](auto* widget) { return widget && widget->OnLeftMouseUp(x, y); };
        consumed = (pressOffers.bar && release(navigationBar)) //
                   || AnyToolbar(release)                      //
                   || (pressOffers.cube && release(facetbox))  //
                   || (pressOffers.wheel && release(gyrodial)) //
                   || release(storyboard)                      //
                   || Call(activeTool, &Tool::OnMouseUp, x, y);
    }

    // Cleared before the drag ends, as while it is set the cube counts the pointer as outside and would let the wheel
    // wake up over it once the pointer is back, to take a click beside the cube. The redraw that this asks for comes
    // last all the same.
    const bool wasNavigating =
        cameraOperations && std::exchange(cameraOperations->GetApplicationParameters().mouseNavigationActive, false);
    // True asks for the pointer to go back to where the press was, which happens only if it left
    // the cube during the drag.
    EndFacetboxDrag(true);
    if (wasNavigating) {
        RequestRedraw(cameraOperations);
    }
    // Has to follow the end of the gestures, as an active cube drag or a playing story keeps the
    // controller off.
    UpdateControllerEnabled();
    return consumed;
}

bool ViewManager::OnMiddleMouseDown(int x, int y)
{
    middleMouseDown = true;
    NotePointer(x, y);
    if (leftMouseDown || rightMouseDown) {
        return false;
    }
    const bool begun = BeginMiddleMouseNavigation();
    // Wrapping is only ever added here, so a press that begins nothing leaves it as it was.
    cursorWrapping |= begun;
    // Set even if nothing began, so the matching release still goes through
    // EndMiddleMouseNavigation.
    middlePressHandled = true;
    return begun;
}

bool ViewManager::OnMiddleMouseUp(int x, int y)
{
    middleMouseDown = false;
    NotePointer(x, y);
    if (!std::exchange(middlePressHandled, false)) {
        return false;
    }
    cursorWrapping = false;
    return EndMiddleMouseNavigation();
}

bool ViewManager::OnRightMouseDown(int x, int y)
{
    rightMouseDown = true;
    NotePointer(x, y);
    if (leftMouseDown || middleMouseDown) {
        return false;
    }
    EnableController(false);

    const auto press = [&](auto* widget) { return widget && widget->OnRightMouseDown(x, y); };
    // The cube isn't told of a right press. It is only taken away from the parts behind, and the
    // cube's menu opens on release. A drag in progress counts as being on the cube wherever the
    // pointer is.
    const auto onCube = [&] {
        return facetboxDrag != FacetboxDrag::None || IsMouseOnCubeOrCompass() ||
               Call(ShownCube(), &Facetbox::IsMouseOnOverlayPart);
    };
    // While a story plays, this first test takes the press before any widget is asked.
    const bool consumed = Call(storyboard, &Storyboard::IsPlayingBack) //
                          || press(ShownBar())                         //
                          || AnyToolbar(press)                         //
                          || onCube()                                  //
                          || Call(ShownWheel(), &Gyrodial::GetEnabled) //
                          || press(storyboard);

    if (!consumed) {
        UpdateControllerEnabled();
    }
    return consumed;
}

bool ViewManager::OnRightMouseUp(int x, int y)
{
    rightMouseDown = false;
    NotePointer(x, y);

    const auto release = [&](auto* widget) { return widget && widget->OnRightMouseUp(x, y); };
    const auto openMenu = [](auto* widget) { return widget && widget->OpenMenu(); };
    // Menus open on release, and whoever took the press plays no part in it. The first widget
    // whose OpenMenu succeeds ends the search.
    const bool consumed = Call(storyboard, &Storyboard::IsPlayingBack) //
                          || release(ShownBar())                       //
                          || AnyToolbar(release)                       //
                          || openMenu(ShownCube())                     //
                          || openMenu(ShownWheel())                    //
                          || openMenu(storyboard);

    UpdateControllerEnabled();
    return consumed;
}

bool ViewManager::OnKeyDown(KeyID key)
{
    if (key == ID_KEY_SHIFT) {
        shiftKeyDown = true;
        // Shift turns a running pan into an orbit while the button stays down. If no pan was
        // running there is nothing to switch, and the key only sets its flag.
        if (EndPanningWithMouse()) {
            SwitchMiddleMouseNavigation(&ViewManager::BeginOrbitingWithMouse);
        }
    }
    // Sets the flag for Ctrl and leaves it alone for other keys.
    ctrlKeyDown |= key == ID_KEY_CTRL;
    return OfferKey(key, true);
}

bool ViewManager::OnKeyUp(KeyID key)
{
    if (key == ID_KEY_SHIFT) {
        shiftKeyDown = false;
        // The reverse of the switch on key down: letting go of Shift turns a running orbit back
        // into a pan.
        if (EndOrbitingWithMouse()) {
            SwitchMiddleMouseNavigation(&ViewManager::BeginPanningWithMouse);
        }
    }
    // The comparison is false only for Ctrl, so the release of another key keeps the flag.
    ctrlKeyDown &= key != ID_KEY_CTRL;
    return OfferKey(key, false);
}

bool ViewManager::OfferKey(KeyID key, bool down)
{
    const auto offer = [&](auto* part) { return part && (down ? part->OnKeyDown(key) : part->OnKeyUp(key)); };
    // While the left button is down, the play key skips the storyboard and passes on to the active
    // tool, so playback can't start in the middle of a drag.
    const bool wouldPlayDuringDrag = down && key == ID_KEY_PLAY_PAUSE && leftMouseDown;

    // The wheel is asked first. Wrapping is worked out anew for the wheel and the tool, but not
    // for the storyboard.
    return (gyrodial && NoteWrapping(offer(gyrodial), gyrodial)) //
           || (!wouldPlayDuringDrag && offer(storyboard))        //
           || (activeTool && NoteWrapping(offer(activeTool), activeTool));
}

const std::wstring& ViewManager::GetTooltip() const
{
    // The result refers to a string that a widget owns, or to the empty one kept here, so it is
    // good only as long as that widget and its text are.
    const std::wstring* tooltip = &emptyTooltip;
    const auto ask = [&](auto* widget) {
        // A widget under the pointer that has no text doesn't end the search, so one further down
        // the order can still supply a tooltip.
        if (!widget || !widget->IsMouseInRegion() || widget->GetTooltip().empty()) {
            return false;
        }
        tooltip = &widget->GetTooltip();
        return true;
    };
    const auto askIfVisible = [&](auto* widget) { return widget && widget->IsVisible() && ask(widget); };
    const bool found = AnyToolbar(askIfVisible)    //
                       || askIfVisible(ShownBar()) //
                       || askIfVisible(storyboard) //
                       || ask(ShownCube());
    return found ? *tooltip : emptyTooltip;
}

// What the handlers keep track of

void ViewManager::NotePointer(int x, int y)
{
    mouseX = x;
    mouseY = y;
}

/// Passes `consumed` on. `part` is read only now, as the offer may have replaced it.
template <typename Part>
bool ViewManager::NoteWrapping(bool consumed, Part* const& part)
{
    // An offer that wasn't taken turns wrapping off without asking the part.
    cursorWrapping = consumed && Call(part, &Part::WantCursorWrapping);
    return consumed;
}

bool ViewManager::IsAnythingDragged() const
{
    // A wheel zoom counts for as long as it is the current mode, while the other modes count only
    // once their tool reports a drag.
    return mouseNavigation == MouseNavigation::Zoom || Call(ToolOf(mouseNavigation), &Tool::IsMouseDragging) ||
           Call(facetbox, &Facetbox::IsDragActive) || Call(gyrodial, &Gyrodial::IsDragActive) ||
           Call(activeTool, &Tool::IsMouseDragging) || Call(storyboard, &Storyboard::DraggingStoryBoardItem);
}

void ViewManager::SetMouseNavigationActive(bool active)
{
    if (cameraOperations &&
        std::exchange(cameraOperations->GetApplicationParameters().mouseNavigationActive, active) != active) {
        RequestRedraw(cameraOperations);
    }
}

void ViewManager::UpdateControllerEnabled()
{
    if (cam3DController) {
        EnableController(WantCam3DControllerEnabled());
    }
}

void ViewManager::EnableController(bool enable)
{
    // True only if there is a controller and it is being turned off, so without one nothing counts
    // as held off.
    controllerHeldOff = cam3DController && !enable;
    Call(cam3DController, &Cam3DController::SetEnabled, enable);
}

void ViewManager::CancelLeftPress()
{
    // Gestures are dropped here without a release being offered, so no widget treats the cancelled
    // press as a finished click.
    Call(navigationBar, &NavigationBar::CancelGesture);
    ForEachToolbar([](Toolbar* toolbar) { toolbar->CancelGesture(); });
    CancelFacetboxGesture();
    Call(gyrodial, &Gyrodial::CancelGesture);
    Call(storyboard, &Storyboard::CancelGesture);
    // A tool with the button down is put back to its starting state by turning it off and on
    // again.
    if (Call(activeTool, &Tool::IsMouseDown)) {
        activeTool->Deactivate();
        // Read again after Deactivate, as the active tool may have changed by then.
        Call(activeTool, &Tool::Activate);
    }
    SetMouseNavigationActive(false);
    cursorWrapping = false;
    // Only a press that was handled here has turned the controller off, so only then is it
    // considered again.
    if (leftPressHandled) {
        UpdateControllerEnabled();
    }
}

// The cube's drag

bool ViewManager::MoveOverFacetbox(int x, int y)
{
    const bool consumed = Call(facetbox, &Facetbox::OnMouseMove, x, y);
    // The cube is given the flipped position even if it didn't take the move. This needs the
    // current viewport height.
    Call(facetbox, &Facetbox::SetViewportMousePosition, x, Viewport(viewportWidth, viewportHeight).FlipY(y));
    return consumed;
}

void ViewManager::FollowFacetboxDrag()
{
    // The drag goes from None to InRegion to LeftRegion. Coming back over the cube doesn't undo
    // LeftRegion, which lasts until the drag ends.
    if (!Call(facetbox, &Facetbox::IsDragActive)) {
        EndFacetboxDrag();
    } else if (facetboxDrag == FacetboxDrag::None) {
        facetboxDrag = FacetboxDrag::InRegion;
        // The ball marks the camera's pivot from the first move of the drag until EndFacetboxDrag
        // hides it.
        if (pivotBall && cameraOperations) {
            PlacePivotBall(pivotBall.get(), cameraOperations->GetCameraParameters());
            pivotBall->SetLabel(ID_STR_GD_LBL_BALL_PIVOT);
            pivotBall->SetVisible(true);
        }
    } else if (!facetbox->IsMouseInRegion()) {
        facetboxDrag = FacetboxDrag::LeftRegion;
    }
}

/// The pointer has been invisible since it left the cube, so the user looks for it where it was last seen.
void ViewManager::ReturnPointerToPress()
{
    if (renderer) {
        renderer->SetCursorPosition(mouseDownX, mouseDownY);
        renderer->SetCursorID(ID_CUR_DEFAULT);
        // The wheel and the cube are told of the new place directly, so that their hover state
        // fits it before EndFacetboxDrag asks the cube about it.
        Call(gyrodial, &Gyrodial::OnMouseMove, mouseDownX, mouseDownY);
        MoveOverFacetbox(mouseDownX, mouseDownY);
    }
}

void ViewManager::EndFacetboxDrag(bool returnPointer)
{
    // Reset before anything else happens, so that a second call finds no drag and returns at once.
    const FacetboxDrag drag = std::exchange(facetboxDrag, FacetboxDrag::None);
    if (drag == FacetboxDrag::None) {
        return;
    }
    Call(pivotBall.get(), &PivotBall::SetVisible, false);
    if (returnPointer && drag == FacetboxDrag::LeftRegion) {
        ReturnPointerToPress();
    }
    // Comes after the pointer's return, as the answer depends on whether the cube now has the
    // pointer in its region.
    Call(gyrodial, &Gyrodial::SetEnabled, !Call(facetbox, &Facetbox::IsMouseInRegion));
    Call(gyrodial, &Gyrodial::SetVisible, !Call(facetbox, &Facetbox::IsDragActive));
}

void ViewManager::CancelFacetboxGesture()
{
    // The cube lets go first, so that the wheel's state is worked out below with the drag already
    // over.
    Call(facetbox, &Facetbox::CancelGesture);
    EndFacetboxDrag();
}

// Who may act

bool ViewManager::WantActiveToolEnabled()
{
    // The active tool stands behind the widgets: it may act only if none of these claims the
    // pointer and no story is playing.
    return !(IsMouseOnCubeOrCompass() || Call(ShownWheel(), &Gyrodial::GetEnabled) ||
             Call(ShownWheel(), &Gyrodial::IsOverWelcome) || Call(storyboard, &Storyboard::IsMouseInRegion) ||
             IsStoryPlaying() || IsMouseOnBarOrRibbon());
}

bool ViewManager::WantCam3DControllerEnabled()
{
    return !Call(facetbox, &Facetbox::IsDragActive) && !IsStoryPlaying();
}

bool ViewManager::WantMiddleMouseNavigation()
{
    // Needs an enabled wheel that isn't the building tour, with the left and right buttons up.
    // OnMouseWheel asks this too before it starts a zoom.
    return Call(gyrodial, &Gyrodial::GetEnabled) && gyrodial->GetActiveWheel() != Gyrodial::WHEEL_TYPE_TOUR_BUILDING &&
           !leftMouseDown && !rightMouseDown && !Call(storyboard, &Storyboard::IsPlayingBack);
}

bool ViewManager::WantGyrodialEnabled()
{
    // A hidden cube may still report the pointer in its region, so its visibility is tested as
    // well.
    const bool overCube = Call(facetbox, &Facetbox::IsMouseInRegion) && facetbox->GetParameters().visible;
    return !(overCube || DoesStoryboardHaveMouse() || IsMouseOnBarOrRibbon());
}

bool ViewManager::WantGyrodialVisible()
{
    return !(Call(facetbox, &Facetbox::IsDragActive) || Call(storyboard, &Storyboard::IsPlayingBack) ||
             Call(storyboard, &Storyboard::IsRecordingWalk) || Call(storyboard, &Storyboard::DraggingStoryBoardItem) ||
             Call(navigationBar, &NavigationBar::IsMouseDownOnItem) || mouseNavigation != MouseNavigation::None);
}

bool ViewManager::WantFacetboxEnabled()
{
    // A drag that began on the cube may pass over the ribbon without the cube being disabled, but
    // not over the storyboard.
    return !DoesStoryboardHaveMouse() && (!IsMouseInRibbonRegion() || Call(facetbox, &Facetbox::IsDragActive));
}

bool ViewManager::IsMouseInRibbonRegion() const
{
    // Here y counts upward from the bottom and the ribbon starts at the top left. In a viewport
    // 600 high with a ribbon 100 high, y from 500 upward is inside.
    return ribbonVisible && mouseX < ribbonWidth && mouseY >= static_cast<double>(viewportHeight) - ribbonHeight;
}

bool ViewManager::IsMouseInToolbarRegion() const
{
    return AnyToolbar([](const Toolbar* toolbar) { return toolbar->IsMouseInRegion(); });
}

bool ViewManager::IsMouseOnBarOrRibbon() const
{
    return Call(ShownBar(), &NavigationBar::IsMouseInRegion) || IsMouseInRibbonRegion() || IsMouseInToolbarRegion();
}

bool ViewManager::IsMouseOnCubeOrCompass() const
{
    return Call(ShownCube(), &Facetbox::IsMouseOnGeometryPart) || Call(ShownCube(), &Facetbox::IsMouseOnCompassPart);
}

bool ViewManager::DoesStoryboardHaveMouse() const
{
    // An item being dragged keeps the mouse with the storyboard even outside its region.
    return Call(storyboard, &Storyboard::IsMouseInRegion) || Call(storyboard, &Storyboard::DraggingStoryBoardItem);
}

} // namespace Orvanto
