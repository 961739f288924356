#pragma once

#include <Orvanto/interaction/Gesture.h>
#include <Orvanto/interaction/ObserverSet.h>
#include <Orvanto/interaction/RendererHandles.h>
#include <Orvanto/storyboard/ShotEditor.h>
#include <Orvanto/storyboard/UndoQueue.h>

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <vector>

namespace Orvanto {

class OverlayPass;
class RewindHistory;
class StoryboardObserver;

/// Shows a story as a strip of pictures, and plays and edits it. From the bottom up the strip has a row of sequences, a
/// row with the shots of the open sequence, and a title bar. A click opens a sequence or selects a shot, a drag scrolls
/// a row, and a drag with Ctrl reorders it.
///
///     storyboard.SetShotEditor(&dialog);
///     storyboard.SetUndoQueue(&queue);
///     viewManager.SetStoryboard(&storyboard);
///     viewManager.Create();
///     storyboard.SetStory(LoadStory());
///     storyboard.SetVisible(true);
///
/// Playback moves from shot to shot in `Draw`, so it runs for as long as the host draws when it is asked to. Pointer
/// positions are overlay pixels, y upward. A null story, sequence or shot gives false or null and changes nothing.
class ORVANTO_API Storyboard : public Watchable {
public:
    enum Mode : std::int32_t {
        MODE_EDIT = 0,
        MODE_PLAYBACK_ONLY = 1, ///< Nothing can be edited, and playback hides the strip and the pointer.
    };

    /// The controls that `StoryboardObserver::OnUserAction` reports.
    enum Action : std::int32_t {
        ACTION_PLAY_STORY = 0,
        ACTION_PAUSE = 1,
        ACTION_RESUME = 2,
        ACTION_STOP = 3,
        ACTION_LOOP_ON = 4,
        ACTION_LOOP_OFF = 5,
        ACTION_CLOSE = 6,
        ACTION_NEW_SEQUENCE = 7,
        ACTION_PLAY_SEQUENCE = 8,
        ACTION_PAUSE_SEQUENCE = 9,
        ACTION_RESUME_SEQUENCE = 10,
        ACTION_TARGET_SEQUENCE = 11,
        ACTION_SELECT_SEQUENCE = 12,
        ACTION_DESELECT_SEQUENCE = 13,
        ACTION_NEW_SHOT = 14,
        ACTION_PLAY_SHOT = 15,
        ACTION_PAUSE_SHOT = 16,
        ACTION_RESUME_SHOT = 17,
        ACTION_TARGET_SHOT = 18,
        ACTION_SELECT_SHOT = 19,
    };

    /// One slide of the sequence row, and what the slides of both rows have. The layout makes the slides and the pass
    /// over the pointer sets their flags, so an override of `DrawSequenceDisplayElement` finds here all that the slide
    /// shows.
    struct DisplayElement {
        enum Type : std::int32_t {
            ELEMENT_TYPE_SEQUENCE = 0,
            ELEMENT_TYPE_SHOT = 1,
        };

        /// The one shown, or the one that holds the shot shown. Null for the blank slide that makes a new sequence, and
        /// once the sequence is deleted.
        WeakPointer<Sequence> sequence;
        Box2 bounds;                        ///< Overlay pixels.
        DynamicIcon2D* thumbnail = nullptr; ///< Borrowed from the strip, like the label.
        DynamicIcon2D* label = nullptr;     ///< The name, along the slide's lower edge.
        Story* story = nullptr;
        bool highlighted = false; ///< The topmost slide under the pointer.
        bool selected = false;    ///< The open sequence, or its selected shot.

        // The pointer is on the play or the target button. They count only on the highlighted slide: a slide that the
        // pointer has left keeps the ones it had.
        bool playHot = false;
        bool targetHot = false;

        /// The copy of a grabbed slide that follows the pointer. It comes after the other slides of its row, but before
        /// the blank shot.
        bool dragImage = false;

        // The grabbed slide would land in the gap before or after this one. Of the two slides beside the gap, the one
        // that lies on top is marked.
        bool dropBefore = false;
        bool dropAfter = false;

        // In the stack at either end of the row.
        bool stackedLeft = false;
        bool stackedRight = false;
    };

    /// One slide of the shot row.
    struct ShotDisplayElement : DisplayElement {
        /// Null for the blank slide that makes a new shot, and once the shot is deleted.
        WeakPointer<ShotSpecification> shot;
        bool menuOpen = false; ///< The host's menu was opened for this shot.
    };

    Storyboard();
    Storyboard(const Storyboard&) = delete;
    Storyboard& operator=(const Storyboard&) = delete;

    /// Gives everything back and ends a walk, without telling the observers or the editor.
    virtual ~Storyboard();

    // Wiring. Everything is borrowed, and may be null. Replacing the engine, the renderer or the history ends what was
    // running on the one before.

    virtual void SetOrvanto(CameraOperations* engine);
    CameraOperations* GetOrvanto() const { return cameraOperations; }
    virtual void SetRenderer(Renderer* newRenderer);
    virtual void SetRewindHistory(RewindHistory* history);
    virtual void SetShotEditor(ShotEditor* editor) { shotEditor = editor; }

    /// Without a queue edits can't be undone.
    virtual void SetUndoQueue(UndoQueue* queue) { undoQueue = queue; }

    /// False for null.
    bool AddObserver(StoryboardObserver* observer) { return observers.Add(observer); }
    void RemoveObserver(StoryboardObserver* observer) { observers.Remove(observer); }

    /// Starts with an empty story. Always true.
    virtual bool Create();

    /// Deletes the story, hides the strip and forgets the shot editor. Always true.
    virtual bool Destroy();

    /// Also moves playback on and draws its fades, so call it while the strip is hidden too.
    virtual void Draw();

    // Input. While a walk is recorded it all goes to the walk, and gives false.

    /// True while a slide is dragged.
    virtual bool OnMouseMove(int x, int y);

    /// True for a press on the strip, and for its release.
    virtual bool OnLeftMouseDown(int x, int y);
    virtual bool OnLeftMouseUp(int x, int y);

    /// True where `OpenMenu` has a menu.
    virtual bool OnRightMouseDown(int x, int y);

    /// Always false: others may want the key too.
    virtual bool OnKeyDown(KeyID key);
    virtual bool OnKeyUp(KeyID key);

    /// Opens the host's menu for the shot under the pointer, which `GetShotForOpenMenu` then names.
    virtual bool OpenMenu();
    ShotSpecification* GetShotForOpenMenu() const;

    /// Ends a press, a drag or a walk whose release will never come. Nothing is clicked, dropped or recorded.
    void CancelGesture();

    bool IsMouseInRegion() const { return hover.inRegion; }
    bool DraggingStoryBoardItem() const { return press && press->dragging; }

    /// For what is under the pointer. Valid until the next call that changes anything.
    const std::wstring& GetTooltip() const;

    // Appearance

    /// Hiding closes the shot editor. Playback goes on.
    void SetVisible(bool show);
    bool IsVisible() const { return visible; }

    void SetMode(Mode newMode);
    Mode GetMode() const { return mode; }

    /// The lower left corner of the strip's space, from which it keeps a margin.
    void SetPosition(int x, int y);

    /// Scales every size. A factor that is not above 0 and at most 1000 is ignored.
    void SetScaleFactor(float factor);

    void SetViewportSize(int width, int height);

    // The story

    /// Takes `newStory` over and deletes the one before.
    void SetStory(Story* newStory);
    void ResetToEmptyStory();

    /// Null before `Create` and after `Destroy`.
    const Story* GetStory() const { return story.get(); }

    /// Null unless the shot is one of the open sequence's.
    Sequence* GetSequenceForShot(ShotSpecification* shot) const;

    /// Null until the shot has been shown or edited.
    const DynamicIcon2D* GetThumbnail(ShotSpecification* shot) const;

    // Playback, of any story. It needs the engine, and makes one element in the rewind history.

    /// False when there is no first shot, or it can't be played.
    bool PlaybackStory(Story* played);
    bool PlaybackSequence(Sequence* sequence);
    bool PlaybackSingleShot(ShotSpecification* shot);

    /// Plays a shot and then returns to the present view, leaving no trace in the history.
    bool PreviewShot(ShotSpecification* shot, bool repeat);

    /// A preview is stopped instead.
    bool PausePlayback();
    bool ResumePlayback();

    /// Leaves the camera where it is, and also ends a pause.
    bool StopPlayback();

    /// True for a preview too, and false in a pause.
    bool IsPlayingBack() const { return state == State::Playing || state == State::Previewing; }
    bool IsPreviewing() const { return state == State::Previewing; }

    /// Moves the camera swiftly to the shot's stored view, or to that of the sequence's first shot.
    bool TargetShot(ShotSpecification* shot);
    bool TargetSequence(Sequence* sequence);

    // Editing, in `MODE_EDIT` only. Shots can be deleted, edited and moved only while their sequence is open.

    /// Appends a shot of the present view and opens it in the editor. Null without an engine or an editor.
    ShotSpecification* CreateShot(Sequence* sequence);

    /// A sequence goes with its last shot.
    void DeleteShot(ShotSpecification* shot);

    void EditShot(ShotSpecification* shot);
    ShotSpecification* GetShotInShotEditor() const { return shotEditor ? shotEditor->GetShot() : nullptr; }
    void CloseShotEditor();

    /// A null `before` is the end.
    void MoveShot(ShotSpecification* moved, ShotSpecification* before);
    void MoveSequence(Sequence* moved, Sequence* before);

    /// Renews the pictures and names of a shot and its sequence, after either was changed.
    void RefreshThumbnail(Sequence* sequence, ShotSpecification* shot);

    /// Gives the shot distances and angles that suit its type and its view. False for a value that is no shot type.
    bool ResetShotToDefaults(ShotSpecification* shot);

    // Recording a walk into the shot that is being edited

    /// It takes a perspective view, or leave to switch to one.
    bool CanRecordWalk() const;

    /// The next press starts the walk and its release ends the recording. Shift rises and sinks, Cancel abandons.
    bool BeginRecordWalk();

    /// False when nothing is being recorded.
    bool CancelRecordWalk();
    bool IsRecordingWalk() const { return walkRecorder != nullptr; }

    /// For the running recorder, whose walk has ended. Any other is ignored.
    void WalkRecorded(WalkRecorder* recorder);

protected:
    /// Deletes the story with its pictures.
    void ClearAll();

    /// Cuts to the shot's stored view, starts it, and opens the history's record.
    bool BeginShot(ShotSpecification* shot);

    /// How long the fade into a shot takes to clear, in seconds, and its grey level: 0 black, 1 white. Both 0 for a
    /// shot that cuts.
    virtual void GetFadeTransition(ShotSpecification* shot, float& halfTime, float& level);

    /// Shows a change that was made to the story.
    void RebuildDisplayElements();

    /// Brings the layout and the hover up to date, and asks for a redraw if either changed.
    void Update();

    /// The two halves of `Update`. Each says whether it changed anything.
    bool UpdateDisplay();
    bool UpdatePosition();

    /// The title bar's part of `UpdatePosition`. Sets `changed` when the button under the pointer is another one, and
    /// `inRegion` when the pointer is over the bar; clears neither.
    virtual void UpdateTitleBarRegion(bool& changed, bool& inRegion);

    /// Carries out a click on what is under the pointer. False when that is no slide.
    bool UpdateSelection();

    /// Keeps the sequence row from scrolling out of reach.
    void UpdateOffset();

    Sequence* FindHighlightedSequence() const;
    ShotSpecification* FindHighlightedShot() const;

    /// Which of two slides of a row covers the other.
    bool IsFirstAboveSecondSlide(DisplayElement::Type type, int first, int second) const;

    /// Only an empty one, and past undoing.
    void DeleteSequence(Sequence* sequence);

    /// The next layout makes it anew.
    void DeleteSequenceTextLabel(Sequence* sequence);
    void DeleteSequenceThumbnail(Sequence* sequence);

    /// Gives the second the lowest numbered name that is free in the first.
    void GenerateSequenceName(const Story* owner, Sequence* sequence) const;
    void GenerateShotName(const Sequence* owner, ShotSpecification* shot) const;

    // The layout. Each operation that adds slides to a row says whether that row was empty before.

    /// The sequence row of a story, with the shot row of its open sequence. The picture of a grabbed sequence comes
    /// last in its row, and that of a grabbed shot just before the blank shot. False for null.
    virtual bool UpdateStory(Story* shown);

    /// Adds the slide of a sequence, or for null the blank one that makes a new sequence, at the place that the layout
    /// has reached. `direction` is below 0 for a slide in the left stack and above 0 for one in the right stack. An
    /// open sequence's shot row follows it, and a first shot there also counts as a row begun.
    virtual bool UpdateSequence(Story* shown, Sequence* sequence, float direction);

    /// Moves a shot's slide from its `natural` place into the stack at either end of the row when it lies beyond it,
    /// and writes the place into `placed` and into `element`'s bounds, with its stack. `rightLimit` is where the right
    /// stack ends, and `index` is the shot's in `sequence`. True when the shot row is still empty.
    virtual bool SetShotElementPositionAndStacking(int rightLimit, const DisplayElement& sequenceElement,
                                                   const Sequence* sequence, ShotSpecification* shot,
                                                   const Box2& natural, Box2& placed, std::size_t index,
                                                   ShotDisplayElement& element);

    /// When the slide shows what is grabbed, makes the copy of it that follows the pointer, with copies of its
    /// pictures (which have these bounds). The copy owns them.
    virtual void SetDraggingSequenceElement(DisplayElement& element, DynamicIcon2D* thumbnail, Box2& thumbnailBounds,
                                            DynamicIcon2D* label, Box2& labelBounds);
    virtual void SetDraggingShotElement(ShotDisplayElement& element, DynamicIcon2D* thumbnail, Box2& thumbnailBounds,
                                        Box2& labelBounds);

    /// Gives the slide its pictures.
    virtual void SetSequenceElementThumbnailAndTextLabel(Sequence* sequence, DisplayElement& element);

    /// The picture or the name that the slide shows, made when it is missing, and placed on the slide. The place is
    /// also written to `bounds`. Null for a sequence without shots, and without a renderer.
    virtual DynamicIcon2D* GetSequenceElementThumbnail(Sequence* sequence, const DisplayElement& element, Box2& bounds);
    virtual DynamicIcon2D* GetSequenceElementTextLabel(Sequence* sequence, const DisplayElement& element, Box2& bounds);
    virtual DynamicIcon2D* GetShotElementThumbnail(ShotSpecification* shot, const ShotDisplayElement& element,
                                                   Box2& bounds);
    virtual DynamicIcon2D* GetShotElementTextLabel(ShotSpecification* shot, const ShotDisplayElement& element,
                                                   Box2& bounds);

    /// Asks the host for a picture of the shot's stored view, or for the name in a box of this size. The storyboard
    /// hands what it gets back to `Renderer::DeleteDynamicIcon`. Null without a renderer.
    virtual DynamicIcon2D* CreateThumbnail(ShotSpecification* shot, int width, int height);
    virtual DynamicIcon2D* CreateTextLabel(Sequence* sequence, float fontSize, int width, int height);
    virtual DynamicIcon2D* CreateTextLabel(ShotSpecification* shot, float fontSize, int width, int height);

    /// Draws a slide in the pass of `Draw`; they draw nothing at any other time.
    virtual void DrawSequenceDisplayElement(DisplayElement& element);
    virtual void DrawShotDisplayElement(ShotDisplayElement& element);

    // Pixels at the present scale
    int GetSequenceBoxOrigin() const { return Scaled(15); }
    int GetSequenceBoxOverlap() const { return Scaled(5); }
    int GetSequenceBoxSize() const { return Scaled(128); }
    int GetSequenceBoxSpacing() const { return Scaled(6); }
    float GetSequenceTextFontSize() const { return 10 * scale; }
    int GetSequenceTextHeight() const { return Scaled(16); }
    int GetSequenceTextWidth() const { return Scaled(128); }
    int GetSequenceThumbnailWidth() const { return Scaled(126); }
    int GetSequenceThumbnailHeight() const { return Scaled(109); }
    int GetShotBoxSize() const { return Scaled(64); }
    int GetShotBoxSpacing() const { return Scaled(6); }
    float GetShotTextFontSize() const { return 10 * scale; }
    int GetShotTextHeight() const { return Scaled(16); }
    int GetShotTextWidth() const { return Scaled(64); }
    int GetShotThumbnailWidth() const { return Scaled(62); }
    int GetShotThumbnailHeight() const { return Scaled(45); }

private:
    friend class StoryboardUndoCommand;
    friend class WalkRecorder;

    enum class State {
        Idle,
        Playing,
        Previewing,
        Paused
    };
    enum class TitleButton {
        None,
        Play,
        Stop,
        Loop,
        Close
    };
    /// A shot, and as much around it as is being played.
    struct Playhead {
        WeakPointer<Story> story;
        WeakPointer<Sequence> sequence;
        WeakPointer<ShotSpecification> shot;
    };

    /// What hides the scene during a fade.
    struct Cover {
        float level = 0;
        float opacity = 0;
    };

    /// What the pointer is over, beside the flags of the slides.
    struct Hover {
        bool inRegion = false;
        TitleButton button = TitleButton::None;
    };

    struct Press {
        Vector2 origin;
        bool inSequenceRow = false;
        bool dragging = false;
        WeakPointer<Sequence> sequence; ///< What Ctrl has grabbed.
        WeakPointer<ShotSpecification> shot;
    };

    /// What the strip keeps for a shot or a sequence. `owner` tells a new one from a dead one at the same address.
    struct Entry {
        WeakPointer<const Watchable> owner;
        HostIcon thumbnail;
        HostIcon label;
        WeakPointer<ShotSpecification> pictured; ///< Of a sequence: the shot that its thumbnail shows.
        WeakPointer<ShotSpecification> selected; ///< Of a sequence.
    };

    using Entries = std::map<const Watchable*, Entry>;

    /// The copy of a grabbed slide that follows the pointer, with copies of its pictures. Its `dragImage` says whether
    /// the last layout made it, and so put it at the end of the row.
    template <typename Element>
    struct DragImage {
        Element element;
        std::optional<DynamicIcon2D> thumbnail;
        std::optional<DynamicIcon2D> label;
    };

    int Scaled(float pixels) const { return static_cast<int>(pixels * scale); }
    void HoldImages();
    void LoadTexts();
    Sequence* SequenceHolding(const ShotSpecification* shot) const;

    // Layout
    void InvalidateLayout() { laidOut = false; }
    bool LayOutShots(const DisplayElement& parent);
    template <typename Element>
    void MakeDragImage(DragImage<Element>& image, const Element& element, const DynamicIcon2D* thumbnail,
                       const Box2& thumbnailBounds, const DynamicIcon2D* label, const Box2& labelBounds);
    int SlideSize(DisplayElement::Type type) const;
    int TextHeight(DisplayElement::Type type) const;
    int GapOffset(DisplayElement::Type type) const;
    Box2 ThumbnailBounds(DisplayElement::Type type, const DisplayElement& element) const;
    Box2 LabelBounds(DisplayElement::Type type, const DisplayElement& element) const;
    Box2 BoundsOf(TitleButton button) const;
    Entry& EntryOf(const Sequence* sequence) { return EntryIn(sequenceEntries, sequence); }
    Entry& EntryOf(const ShotSpecification* shot) { return EntryIn(shotEntries, shot); }
    Entry& EntryIn(Entries& kept, const Watchable* owner);
    Entry& PicturesOf(ShotSpecification& shot);
    HostIcon Owned(DynamicIcon2D* icon) const { return OwnIcon(renderer, icon); }
    void DropEntry(const Sequence* sequence);
    void DropEntry(const ShotSpecification* shot);
    void DeleteAllPictures();

    // Hover
    bool MarkRow(DisplayElement::Type type, bool& inRegion);
    void MarkButtons(DisplayElement::Type type, DisplayElement& element) const;
    void MarkDropPlace(DisplayElement::Type type);
    std::size_t RowSize(DisplayElement::Type type) const;
    DisplayElement* SlideAt(DisplayElement::Type type, std::size_t index);
    const DisplayElement* SlideAt(DisplayElement::Type type, std::size_t index) const;
    const DisplayElement* Highlighted(DisplayElement::Type type) const;
    static ShotSpecification* ShotOn(DisplayElement::Type type, const DisplayElement& element);
    static bool IsBlank(DisplayElement::Type type, const DisplayElement& element);
    bool IsGrabbing(DisplayElement::Type type) const;
    bool IsGrabbed(DisplayElement::Type type, const DisplayElement& element) const;
    bool IsAtPlayhead(DisplayElement::Type type, const DisplayElement& element) const;
    bool IsPlaying(DisplayElement::Type type, const DisplayElement& element) const
    {
        return IsPlayingBack() && IsAtPlayhead(type, element);
    }
    const std::wstring& TooltipOf(DisplayElement::Type type, const DisplayElement& element) const;
    const std::wstring& TooltipText(StringID id) const;

    // Input
    void MovePointer(int x, int y);
    void Scroll(double dx);
    void Drop(const Press& ended);
    void EndPress();
    void ForgetInput();
    void Report(Action action);
    void PressTitleButton(TitleButton button);
    void TogglePlayback();
    void ClickSlide(DisplayElement::Type type, const DisplayElement& element);
    void ClickPlay(DisplayElement::Type type, const DisplayElement& element);
    void ClickSequence(const DisplayElement& element);
    void Open(Sequence* sequence);
    void Select(Sequence* sequence, ShotSpecification* shot);
    bool CanOpenMenu() const;
    ShotSpecification* FirstShotWith(bool ShotDisplayElement::*flag) const;

    // Drawing
    void DrawTitleBar(const OverlayPass& pass) const;
    void DrawSequences();
    void DrawShots();
    void DrawHeldBackSequence();
    void DrawSlide(DisplayElement::Type type, const DisplayElement& element) const;

    // Playback
    template <typename Announcement>
    bool Play(const Playhead& start, const Announcement& announce);
    void TellEditorOfPreview(bool previewing);

    /// Tells, when called later, whether the storyboard still has the engine and the history that it has now, and was
    /// not destroyed in between.
    std::function<bool()> WatchWiring() const;
    void OpenRecord();
    bool CutTo(ShotSpecification* shot);
    void EndPlayback();
    void AnnounceStop();
    Cover StepPlayback();
    Cover MoveOn();
    Playhead Following() const;
    ShotSpecification* FadeAfter(const Playhead& next) const;
    Cover FadeOfRunningShot();
    Cover CoverNear(ShotSpecification* shot, double seconds);

    // Editing
    Sequence* CreateSequence();
    Sequence* PrepareToEdit(ShotSpecification* shot);
    void OpenInEditor(Sequence* sequence, ShotSpecification* shot);
    void Perform(std::unique_ptr<UndoCommand> command);
    void LetGoOf(Sequence* sequence);
    void LetGoOf(ShotSpecification* shot);
    bool IsReadyToRecord() const;
    std::shared_ptr<WalkRecorder> EndRecording();
    void AnnounceRecording(bool recording);

    CameraOperations* cameraOperations = nullptr;
    Renderer* renderer = nullptr;
    RewindHistory* rewindHistory = nullptr;
    WeakPointer<ShotEditor> shotEditor;
    WeakPointer<UndoQueue> undoQueue;
    ObserverSet<StoryboardObserver> observers;

    Mode mode = MODE_EDIT;
    bool created = false;
    unsigned destroys = 0; ///< Tells `Create` whether an observer destroyed the storyboard meanwhile.
    bool visible = false;
    int viewportWidth = 0;
    int viewportHeight = 0;
    Vector2 position{15, 15};
    float scale = 1;

    std::unique_ptr<Story> story;
    WeakPointer<Sequence> openSequence; ///< It may be out of the story for a while, and is open again on its return.
    Entries sequenceEntries;
    Entries shotEntries;

    // The slides borrow the entries' pictures, and so are drawn only while the layout is valid.
    std::vector<DisplayElement> sequenceElements;
    std::vector<ShotDisplayElement> shotElements;
    bool laidOut = false;
    int openSequenceIndex = -1;
    double stripOffset = 0; ///< How far each row is scrolled, in pixels.
    double shotRowOffset = 0;
    Vector2 layoutCorner;     ///< Where the layout puts the next sequence's slide: its corner of least x and y.
    int leftStackedShots = 0; ///< Of the shot row being laid out.
    int rightStackedShots = 0;
    DragImage<DisplayElement> draggedSequenceImage;
    DragImage<ShotDisplayElement> draggedShotImage;

    /// Set while `Draw` has its pass open.
    const OverlayPass* drawingPass = nullptr;
    bool editorShown = false;

    std::optional<Vector2> pointer; ///< Unknown from hiding until the next event.
    Hover hover;
    std::optional<Press> press;
    bool ctrlDown = false;

    State state = State::Idle;
    Playhead playhead;
    bool loop = false;
    bool previewLoop = false;
    double pausedElapsedTime = 0;
    std::optional<CameraParameters> cameraBeforePreview; ///< Saved once the preview is about to leave it.
    RewindRecord rewindRecord;

    /// Shared with the handler that is calling it, as the host may cancel the recording from within.
    std::shared_ptr<WalkRecorder> walkRecorder;

    TextureUses images;
    bool imagesHeld = false;         ///< Not yet while the strip is being shown, whose images are loaded last.
    bool drawnWithoutImages = false; ///< Drawn meanwhile, so the host is asked again once they are loaded.
    HostIcon walkTipHUD;
    HostIcon walkHUD;
    std::map<StringID, std::wstring> tooltips;
};

/// Hears what happens on a storyboard, once it has been given to `Storyboard::AddObserver`. A notification may call any
/// operation of the storyboard. News that this makes untrue is not passed on to the remaining observers.
class ORVANTO_API StoryboardObserver {
public:
    virtual ~StoryboardObserver() = default;

    virtual void OnStoryboardShown(Storyboard::Mode mode) = 0;
    virtual void OnStoryboardHidden() = 0;

    /// Sent only while the strip is visible.
    virtual void OnModeChanged(Storyboard::Mode mode) = 0;

    /// A `Storyboard::Action`, before it is carried out.
    virtual void OnUserAction(int action) = 0;

    virtual void OnShotCreated() = 0;

    /// Each comes before the camera moves.
    virtual void OnStoryPlaybackStarted(Story* story) = 0;
    virtual void OnSequencePlaybackStarted(Sequence* sequence) = 0;
    virtual void OnShotPlaybackStarted(ShotSpecification* shot) = 0;
    virtual void OnShotPreviewStarted(ShotSpecification* shot, bool loop) = 0;

    /// Also for a pause, whose stop then sends nothing.
    virtual void OnPlaybackStopped() = 0;
    virtual void OnPlaybackResumed() = 0;

    virtual void OnShotTargeted(ShotSpecification* shot) = 0;

protected:
    explicit StoryboardObserver(Storyboard* storyboard) : storyboard(storyboard) {}

    Storyboard* GetStoryboard() const { return storyboard; }

private:
    Storyboard* storyboard;
};

} // namespace Orvanto
