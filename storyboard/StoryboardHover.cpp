// What lies under the pointer.

#include "interaction/NoText.h"
#include "storyboard/Rows.h"

#include <optional>
#include <utility>

namespace Orvanto {
namespace {

/// Where a row's images put the two round buttons, from a slide's centre at scale 1.
struct SlideButtons {
    float x;
    float playY;
    float targetY;
    float radius;
};

constexpr SlideButtons slideButtons[] = {{47, 46, -30, 10}, {20, 20, -4, 8}};

/// The gaps between slides count as the strip, so the pointer doesn't fall through to the scene there.
constexpr Vector2 slideMargin(6);

/// How far the title bar reaches beyond the play button, at scale 1.
constexpr Vector2 titleBarReach(85, 8);

Box2 Grown(const Box2& box, const Vector2& margin)
{
    return {box.center, box.halfSize + margin};
}

} // namespace

bool Storyboard::UpdatePosition()
{
    bool changed = false;
    bool inRegion = false;
    UpdateTitleBarRegion(changed, inRegion);
    for (const RowType type : bothRows) {
        changed = MarkRow(type, inRegion) || changed;
    }
    return std::exchange(hover.inRegion, inRegion) != inRegion || changed;
}

void Storyboard::UpdateTitleBarRegion(bool& changed, bool& inRegion)
{
    TitleButton found = TitleButton::None;
    if (visible && pointer) {
        for (const TitleButton button : {TitleButton::Play, TitleButton::Stop, TitleButton::Loop, TitleButton::Close}) {
            if (BoundsOf(button).IsPointInside(*pointer)) {
                found = button;
            }
        }
        inRegion = inRegion || Grown(BoundsOf(TitleButton::Play), titleBarReach * scale).IsPointInside(*pointer);
    }
    changed = std::exchange(hover.button, found) != found || changed;
}

/// Sets the flags that the pointer gives the row's slides. True when any of them changed.
bool Storyboard::MarkRow(RowType type, bool& inRegion)
{
    const bool pointed = visible && pointer;
    const std::size_t count = RowSize(type);
    const auto isUnderPointer = [&](std::size_t index) {
        return pointed && index < count && SlideAt(type, index)->bounds.IsPointInside(*pointer);
    };
    // Where the drop bar stands: the first slide that carries it, and on which side.
    using DropMark = std::pair<std::size_t, bool>;
    const auto dropMarkOf = [](std::size_t index, const DisplayElement& slide) -> std::optional<DropMark> {
        if (slide.dropBefore || slide.dropAfter) {
            return DropMark(index, slide.dropAfter);
        }
        return std::nullopt;
    };
    const bool grabbing = IsGrabbing(sequenceRow) || IsGrabbing(shotRow);

    std::optional<DropMark> markedBefore;
    bool changed = false;
    bool found = false;
    for (std::size_t index = 0; index < count; ++index) {
        DisplayElement& slide = *SlideAt(type, index);
        const bool wasHighlighted = slide.highlighted;
        const bool wasPlayHot = slide.playHot;
        const bool wasTargetHot = slide.targetHot;
        if (!markedBefore) {
            markedBefore = dropMarkOf(index, slide);
        }

        // The first slide under the pointer that the next one does not cover.
        const bool under = isUnderPointer(index);
        slide.highlighted = !found && under &&
                            (!isUnderPointer(index + 1) ||
                             IsFirstAboveSecondSlide(type, static_cast<int>(index), static_cast<int>(index + 1)));
        found = found || slide.highlighted;

        // A slide that is not tested keeps its buttons' flags, which count only on the highlighted slide.
        if (under && (slide.highlighted || grabbing)) {
            MarkButtons(type, slide);
        }
        slide.dropBefore = slide.dropAfter = false;
        inRegion = inRegion || (pointed && Grown(slide.bounds, slideMargin).IsPointInside(*pointer));
        changed = changed || slide.highlighted != wasHighlighted || slide.playHot != wasPlayHot ||
                  slide.targetHot != wasTargetHot;
    }

    std::optional<DropMark> markedAfter;
    if (pointed && IsGrabbing(type)) {
        inRegion = true;
        MarkDropPlace(type);
        for (std::size_t index = 0; index < count && !markedAfter; ++index) {
            markedAfter = dropMarkOf(index, *SlideAt(type, index));
        }
    }
    return changed || markedAfter != markedBefore;
}

void Storyboard::MarkButtons(RowType type, DisplayElement& element) const
{
    const SlideButtons& buttons = slideButtons[type];
    const auto hits = [&](float y) {
        const Vector2 center = element.bounds.center + Vector2(Scaled(buttons.x), Scaled(y));
        return (*pointer - center).Length() < Scaled(buttons.radius);
    };
    element.playHot = hits(buttons.playY);
    element.targetHot = hits(buttons.targetY);
}

/// Marks the gap where the grabbed slide would land, unless that would leave it in its place. Of the two slides beside
/// the gap, the upper one carries the mark, so that neither hides it.
void Storyboard::MarkDropPlace(RowType type)
{
    const Vector2 toGap(-GapOffset(type), 0);
    const Vector2 slack(0, SlideSize(type));
    const std::size_t count = RowSize(type);
    const DisplayElement* previous = nullptr; // Passing over the drag picture, which lies just before the blank shot.
    for (std::size_t index = 0; index < count; ++index) {
        DisplayElement& slide = *SlideAt(type, index);
        if (slide.dragImage) {
            continue;
        }
        const bool withinStack =
            previous && (slide.stackedLeft || slide.stackedRight) && slide.stackedRight == previous->stackedRight;
        const Box2 zone(slide.bounds.center + toGap, slide.bounds.halfSize + slack);
        if (withinStack || !zone.IsPointInside(*pointer)) {
            previous = &slide;
            continue;
        }
        if (IsGrabbed(type, slide) || (previous && IsGrabbed(type, *previous))) {
            return;
        }
        const bool last = index + 1 == count;
        if (index > 0 && !last && IsFirstAboveSecondSlide(type, static_cast<int>(index - 1), static_cast<int>(index))) {
            SlideAt(type, index - 1)->dropAfter = true;
        } else {
            slide.dropBefore = true;
        }
        return;
    }
}

bool Storyboard::IsFirstAboveSecondSlide(RowType type, int first, int second) const
{
    // Sequences fan out from under the open one.
    if (type == sequenceRow) {
        if (openSequenceIndex < 0 || first < openSequenceIndex) {
            return first > second;
        }
        return first == openSequenceIndex || first < second;
    }

    if (first < 0 || second < 0) {
        return false;
    }
    const DisplayElement* const one = SlideAt(shotRow, static_cast<std::size_t>(first));
    const DisplayElement* const other = SlideAt(shotRow, static_cast<std::size_t>(second));
    if (!one || !other) {
        return false;
    }
    if (one->stackedLeft) {
        return other->stackedLeft ? first > second : other->stackedRight;
    }
    return !one->stackedRight || (other->stackedRight && first < second);
}

std::size_t Storyboard::RowSize(RowType type) const
{
    return type == shotRow ? shotElements.size() : sequenceElements.size();
}

const Storyboard::DisplayElement* Storyboard::SlideAt(RowType type, std::size_t index) const
{
    if (index >= RowSize(type)) {
        return nullptr;
    }
    return type == shotRow ? &shotElements[index] : &sequenceElements[index];
}

Storyboard::DisplayElement* Storyboard::SlideAt(RowType type, std::size_t index)
{
    return const_cast<DisplayElement*>(std::as_const(*this).SlideAt(type, index));
}

const Storyboard::DisplayElement* Storyboard::Highlighted(RowType type) const
{
    for (std::size_t index = 0; index < RowSize(type); ++index) {
        if (const DisplayElement* const slide = SlideAt(type, index); slide->highlighted) {
            return slide;
        }
    }
    return nullptr;
}

/// Every slide of the shot row is a `ShotDisplayElement`.
ShotSpecification* Storyboard::ShotOn(RowType type, const DisplayElement& element)
{
    return type == shotRow ? static_cast<const ShotDisplayElement&>(element).shot.Get() : nullptr;
}

/// The slide that makes a new sequence or shot, rather than one whose sequence or shot is gone.
bool Storyboard::IsBlank(RowType type, const DisplayElement& element)
{
    if (type == shotRow) {
        const WeakPointer<ShotSpecification>& shot = static_cast<const ShotDisplayElement&>(element).shot;
        return !shot && !shot.IsGone();
    }
    return !element.sequence && !element.sequence.IsGone();
}

Sequence* Storyboard::FindHighlightedSequence() const
{
    const DisplayElement* const slide = Highlighted(sequenceRow);
    return slide ? slide->sequence.Get() : nullptr;
}

ShotSpecification* Storyboard::FindHighlightedShot() const
{
    const DisplayElement* const slide = Highlighted(shotRow);
    return slide ? ShotOn(shotRow, *slide) : nullptr;
}

bool Storyboard::IsGrabbing(RowType type) const
{
    return press && (type == shotRow ? press->shot != nullptr : press->sequence != nullptr);
}

bool Storyboard::IsGrabbed(RowType type, const DisplayElement& element) const
{
    return IsGrabbing(type) &&
           (type == shotRow ? ShotOn(type, element) == press->shot : element.sequence == press->sequence);
}

/// In a playback or a pause.
bool Storyboard::IsAtPlayhead(RowType type, const DisplayElement& element) const
{
    return !IsBlank(type, element) &&
           (type == shotRow ? ShotOn(type, element) == playhead.shot : element.sequence == playhead.sequence);
}

// Tooltips

const std::wstring& Storyboard::GetTooltip() const
{
    if (!visible || TooltipText(ID_STR_RL_PLAY_SHOT).empty() || IsGrabbing(sequenceRow) || IsGrabbing(shotRow)) {
        return NoText();
    }
    switch (hover.button) {
    case TitleButton::Play:
        return TooltipText(IsPlayingBack() ? ID_STR_RL_PAUSE : ID_STR_RL_PLAY_STORY);
    case TitleButton::Stop:
        return TooltipText(ID_STR_RL_STOP);
    case TitleButton::Loop:
        return TooltipText(loop ? ID_STR_RL_LOOP_OFF : ID_STR_RL_LOOP_ON);
    case TitleButton::Close:
        return TooltipText(ID_STR_RL_CLOSE);
    case TitleButton::None:
        break;
    }
    for (const RowType type : bothRows) {
        if (const DisplayElement* const slide = Highlighted(type)) {
            return TooltipOf(type, *slide);
        }
    }
    return NoText();
}

const std::wstring& Storyboard::TooltipOf(RowType type, const DisplayElement& element) const
{
    const bool isShot = type == shotRow;
    if (IsBlank(type, element)) {
        return TooltipText(isShot ? ID_STR_RL_NEW_SHOT : ID_STR_RL_NEW_SEQUENCE);
    }
    if (element.playHot) {
        const StringID play = isShot ? ID_STR_RL_PLAY_SHOT : ID_STR_RL_PLAY_SEQUENCE;
        return TooltipText(IsPlaying(type, element) ? ID_STR_RL_PAUSE : play);
    }
    if (element.targetHot) {
        return TooltipText(ID_STR_RL_TARGET);
    }
    if (isShot) {
        const ShotSpecification* const shot = ShotOn(type, element);
        return shot ? shot->GetName() : NoText();
    }
    return element.sequence ? element.sequence->GetName() : NoText();
}

const std::wstring& Storyboard::TooltipText(StringID id) const
{
    const auto found = tooltips.find(id);
    return found == tooltips.end() ? NoText() : found->second;
}

} // namespace Orvanto
