/*
 * Runs a fly operation from press to release, starting at the walk marker and fed by pointer moves
 * and movement keys. If the engine can't switch to a perspective projection, the gesture stays
 * open without an operation and a warning is shown instead. Each draw picks the marker image and
 * the cursor, and may split a long walk into several records.
 */
#include <Orvanto/interaction/WalkTool.h>

#include "camera/EngineCalls.h"
#include "interaction/Instruments.h"

#include <Orvanto/camera/operations/FlyOperation.h>

namespace Orvanto {

namespace {

constexpr double shortestRecordSeconds = 1;
constexpr double movingMarkerOpacity = 0.4;
constexpr TextureID markerImages[] = {ID_TEX_GDwalkI, ID_TEX_GDwalkA};

} // namespace

bool WalkTool::OnMouseDown(int x, int y)
{
    if (!NotePress(x, y) && IsWired()) {
        BeginWalk();
    }
    if (!IsWalking()) {
        SetViewportHUD(warningHUD);
    } else if (GetViewportHUD() == warningHUD) {
        // Clears only the tool's own warning; another message stays.
        SetViewportHUD(nullptr);
    }
    return IsAnimating() || IsOperating();
}

void WalkTool::BeginWalk()
{
    BeginGesture();
    Gesture& gesture = GetGesture();
    // Held before the projection check, because OnDraw draws the marker whenever the tool is
    // operating, even if no walk could start.
    gesture.HoldImages(GetRenderer(), markerImages);
    if (!GetOrvanto()->AutoSwitchToPerspectiveProjection()) {
        // No operation asks for the frame that shows the warning.
        GetOrvanto()->Refresh();
        return;
    }
    int x = 0;
    int y = 0;
    // The walk starts at the marker wherever the press was, and the pointer is moved there so that
    // the two agree.
    GetStartPosition(x, y);
    GetRenderer()->SetCursorPosition(x, y);
    gesture.BeginOperation(OPERATION_TYPE_FLY, x, y);
    gesture.OpenRecord();
    recordTimer.Reset();
    recordTimer.Start();
}

bool WalkTool::OnMouseMove(int x, int y)
{
    return DragOperation(OPERATION_TYPE_FLY, x, y);
}

bool WalkTool::OnMouseUp(int x, int y)
{
    return EndOnRelease(x, y);
}

bool WalkTool::OnKeyDown(KeyID key)
{
    Tool::OnKeyDown(key);
    return OnWalkKey(key, true);
}

bool WalkTool::OnKeyUp(KeyID key)
{
    Tool::OnKeyUp(key);
    return OnWalkKey(key, false);
}

bool WalkTool::OnWalkKey(KeyID key, bool down)
{
    if (!IsOperating()) {
        return false;
    }
    if (key == ID_KEY_MOVE_FORWARD || key == ID_KEY_MOVE_BACKWARD) {
        GetOrvanto()->UpdateOperationParams(key, down, OPERATION_TYPE_ALL_OPERATIONS);
        return true;
    }
    // The fast key only switches the cursors here and still returns false, so the caller sees it
    // as not consumed.
    if (const FlyOperation* const walk = Running<FlyOperation>(GetOrvanto(), OPERATION_TYPE_FLY);
        walk && key == ID_KEY_WALK_FAST) {
        walk->SetFastCursors(down);
    }
    return false;
}

void WalkTool::OnDraw()
{
    if (IsOperating()) {
        DrawMarker();
    }
    SetCursorID(GetWalkCursorID());
    // An interval under one second turns splitting off: at 0.5 the walk keeps the single record
    // opened at its start.
    if (IsWalking() && rewindHistoryInterval >= shortestRecordSeconds) {
        SplitLongWalk();
    } else {
        FollowGesture();
    }
    DrawMessagesAndCursor();
}

void WalkTool::DrawMarker() const
{
    if (const OverlayPass pass{GetRenderer(), GetOrvanto()}) {
        const CameraOperations& engine = *GetOrvanto();
        const FlyOperation* const walk = Running<FlyOperation>(GetOrvanto(), OPERATION_TYPE_FLY);

        pass.DrawImage(IsWalking() ? ID_TEX_GDwalkA : ID_TEX_GDwalkI, WalkMarkerBounds(Viewport(engine), engine),
                       walk && !walk->IsCursorInDeadZone() ? movingMarkerOpacity : 1);
    }
}

void WalkTool::SplitLongWalk()
{
    // The timer is stopped to bring its total up to date, then restarted. With an interval of 5, a
    // frame at 4.9 seconds changes nothing, while one at 5.1 opens a new record and counts again
    // from zero.
    recordTimer.End();
    if (recordTimer.total >= rewindHistoryInterval) {
        GetGesture().OpenRecord();
        recordTimer.Reset();
    }
    recordTimer.Start();
}

void WalkTool::GetStartPosition(int& x, int& y) const
{
    const Vector2 marker = GetOrvanto() ? WalkMarkerPosition(Viewport(*GetOrvanto())) : Vector2();
    x = SaturateToInt(marker.x);
    y = SaturateToInt(marker.y);
}

CursorID WalkTool::GetWalkCursorID() const
{
    const FlyOperation* const walk = IsWalking() ? Running<FlyOperation>(GetOrvanto(), OPERATION_TYPE_FLY) : nullptr;
    return walk ? walk->GetCursorID() : ID_CUR_GDWalk;
}

} // namespace Orvanto
