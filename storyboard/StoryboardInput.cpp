// What the pointer and the keys do.

#include "camera/EngineCalls.h"
#include "storyboard/Rows.h"
#include "storyboard/WalkRecorder.h"

#include <utility>

namespace Orvanto {
namespace {

// Pixels that don't scale.
constexpr double dragThreshold = 3;
constexpr double keyScrollStep = 5;

/// What the controls on a row's slides report.
struct SlideActions {
    // Reported from ClickSlide when the blank slide is clicked; the other four belong to the
    // controls on a filled slide.
    Storyboard::Action create;
    Storyboard::Action play;
    Storyboard::Action pause;
    Storyboard::Action resume;
    Storyboard::Action target;
};

// Indexed by RowType, so the order of the two entries has to match the values of sequenceRow and
// shotRow.
constexpr SlideActions slideActions[] = {
    {Storyboard::ACTION_NEW_SEQUENCE, Storyboard::ACTION_PLAY_SEQUENCE, Storyboard::ACTION_PAUSE_SEQUENCE,
     Storyboard::ACTION_RESUME_SEQUENCE, Storyboard::ACTION_TARGET_SEQUENCE},
    {Storyboard::ACTION_NEW_SHOT, Storyboard::ACTION_PLAY_SHOT, Storyboard::ACTION_PAUSE_SHOT,
     Storyboard::ACTION_RESUME_SHOT, Storyboard::ACTION_TARGET_SHOT},
};

} // namespace

// The pointer

bool Storyboard::OnMouseMove(int x, int y)
{
    if (const auto recorder = walkRecorder) {
        recorder->OnMouseMove(x, y);
        return false;
    }
    if (!visible) {
        return false;
    }
    // Measured before MovePointer overwrites the old position. With no old position, as after
    // ForgetInput, the step is 0 and the row doesn't jump.
    const double dx = pointer ? x - pointer->x : 0;
    MovePointer(x, y);
    if (DraggingStoryBoardItem() && !ctrlDown) {
        Scroll(dx);
    }
    if (IsGrabbing(sequenceRow) || IsGrabbing(shotRow)) {
        RequestRedraw(cameraOperations);
    }
    return DraggingStoryBoardItem() && ctrlDown;
}

void Storyboard::MovePointer(int x, int y)
{
    pointer = Vector2(x, y);
    // The distance counts from where the press began, not from the last event: (2, 2) away is
    // about 2.8 and still a click, (3, 1) is about 3.2 and a drag. Coming back doesn't clear the
    // flag.
    if (press && (*pointer - press->origin).Length() > dragThreshold) {
        press->dragging = true;
    }

    // The layout puts the picture of what is grabbed at the pointer.
    if (IsGrabbing(sequenceRow) || IsGrabbing(shotRow)) {
        InvalidateLayout();
    }
    Update();
}

// Needs a press, which tells the row that is being scrolled.
void Storyboard::Scroll(double dx)
{
    if (press->inSequenceRow) {
        // No limit applies during the drag; EndPress has UpdateOffset pull the strip back into
        // range. A dx of -10 with the shot row at -4 takes that row to 6, which the clamp below
        // turns into 0.
        stripOffset += dx;

        // A shot row that was scrolled comes back as its sequence makes room for it.
        shotRowOffset -= std::min(dx, 0.0);
    } else if (std::ranges::any_of(shotElements,
                                   dx < 0 ? &DisplayElement::stackedRight : &DisplayElement::stackedLeft)) {
        // Leftward, the row moves while some shot is still stacked on the right, and rightward
        // while one is stacked on the left. Once that stack is used up, the row stands still.
        shotRowOffset += dx;
    }
    shotRowOffset = std::min(shotRowOffset, 0.0);
    RebuildDisplayElements();
}

bool Storyboard::OnLeftMouseDown(int x, int y)
{
    if (const auto recorder = walkRecorder) {
        recorder->OnLeftMouseDown(x, y);
        return false;
    }
    if (!visible || press) {
        return false;
    }
    // Sets the pointer that the press takes as its origin. There is no press yet, so this move
    // can't count as a drag.
    MovePointer(x, y);
    if (!hover.inRegion) {
        return false;
    }
    // Here y grows upward and the shots lie above the sequences, so a press under the upper edge
    // of the sequence slides belongs to the sequence row.
    const double sequenceRowTop = position.y + GetSequenceBoxOrigin() + GetSequenceBoxSize();
    press = Press{.origin = *pointer, .inSequenceRow = y < sequenceRowTop};
    if (ctrlDown) {
        // With Ctrl held, the press takes hold of the slide under the pointer instead of
        // scrolling, and the title buttons don't react.
        press->sequence = FindHighlightedSequence();
        press->shot = FindHighlightedShot();
        InvalidateLayout();
    } else {
        PressTitleButton(hover.button);
    }
    RequestRedraw(cameraOperations);
    return true;
}

bool Storyboard::OnLeftMouseUp(int x, int y)
{
    if (const auto recorder = walkRecorder) {
        recorder->OnLeftMouseUp();
        return false;
    }
    if (!visible) {
        return false;
    }
    // Comes before the press is taken away, so that the last stretch of the way still counts
    // towards the drag threshold.
    MovePointer(x, y);
    if (!press) {
        return false;
    }
    // The press has to be cleared before UpdateSelection, which refuses to act during one. Drop
    // works from the copy.
    const Press ended = *std::exchange(press, std::nullopt);
    Drop(ended);
    if (!ctrlDown && !ended.dragging) {
        UpdateSelection();
    }
    EndPress();
    return true;
}

/// Before the slide marked so, or after the one marked so, which may be the blank one that ends the row.
void Storyboard::Drop(const Press& ended)
{
    const RowType type = ended.shot ? shotRow : sequenceRow;
    for (std::size_t index = 0; index < RowSize(type); ++index) {
        const DisplayElement& slide = *SlideAt(type, index);
        // Both marks become "insert before": a slide marked dropAfter at index 2 gives the slide
        // at index 3. The first mark that leads to a slide ends the search.
        const DisplayElement* const next = slide.dropBefore  ? &slide
                                           : slide.dropAfter ? SlideAt(type, index + 1)
                                                             : nullptr;
        if (next && type == shotRow) {
            MoveShot(ended.shot, ShotOn(type, *next));
            return;
        }
        if (next) {
            MoveSequence(ended.sequence, next->sequence);
            return;
        }
    }
}

void Storyboard::EndPress()
{
    press.reset();
    UpdateOffset();
    RebuildDisplayElements();
}

// Ends the press without Drop or UpdateSelection, so nothing is moved or clicked.
void Storyboard::CancelGesture()
{
    if (press) {
        EndPress();
    }
    if (walkRecorder && walkRecorder->IsWalking()) {
        CancelRecordWalk();
    }
}

/// For a strip that stops hearing events, and so would miss the releases and the pointer's leaving.
void Storyboard::ForgetInput()
{
    pointer.reset();
    hover = {};
    bool inRegion = false;
    for (const RowType type : bothRows) {
        MarkRow(type, inRegion);
    }
    ctrlDown = false;
    if (press) {
        EndPress();
    }
}

// Controls

void Storyboard::Report(Action action)
{
    observers.Notify(&StoryboardObserver::OnUserAction, action);
}

void Storyboard::PressTitleButton(TitleButton button)
{
    switch (button) {
    case TitleButton::Play:
        // Reported before the toggle, which changes the state that this choice reads. The three
        // cases have to match those in TogglePlayback.
        Report(IsPlayingBack() ? ACTION_PAUSE : state == State::Paused ? ACTION_RESUME : ACTION_PLAY_STORY);
        TogglePlayback();
        break;
    case TitleButton::Stop:
        Report(ACTION_STOP);
        StopPlayback();
        break;
    case TitleButton::Loop:
        Report(loop ? ACTION_LOOP_OFF : ACTION_LOOP_ON);
        loop = !loop;
        break;
    case TitleButton::Close:
        Report(ACTION_CLOSE);
        StopPlayback();
        SetVisible(false);
        break;
    case TitleButton::None:
        break;
    }
}

void Storyboard::TogglePlayback()
{
    if (IsPlayingBack()) {
        PausePlayback();
    } else if (state == State::Paused) {
        ResumePlayback();
    } else {
        PlaybackStory(story.get());
    }
}

// True when a slide took the click. The sequence row is asked first.
bool Storyboard::UpdateSelection()
{
    if (press) {
        return false;
    }

    // A copy, as the click may lay the rows out again.
    if (const DisplayElement* const slide = Highlighted(sequenceRow)) {
        ClickSlide(sequenceRow, DisplayElement(*slide));
        return true;
    }
    if (const DisplayElement* const slide = Highlighted(shotRow)) {
        // Copied as a ShotDisplayElement, since a plain DisplayElement copy would lose the shot
        // that ClickSlide needs.
        ClickSlide(shotRow, ShotDisplayElement(static_cast<const ShotDisplayElement&>(*slide)));
        return true;
    }
    return false;
}

void Storyboard::ClickSlide(RowType type, const DisplayElement& element)
{
    const bool isShot = type == shotRow;
    if (IsBlank(type, element)) {
        Report(slideActions[type].create);
        // On the sequence row, the blank slide makes a sequence and a first shot in it; on the
        // shot row, the shot goes into the sequence that the slide carries.
        CreateShot(isShot ? element.sequence.Get() : CreateSequence());
    } else if (element.playHot) {
        ClickPlay(type, element);
    } else if (element.targetHot) {
        Report(slideActions[type].target);
        isShot ? TargetShot(ShotOn(type, element)) : TargetSequence(element.sequence);
    } else if (!isShot) {
        ClickSequence(element);
    } else if (!element.selected) {
        Report(ACTION_SELECT_SHOT);
        Select(element.sequence, ShotOn(type, element));
    }
}

void Storyboard::ClickPlay(RowType type, const DisplayElement& element)
{
    const SlideActions& actions = slideActions[type];
    if (IsPlaying(type, element)) {
        Report(actions.pause);
        PausePlayback();
    } else if (IsAtPlayhead(type, element)) {
        // At the playhead but not playing means paused on this slide, so playback goes on instead
        // of starting over.
        Report(actions.resume);
        ResumePlayback();
    } else {
        Report(actions.play);
        type == shotRow ? PlaybackSingleShot(ShotOn(type, element)) : PlaybackSequence(element.sequence);
    }
}

void Storyboard::ClickSequence(const DisplayElement& element)
{
    Report(element.selected ? ACTION_DESELECT_SEQUENCE : ACTION_SELECT_SEQUENCE);
    Open(element.selected ? nullptr : element.sequence.Get());
    if (element.sequence) {
        // Runs on closing as well as on opening. If no shot is remembered for the sequence, Select
        // returns without touching the editor.
        Select(element.sequence, EntryOf(element.sequence).selected);
    }
}

void Storyboard::Open(Sequence* sequence)
{
    openSequence = sequence;
    // The offset belonged to the row of the sequence that was open before.
    shotRowOffset = 0;
    InvalidateLayout();
}

/// Hands the shot to the editor, without showing that.
void Storyboard::Select(Sequence* sequence, ShotSpecification* shot)
{
    if (!sequence || !shot) {
        return;
    }
    // Kept per sequence, so that reopening one brings back its selected shot.
    EntryOf(sequence).selected = shot;
    InvalidateLayout();
    if (shotEditor) {
        shotEditor->SetShot(sequence, shot);
    }
}

// The context menu

bool Storyboard::CanOpenMenu() const
{
    return mode == MODE_EDIT && !walkRecorder && renderer && FindHighlightedShot();
}

bool Storyboard::OnRightMouseDown(int, int)
{
    return CanOpenMenu();
}

bool Storyboard::OpenMenu()
{
    // Brings the slides up to date before their highlights are read.
    Update();
    if (press) {
        return false;
    }
    const bool opens = CanOpenMenu();
    for (ShotDisplayElement& slide : shotElements) {
        // Set before the menu opens, because GetShotForOpenMenu finds the shot through this flag.
        // When the menu can't open, the flags of an earlier one are cleared.
        slide.menuOpen = opens && slide.highlighted && slide.shot;
    }
    if (opens) {
        renderer->OpenMenu(ID_MENU_STORYBOARD_SHOT);
    }
    return opens;
}

ShotSpecification* Storyboard::GetShotForOpenMenu() const
{
    return FirstShotWith(&ShotDisplayElement::menuOpen);
}

ShotSpecification* Storyboard::FirstShotWith(bool ShotDisplayElement::*flag) const
{
    const auto slide = std::ranges::find_if(shotElements, flag);
    return slide == shotElements.end() ? nullptr : slide->shot.Get();
}

// Keys

bool Storyboard::OnKeyDown(KeyID key)
{
    if (const auto recorder = walkRecorder) {
        recorder->OnKeyDown(key);
        return false;
    }
    if (!visible) {
        return false;
    }
    switch (key) {
    case ID_KEY_CTRL:
        ctrlDown = true;
        break;
    case ID_KEY_MOVE_RIGHT:
    case ID_KEY_MOVE_LEFT:
        stripOffset += key == ID_KEY_MOVE_RIGHT ? keyScrollStep : -keyScrollStep;
        InvalidateLayout();
        // Limits the offset at once, since no release follows that would do it as after a drag.
        UpdateOffset();
        break;
    case ID_KEY_DELETE:
        DeleteShot(FirstShotWith(&DisplayElement::selected));
        break;
    case ID_KEY_CANCEL:
        StopPlayback();
        break;
    case ID_KEY_PLAY_PAUSE:
        TogglePlayback();
        break;
    default:
        break;
    }
    Update();
    return false;
}

bool Storyboard::OnKeyUp(KeyID key)
{
    if (const auto recorder = walkRecorder) {
        recorder->OnKeyUp(key);
    } else if (key == ID_KEY_CTRL) {
        // Taken even while the strip is hidden, unlike the key going down, so that Ctrl doesn't
        // stay held after the strip was hidden in between.
        ctrlDown = false;
    }
    return false;
}

} // namespace Orvanto
