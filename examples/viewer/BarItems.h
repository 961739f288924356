#pragma once

#include "Menus.h"

namespace Viewer {

/// The host's side of the navigation bar: it adds the viewer's tools, and answers clicks and requests for menus.
class BarItems : public Orvanto::NavigationBarObserver {
public:
    /// Make it before the bar is created.
    BarItems(Navigation& navigation, Menus& menus);
    ~BarItems() override;

    void OnPopulateApplicationItems(Orvanto::ToolbarItem::List& items) override;
    void OnItemsPopulated() override {}
    void OnItemClicked(int tag) override { navigation.Perform(tag); }
    bool OnItemFlyoutPressed(int& tag, int x, int y) override;
    int OnMoreMenu(int x, int y) override;
    bool OnCustomizeMenu(int x, int y) override;
    bool OnItemContextMenu(int /*tag*/, int x, int y) override { return OnCustomizeMenu(x, y); }
    void OnMoreControlsVisibilityChanged(bool /*visible*/) override {}
    void OnPositionChanged(bool byDrag) override;

private:
    Navigation& navigation;
    Menus& menus;
};

} // namespace Viewer
