// Changing the story, and recording a walk into it.

#include <Orvanto/storyboard/Storyboard.h>

#include "camera/EngineCalls.h"
#include "camera/Geometry.h"
#include "storyboard/StoredCamera.h"
#include "storyboard/WalkRecorder.h"

#include <Orvanto/storyboard/StoryboardCommands.h>

#include <string_view>
#include <utility>

namespace Orvanto {
namespace {

// What a shot does until its author says otherwise.
constexpr double zoomShare = 0.75;      ///< Of the way to the target.
constexpr double panZoomShare = 0.5;    ///< Likewise.
constexpr double craneReachShare = 0.5; ///< Of the crane's height.
constexpr double turnDegrees = 45;

/// The host's text is no printf format: only its first "%d" means anything.
template <typename Element>
std::wstring FirstFreeName(const OwningList<Element>* list, Renderer* renderer, StringID id, const wchar_t* builtIn)
{
    constexpr std::wstring_view placeholder = L"%d";
    std::wstring pattern = renderer ? renderer->GetStringText(id) : builtIn;
    // Without a placeholder, `replace` would get `npos` as its position and throw.
    if (pattern.find(placeholder) == std::wstring::npos) {
        pattern = builtIn;
    }
    // Gaps are filled first: with "Shot #1" and "Shot #3" in the list, 1 is taken and the result
    // is "Shot #2". Without a list the number is 1.
    for (std::size_t number = 1;; ++number) {
        std::wstring name = pattern;
        name.replace(name.find(placeholder), placeholder.size(), std::to_wstring(number));
        if (!list || !list->Find(name)) {
            return name;
        }
    }
}

} // namespace

// Creating

Sequence* Storyboard::CreateSequence()
{
    if (mode != MODE_EDIT || !story) {
        return nullptr;
    }
    auto* const sequence = new Sequence;
    // Named before it joins the story, so the search for a free name doesn't meet the sequence
    // itself. Nothing is queued for undo here; `CreateShot` does that along with the first shot.
    GenerateSequenceName(story.get(), sequence);
    story->AddSequence(sequence);
    Open(sequence);
    return sequence;
}

ShotSpecification* Storyboard::CreateShot(Sequence* sequence)
{
    if (mode != MODE_EDIT || !sequence || !cameraOperations || !shotEditor) {
        return nullptr;
    }
    // No list owns the shot until `AddShot` below. From then on others can destroy it, which the
    // weak pointer shows.
    const WeakPointer<ShotSpecification> shot = new ShotSpecification(ToStore(HostCamera(*cameraOperations)));
    // The type has to be set before the reset, which chooses its defaults by it.
    shot->SetShotType(IsOrthographic(shot->GetCameraParameters()) ? ShotSpecification::SHOT_TYPE_PAN_ZOOM
                                                                  : ShotSpecification::SHOT_TYPE_ZOOM_IN);
    ResetShotToDefaults(shot);
    GenerateShotName(sequence, shot);
    PicturesOf(*shot);
    sequence->AddShot(shot);
    const WeakPointer<Sequence> holder = sequence;
    if (shot) {
        OpenInEditor(sequence, shot);
    }

    // The change is made already, so the queue only takes note of it; the first shot brings its sequence with it. The
    // editor may have changed the story meanwhile, and what is gone has nothing to undo.
    if (undoQueue && holder && shot && holder->GetShotCount() == 1) {
        undoQueue->Add(new AddSequenceCommand(this, story.get(), holder), false);
    } else if (undoQueue && holder && shot) {
        undoQueue->Add(new AddShotCommand(this, holder, shot), false);
    }
    // Observers hear of it after the undo queue does, and even if the shot is gone by now; the
    // caller then gets null.
    observers.Notify(&StoryboardObserver::OnShotCreated);
    return shot;
}

void Storyboard::GenerateSequenceName(const Story* owner, Sequence* sequence) const
{
    if (sequence) {
        sequence->SetName(FirstFreeName(owner, renderer, ID_STR_SEQUENCE_NAME_FORMAT, L"Sequence #%d"));
    }
}

void Storyboard::GenerateShotName(const Sequence* owner, ShotSpecification* shot) const
{
    if (owner && shot) {
        shot->SetName(FirstFreeName(owner, renderer, ID_STR_SHOT_NAME_FORMAT, L"Shot #%d"));
    }
}

// Derives the settings from the shot's type and its own camera. False means no shot or an unknown
// type. `SHOT_TYPE_CAMERA` succeeds but returns early, so that not even its camera position is
// set.
bool Storyboard::ResetShotToDefaults(ShotSpecification* shot)
{
    if (!shot) {
        return false;
    }
    using enum ShotSpecification::ShotType;
    const CameraParameters& camera = shot->GetCameraParameters();
    const ShotSpecification::ShotType type = shot->GetShotType();
    TargetCamPos place = TARGET_CAM_POS_START;
    switch (type) {
    case SHOT_TYPE_TRACK_A:
    case SHOT_TYPE_TRACK_B:
        place = TARGET_CAM_POS_MIDDLE;
        // One view width, rounded up: 12.3 becomes 13.
        shot->SetLeftRightDistance(std::ceil(camera.orthoWidth));
        shot->SetLookAtCenterOfInterest(false);
        break;
    case SHOT_TYPE_ZOOM_IN:
        place = TARGET_CAM_POS_END;
        [[fallthrough]];
    case SHOT_TYPE_ZOOM_OUT:
        // At 10 units from the target, the share is 7.5 and the distance becomes 8.
        shot->SetInOutDistance(std::ceil(zoomShare * ViewVector(camera).Length()));
        break;
    case SHOT_TYPE_CRANE_DOWN:
        place = TARGET_CAM_POS_END;
        [[fallthrough]];
    case SHOT_TYPE_CRANE_UP:
        shot->SetUpDownDistance(std::ceil(camera.orthoHeight));
        // Reads back the height set just before, so the order matters: a view height of 7.2 gives
        // 8 up and 4 in.
        shot->SetInOutDistance(craneReachShare * shot->GetUpDownDistance());
        shot->SetLeftRightDistance(0);
        shot->SetLookAtCenterOfInterest(true);
        break;
    case SHOT_TYPE_LOOK:
    case SHOT_TYPE_ORBIT:
        shot->SetLeftRightAngle(turnDegrees);
        shot->SetUpDownAngle(0);
        break;
    case SHOT_TYPE_PAN_ZOOM:
        // Here the distance is a plain share, neither multiplied by a camera measure nor rounded
        // up.
        shot->SetInOutDistance(panZoomShare);
        shot->SetLeftRightDistance(0);
        shot->SetUpDownDistance(0);
        break;
    case SHOT_TYPE_RECORDED_WALK:
        break;
    default:
        return type == SHOT_TYPE_CAMERA;
    }
    shot->SetCameraPosition(place);
    return true;
}

// The shot editor

void Storyboard::EditShot(ShotSpecification* shot)
{
    // The editor is tested only after `PrepareToEdit`, as ending playback or a recording can call
    // the host.
    if (Sequence* const sequence = PrepareToEdit(shot); sequence && shotEditor) {
        OpenInEditor(sequence, shot);
        Update();
    }
}

/// Ends playback and recording, and gives the shot's sequence if it may be changed.
Sequence* Storyboard::PrepareToEdit(ShotSpecification* shot)
{
    if (mode != MODE_EDIT || !shot) {
        return nullptr;
    }
    // Both calls below can lead to the shot's destruction. The lookup then gets null instead of a
    // dangling pointer.
    const WeakPointer<ShotSpecification> watched = shot;
    StopPlayback();
    CancelRecordWalk();
    return GetSequenceForShot(watched);
}

void Storyboard::OpenInEditor(Sequence* sequence, ShotSpecification* shot)
{
    Select(sequence, shot);
    if (shotEditor) {
        shotEditor->Show();
    }
}

void Storyboard::CloseShotEditor()
{
    if (shotEditor) {
        shotEditor->SetShot(nullptr, nullptr);
    }
}

// Deleting and moving

/// Without a queue the command ends here, and with it whatever it took out of the story.
void Storyboard::Perform(std::unique_ptr<UndoCommand> command)
{
    if (undoQueue) {
        // The queue takes the command over and runs it, whereas `CreateShot` passes false for a
        // change already made.
        undoQueue->Add(command.release(), true);
    } else {
        command->Do();
    }
}

void Storyboard::DeleteShot(ShotSpecification* shot)
{
    Sequence* const sequence = PrepareToEdit(shot);
    // The last shot takes its sequence along, so no empty one stays behind and a single undo
    // brings back both.
    if (sequence && sequence->GetShotCount() == 1) {
        Perform(std::make_unique<DeleteSequenceCommand>(this, story.get(), sequence));
    } else if (sequence) {
        Perform(std::make_unique<DeleteShotCommand>(this, sequence, shot));
    }
}

void Storyboard::DeleteSequence(Sequence* sequence)
{
    if (sequence && sequence->IsEmpty()) {
        // Bypasses the undo queue: the temporary command dies at the end of this statement, and
        // the sequence it took out dies with it. A sequence that isn't in the story is left alone,
        // as `TakeOut` marks the command as run before it looks.
        DeleteSequenceCommand(this, story.get(), sequence).Do();
    }
}

void Storyboard::MoveShot(ShotSpecification* moved, ShotSpecification* before)
{
    // A shot moves only within its own sequence. `PrepareToEdit` is not called, so unlike
    // `DeleteShot` this doesn't itself end playback or a recording.
    if (Sequence* const sequence = GetSequenceForShot(moved); sequence && mode == MODE_EDIT) {
        Perform(std::make_unique<MoveShotCommand>(this, sequence, moved, before));
    }
}

void Storyboard::MoveSequence(Sequence* moved, Sequence* before)
{
    if (mode == MODE_EDIT && moved && story && story->ContainsSequence(moved)) {
        Perform(std::make_unique<MoveSequenceCommand>(this, story.get(), moved, before));
    }
}

// Called while the sequence is still in the story. It must not be null.
void Storyboard::LetGoOf(Sequence* sequence)
{
    const WeakPointer<Sequence> watched = sequence;
    // The playhead's shot is checked too, as it may lie in this sequence even when
    // `playhead.sequence` doesn't name it.
    if (playhead.sequence == sequence || (playhead.shot && sequence->ContainsShot(playhead.shot))) {
        StopPlayback();
    }
    // Stopping playback may have destroyed the sequence, whose shots are about to be walked
    // through.
    if (watched) {
        DropEntry(sequence);
        for (const ShotSpecification* shot : *sequence) {
            DropEntry(shot);
        }
    }
}

void Storyboard::LetGoOf(ShotSpecification* shot)
{
    const WeakPointer<ShotSpecification> watched = shot;
    if (playhead.shot == shot) {
        StopPlayback();
    }
    DropEntry(watched);
    // The shot has not left its sequence yet, which is why the sequence can still be found through
    // it. Its remembered selection must not point to a shot that is leaving.
    if (Sequence* const sequence = SequenceHolding(watched); sequence && EntryOf(sequence).selected == shot) {
        EntryOf(sequence).selected = nullptr;
    }
}

// Recording a walk

bool Storyboard::IsReadyToRecord() const
{
    return mode == MODE_EDIT && cameraOperations && renderer && !walkRecorder;
}

bool Storyboard::CanRecordWalk() const
{
    // Only asks whether the projection could be switched; `BeginRecordWalk` does the switching.
    // `IsReadyToRecord` comes first because it tests `cameraOperations`.
    return IsReadyToRecord() && (!IsOrthographic(cameraOperations->GetCameraParameters()) ||
                                 cameraOperations->GetApplicationParameters().autoSwitchProjection);
}

bool Storyboard::BeginRecordWalk()
{
    // The switch comes last, so that the camera is left as it is when recording is impossible
    // anyway.
    if (!IsReadyToRecord() || !SwitchToPerspective(*cameraOperations, cameraOperations->GetCameraParameters())) {
        return false;
    }
    // Shared, since `Draw` keeps a copy while the recorder draws; a recording that ends meanwhile
    // doesn't destroy the recorder under it.
    walkRecorder = std::make_shared<WalkRecorder>(*this);

    // The recorder takes every event from now on, so a press on the strip would never see its release, and would
    // claim the release of a later press that it refused.
    ForgetInput();
    rewindRecord.Close();
    AnnounceRecording(true);
    return true;
}

bool Storyboard::CancelRecordWalk()
{
    // Without a recording nothing is announced, so `PrepareToEdit` can call this every time.
    if (!EndRecording()) {
        return false;
    }
    AnnounceRecording(false);
    return true;
}

void Storyboard::WalkRecorded(WalkRecorder* recorder)
{
    // A recorder that was cancelled or replaced no longer matches, and its late report is dropped.
    if (!recorder || recorder != walkRecorder.get()) {
        return;
    }
    // Holds the recorder until the editor has received the walk, as the storyboard has given up
    // its own pointer by then.
    const auto finished = EndRecording();
    AnnounceRecording(false);
    if (shotEditor) {
        shotEditor->WalkRecorded(finished.get());
    }
}

std::shared_ptr<WalkRecorder> Storyboard::EndRecording()
{
    // Cleared before `Stop`, so that a call coming back from there finds no recording and can't
    // end it a second time.
    auto recorder = std::exchange(walkRecorder, nullptr);
    if (recorder) {
        recorder->Stop();
    }
    return recorder;
}

void Storyboard::AnnounceRecording(bool recording)
{
    RequestRedraw(cameraOperations);
    // The redraw request may reach the host, which may start or end a recording. News that is no
    // longer true is not passed on.
    if (shotEditor && IsRecordingWalk() == recording) {
        shotEditor->OnRecordWalkChanged(recording);
    }
}

} // namespace Orvanto
