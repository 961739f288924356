/*
 * Puts the viewer's buttons on the navigation bar and answers when the bar wants a menu. The
 * object adds itself to the bar when made and removes itself when destroyed, so the navigation and
 * the menus must outlive it. A button carries only a tag, and the tag is what reaches
 * `Navigation::Perform`. The menus answer with the chosen tag, where 0 means that nothing was
 * chosen.
 */
#include "BarItems.h"

#include "renderer/Pictures.h"

using namespace Orvanto;

namespace Viewer {
namespace {

ToolbarItem Button(Tag tag, TextureID icon, const QString& name)
{
    constexpr int side = 28;
    constexpr int iconSide = 32;
    ToolbarItem item;
    item.SetTag(tag);
    item.SetSize(side, side);
    item.SetIcon(icon, iconSide, iconSide);
    item.SetTooltip(name.toStdWString());
    return item;
}

ToolbarItem Button(Tag tag, TextureID icon, StringID name)
{
    return Button(tag, icon, LibraryText(name));
}

/// A flyout starts out as its first child.
ToolbarItem Flyout(std::initializer_list<ToolbarItem> children)
{
    constexpr int arrowLength = 10;
    // Copies the first child, so the list must not be empty. That child is appended below as well:
    // the zoom flyout shows Zoom and lists both Zoom and Zoom Window.
    ToolbarItem flyout = *children.begin();
    flyout.SetType(ToolbarItem::ITEM_TYPE_FLYOUT);
    flyout.SetFlyoutIconSize(arrowLength);
    for (const ToolbarItem& child : children) {
        flyout.GetFlyoutItems().Append(child);
    }
    return flyout;
}

} // namespace

BarItems::BarItems(Navigation& navigation, Menus& menus)
    : NavigationBarObserver(&navigation.bar), navigation(navigation), menus(menus)
{
    navigation.bar.AddObserver(this);
}

BarItems::~BarItems()
{
    navigation.bar.RemoveObserver(this);
}

void BarItems::OnPopulateApplicationItems(ToolbarItem::List& items)
{
    items.Append(Button(TAG_ORBIT, ID_TEX_NavBarOrbit, ID_STR_GD_LBL_CURSOR_ORBIT));
    items.Append(Button(TAG_PAN, ID_TEX_NavBarPan, ID_STR_GD_LBL_CURSOR_PAN));
    items.Append(Flyout({Button(TAG_ZOOM, ID_TEX_NavBarZoom, ID_STR_GD_LBL_CURSOR_ZOOM),
                         Button(TAG_ZOOM_WINDOW, ID_TEX_NavBarZoomWin, ID_STR_GD_LBL_CURSOR_ZOOMRECT)}));
    items.Append(Flyout({Button(TAG_FIT_ALL, ID_TEX_NavBarZoomAll, "Fit All"),
                         Button(TAG_FIT_SELECTION, ID_TEX_NavBarZoomSel, "Fit Selection")}));
    items.Append(Button(TAG_CENTER, ID_TEX_NavBarCenter, ID_STR_GD_LBL_CURSOR_CENTER));
    items.Append(Button(TAG_LOOK_AT, ID_TEX_NavBarLookAt, ID_STR_GD_LBL_CURSOR_LOOKAT));
    items.Append(Button(TAG_LOOK, ID_TEX_NavBarFly, ID_STR_GD_LBL_CURSOR_LOOK));
    items.Append(Button(TAG_WALK, ID_TEX_NavBarWalk, ID_STR_GD_LBL_CURSOR_WALK));
}

bool BarItems::OnItemFlyoutPressed(int& tag, int x, int y)
{
    // `tag` comes in as the child that the flyout shows, which picks out the flyout whose menu to
    // open.
    const int chosen = menus.AskForItem([tag](const ToolbarItem& item) { return item.GetTag() == tag; }, {x, y});

    // The bar reports a click only for another child than the one that it shows.
    if (chosen == tag) {
        navigation.Perform(tag);
    }
    // If Zoom is shown and Zoom Window is chosen, `tag` changes, and the bar then reports the
    // click itself. If nothing is chosen, `tag` stays as it was and the result is false.
    if (chosen != 0) {
        tag = chosen;
    }
    return chosen != 0;
}

int BarItems::OnMoreMenu(int x, int y)
{
    // Offers only items that are hidden but not excluded.
    return menus.AskForItem([](const ToolbarItem& item) { return item.IsHidden() && !item.IsExcluded(); }, {x, y});
}

bool BarItems::OnCustomizeMenu(int x, int y)
{
    menus.OpenBarMenu({x, y});
    return true;
}

void BarItems::OnPositionChanged(bool byDrag)
{
    // The storyboard makes room for a bar at the bottom.
    if (byDrag) {
        navigation.manager.Refresh();
    }
}

} // namespace Viewer
