// How the menu follows the pointer, finds the region under it and passes the input on.

#include "interaction/Viewport.h"
#include "wheel/Regions.h"

namespace Orvanto {
namespace {

/// By distance in the colour cube. It forgives a host that resamples or converts the map.
constexpr double keyTolerance = 0.14;

/// A sticky region stays active while it lies at one of these offsets from the pointer.
constexpr Vector2 stickyReach[] = {{3, 3}, {3, 0}, {3, -3}, {0, 3}, {0, -3}, {-3, 3}, {-3, 0}, {-3, -3}};

// Seconds of rest.
constexpr double tooltipAppears = 2;
constexpr double tooltipVanishes = 6;

bool Matches(const Vector3& color, const Vector3& key)
{
    return Distance(color, key) < keyTolerance;
}

bool IsTooltipTime(double rested)
{
    return tooltipAppears <= rested && rested <= tooltipVanishes;
}

bool IsOpaque(const PixelIcon2D& map, const Vector2& point)
{
    Vector3 color;
    return map.GetColor(point, color);
}

/// Where the way from `point` to the map's centre first meets the menu. The centre itself when it never does, so that a
/// menu with nothing to grasp still comes to rest.
Vector2 GetClosestPoint(const PixelIcon2D& map, const Vector2& point)
{
    constexpr int halvings = 25;
    constexpr double halfPixel = 0.5;

    if (IsOpaque(map, point)) {
        return point;
    }
    const Vector2 center = map.GetPosition();
    Vector2 inside = center;
    Vector2 outside = point;
    Vector2 middle;
    for (int i = 0; i < halvings; ++i) {
        middle = Lerp(inside, outside, 0.5);
        (IsOpaque(map, middle) ? inside : outside) = middle;
    }
    const Vector2 inward(center.x > middle.x ? halfPixel : -halfPixel, center.y > middle.y ? halfPixel : -halfPixel);
    return middle != inside && IsOpaque(map, middle + inward) ? middle + inward : inside;
}

} // namespace

void TrackMenu::OnMouseMove(int x, int y)
{
    if (ignoreMouseMovement) {
        return;
    }
    mouseX = x;
    mouseY = y;
    Tell(activeRegion.listener, &RegionListener::OnMouseMove, x, y);
    Update();
}

void TrackMenu::OnLeftMouseDown(int x, int y)
{
    downOffset = {};
    if (activeRegion.image) {
        downOffset = Truncated(activeRegion.image->GetPosition()) - GetMouseCoords();
    }
    mouseX = x;
    mouseY = y;
    leftButtonDown = true;
    Tell(activeRegion.listener, &RegionListener::OnLeftMouseDown, x, y);
}

void TrackMenu::OnLeftMouseUp(int x, int y)
{
    mouseX = x;
    mouseY = y;
    const bool wasDown = std::exchange(leftButtonDown, false);

    // The press may have been another widget's, or cancelled since.
    if (activeRegion.listener && activeRegion.listener->IsMouseDown()) {
        Tell(activeRegion.listener, &RegionListener::OnLeftMouseUp, x, y);
    } else if (wasDown && active) {
        // The listener let go early, when the menu could not be shown yet.
        SetVisible(true);
    }
}

void TrackMenu::OnKeyDown(KeyID key)
{
    OnKey(key, true);
}

void TrackMenu::OnKeyUp(KeyID key)
{
    OnKey(key, false);
}

void TrackMenu::OnKey(KeyID key, bool down)
{
    if (key == ID_KEY_SHIFT) {
        modifierADown = down;
    } else if (key == ID_KEY_CTRL) {
        modifierBDown = down;
    }
    Tell(activeRegion.listener, down ? &RegionListener::OnKeyDown : &RegionListener::OnKeyUp, key);
    UpdateActiveRegion();
}

void TrackMenu::Update()
{
    const bool moved = UpdatePosition();
    const bool relit = UpdateActiveRegion();
    const bool tooltipChanged = UpdateTimer();
    if (moved || relit || tooltipChanged) {
        RedrawIfVisible();
    }
}

bool TrackMenu::UpdatePosition()
{
    PixelIcon2D* const map = MapInUse();
    const Viewport viewport(viewportWidth, viewportHeight);
    if (!map || ignoreMouseMovement || viewport.IsEmpty()) {
        return false;
    }
    const Vector2 before = map->GetPosition();
    if (!locked) {
        if (visible) {
            map->Move(GetMouseCoords() - GetClosestPoint(*map, GetMouseCoords()));
        } else {
            map->SetPosition(viewport.WrapEagerly(mouseX, mouseY) + downOffset);
        }
    }
    const bool moved = map->GetPosition() != before;
    if (moved || (!locked && !visible)) {
        hoverTimer.Reset();
    }
    PlaceIcons();
    return moved;
}

bool TrackMenu::UpdateActiveRegion()
{
    if (!MapInUse() || ignoreMouseMovement || suspendUpdateActiveRegion) {
        return false;
    }
    Vector3 key;
    if (!FindKey(key)) {
        if (useSingleIconForDraw) {
            activeRegion = disabledRegion->record;
        }
        return false;
    }

    const ResourceIcon2D* const formerImage = activeRegion.image;
    RegionListener* const formerListener = activeRegion.listener;

    // On a colour that no region has, such as a mini wheel's hub, the last one stays lit.
    const Region* const found = FindRegion(key);
    if (const Region* const lit = found ? found : FindRegion(KeyOf(activeRegion))) {
        activeRegion = *lit;
    }
    if (enabled && activeRegion.listener != formerListener) {
        CarryTooltipOver();
        HandOver(formerListener);
    }
    return activeRegion.image != formerImage;
}

const TrackMenu::Region* TrackMenu::FindRegion(const Vector3& key) const
{
    if (!enabled || Matches(key, KeyOf(disabledRegion->record))) {
        return &disabledRegion->record;
    }
    const auto last = std::find_if(regions.rbegin(), regions.rend(), [&](const auto& owned) {
        return owned->record.enabled && Matches(key, KeyOf(owned->record));
    });
    return last != regions.rend() ? &(*last)->record : nullptr;
}

/// The colour to look up. False when the pointer is off the menu.
bool TrackMenu::FindKey(Vector3& key) const
{
    const PixelIcon2D& map = *MapInUse();
    const Vector3 activeKey = KeyOf(activeRegion);
    const auto liesOnActiveRegion = [&](const Vector2& offset) {
        Vector3 color;
        return map.GetColor(GetMouseCoords() + offset, color) && Matches(color, activeKey);
    };

    // A hidden menu follows a drag on whole pixels, which could slip a neighbour under a pointer that is near a border.
    const bool dragging = leftButtonDown && !visible;
    const bool sampled = !dragging && map.GetColor(GetMouseCoords(), key);
    if (!sampled && !leftButtonDown) {
        return false;
    }
    const bool sticky = !regions.empty() && regions.front()->record.sticky;
    if (!sampled || (sticky && std::ranges::any_of(stickyReach, liesOnActiveRegion))) {
        key = activeKey;
    }
    return true;
}

/// Lets the new region go on with the drag of the one before.
void TrackMenu::HandOver(RegionListener* from)
{
    if (!from || !from->IsMouseDown()) {
        return;
    }
    const int x = mouseX;
    const int y = mouseY;
    if (!from->IsWelcomeListener()) {
        Tell(from, &RegionListener::OnLeftMouseUp, x, y);
    }
    // An observer may have ended the drag meanwhile.
    if (leftButtonDown) {
        Tell(activeRegion.listener, &RegionListener::OnLeftMouseDown, x, y);
        Tell(activeRegion.listener, &RegionListener::OnMouseMove, x, y);
    }
}

/// Who is reading the tooltips gets the next one without waiting.
void TrackMenu::CarryTooltipOver()
{
    hoverTimer.End();
    const bool wasShowing = IsTooltipTime(hoverTimer.total);
    hoverTimer.Reset();
    if (wasShowing && activeRegion.tooltipIcon) {
        hoverTimer.total = tooltipAppears;
    }
}

bool TrackMenu::UpdateTimer()
{
    DynamicIcon2D* const tooltip = activeRegion.tooltipIcon;
    if (!tooltip) {
        return false;
    }
    hoverTimer.End();
    hoverTimer.Start();
    const bool show = IsTooltipTime(hoverTimer.total);
    return std::exchange(tooltip->shown, show) != show;
}

} // namespace Orvanto
