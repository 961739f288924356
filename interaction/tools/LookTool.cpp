/*
 * Turns a mouse drag into a look operation on the camera and, in the second tool, lets held
 * movement keys slide the camera during the same gesture. A press borrows the settings, starts the
 * operation and opens a record; moves feed the operation and the release ends it. The sliding tool
 * adds a second operation on the press and steers it from four key flags.
 */
#include <Orvanto/interaction/LookTool.h>

#include "camera/Geometry.h"

namespace Orvanto {

namespace {

/// A held key steers the slide as a pointer would from this far off.
constexpr double keyPixels = 1000;

} // namespace

void LookTool::OnDraw()
{
    DrawMessagesAndCursor();
    FollowGesture();
}

bool LookTool::OnMouseMove(int x, int y)
{
    return DragOperation(OPERATION_TYPE_LOOK, x, y);
}

bool LookTool::OnMouseDown(int x, int y)
{
    // NotePress runs first, so the press is recorded even when the tool isn't wired. A press
    // during a shot begins nothing but returns true.
    if (NotePress(x, y) || !IsWired()) {
        return IsAnimating();
    }
    BeginGesture();
    Gesture& gesture = GetGesture();
    gesture.Borrow(&ApplicationParameters::lookInvertVerticalAxis, invertVerticalAxis);
    gesture.Borrow(&ApplicationParameters::alignOrbitUpDirection, alignUpDirection);
    gesture.BeginOperation(OPERATION_TYPE_LOOK, x, y);
    gesture.OpenRecord();
    return true;
}

bool LookTool::OnMouseUp(int x, int y)
{
    return EndOnRelease(x, y);
}

bool LookMoveTool::OnMouseDown(int x, int y)
{
    const bool consumed = LookTool::OnMouseDown(x, y);
    // OnMoveKey ignores a release that comes between gestures, so a flag left set would start the
    // next slide with no key held.
    moveRight = moveLeft = moveForward = moveBackward = false;
    if (IsOperating()) {
        GetGesture().BeginOperation(OPERATION_TYPE_SLIDE);
    }
    return consumed;
}

bool LookMoveTool::OnKeyDown(KeyID key)
{
    Tool::OnKeyDown(key);
    return OnMoveKey(key, true);
}

bool LookMoveTool::OnKeyUp(KeyID key)
{
    Tool::OnKeyUp(key);
    return OnMoveKey(key, false);
}

bool* LookMoveTool::MoveFlagOf(KeyID key)
{
    switch (key) {
    case ID_KEY_MOVE_FORWARD:
        return &moveForward;
    case ID_KEY_MOVE_BACKWARD:
        return &moveBackward;
    case ID_KEY_MOVE_RIGHT:
        return &moveRight;
    case ID_KEY_MOVE_LEFT:
        return &moveLeft;
    default:
        return nullptr;
    }
}

bool LookMoveTool::OnMoveKey(KeyID key, bool down)
{
    bool* const held = MoveFlagOf(key);
    if (!held || !IsOperating()) {
        return false;
    }
    *held = down;
    UpdateSlide();
    return true;
}

void LookMoveTool::UpdateSlide()
{
    if (CameraOperations* const engine = GetOrvanto()) {
        // Opposite keys cancel out. With forward and right held and a speedFactor of 0.5, steer is
        // (500, 500).
        const Vector2 steer = Vector2(moveRight - moveLeft, moveForward - moveBackward) * (speedFactor * keyPixels);
        engine->UpdateOperationParams(SaturateToInt(steer.x), SaturateToInt(steer.y), OPERATION_TYPE_SLIDE);
    }
}

} // namespace Orvanto
