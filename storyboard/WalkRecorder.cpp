#include "storyboard/WalkRecorder.h"

#include "camera/EngineCalls.h"
#include "interaction/Instruments.h"
#include "storyboard/StoredCamera.h"

#include <Orvanto/camera/operations/FlyOperation.h>
#include <Orvanto/camera/operations/MoveOperations.h>
#include <Orvanto/storyboard/Storyboard.h>

#include <utility>

namespace Orvanto {
namespace {

constexpr TextureID walkImages[] = {ID_TEX_GDwalkA, ID_TEX_GDheight, ID_TEX_GDheighthandleI, ID_TEX_GDheighthandleA};

} // namespace

WalkRecorder::WalkRecorder(Storyboard& storyboard)
    : storyboard(storyboard), viewport(storyboard.viewportWidth, storyboard.viewportHeight)
{}

void WalkRecorder::OnLeftMouseDown(int x, int y)
{
    pointer = {x, y};
    if (IsWalking() || !storyboard.cameraOperations || !storyboard.renderer) {
        return;
    }
    engine = storyboard.cameraOperations;
    renderer = Renderer::WeakReference(storyboard.renderer);
    gesture.Begin(*engine, storyboard.rewindHistory);
    // A shown strip holds them already, and a strip can't be hidden while it records.
    if (!storyboard.imagesHeld) {
        gesture.HoldImages(storyboard.renderer, walkImages);
    }
    engine->AddOperationObserver(this);

    const Vector2 marker = WalkMarkerPosition(viewport);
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
    gesture.Drag(IsInHeightMode() ? OPERATION_TYPE_HEIGHT : OPERATION_TYPE_FLY, x, y, viewport.height);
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
        // The walk's end gives the pointer back its own cursor; the cancel says so once more, for a host that moved
        // it meanwhile.
        const auto host = renderer.lock();
        Stop();
        if (host) {
            host->SetCursorID(ID_CUR_DEFAULT);
        }
        if (storyboard.walkRecorder.get() == this) {
            storyboard.CancelRecordWalk();
        }
    } else if (key == ID_KEY_SHIFT && !IsInHeightMode()) {
        heightAnchor = pointer;
        SwitchTo(OPERATION_TYPE_HEIGHT, pointer);
        startHeightRatio = HeightRatio().value_or(HeightSlider::halfway);
    }
}

void WalkRecorder::OnKeyUp(KeyID key)
{
    if (key == ID_KEY_SHIFT && IsInHeightMode()) {
        SwitchTo(OPERATION_TYPE_FLY, start);
    }
}

/// Each stretch of walking or rising is an element of its own in the history, which ends where that stretch ended.
void WalkRecorder::SwitchTo(OperationType type, Pixel from)
{
    gesture.EndOperations();
    gesture.CloseRecord();
    gesture.BeginOperation(type, from.x, from.y, viewport.height);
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
    const auto* lift = Running<HeightOperation>(engine, OPERATION_TYPE_HEIGHT);
    return lift ? std::optional(lift->GetHeightRatio()) : std::nullopt;
}

void WalkRecorder::Draw()
{
    if (const OverlayPass pass{*storyboard.renderer, viewport, storyboard.cameraOperations->GetCameraParameters()}) {
        if (!IsWalking()) {
            pass.DrawMessage(storyboard.walkTipHUD.get());
        } else if (IsInHeightMode()) {
            const HeightSlider slider{viewport.WrapEagerly(heightAnchor.x, heightAnchor.y)};
            slider.DrawTrack(pass);
            slider.DrawHandles(pass, startHeightRatio, HeightRatio().value_or(startHeightRatio));
        } else {
            pass.DrawImage(ID_TEX_GDwalkA, WalkMarkerBounds(viewport, *engine));
            pass.DrawMessage(storyboard.walkHUD.get());
        }
    }
    UpdateCursor();
}

void WalkRecorder::UpdateCursor() const
{
    if (!IsWalking()) {
        return;
    }
    if (IsInHeightMode()) {
        storyboard.renderer->SetCursorID(ID_CUR_GDBlank);
    } else if (const auto* walk = Running<FlyOperation>(engine, OPERATION_TYPE_FLY)) {
        storyboard.renderer->SetCursorID(walk->GetCursorID());
    }
}

} // namespace Orvanto
