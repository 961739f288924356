// Where the slides go, and the pictures that they show.

#include "camera/EngineCalls.h"
#include "storyboard/Rows.h"

#include <utility>

namespace Orvanto {
namespace {

// Pixels that don't scale.
constexpr double shotStackStep = 3;
constexpr double shotRowEndMargin = 52;
constexpr double shotRowInset = 1;
constexpr double thumbnailLift = 9.5; ///< Clears the label.
constexpr double thumbnailInset = 2;

// The title bar on the panel's image, at scale 1.
constexpr double titleButtonY = 243;
constexpr float titleButtonHalfSize = 8;

} // namespace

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
    if (UpdatePosition() || moved) {
        RequestRedraw(cameraOperations);
    }
}

bool Storyboard::UpdateDisplay()
{
    if (laidOut) {
        return false;
    }
    for (Row& row : rows) {
        row.clear();
    }
    std::erase_if(entries, [](const auto& each) { return !each.second.owner; });
    openSequenceIndex = -1;
    if (story) {
        LayOutSequences();
    }
    if (openSequenceIndex >= 0) {
        LayOutShots(rows[sequenceRow][openSequenceIndex]);
    }
    laidOut = true;
    return true;
}

void Storyboard::LayOutSequences()
{
    const int size = GetSequenceBoxSize();
    const double step = size + GetSequenceBoxSpacing();
    const double overlap = GetSequenceBoxOverlap();
    const Vector2 first = position + Vector2(GetSequenceBoxOrigin() + size / 2.0);
    const int endMargin = size / 4;
    const double rightEnd = viewportWidth - size / 2.0 - endMargin;

    double natural = first.x + stripOffset;
    double nextPlace = std::max(first.x, std::min(natural, rightEnd + size));
    int remaining = static_cast<int>(story->Count() - std::ranges::count(*story, nullptr));
    int stackedLeft = 0;
    int stackedRight = 0;
    for (Sequence* sequence : *story) {
        if (!sequence) {
            continue;
        }
        DisplayElement element{.type = sequenceRow, .sequence = sequence, .selected = sequence == openSequence};
        const double leftStop = first.x + overlap * std::min(stackedLeft, deepestStack - 1);
        const double rightStop = rightEnd - overlap * std::min(remaining--, deepestStack);
        double x = natural;
        if (natural <= leftStop) {
            element.stackedLeft = true;
            ++stackedLeft;
            x = leftStop;
        } else if (natural > rightStop) {
            element.stackedRight = true;
            x = std::max(rightStop, first.x + overlap * std::min(++stackedRight, deepestStack));
        }
        if (element.selected) {
            openSequenceIndex = static_cast<int>(rows[sequenceRow].size());
        }
        Place(std::move(element), {x, first.y}, &PicturesOf(*sequence));
        natural += step;
        nextPlace = x + step;
    }
    if (mode == MODE_EDIT) {
        Place({.type = sequenceRow, .createsNew = true}, {nextPlace, first.y}, nullptr);
    }
}

void Storyboard::LayOutShots(const DisplayElement& parent)
{
    const int size = GetShotBoxSize();
    const double step = size + GetShotBoxSpacing();
    const Vector2 corner(parent.bounds.Min().x, parent.bounds.Max().y + GetSequenceBoxSpacing());
    const Vector2 first = corner + Vector2(size / 2.0 + shotRowInset);
    const int flushLeft = size / 2 - GetSequenceBoxSize() / 2;
    const double leftEnd = std::trunc(parent.bounds.center.x) + flushLeft;
    const double rightEnd = viewportWidth - shotRowEndMargin - GetSequenceBoxOrigin();

    const Sequence& sequence = *parent.sequence;
    const ShotSpecification* const selected = EntryOf(&sequence).selected;
    double natural = first.x + shotRowOffset;
    double nextPlace = natural + step;
    int stackedLeft = 0;
    int stackedRight = 0;
    for (std::size_t index = 0; index < sequence.Count(); ++index) {
        ShotSpecification* const shot = sequence.At(index);
        if (!shot) {
            continue;
        }
        DisplayElement element{
            .type = shotRow, .sequence = parent.sequence, .shot = shot, .selected = shot == selected};
        const double leftStop = leftEnd + shotStackStep * stackedLeft;
        const double rightStop = rightEnd - shotStackStep * static_cast<double>(sequence.Count() - index);
        double x = natural;
        if (natural < leftStop) {
            element.stackedLeft = true;
            ++stackedLeft;
            x = leftStop;
        } else if (natural > rightStop) {
            element.stackedRight = true;
            x = std::max(rightStop, leftStop + shotStackStep * ++stackedRight);
        }
        Place(std::move(element), {x, first.y}, &PicturesOf(*shot));
        natural += step;
        nextPlace = x + step;
    }
    if (mode == MODE_EDIT) {
        Place({.type = shotRow, .sequence = parent.sequence, .createsNew = true}, {nextPlace, first.y}, nullptr);
    }
}

/// Appends a slide to its row, with its label along the lower edge and its thumbnail above.
void Storyboard::Place(DisplayElement element, const Vector2& center, const Entry* pictures)
{
    const double half = SlideSize(element.type) / 2.0;
    element.bounds = {center, Vector2(half)};
    if (pictures && pictures->thumbnail) {
        element.thumbnail = pictures->thumbnail.get();
        element.thumbnail->SetBounds({center + Vector2(0, thumbnailLift),
                                      {std::max(half - thumbnailInset, 0.0), std::max(half - thumbnailLift, 0.0)}});
    }
    if (pictures && pictures->label) {
        const double halfHeight = (element.type == shotRow ? GetShotTextHeight() : GetSequenceTextHeight()) / 2.0;
        element.label = pictures->label.get();
        element.label->SetBounds({center - Vector2(0, half - halfHeight), {half, halfHeight}});
    }
    rows[element.type].push_back(std::move(element));
}

void Storyboard::UpdateOffset()
{
    const double count = story ? static_cast<double>(story->Count()) : 0;
    const double gaps = std::max(count - 1, 0.0);
    const int size = GetSequenceBoxSize();
    const int endMargin = size / 4;
    const double spacing = gaps * GetSequenceBoxSpacing();
    const double lowest = GetSequenceBoxOverlap() * std::min(gaps, deepestStack - 1.0) - gaps * size - spacing;
    const double highest = viewportWidth - std::min(count, 1.0) * size - spacing - endMargin;

    // However long the story, the row can stand at its start.
    const double offset = std::min(std::max(stripOffset, lowest), std::max(highest, 0.0));
    if (std::exchange(stripOffset, offset) != offset) {
        InvalidateLayout();
    }
}

int Storyboard::SlideSize(RowType type) const
{
    return type == shotRow ? GetShotBoxSize() : GetSequenceBoxSize();
}

/// From a slide's centre to the middle of the gap beside it.
int Storyboard::GapOffset(RowType type) const
{
    return SlideSize(type) / 2 + (type == shotRow ? GetShotBoxSpacing() : GetSequenceBoxSpacing()) / 2;
}

Box2 Storyboard::BoundsOf(TitleButton button) const
{
    constexpr double centers[] = {0, 100, 121, 142, 175}; // By TitleButton.
    return {position + Vector2(centers[static_cast<int>(button)], titleButtonY) * scale,
            Vector2(Scaled(titleButtonHalfSize))};
}

// Pictures

Storyboard::Entry& Storyboard::EntryOf(const Watchable* owner)
{
    Entry& entry = entries[owner];
    if (!entry.owner) {
        entry = {.owner = owner};
        InvalidateLayout();
    }
    return entry;
}

HostIcon Storyboard::CreateThumbnail(const ShotSpecification& shot, int width, int height) const
{
    return OwnIcon(renderer, renderer ? renderer->CreateThumbnail(width, height, shot.GetCameraParameters()) : nullptr);
}

HostIcon Storyboard::CreateTextLabel(const std::wstring& name, float fontSize, int width, int height) const
{
    return OwnIcon(renderer, renderer ? renderer->CreateTextLabel(name.c_str(), fontSize, width, height) : nullptr);
}

/// Asks the host for those that are missing.
Storyboard::Entry& Storyboard::PicturesOf(Sequence& sequence)
{
    Entry& entry = EntryOf(&sequence);
    ShotSpecification* const first = sequence.GetFirstShot();
    if (!first || entry.pictured != first) {
        entry.thumbnail.reset();
        entry.pictured = first;
    }
    if (first && !entry.thumbnail) {
        entry.thumbnail = CreateThumbnail(*first, GetSequenceThumbnailWidth(), GetSequenceThumbnailHeight());
    }
    if (first && !entry.label) {
        entry.label = CreateTextLabel(sequence.GetName(), GetSequenceTextFontSize(), GetSequenceTextWidth(),
                                      GetSequenceTextHeight());
    }
    return entry;
}

Storyboard::Entry& Storyboard::PicturesOf(ShotSpecification& shot)
{
    Entry& entry = EntryOf(&shot);
    if (!entry.thumbnail) {
        entry.thumbnail = CreateThumbnail(shot, GetShotThumbnailWidth(), GetShotThumbnailHeight());
    }
    if (!entry.label) {
        entry.label = CreateTextLabel(shot.GetName(), GetShotTextFontSize(), GetShotTextWidth(), GetShotTextHeight());
    }
    return entry;
}

const DynamicIcon2D* Storyboard::GetThumbnail(ShotSpecification* shot) const
{
    const auto found = entries.find(shot);
    return found != entries.end() && found->second.owner ? found->second.thumbnail.get() : nullptr;
}

void Storyboard::RefreshThumbnail(Sequence* sequence, ShotSpecification* shot)
{
    if (!shot) {
        return;
    }
    // An old picture is better than none, should the host fail to make the new one.
    Entry old = std::exchange(EntryOf(shot), {});
    Entry& fresh = PicturesOf(*shot);
    for (HostIcon Entry::*picture : {&Entry::thumbnail, &Entry::label}) {
        if (!(fresh.*picture)) {
            fresh.*picture = std::move(old.*picture);
        }
    }
    if (sequence && sequence->GetFirstShot() == shot) {
        DeleteSequenceThumbnail(sequence);
    }
    DeleteSequenceTextLabel(sequence);
    RebuildDisplayElements();
}

void Storyboard::DeleteSequenceTextLabel(Sequence* sequence)
{
    EntryOf(sequence).label.reset();
    InvalidateLayout();
}

void Storyboard::DeleteSequenceThumbnail(Sequence* sequence)
{
    EntryOf(sequence).thumbnail.reset();
    InvalidateLayout();
}

void Storyboard::DropEntry(const Watchable* owner)
{
    entries.erase(owner);
    InvalidateLayout();
}

} // namespace Orvanto
