/*
 * Turns a pixel into a scene point and makes such a point the camera's pivot. The shorter
 * overloads read the host's camera or viewport and pass it on to the longest one, which does the
 * work.
 */
#include "interaction/Pivot.h"

#include "camera/EngineCalls.h"
#include "camera/Geometry.h"
#include "interaction/Viewport.h"

#include <Orvanto/interaction/PivotBall.h>
#include <Orvanto/interaction/Renderer.h>

namespace Orvanto {

ScenePick PickScene(CameraOperations& engine, Renderer* renderer, int x, int y)
{
    return PickScene(engine, renderer, x, y, Viewport(engine));
}

ScenePick PickScene(CameraOperations& engine, Renderer* renderer, int x, int y, const Viewport& viewport)
{
    return PickScene(HostCamera(engine), renderer, x, y, viewport);
}

ScenePick PickScene(const CameraParameters& camera, Renderer* renderer, int x, int y, const Viewport& viewport)
{
    ScenePick pick;
    GetScreenRay(x, y, viewport.width, viewport.height, camera, pick.origin, pick.direction);
    pick.hit = renderer && renderer->QueryMouseRaySceneIntersection(x, y, pick.origin, pick.direction, pick.point) &&
               IsFinite(pick.point);
    if (!pick.hit) {
        // This also overwrites whatever a failed or non-finite query left in the point, so callers
        // can use it without testing hit.
        pick.point = pick.origin + pick.direction;
    }
    return pick;
}

CameraParameters MovePivot(CameraOperations& engine, const Vector3& pivot)
{
    return MovePivot(engine, HostCamera(engine), pivot);
}

CameraParameters MovePivot(CameraOperations& engine, CameraParameters camera, const Vector3& pivot)
{
    // A non-finite pivot does not reach the engine, and the caller gets its camera back unchanged.
    if (IsFinite(pivot)) {
        camera.pivot = pivot;
        engine.SetCameraParameters(camera);
    }
    return camera;
}

void PlacePivotBall(PivotBall* ball, const CameraParameters& camera)
{
    if (ball) {
        // The position goes first, because UpdateSize measures the view at the depth where the
        // ball lies.
        ball->SetPosition(camera.pivot);
        ball->UpdateSize(camera);
    }
}

} // namespace Orvanto
