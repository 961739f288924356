#include <Orvanto/interaction/PanTool.h>

#include "camera/EngineCalls.h"
#include "interaction/Pivot.h"
#include "interaction/Viewport.h"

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

    // It is the scene at the pivot's depth that follows the pointer. The host's camera is read once, for both the pivot
    // to put back and the pick.
    Gesture& gesture = GetGesture();
    const CameraParameters camera = HostCamera(engine);
    gesture.BorrowPivot(camera.pivot);
    MovePivot(engine, camera, PickScene(camera, GetRenderer(), x, y, Viewport(engine)).point);
    gesture.BeginOperation(OPERATION_TYPE_PAN, x, y);
    gesture.OpenRecord();
    return true;
}

bool PanTool::OnMouseUp(int x, int y)
{
    return EndOnRelease(x, y);
}

} // namespace Orvanto
