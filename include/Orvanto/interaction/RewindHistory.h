#pragma once

#include <Orvanto/interaction/ObserverSet.h>
#include <Orvanto/interaction/Renderer.h>

#include <memory>
#include <vector>

namespace Orvanto {

class CameraOperations;
class RewindHistory;

/// Hears what happens to a history, once it has been given to `RewindHistory::AddObserver`.
class ORVANTO_API RewindHistoryObserver {
public:
    virtual ~RewindHistoryObserver() = default;

    /// Not sent for an added element, though that becomes the current one.
    virtual void OnCurrentElementChanged(int index) = 0;
    virtual void OnElementAdded(int index, const CameraParameters& camera) = 0;

    /// Not sent when the new view shows nothing of the scene.
    virtual void OnElementUpdated(int index, const CameraParameters& camera) = 0;

    /// Sent while the element is still there.
    virtual void OnElementRemoved(int index) = 0;
    virtual void OnHistoryCleared() = 0;
    virtual void OnTimelineClosed() = 0;
    virtual void OnTimelineOpened() = 0;

    /// The element that has most of the bracket, and its share from 0 to 1.
    virtual void OnTimelineSlid(int index, double weight) = 0;

    RewindHistory* GetHistory() const { return history; }

protected:
    explicit RewindHistoryObserver(RewindHistory* history) : history(history) {}

private:
    RewindHistory* history;
};

/// The views that the user has passed through, oldest first, and the filmstrip that scrubs through them. It only keeps
/// cameras and hands them out; it never moves the host's.
///
/// Whatever moves the camera brackets the move, and the history decides whether it is worth an element:
///
///     history.BeginElementRecord(before);
///     history.EndElementRecord(after);
///
///     if (history.ShiftBackOneElement() && history.GetTransitionCamera(camera)) {
///         engine.BeginShot(TransitionShotParameters{camera, 1.0, 0.5});
///     }
class ORVANTO_API RewindHistory {
public:
    /// The images that `Draw` needs to be in use.
    static constexpr TextureID timelineImages[] = {ID_TEX_GDborderI, ID_TEX_GDborderA, ID_TEX_GDbracket,
                                                   ID_TEX_GDbracketS, ID_TEX_GDrewind};

    RewindHistory();
    RewindHistory(const RewindHistory&) = delete;
    RewindHistory& operator=(const RewindHistory&) = delete;

    /// Tells no observer. Thumbnails that are left go back to the renderer, if that still exists.
    ~RewindHistory();

    /// Without an engine no two cameras count as equal.
    void SetOrvanto(CameraOperations* engine) { cameraOperations = engine; }

    /// Without a renderer no thumbnail is made or destroyed.
    void SetRenderer(Renderer* newRenderer) { renderer = Renderer::WeakReference(newRenderer); }
    void SetViewportSize(int width, int height);

    /// The side of the square thumbnails and the gap between them, in pixels.
    void SetThumbnailSize(float size);
    float GetThumbnailSize() const { return thumbnailSize; }
    void SetThumbnailGapSize(float size) { thumbnailGapSize = size; }

    /// The oldest elements make room. 0 is no limit.
    void SetMaxHistorySize(unsigned int size);
    unsigned int GetMaxHistorySize() const { return maxHistorySize; }

    /// Whether the bracket snaps onto a thumbnail that it comes close to.
    void SetSnappingEnabled(bool enabled) { snappingEnabled = enabled; }
    bool IsSnappingEnabled() const { return snappingEnabled; }

    void SetRecordEnabled(bool enabled) { recordEnabled = enabled; }
    bool GetRecordEnabled() const { return recordEnabled; }

    /// False for null.
    bool AddObserver(RewindHistoryObserver* observer) { return observers.Add(observer); }
    void RemoveObserver(RewindHistoryObserver* observer) { observers.Remove(observer); }

    // Recording

    /// A move starts: `camera` becomes the current element's view and the newer elements go. False while recording is
    /// off or the timeline is open.
    bool BeginElementRecord(const CameraParameters& camera);

    /// A view on the way. None is kept.
    bool AddElementSubrecord(const CameraParameters& camera);

    /// The move ends: adds `camera` unless it is where the move began. It replaces a last element that shows nothing of
    /// the scene. False when the record was refused.
    bool EndElementRecord(const CameraParameters& camera);

    /// Appends an element, makes it current and returns its index. Takes over `thumbnail`, or makes one for a null.
    int AddHistoryElement(const CameraParameters& camera, DynamicIcon2D* thumbnail);

    /// Replaces the current view and drops the newer ones. False for a view that shows nothing of the scene, and while
    /// the history is empty or the timeline open.
    bool UpdateCurrentElement(const CameraParameters& camera);

    /// Cheaply replaces the last view, leaving its thumbnail to `UpdateThumbnails`. False for a view that shows nothing
    /// of the scene, and unless the last element is current.
    bool UpdateLastElement(const CameraParameters& camera);

    /// Removes the oldest elements and returns how many went: none while the timeline is open.
    int RemoveHistoryElements(int count);
    void ClearHistory();

    // Elements. An index out of range gives false or null.

    int GetElementCount() const { return static_cast<int>(elements.size()); }

    /// -1 while the history is empty.
    int GetCurrentElementIndex() const { return elements.empty() ? -1 : currentElementIndex; }

    /// False while the timeline is open.
    bool SetCurrentElementIndex(int index);

    bool GetElementCamera(int index, CameraParameters& out) const;
    DynamicIcon2D* GetElementThumbnail(int index) const;

    /// Takes over `thumbnail` and destroys the one before.
    bool SetElementThumbnail(int index, DynamicIcon2D* thumbnail);

    /// Asks the host for the thumbnails that are missing.
    void UpdateThumbnails();

    // Stepping. From a view between two elements a step lands on the nearest in its direction. False at the ends.

    bool ShiftBackOneElement();
    bool ShiftForwardOneElement();

    /// The current element's camera, to move to after a step.
    bool GetTransitionCamera(CameraParameters& out) const;

    // The timeline. Pointer positions are in overlay pixels.

    /// Lays the strip out around the pointer. `camera` is the present view, which the last element takes if it is
    /// current.
    void OpenTimeline(const Vector2& pointer, const CameraParameters& camera);

    /// Moves the bracket with the pointer. Near the viewport's edges the strip scrolls instead.
    void SlideTimeline(const Vector2& pointer);

    /// Makes the element that has most of the bracket current.
    void CloseTimeline(const Vector2& pointer);

    bool IsTimelineOpen() const { return timelineOpen; }
    bool IsTimelineEmpty() const { return elements.empty(); }
    Vector2 GetBracketPosition() const { return bracketPosition; }

    /// The blend of the views under the bracket, or the current view when there are none. False for an empty history.
    bool GetInterpolatedCamera(CameraParameters& out) const;

    /// Draws the strip, while it is open.
    void Draw(const CameraParameters& camera);

protected:
    struct Element {
        CameraParameters camera;
        DynamicIcon2D* thumbnail = nullptr;
        Box2 bounds;                   ///< Its square on the strip.
        double weight = 0;             ///< Its share of the bracket.
        bool sceneOutsideView = false; ///< As it was when the element was added.
    };

    /// Ignores how far the up vectors lean along the view, but not `autoProjection`.
    bool CamerasAreEqual(CameraParameters a, CameraParameters b) const;
    bool IsSceneOutsideView(const CameraParameters& camera) const;
    void DestroyThumbnail(DynamicIcon2D* thumbnail);

    /// Gives an element a new view and drops the newer ones; appends for an index out of range. Returns the index.
    int UpdateHistoryElement(int index, const CameraParameters& camera);

private:
    struct Slide {
        double selectedX; ///< Where the elements are weighed.
        double stripMove;
    };

    bool HasElement(int index) const { return index >= 0 && index < GetElementCount(); }
    int LastIndex() const { return GetElementCount() - 1; }
    void MakeCurrent(int index);
    bool Shift(int step);
    bool WasLeftBesideCurrent(int side) const;
    void RemoveElement(int index);
    void ReplaceCamera(Element& element, const CameraParameters& camera);
    void ReplaceThumbnail(Element& element, DynamicIcon2D* thumbnail);
    void Place(Element& element, Vector2 center) const;

    double Spacing() const { return thumbnailSize + thumbnailGapSize; }
    double ScrollToward(double x) const;
    Slide SnapBracket(double scroll);
    const Element* FindSnapTarget(double stripMove) const;
    void WeighElements(double x);
    void SelectHeaviestElement(double x);
    double TotalWeight() const;
    void KeepBracketOnStrip();

    CameraOperations* cameraOperations = nullptr;
    std::weak_ptr<Renderer> renderer;
    ObserverSet<RewindHistoryObserver> observers;
    int viewportWidth = 0;
    int viewportHeight = 0;

    std::vector<Element> elements;
    int currentElementIndex = 0;
    unsigned int maxHistorySize = 100;
    float thumbnailSize = 0;
    float thumbnailGapSize = 0;

    bool recordEnabled = true;
    bool recordAccepted = true; ///< False from a beginning that was refused to its end.
    CameraParameters recordStartCamera;

    bool timelineOpen = false;
    bool snappingEnabled = true;
    bool bracketSnapped = false;
    bool recentreOnOpen = false;  ///< The history has changed since the strip was left.
    int timelineElementIndex = 0; ///< Becomes current when the timeline closes.
    Vector2 bracketPosition;

    // Pixels along the strip.
    double slideLeftLimit = 0; ///< Between the limits the bracket follows the pointer.
    double slideRightLimit = 0;
    double scrolled = 0;     ///< The part of the pointer's way that has moved the strip instead.
    double pointerSlack = 0; ///< Makes up for the pointer's way past an end, so that turning back acts at once.
    double snapShift = 0;    ///< How far the last snap displaced the strip. The next slide undoes it.
    double stripOffset = 0;  ///< From the bracket to the element that has most of it.
};

} // namespace Orvanto
