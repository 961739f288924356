/*
 * Holds what the camera tools share: pointer and modifier state, the drawing of messages and
 * cursor, and the steps that begin a gesture, hand it to a shot and end it. Input noted while a
 * shot animates returns true, which tells a derived tool to leave the gesture alone. Replacing the
 * engine, renderer, history or pivot ball ends the gesture in progress.
 */
#include <Orvanto/interaction/Tool.h>

#include "interaction/OverlayPass.h"

#include <utility>

namespace Orvanto {

Tool::~Tool()
{
    EndGesture();
}

template <typename T>
void Tool::Rewire(T*& wire, T* object)
{
    // The gesture ends while the old object is still wired, so it can finish with what it began
    // with. Setting the same object again leaves the gesture running.
    if (wire != object) {
        EndGesture();
        wire = object;
    }
}

void Tool::SetOrvanto(CameraOperations* engine)
{
    Rewire(cameraOperations, engine);
}

void Tool::SetRenderer(Renderer* newRenderer)
{
    Rewire(renderer, newRenderer);
}

void Tool::SetRewindHistory(RewindHistory* history)
{
    Rewire(rewindHistory, history);
}

void Tool::SetPivotBall(PivotBall* ball)
{
    // The gesture hides the ball that it showed by itself. The new one is held before the gesture ends, so that if
    // whoever hears of the end destroys it, it is taken back from here too.
    if (std::exchange(pivotBall, ball) != ball) {
        EndGesture();
    }
}

void Tool::OnDraw()
{
    DrawMessagesAndCursor();
}

void Tool::DrawMessagesAndCursor()
{
    if (drawOnlyWhileOperating && !IsOperating()) {
        return;
    }
    if (mouseHUD || viewportHUD) {
        if (const OverlayPass pass{renderer, cameraOperations}) {
            pass.DrawCursorLabel(mouseHUD, Viewport(*cameraOperations).Wrap(mouseX, mouseY));
            pass.DrawMessage(viewportHUD, viewHUDOffset);
        }
    }
    if (renderer && cursorID != ID_CUR_NONE) {
        renderer->SetCursorID(cursorID);
    }
}

bool Tool::OnMouseMove(int x, int y)
{
    return NoteMove(x, y);
}

bool Tool::NoteMove(int x, int y)
{
    mouseX = x;
    mouseY = y;
    // The flag latches: moving back to the start doesn't turn a drag into a click again, only the
    // next press does. Straying by exactly mouseDragDeadZone is not yet a drag.
    if (mouseDown && Stray(Vector2(mouseDownX, mouseDownY), Vector2(x, y)) > mouseDragDeadZone) {
        mouseDragged = true;
    }
    return IsAnimating();
}

bool Tool::OnMouseWheel(int x, int y, int)
{
    mouseX = x;
    mouseY = y;
    return IsAnimating();
}

bool Tool::OnMouseDown(int x, int y)
{
    return NotePress(x, y);
}

bool Tool::NotePress(int x, int y)
{
    mouseX = mouseDownX = x;
    mouseY = mouseDownY = y;
    mouseDown = true;
    mouseDragged = false;
    return IsAnimating();
}

bool Tool::OnMouseUp(int x, int y)
{
    return NoteRelease(x, y);
}

bool Tool::NoteRelease(int x, int y)
{
    mouseX = x;
    mouseY = y;
    mouseDown = false;
    return IsAnimating();
}

bool Tool::OnKeyDown(KeyID key)
{
    NoteKey(key, true);
    return false;
}

bool Tool::OnKeyUp(KeyID key)
{
    NoteKey(key, false);
    return false;
}

void Tool::NoteKey(KeyID key, bool down)
{
    if (key == ID_KEY_SHIFT) {
        shiftKeyDown = down;
    } else if (key == ID_KEY_CTRL) {
        ctrlKeyDown = down;
    }
}

void Tool::Deactivate()
{
    // Their releases will go to somebody else.
    mouseDown = shiftKeyDown = ctrlKeyDown = false;
    EndGesture();
}

bool Tool::BeginGesture()
{
    // A gesture still in progress is closed first, even when there turns out to be no engine to
    // begin another.
    EndGesture();
    if (!cameraOperations) {
        return false;
    }
    GetGesture().Begin(*cameraOperations, rewindHistory);
    SetOperating(true);
    return true;
}

void Tool::AdoptShot()
{
    SetOperating(false);
    SetAnimating(true);
    GetGesture().AdoptShot();
}

void Tool::FollowGesture()
{
    GetGesture().AddProgress();
    // The end of a shot is noticed by polling here, on a draw. Until then IsAnimating stays true
    // and presses are turned away. A missing engine counts as the end.
    if (IsAnimating() && !(cameraOperations && cameraOperations->IsShotActive())) {
        SetAnimating(false);
        if (!IsOperating()) {
            EndGesture();
        }
    }
}

void Tool::EndGesture()
{
    SetOperating(false);
    SetAnimating(false);
    GetGesture().End();
}

bool Tool::DragOperation(OperationType type, int x, int y)
{
    if (NoteMove(x, y)) {
        return true;
    }
    GetGesture().Drag(type, x, y);
    return IsOperating();
}

bool Tool::EndOnRelease(int x, int y)
{
    if (NoteRelease(x, y)) {
        return true;
    }
    // Read before EndGesture, which clears it.
    const bool wasOperating = IsOperating();
    EndGesture();
    return wasOperating;
}

void Tool::ReplaceMessage(DynamicIcon2D*& message, DynamicIcon2D* icon)
{
    // Without this the tool would go on showing an icon that has just been replaced.
    if (viewportHUD == message && message != icon) {
        viewportHUD = nullptr;
    }
    message = icon;
}

} // namespace Orvanto
