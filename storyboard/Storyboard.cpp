// The storyboard's wiring, its life and its settings.
//
// Observers and the shot editor may call back with anything, so throughout the class a change of state is complete
// before they are told, and what is needed afterwards is held by a `WeakPointer`.

#include <Orvanto/storyboard/Storyboard.h>

#include "camera/EngineCalls.h"
#include "storyboard/Rows.h"
#include "storyboard/WalkRecorder.h"

#include <utility>

namespace Orvanto {
namespace {

constexpr float largestScale = 1000;

std::vector<TextureID> StripImages()
{
    constexpr std::pair<TextureID, TextureID> ranges[] = {{ID_TEX_slideNormal, ID_TEX_SetBar},
                                                          {ID_TEX_GDwalkA, ID_TEX_GDheighthandleA}};
    std::vector<TextureID> images;
    for (const auto& [first, last] : ranges) {
        for (int image = first; image <= last; ++image) {
            images.push_back(static_cast<TextureID>(image));
        }
    }
    return images;
}

} // namespace

Storyboard::Storyboard() = default;

Storyboard::~Storyboard()
{
    EndRecording();
    rewindRecord.Close();
}

void Storyboard::SetOrvanto(CameraOperations* engine)
{
    if (engine != cameraOperations) {
        StopPlayback();
        CancelRecordWalk();
        rewindRecord.Close();
        cameraOperations = engine;
    }
}

void Storyboard::SetRenderer(Renderer* newRenderer)
{
    if (newRenderer == renderer) {
        return;
    }
    CancelRecordWalk();
    renderer = newRenderer;
    for (Entries* kept : {&sequenceEntries, &shotEntries}) {
        for (auto& [owner, entry] : *kept) {
            entry.thumbnail.reset();
            entry.label.reset();
        }
    }
    InvalidateLayout();
    LoadTexts();
    HoldImages();
}

void Storyboard::SetRewindHistory(RewindHistory* history)
{
    if (std::exchange(rewindHistory, history) != history) {
        rewindRecord.Close();
        CancelRecordWalk();
    }
}

bool Storyboard::Create()
{
    // The end of the old story's playback is heard, and an observer's answer to it stands.
    const unsigned lives = destroys;
    ClearAll();
    if (destroys != lives) {
        return created;
    }
    ResetToEmptyStory();
    created = true;
    LoadTexts();
    return true;
}

bool Storyboard::Destroy()
{
    ++destroys;
    SetShotEditor(nullptr);
    CancelRecordWalk();
    StopPlayback();
    ClearAll();
    created = false;
    LoadTexts();
    SetVisible(false);
    rewindRecord.Close();
    return true;
}

/// Or unloads them, for a storyboard that is not created.
void Storyboard::LoadTexts()
{
    walkTipHUD.reset();
    walkHUD.reset();
    tooltips.clear();
    if (!created || !renderer) {
        return;
    }
    walkTipHUD = OwnIcon(renderer, renderer->CreateMessageHUDByID(ID_STR_GD_TIP_FULL_WALK));
    walkHUD = OwnIcon(renderer, renderer->CreateMessageHUDByID(ID_STR_GD_HUD_WALK));
    for (int id = ID_STR_RL_PLAY_SHOT; id <= ID_STR_RL_NEW_SHOT; ++id) {
        tooltips[static_cast<StringID>(id)] = renderer->GetStringText(id);
    }
}

void Storyboard::HoldImages()
{
    imagesHeld = visible && renderer;
    if (visible) {
        images.Hold(renderer, StripImages());
    } else {
        images.Release();
    }
    // A host that drew while the strip was being shown drew none of it.
    if (std::exchange(drawnWithoutImages, false) && imagesHeld) {
        RequestRedraw(cameraOperations);
    }
}

void Storyboard::SetVisible(bool show)
{
    if (std::exchange(visible, show) == show) {
        return;
    }
    Update();
    RequestRedraw(cameraOperations);
    if (!show) {
        ForgetInput();
        CancelRecordWalk();
        CloseShotEditor();
    }
    observers.Notify([&](StoryboardObserver& observer) {
        if (visible == show) {
            show ? observer.OnStoryboardShown(mode) : observer.OnStoryboardHidden();
        }
    });

    // Last, and for what an observer has left: the images are in use for as long as the strip is visible.
    HoldImages();
}

void Storyboard::SetMode(Mode newMode)
{
    if (std::exchange(mode, newMode) == newMode) {
        return;
    }
    RebuildDisplayElements();
    RequestRedraw(cameraOperations);
    if (mode == MODE_PLAYBACK_ONLY) {
        CancelRecordWalk();
        CloseShotEditor();
    }
    observers.Notify([&](StoryboardObserver& observer) {
        if (visible && mode == newMode) {
            observer.OnModeChanged(mode);
        }
    });
}

void Storyboard::SetPosition(int x, int y)
{
    const Vector2 corner = Vector2(x, y) + Vector2(GetSequenceBoxOrigin());
    if (std::exchange(position, corner) != corner) {
        RebuildDisplayElements();
    }
}

void Storyboard::SetScaleFactor(float factor)
{
    if (factor > 0 && factor <= largestScale && std::exchange(scale, factor) != factor) {
        RebuildDisplayElements();
    }
}

void Storyboard::SetViewportSize(int width, int height)
{
    viewportWidth = width;
    viewportHeight = height;
    InvalidateLayout();
    if (visible) {
        RequestRedraw(cameraOperations);
    }
}

void Storyboard::SetStory(Story* newStory)
{
    if (!newStory || newStory == story.get()) {
        return;
    }
    const WeakPointer<Story> incoming = newStory;
    ClearAll();
    story.reset(incoming);
    Update();
}

void Storyboard::ResetToEmptyStory()
{
    ClearAll();
    story = std::make_unique<Story>();
    Update();
}

void Storyboard::ClearAll()
{
    CloseShotEditor();
    if (story && (playhead.story == story.get() || SequenceHolding(playhead.shot))) {
        StopPlayback();
    }
    stripOffset = shotRowOffset = 0;
    openSequence = nullptr;
    sequenceElements = {};
    shotElements = {};
    DeleteAllPictures();
    story.reset();
}

/// The layout may lag a change that was made while the strip was hidden, so a slide counts only while its sequence
/// still holds the shot.
Sequence* Storyboard::GetSequenceForShot(ShotSpecification* shot) const
{
    const auto shows = [&](const ShotDisplayElement& slide) {
        return shot && slide.shot == shot && slide.sequence && slide.sequence->ContainsShot(shot) && story &&
               story->ContainsSequence(slide.sequence);
    };
    const auto slide = std::ranges::find_if(shotElements, shows);
    return slide == shotElements.end() ? nullptr : slide->sequence.Get();
}

/// Open or not.
Sequence* Storyboard::SequenceHolding(const ShotSpecification* shot) const
{
    if (!story || !shot) {
        return nullptr;
    }
    const auto holder = std::ranges::find_if(
        *story, [&](const Sequence* sequence) { return sequence && sequence->ContainsShot(shot); });
    return holder == story->end() ? nullptr : *holder;
}

} // namespace Orvanto
