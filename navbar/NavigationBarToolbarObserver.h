#pragma once

#include <Orvanto/navbar/NavigationBar.h>

namespace Orvanto {

/// Passes a toolbar's news on to the navigation bar that owns it. Any of these calls may delete it.
class NavigationBarToolbarObserver final : public ToolbarObserver {
public:
    explicit NavigationBarToolbarObserver(NavigationBar& bar) : ToolbarObserver(bar.GetToolbar()), bar(bar) {}

    void OnItemClicked(const ToolbarItem& item) override { bar.OnItemClicked(item); }
    bool OnItemMouseDown(const ToolbarItem& item) override { return bar.OnItemPressed(item); }
    void OnItemMouseEnter(const ToolbarItem&) override {}
    void OnItemMouseExit(const ToolbarItem&) override {}
    bool OnItemFlyoutOpened(ToolbarItem& item) override { return bar.OnItemFlyoutPressed(item); }
    bool OnItemContextMenu(const ToolbarItem& item) override { return bar.OnItemContextMenu(item); }
    void OnItemVisibilityChanged(const ToolbarItem& item) override { bar.OnItemVisibilityChanged(item); }
    void OnPositionChanged() override { bar.OnPositionChanged(false); }
    void OnToolbarDragged() override { bar.OnPositionChanged(true); }

private:
    NavigationBar& bar;
};

} // namespace Orvanto
