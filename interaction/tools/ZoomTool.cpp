#include <Orvanto/interaction/ZoomTool.h>

#include "camera/EngineCalls.h"
#include "camera/Geometry.h"
#include "interaction/Pivot.h"
#include "interaction/Viewport.h"

#include <Orvanto/camera/operations/ZoomOperations.h>
#include <Orvanto/interaction/PivotBall.h>

namespace Orvanto {

namespace {

constexpr double clickSeconds = 0.5;

// Shares of the distance. One step out undoes one step in.
constexpr double clickInRatio = 1.0 / 3;
constexpr double clickOutRatio = 0.5;

constexpr double wheelIdleSeconds = 0.5;
constexpr int wheelUnitsPerPixel = 30;

/// How far a constrained zoom may back away: until the scene fills half the view.
double BackDistance(const CameraParameters& camera, const ApplicationParameters& settings)
{
    constexpr double radiiAcrossView = 4;
    constexpr double orthographicRadiiAway = 8;

    const Vector2 slopes = ViewSlopes(camera).Extent();
    const double radiiAway =
        IsOrthographic(camera) ? orthographicRadiiAway : radiiAcrossView / std::min(slopes.x, slopes.y);
    return Math::Max(radiiAway * settings.sceneBoundRadius - ViewFrame(camera).DepthOf(settings.sceneBoundCentre), 0);
}

ZoomShotParameters ClickStep(bool outward)
{
    return {.direction = outward ? ZoomShotParameters::DIRECTION_OUT : ZoomShotParameters::DIRECTION_IN,
            .cameraPosition = TARGET_CAM_POS_START,
            .duration = clickSeconds,
            .zoomRatio = outward ? clickOutRatio : clickInRatio};
}

} // namespace

void ZoomTool::OnDraw()
{
    if (IsOperating() && constrainZoom) {
        SetViewportHUD(LimitMessage());
    }
    FollowGesture();
    DrawMessagesAndCursor();
}

DynamicIcon2D* ZoomTool::LimitMessage() const
{
    const CameraOperations& engine = *GetOrvanto();
    const auto* zoom = Running<ZoomOperation>(&engine, OPERATION_TYPE_ZOOM);
    if (!zoom) {
        return nullptr;
    }
    // A camera with no room behind it is at its outer limit from the start.
    const double outerRatio = engine.GetApplicationParameters().zoomBackDistance > 0 ? -1 : 0;
    const double ratio = zoom->GetZoomLimitRatio();
    return ratio == outerRatio ? maxZoomOutHUD : ratio == 1 ? maxZoomInHUD : nullptr;
}

bool ZoomTool::OnMouseMove(int x, int y)
{
    return NoteMove(x, y) || (WasMouseDragged() && UpdateZoom(x, y));
}

bool ZoomTool::OnMouseDown(int x, int y)
{
    return NotePress(x, y) || BeginZoom(x, y);
}

bool ZoomTool::OnMouseUp(int x, int y)
{
    return NoteRelease(x, y) || EndZoom();
}

bool ZoomTool::BeginZoom(int x, int y)
{
    if (IsOperating() || !IsWired()) {
        return false;
    }
    BeginGesture();
    CameraOperations& engine = *GetOrvanto();
    Gesture& gesture = GetGesture();
    if (constrainZoom) {
        gesture.Borrow(&ApplicationParameters::zoomBackDistance,
                       BackDistance(HostCamera(engine), engine.GetApplicationParameters()));
        gesture.Borrow(&ApplicationParameters::zoomMinLimitMotion, false);
    }
    Vector3 pivot;
    if (useCurrentPivotPoint) {
        engine.ConstrainPivotToViewport();
        pivot = engine.GetCameraParameters().pivot;
    } else {
        const CameraParameters camera = HostCamera(engine);
        pivot = MovePivot(engine, camera, PickScene(camera, GetRenderer(), x, y, Viewport(engine)).point).pivot;
    }
    // The ball is in place and shown when the zoom begins, for whoever hears of it.
    gesture.ShowPivotBall(GetPivotBall(), pivot, engine.GetCameraParameters());
    gesture.BeginOperation(OPERATION_TYPE_ZOOM, x, y);

    // The zoom turns about the host's pivot as the engine reads it now. A pivot that the host moved since the engine
    // last looked is where the ball goes, not the one it was first shown at.
    const CameraParameters& zoomed = engine.GetCameraParameters();
    if (PivotBall* const ball = GetPivotBall(); ball && gesture.IsActive() && ball->GetPosition() != zoomed.pivot) {
        gesture.ShowPivotBall(ball, zoomed);
    }
    gesture.OpenRecord();
    return true;
}

bool ZoomTool::UpdateZoom(int x, int y)
{
    GetGesture().Drag(OPERATION_TYPE_ZOOM, x, y);
    return IsOperating();
}

bool ZoomTool::EndZoom()
{
    if (!IsOperating()) {
        return false;
    }
    GetGesture().EndOperations();
    if (IsOperating() && clickZoomEnabled && !WasMouseDragged()) {
        GetOrvanto()->BeginShot(ClickStep(IsShiftKeyDown()));
        AdoptShot();
    } else {
        EndGesture();
    }
    return true;
}

void MouseWheelZoomTool::OnDraw()
{
    if (IsOperating()) {
        idleTimer.End();
        if (idleTimer.total < wheelIdleSeconds) {
            idleTimer.Start();
        } else {
            EndZoom();
        }
    }
    FollowGesture();
    DrawMessagesAndCursor();
}

bool MouseWheelZoomTool::OnMouseMove(int x, int y)
{
    return NoteMove(x, y) || IsOperating();
}

bool MouseWheelZoomTool::OnMouseDown(int x, int y)
{
    return NotePress(x, y) || IsOperating();
}

bool MouseWheelZoomTool::OnMouseUp(int x, int y)
{
    return NoteRelease(x, y) || IsOperating();
}

bool MouseWheelZoomTool::OnMouseWheel(int x, int y, int delta)
{
    if (Tool::OnMouseWheel(x, y, delta)) {
        return true;
    }
    if (BeginZoom(x, y)) {
        zoomStartX = x;
        zoomStartY = y;
        wheelDelta = 0;
    }
    if (!IsOperating()) {
        return false;
    }
    idleTimer.Reset();
    idleTimer.Start();

    // The wheel drags a pointer of its own, straight up and down.
    wheelDelta = SaturateToInt(static_cast<double>(wheelDelta) + delta);
    const int travel = wheelDelta / wheelUnitsPerPixel;
    UpdateZoom(zoomStartX, SaturateToInt(static_cast<double>(zoomStartY) + travel));
    return true;
}

bool MouseWheelZoomTool::EndZoom()
{
    idleTimer.Reset();
    return ZoomTool::EndZoom();
}

} // namespace Orvanto
