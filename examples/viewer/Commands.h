#pragma once

// What the navigation bar and the menus can ask for. Each has one tag, for its bar item and for its tool alike, which
// lets the library light up the button of the active tool.

#include <Orvanto/navbar/NavigationBar.h>

namespace Viewer {

/// They follow the bar's own, `NavigationBar::ItemTag`.
enum Tag : int {
    TAG_PAN = Orvanto::NavigationBar::NAVBAR_ITEM_REELCAST + 1,
    TAG_ZOOM,
    TAG_ZOOM_WINDOW,
    TAG_FIT_ALL,
    TAG_FIT_SELECTION,
    TAG_ORBIT,
    TAG_LOOK,
    TAG_LOOK_AT,
    TAG_CENTER,
    TAG_WALK,
};

struct WheelChoice {
    Orvanto::Gyrodial::WheelType type;
    int tag;
    Orvanto::StringID name;
};

/// In the order of the bar's flyout, so that every list of the wheels reads alike.
inline constexpr auto wheelChoices = [] {
    using namespace Orvanto;
    using enum Gyrodial::WheelType;
    using enum NavigationBar::ItemTag;
    return std::to_array<WheelChoice>({
        {WHEEL_TYPE_FULL_NAVIGATION, NAVBAR_ITEM_FULL_NAVIGATION_WHEEL, ID_STR_NAVBAR_TOOLTIP_FULLNAVWHEEL},
        {WHEEL_TYPE_MINI_FULL_NAVIGATION, NAVBAR_ITEM_MINI_FULL_NAVIGATION_WHEEL,
         ID_STR_NAVBAR_TOOLTIP_MINFULLNAVWHEEL},
        {WHEEL_TYPE_MINI_VIEW_OBJECT, NAVBAR_ITEM_MINI_VIEW_OBJECT_WHEEL, ID_STR_NAVBAR_TOOLTIP_MINIVIEWOBJECT},
        {WHEEL_TYPE_MINI_TOUR_BUILDING, NAVBAR_ITEM_MINI_TOUR_BUILDING_WHEEL, ID_STR_NAVBAR_TOOLTIP_MINITOURBUILDING},
        {WHEEL_TYPE_VIEW_OBJECT, NAVBAR_ITEM_EASY_VIEW_OBJECT_WHEEL, ID_STR_NAVBAR_TOOLTIP_EASYVIEWOBJECT},
        {WHEEL_TYPE_TOUR_BUILDING, NAVBAR_ITEM_EASY_TOUR_BUILDING_WHEEL, ID_STR_NAVBAR_TOOLTIP_EASYTOURBUILDING},
        {WHEEL_TYPE_2D, NAVBAR_ITEM_2D_WHEEL, ID_STR_NAVBAR_TOOLTIP_2DWHEEL},
    });
}();

} // namespace Viewer
