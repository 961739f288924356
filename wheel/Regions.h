#pragma once

// What the menus, their tables and their listeners have in common.

#include "wheel/HeldResources.h"
#include "wheel/listeners/RegionListener.h"

#include <Orvanto/wheel/TrackMenu.h>

namespace Orvanto {

/// The colours of the region maps.
namespace KeyColor {

constexpr Vector3 black(0, 0, 0);
constexpr Vector3 red(1, 0, 0);
constexpr Vector3 green(0, 1, 0);
constexpr Vector3 blue(0, 0, 1);
constexpr Vector3 yellow(1, 1, 0);
constexpr Vector3 cyan(0, 1, 1);
constexpr Vector3 magenta(1, 0, 1);
constexpr Vector3 darkRed(0.5, 0, 0);
constexpr Vector3 darkGreen(0, 0.5, 0);
constexpr Vector3 darkBlue(0, 0, 0.5);
constexpr Vector3 olive(0.5, 0.5, 0);
constexpr Vector3 purple(0.5, 0, 0.5);
constexpr Vector3 gray(0.5, 0.5, 0.5);

} // namespace KeyColor

constexpr Vector3 KeyOf(const TrackMenu::Region& region)
{
    return {region.red, region.green, region.blue};
}

constexpr TrackMenu::Region RegionWithKey(const Vector3& key)
{
    return {.red = key.x, .green = key.y, .blue = key.z};
}

/// A region's record, with the owners of what it points at.
struct TrackMenu::OwnedRegion {
    explicit OwnedRegion(const Region& region);

    /// Takes the images and texts from `renderer`, or returns them for null.
    void Hold(Renderer* renderer);

    Region record;
    std::shared_ptr<RegionListener> listener; ///< Shared only with the calls into it that are under way.
    std::unique_ptr<ResourceIcon2D> image;
    std::unique_ptr<ResourceIcon2D> overlayImage;
    HeldResources resources;
};

template <typename Action>
void TrackMenu::ForEachRegion(const Action& action)
{
    // By index, since cancelling a listener tells observers, which may destroy the menu.
    for (std::size_t i = 0; i < regions.size(); ++i) {
        action(*regions[i]);
    }
    action(*disabledRegion);
}

} // namespace Orvanto
