/*
 * Turns a mouse drag into an orbit about the pivot, either free or constrained. The press
 * constrains the pivot to the viewport, borrows settings, then starts the operation, shows the
 * pivot ball and opens the record.
 */
#include <Orvanto/interaction/OrbitTool.h>

namespace Orvanto {

void OrbitTool::OnDraw()
{
    DrawMessagesAndCursor();
    FollowGesture();
}

bool OrbitTool::OnMouseMove(int x, int y)
{
    if (NoteMove(x, y)) {
        return true;
    }
    // A constrained orbit ignores vertical travel: pressed at (100, 200) and moved to (130, 260),
    // it is dragged to (130, 200).
    GetGesture().Drag(OPERATION_TYPE_ORBIT, x, constrained ? GetMouseDownY() : y);
    return IsOperating();
}

bool OrbitTool::OnMouseDown(int x, int y)
{
    if (NotePress(x, y) || !IsWired()) {
        return IsAnimating();
    }
    BeginGesture();
    CameraOperations& engine = *GetOrvanto();
    engine.ConstrainPivotToViewport();

    Gesture& gesture = GetGesture();
    // When both flags are set, constrained wins: up is preserved and not aligned.
    gesture.Borrow(&ApplicationParameters::preserveOrbitUpDirection, constrained || preserveSceneUp);
    gesture.Borrow(&ApplicationParameters::alignOrbitUpDirection, !constrained && preserveSceneUp);
    if (constrained) {
        gesture.Borrow(&ApplicationParameters::doCustomOrbit, true);
        gesture.Borrow(&ApplicationParameters::customOrbitFront, engine.GetWorldFrontDirection());
        gesture.Borrow(&ApplicationParameters::customOrbitAxis, engine.GetWorldUpDirection());
    }
    gesture.BeginOperation(OPERATION_TYPE_ORBIT, x, y);
    gesture.ShowPivotBall(GetPivotBall(), engine.GetCameraParameters());
    gesture.OpenRecord();
    return true;
}

bool OrbitTool::OnMouseUp(int x, int y)
{
    return EndOnRelease(x, y);
}

} // namespace Orvanto
