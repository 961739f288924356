// What the user does. Most presses are aimed at something, as random pixels would hardly ever find a button.

#include "fuzz/Trial.h"

#include <climits>

namespace Orvanto::Fuzzing {
namespace {

using namespace Testing;

Vector2 Inside(const Box2& box, Dice& dice)
{
    return box.center + Vector2(dice.Within(box.halfSize.x), dice.Within(box.halfSize.y));
}

// Aims. Each gives nothing when its widget isn't there.

using Aim = std::optional<Vector2> (*)(Trial&, Dice&);

std::optional<Vector2> AtViewport(Trial& app, Dice& dice)
{
    // Half the viewport serves as both centre and half size of the box. In a viewport 1000 wide,
    // the factor 0.2 keeps x between 400 and 600.
    const Vector2 half = Vector2(app.manager->GetViewportWidth(), app.manager->GetViewportHeight()) * 0.5;
    return Inside({half, half * dice.Among({0.2, 1.0})}, dice);
}

std::optional<Vector2> FarOutside(Trial&, Dice& dice)
{
    // The extremes of int test arithmetic that could overflow. The values 0 and 300 let a pointer
    // be far out along one axis only.
    const auto coordinate = [&] { return dice.Among<double>({INT_MIN, -1e6, -1, 0, 300, 1e4, 1e6, INT_MAX}); };
    return Vector2{coordinate(), coordinate()};
}

/// Every region is as likely as any other, however small.
std::optional<Vector2> AtRegion(TrackMenu* menu, Dice& dice)
{
    const PixelIcon2D* const map = menu ? menu->GetRegionMap() : nullptr;
    if (!map) {
        return std::nullopt;
    }
    std::size_t count = 0;
    // Regions are counted by asking for the next one until none is given.
    while (menu->GetRegion(count)) {
        ++count;
    }
    const TrackMenu::Region* const region = count > 0 ? menu->GetRegion(dice.Below(count)) : nullptr;
    constexpr int tries = 200;
    // Picks pixels of the map until one has the key colour of the region chosen above. A region
    // that covers 1% of the map is still missed by all 200 tries about 13 times in 100, and then
    // the centre of the map is used.
    for (int i = 0; region && i < tries; ++i) {
        const Vector2 pixel = Inside(map->GetBounds(), dice);
        if (Vector3 key;
            map->GetColor(pixel, key) && (key - Vector3(region->red, region->green, region->blue)).Length() < 0.1) {
            return pixel;
        }
    }
    return map->GetBounds().center;
}

std::optional<Vector2> AtWelcomeScreen(Trial& app, Dice& dice)
{
    TrackMenu* const menu = app.wheel.GetWelcomeTrackMenu();
    return AtRegion(menu && menu->GetVisible() ? menu : nullptr, dice);
}

// This aim may act before it gives a pixel. The welcome screen goes first if it is visible.
// Without an active wheel, three times in four, the pointer moves into the viewport and the toggle
// key is released there, to bring up a wheel of a random type.
std::optional<Vector2> AtSector(Trial& app, Dice& dice)
{
    if (const auto pixel = AtWelcomeScreen(app, dice)) {
        return pixel;
    }
    if (!app.wheel.GetActiveTrackMenu() && !dice.OneIn(4)) {
        app.pointer = *AtViewport(app, dice);
        app.Signal(&ViewManager::OnMouseMove);
        app.wheel.SetDefaultWheelType(dice.UpTo(Gyrodial::WHEEL_TYPE_MINI_FULL_NAVIGATION));
        app.manager->OnKeyUp(ID_KEY_WHEEL_TOGGLE);
    }
    // Asked for again, as the toggle may have changed it. If there is still no wheel, AtRegion
    // gives nothing.
    return AtRegion(app.wheel.GetActiveTrackMenu(), dice);
}

std::optional<Vector2> AtCube(Trial& app, Dice& dice)
{
    const Box2 bounds = app.manager->GetFacetboxBounds();
    return Inside({bounds.center, bounds.halfSize * dice.Among({0.4, 0.7, 1.0, 1.0})}, dice);
}

std::optional<Vector2> AtToolbarItem(Trial& app, Dice& dice)
{
    const Toolbar* const toolbar = dice.OneIn(8) ? &app.toolbar : app.bar.GetToolbar();
    if (!toolbar || toolbar->GetItems().IsEmpty()) {
        return std::nullopt;
    }
    const ToolbarItem::List& items = toolbar->GetItems();
    const bool gripWanted = dice.OneIn(3);
    for (std::size_t i = 0; gripWanted && i < items.GetCount(); ++i) {
        // Takes the first grip that isn't excluded. Without one, any item is aimed at after all,
        // excluded ones among them.
        if (items.GetAt(i).GetType() == ToolbarItem::ITEM_TYPE_GRIP && !items.GetAt(i).IsExcluded()) {
            return Inside(items.GetAt(i).GetBounds(), dice);
        }
    }
    return Inside(items.GetAt(dice.Below(items.GetCount())).GetBounds(), dice);
}

/// At a slide, one of its round buttons or a button of the title bar.
std::optional<Vector2> AtStrip(Trial& app, Dice& dice)
{
    if (app.manager->GetStoryboard() && !dice.OneIn(4)) {
        app.storyboard.SetVisible(true);
    }
    // Look paints, so the visibility is checked after it, and the images are those of the frame
    // just drawn.
    const std::vector<DrawnImage>& images = app.Look().images;
    if (!app.storyboard.IsVisible() || images.empty()) {
        return std::nullopt;
    }
    // The strip is drawn first.
    constexpr std::size_t stripImages = 14;
    const Box2& bounds = images[dice.Below(std::min(images.size(), stripImages))].bounds;
    // Half of the choices are the centre. The others are offsets in units of half the image's
    // width, for y as well: with a half width of 50, {0.68, 0.67} lies 34 to the right and 33.5
    // along y.
    const Vector2 spot = dice.Among<Vector2>({{}, {}, {}, {0.68, 0.67}, {0.73, -0.47}, {0.62, -0.12}});
    return bounds.center + spot * bounds.halfSize.x;
}

// Events

/// The host's event loop may or may not get to paint between two events.
void Send(Trial& app, Dice& dice, bool (ViewManager::*event)(int, int))
{
    app.Signal(event);
    if (!dice.OneIn(4)) {
        app.PaintIfAsked();
    }
}

void MoveTo(Trial& app, Dice& dice, Aim aim)
{
    // An aim that finds nothing leaves the pointer where it is, and the move is sent all the same.
    // The fallback is read after the aim has run, so it includes a move that AtSector made.
    app.pointer = aim(app, dice).value_or(app.pointer);
    Send(app, dice, &ViewManager::OnMouseMove);
    app.manager->GetTooltip();
    app.manager->OnSetCursor();
}

void MoveAnywhere(Trial& app, Dice& dice)
{
    MoveTo(app, dice,
           dice.Among<Aim>({AtViewport, AtViewport, FarOutside, AtWelcomeScreen, AtCube, AtToolbarItem, AtStrip}));
}

void Nudge(Trial& app, Dice& dice)
{
    // One step is repeated up to three times, so the pointer keeps its direction as in a real
    // drag.
    const Vector2 step = dice.Offset(dice.Among({2, 10, 40, 150}));
    for (int left = dice.Between(1, 3); left > 0; --left) {
        app.pointer = app.pointer + step;
        Send(app, dice, &ViewManager::OnMouseMove);
    }
}

KeyID AnyKey(Trial& app, Dice& dice)
{
    const KeyID key = dice.OneIn(4) ? dice.Among({ID_KEY_SHIFT, ID_KEY_CTRL}) : dice.UpTo(ID_KEY_PLAY_PAUSE);
    // Once set, this stays, so that ExpectSettingsBack doesn't take a speed that the user chose
    // for a sprint that goes on.
    app.walkSpeedChosen |= key == ID_KEY_WALK_SLOWER || key == ID_KEY_WALK_FASTER;
    return key;
}

void Type(Trial& app, Dice& dice)
{
    const KeyID key = AnyKey(app, dice);
    app.manager->OnKeyDown(key);
    if (dice.Flip()) {
        Nudge(app, dice);
    }
    app.manager->OnKeyUp(key);
}

/// A click or a drag, perhaps with a modifier. It often goes on into the steps that follow.
template <Aim aim>
void Work(Trial& app, Dice& dice)
{
    MoveTo(app, dice, aim);
    const bool modified = dice.OneIn(4);
    // Drawn even if no modifier is used, so the draws that follow don't depend on it.
    const KeyID modifier = dice.Among({ID_KEY_SHIFT, ID_KEY_CTRL});
    if (modified) {
        app.manager->OnKeyDown(modifier);
    }
    Send(app, dice, &ViewManager::OnLeftMouseDown);
    // Three times in seven there is no motion between press and release, which makes a plain
    // click.
    for (int left = dice.Among({0, 0, 0, 1, 1, 2, 3}); left > 0; --left) {
        if (dice.OneIn(3)) {
            MoveTo(app, dice, dice.Among<Aim>({aim, aim, AtViewport, AtViewport, FarOutside}));
        } else {
            dice.Among({Nudge, Nudge, Nudge, Type})(app, dice);
        }
    }
    if (dice.OneIn(3)) {
        // Leaves the button, and perhaps the modifier, held down for later steps. ReleaseAllInput
        // lets go of them when the trial rests.
        return;
    }
    Send(app, dice, &ViewManager::OnLeftMouseUp);
    if (modified) {
        app.manager->OnKeyUp(modifier);
    }
}

template <auto down, auto up>
void UseButton(Trial& app, Dice& dice)
{
    Send(app, dice, down);
    dice.Among({Nudge, Type, MoveAnywhere})(app, dice);
    // One time in six the button stays down for the steps that follow.
    if (!dice.OneIn(6)) {
        Send(app, dice, up);
    }
}

void SendStrayButton(Trial& app, Dice& dice)
{
    app.pointer = app.pointer + dice.Offset(dice.Among({0, 0, 200}));
    // Sent whether or not the button is down, with releases twice as likely as presses.
    Send(app, dice,
         dice.Among({&ViewManager::OnLeftMouseDown, &ViewManager::OnLeftMouseUp, &ViewManager::OnLeftMouseUp,
                     &ViewManager::OnMiddleMouseDown, &ViewManager::OnMiddleMouseUp, &ViewManager::OnMiddleMouseUp,
                     &ViewManager::OnRightMouseDown, &ViewManager::OnRightMouseUp, &ViewManager::OnRightMouseUp}));
}

void Roll(Trial& app, Dice& dice)
{
    app.manager->OnMouseWheel(app.manager->GetMouseX(), app.manager->GetMouseY(),
                              dice.Among({120, 120, -120, -120, 1, 0, 12000, -12000, INT_MIN, INT_MAX}));
    app.PaintIfAsked();
}

void PushCap(Trial& app, Dice& dice)
{
    // The largest deflection fits a double, but its square does not: 1e300 squared overflows to
    // infinity.
    const auto deflection = [&] { return dice.Point(dice.Among<double>({0, 0, 1, 350, 350, 1e9, 1e300})); };
    const Vector3 push = deflection();
    const Vector3 twist = deflection();
    // The controller is asked for before each sample, since painting may lead to a notification
    // whose answer takes it away. Nothing lets go of the cap here, so a motion can run on into
    // later steps.
    for (int left = dice.Among({1, 2, 3, 8}); left > 0 && app.manager->GetCam3DController(); --left) {
        // Fresh copies for each sample, because the controller may change what it is given.
        Vector3 translation = push;
        Vector3 rotation = twist;
        app.controller.On3DControllerInput(translation, rotation);
        app.PaintIfAsked();
    }
}

void PressCapButton(Trial& app, Dice& dice)
{
    if (app.manager->GetCam3DController()) {
        const int key = dice.UpTo(ID_C3DKEY_PAN_MODE);
        app.controller.On3DControllerKeyDown(key);
        app.controller.On3DControllerKeyUp(key);
    }
}

void Wait(Trial& app, Dice& dice)
{
    // Zero paints twice at the same moment, and 1e6 seconds are more than eleven days. These
    // frames come whether or not a redraw was asked for.
    const double seconds = dice.Among({0.0, frameSeconds, 0.125, 0.125, 0.3, 0.3, 1.0, 6.0, 1e6});
    for (int left = dice.Between(1, 5); left > 0; --left) {
        app.Frame(seconds);
    }
}

// The weights add up to 147, so a sector is worked in about 16% of the user's actions. Adding,
// reordering or reweighting entries changes what a given seed leads to.
constexpr Action actions[] = {
    {"work a sector", 24, Work<AtSector>},
    {"work the cube", 12, Work<AtCube>},
    {"work a toolbar", 10, Work<AtToolbarItem>},
    {"work the strip", 16, Work<AtStrip>},
    {"work in the viewport", 12, Work<AtViewport>},
    {"move", 5, MoveAnywhere},
    {"nudge", 8, Nudge},
    {"middle button", 4, UseButton<&ViewManager::OnMiddleMouseDown, &ViewManager::OnMiddleMouseUp>},
    {"right button", 3, UseButton<&ViewManager::OnRightMouseDown, &ViewManager::OnRightMouseUp>},
    {"stray button", 5, SendStrayButton},
    {"roll", 5, Roll},
    {"type", 7, Type},
    {"key down", 3, [](Trial& app, Dice& dice) { app.manager->OnKeyDown(AnyKey(app, dice)); }},
    {"key up", 2, [](Trial& app, Dice& dice) { app.manager->OnKeyUp(AnyKey(app, dice)); }},
    {"push the cap", 5, PushCap},
    {"press a button of the 3D mouse", 4, PressCapButton},
    {"wait", 16, Wait},
    {"jump the clock", 2,
     [](Trial& app, Dice& dice) {
         // Unlike waiting, this paints nothing, so whatever comes next meets the whole leap at
         // once.
         app.clock.Advance(dice.Among({0.5, 4.0, 1e6}));
     }},
    {"rest", 4, [](Trial& app, Dice&) { app.Rest(); }},
};

} // namespace

std::span<const Action> UserActions()
{
    // The span refers to a constant array of static lifetime, so callers may keep it.
    return actions;
}

} // namespace Orvanto::Fuzzing
