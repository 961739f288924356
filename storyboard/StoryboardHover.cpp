// What lies under the pointer.

#include "interaction/NoText.h"
#include "storyboard/Rows.h"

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
    const Hover found = visible && pointer ? FindHover() : Hover();
    changed = std::exchange(hover.rows, found.rows) != found.rows || changed;
    inRegion = inRegion || found.inRegion;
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

/// What the rows make of the pointer.
Storyboard::Hover Storyboard::FindHover() const
{
    Hover found;
    const auto isNear = [&](const DisplayElement& slide) {
        return Grown(slide.bounds, slideMargin).IsPointInside(*pointer);
    };
    for (const RowType type : bothRows) {
        const bool nearRow = std::ranges::any_of(rows[type], isNear);
        found.inRegion = found.inRegion || nearRow || IsGrabbing(type);
        if (nearRow) {
            found.rows[type] = FindRowHover(type);
        }
        if (IsGrabbing(type)) {
            found.rows[type].dropBefore = FindDropPlace(type);
        }
    }
    return found;
}

Storyboard::RowHover Storyboard::FindRowHover(RowType type) const
{
    const Row& row = rows[type];
    const int count = static_cast<int>(row.size());
    const auto isUnderPointer = [&](int index) { return index < count && row[index].bounds.IsPointInside(*pointer); };
    for (int index = 0; index < count; ++index) {
        if (isUnderPointer(index) && (!isUnderPointer(index + 1) || IsFirstAboveSecondSlide(type, index, index + 1))) {
            return {.highlighted = index, .button = FindButtonOn(row[index])};
        }
    }
    return {};
}

Storyboard::SlideButton Storyboard::FindButtonOn(const DisplayElement& element) const
{
    const SlideButtons& buttons = slideButtons[element.type];
    const auto hits = [&](float y) {
        const Vector2 center = element.bounds.center + Vector2(Scaled(buttons.x), Scaled(y));
        return (*pointer - center).Length() < Scaled(buttons.radius);
    };
    if (hits(buttons.playY)) {
        return SlideButton::Play;
    }
    return hits(buttons.targetY) ? SlideButton::Target : SlideButton::None;
}

/// The slide before which the grabbed one would land. None where that would leave it in its place.
int Storyboard::FindDropPlace(RowType type) const
{
    const Row& row = rows[type];
    const Vector2 toGap(-GapOffset(type), 0);
    const Vector2 slack(0, SlideSize(type));
    for (std::size_t index = 0; index < row.size(); ++index) {
        const DisplayElement& slide = row[index];
        const DisplayElement* const previous = index > 0 ? &row[index - 1] : nullptr;
        const bool withinStack =
            previous && (slide.stackedLeft || slide.stackedRight) && slide.stackedRight == previous->stackedRight;
        const Box2 zone(slide.bounds.center + toGap, slide.bounds.halfSize + slack);
        if (!withinStack && zone.IsPointInside(*pointer)) {
            return IsGrabbed(slide) || (previous && IsGrabbed(*previous)) ? -1 : static_cast<int>(index);
        }
    }
    return -1;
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

    const DisplayElement* const one = SlideAt(shotRow, first);
    const DisplayElement* const other = SlideAt(shotRow, second);
    if (!one || !other) {
        return false;
    }
    if (one->stackedLeft) {
        return other->stackedLeft ? first > second : other->stackedRight;
    }
    return !one->stackedRight || (other->stackedRight && first < second);
}

const Storyboard::DisplayElement* Storyboard::SlideAt(RowType type, int index) const
{
    return static_cast<std::size_t>(index) < rows[type].size() ? &rows[type][index] : nullptr;
}

const Storyboard::DisplayElement* Storyboard::Highlighted(RowType type) const
{
    return SlideAt(type, hover.rows[type].highlighted);
}

Sequence* Storyboard::FindHighlightedSequence() const
{
    const DisplayElement* const slide = Highlighted(sequenceRow);
    return slide ? slide->sequence.Get() : nullptr;
}

ShotSpecification* Storyboard::FindHighlightedShot() const
{
    const DisplayElement* const slide = Highlighted(shotRow);
    return slide ? slide->shot.Get() : nullptr;
}

bool Storyboard::IsGrabbing(RowType type) const
{
    return press && (type == shotRow ? press->shot != nullptr : press->sequence != nullptr);
}

bool Storyboard::IsGrabbed(const DisplayElement& element) const
{
    return IsGrabbing(element.type) &&
           (element.type == shotRow ? element.shot == press->shot : element.sequence == press->sequence);
}

/// In a playback or a pause.
bool Storyboard::IsAtPlayhead(const DisplayElement& element) const
{
    return !element.createsNew &&
           (element.type == shotRow ? element.shot == playhead.shot : element.sequence == playhead.sequence);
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
            return TooltipOf(*slide);
        }
    }
    return NoText();
}

const std::wstring& Storyboard::TooltipOf(const DisplayElement& element) const
{
    const bool isShot = element.type == shotRow;
    const SlideButton button = hover.rows[element.type].button;
    if (element.createsNew) {
        return TooltipText(isShot ? ID_STR_RL_NEW_SHOT : ID_STR_RL_NEW_SEQUENCE);
    }
    if (button == SlideButton::Play) {
        const StringID play = isShot ? ID_STR_RL_PLAY_SHOT : ID_STR_RL_PLAY_SEQUENCE;
        return TooltipText(IsPlaying(element) ? ID_STR_RL_PAUSE : play);
    }
    if (button == SlideButton::Target) {
        return TooltipText(ID_STR_RL_TARGET);
    }
    if (isShot) {
        return element.shot ? element.shot->GetName() : NoText();
    }
    return element.sequence ? element.sequence->GetName() : NoText();
}

const std::wstring& Storyboard::TooltipText(StringID id) const
{
    const auto found = tooltips.find(id);
    return found == tooltips.end() ? NoText() : found->second;
}

} // namespace Orvanto
