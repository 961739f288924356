/*
 * Turns a press on a wheel sector into work for a navigation tool. PrepareTool picks the tool and
 * sets its options, Wire lends it the engine, renderer, history and perhaps the pivot ball, and
 * then the press reaches it. Later moves, keys, draws and the release go to that same tool until a
 * press wires another. Some listeners freeze the region in PrepareTool, and the release or a later
 * draw thaws it once the tool is idle. Walk and zoom step in before or after this shared path to
 * sprint, fade hints or swap tools.
 */
#include "wheel/listeners/ToolListeners.h"

#include "camera/EngineCalls.h"

#include <Orvanto/camera/operations/FlyOperation.h>
#include <Orvanto/interaction/PivotBall.h>

namespace Orvanto {
namespace {

constexpr double hintFadeSeconds = 0.8;
constexpr double slowDownSeconds = 0.5;

// Serves real key events, and also tells a tool how a modifier stands at the moment of a press.
void SendKey(Tool& tool, KeyID key, bool down)
{
    down ? tool.OnKeyDown(key) : tool.OnKeyUp(key);
}

} // namespace

// What they share

void ToolRegionListener::OnLeftMouseDown(int x, int y)
{
    RegionListener::OnLeftMouseDown(x, y);
    // A press during a running move is dropped whole: the menu stays and nothing is rewired.
    // Before the first press there is no tool, so that press passes.
    if (tool && tool->IsAnimating() && !TakesPressWhileAnimating()) {
        return;
    }
    HideMenu();
    Tool& chosen = PrepareTool();
    Wire(chosen);
    // Asked again after the steps above: if the button is no longer held, the tool stays wired but
    // gets no press.
    if (IsMouseDown()) {
        chosen.OnMouseDown(x, y);
    }
}

void ToolRegionListener::OnMouseMove(int x, int y)
{
    RegionListener::OnMouseMove(x, y);
    if (tool && IsMouseDown()) {
        tool->OnMouseMove(x, y);
    }
}

void ToolRegionListener::OnLeftMouseUp(int x, int y)
{
    RegionListener::OnLeftMouseUp(x, y);
    if (tool) {
        // The tool takes the release before its message is removed. If it then plays on, the
        // region stays frozen and OnDraw does the thawing.
        tool->OnMouseUp(x, y);
        tool->SetViewportHUD(nullptr);
    }
    ShowMenu();
    ThawIfIdle();
}

void ToolRegionListener::OnKey(KeyID key, bool down)
{
    if (tool) {
        SendKey(*tool, key, down);
    }
}

void ToolRegionListener::OnDraw()
{
    if (tool) {
        tool->OnDraw();
    }
    // Comes after the tool's draw, so a move that ends in this draw thaws the region at once.
    ThawIfIdle();
}

void ToolRegionListener::ThawIfIdle()
{
    if (!tool || !(tool->IsOperating() || tool->IsAnimating())) {
        ThawRegion();
    }
}

void ToolRegionListener::OnCancel()
{
    // An idle tool touches none of the rest that it was given, and the next press replaces all of it.
    if (tool) {
        tool->SetViewportHUD(nullptr);
        tool->SetPivotBall(nullptr);
        tool->Deactivate();
    }
}

// PrepareTool has already run by now, so options are set before the tool receives this press's
// engine. Pressing the same tool again does not deactivate it.
void ToolRegionListener::Wire(Tool& chosen)
{
    // The former one stays within a cancellation's reach until it has let go.
    if (tool && tool != &chosen) {
        tool->Deactivate();
    }
    tool = &chosen;
    chosen.SetOrvanto(Engine());
    chosen.SetRenderer(menu.GetRenderer());
    chosen.SetRewindHistory(wheel.GetHistory());

    // Handed over at each press, so that a ball the wheel was given since, or lost, is never shown from here.
    chosen.SetPivotBall(ShowsPivotBall(chosen) ? wheel.GetPivotBall() : nullptr);
}

void ToolRegionListener::LabelPivotBall(StringID label) const
{
    if (PivotBall* const ball = wheel.GetPivotBall()) {
        ball->SetLabel(label);
    }
}

void ToolRegionListener::DressPointer(StringID label, CursorID cursor, bool wraps) const
{
    // Needs an active region, so callers freeze it first. All three fields are written each time,
    // since the other tool may have left its own values there.
    TrackMenu::Region& region = *menu.GetActiveRegion();
    region.cursorLabelIcon = Text(label);
    region.cursorID = cursor;
    region.wrapsCursor = wraps;
}

// Centre, orbit and look

CenterRegionListener::CenterRegionListener(TrackMenu* menu, Gyrodial* wheel, StringID pivotLabel)
    : ToolRegionListener(menu, wheel), centerTool(nullptr, nullptr, pivotLabel)
{
    Need(ID_STR_GD_HUD_ON_OBJECT);
}

Tool& CenterRegionListener::PrepareTool()
{
    FreezeRegion();
    centerTool.SetOffModelHUD(Message(ID_STR_GD_HUD_ON_OBJECT));
    return centerTool;
}

OrbitRegionListener::OrbitRegionListener(TrackMenu* menu, Gyrodial* wheel, StringID pivotLabel, StringID message,
                                         bool keepSceneUp)
    : ToolRegionListener(menu, wheel), pivotLabel(pivotLabel), message(message), keepSceneUp(keepSceneUp)
{
    Need(message);
}

Tool& OrbitRegionListener::PrepareTool()
{
    const bool upright = keepSceneUp || Settings().preserveSceneUp;
    LabelPivotBall(pivotLabel);
    orbitTool.SetPreserveSceneUp(upright);
    // With messages on and both upright flags false, the text shows; if either flag is true, null
    // goes in instead. The release clears the message, so each press has to set it again.
    orbitTool.SetViewportHUD(Settings().showMessages && !upright ? Text(message) : nullptr);
    return orbitTool;
}

Tool& LookRegionListener::PrepareTool()
{
    lookTool.SetInvertVerticalAxis(Settings().invertVerticalAxis);
    return lookTool;
}

LookMoveRegionListener::LookMoveRegionListener(TrackMenu* menu, Gyrodial* wheel, bool lookAtAllowed)
    : ToolRegionListener(menu, wheel), lookAtAllowed(lookAtAllowed)
{
    Need(ID_STR_GD_HUD_LOOK_BOTTOM, ID_STR_GD_LBL_CURSOR_LOOK, ID_STR_GD_LBL_CURSOR_LOOKAT);
}

Tool& LookMoveRegionListener::PrepareTool()
{
    FreezeRegion();
    // The modifier counts only at the press: Shift pressed later does not change the tool.
    if (menu.IsModifierADown() && lookAtAllowed && Settings().lookAtWithModifier) {
        DressPointer(ID_STR_GD_LBL_CURSOR_LOOKAT, ID_CUR_GDLookSurface, false);
        return lookAtTool;
    }
    DressPointer(ID_STR_GD_LBL_CURSOR_LOOK, ID_CUR_GDLook, true);
    lookMoveTool.SetInvertVerticalAxis(Settings().invertVerticalAxis);
    lookMoveTool.SetAlignUpDirection(Settings().preserveSceneUp);
    lookMoveTool.SetViewportHUD(Message(ID_STR_GD_HUD_LOOK_BOTTOM));
    return lookMoveTool;
}

void LookMoveRegionListener::OnKey(KeyID key, bool down)
{
    // Refreshed before the key is relayed, so a glide that this key starts already has the current
    // speed.
    lookMoveTool.SetSpeedFactor(Settings().walkSpeedFactor);
    ToolRegionListener::OnKey(key, down);
}

// Walk

WalkRegionListener::WalkRegionListener(TrackMenu* menu, Gyrodial* wheel) : ToolRegionListener(menu, wheel)
{
    Need(ID_STR_GD_HUD_WALK, ID_STR_GD_HUD_WALK_WARN, ID_STR_GD_HUD_WALK_UP_DOWN, ID_TEX_GDwalkA, ID_TEX_GDwalkI);
}

Tool& WalkRegionListener::PrepareTool()
{
    hint = Hint::Due;
    walkTool.SetMessageHUD(Text(ID_STR_GD_HUD_WALK));
    walkTool.SetWarningHUD(Text(ID_STR_GD_HUD_WALK_WARN));
    walkTool.SetUpDownHUD(Text(ID_STR_GD_HUD_WALK_UP_DOWN));
    walkTool.SetRewindHistoryInterval(Settings().walkRewindInterval);
    return walkTool;
}

void WalkRegionListener::OnLeftMouseDown(int x, int y)
{
    ToolRegionListener::OnLeftMouseDown(x, y);
    // Taken out whether or not a renderer exists, so a stored position serves one press only. The
    // press goes first: it lands at, say, 400,300, and then the pointer jumps back to 460,300
    // where it had been.
    const std::optional<Vector2> pointer = std::exchange(pointerToRestore, std::nullopt);
    if (pointer && menu.GetRenderer()) {
        menu.GetRenderer()->SetCursorPosition(SaturateToInt(pointer->x), SaturateToInt(pointer->y));
    }
}

void WalkRegionListener::OnLeftMouseUp(int x, int y)
{
    if (speedBeforeSprint) {
        // Acts as the missing key release while the tool still has the walk. A real one arriving
        // later finds no stored speed and restores nothing.
        OnKey(ID_KEY_WALK_FAST, false);
    }
    ToolRegionListener::OnLeftMouseUp(x, y);
}

void WalkRegionListener::OnKey(KeyID key, bool down)
{
    ToolRegionListener::OnKey(key, down);
    // Stands before the operating test, so a sprint ends even if the walk has already stopped.
    if (key == ID_KEY_WALK_FAST && !down) {
        EndSprint();
    }
    if (!walkTool.IsOperating()) {
        return;
    }
    if (key == ID_KEY_SHIFT && down) {
        pointerToRestore = Pointer();
    } else if (key == ID_KEY_WALK_FAST && down) {
        // Repeated key-downs raise the speed again but keep the first stored value. Starting from
        // 2, the release returns to 2, which also undoes any faster or slower steps made during
        // the sprint.
        speedBeforeSprint = speedBeforeSprint.value_or(Settings().walkSpeedFactor);
        wheel.IncrementWalkSpeed();
    } else if (key == ID_KEY_WALK_FASTER && !down) {
        wheel.IncrementWalkSpeed();
    } else if (key == ID_KEY_WALK_SLOWER && !down) {
        wheel.DecrementWalkSpeed();
    }
}

void WalkRegionListener::OnCancel()
{
    // Otherwise the next press would move the pointer to a place left over from the cancelled
    // walk.
    pointerToRestore.reset();
    EndSprint();
    ToolRegionListener::OnCancel();
}

void WalkRegionListener::EndSprint()
{
    // Emptied as it is read, so key release, mouse release and cancellation can each call this and
    // only the first has an effect.
    const std::optional<double> speed = std::exchange(speedBeforeSprint, std::nullopt);
    if (!speed) {
        return;
    }
    wheel.GetParameters().walkSpeedFactor = *speed;
    if (Engine()) {
        ApplicationParameters& engineSettings = Engine()->GetApplicationParameters();
        // Starts from the engine's present multiplier, not from the sprint's target, so a change
        // still under way continues without a jump.
        engineSettings.ChangeFlyMoveMultiplierInTime(engineSettings.GetFlyMoveMultiplier(), *speed, slowDownSeconds);
    }
}

void WalkRegionListener::OnDraw()
{
    // Only during the walk, so the message cleared at release is not put back. Runs before the
    // draw so that a change shows in the same frame.
    if (walkTool.IsOperating()) {
        UpdateWalkHUDFade();
    }
    ToolRegionListener::OnDraw();
}

void WalkRegionListener::UpdateWalkHUDFade()
{
    if (!WantsMessages()) {
        walkTool.SetViewportHUD(nullptr);
        return;
    }
    const auto* walk = Running<FlyOperation>(Engine(), OPERATION_TYPE_FLY);
    if (!walk) {
        return;
    }
    DynamicIcon2D* const walkMessage = walkTool.GetMessageHUD();
    const bool onMarker = walk->IsCursorInDeadZone();
    // A missing text counts as finished, so the sequence cannot get stuck in Leaving.
    const bool fading = walkMessage && walkMessage->GetChangingInTimeOpacity().IsChangingInTime();
    // One step at most per draw. On the marker, Due becomes Walk; off it, Leaving; once the
    // 0.8-second fade is over and the pointer is still off, UpDown. A walk that begins off the
    // marker goes from Due straight to UpDown, which lasts until the next press.
    if (hint == Hint::Due && onMarker) {
        hint = Hint::Walk;
        StartHUDFade(walkMessage, 0, 1);
    } else if (hint == Hint::Walk && !onMarker) {
        hint = Hint::Leaving;
        StartHUDFade(walkMessage, 1, 0);
    } else if (!onMarker && (hint == Hint::Due || (hint == Hint::Leaving && !fading))) {
        hint = Hint::UpDown;
        StartHUDFade(walkTool.GetUpDownHUD(), 0, 1);
    }
}

void WalkRegionListener::StartHUDFade(DynamicIcon2D* message, double from, double to)
{
    // Done even for null, which takes the previous message away.
    walkTool.SetViewportHUD(message);
    if (message) {
        ChangingInTimeValueChain& opacity = message->GetChangingInTimeOpacity();
        opacity.Start(from, to, hintFadeSeconds, ChangingInTimeValue::INTERPOLATION_LINEAR_CLAMP);
    }
}

// Zoom

ZoomRegionListener::ZoomRegionListener(TrackMenu* menu, Gyrodial* wheel, StringID pivotLabel,
                                       StringID innerLimitMessage, StringID outerLimitMessage, bool constrainZoom,
                                       bool rectangleAllowed)
    : ToolRegionListener(menu, wheel),
      pivotLabel(pivotLabel),
      innerLimitMessage(innerLimitMessage),
      outerLimitMessage(outerLimitMessage),
      rectangleAllowed(rectangleAllowed)
{
    zoomTool.SetConstrainZoom(constrainZoom);

    // The rectangle's hint is held with the rest, though no gesture shows it yet.
    Need(innerLimitMessage, outerLimitMessage, ID_STR_GD_LBL_CURSOR_ZOOM, ID_STR_GD_HUD_DRAW_RECT,
         ID_STR_GD_LBL_CURSOR_ZOOMRECT);
}

Tool& ZoomRegionListener::PrepareTool()
{
    FreezeRegion();
    const bool toRectangle = menu.IsModifierADown() && rectangleAllowed && Settings().rectZoomWithModifier;
    return toRectangle ? PrepareRectangle() : PrepareZoom();
}

Tool& ZoomRegionListener::PrepareZoom()
{
    DressPointer(ID_STR_GD_LBL_CURSOR_ZOOM, ID_CUR_GDZoom, true);
    LabelPivotBall(pivotLabel);
    zoomTool.SetMaxZoomInHUD(Text(innerLimitMessage));
    zoomTool.SetMaxZoomOutHUD(Text(outerLimitMessage));
    // The basic wheel has click zoom and the current pivot whatever the settings and keys say.
    zoomTool.SetClickZoomEnabled(IsOnBasicWheel() || Settings().clickZoomEnabled);
    zoomTool.SetUseCurrentPivotPoint(IsOnBasicWheel() || menu.IsModifierBDown());

    // The key may have changed while another sector had the input.
    SendKey(zoomTool, ID_KEY_SHIFT, menu.IsModifierADown());
    return zoomTool;
}

Tool& ZoomRegionListener::PrepareRectangle()
{
    DressPointer(ID_STR_GD_LBL_CURSOR_ZOOMRECT, ID_CUR_GDZoom, false);
    SendKey(rectZoomTool, ID_KEY_CTRL, menu.IsModifierBDown());
    return rectZoomTool;
}

void ZoomRegionListener::OnMouseMove(int x, int y)
{
    // Shift came just after the button: the user still means a rectangle.
    if (menu.IsModifierADown() && zoomTool.IsOperating() && !IsMouseDrag()) {
        zoomTool.Deactivate();
        if (IsMouseDown()) {
            OnLeftMouseDown(mouseDownX, mouseDownY);
        }
    }
    ToolRegionListener::OnMouseMove(x, y);
}

void ZoomRegionListener::OnLeftMouseUp(int x, int y)
{
    // A rectangle that was never dragged is a click with Shift.
    if (rectZoomTool.IsOperating() && !IsMouseDrag() && menu.IsModifierADown()) {
        // Wire deactivates the rectangle and makes the zoom tool current. It must happen before
        // the base call, which relays the release: the zoom tool then gets a press and a release
        // at the same point, a click.
        Wire(PrepareZoom());
        if (IsMouseDown()) {
            zoomTool.OnMouseDown(x, y);
        }
    }
    ToolRegionListener::OnLeftMouseUp(x, y);
}

} // namespace Orvanto
