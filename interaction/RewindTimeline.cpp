// The history's filmstrip: its layout, the bracket that slides along it, and the view under the bracket.

#include <Orvanto/interaction/RewindHistory.h>

#include "interaction/OverlayPass.h"

namespace Orvanto {
namespace {

/// The bracket's travel ends this many elements from either edge of the viewport.
constexpr double edgeMargin = 2;

/// In pixels. It takes more to pull the bracket off an element than to snap onto it.
constexpr double snapReach = 4;
constexpr double snapHold = 16;

/// The bracket's image is made for thumbnails up to this size. It grows with larger ones, which would hide it.
constexpr double bracketHalfSize = 64;

/// Adds a share of every number of `camera` to `sum`.
void Accumulate(CameraParameters& sum, const CameraParameters& camera, double share)
{
    sum.eye += camera.eye * share;
    sum.target += camera.target * share;
    sum.up += camera.up * share;
    sum.pivot += camera.pivot * share;
    for (const auto value : lensValues) {
        sum.*value += camera.*value * share;
    }
}

/// Puts the eye of `blend` on the shorter arc from one view to the other, where a straight line could pass through the
/// target. A view without an orientation leaves it as it is.
void SwingAboutTarget(CameraParameters& blend, const CameraParameters& from, const CameraParameters& to, double t)
{
    const ViewFrame start(from);
    const ViewFrame end(to);
    if (start.IsProper() && end.IsProper()) {
        const Quaternion orientation = SlerpQuaternions(OrientationFromCamera(from), OrientationFromCamera(to), t);
        blend.eye = blend.target - ForwardOf(orientation) * Lerp(start.distance, end.distance, t);
        blend.up = UpOf(orientation);
    }
}

} // namespace

void RewindHistory::OpenTimeline(const Vector2& pointer, const CameraParameters& camera)
{
    if (currentElementIndex == LastIndex()) {
        UpdateHistoryElement(currentElementIndex, camera);
    }
    timelineElementIndex = currentElementIndex;

    if (recentreOnOpen) {
        bracketSnapped = snappingEnabled;
        stripOffset = 0;
    }
    for (int i = 0; i < GetElementCount(); ++i) {
        Place(elements[i], {(i - currentElementIndex) * Spacing() + pointer.x + stripOffset, pointer.y});
        if (recentreOnOpen) {
            elements[i].weight = i == currentElementIndex ? 1 : 0;
        }
    }

    const double margin = edgeMargin * Spacing();
    slideLeftLimit = std::min(margin, viewportWidth - margin);
    slideRightLimit = std::max(margin, viewportWidth - margin);
    bracketPosition = pointer;
    scrolled = pointerSlack = snapShift = 0;
    recentreOnOpen = false;
    timelineOpen = true;
    observers.Notify(&RewindHistoryObserver::OnTimelineOpened);
}

void RewindHistory::CloseTimeline(const Vector2&)
{
    if (currentElementIndex != timelineElementIndex) {
        MakeCurrent(timelineElementIndex);
    }
    timelineOpen = false;
    observers.Notify(&RewindHistoryObserver::OnTimelineClosed);
}

void RewindHistory::SlideTimeline(const Vector2& pointer)
{
    if (!timelineOpen || elements.empty() || !std::isfinite(pointer.x)) {
        return;
    }
    const double pointerX = pointer.x + pointerSlack;
    const double scroll = ScrollToward(pointerX);
    scrolled += scroll;
    bracketPosition.x = pointerX - scrolled;

    const auto [selectedX, stripMove] = SnapBracket(scroll);

    // The weights follow the strip as it lay before this slide moved it.
    WeighElements(selectedX);
    for (Element& element : elements) {
        Place(element, element.bounds.center + Vector2(stripMove, 0));
    }
    SelectHeaviestElement(selectedX);
    KeepBracketOnStrip();

    const int index = timelineElementIndex;
    const double weight = elements[index].weight;
    observers.Notify(&RewindHistoryObserver::OnTimelineSlid, index, weight);
}

/// Lets an element within reach catch the bracket, after the strip has scrolled by so much.
RewindHistory::Slide RewindHistory::SnapBracket(double scroll)
{
    double stripMove = snapShift - scroll;
    snapShift = 0;
    double selectedX = bracketPosition.x;
    const Element* snapTarget = FindSnapTarget(stripMove);
    bracketSnapped = snapTarget != nullptr;
    if (snapTarget) {
        selectedX = snapTarget->bounds.center.x + stripMove;
        // While the strip scrolls the bracket stands still, so the element comes to the bracket instead.
        if (scroll == 0) {
            bracketPosition.x = selectedX;
        } else {
            snapShift = selectedX - bracketPosition.x;
            stripMove -= snapShift;
        }
    }
    return {selectedX, stripMove};
}

/// How far the pointer pushes past a limit, up to what brings the strip's end on that side into view.
double RewindHistory::ScrollToward(double x) const
{
    const double margin = edgeMargin * Spacing();
    const double hiddenLeft = std::min(elements.front().bounds.center.x - margin, 0.0);
    const double hiddenRight = std::max(elements.back().bounds.center.x - (viewportWidth - margin), 0.0);
    const double bracketX = x - scrolled;
    const double excess = bracketX - Math::Clamp(bracketX, slideLeftLimit, slideRightLimit);
    return Math::Clamp(excess, hiddenLeft, hiddenRight);
}

/// The first element that will be within the bracket's reach once the strip has moved.
const RewindHistory::Element* RewindHistory::FindSnapTarget(double stripMove) const
{
    if (!snappingEnabled) {
        return nullptr;
    }
    const double reach = bracketSnapped ? snapHold : snapReach;
    const auto target = std::ranges::find_if(elements, [&](const Element& element) {
        return std::abs(element.bounds.center.x + stripMove - bracketPosition.x) < reach;
    });
    return target != elements.end() ? &*target : nullptr;
}

/// An element's weight falls from 1 at its centre to 0 at its neighbours'. The end elements have all that lies beyond.
void RewindHistory::WeighElements(double x)
{
    for (Element& element : elements) {
        const double distance = std::abs(x - element.bounds.center.x);
        element.weight = distance < Spacing() ? 1 - distance / Spacing() : 0;
    }
    if (x < elements.front().bounds.center.x) {
        elements.front().weight = 1;
    }
    if (x > elements.back().bounds.center.x) {
        elements.back().weight = 1;
    }
}

/// Also scales the weights to a sum of 1. Where nothing has any, the current element stays selected.
void RewindHistory::SelectHeaviestElement(double x)
{
    const double total = TotalWeight();
    if (total == 0) {
        timelineElementIndex = currentElementIndex;
        stripOffset = 0;
        return;
    }

    const auto heaviest = std::ranges::max_element(elements, {}, &Element::weight);
    timelineElementIndex = static_cast<int>(heaviest - elements.begin());
    if (snappingEnabled && heaviest->weight == 1) {
        bracketSnapped = true;
        stripOffset = 0;
    } else {
        stripOffset = heaviest->bounds.center.x - x;
    }
    for (Element& element : elements) {
        element.weight /= total;
    }
}

double RewindHistory::TotalWeight() const
{
    double total = 0;
    for (const Element& element : elements) {
        total += element.weight;
    }
    return total;
}

void RewindHistory::KeepBracketOnStrip()
{
    const double x = Math::Clamp(bracketPosition.x, elements.front().bounds.center.x, elements.back().bounds.center.x);
    pointerSlack += x - bracketPosition.x;
    bracketPosition.x = x;
}

bool RewindHistory::GetInterpolatedCamera(CameraParameters& out) const
{
    // Recording or removing since the last slide may have taken some of the weight, or all of it.
    const double total = TotalWeight();
    if (total == 0) {
        return GetTransitionCamera(out);
    }

    out = {.auxValue1 = 0};
    for (const Element& element : elements) {
        if (element.weight > 0) {
            Accumulate(out, element.camera, element.weight / total);
        }
    }

    auto dominant = std::ranges::max_element(elements, {}, &Element::weight);
    const auto hasWeight = [](const Element& element) { return element.weight > 0; };
    if (std::ranges::count_if(elements, hasWeight) == 2) {
        const auto from = std::ranges::find_if(elements, hasWeight);
        const auto to = std::find_if(from + 1, elements.end(), hasWeight);
        SwingAboutTarget(out, from->camera, to->camera, to->weight / total);
        dominant = from->weight > to->weight ? from : to;
    }
    out.projection = dominant->camera.projection;
    out.autoProjection = dominant->camera.autoProjection;
    return true;
}

void RewindHistory::Draw(const CameraParameters& camera)
{
    const auto host = renderer.lock();
    if (!host || !timelineOpen || elements.empty()) {
        return;
    }
    const OverlayPass pass{*host, Viewport(viewportWidth, viewportHeight), camera};
    const Box2 bracket(bracketPosition, Vector2(Math::Max(bracketHalfSize, thumbnailSize)));
    pass.DrawImage(bracketSnapped ? ID_TEX_GDbracketS : ID_TEX_GDbracket, bracket);
    for (const Element& element : elements) {
        if (element.thumbnail) {
            pass.DrawIcon(element.thumbnail, element.bounds.center);
        } else {
            pass.DrawImage(ID_TEX_GDrewind, element.bounds);
        }
        pass.DrawImage(ID_TEX_GDborderI, element.bounds, 1 - element.weight);
        pass.DrawImage(ID_TEX_GDborderA, element.bounds, element.weight);
    }
}

} // namespace Orvanto
