#include <Orvanto/interaction/CenterTool.h>

#include "camera/EngineCalls.h"
#include "interaction/Pivot.h"
#include "interaction/Viewport.h"

#include <Orvanto/interaction/PivotBall.h>

namespace Orvanto {

namespace {

constexpr double flightSeconds = 0.5;

} // namespace

CenterTool::CenterTool(Gyrodial* wheel, TrackMenu* menu, StringID label)
    : pivotLabel(label), gyrodial(wheel), trackMenu(menu)
{
    SetCursorID(ID_CUR_DEFAULT);
}

void CenterTool::SetRenderer(Renderer* newRenderer)
{
    // An icon is of use only to the renderer that made it.
    const bool messageIsStale = activeMessage && newRenderer != GetRenderer();
    Tool::SetRenderer(newRenderer);
    if (messageIsStale) {
        ObtainMessage();
    }
}

void CenterTool::Activate()
{
    ObtainMessage();
    SetDrawOnlyWhileOperating(false);
}

void CenterTool::ObtainMessage()
{
    activeMessage = ShareText(GetRenderer(), ID_STR_GD_HUD_ON_OBJECT);
    SetPersistantHUD(activeMessage.get());
    SetViewHUDOffset({0, persistentHUD ? persistentHUD->GetHeight() : 0});
}

void CenterTool::Deactivate()
{
    Tool::Deactivate();
    SetCursorID(ID_CUR_DEFAULT);
    SetPersistantHUD(nullptr);
    SetViewportHUD(nullptr);
    if (activeMessage) {
        activeMessage.reset();
        if (Renderer* const host = GetRenderer()) {
            host->ApplyTextureUsage();
        }
    }
}

void CenterTool::OnDraw()
{
    if (!GetOrvanto()) {
        return;
    }
    FollowGesture();
    SetCursorID(IsOperating() && !pointOnModel ? ID_CUR_GDInvalidArea : ID_CUR_DEFAULT);
    if (IsOperating()) {
        SetViewportHUD(pointOnModel ? nullptr : persistentHUD ? persistentHUD : offModelHUD);
    } else if (persistentHUD) {
        SetViewportHUD(IsAnimating() ? nullptr : persistentHUD);
    }
    DrawMessagesAndCursor();
}

bool CenterTool::OnMouseMove(int x, int y)
{
    if (IsOperating() && !IsAnimating()) {
        UpdatePivotPosition(x, y);
    }
    return true;
}

bool CenterTool::OnMouseDown(int x, int y)
{
    if (NotePress(x, y)) {
        // The last move plays on under the new press.
        SetOperating(true);
    } else if (!BeginGesture()) {
        return false;
    }
    GetGesture().BorrowPivot(GetOrvanto()->GetCameraParameters().pivot);
    if (PivotBall* const ball = GetPivotBall()) {
        ball->SetLabel(pivotLabel);
    }
    UpdatePivotPosition(x, y);
    return true;
}

bool CenterTool::OnMouseUp(int x, int y)
{
    NoteRelease(x, y);
    CameraOperations* const engine = GetOrvanto();
    if (!engine) {
        return false;
    }
    UpdatePivotPosition(x, y);
    if (!IsOperating()) {
        return true;
    }
    SetCursorID(ID_CUR_DEFAULT);
    Gesture& gesture = GetGesture();
    gesture.AdoptPivotBall(GetPivotBall());
    gesture.HidePivotBall();
    if (pointOnModel) {
        gesture.KeepPivot();
        engine->BeginShot(
            CenterShotParameters{.point = HostCamera(*engine).pivot, .motionFraction = 1, .duration = flightSeconds});
        AdoptShot();

        // The ball marks the point for as long as the move runs; the draw that sees the move end hides it. Whoever
        // heard of the move's start may have taken the ball or the tool away meanwhile.
        if (PivotBall* const ball = GetPivotBall(); ball && gesture.IsActive()) {
            ball->SetLabel(pivotLabel);
            gesture.ShowPivotBall(ball);
        }
    } else {
        gesture.ReturnPivot();
    }
    pointOnModel = false;
    if (IsAnimating()) {
        // A press during the move leaves the move running, and with it the record that its end closes.
        SetOperating(false);
        engine->Refresh();
    } else {
        EndGesture();
    }
    return true;
}

void CenterTool::UpdatePivotPosition(int x, int y)
{
    CameraOperations* const engine = GetOrvanto();
    if (!engine) {
        return;
    }
    CameraParameters camera = HostCamera(*engine);
    const Viewport viewport(*engine);
    const bool inViewport = 0 <= x && x <= viewport.width && 0 <= y && y <= viewport.height;
    const ScenePick pick = inViewport && GetRenderer() ? PickScene(camera, GetRenderer(), x, y, viewport) : ScenePick();
    pointOnModel = pick.hit;
    if (pointOnModel) {
        camera.pivot = pick.point;
    }
    if (PivotBall* const ball = GetPivotBall()) {
        ball->SetPosition(camera.pivot);
        if (pointOnModel) {
            // Only a press shows it, as only the end of the press hides it again.
            GetGesture().ShowPivotBall(ball);
        } else {
            ball->SetVisible(false);
        }
        ball->UpdateSize(camera);
    }
    engine->SetCameraParameters(camera);
    engine->Refresh();
}

} // namespace Orvanto
