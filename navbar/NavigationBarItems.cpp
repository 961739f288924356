// The navigation bar's items: what they are, how large, and which of them are left out.

#include <Orvanto/navbar/NavigationBar.h>

#include "camera/EngineCalls.h"
#include "camera/Geometry.h"

namespace Orvanto {
namespace {

using enum NavigationBar::ItemTag;
using enum ToolbarItem::Type;

/// A kind of item, with its sizes in pixels at scale 1.
struct Kind {
    ToolbarItem::Type type;
    int width = 0;
    int height = 0;
    int iconSize = 0;
    // Zero for kinds without a flyout arrow. ScaleItems scales it apart from the item's own size.
    int arrowLength = 0;
};

constexpr int buttonIconSize = 32;
constexpr int controlIconSize = 8;
constexpr int cornerSize = 8;
constexpr int gripIconLength = 32;
constexpr int gripIconThickness = 4;

constexpr Kind button = {ITEM_TYPE_BUTTON, 28, 28, buttonIconSize};
constexpr Kind flyout = {ITEM_TYPE_FLYOUT, 28, 28, buttonIconSize, 10};
// Children have an icon size but no width or height of their own; it is their icon that the flyout
// takes over when it stands for one of them.
constexpr Kind flyoutChild = {ITEM_TYPE_BUTTON, 0, 0, buttonIconSize};
constexpr Kind separator = {ITEM_TYPE_SEPARATOR, 4, 4};

struct Face {
    NavigationBar::ItemTag tag;
    // ID_TEX_NONE makes MakeItem skip the icon, and ID_STR_NONE the tooltip, so separators need
    // only a tag.
    TextureID image = ID_TEX_NONE;
    StringID tooltip = ID_STR_NONE;
};

// Ties a wheel to its button. MakeItem builds the flyout's children from these rows, and
// ShowActiveWheel uses them to turn the active wheel into a tag.
struct WheelRow {
    Gyrodial::WheelType wheel;
    Face face;
};

struct ItemRow {
    Kind kind;
    Face face;
};

// The order matters: the children are appended in this order, and the first row gives the flyout
// its initial tag, icon and tooltip. A wheel without a row here cannot be shown by
// ShowActiveWheel.
constexpr WheelRow wheels[] = {
    {Gyrodial::WHEEL_TYPE_FULL_NAVIGATION,
     {NAVBAR_ITEM_FULL_NAVIGATION_WHEEL, ID_TEX_NavBarFullNav, ID_STR_NAVBAR_TOOLTIP_FULLNAVWHEEL}},
    {Gyrodial::WHEEL_TYPE_MINI_FULL_NAVIGATION,
     {NAVBAR_ITEM_MINI_FULL_NAVIGATION_WHEEL, ID_TEX_NavBarMiniFullNav, ID_STR_NAVBAR_TOOLTIP_MINFULLNAVWHEEL}},
    {Gyrodial::WHEEL_TYPE_MINI_VIEW_OBJECT,
     {NAVBAR_ITEM_MINI_VIEW_OBJECT_WHEEL, ID_TEX_NavBarMiniObject, ID_STR_NAVBAR_TOOLTIP_MINIVIEWOBJECT}},
    {Gyrodial::WHEEL_TYPE_MINI_TOUR_BUILDING,
     {NAVBAR_ITEM_MINI_TOUR_BUILDING_WHEEL, ID_TEX_NavBarMiniBuilding, ID_STR_NAVBAR_TOOLTIP_MINITOURBUILDING}},
    {Gyrodial::WHEEL_TYPE_VIEW_OBJECT,
     {NAVBAR_ITEM_EASY_VIEW_OBJECT_WHEEL, ID_TEX_NavBarEasyObject, ID_STR_NAVBAR_TOOLTIP_EASYVIEWOBJECT}},
    {Gyrodial::WHEEL_TYPE_TOUR_BUILDING,
     {NAVBAR_ITEM_EASY_TOUR_BUILDING_WHEEL, ID_TEX_NavBarEasyBuilding, ID_STR_NAVBAR_TOOLTIP_EASYTOURBUILDING}},
    {Gyrodial::WHEEL_TYPE_2D, {NAVBAR_ITEM_2D_WHEEL, ID_TEX_NavBar2DWheel, ID_STR_NAVBAR_TOOLTIP_2DWHEEL}},
};

constexpr ItemRow controls[] = {
    {{ITEM_TYPE_CLOSE, 10, 10, controlIconSize}, {NAVBAR_ITEM_CLOSE, ID_TEX_NavBarClose, ID_STR_NAVBAR_TOOLTIP_CLOSE}},
    {{ITEM_TYPE_CUSTOMIZE, 10, 10, controlIconSize},
     {NAVBAR_ITEM_CUSTOMIZE, ID_TEX_NavBarCustomize, ID_STR_NAVBAR_TOOLTIP_CUSTOMIZE}},
    {{ITEM_TYPE_GRIP, 24, 12}, {NAVBAR_ITEM_GRIP, ID_TEX_NONE, ID_STR_NAVBAR_TOOLTIP_GRIP}},
};

// Kept apart from the other controls because PopulateItems inserts it at index 0 instead of
// appending it.
constexpr ItemRow facetboxButton = {button,
                                    {NAVBAR_ITEM_FACETBOX, ID_TEX_NavBarFacetbox, ID_STR_NAVBAR_TOOLTIP_FACETBOX}};

/// The flyout shows its first wheel until the toolbar chooses another.
constexpr ItemRow wheelFlyout = {flyout, {NAVBAR_ITEM_FULL_NAVIGATION_WHEEL}};

constexpr ItemRow separatorBefore = {separator, {NAVBAR_ITEM_SEPARATOR_BEFORE_APPLICATION}};

// Appended after the host has added its items, so that the separator at the head of this table
// closes the host's section.
constexpr ItemRow afterHostItems[] = {
    {separator, {NAVBAR_ITEM_SEPARATOR_AFTER_APPLICATION}},
    {button, {NAVBAR_ITEM_REELCAST, ID_TEX_NavBarReelcast, ID_STR_NAVBAR_TOOLTIP_REELCAST}},
    {{ITEM_TYPE_MORE, 12, 12}, {NAVBAR_ITEM_MORE, ID_TEX_NONE, ID_STR_NAVBAR_TOOLTIP_MORE}},
};

// Builds an item at scale 1; PopulateItems scales the finished list afterwards. A flyout calls
// this again for each wheel, and that ends after one level because flyoutChild is a plain button.
ToolbarItem MakeItem(const Kind& kind, const Face& face, Renderer& renderer)
{
    ToolbarItem item;
    item.SetType(kind.type);
    item.SetTag(face.tag);
    item.SetSize(kind.width, kind.height);
    item.SetFlyoutIconSize(kind.arrowLength);
    // The More button starts out hidden, unlike the other kinds.
    item.SetHidden(kind.type == ITEM_TYPE_MORE);
    if (face.image != ID_TEX_NONE) {
        item.SetIcon(face.image, kind.iconSize, kind.iconSize);
    }
    if (face.tooltip != ID_STR_NONE) {
        item.SetTooltip(renderer.GetStringText(face.tooltip));
    }
    if (kind.type == ITEM_TYPE_FLYOUT) {
        for (const WheelRow& row : wheels) {
            item.GetFlyoutItems().Append(MakeItem(flyoutChild, row.face, renderer));
        }
        // The flyout's own row has neither image nor tooltip, so both come from the first child.
        // This needs the wheels table to have at least one row.
        const ToolbarItem& first = item.GetFlyoutItems().GetAt(0);
        item.SetIcon(first.GetIcon());
        item.SetTag(first.GetTag());
        item.SetTooltip(first.GetTooltip());
    }
    return item;
}

// Multiplies the present sizes, so the factor must be the change since the last scaling, not the
// absolute scale.
void ScaleItem(ToolbarItem& item, float factor)
{
    item.SetSize(ScaledPixels(item.GetWidth(), factor), ScaledPixels(item.GetHeight(), factor));
    ResourceIcon2D& icon = item.GetIcon();
    icon.SetSize(SaturateToInt(icon.GetWidth() * factor), SaturateToInt(icon.GetHeight() * factor));
}

/// Whether anything that is not excluded stands between the two separators.
bool HasHostItems(const ToolbarItem::List& items)
{
    bool between = false;
    for (std::size_t i = 0; i < items.GetCount(); ++i) {
        const ToolbarItem& item = items.GetAt(i);
        if (item.GetTag() == NAVBAR_ITEM_SEPARATOR_AFTER_APPLICATION) {
            break;
        }
        if (between && !item.IsExcluded()) {
            return true;
        }
        // Updated after the test above, so that the opening separator does not count as a host
        // item. With the opening separator, an excluded item, a shown item and the closing
        // separator, the third entry gives true; without the shown item, the loop stops at the
        // closing separator and the result is false.
        between = between || item.GetTag() == NAVBAR_ITEM_SEPARATOR_BEFORE_APPLICATION;
    }
    return false;
}

} // namespace

// Building

void NavigationBar::PopulateItems()
{
    const auto held = toolbar;
    // Asked again after the host has been called, since an observer may have removed or replaced
    // the toolbar or taken the renderer away. Comparing with the held copy stops the rest of the
    // items from going into a list that is no longer the bar's.
    const auto mayGoOn = [&] { return toolbar && toolbar == held && renderer; };
    const auto make = [&](const ItemRow& row) {
        ToolbarItem item = MakeItem(row.kind, row.face, *renderer);
        // The cube button is left out either at the host's wish or while the cube itself is shown;
        // the grip is left out while the bar is linked to the cube.
        item.SetExcluded((row.face.tag == NAVBAR_ITEM_FACETBOX && (facetboxButtonExcluded || facetboxShown)) ||
                         (row.face.tag == NAVBAR_ITEM_GRIP && IsLinkedToFacetbox()));
        return item;
    };
    if (!mayGoOn()) {
        return;
    }

    // The cube button goes first, also before whatever the list held already.
    ToolbarItem::List& items = held->GetItems();
    // Starting from an empty list, the final order is cube button, close, customize, grip, wheel
    // flyout, separator, host items, separator, Reelcast, More.
    for (const ItemRow& row : controls) {
        items.Append(make(row));
    }
    items.InsertAt(0, make(facetboxButton));
    items.Append(make(wheelFlyout));
    items.Append(make(separatorBefore));
    // Must run while the opening separator is the last entry, so that whatever the host appends
    // lands between the two separators, where HasHostItems looks for it.
    PopulateApplicationItems();

    if (!mayGoOn()) {
        return; // An observer destroyed the bar while it was asked for its items.
    }
    for (const ItemRow& row : afterHostItems) {
        items.Append(make(row));
    }
    // The whole list is scaled, host items included, so the host gives its sizes at scale 1.
    ScaleItems(scaleFactor);
    OnItemsPopulated();
}

void NavigationBar::PopulateApplicationItems()
{
    OnPopulateApplicationItems();
}

void NavigationBar::PopulateControlIcons()
{
    if (!toolbar) {
        return;
    }
    // These sizes are worked out from the constants and the absolute scale, not from the present
    // sizes, so calling this again does not scale them twice.
    const int control = ScaledPixels(controlIconSize, scaleFactor);
    const int gripLength = ScaledPixels(gripIconLength, scaleFactor);
    const int gripThickness = ScaledPixels(gripIconThickness, scaleFactor);
    toolbar->SetFlyoutIcon(ID_TEX_NavBarFlyout, control, control);
    // The grip has no texture, only a size. Its long side is the width on a vertical toolbar and
    // the height on a horizontal one.
    toolbar->SetGripHandleIcon(Toolbar::ORIENTATION_VERTICAL, ID_TEX_NONE, gripLength, gripThickness);
    toolbar->SetGripHandleIcon(Toolbar::ORIENTATION_HORIZONTAL, ID_TEX_NONE, gripThickness, gripLength);
    toolbar->SetMoreControlsIcon(Toolbar::ORIENTATION_VERTICAL, ID_TEX_NavBarMoreVertical, control, control);
    toolbar->SetMoreControlsIcon(Toolbar::ORIENTATION_HORIZONTAL, ID_TEX_NavBarMoreHorizontal, control, control);

    // The corners continue the border, which keeps its width at any scale.
    toolbar->SetCornerIcons(ID_TEX_NavBarCornerTL, ID_TEX_NavBarCornerTR, ID_TEX_NavBarCornerBL, ID_TEX_NavBarCornerBR,
                            cornerSize, cornerSize);
    toolbar->SetCornerHighlightedIcons(ID_TEX_NavBarCornerTLS, ID_TEX_NavBarCornerTRS, ID_TEX_NavBarCornerBLS,
                                       ID_TEX_NavBarCornerBRS, cornerSize, cornerSize);
}

// Scaling

void NavigationBar::SetScaleFactor(float factor)
{
    // Turning away zero, negative, infinite and NaN factors also keeps the division below sound,
    // since the stored factor is the next divisor.
    if (factor == scaleFactor || !std::isfinite(factor) || factor <= 0) {
        return;
    }
    // The items already carry the old scale, so they need only the ratio. Going from 1 to 1.5
    // multiplies them by 1.5, and going on to 3 multiplies them by 2.
    const float change = factor / scaleFactor;
    // Stored before PopulateControlIcons, which reads it, and also without a toolbar, so that
    // PopulateItems can apply it later.
    scaleFactor = factor;
    if (const auto held = toolbar) {
        PopulateControlIcons();
        ScaleItems(change);
        held->ApplyItemChanges();
        RequestRedraw(held->GetOrvanto());
    }
}

void NavigationBar::ScaleItems(float factor)
{
    // The toolbar and the count are read afresh on each pass, and without a toolbar the loop does
    // nothing.
    for (std::size_t i = 0; toolbar && i < toolbar->GetItems().GetCount(); ++i) {
        ToolbarItem& item = toolbar->GetItems().GetAt(i);
        ScaleItem(item, factor);
        item.SetFlyoutIconSize(ScaledPixels(item.GetFlyoutIconSize(), factor));
        for (std::size_t child = 0; child < item.GetFlyoutItems().GetCount(); ++child) {
            ScaleItem(item.GetFlyoutItems().GetAt(child), factor);
        }
    }
}

// Keeping in step with the cube and the wheel

void NavigationBar::SetFacetboxIsVisible(bool shown)
{
    if (shown != facetboxShown) {
        facetboxShown = shown;
        // Passes the host's own wish back in unchanged; SetItemExcluded combines it with
        // facetboxShown. If the host never excluded the button, showing the cube gives false ||
        // true and the button goes; hiding the cube gives false || false and it returns.
        SetItemExcluded(NAVBAR_ITEM_FACETBOX, facetboxButtonExcluded);
    }
}

void NavigationBar::SetActiveGyrodial(Gyrodial::WheelType wheel)
{
    if (wheel == activeWheel) {
        return;
    }
    activeWheel = wheel;
    // No row in the wheels table matches WHEEL_TYPE_NONE, so ShowActiveWheel does nothing in this
    // case and the deselection has to happen here.
    if (wheel == Gyrodial::WHEEL_TYPE_NONE) {
        SetItemSelected(NAVBAR_ITEM_FULL_NAVIGATION_WHEEL, false);
    }
    ShowActiveWheel();
}

void NavigationBar::ShowActiveWheel()
{
    if (const WheelRow* row = std::ranges::find(wheels, activeWheel, &WheelRow::wheel); row != std::end(wheels)) {
        SetItemSelected(row->face.tag, true);
    }
}

// Leaving items out

bool NavigationBar::SetItemExcluded(int tag, bool excluded)
{
    const bool isFacetboxButton = tag == NAVBAR_ITEM_FACETBOX;
    if (isFacetboxButton) {
        // Recorded even without a toolbar, so that PopulateItems can honour it later. This is the
        // host's wish, and it may differ from what the toolbar shows while the cube is visible.
        facetboxButtonExcluded = excluded;
    }
    // False also when the toolbar's state did not change. Excluding the cube button while the cube
    // is shown records the wish but returns false, because the button was already left out.
    if (!toolbar || !toolbar->SetItemExcluded(tag, excluded || (isFacetboxButton && facetboxShown))) {
        return false;
    }
    UpdateSeparators();
    return true;
}

// Needs a toolbar. Each separator stays only if there is something on both sides of it: without
// host items both go, and with host items but no Reelcast button only the second goes. Close,
// customize and grip do not count as neighbours.
void NavigationBar::UpdateSeparators()
{
    const bool nothingBefore =
        toolbar->IsItemExcluded(NAVBAR_ITEM_FACETBOX) && toolbar->IsItemExcluded(NAVBAR_ITEM_FULL_NAVIGATION_WHEEL);
    const bool nothingBetween = !HasHostItems(toolbar->GetItems());
    const bool nothingAfter = toolbar->IsItemExcluded(NAVBAR_ITEM_REELCAST);
    // Goes straight to the toolbar, because the bar's own SetItemExcluded would call this method
    // again.
    toolbar->SetItemExcluded(NAVBAR_ITEM_SEPARATOR_BEFORE_APPLICATION, nothingBefore || nothingBetween);
    toolbar->SetItemExcluded(NAVBAR_ITEM_SEPARATOR_AFTER_APPLICATION, nothingAfter || nothingBetween);
}

bool NavigationBar::IsItemExcluded(int tag) const
{
    // For the cube button this reports the host's wish, so a button left out merely because the
    // cube is shown does not count as excluded.
    return tag == NAVBAR_ITEM_FACETBOX ? facetboxButtonExcluded : toolbar && toolbar->IsItemExcluded(tag);
}

bool NavigationBar::IsItemHidden(int tag) const
{
    // A cube button that the host excluded is reported as not hidden, whatever the toolbar says.
    return !(tag == NAVBAR_ITEM_FACETBOX && facetboxButtonExcluded) && toolbar && toolbar->IsItemHidden(tag);
}

} // namespace Orvanto
