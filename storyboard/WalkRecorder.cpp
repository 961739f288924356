#include "storyboard/WalkRecorder.h"

#include "interaction/OverlayPass.h"
#include "storyboard/StoredCamera.h"

#include <Orvanto/camera/operations/FlyOperation.h>
#include <Orvanto/camera/operations/MoveOperations.h>
#include <Orvanto/storyboard/Storyboard.h>

#include <utility>

namespace Orvanto {
namespace {

constexpr TextureID walkImages[] = {ID_TEX_GDwalkA, ID_TEX_GDheight, ID_TEX_GDheighthandleI, ID_TEX_GDheighthandleA};

/// The walk is steered from low in the view, which leaves most of the pointer's travel for going forward.
Vector2 MarkerIn(const Viewport& viewport)
{
    return {viewport.width / 2.0, viewport.height / 5.0};
}

constexpr Vector2 gaugeHalfSize(64);
constexpr Vector2 handleHalfSize(16);
constexpr double handleTravel = 86;
constexpr double halfway = 0.5;

} // namespace

void WalkRecorder::OnLeftMouseDown(int x, int y)
{
    pointer = {x, y};
    if (IsWalking() || !storyboard.cameraOperations || !storyboard.renderer) {
        return;
    }
    engine = storyboard.cameraOperations;
    renderer = Renderer::WeakReference(storyboard.renderer);
    gesture.Begin(*engine, storyboard.rewindHistory);
    gesture.HoldImages(storyboard.renderer, walkImages);
    engine->AddOperationObserver(this);

    const Vector2 marker = MarkerIn({storyboard.viewportWidth, storyboard.viewportHeight});
    pointer = start = {SaturateToInt(marker.x), SaturateToInt(marker.y)};
    storyboard.renderer->SetCursorPosition(start.x, start.y);
    SwitchTo(OPERATION_TYPE_FLY, start);
    if (IsWalking()) {
        path.front().camera = ToStore(engine->GetCameraParameters());
    }
}

void WalkRecorder::OnMouseMove(int x, int y)
{
    pointer = {x, y};
    gesture.Drag(IsInHeightMode() ? OPERATION_TYPE_HEIGHT : OPERATION_TYPE_FLY, x, y);
}

void WalkRecorder::OnLeftMouseUp()
{
    if (IsWalking()) {
        storyboard.WalkRecorded(this);
    }
}

void WalkRecorder::OnKeyDown(KeyID key)
{
    if (!IsWalking()) {
        return;
    }
    if (key == ID_KEY_CANCEL) {
        storyboard.CancelRecordWalk();
    } else if (key == ID_KEY_SHIFT && !IsInHeightMode()) {
        heightAnchor = pointer;
        SwitchTo(OPERATION_TYPE_HEIGHT, pointer);
        startHeightRatio = HeightRatio().value_or(halfway);
    }
}

void WalkRecorder::OnKeyUp(KeyID key)
{
    if (key == ID_KEY_SHIFT && IsInHeightMode()) {
        SwitchTo(OPERATION_TYPE_FLY, start);
    }
}

/// Each stretch of walking or rising is an element of its own in the history.
void WalkRecorder::SwitchTo(OperationType type, Pixel from)
{
    gesture.EndOperations();
    gesture.BeginOperation(type, from.x, from.y);
    gesture.OpenRecord();
}

void WalkRecorder::Stop()
{
    if (CameraOperations* const walked = std::exchange(engine, nullptr)) {
        gesture.End();
        walked->RemoveOperationObserver(this);
    }
}

void WalkRecorder::OnPerformOperation(OperationType, double dt, CameraParameters& camera)
{
    path.push_back({ToStore(camera), path.back().time + dt});
}

void WalkRecorder::OnEndOperation(OperationType)
{
    if (const auto host = renderer.lock()) {
        host->SetCursorID(ID_CUR_DEFAULT);
    }
}

std::optional<double> WalkRecorder::HeightRatio() const
{
    const Operation* const operation = engine ? engine->GetActiveOperation(OPERATION_TYPE_HEIGHT) : nullptr;
    if (!operation) {
        return std::nullopt;
    }
    return static_cast<const HeightOperation*>(operation)->GetHeightRatio();
}

void WalkRecorder::Draw()
{
    const Viewport viewport(storyboard.viewportWidth, storyboard.viewportHeight);
    if (const OverlayPass pass{*storyboard.renderer, viewport, storyboard.cameraOperations->GetCameraParameters()}) {
        if (!IsWalking()) {
            pass.DrawMessage(storyboard.walkTipHUD.get());
        } else if (IsInHeightMode()) {
            DrawHeightGauge(pass);
        } else {
            const Vector2 deadZone(engine->GetApplicationParameters().flyDeadZoneRadius);
            pass.DrawImage(ID_TEX_GDwalkA, {MarkerIn(viewport), deadZone});
            pass.DrawMessage(storyboard.walkHUD.get());
        }
    }
    UpdateCursor();
}

void WalkRecorder::DrawHeightGauge(const OverlayPass& pass) const
{
    // A pointer that has left by the low edge, or stands on it, shows at the far one.
    const Viewport viewport(storyboard.viewportWidth, storyboard.viewportHeight);
    const Vector2 wrapped = viewport.Wrap(heightAnchor.x, heightAnchor.y);
    const Vector2 center(heightAnchor.x <= 0 && wrapped.x == 0 ? viewport.width : wrapped.x,
                         heightAnchor.y <= 0 && wrapped.y == 0 ? viewport.height : wrapped.y);
    const auto handleAt = [&](double ratio) {
        return Box2(center + Vector2(0, handleTravel * (ratio - halfway)), handleHalfSize);
    };
    pass.DrawImage(ID_TEX_GDheight, {center, gaugeHalfSize});
    pass.DrawImage(ID_TEX_GDheighthandleI, handleAt(startHeightRatio));
    pass.DrawImage(ID_TEX_GDheighthandleA, handleAt(HeightRatio().value_or(startHeightRatio)));
}

void WalkRecorder::UpdateCursor() const
{
    if (!IsWalking()) {
        return;
    }
    if (IsInHeightMode()) {
        storyboard.renderer->SetCursorID(ID_CUR_GDBlank);
    } else if (const Operation* const fly = engine->GetActiveOperation(OPERATION_TYPE_FLY)) {
        storyboard.renderer->SetCursorID(static_cast<const FlyOperation*>(fly)->GetCursorID());
    }
}

} // namespace Orvanto
