/*
 * Runs the camera gestures that are held on a sector of the wheel: zoom, height, roll and pivot
 * picking. The base class turns a press, its moves and the release into OnPress, OnDrag and
 * OnRelease, and keeps the borrowed settings, the pivot ball and the running operation in one
 * gesture object. The press has to begin that gesture before moves can reach the engine, and a
 * release ends the operations first and the gesture last. Drawing is apart from input: OnDraw
 * reads how far the operation or shot has come and paints over the view.
 */
#include "wheel/listeners/OperationListeners.h"

#include "camera/EngineCalls.h"
#include "interaction/Instruments.h"
#include "interaction/Pivot.h"

#include <Orvanto/camera/operations/MoveOperations.h>
#include <Orvanto/camera/operations/TurnOperations.h>
#include <Orvanto/camera/operations/ZoomOperations.h>
#include <Orvanto/interaction/PivotBall.h>

namespace Orvanto {
namespace {

// Lengths are pixels of the artwork, before the wheel's scale.

namespace Forward {

/// Long enough that a drag rests at the start and at the point before it goes on.
constexpr int snapPixels = 200;
constexpr ZoomShotParameters click{.duration = 0.5, .zoomRatio = 1.0 / 3};
// A click fills only this part of the slider: shot progress 0.6 is drawn at 0.3.
constexpr double clickShareOfSlider = 0.5;

constexpr Vector2 sliderHalfSize(64, 128);
constexpr double sliderDrop = 22;
constexpr double sliderOpacity = 0.8;

// The handle shrinks as it recedes toward the point.
constexpr double handleDropAtStart = 72;
constexpr double handleDropAtPoint = 6;
constexpr double handleSideAtStart = 70;
constexpr double handleSideAtPoint = 18;
constexpr double smallestHandleSide = 10;

} // namespace Forward

namespace Roll {

constexpr Vector2 dialHalfSize(64);
constexpr double needleStart = 39.5;
constexpr double needleEnd = 45.5;
constexpr double needleHalfWidth = 1.5;
constexpr MaterialParams needleMaterial{
    .color = {0, 0, 0, 0.75f}, .renderFlags = RENDER_FLAGS_OVERLAY_IMAGE, .opacity = 4};

} // namespace Roll

/// Slides an orthographic camera along its view until its target is as deep as its pivot. The picture stays the same.
void BringTargetToPivotDepth(CameraParameters& camera)
{
    // With the pivot 12 deep and the target 10 away, the camera moves 2 forward, and both are then
    // 10 deep.
    const ViewFrame frame(camera);
    Translate(camera, frame.forward * (frame.DepthOf(camera.pivot) - frame.distance));
}

/// How far the camera may back away: to the wall behind it or, without one, until the scene is in full view.
double RoomBehind(const CameraParameters& camera, const ScenePick& pick, Renderer& renderer,
                  const ApplicationParameters& settings)
{
    const ViewFrame frame(camera);
    Vector3 wall;
    // The ray runs backward from the pick's origin. Depth behind the camera is negative, so a wall
    // at -5 leaves room for 5. An orthographic camera ignores the wall and takes the scene's
    // bounds.
    if (renderer.QueryRaySceneIntersection(pick.origin, -pick.direction, wall) && !IsOrthographic(camera)) {
        return Math::Max(-frame.DepthOf(wall), 0);
    }
    const ViewSlopes slopes(camera);
    const double narrowest =
        IsOrthographic(camera) ? 1 : std::min({slopes.left, slopes.right, slopes.top, slopes.bottom});
    // The narrowest side of the view decides. With radius 10, slope 0.5 and the centre 15 deep,
    // the room is 2 * 10 / 0.5 - 15 = 25: the centre is then 40 deep, where the view reaches 20 to
    // that side, twice the radius.
    const double room = 2 * settings.sceneBoundRadius / narrowest - frame.DepthOf(settings.sceneBoundCentre);
    // Already far enough back gives 0, and a slope close to zero still gives a finite distance.
    return Math::Min(Math::Max(room, 0), Math::MAX_VALUE);
}

Vector2 PivotPixel(const CameraParameters& camera, const Viewport& viewport)
{
    // The half view is taken at the pivot's own depth, so the quotients below are -1 and 1 at the
    // edges of the picture. In a viewport 800 wide, a pivot halfway to the right edge lands at 400
    // * 1.5 = 600.
    const Vector3 pivot = ViewFrame(camera).ToLocal(camera.pivot);
    const Vector2 half = viewport.HalfViewAt(camera, pivot.z);
    const Vector2 middle = viewport.Center();
    return Vector2(SaturateToInt(middle.x * (1 + pivot.x / half.x)), SaturateToInt(middle.y * (1 + pivot.y / half.y)));
}

void DrawNeedle(Renderer& renderer, const Vector2& center, const Vector2& direction)
{
    // The direction must have length 1, or the needle's width and distance from the centre would
    // change with it.
    const Vector2 across = Vector2(-direction.y, direction.x) * Roll::needleHalfWidth;
    const Vector2 foot = center + direction * Roll::needleStart;
    const Vector2 tip = center + direction * Roll::needleEnd;
    const auto vertices = Vertices({tip - across, foot - across, foot + across, tip + across});
    renderer.RenderGeometry2D(4, vertices.data(), nullptr, &Roll::needleMaterial);
}

} // namespace

// What they share

void GestureRegionListener::OnLeftMouseDown(int x, int y)
{
    RegionListener::OnLeftMouseDown(x, y);
    HideMenu();
    // A click's move may still be running from the press before; it has to let go before a new
    // gesture begins.
    gesture.End();
    // Ending the old gesture can reach observers that cancel this listener, so the button is
    // checked again before anything new begins.
    if (CameraOperations* const engine = Engine(); engine && IsMouseDown()) {
        gesture.Begin(*engine, wheel.GetHistory());
        OnPress(*engine);
        engine->Refresh();
    }
}

void GestureRegionListener::OnMouseMove(int x, int y)
{
    RegionListener::OnMouseMove(x, y);
    // An active gesture was begun with an engine, which is why the engine is used here without a
    // check of its own.
    if (IsMouseDown() && gesture.IsActive()) {
        OnDrag(*Engine());
    }
}

void GestureRegionListener::OnLeftMouseUp(int x, int y)
{
    RegionListener::OnLeftMouseUp(x, y);
    // The base has already noted that the button is up, without which the menu could not be shown
    // or the region thawed. If no gesture is active, there are no operations to end and only the
    // menu is given back.
    gesture.IsActive() ? OnRelease(*Engine()) : Finish();
}

void GestureRegionListener::Operate(OperationType type)
{
    gesture.BeginOperation(type, mouseX, mouseY, MenuViewport().height);
    gesture.OpenRecord();
}

void GestureRegionListener::Steer(OperationType type)
{
    gesture.Drag(type, mouseX, mouseY, MenuViewport().height);
}

void GestureRegionListener::EndOperations()
{
    gesture.ReturnSettings();
    ShowMenu();
    gesture.HidePivotBall();
    gesture.EndOperations();
}

void GestureRegionListener::Finish()
{
    // Showing the menu a second time, after EndOperations, does nothing unless it was hidden again
    // in between, as a click on the forward sector does.
    ThawRegion();
    ShowMenu();
    gesture.End();
}

// Forward

ForwardRegionListener::ForwardRegionListener(TrackMenu* menu, Gyrodial* wheel) : GestureRegionListener(menu, wheel)
{
    Need(ID_TEX_GDforward, ID_TEX_GDforwardhandle, ID_STR_GD_HUD_ON_OBJECT);
}

void ForwardRegionListener::OnPress(CameraOperations& engine)
{
    // A click's move outlasts the button, and needs `OnDraw` to its end.
    FreezeRegion();
    // Both calls come before the camera and settings are read: the pick depends on the projection,
    // and RoomBehind on the scene's bounds.
    engine.AutoSwitchToPerspectiveProjection();
    engine.RecalculateSceneBounds();
    // The zoom's settings are the gesture's from the press, whatever the pointer is on.
    gesture.Borrow(&ApplicationParameters::zoomOutSnapSize, Forward::snapPixels);
    gesture.Borrow(&ApplicationParameters::zoomInSnapSize, Forward::snapPixels);
    gesture.Borrow(&ApplicationParameters::zoomMinLimitMotion, true);
    gesture.Borrow(&ApplicationParameters::zoomSenseReversed, false);
    const ScenePick pick = PickScene(engine, menu.GetRenderer(), mouseX, mouseY, MenuViewport());
    picked = pick.hit;
    if (!picked) {
        return;
    }

    CameraParameters camera = HostCamera(engine);
    camera.pivot = pick.point;
    if (IsOrthographic(camera)) {
        BringTargetToPivotDepth(camera);
    }
    // Measured only now, because the camera may just have been moved along its view. The zoom
    // begins last, with this limit and the new pivot in place.
    gesture.Borrow(&ApplicationParameters::zoomBackDistance,
                   RoomBehind(camera, pick, *menu.GetRenderer(), engine.GetApplicationParameters()));
    ApplyIfFinite(engine, camera);
    gesture.ShowPivotBall(wheel.GetPivotBall(), camera);
    Operate(OPERATION_TYPE_ZOOM);
}

void ForwardRegionListener::OnRelease(CameraOperations& engine)
{
    // Ending the operations can lead to a cancellation, so whether the gesture is still active is
    // asked afterwards.
    EndOperations();
    if (picked && !IsMouseDrag() && gesture.IsActive()) {
        // A click goes on as a move toward the point, with the ball on it and the wheel out of the way.
        engine.BeginShot(Forward::click);
        gesture.ShowPivotBall(wheel.GetPivotBall());
        HideMenu();
        // From here the shot keeps the gesture alive without a button. OnDraw calls Finish once
        // the shot is gone, and until then the region stays frozen.
        gesture.AdoptShot();
    } else {
        Finish();
    }
}

void ForwardRegionListener::OnDraw()
{
    if (!gesture.IsActive()) {
        return;
    }
    if (!IsMouseDown() && !gesture.GetShot()) {
        Finish();
    } else if (picked) {
        DrawOverlay([this](const OverlayPass& pass) { DrawSlider(pass); });
        gesture.AddProgress();
    } else {
        SetCursor(ID_CUR_GDInvalidArea);
        DrawOverlay([this](const OverlayPass& pass) { pass.DrawMessage(Text(ID_STR_GD_HUD_ON_OBJECT)); });
    }
}

double ForwardRegionListener::Progress() const
{
    // The shot comes first because a click's zoom operation has ended by the time it runs. With
    // neither a shot nor a zoom, the handle rests at the start.
    if (const Shot* const shot = gesture.GetShot()) {
        return shot->GetProgress() * Forward::clickShareOfSlider;
    }
    const auto* zoom = Running<ZoomOperation>(Engine(), OPERATION_TYPE_ZOOM);
    return zoom ? zoom->GetZoomLimitRatio() : 0;
}

void ForwardRegionListener::DrawSlider(const OverlayPass& pass) const
{
    using namespace Forward;
    const double scale = Settings().scaleFactor;
    const auto below = [&](double drop) { return PressPoint() - Vector2(0, scale * drop); };
    pass.DrawImage(ID_TEX_GDforward, {below(sliderDrop), sliderHalfSize * scale}, sliderOpacity);

    const double t = Progress();
    // At t = 0.5 the side is 44 and the drop 39, both before scaling.
    const double side = std::max(Lerp(handleSideAtStart, handleSideAtPoint, t), smallestHandleSide);
    pass.DrawImage(ID_TEX_GDforwardhandle,
                   {below(Lerp(handleDropAtStart, handleDropAtPoint, t)), Vector2(scale * side / 2)});
}

// Up and down

HeightRegionListener::HeightRegionListener(TrackMenu* menu, Gyrodial* wheel) : GestureRegionListener(menu, wheel)
{
    Need(ID_TEX_GDheight, ID_TEX_GDheighthandleI, ID_TEX_GDheighthandleA);
}

void HeightRegionListener::OnPress(CameraOperations&)
{
    Operate(OPERATION_TYPE_HEIGHT);
    // The ratio can be read only once the operation runs. It is kept so that the slider can mark
    // the start beside the current height.
    if (const auto* lift = Running<HeightOperation>(Engine(), OPERATION_TYPE_HEIGHT)) {
        startRatio = lift->GetHeightRatio();
    }
}

void HeightRegionListener::OnDraw()
{
    if (IsMouseDown()) {
        DrawOverlay([this](const OverlayPass& pass) { DrawSlider(pass); });
        gesture.AddProgress();
    }
}

void HeightRegionListener::DrawSlider(const OverlayPass& pass) const
{
    const HeightSlider slider{MenuViewport().WrapEagerly(mouseDownX, mouseDownY), Settings().scaleFactor};
    slider.DrawTrack(pass);
    if (const auto* lift = Running<HeightOperation>(Engine(), OPERATION_TYPE_HEIGHT)) {
        slider.DrawHandles(pass, startRatio, lift->GetHeightRatio());
    }
}

// Roll

RollRegionListener::RollRegionListener(TrackMenu* menu, Gyrodial* wheel) : GestureRegionListener(menu, wheel)
{
    Need(ID_TEX_GDrollTicks);
}

void RollRegionListener::OnPress(CameraOperations& engine)
{
    gesture.ShowPivotBall(wheel.GetPivotBall(), HostCamera(engine));
    Operate(OPERATION_TYPE_ROLL);
}

void RollRegionListener::OnDraw()
{
    const auto* roll = Running<RollOperation>(Engine(), OPERATION_TYPE_ROLL);
    if (!IsMouseDown() || !roll) {
        return;
    }
    const CameraParameters& camera = Engine()->GetCameraParameters();
    const Vector2 center = PivotPixel(camera, MenuViewport());
    const ViewFrame frame(camera);
    const Vector3 formerUp = roll->GetInitialUpDirection();
    DrawOverlay([&](const OverlayPass& pass) {
        pass.DrawImage(ID_TEX_GDrollTicks, {center, Roll::dialHalfSize});
        // The former up is split along the camera's present right and up axes. Before any roll
        // that gives (0, 1), a needle pointing straight up; after a quarter turn it lies along the
        // right axis, to one side.
        DrawNeedle(*menu.GetRenderer(), center, Vector2(formerUp.Dot(frame.right), formerUp.Dot(frame.up)).Normalize());
    });
}

// Picking the pivot

void PivotPickRegionListener::OnPress(CameraOperations& engine)
{
    if (PivotBall* const ball = wheel.GetPivotBall()) {
        ball->SetLabel(ID_STR_GD_LBL_BALL_PIVOT);
    }
    // Borrowed before the first pick overwrites it, so that the old pivot can be put back.
    gesture.BorrowPivot(engine.GetCameraParameters().pivot);
    PickPivotAtCursor(engine);
}

void PivotPickRegionListener::PickPivotAtCursor(CameraOperations& engine)
{
    const CameraParameters camera = HostCamera(engine);
    // A pointer dragged out of the viewport counts as a miss, and no ray is cast for it.
    const bool inViewport = MenuViewport().Box().IsPointInside(Pointer());
    const ScenePick pick =
        inViewport ? PickScene(camera, menu.GetRenderer(), mouseX, mouseY, MenuViewport()) : ScenePick();
    picked = pick.hit;
    CameraParameters picking = camera;
    if (picked) {
        picking.pivot = pick.point;
    }
    // The host gets its camera back either way: the last pick stands until the release decides.
    PivotBall* const ball = wheel.GetPivotBall();
    if (picked) {
        gesture.ShowPivotBall(ball, picking);
    } else {
        gesture.HidePivotBall();
        if (ball) {
            if (ball->IsVisible()) {
                ball->SetVisible(false);
            }
            ball->UpdateSize(picking);
        }
    }
    engine.SetCameraParameters(picking);
    engine.Refresh();
}

void PivotPickRegionListener::OnRelease(CameraOperations&)
{
    EndOperations();
    if (picked) {
        // This must come before Finish, whose end of the gesture would otherwise give the old
        // pivot back. The result of the last pick decides, not that of the press.
        gesture.KeepPivot();
    }
    Finish();
}

void PivotPickRegionListener::OnDraw()
{
    if (IsMouseDown() && !picked) {
        SetCursor(ID_CUR_GDInvalidArea);
    }
}

} // namespace Orvanto
