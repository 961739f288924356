// Recording and stepping. An observer may change the history while it is told, so no index or element is trusted
// across a notification.

#include <Orvanto/interaction/RewindHistory.h>

#include "camera/Geometry.h"

#include <Orvanto/camera/CameraOperations.h>
#include <Orvanto/interaction/RendererHandles.h>

#include <utility>

namespace Orvanto {
namespace {

// These serve both as index steps and as sides of the current element, so their signs matter to
// WasLeftBesideCurrent.
constexpr int older = -1;
constexpr int newer = 1;

} // namespace

RewindHistory::RewindHistory() = default;

RewindHistory::~RewindHistory()
{
    // The history owns its elements' thumbnails, so it must destroy those that remain.
    for (const Element& element : elements) {
        DestroyThumbnail(element.thumbnail);
    }
}

void RewindHistory::SetViewportSize(int width, int height)
{
    viewportWidth = width;
    viewportHeight = height;
}

void RewindHistory::SetMaxHistorySize(unsigned int size)
{
    // A size of 0 means no limit. Going from no limit to 10 with 14 elements removes the 4 oldest.
    // While the timeline is open nothing is removed here, and a later AddHistoryElement catches
    // up.
    const bool tighter = size != 0 && (maxHistorySize == 0 || size < maxHistorySize);
    if (tighter && elements.size() > size) {
        RemoveHistoryElements(static_cast<int>(elements.size() - size));
    }
    maxHistorySize = size;
}

// Recording

bool RewindHistory::BeginElementRecord(const CameraParameters& camera)
{
    if (timelineOpen) {
        return false;
    }
    if (!recordEnabled) {
        // Remembered so that the matching EndElementRecord is refused too, even if recording is
        // enabled in between. There is no start camera for it to compare with.
        recordAccepted = false;
        return false;
    }
    recordStartCamera = camera;

    // A view on the way to the next element takes that one's place, which keeps the element behind it.
    if (WasLeftBesideCurrent(newer) && !bracketSnapped && HasElement(currentElementIndex + 1)) {
        // With the bracket left between elements 2 and 3 while 2 is current, 3 becomes current and
        // is overwritten below, and 2 keeps its view.
        MakeCurrent(currentElementIndex + 1);
    }
    // This also drops every element after the current one, so recording from an older view gives
    // up the newer ones.
    UpdateHistoryElement(currentElementIndex, camera);
    return true;
}

bool RewindHistory::AddElementSubrecord(const CameraParameters&)
{
    return true;
}

bool RewindHistory::EndElementRecord(const CameraParameters& camera)
{
    if (timelineOpen) {
        return false;
    }
    // The refusal holds for one record only, so reading the flag sets it back.
    const bool accepted = std::exchange(recordAccepted, true);
    if (!accepted || !recordEnabled) {
        return false;
    }
    if (!CamerasAreEqual(recordStartCamera, camera)) {
        // A last element that shows nothing of the scene is not worth stepping back to, so the new
        // one replaces it.
        if (!elements.empty() && elements.back().sceneOutsideView) {
            RemoveElement(LastIndex());
        }
        AddHistoryElement(camera, nullptr);
    }
    return true;
}

int RewindHistory::AddHistoryElement(const CameraParameters& camera, DynamicIcon2D* thumbnail)
{
    if (maxHistorySize != 0 && elements.size() >= maxHistorySize) {
        // Makes room for one more: with a limit of 10 and 12 elements, 3 go. With a limit of 1 the
        // removal covers the whole history, and observers hear OnHistoryCleared instead of
        // OnElementRemoved.
        RemoveHistoryElements(static_cast<int>(elements.size() - maxHistorySize) + 1);
    }

    // Its place matters only to a strip that is open now; opening lays all of them out.
    const Vector2 center = elements.empty() ? bracketPosition : elements.back().bounds.center + Vector2(Spacing(), 0);
    elements.push_back({.camera = camera, .thumbnail = thumbnail, .sceneOutsideView = IsSceneOutsideView(camera)});
    Place(elements.back(), center);

    const int index = LastIndex();
    currentElementIndex = timelineElementIndex = index;
    observers.Notify(&RewindHistoryObserver::OnElementAdded, index, camera);
    // Observers have been told by now, so one of them may already have supplied an image through
    // SetElementThumbnail. UpdateThumbnails fills only the empty places.
    if (!thumbnail) {
        UpdateThumbnails();
    }
    return index;
}

int RewindHistory::UpdateHistoryElement(int index, const CameraParameters& camera)
{
    recentreOnOpen = true;
    if (HasElement(index)) {
        // Removal runs from the end, so the indices still to be visited do not shift.
        for (int last = LastIndex(); last > index; --last) {
            RemoveElement(last);
        }
    }
    // Reached with an empty history or an index past its end, and also when an observer removed
    // the element during the loop above.
    if (!HasElement(index)) {
        return AddHistoryElement(camera, nullptr);
    }

    Element& element = elements[index];
    // Without a weight the element has no share in GetInterpolatedCamera until the timeline weighs
    // it again.
    element.weight = 0;
    if (!CamerasAreEqual(element.camera, camera)) {
        ReplaceCamera(element, camera);
        if (!IsSceneOutsideView(camera)) {
            observers.Notify(&RewindHistoryObserver::OnElementUpdated, index, camera);
        }
        UpdateThumbnails();
    }
    return index;
}

bool RewindHistory::UpdateCurrentElement(const CameraParameters& camera)
{
    if (elements.empty() || timelineOpen || IsSceneOutsideView(camera)) {
        return false;
    }
    // Newer elements are dropped here as well, even if the camera turns out to be equal.
    UpdateHistoryElement(currentElementIndex, camera);
    return true;
}

bool RewindHistory::UpdateLastElement(const CameraParameters& camera)
{
    const int index = LastIndex();
    if (index != currentElementIndex || IsSceneOutsideView(camera)) {
        return false;
    }
    if (!CamerasAreEqual(elements.back().camera, camera)) {
        // This discards the thumbnail and makes no new one. Until UpdateThumbnails next runs, Draw
        // shows the stock rewind image in its place.
        ReplaceCamera(elements.back(), camera);
        recentreOnOpen = true;
        observers.Notify(&RewindHistoryObserver::OnElementUpdated, index, camera);
    }
    return true;
}

void RewindHistory::ReplaceCamera(Element& element, const CameraParameters& camera)
{
    element.camera = camera;
    ReplaceThumbnail(element, nullptr);
}

bool RewindHistory::CamerasAreEqual(CameraParameters a, CameraParameters b) const
{
    // Both up vectors are replaced by those of their view frames before the comparison. The
    // parameters are copies, so the callers' cameras keep their own.
    a.up = ViewFrame(a).up;
    b.up = ViewFrame(b).up;
    // Without camera operations no two cameras count as equal, so each accepted record adds an
    // element.
    return cameraOperations && a.autoProjection == b.autoProjection && cameraOperations->CheckCamerasEqual(a, b);
}

bool RewindHistory::IsSceneOutsideView(const CameraParameters& camera) const
{
    return cameraOperations && cameraOperations->IsSceneOutsideView(camera);
}

// Removing

int RewindHistory::RemoveHistoryElements(int count)
{
    const int formerCount = GetElementCount();
    if (formerCount == 0 || timelineOpen || count < 1) {
        return 0;
    }
    // Removing everything is reported once as a cleared history, not element by element.
    if (count >= formerCount) {
        ClearHistory();
        return formerCount;
    }

    for (int removed = 0; removed < count; ++removed) {
        // The oldest element is at the front, and the others move down after each removal, so the
        // index stays 0.
        RemoveElement(0);
    }
    recentreOnOpen = true;
    return count;
}

void RewindHistory::RemoveElement(int index)
{
    if (HasElement(index)) {
        // Observers are told before the erasure, while GetElementCamera can still return the
        // element's view. One that removes elements in response may leave nothing at this index,
        // hence the second check.
        observers.Notify(&RewindHistoryObserver::OnElementRemoved, index);
    }
    if (!HasElement(index)) {
        return;
    }
    DestroyThumbnail(elements[index].thumbnail);
    elements.erase(elements.begin() + index);

    // When an earlier element goes, the current one keeps its view but moves down: with 3 current,
    // removing 1 makes it 2, and observers hear of the new index. Otherwise the index is only held
    // within the list, without a notification.
    if (currentElementIndex > index) {
        MakeCurrent(currentElementIndex - 1);
    } else {
        currentElementIndex = timelineElementIndex = std::min(currentElementIndex, std::max(LastIndex(), 0));
    }
}

void RewindHistory::ClearHistory()
{
    // The list is emptied before the first thumbnail is destroyed, so the history holds no pointer
    // to a destroyed image.
    for (const Element& element : std::exchange(elements, {})) {
        DestroyThumbnail(element.thumbnail);
    }
    currentElementIndex = timelineElementIndex = 0;
    recentreOnOpen = true;
    observers.Notify(&RewindHistoryObserver::OnHistoryCleared);
}

// Stepping

bool RewindHistory::SetCurrentElementIndex(int index)
{
    if (!HasElement(index) || timelineOpen) {
        return false;
    }
    // Choosing the element that is already current leaves the strip's offset as it was.
    if (index != currentElementIndex) {
        recentreOnOpen = true;
        MakeCurrent(index);
    }
    return true;
}

bool RewindHistory::ShiftBackOneElement()
{
    return Shift(older);
}

bool RewindHistory::ShiftForwardOneElement()
{
    return Shift(newer);
}

bool RewindHistory::Shift(int step)
{
    // If the bracket was left beside the current element, a step back toward that element only
    // returns to it. With a strip offset of -20 the bracket lies on the newer side, so a step to
    // the older side keeps the index and notifies nobody, while a step to the newer side moves on.
    if (WasLeftBesideCurrent(-step)) {
        recentreOnOpen = true;
        return true;
    }
    if (!HasElement(currentElementIndex + step)) {
        return false;
    }
    recentreOnOpen = true;
    MakeCurrent(currentElementIndex + step);
    return true;
}

bool RewindHistory::WasLeftBesideCurrent(int side) const
{
    // The offset is the element's centre minus the selected position, so it is negative when the
    // bracket lies toward newer elements. Once a recentring is due the offset is out of date and
    // is ignored.
    return !recentreOnOpen && stripOffset * side < 0;
}

void RewindHistory::MakeCurrent(int index)
{
    // Both indices move together, so CloseTimeline finds nothing left to commit.
    currentElementIndex = timelineElementIndex = index;
    observers.Notify(&RewindHistoryObserver::OnCurrentElementChanged, index);
}

bool RewindHistory::GetTransitionCamera(CameraParameters& out) const
{
    return GetElementCamera(currentElementIndex, out);
}

bool RewindHistory::GetElementCamera(int index, CameraParameters& out) const
{
    if (!HasElement(index)) {
        return false;
    }
    out = elements[index].camera;
    return true;
}

// Thumbnails

DynamicIcon2D* RewindHistory::GetElementThumbnail(int index) const
{
    return HasElement(index) ? elements[index].thumbnail : nullptr;
}

bool RewindHistory::SetElementThumbnail(int index, DynamicIcon2D* thumbnail)
{
    if (!HasElement(index)) {
        return false;
    }
    // The element takes the thumbnail over and destroys its former one. Null empties the place,
    // and UpdateThumbnails may fill it again.
    ReplaceThumbnail(elements[index], thumbnail);
    return true;
}

void RewindHistory::SetThumbnailSize(float size)
{
    thumbnailSize = size;
    for (Element& element : elements) {
        Place(element, element.bounds.center);
    }
}

void RewindHistory::UpdateThumbnails()
{
    const auto host = renderer.lock();
    if (!host) {
        return;
    }
    const int side = SaturateToInt(thumbnailSize);
    for (Element& element : elements) {
        if (!element.thumbnail) {
            // If the host returns null the place stays empty and is tried again at the next
            // update.
            ReplaceThumbnail(element, host->CreateThumbnail(side, side, element.camera));
        }
    }
}

void RewindHistory::ReplaceThumbnail(Element& element, DynamicIcon2D* thumbnail)
{
    // Setting the same image again must do nothing, as it would otherwise be destroyed while still
    // in use.
    if (thumbnail != element.thumbnail) {
        DestroyThumbnail(std::exchange(element.thumbnail, thumbnail));
        Place(element, element.bounds.center);
    }
}

void RewindHistory::DestroyThumbnail(DynamicIcon2D* thumbnail)
{
    if (thumbnail) {
        HostIconDeleter{renderer}(thumbnail);
    }
}

void RewindHistory::Place(Element& element, Vector2 center) const
{
    element.bounds = {center, Vector2(thumbnailSize / 2)};
    if (element.thumbnail) {
        element.thumbnail->SetBounds(element.bounds);
    }
}

} // namespace Orvanto
