// Where the slides go, and the pictures that they show.

#include "camera/EngineCalls.h"
#include "storyboard/Rows.h"

#include <type_traits>
#include <utility>

namespace Orvanto {
namespace {

// Pixels that don't scale.
constexpr double shotStackStep = 3;
// Kept free to the right of the shot row; LayOutShots takes it off the viewport's width.
constexpr double shotRowEndMargin = 52;
// Puts the first shot just right of its left stop when the row isn't scrolled, so that it doesn't
// count as stacked.
constexpr double shotRowInset = 1;
constexpr double thumbnailLift = 9.5; ///< Clears the label.
constexpr double thumbnailInset = 2;

// The title bar on the panel's image, at scale 1.
constexpr double titleButtonY = 243;
constexpr float titleButtonHalfSize = 8;

} // namespace

// While the strip is hidden, Update returns early and the layout stays marked as stale until it is
// shown and updated.
void Storyboard::RebuildDisplayElements()
{
    InvalidateLayout();
    Update();
}

void Storyboard::Update()
{
    if (!visible) {
        return;
    }
    const bool moved = UpdateDisplay();
    // UpdatePosition stands first so that it runs even when the layout has changed; the other way
    // round, the || would skip it.
    if (UpdatePosition() || moved) {
        RequestRedraw(cameraOperations);
    }
}

bool Storyboard::UpdateDisplay()
{
    if (laidOut) {
        return false;
    }
    sequenceElements.clear();
    shotElements.clear();
    // Otherwise the image from an earlier layout would be added again after its slide was let go.
    draggedSequenceImage.element.dragImage = false;
    draggedShotImage.element.dragImage = false;
    for (Entries* kept : {&sequenceEntries, &shotEntries}) {
        // The keys are bare addresses, so an entry whose owner is gone could later be taken for
        // that of a new object.
        std::erase_if(*kept, [](const auto& each) { return !each.second.owner; });
    }
    openSequenceIndex = -1;

    // Pictures that the layout makes for the first time are already in place.
    const bool changed = UpdateStory(story.get());
    // Set after the walk, because EntryIn invalidates the layout for each entry that it makes
    // during it.
    laidOut = true;
    return changed;
}

bool Storyboard::UpdateStory(Story* shown)
{
    if (!shown) {
        return false;
    }
    const int size = GetSequenceBoxSize();
    const double half = size / 2.0;
    const double step = size + GetSequenceBoxSpacing();
    const double overlap = GetSequenceBoxOverlap();
    const Vector2 first = position + Vector2(GetSequenceBoxOrigin() + half);
    const int endMargin = size / 4;
    // The centre of a slide at the right end. With a width of 1000 and a size of 100, that is 1000
    // - 50 - 25 = 925.
    const double rightEnd = viewportWidth - half - endMargin;
    const auto placeAt = [&](double x) { layoutCorner = Vector2(x, first.y) - Vector2(half); };

    const auto& row = sequenceElements;
    bool changed = false;
    double natural = first.x + stripOffset;
    // The blank slide's place when the story has no sequences; otherwise the loop overwrites it.
    double nextPlace = std::max(first.x, std::min(natural, rightEnd + size));
    // Null entries get no slide, so they mustn't take room in the right-hand stack either.
    int remaining = static_cast<int>(shown->Count() - std::ranges::count(*shown, nullptr));
    int stackedLeft = 0;
    int stackedRight = 0;
    for (Sequence* sequence : *shown) {
        if (!sequence) {
            continue;
        }
        // Each slide already stacked shifts the stop by one overlap, until the stack is
        // deepestStack slides deep. Beyond that, slides share a place.
        const double leftStop = first.x + overlap * std::min(stackedLeft, deepestStack - 1);
        // The count still includes this slide. With rightEnd at 925 and an overlap of 8, the last
        // slide stops at 917 and the one before it at 909.
        const double rightStop = rightEnd - overlap * std::min(remaining--, deepestStack);
        double x = natural;
        float direction = 0;
        // Equality counts as stacked, so the first slide of an unscrolled row is marked
        // stackedLeft although it stands at its natural place.
        if (natural <= leftStop) {
            ++stackedLeft;
            x = leftStop;
            direction = -1;
        } else if (natural > rightStop) {
            // In a narrow viewport the right stop could fall left of the row's start. The lower
            // bound keeps the slides in view, each one overlap further along up to the deepest
            // stack.
            x = std::max(rightStop, first.x + overlap * std::min(++stackedRight, deepestStack));
            direction = 1;
        }
        // UpdateSequence reads the place from layoutCorner, so this has to come before each call.
        placeAt(x);
        const std::size_t index = row.size();
        // The call stands left of the || so that it runs for each sequence, even after a change
        // was found.
        changed = UpdateSequence(shown, sequence, direction) || changed;
        if (index < row.size() && row[index].selected) {
            openSequenceIndex = static_cast<int>(index);
        }
        // Advances by a full step even for a stacked slide, so the natural places don't depend on
        // the stacking. The blank slide follows the place actually used.
        natural += step;
        nextPlace = x + step;
    }
    if (mode == MODE_EDIT) {
        placeAt(nextPlace);
        changed = UpdateSequence(shown, nullptr, 0) || changed;
    }

    // Last, so that it lies on top of the slides that it passes over.
    if (draggedSequenceImage.element.dragImage) {
        sequenceElements.push_back(draggedSequenceImage.element);
    }
    return changed;
}

bool Storyboard::UpdateSequence(Story* shown, Sequence* sequence, float direction)
{
    const double half = GetSequenceBoxSize() / 2.0;
    DisplayElement element{.sequence = sequence,
                           .bounds = {layoutCorner + Vector2(half), Vector2(half)},
                           .story = shown,
                           .selected = sequence && sequence == openSequence,
                           .stackedLeft = direction<0, .stackedRight = direction> 0};
    if (sequence && shown) {
        // Comes before the bounds are read: a picture that exists has been placed by now, and for
        // a missing one the bounds are worked out from the slide.
        SetSequenceElementThumbnailAndTextLabel(sequence, element);
        Box2 thumbnailBounds =
            element.thumbnail ? element.thumbnail->GetBounds() : ThumbnailBounds(sequenceRow, element);
        Box2 labelBounds = element.label ? element.label->GetBounds() : LabelBounds(sequenceRow, element);
        SetDraggingSequenceElement(element, element.thumbnail, thumbnailBounds, element.label, labelBounds);
    }
    // Read before the push. UpdateDisplay has emptied the row, so the first slide of each layout
    // reports a change and leads to a redraw.
    const bool wasEmpty = sequenceElements.empty();
    sequenceElements.push_back(element);
    // Only the open sequence is marked selected, so the shot row is laid out for that one alone.
    const bool shotsStarted = element.selected && LayOutShots(element);
    return wasEmpty || shotsStarted;
}

/// True when the shot row was empty before its first shot.
bool Storyboard::LayOutShots(const DisplayElement& parent)
{
    Sequence* const sequence = parent.sequence;
    if (!sequence) {
        return false;
    }
    const int size = GetShotBoxSize();
    const Vector2 halfSize(size / 2.0);
    const double step = size + GetShotBoxSpacing();
    // The upper left corner of the sequence's slide, raised by one gap: the shots stand above
    // their sequence and move along with it.
    const Vector2 corner(parent.bounds.Min().x, parent.bounds.Max().y + GetSequenceBoxSpacing());
    const Vector2 first = corner + halfSize + Vector2(shotRowInset);
    const int rightLimit = viewportWidth - static_cast<int>(shotRowEndMargin) - GetSequenceBoxOrigin();

    const ShotSpecification* const selected = EntryOf(sequence).selected;
    const auto slideOf = [&](ShotSpecification* shot) {
        ShotDisplayElement slide;
        slide.sequence = sequence;
        slide.story = parent.story;
        slide.shot = shot;
        return slide;
    };
    double natural = first.x + shotRowOffset;
    double nextPlace = natural + step;
    // SetShotElementPositionAndStacking counts these up as it goes, so each layout has to start
    // from zero and place the shots in order.
    leftStackedShots = 0;
    rightStackedShots = 0;
    bool started = false;
    for (std::size_t index = 0; index < sequence->Count(); ++index) {
        ShotSpecification* const shot = sequence->At(index);
        if (!shot) {
            continue;
        }
        ShotDisplayElement element = slideOf(shot);
        element.selected = shot == selected;
        Box2 placed;
        // Takes the natural place and hands back the one used in placed, which the blank slide's
        // position builds on.
        SetShotElementPositionAndStacking(rightLimit, parent, sequence, shot, {{natural, first.y}, halfSize}, placed,
                                          index, element);
        Box2 thumbnailBounds;
        Box2 labelBounds;
        element.thumbnail = GetShotElementThumbnail(shot, element, thumbnailBounds);
        element.label = GetShotElementTextLabel(shot, element, labelBounds);
        started = started || shotElements.empty();
        shotElements.push_back(element);
        SetDraggingShotElement(element, element.thumbnail, thumbnailBounds, labelBounds);
        natural += step;
        nextPlace = placed.center.x + step;
    }
    // Added after the shots that it passes over and before the blank slide. In the sequence row
    // the dragged copy comes after the blank one.
    if (draggedShotImage.element.dragImage) {
        shotElements.push_back(draggedShotImage.element);
    }
    if (mode == MODE_EDIT) {
        ShotDisplayElement blank = slideOf(nullptr);
        blank.bounds = {{nextPlace, first.y}, halfSize};
        shotElements.push_back(blank);
    }
    return started;
}

bool Storyboard::SetShotElementPositionAndStacking(int rightLimit, const DisplayElement& sequenceElement,
                                                   const Sequence* sequence, ShotSpecification* shot,
                                                   const Box2& natural, Box2& placed, std::size_t index,
                                                   ShotDisplayElement& element)
{
    const int flushLeft = GetShotBoxSize() / 2 - GetSequenceBoxSize() / 2;
    // Lines up the left edges of shot and sequence. For sizes of 80 and 100, flushLeft is 40 - 50
    // = -10, so under a centre of 60 the first shot stops at 50 and the third stacked one at 56.
    const double leftStop = std::trunc(sequenceElement.bounds.center.x) + flushLeft + shotStackStep * leftStackedShots;
    // Counts this shot and those after it. The min keeps the unsigned subtraction from wrapping if
    // the index is past the end. Of 5 shots, the one at index 3 gives 2 and stops 6 pixels left of
    // the limit.
    const double behind = sequence ? static_cast<double>(sequence->Count() - std::min(index, sequence->Count())) : 0;
    const double rightStop = rightLimit - shotStackStep * behind;
    placed = natural;
    element.shot = shot;
    element.stackedLeft = false;
    element.stackedRight = false;
    if (natural.center.x < leftStop) {
        element.stackedLeft = true;
        ++leftStackedShots;
        placed.center.x = leftStop;
    } else if (natural.center.x > rightStop) {
        element.stackedRight = true;
        // Where both stacks meet in a narrow space, a shot on the right still stands right of the
        // left stop, 3 pixels further for each one.
        placed.center.x = std::max(rightStop, leftStop + shotStackStep * ++rightStackedShots);
    }
    element.bounds = placed;
    return shotElements.empty();
}

/// The grabbed slide's copy at the pointer, with copies of its pictures moved along.
template <typename Element>
void Storyboard::MakeDragImage(DragImage<Element>& image, const Element& element, const DynamicIcon2D* thumbnail,
                               const Box2& thumbnailBounds, const DynamicIcon2D* label, const Box2& labelBounds)
{
    constexpr RowType type = std::is_same_v<Element, ShotDisplayElement> ? shotRow : sequenceRow;
    // A slide that is itself a drag image is passed over, as is any slide while the pointer is
    // unknown.
    if (element.dragImage || !pointer || !IsGrabbed(type, element)) {
        return;
    }
    const auto copy = [](std::optional<DynamicIcon2D>& kept, const DynamicIcon2D* picture, const Box2& bounds,
                         const Vector2& center) -> DynamicIcon2D* {
        kept.reset();
        if (!picture) {
            return nullptr;
        }
        // A second icon with the same ID, so that the grabbed slide keeps its own picture in its
        // own place.
        kept.emplace(picture->GetID());
        kept->hostFlag = picture->hostFlag;
        kept->SetBounds(bounds);
        // After SetBounds, which brings the size but also the place of the original.
        kept->SetPosition(center);
        // Points into the drag image, so it holds until the next copy resets that icon.
        return &*kept;
    };
    // From the slide's centre down to the label's, as in LabelBounds: a size of 100 and a text
    // height of 20 give 40.
    const double labelDrop = (SlideSize(type) - TextHeight(type)) / 2.0;
    image.element = element;
    image.element.bounds.center = *pointer;
    image.element.dragImage = true;
    image.element.thumbnail = copy(image.thumbnail, thumbnail, thumbnailBounds, *pointer + Vector2(0, thumbnailLift));
    image.element.label = copy(image.label, label, labelBounds, *pointer - Vector2(0, labelDrop));
}

void Storyboard::SetDraggingSequenceElement(DisplayElement& element, DynamicIcon2D* thumbnail, Box2& thumbnailBounds,
                                            DynamicIcon2D* label, Box2& labelBounds)
{
    MakeDragImage(draggedSequenceImage, element, thumbnail, thumbnailBounds, label, labelBounds);
}

void Storyboard::SetDraggingShotElement(ShotDisplayElement& element, DynamicIcon2D* thumbnail, Box2& thumbnailBounds,
                                        Box2& labelBounds)
{
    MakeDragImage(draggedShotImage, element, thumbnail, thumbnailBounds, element.label, labelBounds);
}

void Storyboard::UpdateOffset()
{
    const double count = story ? static_cast<double>(story->Count()) : 0;
    const double gaps = std::max(count - 1, 0.0);
    const int size = GetSequenceBoxSize();
    const int endMargin = size / 4;
    const double spacing = gaps * GetSequenceBoxSpacing();
    // At this offset the last slide just reaches its place in the left stack. Five sequences of
    // size 100 with gaps of 10, an overlap of 8 and room for all in the stack give 32 - 400 - 40 =
    // -408.
    const double lowest = GetSequenceBoxOverlap() * std::min(gaps, deepestStack - 1.0) - gaps * size - spacing;
    // Leaves room for one slide, the gaps and the end margin; an empty story takes up no slide.
    // With the same five and a width of 1000, that is 1000 - 100 - 40 - 25 = 835.
    const double highest = viewportWidth - std::min(count, 1.0) * size - spacing - endMargin;

    // However long the story, the row can stand at its start.
    const double offset = std::min(std::max(stripOffset, lowest), std::max(highest, 0.0));
    // Invalidates only if the limits changed the offset. A caller that moved the strip itself has
    // to invalidate the layout for that.
    if (std::exchange(stripOffset, offset) != offset) {
        InvalidateLayout();
    }
}

int Storyboard::SlideSize(RowType type) const
{
    return type == shotRow ? GetShotBoxSize() : GetSequenceBoxSize();
}

int Storyboard::TextHeight(RowType type) const
{
    return type == shotRow ? GetShotTextHeight() : GetSequenceTextHeight();
}

/// From a slide's centre to the middle of the gap beside it.
int Storyboard::GapOffset(RowType type) const
{
    // Both halves are rounded down: 101 and 11 give 50 + 5 = 55.
    return SlideSize(type) / 2 + (type == shotRow ? GetShotBoxSpacing() : GetSequenceBoxSpacing()) / 2;
}

/// Above the label.
Box2 Storyboard::ThumbnailBounds(RowType type, const DisplayElement& element) const
{
    const double half = SlideSize(type) / 2.0;
    // Reaches the slide's upper edge: for a size of 100, the centre is 9.5 up and the half height
    // 40.5. The max keeps tiny slides from getting negative extents.
    return {element.bounds.center + Vector2(0, thumbnailLift),
            {std::max(half - thumbnailInset, 0.0), std::max(half - thumbnailLift, 0.0)}};
}

/// Along the slide's lower edge.
Box2 Storyboard::LabelBounds(RowType type, const DisplayElement& element) const
{
    const double half = SlideSize(type) / 2.0;
    const double halfHeight = TextHeight(type) / 2.0;
    // With a size of 100 and a text height of 20, the label's centre is 40 below the slide's and
    // its lower edge meets the slide's at 50.
    return {element.bounds.center - Vector2(0, half - halfHeight), {half, halfHeight}};
}

Box2 Storyboard::BoundsOf(TitleButton button) const
{
    constexpr double centers[] = {0, 100, 121, 142, 175}; // By TitleButton.
    // The scale applies to the offset on the image and not to the panel's position. At scale 0.5,
    // a centre of 100 lies 50 to the right of it.
    return {position + Vector2(centers[static_cast<int>(button)], titleButtonY) * scale,
            Vector2(Scaled(titleButtonHalfSize))};
}

// Pictures

Storyboard::Entry& Storyboard::EntryIn(Entries& kept, const Watchable* owner)
{
    Entry& entry = kept[owner];
    // True for a new entry and for one whose owner has died. Replacing the whole entry keeps the
    // pictures and the selection of a dead object from passing to a new one at the same address.
    if (!entry.owner) {
        entry = {.owner = owner};
        InvalidateLayout();
    }
    return entry;
}

namespace {

DynamicIcon2D* Placed(DynamicIcon2D* picture, const Box2& bounds)
{
    if (picture) {
        picture->SetBounds(bounds);
    }
    return picture;
}

} // namespace

void Storyboard::SetSequenceElementThumbnailAndTextLabel(Sequence* sequence, DisplayElement& element)
{
    Box2 thumbnailBounds;
    Box2 labelBounds;
    // The bounds are dropped here, because the pictures carry them and UpdateSequence reads them
    // back from there.
    element.thumbnail = GetSequenceElementThumbnail(sequence, element, thumbnailBounds);
    element.label = GetSequenceElementTextLabel(sequence, element, labelBounds);
}

/// The view of the sequence's first shot, made anew when another shot comes first.
DynamicIcon2D* Storyboard::GetSequenceElementThumbnail(Sequence* sequence, const DisplayElement& element, Box2& bounds)
{
    // Set before any return, so that the caller gets the place even when there is no picture.
    bounds = ThumbnailBounds(sequenceRow, element);
    if (!sequence) {
        return nullptr;
    }
    Entry& entry = EntryOf(sequence);
    ShotSpecification* const first = sequence->GetFirstShot();
    if (!first || entry.pictured != first) {
        entry.thumbnail.reset();
        entry.pictured = first;
    }
    if (first && !entry.thumbnail) {
        HostIcon made = Owned(CreateThumbnail(first, GetSequenceThumbnailWidth(), GetSequenceThumbnailHeight()));
        // Looked up anew, so that nothing depends on the earlier reference outliving the call to
        // the host.
        EntryOf(sequence).thumbnail = std::move(made);
    }
    return Placed(EntryOf(sequence).thumbnail.get(), bounds);
}

DynamicIcon2D* Storyboard::GetSequenceElementTextLabel(Sequence* sequence, const DisplayElement& element, Box2& bounds)
{
    bounds = LabelBounds(sequenceRow, element);
    if (!sequence) {
        return nullptr;
    }
    // A sequence without shots gets no new label. One already made stays as it is, so a changed
    // name shows once DeleteSequenceTextLabel has removed the old label.
    if (sequence->GetFirstShot() && !EntryOf(sequence).label) {
        HostIcon made = Owned(
            CreateTextLabel(sequence, GetSequenceTextFontSize(), GetSequenceTextWidth(), GetSequenceTextHeight()));
        EntryOf(sequence).label = std::move(made);
    }
    return Placed(EntryOf(sequence).label.get(), bounds);
}

DynamicIcon2D* Storyboard::GetShotElementThumbnail(ShotSpecification* shot, const ShotDisplayElement& element,
                                                   Box2& bounds)
{
    bounds = ThumbnailBounds(shotRow, element);
    if (!shot) {
        return nullptr;
    }
    // Made once and from then on merely moved by each layout. After a failure the entry stays
    // empty, and the next layout asks the host again.
    if (!EntryOf(shot).thumbnail) {
        HostIcon made = Owned(CreateThumbnail(shot, GetShotThumbnailWidth(), GetShotThumbnailHeight()));
        EntryOf(shot).thumbnail = std::move(made);
    }
    return Placed(EntryOf(shot).thumbnail.get(), bounds);
}

DynamicIcon2D* Storyboard::GetShotElementTextLabel(ShotSpecification* shot, const ShotDisplayElement& element,
                                                   Box2& bounds)
{
    bounds = LabelBounds(shotRow, element);
    if (!shot) {
        return nullptr;
    }
    if (!EntryOf(shot).label) {
        HostIcon made = Owned(CreateTextLabel(shot, GetShotTextFontSize(), GetShotTextWidth(), GetShotTextHeight()));
        EntryOf(shot).label = std::move(made);
    }
    return Placed(EntryOf(shot).label.get(), bounds);
}

DynamicIcon2D* Storyboard::CreateThumbnail(ShotSpecification* shot, int width, int height)
{
    // Null without a shot or a renderer, which the callers store as a missing picture.
    return shot && renderer ? renderer->CreateThumbnail(width, height, shot->GetCameraParameters()) : nullptr;
}

DynamicIcon2D* Storyboard::CreateTextLabel(Sequence* sequence, float fontSize, int width, int height)
{
    return sequence && renderer ? renderer->CreateTextLabel(sequence->GetName().c_str(), fontSize, width, height)
                                : nullptr;
}

DynamicIcon2D* Storyboard::CreateTextLabel(ShotSpecification* shot, float fontSize, int width, int height)
{
    return shot && renderer ? renderer->CreateTextLabel(shot->GetName().c_str(), fontSize, width, height) : nullptr;
}

/// Asks the host for those that are missing.
Storyboard::Entry& Storyboard::PicturesOf(ShotSpecification& shot)
{
    const ShotDisplayElement unplaced;
    Box2 bounds;
    // Goes through the layout's getters, which make a picture if the entry has none. The bounds
    // come from a slide without a place and hold until a layout sets others.
    GetShotElementThumbnail(&shot, unplaced, bounds);
    GetShotElementTextLabel(&shot, unplaced, bounds);
    return EntryOf(&shot);
}

const DynamicIcon2D* Storyboard::GetThumbnail(ShotSpecification* shot) const
{
    // Uses find, so that a lookup neither makes an entry nor asks the host. An entry whose owner
    // has died counts as missing.
    const auto found = shotEntries.find(shot);
    return found != shotEntries.end() && found->second.owner ? found->second.thumbnail.get() : nullptr;
}

/// Each old picture goes as soon as its replacement is there. An old picture is better than none, should the host fail
/// to make the new one.
void Storyboard::RefreshThumbnail(Sequence* sequence, ShotSpecification* shot)
{
    if (!shot) {
        return;
    }
    // Tells whether the shot outlived each call to the host; without it, the code below could use
    // a deleted shot.
    const WeakPointer<ShotSpecification> watched = shot;
    if (HostIcon made = Owned(CreateThumbnail(shot, GetShotThumbnailWidth(), GetShotThumbnailHeight()));
        made && watched) {
        EntryOf(shot).thumbnail = std::move(made);
    }
    // The sequence shows its first shot, so a change to a later one leaves its picture valid. The
    // picture is deleted rather than swapped, and the next layout makes it anew.
    if (sequence && watched && sequence->GetFirstShot() == shot) {
        DeleteSequenceThumbnail(sequence);
    }
    if (HostIcon made = Owned(
            watched ? CreateTextLabel(shot, GetShotTextFontSize(), GetShotTextWidth(), GetShotTextHeight()) : nullptr);
        made && watched) {
        EntryOf(shot).label = std::move(made);
    }
    // A null sequence matches no entry, so this then does no more than invalidate the layout.
    DeleteSequenceTextLabel(sequence);
    RebuildDisplayElements();
}

void Storyboard::DeleteSequenceTextLabel(Sequence* sequence)
{
    // Uses find, because indexing would make an entry for a sequence that has none.
    if (const auto found = sequenceEntries.find(sequence); found != sequenceEntries.end()) {
        found->second.label.reset();
    }
    InvalidateLayout();
}

void Storyboard::DeleteSequenceThumbnail(Sequence* sequence)
{
    if (const auto found = sequenceEntries.find(sequence); found != sequenceEntries.end()) {
        found->second.thumbnail.reset();
    }
    InvalidateLayout();
}

void Storyboard::DropEntry(const Sequence* sequence)
{
    // Takes the remembered selection along with the pictures. The pointer serves as a key and
    // isn't followed here.
    sequenceEntries.erase(sequence);
    InvalidateLayout();
}

void Storyboard::DropEntry(const ShotSpecification* shot)
{
    shotEntries.erase(shot);
    InvalidateLayout();
}

/// In the order that hosts know: the sequences' pictures, their names, the shots' pictures, their names.
void Storyboard::DeleteAllPictures()
{
    // The row is the outer loop and the kind of picture the next, so all thumbnails of a row go
    // before its first label.
    for (Entries* kept : {&sequenceEntries, &shotEntries}) {
        for (HostIcon Entry::*picture : {&Entry::thumbnail, &Entry::label}) {
            for (auto& [owner, entry] : *kept) {
                (entry.*picture).reset();
            }
        }
        // Comes after the resets, since clearing alone would release each entry's two pictures
        // together. The remembered selections go too.
        kept->clear();
    }
    InvalidateLayout();
}

} // namespace Orvanto
