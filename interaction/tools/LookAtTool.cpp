/*
 * Flies the camera to face a point on a surface that the user picks. A press begins a gesture and
 * opens the renderer's mouseover query, moves keep the highlight up to date, and the release asks
 * for the point and normal under the pointer. BeginFlight then moves the pivot there, works out a
 * viewing distance and starts the shot. The query has to be closed again, so the press leaves that
 * to the end of the gesture, whether it comes by a miss, a cancel or a flight.
 */
#include <Orvanto/interaction/LookAtTool.h>

#include "camera/Geometry.h"
#include "interaction/Pivot.h"

#include <Orvanto/interaction/PivotBall.h>

namespace Orvanto {

namespace {

constexpr double flightSeconds = 0.75;

/// Shortens a viewing distance so that the eye stays in front of anything in the way.
double UnobstructedDistance(Renderer& renderer, const Vector3& point, const Vector3& normal, double distance)
{
    constexpr double shareOfGap = 0.9;
    constexpr double shareLostToRounding = 1e-5;

    // A ray that leaves a surface may meet that very surface. It is then cast again from just clear of it.
    const double ownSurface = distance * shareLostToRounding;
    // For a distance of 100, hits within 0.001 count as the surface itself. If the second cast
    // then meets something 40 away, the result is 36. If both casts meet only the surface, the
    // full distance stands.
    for (const Vector3& origin : {point, point + Unit(normal) * ownSurface}) {
        Vector3 obstruction;
        if (!renderer.QueryRaySceneIntersection(origin, normal, obstruction)) {
            break;
        }
        if (const double gap = Distance(point, obstruction); gap > ownSurface) {
            return gap < distance ? gap * shareOfGap : distance;
        }
    }
    return distance;
}

} // namespace

LookAtTool::LookAtTool()
{
    SetCursorID(ID_CUR_GDLookSurface);
    SetWrapCursor(false);
}

void LookAtTool::OnDraw()
{
    DrawMessagesAndCursor();
    FollowGesture();
    if (PivotBall* const ball = GetPivotBall()) {
        ball->Draw();
    }
}

bool LookAtTool::OnMouseMove(int x, int y)
{
    if (NoteMove(x, y) || !IsOperating()) {
        return IsAnimating();
    }
    if (faceHighlighting) {
        // Being asked is what moves the host's highlight.
        Vector3 point;
        Vector3 normal;
        GetRenderer()->GetMouseoverComponent(Vector2(x, y), point, normal);
    }
    GetOrvanto()->Refresh();
    return true;
}

bool LookAtTool::OnMouseDown(int x, int y)
{
    if (NotePress(x, y) || !IsWired()) {
        return IsAnimating();
    }
    BeginGesture();
    if (!GetRenderer()->BeginMouseoverComponent(faceHighlighting)) {
        // The gesture has already begun, so a refusal must end it.
        EndGesture();
        return false;
    }
    // Registered only once the query is open. The weak reference allows for a renderer that is
    // gone by the time the gesture ends.
    GetGesture().AtEnd([host = Renderer::WeakReference(GetRenderer())] {
        if (const auto alive = host.lock()) {
            alive->EndMouseoverComponent();
        }
    });
    obstructionDetection = GetOrvanto()->GetApplicationParameters().useLookAtObstructionDetection;
    return true;
}

bool LookAtTool::OnMouseUp(int x, int y)
{
    if (NoteRelease(x, y) || !IsOperating()) {
        return IsAnimating();
    }
    Vector3 point;
    Vector3 normal;
    // A hit with a point or normal that is not finite is treated as a miss, since it would spoil
    // the camera's position.
    if (GetRenderer()->GetMouseoverComponent(Vector2(x, y), point, normal) && IsFinite(point) && IsFinite(normal)) {
        BeginFlight(point, normal);
    } else {
        EndGesture();
    }
    return true;
}

bool LookAtTool::OnKeyDown(KeyID key)
{
    Tool::OnKeyDown(key);
    if (key == ID_KEY_CANCEL && IsOperating()) {
        EndGesture();
    }
    return true;
}

void LookAtTool::BeginFlight(const Vector3& point, const Vector3& surfaceNormal)
{
    CameraOperations& engine = *GetOrvanto();
    const CameraParameters camera = MovePivot(engine, point);
    GetGesture().ShowPivotBall(GetPivotBall(), camera);

    // The normal faces away when it points along the line of sight. From an eye at z = 10 looking
    // at the origin, a normal of (0, 0, -1) gives 10, and with backface viewing it is turned to
    // (0, 0, 1), which keeps the camera on its own side.
    const bool facesAway = (point - camera.eye).Dot(surfaceNormal) > 0;
    const Vector3 normal = backfaceViewing && facesAway ? -surfaceNormal : surfaceNormal;

    double distance = Distance(camera.eye, point);
    if (obstructionDetection) {
        distance = UnobstructedDistance(*GetRenderer(), point, normal, distance);
    }
    // The bounds must be brought up to date before their radius is read as the upper limit for the
    // distance.
    engine.RecalculateGlobalBounds();
    distance = std::min(distance, engine.GetApplicationParameters().globalBoundRadius);

    engine.BeginShot(LookAtShotParameters{.cameraPosition = TARGET_CAM_POS_START,
                                          .duration = flightSeconds,
                                          .point = point,
                                          .normal = normal,
                                          .distance = distance});
    AdoptShot();
}

} // namespace Orvanto
