#include <Orvanto/interaction/PanTool.h>

#include "interaction/Pivot.h"

namespace Orvanto {

void PanTool::OnDraw()
{
    DrawMessagesAndCursor();
    FollowGesture();
}

bool PanTool::OnMouseMove(int x, int y)
{
    return DragOperation(OPERATION_TYPE_PAN, x, y);
}

bool PanTool::OnMouseDown(int x, int y)
{
    if (NotePress(x, y) || !IsWired()) {
        return IsAnimating();
    }
    BeginGesture();
    CameraOperations& engine = *GetOrvanto();

    // It is the scene at the pivot's depth that follows the pointer.
    Gesture& gesture = GetGesture();
    gesture.BorrowPivot();
    MovePivot(engine, PickScene(engine, GetRenderer(), x, y).point);
    gesture.BeginOperation(OPERATION_TYPE_PAN, x, y);
    gesture.OpenRecord();
    return true;
}

bool PanTool::OnMouseUp(int x, int y)
{
    return EndOnRelease(x, y);
}

} // namespace Orvanto
