// How a toolbar follows the pointer.

#include "camera/EngineCalls.h"
#include "interaction/NoText.h"
#include "navbar/ToolbarGeometry.h"

#include <utility>

namespace Orvanto {
namespace {

using enum ToolbarItem::State;

// Separators are left out here, so StateOf reports them as disabled and ItemAt passes over them.
bool TakesInput(const ToolbarItem& item)
{
    return IsShown(item) && item.IsEnabled() && item.GetType() != ToolbarItem::ITEM_TYPE_SEPARATOR;
}

bool IsPressed(const ToolbarItem& item)
{
    return item.GetState() == ITEM_STATE_PRESSED || item.GetState() == ITEM_STATE_PRESSED_FLYOUT;
}

bool IsOnArrow(const ToolbarItem& item, const Vector2& point)
{
    return item.GetType() == ToolbarItem::ITEM_TYPE_FLYOUT && item.GetFlyoutIconBounds().IsPointInside(point);
}

} // namespace

// States

/// The item that takes input at a point, if any. The grip gives way to the close item, which lies on it.
Toolbar::ItemHandle Toolbar::ItemAt(const Vector2& point) const
{
    if (!IsOnScreen() || disabled) {
        return nullptr;
    }
    // The search goes on past a grip, so the close item wins whichever of them is listed first.
    ItemHandle grip;
    for (const ItemHandle& item : items.entries) {
        if (TakesInput(*item) && IsPointInside(point, item->GetBounds())) {
            if (item->GetType() != ToolbarItem::ITEM_TYPE_GRIP) {
                return item;
            }
            grip = item;
        }
    }
    return grip;
}

// Only the hovered item can be hovered or pressed. Update must therefore choose `hoveredItem`
// before it asks for states.
ToolbarItem::State Toolbar::StateOf(const ToolbarItem& item) const
{
    if (!TakesInput(item)) {
        return ITEM_STATE_DISABLED;
    }
    if (&item != hoveredItem.get()) {
        return item.IsSelected() ? ITEM_STATE_SELECTED : ITEM_STATE_NORMAL;
    }
    if (!mouseDown) {
        // Reads the state from before this update. An arrow just released stays highlighted as an
        // arrow until the next update, which goes by the pointer alone.
        const bool arrowReleased = item.GetState() == ITEM_STATE_PRESSED_FLYOUT;
        return arrowReleased || IsOnArrow(item, mousePosition) ? ITEM_STATE_HOVER_FLYOUT : ITEM_STATE_HOVER;
    }
    // Dragging off a pressed item takes the press back, and returning restores it. OnLeftMouseUp
    // counts a click only in a pressed state.
    if (!IsPointInside(mousePosition, item.GetBounds())) {
        return ITEM_STATE_HOVER;
    }
    // The place of the press decides, so moving between arrow and icon with the button down does
    // not change which part is pressed.
    return IsOnArrow(item, mouseDownPosition) ? ITEM_STATE_PRESSED_FLYOUT : ITEM_STATE_PRESSED;
}

// Returns whether the state changed. An item that is not shown keeps its last state.
bool Toolbar::UpdateItemState(std::size_t index)
{
    if (index >= items.GetCount() || !IsShown(items.GetAt(index))) {
        return false;
    }
    ToolbarItem& item = items.GetAt(index);
    const ToolbarItem::State before = item.GetState();
    item.SetState(StateOf(item));
    return item.GetState() != before;
}

void Toolbar::Update()
{
    bool changed = false;
    if (!mouseDownOnGripHandle) {
        if (mouseDown) {
            // A press holds on to its item, so no other item lights up when the pointer leaves it.
            // If that item is removed or disabled meanwhile, nothing is hovered.
            hoveredItem = IsListed(pressedItem) && TakesInput(*pressedItem) ? pressedItem : nullptr;
        } else {
            hoveredItem = ItemAt(mousePosition);
        }
        for (std::size_t i = 0; i < items.GetCount(); ++i) {
            // `|=` calls the function for every item, where `||` would stop updating after the
            // first change.
            changed |= UpdateItemState(i);
        }
    }

    const auto follow = [&](bool& inside, const ChangingInTimeBox2& box) {
        const bool before = std::exchange(inside, IsOnScreen() && IsPointInside(mousePosition, box));
        changed |= inside != before;
    };
    follow(mouseInBounds, toolbarBounds);
    follow(mouseInRegion, toolbarRegion);

    changed |= UpdateOpacity();
    if (changed && IsOnScreen()) {
        RequestRedraw(orvanto);
    }
}

void Toolbar::UpdateAndReportHover()
{
    // Kept aside because Update replaces `hoveredItem`. The exit is reported before the entry, and
    // the entered item is looked up only then, since an observer of the exit may have removed it.
    const ItemHandle left = hoveredItem;
    Update();
    const ItemHandle entered = hoveredItem;
    if (left != entered && IsListed(left)) {
        OnItemMouseExit(*left);
    }
    if (left != entered && IsListed(entered)) {
        OnItemMouseEnter(*entered);
    }
}

const ToolbarItem* Toolbar::TooltipItem() const
{
    return !mouseDown && IsListed(hoveredItem) ? hoveredItem.get() : nullptr;
}

const std::wstring& Toolbar::GetTooltip() const
{
    const ToolbarItem* item = TooltipItem();
    return item ? item->GetTooltip() : NoText();
}

// Returns 0 when no item has a tooltip to show, as during a press.
int Toolbar::GetCurrentTooltipItemTag() const
{
    const ToolbarItem* item = TooltipItem();
    return item ? item->GetTag() : 0;
}

void Toolbar::SetDisabled(bool isDisabled)
{
    if (isDisabled == disabled) {
        return;
    }
    const auto alive = KeepAlive();
    // Set before the update, so that ItemAt finds nothing and the hovered item's exit is reported.
    // A toolbar disabled in mid-drag is dropped where it is.
    disabled = isDisabled;
    EndPress();
    UpdateAndReportHover();
}

// Events

bool Toolbar::OnMouseMove(int x, int y)
{
    // Recorded even while disabled, so that SetDisabled finds the right item when the toolbar is
    // enabled again.
    mousePosition = Vector2(x, y);
    if (disabled) {
        return false;
    }
    const auto alive = KeepAlive();
    if (mouseDownOnGripHandle) {
        // Counted from the start of the drag, not from the last move, so that what the constraints
        // cut off does not add up. From an offset of 10 and a press at 100, a pointer at 115 gives
        // 25, however far it strayed before.
        edgeOffset = dragStartOffset + (mousePosition - mouseDownPosition);
        ConstrainToViewport();
        Refresh();
        RequestRedraw(orvanto);
        return true;
    }
    UpdateAndReportHover();
    return IsMouseDownOnItem();
}

bool Toolbar::OnLeftMouseDown(int x, int y)
{
    const auto alive = KeepAlive();
    EndPress(); // In case the last release was lost.
    if (disabled) {
        return false;
    }
    mousePosition = mouseDownPosition = Vector2(x, y);
    mouseDown = true;
    const ItemHandle item = ItemAt(mousePosition);
    pressedItem = item;
    // Sets the state that tells an arrow from an icon below, and `mouseInBounds` for a press on
    // bare background.
    Update();

    if (!item) {
        return mouseInBounds;
    }
    if (item->GetType() == ToolbarItem::ITEM_TYPE_GRIP) {
        BeginDrag();
    } else if (item->GetState() == ITEM_STATE_PRESSED_FLYOUT) {
        OnItemFlyoutOpened(*item);
    } else {
        OnItemMouseDown(*item);
    }
    return true;
}

void Toolbar::BeginDrag()
{
    // Must come before the offset is saved, because leaving a corner rewrites `edgeOffset` to
    // match the same place from an edge.
    ConvertToEdgePosition();
    mouseDownOnGripHandle = true;
    dragStartOffset = edgeOffset;
    // The toolbar has to keep up with the pointer during the drag. Drop turns sliding on again.
    slide.wanted = false;
    if (renderer) {
        renderer->SetCursorID(ID_CUR_GDPan);
    }
}

bool Toolbar::OnLeftMouseUp(int x, int y)
{
    mousePosition = Vector2(x, y);
    if (disabled) {
        return false;
    }
    const auto alive = KeepAlive();
    const ItemHandle item = pressedItem;
    // Judged before EndPress forgets the press and Update changes the state. A release on an arrow
    // counts too.
    const bool clicked = !mouseDownOnGripHandle && IsListed(item) && TakesInput(*item) && IsPressed(*item) &&
                         IsPointInside(mousePosition, item->GetBounds());
    EndPress();
    Update();
    if (clicked) {
        OnItemClicked(*item);
    }
    return item != nullptr;
}

// Ends a press without a click. A toolbar held by its grip is dropped, not returned to where it
// was.
void Toolbar::CancelGesture()
{
    if (mouseDown) {
        const auto alive = KeepAlive();
        EndPress();
        Update();
    }
}

void Toolbar::EndPress()
{
    // Has to be cleared before Drop, because AdjustToFacetbox does nothing during a press and the
    // toolbar could come to rest on the cube. The grip's flag is left for Drop to clear.
    mouseDown = false;
    pressedItem.reset();
    if (mouseDownOnGripHandle) {
        Drop();
    }
}

bool Toolbar::OnRightMouseDown(int x, int y)
{
    if (disabled) {
        return false;
    }
    const auto alive = KeepAlive();
    mousePosition = Vector2(x, y);
    Update();
    const ItemHandle item = hoveredItem;
    // During a left press the hovered item is the pressed one, so a context menu must not open for
    // it.
    if (mouseDown || !item) {
        return false;
    }
    OnItemContextMenu(*item);
    return true;
}

bool Toolbar::OnRightMouseUp(int x, int y)
{
    if (disabled) {
        return false;
    }
    mousePosition = Vector2(x, y);
    // Goes by the item found at the last update, as nothing is updated here.
    return !mouseDown && hoveredItem;
}

} // namespace Orvanto
