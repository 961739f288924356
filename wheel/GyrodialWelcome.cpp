// The welcome screen: two pages of buttons, each of which opens a wheel.

#include <Orvanto/wheel/Gyrodial.h>

#include "wheel/Regions.h"

namespace Orvanto {
namespace {

using namespace KeyColor;

constexpr int screenSize = 512;

// Pointing at either of these opens the buttons.
constexpr Vector3 entranceKeys[] = {red, darkBlue};

// Pointing at these changes nothing.
constexpr Vector3 gapKey = cyan;
constexpr Vector3 familiarTabKey = darkRed;
constexpr Vector3 newcomerTabKey = darkGreen;

/// What lights up under the pointer, and what a click then does.
struct Button {
    Vector3 key;
    // Must differ between the buttons of a page, as ClickWelcome finds the lit button by its
    // image.
    TextureID image;
    Gyrodial::WelcomeItem item;
    Gyrodial::WheelType opens;
};

using enum Gyrodial::WelcomeItem;
using enum Gyrodial::WheelType;

// Each page's first button is its background, which is lit by the entrances.
constexpr Button familiarButtons[] = {
    {red, ID_TEX_familiarw3d_default, WELCOME_ITEM_FAMILIAR_DEFAULT, WHEEL_TYPE_FULL_NAVIGATION},
    {yellow, ID_TEX_familiarw3d_viewobject, WELCOME_ITEM_FAMILIAR_VIEW_OBJECT, WHEEL_TYPE_MINI_VIEW_OBJECT},
    {green, ID_TEX_familiarw3d_tourbuilding, WELCOME_ITEM_FAMILIAR_TOUR_BUILDING, WHEEL_TYPE_MINI_TOUR_BUILDING},
    {magenta, ID_TEX_familiarw3d_fullnav, WELCOME_ITEM_FAMILIAR_FULL_NAVIGATION, WHEEL_TYPE_MINI_FULL_NAVIGATION},
    {blue, ID_TEX_familiarw3d_largewheel, WELCOME_ITEM_FAMILIAR_LARGE_WHEEL, WHEEL_TYPE_FULL_NAVIGATION},
};

// The background must stay first: UpdateWelcome lights the front button at an entrance, and
// AddRegions skips it because its red is already among the entrance keys.
constexpr Button newcomerButtons[] = {
    {red, ID_TEX_newto3d_default, WELCOME_ITEM_NEW_TO_3D_DEFAULT, WHEEL_TYPE_VIEW_OBJECT},
    {olive, ID_TEX_newto3d_viewobject, WELCOME_ITEM_NEW_TO_3D_VIEW_OBJECT, WHEEL_TYPE_VIEW_OBJECT},
    {purple, ID_TEX_newto3d_tourbuilding, WELCOME_ITEM_NEW_TO_3D_TOUR_BUILDING, WHEEL_TYPE_TOUR_BUILDING},
};

struct Page {
    TextureID restingImage; ///< Only the wheel, while the pointer is elsewhere.
    std::span<const Button> buttons;

    // Searches by whichever member is given: by key for the pointer, by image for a click. The
    // result points into the constant tables, so it outlasts the menu; it is null when no button
    // matches.
    template <typename Value>
    const Button* Find(Value Button::*field, const Value& value) const
    {
        const auto found = std::ranges::find(buttons, value, field);
        return found != buttons.end() ? &*found : nullptr;
    }
};

constexpr Page familiarPage{ID_TEX_familiarw3d_wheelonly, familiarButtons};
constexpr Page newcomerPage{ID_TEX_newto3d_wheelonly, newcomerButtons};

const Page& PageFor(bool familiar)
{
    return familiar ? familiarPage : newcomerPage;
}

// Needs a region map to be in place, since AddRegion refuses without one. The regions of both
// pages go in together, so that switching pages only has to switch the map. They have keys but no
// images, because the menu draws a single icon instead.
void AddRegions(TrackMenu& menu)
{
    // The gap and the tabs need regions too: on a colour without one, the menu keeps its last
    // region and UpdateWelcome could not tell that the pointer had moved there.
    for (const Vector3& key : {entranceKeys[0], entranceKeys[1], gapKey, familiarTabKey, newcomerTabKey}) {
        menu.AddRegion(RegionWithKey(key));
    }
    for (const Page& page : {familiarPage, newcomerPage}) {
        for (const Button& button : page.buttons.subspan(1)) {
            menu.AddRegion(RegionWithKey(button.key));
        }
    }
    // The menu also falls back to this region when the pointer leaves the map. Black belongs to no
    // button, so UpdateWelcome then returns to the resting image.
    menu.SetDisabledRegion(RegionWithKey(black));
}

} // namespace

// Makes an image for each id that ShowWelcomeImage is asked for: two resting ones and eight for
// the buttons, ten in all.
std::vector<ResourceIcon2D> Gyrodial::MakeWelcomeImages()
{
    std::vector<ResourceIcon2D> images;
    for (const Page& page : {familiarPage, newcomerPage}) {
        images.emplace_back(page.restingImage);
        for (const Button& button : page.buttons) {
            images.emplace_back(button.image);
        }
    }
    return images;
}

bool Gyrodial::CreateWelcome(bool fill)
{
    if (parameters.welcomeDisabled || (parameters.welcomeUsed && !parameters.alwaysShowWelcome)) {
        welcomeTrackMenu.reset();
        // Forgotten along with the menu. Otherwise ChangeWelcomeIcon would take the same image for
        // unchanged and leave a later menu without a picture.
        welcomeImage = nullptr;
        return true;
    }
    if (!welcomeTrackMenu) {
        welcomeTrackMenu = std::make_unique<TrackMenu>();
        // Lets the menu hold back its texture updates while the wheel is switching.
        welcomeTrackMenu->ownerApplies = &switching;
        welcomeTrackMenu->SetOrvanto(cameraOperations);
        welcomeTrackMenu->SetRenderer(renderer);
        welcomeTrackMenu->SetViewportSize(trackMenus.front().GetViewportWidth(),
                                          trackMenus.front().GetViewportHeight());
    }
    // With fill false the menu is made but not filled, and the result is false.
    return welcomeTrackMenu->Create() && fill && InitWelcome();
}

// True whenever there is a menu, even if its maps could not be made; it then stays hidden.
bool Gyrodial::InitWelcome()
{
    if (!welcomeTrackMenu) {
        return false;
    }
    TrackMenu& menu = *welcomeTrackMenu;
    menu.TakeSizeFromRegionMap();
    menu.SetUseSingleIconForDraw(true);
    menu.SetLocked(true);
    menu.SetEnabled(true);
    const bool hasMaps =
        menu.SetRegionMap(ID_TEX_familiarw3d_regions) && menu.SetAlternateRegionMap(ID_TEX_newto3d_regions);
    // Comes after the maps, which adding a region requires, and before the page is chosen, as
    // SetRegionMap goes back to the main map.
    AddRegions(menu);

    ShowWelcomePage(parameters.familiarWelcome);
    ShowWelcomeImage(PageFor(familiarWelcomeShown).restingImage);
    SetWelcomeMenuPosition(welcomeX, welcomeY);
    overWelcomeItem = false;

    // A page without its map could not be clicked away.
    menu.SetVisible(hasMaps && !activeTrackMenu);
    ApplyTextureUsage();
    return true;
}

void Gyrodial::SetWelcomeMenuPosition(int x, int y)
{
    welcomeX = x;
    welcomeY = y;
    // Turns the corner into the centre, so x = 100 gives 356. The sum is made in floating point
    // and then saturated, so that a corner near the largest int cannot overflow.
    const int centerX = SaturateToInt(x + screenSize / 2.0);
    const int centerY = SaturateToInt(y + screenSize / 2.0);
    for (ResourceIcon2D& image : welcomeImages) {
        image.SetBounds({Vector2(centerX, centerY), Vector2(screenSize / 2.0)});
    }
    if (welcomeTrackMenu) {
        welcomeTrackMenu->SetLocation(centerX, centerY);
    }
}

// Needs a menu. It changes only the map that is looked up; the caller picks the matching picture.
void Gyrodial::ShowWelcomePage(bool familiar)
{
    familiarWelcomeShown = familiar;
    welcomeTrackMenu->UseAlternateRegionMap(!familiar);
}

void Gyrodial::ShowWelcomeImage(TextureID id)
{
    // The id must be one that MakeWelcomeImages used, as the search result is dereferenced
    // directly.
    ChangeWelcomeIcon(&*std::ranges::find(welcomeImages, id, &ResourceIcon2D::GetTextureResourceID));
}

void Gyrodial::ChangeWelcomeIcon(ResourceIcon2D* image)
{
    // The exchange stands last, so the image is not recorded as shown while there is no menu to
    // show it.
    if (image && welcomeTrackMenu && std::exchange(welcomeImage, image) != image) {
        image->SetBounds(welcomeImages.front().GetBounds());
        image->shown = true;
        welcomeTrackMenu->SetSingleIconForDraw(image);
    }
}

void Gyrodial::UpdateWelcome()
{
    if (!welcomeTrackMenu) {
        return;
    }
    const Page& page = PageFor(familiarWelcomeShown);
    const Vector3 key = KeyOf(*welcomeTrackMenu->GetActiveRegion());
    const bool atEntrance = std::ranges::count(entranceKeys, key) > 0;
    // While the buttons are closed, only an entrance has an effect: moving straight onto yellow
    // does nothing, but red and then yellow lights that button. Once they are open, the gap and
    // the tabs leave the last picture as it is.
    if (!atEntrance && (!overWelcomeItem || key == gapKey || key == familiarTabKey || key == newcomerTabKey)) {
        return;
    }

    // The entrances are handled apart because dark blue is no button's key and a search for it
    // would find nothing.
    const Button* const button = atEntrance ? &page.buttons.front() : page.Find(&Button::key, key);
    ShowWelcomeImage(button ? button->image : page.restingImage);
    const bool over = button != nullptr;
    // Observers hear only of entering and leaving the buttons as a whole, not of moves from one
    // button to the next.
    if (std::exchange(overWelcomeItem, over) != over) {
        // Once set it stays set, and CreateWelcome then drops the screen unless it is to be shown
        // at all times.
        parameters.welcomeUsed = parameters.welcomeUsed || over;
        observers.Notify(over ? &GyrodialObserver::OnWelcomeItemMouseEnter : &GyrodialObserver::OnWelcomeItemMouseExit);
    }
}

bool Gyrodial::ClickWelcome()
{
    if (!IsOverWelcome()) {
        return false;
    }
    const Vector3 key = KeyOf(*welcomeTrackMenu->GetActiveRegion());
    if (key == familiarTabKey || key == newcomerTabKey) {
        const bool familiar = key == familiarTabKey;
        ShowWelcomePage(familiar);
        // Shows the new page with its buttons already open, since the pointer is still on the
        // screen.
        ShowWelcomeImage(PageFor(familiar).buttons.front().image);
        observers.Notify(&GyrodialObserver::OnWelcomeItemClicked,
                         familiar ? WELCOME_ITEM_SHOW_FAMILIAR : WELCOME_ITEM_SHOW_NEW_TO_3D);
        return true;
    }

    // Goes by the picture that is lit and not by the key under the pointer, so a click in the gap
    // still counts for the button that stayed lit. The resting image belongs to no button and
    // gives false.
    const Button* const lit = PageFor(familiarWelcomeShown).Find(&Button::image, welcomeImage->GetTextureResourceID());
    if (!lit) {
        return false;
    }
    observers.Notify(&GyrodialObserver::OnWelcomeItemClicked, lit->item);
    swallowNextRelease = pressTaken = true;
    if (created) {
        SetActiveWheel(lit->opens);
    }
    return true;
}

} // namespace Orvanto
