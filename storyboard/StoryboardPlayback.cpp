// Playing, previewing and targeting shots, and the fades between them.

#include <Orvanto/storyboard/Storyboard.h>

#include "camera/EngineCalls.h"
#include "camera/Geometry.h"

#include <utility>

namespace Orvanto {
namespace {

constexpr double targetSeconds = 0.25;

void ApplyCamera(CameraOperations& engine, const CameraParameters& camera)
{
    ApplyIfFinite(engine, camera);
    engine.Refresh();
}

ShotSpecification* FirstShotOf(const Sequence* sequence)
{
    return sequence ? sequence->GetFirstShot() : nullptr;
}

} // namespace

// Starting

bool Storyboard::PlaybackStory(Story* played)
{
    Sequence* const sequence = played ? played->GetFirstSequence() : nullptr;
    return Play({played, sequence, FirstShotOf(sequence)},
                [&](StoryboardObserver& observer) { observer.OnStoryPlaybackStarted(played); });
}

bool Storyboard::PlaybackSequence(Sequence* sequence)
{
    return Play({.sequence = sequence, .shot = FirstShotOf(sequence)},
                [&](StoryboardObserver& observer) { observer.OnSequencePlaybackStarted(sequence); });
}

bool Storyboard::PlaybackSingleShot(ShotSpecification* shot)
{
    return Play({.shot = shot}, [&](StoryboardObserver& observer) { observer.OnShotPlaybackStarted(shot); });
}

template <typename Announcement>
bool Storyboard::Play(const Playhead& start, const Announcement& announce)
{
    if (!cameraOperations || !start.shot) {
        return false;
    }
    if (IsPreviewing()) {
        state = State::Playing;
        TellEditorOfPreview(false);
    }

    // An observer may delete what is about to be played, or take the engine away.
    const auto isPossible = [&, wholeStory = start.story != nullptr, wholeSequence = start.sequence != nullptr] {
        return cameraOperations && start.shot && (start.story || !wholeStory) && (start.sequence || !wholeSequence);
    };
    observers.Notify([&](StoryboardObserver& observer) {
        if (isPossible()) {
            announce(observer);
        }
    });
    state = State::Playing;
    if (!isPossible()) {
        EndPlayback();
        return false;
    }
    playhead = start;
    return BeginShot(playhead.shot);
}

bool Storyboard::PreviewShot(ShotSpecification* shot, bool repeat)
{
    if (!cameraOperations || !shot) {
        return false;
    }
    // A preview that replaces another returns to where that one set out.
    if (!IsPreviewing()) {
        cameraBeforePreview.reset();
    }
    state = State::Previewing;
    playhead = {.shot = shot};
    previewLoop = repeat;

    // What was being played or targeted ends here, and not at a view of the preview.
    rewindRecord.Close();

    const auto isStillOn = [&] { return IsPreviewing() && playhead.shot == shot; };
    observers.Notify([&](StoryboardObserver& observer) {
        if (isStillOn()) {
            observer.OnShotPreviewStarted(shot, repeat);
        }
    });
    TellEditorOfPreview(true);
    if (!isStillOn()) {
        return false;
    }
    // Saved only now, and so not restored by a stop that comes before the view is left.
    if (!cameraBeforePreview) {
        cameraBeforePreview = HostCamera(*cameraOperations);
    }
    return isStillOn() && CutTo(shot);
}

void Storyboard::TellEditorOfPreview(bool previewing)
{
    if (shotEditor && IsPreviewing() == previewing) {
        shotEditor->OnPreviewChanged(previewing);
    }
}

bool Storyboard::BeginShot(ShotSpecification* shot)
{
    if (!cameraOperations || !shot) {
        return false;
    }
    const CameraParameters before = cameraOperations->GetCameraParameters();
    const WeakPointer<ShotSpecification> watched = shot;
    const auto stillWired = WatchWiring();

    // What was played or targeted before ends where it stands, and not at this shot's first view. A shot that doesn't
    // start leaves no element of its own.
    rewindRecord.Close();
    if (!stillWired() || !CutTo(watched) || !stillWired()) {
        return false;
    }
    rewindRecord.Open(*cameraOperations, rewindHistory, before);
    return true;
}

std::function<bool()> Storyboard::WatchWiring() const
{
    return [this, engine = cameraOperations, history = rewindHistory, lives = destroys] {
        return engine == cameraOperations && history == rewindHistory && lives == destroys;
    };
}

void Storyboard::OpenRecord()
{
    rewindRecord.Close();
    if (cameraOperations) {
        rewindRecord.Open(*cameraOperations, rewindHistory);
    }
}

bool Storyboard::CutTo(ShotSpecification* shot)
{
    if (!cameraOperations || !shot) {
        return false;
    }
    const WeakPointer<ShotSpecification> watched = shot;
    ApplyIfFinite(*cameraOperations, CameraParameters(shot->GetCameraParameters()));
    if (watched && watched->BeginShot(cameraOperations)) {
        return true;
    }
    // The playback moves on in the next frame, which nothing else would ask for: a shot that starts asks for its own.
    RequestRedraw(cameraOperations);
    return false;
}

// Pausing and stopping

bool Storyboard::PausePlayback()
{
    if (!cameraOperations || !IsPlayingBack()) {
        return false;
    }
    if (IsPreviewing()) {
        return StopPlayback();
    }
    const Shot* const running = cameraOperations->GetActiveShot();
    pausedElapsedTime = running ? running->GetElapsedTime() : 0;
    state = State::Paused;
    cameraOperations->EndShot();
    AnnounceStop();
    return true;
}

bool Storyboard::ResumePlayback()
{
    if (!cameraOperations || state != State::Paused) {
        return false;
    }
    state = State::Playing;
    const double elapsed = pausedElapsedTime;
    const ShotSpecification* const paused = playhead.shot;
    const auto isStillOn = [&] { return state == State::Playing && playhead.shot == paused; };
    observers.Notify([&](StoryboardObserver& observer) {
        if (isStillOn()) {
            observer.OnPlaybackResumed();
        }
    });
    RequestRedraw(cameraOperations);
    if (isStillOn() && BeginShot(playhead.shot) && cameraOperations && elapsed > 0) {
        cameraOperations->AdvanceActiveShot(elapsed);
    }
    return true;
}

bool Storyboard::StopPlayback()
{
    if (state == State::Idle) {
        return false;
    }
    EndPlayback();
    return true;
}

void Storyboard::EndPlayback()
{
    const State ended = std::exchange(state, State::Idle);
    const auto before = ended == State::Previewing ? std::exchange(cameraBeforePreview, std::nullopt) : std::nullopt;
    playhead = {};
    if (ended == State::Paused) {
        RequestRedraw(cameraOperations);
        return;
    }
    if (cameraOperations) {
        cameraOperations->EndShot();
    }
    if (before && cameraOperations && state == State::Idle) {
        ApplyCamera(*cameraOperations, *before);
    }
    AnnounceStop();
    if (ended == State::Previewing) {
        TellEditorOfPreview(false);
    }
}

void Storyboard::AnnounceStop()
{
    RequestRedraw(cameraOperations);
    observers.Notify([&](StoryboardObserver& observer) {
        if (!IsPlayingBack()) {
            observer.OnPlaybackStopped();
        }
    });
}

// Targeting

bool Storyboard::TargetShot(ShotSpecification* shot)
{
    if (!cameraOperations || !shot) {
        return false;
    }
    const WeakPointer<ShotSpecification> watched = shot;
    StopPlayback();
    CancelRecordWalk();
    observers.Notify([&](StoryboardObserver& observer) {
        if (watched) {
            observer.OnShotTargeted(shot);
        }
    });
    // Beginning the move ends the one that it interrupts, and opening its record closes the one before; whoever hears
    // of either may unwire or destroy this storyboard. Only one that is still wired as before records the move.
    CameraOperations* const engine = cameraOperations;
    const auto wired = WatchWiring();
    const auto stillWired = [&] { return watched && wired(); };
    if (!engine || !watched || !engine->BeginShot(TransitionTo(shot->GetCameraParameters(), targetSeconds)) ||
        !stillWired()) {
        return false;
    }
    // The record ends with the move, so that one which interrupts it finds the history free.
    OpenRecord();
    if (!stillWired()) {
        rewindRecord.Close();
        return false;
    }
    rewindRecord.CloseWithShot();
    return true;
}

bool Storyboard::TargetSequence(Sequence* sequence)
{
    return TargetShot(FirstShotOf(sequence));
}

// From frame to frame

Storyboard::Cover Storyboard::StepPlayback()
{
    Cover cover;
    if (IsPlayingBack()) {
        cover = cameraOperations->IsShotActive() ? FadeOfRunningShot() : MoveOn();
    }
    if (!IsPlayingBack() && cameraOperations && !cameraOperations->IsShotActive()) {
        rewindRecord.Close();
    }
    return cover;
}

/// Starts the next shot or ends the playback. A fade hides the frame in which the view jumps.
Storyboard::Cover Storyboard::MoveOn()
{
    const Playhead next = Following();
    const Cover cover = CoverNear(FadeAfter(next), 0);
    if (next.shot) {
        playhead = next;
        CutTo(next.shot);
    } else {
        EndPlayback();
    }
    return cover;
}

/// It has no shot where the playback ends.
Storyboard::Playhead Storyboard::Following() const
{
    const auto& [played, sequence, shot] = playhead;
    if (!sequence) {
        return (IsPreviewing() ? previewLoop : loop) ? playhead : Playhead();
    }
    if (ShotSpecification* const nextShot = sequence->After(shot)) {
        return {played, sequence, nextShot};
    }
    Sequence* next = played ? played->After(sequence) : nullptr;
    if (!next && loop) {
        next = played ? played->GetFirstSequence() : sequence.Get();
    }
    return {played, next, FirstShotOf(next)};
}

/// The shot whose fade ends the present one. A preview leaves by its own.
ShotSpecification* Storyboard::FadeAfter(const Playhead& next) const
{
    return IsPreviewing() ? playhead.shot : next.shot;
}

Storyboard::Cover Storyboard::FadeOfRunningShot()
{
    const Shot* const running = cameraOperations->GetActiveShot();
    if (!running) {
        return {};
    }
    const double elapsed = running->GetElapsedTime();
    const Cover fadeIn = CoverNear(playhead.shot, elapsed);
    if (fadeIn.opacity > 0 || running->GetProgress() <= 0) {
        return fadeIn;
    }
    return CoverNear(FadeAfter(Following()), elapsed / running->GetProgress() - elapsed);
}

/// At `seconds` before or after the cut to `shot`.
Storyboard::Cover Storyboard::CoverNear(ShotSpecification* shot, double seconds)
{
    float halfTime = 0;
    float level = 0;
    GetFadeTransition(shot, halfTime, level);
    return seconds >= 0 && seconds < halfTime ? Cover{level, 1 - static_cast<float>(seconds) / halfTime} : Cover();
}

void Storyboard::GetFadeTransition(ShotSpecification* shot, float& halfTime, float& level)
{
    const auto type = shot ? shot->GetTransitionType() : ShotSpecification::TRANSITION_TYPE_CUT;
    const bool white = type == ShotSpecification::TRANSITION_TYPE_FADE_WHITE;
    const bool fades = white || type == ShotSpecification::TRANSITION_TYPE_FADE_BLACK;
    halfTime = fades ? static_cast<float>(std::min(shot->GetTransitionDuration(), shot->GetDuration())) / 2 : 0;
    level = white ? 1 : 0;
}

} // namespace Orvanto
