// A whole host that draws nothing: an engine, a renderer, the widgets, a manager and a loop. It has no window, so its
// renderer only counts what it is asked to draw, and `main` plays a user who clicks the cube, drags with a tool and
// with the wheel, plays a story and changes the language.

#include <Orvanto/Orvanto.h>

// Any PNG decoder will do, as long as it gives the exact colours with their alpha, not premultiplied.
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#include <stb_image.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cwchar>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <utility>

using namespace Orvanto;

namespace {

// The library reads and writes one camera here, and the checks read that same copy. `Refresh`
// draws nothing itself. It raises a flag that `RunUntilIdle` looks at, so several requests between
// two passes cost one repaint.
class Engine : public CameraOperations {
public:
    void SetCameraParameters(const CameraParameters& moved) override { viewCamera = moved; }
    void UpdateCameraParameters(CameraParameters& out) override { out = viewCamera; }
    void Refresh() override { repaintWanted = true; }

    CameraParameters viewCamera;
    // Starts out true, so that the first `RunUntilIdle` paints even if nothing has asked for it.
    bool repaintWanted = true;
};

// Each picture is only a number and a size. The icons from `NewIcon` are counted up there and down
// in `DeleteDynamicIcon`, and `main` expects the balance to be zero once the manager is destroyed.
// The pixel icons from `CreatePixelIcon2D` are not part of that count.
class CountingRenderer : public Renderer {
public:
    bool Create() override
    {
        ResourceProvider::getInstance().initialize();
        ResourceProvider::getInstance().setLocale(language);
        return true;
    }

    // Read only in `Create`, so a change takes effect at the next `Create` and not before.
    Locale language = LOCALE_EN;

    bool Destroy() override { return true; }

    bool LoadTexture(TextureID id) override
    {
        const ResourceData png = ResourceProvider::getInstance().getTexture(id);
        // A picture of no bytes counts as a failed load.
        return png.size > 0; // Decode it here, and keep the texture under `id`.
    }

    void UnloadTexture(TextureID) override {}

    void GetString(int id, wchar_t* buffer, int capacity) override
    {
        const std::wstring_view text = ResourceProvider::getInstance().getString(static_cast<StringID>(id));
        // `copy` returns how many characters it wrote, at most `capacity - 1`, so the terminator
        // fits too. With room for 8, a text of 12 is cut to 7 and the zero goes into `buffer[7]`.
        // The capacity must be at least 1.
        buffer[text.copy(buffer, capacity - 1)] = L'\0';
    }

    bool BeginRender(const Box2&, const CameraParameters&, RenderMode) override { return true; }
    void EndRender() override {}

    bool RenderGeometry2D(unsigned count, const float*, const float*, const MaterialParams*) override
    {
        // Adds up over all frames and is not reset, so it can tell that something was drawn but
        // not what one frame drew.
        verticesDrawn += count;
        return true;
    }

    void RenderIcon3D(const ResourceIcon3D*) override {}
    void RenderDynamicIcon2D(const DynamicIcon2D*) override {}
    void RenderResourceIcon2D(const ResourceIcon2D*) override {}

    PixelIcon2D* CreatePixelIcon2D(TextureID id) override
    {
        const ResourceData png = ResourceProvider::getInstance().getTexture(id);
        int width = 0;
        int height = 0;
        // The final 4 makes stb expand any picture to four channels, whatever the file holds,
        // which is what `PIXEL_FORMAT_RGBA` below promises. The file's own channel count is not
        // needed, hence the null.
        stbi_uc* const rgba = stbi_load_from_memory(png.data, static_cast<int>(png.size), &width, &height, nullptr, 4);
        if (!rgba) {
            return nullptr;
        }
        auto* const icon = new PixelIcon2D(width, height, rgba, PixelIcon2D::PIXEL_FORMAT_RGBA);
        // The pixels come from stb's allocator, so they go back through stb and not through
        // `delete`.
        stbi_image_free(rgba);
        return icon;
    }

    DynamicIcon2D* CreateThumbnail(int width, int height, const CameraParameters&) override
    {
        return NewIcon(width, height); // Draw the scene through the camera into a picture of that size.
    }

    DynamicIcon2D* CreateTextLabel(const wchar_t*, float, int width, int height) override
    {
        return NewIcon(width, height);
    }

    DynamicIcon2D* CreateTooltip(const wchar_t* text) override { return NewTextIcon(text); }
    DynamicIcon2D* CreateTooltipHUD(const wchar_t* text) override { return NewTextIcon(text); }
    DynamicIcon2D* CreateMessageHUD(const wchar_t* text) override { return NewTextIcon(text); }
    DynamicIcon2D* CreatePivotLabel(const wchar_t* text) override { return NewTextIcon(text); }
    DynamicIcon2D* CreateMiniWheelLabel(const wchar_t*) override { return NewIcon(128, 128); }
    DynamicIcon2D* CreateMenuLabel(const wchar_t*, const wchar_t*, bool, int size) override
    {
        return NewIcon(size, 20);
    }

    /// Paint the picture, keep it under a number of your own, and give the icon that number and the picture's size.
    DynamicIcon2D* NewIcon(int width, int height)
    {
        // Counting up before use makes the first number 1, so 0 is not given to a picture. A
        // number is not taken again after its icon is deleted, so two live icons don't share one.
        auto* const icon = new DynamicIcon2D(++lastPicture);
        icon->SetSize(width, height);
        ++iconsHeld;
        return icon;
    }

    // Stands in for measuring the text, at 8 pixels a character: "Orbit" gives an icon of 40 by
    // 20. The text must not be null, since `wcslen` reads it.
    DynamicIcon2D* NewTextIcon(const wchar_t* text) { return NewIcon(8 * static_cast<int>(std::wcslen(text)), 20); }

    // Takes the pointer by reference and clears it, so the caller is not left holding a deleted
    // icon. Pass only icons that came from `NewIcon`, or the count no longer balances.
    void DeleteDynamicIcon(DynamicIcon2D*& icon) override
    {
        // Free the picture kept under icon->GetID() here.
        delete std::exchange(icon, nullptr);
        --iconsHeld;
    }

    // A scene with nothing in it. The tools then take the point under the pointer at the target's depth.
    bool QueryRaySceneIntersection(const Vector3&, const Vector3&, Vector3&) override { return false; }
    void SetCursorPosition(int, int) override {}
    void OpenMenu(MenuID) override {}
    void OpenUCSMenu(int, int) override {}
    bool ApplyCursor(CursorID) override { return true; }

    unsigned verticesDrawn = 0;
    int lastPicture = 0;
    int iconsHeld = 0;
};

/// The dialog in which the user edits a shot. This one has no controls to fill.
class ShotDialog : public ShotEditor {
public:
    bool IsVisible() override { return visible; }
    void SetVisible(bool show) override { visible = show; }
    void OnPreviewChanged(bool) override {}
    void OnRecordWalkChanged(bool) override {}
    bool UpdateData(bool) override { return true; }

    bool visible = false;
};

// One number is both the bar item's tag and the tool's key in `AddTool`, which lets
// `OnItemClicked` hand a tag straight to `SetActiveTool`. It must differ from the bar's own tags,
// or a click would end in another branch there.
constexpr int orbitTool = 20;

/// The bar's wheel items, and the wheels that they stand for.
constexpr std::pair<int, Gyrodial::WheelType> wheelItems[] = {
    {NavigationBar::NAVBAR_ITEM_FULL_NAVIGATION_WHEEL, Gyrodial::WHEEL_TYPE_FULL_NAVIGATION},
    {NavigationBar::NAVBAR_ITEM_MINI_FULL_NAVIGATION_WHEEL, Gyrodial::WHEEL_TYPE_MINI_FULL_NAVIGATION},
    {NavigationBar::NAVBAR_ITEM_MINI_VIEW_OBJECT_WHEEL, Gyrodial::WHEEL_TYPE_MINI_VIEW_OBJECT},
    {NavigationBar::NAVBAR_ITEM_MINI_TOUR_BUILDING_WHEEL, Gyrodial::WHEEL_TYPE_MINI_TOUR_BUILDING},
    {NavigationBar::NAVBAR_ITEM_EASY_VIEW_OBJECT_WHEEL, Gyrodial::WHEEL_TYPE_VIEW_OBJECT},
    {NavigationBar::NAVBAR_ITEM_EASY_TOUR_BUILDING_WHEEL, Gyrodial::WHEEL_TYPE_TOUR_BUILDING},
    {NavigationBar::NAVBAR_ITEM_2D_WHEEL, Gyrodial::WHEEL_TYPE_2D},
};

// `View::Open` adds this to the bar before `Create`, so that it is in place when the bar asks for
// its items.
class BarButtons : public NavigationBarObserver {
public:
    BarButtons(NavigationBar& bar, ViewManager& manager) : NavigationBarObserver(&bar), manager(manager) {}

    void OnPopulateApplicationItems(ToolbarItem::List& items) override
    {
        ToolbarItem orbit;
        orbit.SetTag(orbitTool);
        orbit.SetSize(28, 28);
        orbit.SetIcon(ID_TEX_NavBarOrbit, 32, 32);
        orbit.SetTooltip(L"Orbit");
        items.Append(orbit);
    }

    void OnItemClicked(int tag) override
    {
        // The wheels are looked up first and return at once, because the last branch below takes
        // any tag that it doesn't know for a tool.
        for (const auto& [item, wheel] : wheelItems) {
            if (tag == item) {
                manager.GetGyrodial()->SetActiveWheel(wheel);
                return;
            }
        }
        if (tag == NavigationBar::NAVBAR_ITEM_REELCAST) {
            // This button toggles, while the cube's only shows and the close button only hides.
            Storyboard& storyboard = *manager.GetStoryboard();
            storyboard.SetVisible(!storyboard.IsVisible());
        } else if (tag == NavigationBar::NAVBAR_ITEM_FACETBOX) {
            manager.SetFacetboxVisible(true);
        } else if (tag == NavigationBar::NAVBAR_ITEM_CLOSE) {
            manager.SetNavigationBarVisible(false);
        } else {
            // A second click on the active tool's button puts the tool away. With tool 20 active,
            // tag 20 gives 0, which is no tool; with any other tool active it gives 20.
            manager.SetActiveTool(manager.GetActiveTool() == tag ? 0 : tag);
        }
    }

    void OnPositionChanged(bool byDrag) override
    {
        if (byDrag) {
            manager.Refresh();
        }
    }

    // Menus that this host doesn't offer.
    bool OnItemContextMenu(int, int, int) override { return false; }
    bool OnItemFlyoutPressed(int&, int, int) override { return false; }
    bool OnCustomizeMenu(int, int) override { return false; }
    int OnMoreMenu(int, int) override { return 0; }
    void OnMoreControlsVisibilityChanged(bool) override {}
    void OnItemsPopulated() override {}

    ViewManager& manager;
};

// Holds the whole host by value. `Open` gives the manager raw pointers to these members, so a
// `View` must stay where it is and not be copied or moved after that.
struct View {
    bool Open(int width, int height);
    void Paint();
    void RunUntilIdle();

    // The manager comes last, so that it goes first.
    Engine engine;
    CountingRenderer renderer;
    Facetbox cube;
    Gyrodial wheel;
    NavigationBar bar;
    Storyboard storyboard;
    ShotDialog shotDialog;
    ViewManager manager;
    // Made from the bar and the manager, so it has to be declared after both. Members are
    // destroyed in reverse order, so its references stay good for its whole life.
    BarButtons barButtons{bar, manager};
};

bool View::Open(int width, int height)
{
    CameraParameters& camera = engine.viewCamera;
    camera.eye = {10, -9, 8};
    camera.up = {0, 0, 1};
    camera.SetVerticalFOV(20);
    // Both angles are measured from the middle of the view to its edge, so their tangents, not the
    // angles, are in the ratio of the sides. At 800 by 600, 20 degrees upwards become about 25.9
    // sideways. The product is a double from the left on, so the division is not cut to a whole
    // number.
    camera.SetHorizontalFOV(std::atan(std::tan(20 * Math::DEG_TO_RAD) * width / height) * Math::RAD_TO_DEG);

    ApplicationParameters& settings = engine.GetApplicationParameters();
    settings.worldUp = {0, 0, 1};
    settings.worldFront = {0, -1, 0};
    settings.globalBoundRadius = 3;
    // This is a copy, so it must come after the last change to the camera above.
    settings.homeCamera = camera;

    manager.SetOrvanto(&engine);
    manager.SetRenderer(&renderer);
    manager.SetFacetbox(&cube);
    manager.SetGyrodial(&wheel);
    manager.SetNavigationBar(&bar);
    bar.AddObserver(&barButtons);
    manager.SetStoryboard(&storyboard);
    manager.AddTool(orbitTool, new OrbitTool);
    // Chosen before the bar has any buttons. `main` checks that the right one is lit all the same.
    manager.SetActiveTool(orbitTool);
    if (!manager.Create()) {
        return false;
    }
    manager.SetViewportSize(width, height);
    return true;
}

void View::Paint()
{
    // Cleared before the work and not after it, so that a `Refresh` called while operations run or
    // the widgets draw still brings another frame.
    engine.repaintWanted = false;
    // Runs before the drawing, so that the frame shows the camera as the operations leave it.
    engine.PerformOperations();
    // Draw your scene here, through engine.viewCamera.
    manager.OnDraw();
}

/// Stands in for an event loop, until nothing moves and no timer is due within a frame. An open wheel's timer repeats.
void View::RunUntilIdle()
{
    constexpr double frameSeconds = 1.0 / 60;
    while (true) {
        // Timers go first, because one of them may ask for a repaint, which the next line then
        // sees in the same pass. The result is empty when no timer is left.
        const std::optional<double> nextTimer = Platform::RunDueTimers();
        if (engine.repaintWanted) {
            // With nothing to paint, a timer due in 0.01 seconds keeps the loop going, as a frame
            // is about 0.017. One due in 0.4 seconds does not: the loop returns and the timer
            // stays pending for a later call.
            Paint();
        } else if (!nextTimer || *nextTimer > frameSeconds) {
            return;
        }
        std::this_thread::sleep_for(std::chrono::duration<double>(frameSeconds));
    }
}

// Has unit length, so the checks compare where the camera looks and not how far away it is.
Vector3 ViewDirection(const View& view)
{
    return (view.engine.viewCamera.target - view.engine.viewCamera.eye).Normalize();
}

// Moves the pointer there before pressing, as a real mouse would. It returns only when the view is
// at rest, so a caller can check the result of an animation straight away.
void Click(View& view, int x, int y)
{
    ViewManager& manager = view.manager;
    manager.OnMouseMove(x, y);
    manager.OnLeftMouseDown(x, y);
    manager.OnLeftMouseUp(x, y);
    view.RunUntilIdle();
}

/// Presses, moves by (dx, dy) in a few steps and lets go.
void Drag(View& view, int x, int y, int dx, int dy)
{
    ViewManager& manager = view.manager;
    manager.OnMouseMove(x, y);
    manager.OnLeftMouseDown(x, y);
    for (int step = 1; step <= 4; ++step) {
        // Multiplies before it divides, so short drags keep their steps: a `dx` of 2 gives 0, 1,
        // 1, 2. The last step lands exactly on the point where the button is let go.
        manager.OnMouseMove(x + dx * step / 4, y + dy * step / 4);
        // Runs the engine's operations between the moves while the button is still down, as a host
        // with a window would.
        view.Paint();
    }
    manager.OnLeftMouseUp(x + dx, y + dy);
    view.RunUntilIdle();
}

// Looks at the bar's top level only, not inside flyouts, and gives null for a tag that isn't
// there. The pointer leads into the bar's own list, so don't keep it while the items change.
const ToolbarItem* BarItem(const View& view, int tag)
{
    const ToolbarItem::List& items = view.bar.GetToolbar()->GetItems();
    for (std::size_t i = 0; i < items.GetCount(); ++i) {
        if (items.GetAt(i).GetTag() == tag) {
            return &items.GetAt(i);
        }
    }
    return nullptr;
}

bool ClickBarItem(View& view, int tag)
{
    const ToolbarItem* item = BarItem(view, tag);
    if (!item) {
        return false;
    }
    // For an item with a flyout, aims at its icon alone, so that the click chooses the item and
    // doesn't open the flyout.
    const Vector2 center = (item->HasFlyoutItems() ? item->GetNonFlyoutIconBounds() : item->GetBounds()).center;
    Click(view, static_cast<int>(center.x), static_cast<int>(center.y));
    return true;
}

/// Clicks the middle of the cube, which from here is its upper front right corner.
bool ClickingTheCubeAlignsTheView(View& view)
{
    // Measured from the right and upper edges, since y grows upwards here. A cube of 200 pixels
    // gives 90, which in a view of 800 by 600 is the point (710, 510).
    const int fromCorner = view.cube.GetScreenSize() * 45 / 100;
    Click(view, view.manager.GetViewportWidth() - fromCorner, view.manager.GetViewportHeight() - fromCorner);
    // Front is -y and up is +z, so the upper front right corner lies towards (1, -1, 1) and the
    // view from it runs along (-1, 1, -1). The tolerance leaves room for rounding only.
    return (ViewDirection(view) - Vector3(-1, 1, -1).Normalize()).Length() < 1e-9;
}

// Needs the orbit tool that `Open` made active, so it has to run before the check that opens a
// wheel and expects no tool.
bool DraggingOrbits(View& view)
{
    const Vector3 before = ViewDirection(view);
    Drag(view, 300, 300, 100, 0);
    // Between two unit vectors, a distance of 0.1 is a turn of nearly 6 degrees.
    return (ViewDirection(view) - before).Length() > 0.1;
}

bool TheBarOpensTheWheel(View& view)
{
    // The click must come first, as the other two tests look at its result. `OnItemClicked`
    // doesn't put the tool away for a wheel, so the last test shows that opening one does.
    return ClickBarItem(view, NavigationBar::NAVBAR_ITEM_FULL_NAVIGATION_WHEEL) &&
           view.wheel.GetActiveWheel() == Gyrodial::WHEEL_TYPE_FULL_NAVIGATION && view.manager.GetActiveTool() == 0;
}

bool TheHotKeyActsOnItsRelease(View& view, Gyrodial::WheelType before, Gyrodial::WheelType after)
{
    view.manager.OnKeyDown(ID_KEY_WHEEL_TOGGLE);
    // Has to be read between the press and the release, or a wheel that changed on the press would
    // go unnoticed.
    const bool unchanged = view.wheel.GetActiveWheel() == before;
    view.manager.OnKeyUp(ID_KEY_WHEEL_TOGGLE);
    view.RunUntilIdle();
    return unchanged && view.wheel.GetActiveWheel() == after;
}

/// The hot key opens the wheel under the pointer. Its orbit sector lies above and left of its middle.
bool TheWheelOpensUnderThePointerAndItsOrbitSectorOrbits(View& view)
{
    view.manager.OnMouseMove(400, 300);
    if (!TheHotKeyActsOnItsRelease(view, Gyrodial::WHEEL_TYPE_NONE, Gyrodial::WHEEL_TYPE_FULL_NAVIGATION)) {
        return false;
    }
    const Vector3 before = ViewDirection(view);
    const int recorded = view.wheel.GetHistory()->GetElementCount();
    // Presses 36 pixels left of the wheel's middle and 36 above it, at (364, 336). The four moves
    // of this one drag must add a single entry to the history.
    Drag(view, 400 - 36, 300 + 36, 80, 0);
    return (ViewDirection(view) - before).Length() > 0.1 && view.wheel.GetHistory()->GetElementCount() == recorded + 1;
}

/// Two orbits of a quarter turn each.
Story* NewStory(const CameraParameters& camera)
{
    // Nothing here is deleted or kept: the shots go to the sequence, the sequence to the story,
    // and the story to the caller.
    auto* const sequence = new Sequence;
    for (int shotCount = 0; shotCount < 2; ++shotCount) {
        auto* const shot = new ShotSpecification(camera);
        shot->SetShotType(ShotSpecification::SHOT_TYPE_ORBIT);
        shot->SetLeftRightAngle(90);
        shot->SetDuration(0.25);
        sequence->AddShot(shot);
    }
    auto* const story = new Story;
    story->AddSequence(sequence);
    return story;
}

bool TheStoryboardPlaysAStory(View& view)
{
    view.shotDialog.SetStoryboard(&view.storyboard);
    view.storyboard.SetShotEditor(&view.shotDialog);
    view.storyboard.SetStory(NewStory(view.engine.viewCamera));
    // The bar's button toggles the storyboard, so this counts on its being hidden until now.
    if (!ClickBarItem(view, NavigationBar::NAVBAR_ITEM_REELCAST) || !view.storyboard.IsVisible() ||
        !view.bar.IsItemSelected(NavigationBar::NAVBAR_ITEM_REELCAST)) {
        return false;
    }
    const Vector3 before = ViewDirection(view);
    view.manager.OnKeyDown(ID_KEY_PLAY_PAUSE);
    view.manager.OnKeyUp(ID_KEY_PLAY_PAUSE);
    // Asked before the loop runs, because the loop returns only when all is still. Without it, a
    // story that never started would look the same as one that has ended.
    const bool started = view.storyboard.IsPlayingBack();
    view.RunUntilIdle();
    return started && !view.storyboard.IsPlayingBack() && (ViewDirection(view) - before).Length() > 0.1;
}

bool ALanguageChosenBeforeCreateReachesTheBar(View& view)
{
    // Copied into a string of its own, because `getString` gives a view and the language is about
    // to change.
    const std::wstring english(ResourceProvider::getInstance().getString(ID_STR_NAVBAR_TOOLTIP_CLOSE));
    view.renderer.language = LOCALE_DE;
    view.manager.Destroy();
    if (!view.manager.Create()) {
        return false;
    }
    const ToolbarItem* button = BarItem(view, NavigationBar::NAVBAR_ITEM_CLOSE);
    // Matching the library's current text is not enough, since that would also hold if the
    // language had stayed English. The tooltip must differ from the old one too.
    return button && button->GetTooltip() == ResourceProvider::getInstance().getString(ID_STR_NAVBAR_TOOLTIP_CLOSE) &&
           button->GetTooltip() != english;
}

bool Report(const char* what, bool worked)
{
    std::printf("%s: %s\n", what, worked ? "yes" : "NO");
    return worked;
}

} // namespace

int main()
{
    View view;
    // The checks share one view and each starts from the state that the one before it left, so
    // their order matters. `&=` doesn't cut short, so a failed check doesn't stop the later ones
    // from running and reporting.
    bool worked = Report("The view opens", view.Open(800, 600));
    view.RunUntilIdle();
    worked &= Report("The cube is drawn", view.renderer.verticesDrawn > 0);
    worked &= Report("The bar lights the tool chosen before Create", view.bar.IsItemSelected(orbitTool));
    worked &= Report("Clicking the cube aligns the view", ClickingTheCubeAlignsTheView(view));
    worked &= Report("Dragging orbits", DraggingOrbits(view));
    worked &= Report("The bar opens the wheel", TheBarOpensTheWheel(view));
    worked &= Report("The hot key closes it on its release",
                     TheHotKeyActsOnItsRelease(view, Gyrodial::WHEEL_TYPE_FULL_NAVIGATION, Gyrodial::WHEEL_TYPE_NONE));
    worked &= Report("The wheel's orbit sector orbits", TheWheelOpensUnderThePointerAndItsOrbitSectorOrbits(view));
    worked &= Report("The storyboard plays a story", TheStoryboardPlaysAStory(view));
    worked &= Report("A language chosen before Create reaches the bar", ALanguageChosenBeforeCreateReachesTheBar(view));

    view.manager.Destroy();
    view.renderer.Destroy();
    // Counted only after the manager is destroyed, since until then its widgets may still hold
    // icons.
    worked &= Report("Every icon is given back", view.renderer.iconsHeld == 0);
    return worked ? EXIT_SUCCESS : EXIT_FAILURE;
}
