/*
 * Edits one shot of a sequence. UpdateData(true) stores the controls in the shot and
 * UpdateData(false) fills them from it, while recording, preview and thumbnails are left to the
 * storyboard. The current shot is saved before another replaces it and before a preview starts.
 * Shot, sequence and storyboard may each be absent.
 */
#include <Orvanto/storyboard/ShotEditor.h>

#include "camera/EngineCalls.h"
#include "storyboard/StoredCamera.h"
#include "storyboard/WalkRecorder.h"

#include <Orvanto/storyboard/Storyboard.h>

namespace Orvanto {
namespace {

// Keeps a shot from ending before its recorded walk does: 12.31 s becomes 12.4 s.
double RoundUpToTenths(double seconds)
{
    return std::ceil(10 * seconds) / 10;
}

} // namespace

bool ShotEditor::SetShot(Sequence* newSequence, ShotSpecification* newShot)
{
    // Saving the old shot can set off callbacks that delete the new objects, so both are held
    // weakly until it is done.
    const WeakPointer<Sequence> nextSequence = newSequence;
    const WeakPointer<ShotSpecification> nextShot = newShot;
    SaveChanges();
    sequence = nextSequence;
    shot = nextShot;
    if (sequence && shot) {
        UpdateData(false);
    } else {
        SetVisible(false);
    }
    return true;
}

bool ShotEditor::Show()
{
    if (!sequence || !shot) {
        return false;
    }
    SetVisible(true);
    return true;
}

void ShotEditor::SetStoryboard(Storyboard* newStoryboard)
{
    storyboard = newStoryboard;
}

bool ShotEditor::SaveChanges()
{
    // Comes before the test for a shot, so a running recording is dropped even when there is
    // nothing to save.
    CancelRecordWalk();
    if (!shot) {
        return false;
    }
    const bool saved = UpdateData(true);
    if (storyboard) {
        storyboard->StopPlayback();
        storyboard->RefreshThumbnail(sequence, shot);
    }
    return saved;
}

void ShotEditor::WalkRecorded(WalkRecorder* recorder)
{
    if (!recorder) {
        return;
    }
    if (sequence && shot) {
        // The path must hold at least one element: its first gives the camera and its last the
        // duration.
        const WalkRecorder::Path& path = recorder->GetPath();
        shot->SetShotType(ShotSpecification::SHOT_TYPE_RECORDED_WALK);
        shot->SetCameraParameters(path.front().camera);
        shot->SetCameraPosition(TARGET_CAM_POS_START);
        shot->SetDuration(RoundUpToTenths(path.back().time));
        // Without this a second recording would be added to the first.
        shot->ClearRecordedElements();
        for (const auto& element : path) {
            shot->AddRecordedElement(element);
        }
        if (storyboard) {
            storyboard->RefreshThumbnail(sequence, shot);
        }
    }
    UpdateData(false);
}

const DynamicIcon2D* ShotEditor::GetThumbnail() const
{
    return storyboard ? storyboard->GetThumbnail(shot) : nullptr;
}

bool ShotEditor::CanRecordWalk() const
{
    return storyboard && storyboard->CanRecordWalk();
}

bool ShotEditor::IsRecordingWalk() const
{
    return storyboard && storyboard->IsRecordingWalk();
}

void ShotEditor::CancelRecordWalk()
{
    if (storyboard) {
        storyboard->CancelRecordWalk();
    }
}

void ShotEditor::RecordWalk()
{
    if (storyboard) {
        storyboard->BeginRecordWalk();
    }
}

void ShotEditor::PreviewShot(bool loop)
{
    // A call during a preview only stops it, and saves nothing.
    if (storyboard && storyboard->IsPreviewing()) {
        storyboard->StopPlayback();
        return;
    }
    SaveChanges();
    if (storyboard) {
        storyboard->PreviewShot(shot, loop);
    }
}

void ShotEditor::ResetCamera()
{
    // Without a storyboard or an engine the camera stays as it was, but the controls are still
    // saved.
    if (!SaveControls()) {
        return;
    }
    if (CameraOperations* const engine = storyboard ? storyboard->GetOrvanto() : nullptr) {
        shot->SetCameraParameters(ToStore(HostCamera(*engine)));
    }
    SaveChanges();
}

bool ShotEditor::ResetParameters()
{
    // The controls are stored before the reset. The other way round, their old values would
    // overwrite the defaults.
    if (!storyboard || !SaveControls() || !storyboard->ResetShotToDefaults(shot)) {
        return false;
    }
    UpdateData(false);
    return true;
}

/// Says whether there is a shot afterwards.
bool ShotEditor::SaveControls()
{
    if (shot) {
        UpdateData(true);
    }
    // Tested again, because the update may have led to the shot's deletion.
    return shot != nullptr;
}

} // namespace Orvanto
