#pragma once

#include <Orvanto/storyboard/Story.h>

namespace Orvanto {

class DynamicIcon2D;
class Storyboard;
class WalkRecorder;

/// The host's dialog for one shot. The host draws it and implements the pure operations; its buttons call the protected
/// actions. Without an editor the storyboard creates no shots.
///
///     bool ShotDialog::UpdateData(bool save)
///     {
///         save ? GetShot()->SetDuration(duration.Value()) : duration.Show(GetShot()->GetDuration());
///         return true;
///     }
///
///     dialog.SetStoryboard(&storyboard);
///     storyboard.SetShotEditor(&dialog);
class ORVANTO_API ShotEditor : public Watchable {
public:
    virtual ~ShotEditor() = default;

    /// Saves the shot before, then loads this one. With either null it hides the dialog. Always true.
    virtual bool SetShot(Sequence* newSequence, ShotSpecification* newShot);

    /// False without a shot.
    virtual bool Show();

    virtual bool IsVisible() = 0;
    virtual void OnPreviewChanged(bool previewing) = 0;
    virtual void OnRecordWalkChanged(bool recording) = 0;
    virtual void SetVisible(bool visible) = 0;

    /// Copies the controls into the shot when `save` is set, and the shot into the controls otherwise. There is a shot,
    /// except at the end of a walk that was recorded without one.
    virtual bool UpdateData(bool save) = 0;

    /// Null also once the shot has been destroyed.
    ShotSpecification* GetShot() const { return shot; }

    void SetStoryboard(Storyboard* newStoryboard);

    /// Saves the controls, ends playback and recording, and renews the shot's pictures. Gives the result of
    /// `UpdateData`, or false without a shot.
    bool SaveChanges();

    /// For the storyboard: makes the shot play the walk that has just ended.
    void WalkRecorded(WalkRecorder* recorder);

protected:
    ShotEditor() = default;
    ShotEditor(const ShotEditor&) = default;
    ShotEditor& operator=(const ShotEditor&) = default;

    Sequence* GetSequence() const { return sequence; }

    /// The storyboard's picture of the shot, valid until the next edit. May be null.
    const DynamicIcon2D* GetThumbnail() const;

    bool CanRecordWalk() const;
    bool IsRecordingWalk() const;
    void CancelRecordWalk();

    /// The user's next drag in the viewport is recorded into the shot.
    void RecordWalk();

    /// Saves the shot and plays it, or stops a preview that runs.
    void PreviewShot(bool loop);

    /// Gives the shot the present view.
    void ResetCamera();

    /// Gives the shot the usual distances and angles of its type.
    bool ResetParameters();

private:
    bool SaveControls();

    WeakPointer<Storyboard> storyboard;
    WeakPointer<ShotSpecification> shot;
    WeakPointer<Sequence> sequence;
};

} // namespace Orvanto
