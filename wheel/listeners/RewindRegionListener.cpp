#include "wheel/listeners/RewindRegionListener.h"

#include "camera/EngineCalls.h"

#include <Orvanto/interaction/RewindHistory.h>

namespace Orvanto {
namespace {

constexpr double holdSeconds = 0.25;
constexpr double stepSeconds = 0.5;
constexpr double dragPixels = 4;
constexpr float labelGap = 12;

} // namespace

RewindRegionListener::RewindRegionListener(TrackMenu* menu, Gyrodial* wheel)
    : WheelRegionListener(menu, wheel),
      showTimelineTimer([this] { Tell(this, [this](RegionListener&) { ShowTimeline(); }); }),
      hideTimelineTimer([this] { Tell(this, [this](RegionListener&) { HideTimeline(); }); })
{
    Need(ID_STR_GD_LBL_CURSOR_REWIND, ID_STR_GD_HUD_REWIND_EMPTY);
    for (const TextureID image : RewindHistory::timelineImages) {
        Need(image);
    }
}

void RewindRegionListener::OnLeftMouseDown(int x, int y)
{
    RegionListener::OnLeftMouseDown(x, y);
    HideMenu();

    // The glimpse outlasts the button, and needs `OnDraw` to its end.
    FreezeRegion();
    showTimelineTimer.Start(holdSeconds, false);
}

void RewindRegionListener::OnMouseMove(int x, int y)
{
    RegionListener::OnMouseMove(x, y);
    if (!IsMouseDown()) {
        return;
    }
    if (!History().IsTimelineOpen() && Stray(PressPoint(), Pointer()) >= dragPixels) {
        showTimelineTimer.Stop();
        ShowTimeline();
    }
    if (History().IsTimelineOpen() && !hideTimelineTimer.IsRunning()) {
        Scrub();
    }
}

void RewindRegionListener::OnLeftMouseUp(int x, int y)
{
    RegionListener::OnLeftMouseUp(x, y);
    showTimelineTimer.Stop();
    History().IsTimelineOpen() ? EndScrubbing() : StepBack();
}

void RewindRegionListener::OnCancel()
{
    showTimelineTimer.Stop();
    hideTimelineTimer.Stop();
    if (std::exchange(openedTimeline, false) && History().IsTimelineOpen()) {
        RequestRedraw(Engine());
        History().CloseTimeline(Pointer());
    }
}

void RewindRegionListener::ShowTimeline()
{
    if (History().IsTimelineOpen()) {
        return;
    }
    History().UpdateThumbnails();

    // Opening puts the view the user has now into the latest element. Without an engine there is no such view, and the
    // strip stays closed rather than overwrite that element with a made-up one.
    if (CameraOperations* const engine = Engine()) {
        History().OpenTimeline(PressPoint(), engine->GetCameraParameters());
        openedTimeline = true;
        RequestRedraw(Engine());
    }
}

void RewindRegionListener::HideTimeline()
{
    if (CloseTimeline()) {
        ComeBack();
    }
}

/// Closes the strip at the pointer, which makes the element under the bracket current. False when whoever heard of
/// that has taken the gesture over: pressed again, or put the wheel away.
bool RewindRegionListener::CloseTimeline()
{
    hideTimelineTimer.Stop();
    openedTimeline = false;
    if (!History().IsTimelineOpen()) {
        return true;
    }
    const unsigned turn = Turns();
    History().CloseTimeline(Pointer());
    return Turns() == turn;
}

/// The wheel again, and a picture without the strip.
void RewindRegionListener::ComeBack()
{
    ThawRegion();
    ShowMenu();
    RequestRedraw(Engine());
}

void RewindRegionListener::Scrub()
{
    History().SlideTimeline(Pointer());
    if (CameraOperations* const engine = Engine()) {
        CameraParameters camera = HostCamera(*engine);
        if (History().GetInterpolatedCamera(camera)) {
            ApplyIfFinite(*engine, camera);
        }
        engine->Refresh();
    }
}

void RewindRegionListener::StepBack()
{
    hideTimelineTimer.Start(stepSeconds, false);
    CameraParameters camera;
    if (History().ShiftBackOneElement() && History().GetTransitionCamera(camera) && Engine()) {
        Engine()->BeginShot(TransitionTo(camera, stepSeconds));
    }
    ShowTimeline();
}

void RewindRegionListener::EndScrubbing()
{
    // The bracket lags behind a pointer that went past an end, and it is the bracket that the user has been watching.
    const Vector2 bracket = History().GetBracketPosition();
    if (!CloseTimeline()) {
        return;
    }
    if (IsMouseDrag()) {
        const int x = SaturateToInt(bracket.x);
        const int y = SaturateToInt(bracket.y);
        if (Renderer* const renderer = menu.GetRenderer()) {
            renderer->SetCursorPosition(x, y);
        }
        menu.OnMouseMove(x, y);
    }
    ComeBack();
}

void RewindRegionListener::OnDraw()
{
    if ((!IsMouseDown() && !hideTimelineTimer.IsRunning()) || !Engine()) {
        return;
    }
    History().Draw(Engine()->GetCameraParameters());
    if (History().IsTimelineOpen() || History().IsTimelineEmpty()) {
        DrawOverlay([this](const OverlayPass& pass) { DrawCaption(pass); });
    }
}

void RewindRegionListener::DrawCaption(const OverlayPass& pass) const
{
    if (History().IsTimelineEmpty()) {
        pass.DrawMessage(Settings().showMessages ? Text(ID_STR_GD_HUD_REWIND_EMPTY) : nullptr);
    } else if (!hideTimelineTimer.IsRunning() && (Settings().showToolLabels || IsOnBasicWheel())) {
        const Vector2 bracket = History().GetBracketPosition();
        const double reach = std::trunc(labelGap * Settings().scaleFactor + History().GetThumbnailSize());
        pass.DrawIcon(Text(ID_STR_GD_LBL_CURSOR_REWIND), bracket + Vector2(0, bracket.y >= reach ? -reach : reach));
    }
}

} // namespace Orvanto
