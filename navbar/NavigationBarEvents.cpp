// What the navigation bar tells the host.

#include <Orvanto/navbar/NavigationBar.h>

#include "camera/Geometry.h"

namespace Orvanto {
namespace {

/// Where the host opens a menu for a part of the bar.
struct Anchor {
    explicit Anchor(const Box2& part) : x(SaturateToInt(part.Max().x)), y(SaturateToInt(part.Min().y)) {}

    int x;
    int y;
};

// Relies on the numeric order of ItemTag: a tag below NAVBAR_ITEM_MORE gets no context menu, so
// the value given to a new tag decides whether it has one.
constexpr bool HasContextMenu(int tag)
{
    return tag >= NavigationBar::NAVBAR_ITEM_MORE && tag != NavigationBar::NAVBAR_ITEM_SEPARATOR_BEFORE_APPLICATION &&
           tag != NavigationBar::NAVBAR_ITEM_SEPARATOR_AFTER_APPLICATION;
}

} // namespace

void NavigationBar::OnItemClicked(const ToolbarItem& item)
{
    observers.Notify(&NavigationBarObserver::OnItemClicked, item.GetTag());
}

bool NavigationBar::OnItemPressed(const ToolbarItem& item)
{
    const Anchor anchor(item.GetBounds());
    if (item.GetTag() == NAVBAR_ITEM_CUSTOMIZE) {
        return observers.NotifyUntilHandled(&NavigationBarObserver::OnCustomizeMenu, anchor.x, anchor.y);
    }

    // Zero stands for "nothing chosen", so an item offered in the More menu cannot use 0 as its
    // tag.
    int chosen = 0;
    const auto offerHiddenItems = [&](NavigationBarObserver& observer) {
        chosen = observer.OnMoreMenu(anchor.x, anchor.y);
        return chosen != 0;
    };
    if (item.GetTag() != NAVBAR_ITEM_MORE || !observers.NotifyUntilHandled(offerHiddenItems)) {
        return false;
    }
    // Comes before the click is announced, so that observers reacting to it find the choice
    // already made. The click carries the chosen tag, not that of the More button.
    ChooseFlyoutItem(chosen);
    observers.Notify(&NavigationBarObserver::OnItemClicked, chosen);
    return true;
}

bool NavigationBar::OnItemFlyoutPressed(ToolbarItem& item)
{
    const Anchor anchor(item.GetBounds());
    int tag = item.GetTag();
    // An answer counts only if the tag has changed as well. If an observer returns true with the
    // item's own tag still in place, the lambda reports the press as unhandled.
    const bool chosen = observers.NotifyUntilHandled([&](NavigationBarObserver& observer) {
        return observer.OnItemFlyoutPressed(tag, anchor.x, anchor.y) && tag != item.GetTag();
    });
    if (chosen) {
        ChooseFlyoutItem(tag);
    }
    // True makes Toolbar::OnItemFlyoutOpened report the click, which is why none is announced
    // here.
    return chosen;
}

bool NavigationBar::OnItemContextMenu(const ToolbarItem& item)
{
    const int x = Anchor(item.GetBounds()).x;
    // With a flyout, y comes from the part without the arrow, while x stays at the edge of the
    // whole item.
    const int y = Anchor(item.HasFlyoutItems() ? item.GetNonFlyoutIconBounds() : item.GetBounds()).y;
    return HasContextMenu(item.GetTag()) &&
           observers.NotifyUntilHandled(&NavigationBarObserver::OnItemContextMenu, item.GetTag(), x, y);
}

void NavigationBar::OnItemVisibilityChanged(const ToolbarItem& item)
{
    if (item.GetTag() == NAVBAR_ITEM_MORE) {
        observers.Notify(&NavigationBarObserver::OnMoreControlsVisibilityChanged, !item.IsHidden());
    }
}

void NavigationBar::OnItemsPopulated()
{
    observers.Notify(&NavigationBarObserver::OnItemsPopulated);
}

void NavigationBar::OnPopulateApplicationItems()
{
    // The local copy still leads to the same list if an observer's call resets the member.
    if (const auto held = toolbar) {
        observers.Notify(&NavigationBarObserver::OnPopulateApplicationItems, held->GetItems());
    }
}

void NavigationBar::OnPositionChanged(bool byDrag)
{
    observers.Notify(&NavigationBarObserver::OnPositionChanged, byDrag);
}

} // namespace Orvanto
