// The seven wheels as tables: which sector lies where, how it looks and what it does.

#include <Orvanto/wheel/Gyrodial.h>

#include "wheel/Regions.h"
#include "wheel/listeners/OperationListeners.h"
#include "wheel/listeners/RewindRegionListener.h"
#include "wheel/listeners/ToolListeners.h"

namespace Orvanto {
namespace {

using namespace KeyColor;

/// What the wheel's observers hear.
enum RegionId : int {
    // Equals `noRegion` in the pointer code, where a press is reported only if its id is greater.
    // A sector with this id therefore sends observers no click and no drag start.
    noId = -1,
    // Numbering runs on from -1, so this is 0 and `zoomId` is 10. Observers get the bare number,
    // and an entry put in the middle would shift all that follow it.
    centerId,
    closeId,
    forwardId,
    lookId,
    menuId,
    orbitId,
    panId,
    rewindId,
    walkId,
    upDownId,
    zoomId,
};

/// When a sector acts. One that waits for a key takes the place of the first sector of its colour.
enum class Acts {
    Always,
    // `Swap` is not called with this value, so no key brings such a sector in. It stays off until
    // something else enables its region.
    Never,
    WithShift,
    // Steps in with Shift only while `preserveSceneUp` is off, but steps out at every release of
    // Shift. See `SwapSectors`.
    WithShiftIfTumbling,
    WithCtrl,
};

/// What a sector does, on whichever wheel.
struct Action {
    // A plain function pointer keeps `Action` usable in constexpr tables. The listener itself is
    // made later, in `MakeRegion`, once there is a menu and a wheel to give it.
    RegionListener* (*makeListener)(TrackMenu* menu, Gyrodial* wheel);
    RegionId id = noId;
    CursorID cursor = ID_CUR_DEFAULT;
    StringID cursorLabel = ID_STR_NONE;
    Acts acts = Acts::Always;
    bool wrapsCursor = true;

    /// While this setting is on, a sector's tooltip gives way to one that also tells what Shift does.
    bool GyrodialParameters::*shiftSetting = nullptr;
    StringID shiftTooltip = ID_STR_NONE;
};

// The extra constructor arguments are template arguments, so each combination is a function of its
// own whose address fits `Action::makeListener`. They must therefore be constants.
template <typename Listener, auto... arguments>
RegionListener* Make(TrackMenu* menu, Gyrodial* wheel)
{
    return new Listener(menu, wheel, arguments...);
}

RegionListener* MakeNull(TrackMenu* menu, Gyrodial*)
{
    return new NullRegionListener(menu);
}

template <StringID pivotLabel>
constexpr Action centering{.makeListener = Make<CenterRegionListener, pivotLabel>,
                           .id = centerId,
                           .cursorLabel = ID_STR_GD_LBL_CURSOR_CENTER,
                           .wrapsCursor = false};

template <StringID message, bool keepSceneUp>
constexpr Action orbiting{Make<OrbitRegionListener, ID_STR_GD_LBL_BALL_PIVOT, message, keepSceneUp>, orbitId,
                          ID_CUR_GDOrbit, ID_STR_GD_LBL_CURSOR_ORBIT};

// `Make` passes its arguments straight through, whereas here one flag also decides two messages:
// an unlimited zoom gets `ID_STR_NONE` for both ends of its range.
template <StringID pivotLabel, bool limited, bool rectangleAllowed>
RegionListener* MakeZoom(TrackMenu* menu, Gyrodial* wheel)
{
    return new ZoomRegionListener(menu, wheel, pivotLabel, limited ? ID_STR_GD_HUD_MAX_IN : ID_STR_NONE,
                                  limited ? ID_STR_GD_HUD_MAX_OUT : ID_STR_NONE, limited, rectangleAllowed);
}

template <StringID pivotLabel, bool limited, bool rectangleAllowed>
constexpr Action zooming{MakeZoom<pivotLabel, limited, rectangleAllowed>, zoomId, ID_CUR_GDZoom,
                         ID_STR_GD_LBL_CURSOR_ZOOM};

// Works on a copy, so `plainZoom` keeps its single tooltip while `zoom`, built from it, gets the
// second one.
constexpr Action WithShiftTooltip(Action action, bool GyrodialParameters::*setting, StringID tooltip)
{
    action.shiftSetting = setting;
    action.shiftTooltip = tooltip;
    return action;
}

/// For a host to enable.
constexpr Action Unused(Action action)
{
    action.acts = Acts::Never;
    return action;
}

// `pivotPick` turns wrapping off, and the mini view object wheel uses this to turn it on again for
// its own entry alone.
constexpr Action Wrapping(Action action)
{
    action.wrapsCursor = true;
    return action;
}

constexpr Action nothing{MakeNull};
constexpr Action closing{Make<CloseRegionListener>, closeId};
constexpr Action hostMenu{Make<MenuRegionListener>, menuId};
constexpr Action rewinding{Make<RewindRegionListener>, rewindId, ID_CUR_GDBlank};
constexpr Action forward{Make<ForwardRegionListener>, forwardId, ID_CUR_GDBlank};
constexpr Action pan{Make<PanRegionListener>, panId, ID_CUR_GDPan, ID_STR_GD_LBL_CURSOR_PAN};
constexpr Action upDown{Make<HeightRegionListener>, upDownId, ID_CUR_GDBlank};
constexpr Action walk{Make<WalkRegionListener>, walkId, ID_CUR_GDWalk};
// Carries `walkId` although it runs the height listener, so observers hear the same id from this
// sector with or without Shift. `roll` and `pivotPick` share `orbitId` in the same way.
constexpr Action walkUpDown{Make<HeightRegionListener>, walkId, ID_CUR_GDBlank, ID_STR_NONE, Acts::WithShift};

constexpr Action center = centering<ID_STR_GD_LBL_BALL_PIVOT>;
constexpr Action basicCenter = centering<ID_STR_GD_LBL_BALL_CENTER>;

constexpr Action look{Make<LookRegionListener>, lookId, ID_CUR_GDLook, ID_STR_GD_LBL_CURSOR_LOOK};
constexpr Action lookMove =
    WithShiftTooltip({Make<LookMoveRegionListener, true>, lookId, ID_CUR_GDLook, ID_STR_GD_LBL_CURSOR_LOOK},
                     &GyrodialParameters::lookAtWithModifier, ID_STR_GD_TIP_FULL_LOOKAT);

constexpr Action orbit = orbiting<ID_STR_GD_HUD_ORBIT_ROLL, false>;
constexpr Action basicOrbit = orbiting<ID_STR_NONE, true>;
constexpr Action roll{Make<RollRegionListener>, orbitId, ID_CUR_GDBlank, ID_STR_NONE, Acts::WithShiftIfTumbling};
constexpr Action pivotPick{.makeListener = Make<PivotPickRegionListener>,
                           .id = orbitId,
                           .cursorLabel = ID_STR_GD_LBL_CURSOR_ORBIT,
                           .acts = Acts::WithCtrl,
                           .wrapsCursor = false};

constexpr Action plainZoom = zooming<ID_STR_GD_LBL_BALL_PIVOT, false, true>;
constexpr Action limitedZoom = zooming<ID_STR_GD_LBL_BALL_PIVOT, true, true>;
constexpr Action basicZoom = zooming<ID_STR_GD_LBL_BALL_CENTER, true, false>;
constexpr Action zoom2D = zooming<ID_STR_GD_LBL_BALL_CENTER, false, true>;
constexpr Action zoom =
    WithShiftTooltip(plainZoom, &GyrodialParameters::rectZoomWithModifier, ID_STR_GD_TIP_FULL_ZOOMRECT);

struct Sector {
    // The sector's colour in the region map. Entries may share a key, and `Swap` pairs them by it,
    // so sectors that replace each other need exactly the same colour.
    Vector3 key;
    Action action;
    TextureID image;
    StringID tooltip = ID_STR_NONE;
    StringID label = ID_STR_NONE;
};

// Each colour occurs once and no entry waits for a key, so Shift and Ctrl change nothing on this
// wheel. The same holds for the tour building and 2D wheels.
constexpr Sector viewObjectSectors[] = {
    {cyan, closing, ID_TEX_EGDX, ID_STR_GD_TIP_EXT_CLOSE},
    {darkGreen, hostMenu, ID_TEX_EGDM, ID_STR_GD_TIP_EXT_MENU},
    {yellow, rewinding, ID_TEX_EGDR, ID_STR_GD_TIP_EXT_REWIND},
    {blue, basicCenter, ID_TEX_EGDC, ID_STR_GD_TIP_EXT_CENTER},
    {red, basicOrbit, ID_TEX_EGDO, ID_STR_GD_TIP_EXT_ORBIT},
    {green, basicZoom, ID_TEX_EGDZ, ID_STR_GD_TIP_EXT_ZOOM},
};

constexpr Sector tourBuildingSectors[] = {
    {cyan, closing, ID_TEX_IGDX, ID_STR_GD_TIP_INT_CLOSE},
    {darkGreen, hostMenu, ID_TEX_IGDM, ID_STR_GD_TIP_INT_MENU},
    {blue, rewinding, ID_TEX_IGDR, ID_STR_GD_TIP_INT_REWIND},
    {green, forward, ID_TEX_IGDF, ID_STR_GD_TIP_INT_FORWARD},
    {red, look, ID_TEX_IGDL, ID_STR_GD_TIP_INT_LOOK},
    {yellow, upDown, ID_TEX_IGDH, ID_STR_GD_TIP_INT_UPDOWN},
};

// In each colour the sector that is on from the start must come before those that wait for a key,
// because `Swap` takes the first of the colour as the one to replace. Blue has orbit at 3, the
// pivot pick at 4 and roll at 5: Ctrl turns 4 on and 3 off, and Shift turns 5 on and 3 off.
constexpr Sector fullNavigationSectors[] = {
    {cyan, closing, ID_TEX_FGDX, ID_STR_GD_TIP_FULL_CLOSE},
    {purple, hostMenu, ID_TEX_FGDM, ID_STR_GD_TIP_FULL_MENU},
    {red, rewinding, ID_TEX_FGDR, ID_STR_GD_TIP_FULL_REWIND},
    {blue, orbit, ID_TEX_FGDO, ID_STR_GD_TIP_FULL_ORBIT},
    {blue, pivotPick, ID_TEX_FGDO, ID_STR_GD_TIP_FULL_ORBIT},
    {blue, roll, ID_TEX_FGDO, ID_STR_GD_TIP_FULL_ORBIT},
    {yellow, Unused(plainZoom), ID_TEX_FGDZ, ID_STR_GD_TIP_FULL_ZOOM},
    {yellow, zoom, ID_TEX_FGDZ, ID_STR_GD_TIP_FULL_ZOOM},
    {green, pan, ID_TEX_FGDP, ID_STR_GD_TIP_FULL_PAN},
    {darkBlue, lookMove, ID_TEX_FGDL, ID_STR_GD_TIP_FULL_LOOK},
    {darkRed, walk, ID_TEX_FGDW, ID_STR_GD_TIP_FULL_WALK},
    {darkRed, walkUpDown, ID_TEX_FGDW, ID_STR_GD_TIP_FULL_WALK},
    {darkGreen, upDown, ID_TEX_FGDH, ID_STR_GD_TIP_FULL_UPDOWN},
    {gray, center, ID_TEX_FGDC, ID_STR_GD_TIP_FULL_CENTER},
};

constexpr Sector twoDSectors[] = {
    {cyan, closing, ID_TEX_2DGDX, ID_STR_GD_TIP_FULL_CLOSE},
    {darkGreen, hostMenu, ID_TEX_2DGDM, ID_STR_GD_TIP_FULL_MENU},
    {blue, rewinding, ID_TEX_2DGDR, ID_STR_GD_TIP_FULL_REWIND},
    {red, zoom2D, ID_TEX_2DGDZ},
    {green, pan, ID_TEX_2DGDP},
};

// The first entry of a mini wheel must stay first, since `InitRegions` makes whichever entry
// stands there the sticky one. Here it is a disabled sector with a null listener.
constexpr Sector miniViewObjectSectors[] = {
    {magenta, Unused(nothing), ID_TEX_MMGDDisabled},
    {red, rewinding, ID_TEX_MMGDR, ID_STR_GD_TIP_EXT_REWIND, ID_STR_GD_LBL_MINIWHEEL_REWIND},
    {blue, orbit, ID_TEX_MMGDO, ID_STR_GD_TIP_EXT_ORBIT, ID_STR_GD_LBL_MINIWHEEL_ORBIT},
    {blue, Wrapping(pivotPick), ID_TEX_MMGDO, ID_STR_GD_TIP_EXT_ORBIT, ID_STR_GD_LBL_MINIWHEEL_ORBIT},
    {blue, roll, ID_TEX_MMGDO, ID_STR_GD_TIP_EXT_ORBIT, ID_STR_GD_LBL_MINIWHEEL_ORBIT},
    {yellow, Unused(limitedZoom), ID_TEX_MMGDZ, ID_STR_GD_TIP_EXT_ZOOM, ID_STR_GD_LBL_MINIWHEEL_ZOOM},
    {yellow, zoom, ID_TEX_MMGDZ, ID_STR_GD_TIP_EXT_ZOOM, ID_STR_GD_LBL_MINIWHEEL_ZOOM},
    {green, pan, ID_TEX_MMGDP, ID_STR_GD_TIP_EXT_PAN, ID_STR_GD_LBL_MINIWHEEL_PAN},
};

constexpr Sector miniTourBuildingSectors[] = {
    {purple, Unused(nothing), ID_TEX_MMGDDisabled},
    {darkRed, walk, ID_TEX_MM2GDW, ID_STR_GD_TIP_INT_WALK, ID_STR_GD_LBL_MINIWHEEL_WALK},
    {darkRed, walkUpDown, ID_TEX_MM2GDW, ID_STR_GD_TIP_INT_WALK, ID_STR_GD_LBL_MINIWHEEL_WALK},
    {darkBlue, lookMove, ID_TEX_MM2GDL, ID_STR_GD_TIP_INT_LOOK, ID_STR_GD_LBL_MINIWHEEL_LOOK},
    {darkGreen, upDown, ID_TEX_MM2GDH, ID_STR_GD_TIP_INT_UPDOWN, ID_STR_GD_LBL_MINIWHEEL_HEIGHT},
    {red, rewinding, ID_TEX_MM2GDR, ID_STR_GD_TIP_INT_REWIND, ID_STR_GD_LBL_MINIWHEEL_REWIND},
};

constexpr Sector miniFullNavigationSectors[] = {
    {purple, Unused(nothing), ID_TEX_MMGDDisabled},
    {red, rewinding, ID_TEX_MMEGDR, ID_STR_GD_TIP_FULL_REWIND, ID_STR_GD_LBL_MINIWHEEL_REWIND},
    {blue, orbit, ID_TEX_MMEGDO, ID_STR_GD_TIP_FULL_ORBIT, ID_STR_GD_LBL_MINIWHEEL_ORBIT},
    {blue, pivotPick, ID_TEX_MMEGDO, ID_STR_GD_TIP_FULL_ORBIT, ID_STR_GD_LBL_MINIWHEEL_ORBIT},
    {blue, roll, ID_TEX_MMEGDO, ID_STR_GD_TIP_FULL_ORBIT, ID_STR_GD_LBL_MINIWHEEL_ORBIT},
    {yellow, Unused(plainZoom), ID_TEX_MMEGDZ, ID_STR_GD_TIP_FULL_ZOOM, ID_STR_GD_LBL_MINIWHEEL_ZOOM},
    {yellow, zoom, ID_TEX_MMEGDZ, ID_STR_GD_TIP_FULL_ZOOM, ID_STR_GD_LBL_MINIWHEEL_ZOOM},
    {green, pan, ID_TEX_MMEGDP, ID_STR_GD_TIP_FULL_PAN, ID_STR_GD_LBL_MINIWHEEL_PAN},
    {darkRed, walk, ID_TEX_MMEGDW, ID_STR_GD_TIP_FULL_WALK, ID_STR_GD_LBL_MINIWHEEL_WALK},
    {darkRed, walkUpDown, ID_TEX_MMEGDW, ID_STR_GD_TIP_FULL_WALK, ID_STR_GD_LBL_MINIWHEEL_WALK},
    {darkBlue, lookMove, ID_TEX_MMEGDL, ID_STR_GD_TIP_FULL_LOOK, ID_STR_GD_LBL_MINIWHEEL_LOOK},
    {darkGreen, upDown, ID_TEX_MMEGDH, ID_STR_GD_TIP_FULL_UPDOWN, ID_STR_GD_LBL_MINIWHEEL_HEIGHT},
    {olive, center, ID_TEX_MMEGDC, ID_STR_GD_TIP_FULL_CENTER, ID_STR_GD_LBL_MINIWHEEL_CENTER},
};

struct Layout {
    // A view of one of the tables above, not a copy. A position in it doubles as the region's
    // index in the menu.
    std::span<const Sector> sectors;
    TextureID regionMap;
    TextureID disabledImage;
    // The mini wheels name a menu too, though none of their sectors has the `hostMenu` action.
    MenuID hostMenu;
    // An overlay given to every region of a large wheel. The mini wheels leave it out and give
    // their working sectors a `label` instead.
    TextureID words = ID_TEX_NONE;
};

/// By `WheelType`.
constexpr Layout layouts[Gyrodial::WHEEL_TYPE_COUNT] = {
    {viewObjectSectors, ID_TEX_EGDRegions, ID_TEX_EGDDisabled, ID_MENU_VIEW_OBJECT_WHEEL, ID_TEX_EGDWords},
    {tourBuildingSectors, ID_TEX_IGDRegions, ID_TEX_IGDDisabled, ID_MENU_TOUR_BUILDING_WHEEL, ID_TEX_IGDWords},
    {fullNavigationSectors, ID_TEX_FGDRegions, ID_TEX_FGDDisabled, ID_MENU_FULL_NAVIGATION_WHEEL, ID_TEX_FGDWords},
    {twoDSectors, ID_TEX_2DGDRegions, ID_TEX_2DGDDisabled, ID_MENU_2D_WHEEL, ID_TEX_2DGDWords},
    {miniViewObjectSectors, ID_TEX_MMGDRegions, ID_TEX_MMGDDisabled, ID_MENU_FULL_NAVIGATION_WHEEL},
    {miniTourBuildingSectors, ID_TEX_MM2GDRegions, ID_TEX_MM2GDDisabled, ID_MENU_FULL_NAVIGATION_WHEEL},
    {miniFullNavigationSectors, ID_TEX_MMEGDRegions, ID_TEX_MMEGDDisabled, ID_MENU_FULL_NAVIGATION_WHEEL},
};

TrackMenu::Region MakeRegion(const Sector& sector, TextureID words, TrackMenu& menu, Gyrodial& wheel)
{
    const Action& action = sector.action;
    // The null check must come first, as most actions name no setting and a null member pointer
    // must not be applied. The setting is read at this moment, so the tooltip follows its value at
    // the time of the call.
    const bool tellsOfShift = action.shiftSetting && wheel.GetParameters().*action.shiftSetting;

    TrackMenu::Region region = RegionWithKey(sector.key);
    region.listener = action.makeListener(&menu, &wheel);
    // Every region gets its own icon, even where sectors name the same image, as the three blue
    // ones of the full navigation wheel do.
    region.image = new ResourceIcon2D(sector.image);
    region.overlayImage = words != ID_TEX_NONE ? new ResourceIcon2D(words) : nullptr;
    region.labelID = sector.label;
    region.tooltipID = tellsOfShift ? action.shiftTooltip : sector.tooltip;
    region.cursorLabelID = action.cursorLabel;
    region.cursorID = action.cursor;
    // Sectors that wait for a key start disabled even if the key is already held. `Create` makes
    // up for that by calling `SwapSectors` for both keys once the regions exist.
    region.enabled = action.acts == Acts::Always;
    region.wrapsCursor = action.wrapsCursor;
    region.id = action.id;
    return region;
}

void EnableRegion(TrackMenu& menu, std::ptrdiff_t index, bool enabled)
{
    // A wheel has no regions before `Create`, nor without its map.
    if (TrackMenu::Region* const region = menu.GetRegion(static_cast<unsigned>(index))) {
        region->enabled = enabled;
    }
}

/// Lets the sectors that wait for a key step in, or out again.
void Swap(TrackMenu& menu, std::span<const Sector> sectors, Acts acts, bool stepIn)
{
    for (auto sector = sectors.begin(); sector != sectors.end(); ++sector) {
        if (sector->action.acts == acts) {
            EnableRegion(menu, sector - sectors.begin(), stepIn);
            // The search can't fail, since the sector itself has the key. Were it the first of its
            // colour, both calls would hit one region and the second would undo the first. On the
            // mini tour building wheel, Shift turns region 2 on and region 1, the plain walk, off;
            // letting go reverses both.
            EnableRegion(menu, std::ranges::find(sectors, sector->key, &Sector::key) - sectors.begin(), !stepIn);
        }
    }
}

} // namespace

// Returns true on both paths, so in `Create` only the menu's own `Create` can stop the loop over
// the wheels.
bool Gyrodial::InitRegions(WheelType type)
{
    if (type < 0 || type >= WHEEL_TYPE_COUNT) {
        return true;
    }
    const Layout& layout = layouts[type];
    TrackMenu& menu = trackMenus[type];
    if (!IsBasicWheel(type)) {
        // Passes addresses inside `parameters` rather than values, so the menu can see later
        // changes. The basic wheels are not tied to these settings here.
        menu.SetShowParams(&parameters.showTooltips, &parameters.showMessages, &parameters.showToolLabels);
    }
    menu.SetRegionMap(layout.regionMap);
    menu.SetMenu(layout.hostMenu);
    // Handed over apart from the table's sectors, so it must not be counted among the indices that
    // `Swap` uses.
    menu.SetDisabledRegion(MakeRegion({black, nothing, layout.disabledImage}, layout.words, menu, *this));
    for (const Sector& sector : layout.sectors) {
        TrackMenu::Region region = MakeRegion(sector, layout.words, menu, *this);

        // A mini wheel's sectors are so narrow that they would flicker under an unsteady hand.
        region.sticky = !IsLargeWheel(type) && &sector == layout.sectors.data();
        // Regions have to be added in table order without skipping any, because `Swap` finds them
        // again by their position in the table.
        menu.AddRegion(region);
    }
    return true;
}

void Gyrodial::SwapSectors(KeyID key, bool down)
{
    // Goes through all wheels, not just the open one, so that a wheel opened while a key is held
    // already shows the right sectors.
    for (int type = 0; type < WHEEL_TYPE_COUNT; ++type) {
        const auto swap = [&](Acts acts) { Swap(trackMenus[type], layouts[type].sectors, acts, down); };
        // Any key but Shift counts as Ctrl here, so callers must pass one of these two, as `OnKey`
        // and `Create` do.
        swap(key == ID_KEY_SHIFT ? Acts::WithShift : Acts::WithCtrl);
        // With `preserveSceneUp` on, pressing Shift leaves orbit in place. The release is let
        // through regardless: if the setting is turned on while Shift is down, roll still steps
        // out and orbit comes back. Where roll never stepped in, this only repeats the present
        // state.
        if (key == ID_KEY_SHIFT && !(down && parameters.preserveSceneUp)) {
            swap(Acts::WithShiftIfTumbling);
        }
    }
}

} // namespace Orvanto
