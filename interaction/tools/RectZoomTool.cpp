#include <Orvanto/interaction/RectZoomTool.h>

#include "camera/EngineCalls.h"
#include "interaction/OverlayPass.h"
#include "interaction/Pivot.h"

#include <Orvanto/camera/shots/MovingShots.h>
#include <Orvanto/interaction/PivotBall.h>

namespace Orvanto {

namespace {

constexpr double flightSeconds = 0.75;

constexpr int longestArm = 10;
constexpr int shortestArm = 5;
constexpr int armClearance = 10; ///< From an arm's tip to the rectangle.

/// Past the shadow and the width of any line, so that an edge that is cut off stays out of sight.
constexpr double sightMargin = 16;

constexpr MaterialParams whiteOutline{.renderFlags = RENDER_FLAGS_OUTLINE};
constexpr MaterialParams blackOutline{.color = {0, 0, 0, 1}, .renderFlags = RENDER_FLAGS_OUTLINE};

/// Clockwise from the top left.
constexpr Vector2 cornerSigns[] = {{-1, 1}, {1, 1}, {1, -1}, {-1, -1}};
constexpr Vector2 lineShadowOffsets[] = {{-1, 1}, {-1, 1}};

void OffsetVertices(const float* from, std::span<const Vector2> offsets, float* to)
{
    for (const Vector2& offset : offsets) {
        (Vector2(from[0], from[1]) + offset).ToArray(to);
        to[2] = from[2];
        from += 3;
        to += 3;
    }
}

Vector2 Magnitudes(const Vector2& v)
{
    return {std::abs(v.x), std::abs(v.y)};
}

/// The larger of the two shares that `size` has of a viewport that isn't empty.
double ShareOf(const Viewport& viewport, const Vector2& size)
{
    return std::max(size.x / viewport.width, size.y / viewport.height);
}

/// Reaches the pointer with the viewport's shape, and grows no larger than the viewport.
Vector2 CentredHalfSize(const Viewport& viewport, const Vector2& drag)
{
    return viewport.IsEmpty() ? Vector2() : viewport.Size() * std::min(ShareOf(viewport, Magnitudes(drag)), 0.5);
}

/// As much of `box` as the viewport can show, with the rest cut off just outside it, so that the renderer is handed
/// no coordinates beyond its reach however far the box lies.
Box2 WithinSight(const Box2& box, const Viewport& viewport)
{
    const auto cut = [&viewport](const Vector2& corner) {
        return Vector2(std::clamp(corner.x, -sightMargin, viewport.width + sightMargin),
                       std::clamp(corner.y, -sightMargin, viewport.height + sightMargin));
    };
    const Vector2 low = cut(box.Min());
    const Vector2 high = cut(box.Max());
    return {(low + high) * 0.5, (high - low) * 0.5};
}

/// The move that brings the pivot onto the view axis at `remaining` times its depth.
ZoomRectShotParameters FlightTo(const CameraParameters& camera, double remaining)
{
    const ViewFrame frame(camera);
    const Vector3 pivot = frame.ToLocal(camera.pivot);

    // The shot rises along the camera's own up. Where that leans along the view, rising also moves forward.
    const Vector3 up = Unit(camera.up);
    const double rise = frame.IsProper() ? pivot.y / up.Dot(frame.up) : 0;
    return {.cameraPosition = TARGET_CAM_POS_START,
            .duration = flightSeconds,
            .horizontalDistance = pivot.x,
            .verticalDistance = rise,
            .zoomDistance = pivot.z * (1 - remaining) - rise * up.Dot(frame.forward)};
}

} // namespace

bool RectZoomTool::OnMouseDown(int x, int y)
{
    if (NotePress(x, y) || IsOperating() || !IsWired()) {
        return IsAnimating();
    }
    BeginGesture();
    rectangle = {Vector2(x, y), Vector2()};
    UpdateCrosshairSize();
    UpdateCrosshairPosition(x, y);
    GetGesture().OpenRecord();
    return true;
}

bool RectZoomTool::OnMouseMove(int x, int y)
{
    if (!IsCentred()) {
        CheckCursorBounds(x, y);
    }
    if (NoteMove(x, y) || !IsOperating()) {
        return IsAnimating();
    }
    UpdateRectangle(x, y);
    return true;
}

bool RectZoomTool::OnMouseUp(int x, int y)
{
    if (!IsCentred()) {
        CheckCursorBounds(x, y);
    }
    if (NoteRelease(x, y) || !IsOperating()) {
        return IsAnimating();
    }
    const bool hasArea = rectangle.halfSize.x > 0 && rectangle.halfSize.y > 0;
    if (!WasMouseDragged() || !hasArea || Viewport(*GetOrvanto()).IsEmpty()) {
        EndGesture();
        return false;
    }
    BeginFlight();
    return true;
}

bool RectZoomTool::OnKeyDown(KeyID key)
{
    Tool::OnKeyDown(key);
    FollowModeKey(key);
    if (key == ID_KEY_CANCEL) {
        // Ending a gesture asks for the redraw; the key asks for one in any case.
        if (IsOperating()) {
            EndGesture();
        } else {
            RequestRedraw(GetOrvanto());
        }
    }
    return true;
}

bool RectZoomTool::OnKeyUp(KeyID key)
{
    Tool::OnKeyUp(key);
    FollowModeKey(key);
    return true;
}

void RectZoomTool::FollowModeKey(KeyID key)
{
    if (key == ID_KEY_CTRL && IsOperating()) {
        UpdateRectangle(GetMouseX(), GetMouseY());
    }
}

void RectZoomTool::UpdateRectangle(int x, int y)
{
    CameraOperations* const engine = GetOrvanto();
    if (!engine) {
        return;
    }
    const Vector2 anchor(GetMouseDownX(), GetMouseDownY());
    const Vector2 drag = Vector2(x, y) - anchor;
    rectangle = IsCentred() ? Box2{anchor, CentredHalfSize(Viewport(*engine), drag)}
                            : Box2{anchor + drag * 0.5, Magnitudes(drag) * 0.5};

    // On a whole pixel, where thin lines stay sharp.
    const Vector2 centre = anchor + Truncated(rectangle.center - anchor);
    UpdateCrosshairSize();
    UpdateCrosshairPosition(SaturateToInt(centre.x), SaturateToInt(centre.y));
    engine->Refresh();
}

void RectZoomTool::UpdateCrosshairSize()
{
    const Vector2 centrePixel = Truncated(rectangle.center);
    const Vector2 reach =
        IsCentred() ? rectangle.halfSize : Magnitudes(Vector2(GetMouseDownX(), GetMouseDownY()) - centrePixel);
    const int room = SaturateToInt(std::min(reach.x, reach.y)) - armClearance;
    crosshairSize = room < shortestArm ? 0 : std::min(room, longestArm);
}

void RectZoomTool::UpdateCrosshairPosition(int x, int y)
{
    const Vector2 centre(x, y);
    crosshairVertical = Vertices({centre + Vector2(0, crosshairSize), centre - Vector2(0, crosshairSize)});
    crosshairHorizontal = Vertices({centre - Vector2(crosshairSize, 0), centre + Vector2(crosshairSize, 0)});
}

void RectZoomTool::CheckCursorBounds(int& x, int& y) const
{
    const Viewport viewport = GetOrvanto() ? Viewport(*GetOrvanto()) : Viewport(INT_MAX, INT_MAX);
    x = std::clamp(x, 0, viewport.width);
    y = std::clamp(y, 0, viewport.height);
}

void RectZoomTool::ConvertLineWhiteToBlack(const float* white, float* black)
{
    OffsetVertices(white, lineShadowOffsets, black);
}

void RectZoomTool::ConvertRectWhiteToBlack(const float* white, float* black)
{
    OffsetVertices(white, cornerSigns, black);
}

Vector3 RectZoomTool::PickRectangle(const CameraParameters& camera) const
{
    const Vector2 low = rectangle.Min();
    const Vector2 high = rectangle.Max();
    Vector3 point = camera.pivot;
    if (GetRenderer()->QueryScreenRectRaySceneIntersection(SaturateToInt(low.x), SaturateToInt(low.y),
                                                           SaturateToInt(high.x), SaturateToInt(high.y), point)) {
        return point;
    }
    return PickScene(camera, GetRenderer(), SaturateToInt(rectangle.center.x), SaturateToInt(rectangle.center.y),
                     Viewport(*GetOrvanto()))
        .point;
}

void RectZoomTool::BeginFlight()
{
    CameraOperations& engine = *GetOrvanto();
    const CameraParameters host = HostCamera(engine);
    const CameraParameters camera = MovePivot(engine, host, PickRectangle(host));
    if (PivotBall* const ball = GetPivotBall()) {
        ball->SetPosition(camera.pivot);
        ball->SetVisible(false);
        ball->UpdateSize(camera);
    }
    engine.BeginShot(FlightTo(camera, ShareOf(Viewport(engine), rectangle.halfSize * 2)));
    AdoptShot();
}

void RectZoomTool::OnDraw()
{
    DrawMessagesAndCursor();
    if (IsOperating()) {
        DrawRectangle(rectangle, crosshairSize != 0);
    } else {
        DrawFlight();
        FollowGesture();
    }
}

void RectZoomTool::DrawFlight() const
{
    const auto* shot = dynamic_cast<const ZoomRectShot*>(GetGesture().GetShot());
    // A pivot more pixels off the view than can be counted, as a view narrower than its field gives, has no pixel.
    Vector2 pivot;
    if (!shot || !GetRenderer()->ProjectToScreen(HostCamera(*GetOrvanto()).pivot, pivot) || !IsFinite(pivot)) {
        return;
    }
    // The rectangle eases from where it was dragged to where its content is now.
    const double progress = shot->GetProgress();
    const Vector2 halfSize = rectangle.halfSize * Lerp(1.0, shot->GetZoomFactor(), progress);
    DrawRectangle(WithinSight({Lerp(rectangle.center, pivot, progress), halfSize}, Viewport(*GetOrvanto())), false);
}

void RectZoomTool::DrawRectangle(const Box2& box, bool withCrosshair) const
{
    const OverlayPass pass{GetRenderer(), GetOrvanto()};
    if (!pass) {
        return;
    }
    const auto draw = [this](std::span<const float> vertices, const MaterialParams& material) {
        GetRenderer()->RenderGeometry2D(static_cast<unsigned>(vertices.size() / 3), vertices.data(), nullptr,
                                        &material);
    };

    const Vector2 low = box.Min();
    const Vector2 high = box.Max();
    auto corners = Vertices({Vector2(low.x, high.y), high, Vector2(high.x, low.y), low});
    draw(corners, whiteOutline);
    ConvertRectWhiteToBlack(corners.data(), corners.data());
    draw(corners, blackOutline);

    if (withCrosshair) {
        for (Line shadow : {crosshairVertical, crosshairHorizontal}) {
            ConvertLineWhiteToBlack(shadow.data(), shadow.data());
            draw(shadow, blackOutline);
        }
        draw(crosshairVertical, whiteOutline);
        draw(crosshairHorizontal, whiteOutline);
    }
}

} // namespace Orvanto
