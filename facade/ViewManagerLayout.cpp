// What the view manager shows, and where. Sums of pixels are doubles, which no size of the host's can overflow.

#include "camera/EngineCalls.h"
#include "camera/Geometry.h"
#include "facade/Widgets.h"

#include <utility>

namespace Orvanto {

namespace {

// What the compass makes of the cube's width: for the ribbon and the toolbars, and for the storyboard.
constexpr double compassWidthAtTop = 1.4;
constexpr float compassWidthAtBottom = 1.3f;

// Space below or above the cube for a bar that isn't linked to it. GetFacetboxSize adds it to the
// cube's height, while a linked bar uses the smaller gap.
constexpr int gapToFreeBar = 10;
constexpr int gapToLinkedBar = 2;
// How far the welcome screen is raised when the storyboard is visible.
constexpr int storyboardHeight = 300;
constexpr int ucsMenuHeight = 50;

// The cube's location split into its two sides, so that the layout can test each alone, with the
// matching position for a linked bar.
struct Corner {
    bool right;
    bool top;
    Toolbar::Position barPosition;
};

/// A value that is no location is the bottom left, as it is to the cube.
Corner CornerOf(const Facetbox& cube)
{
    switch (cube.GetParameters().location) {
    case FacetboxParameters::LOCATION_TOP_RIGHT:
        return {.right = true, .top = true, .barPosition = Toolbar::POSITION_TOP_RIGHT};
    case FacetboxParameters::LOCATION_BOTTOM_RIGHT:
        return {.right = true, .top = false, .barPosition = Toolbar::POSITION_BOTTOM_RIGHT};
    case FacetboxParameters::LOCATION_TOP_LEFT:
        return {.right = false, .top = true, .barPosition = Toolbar::POSITION_TOP_LEFT};
    default:
        return {.right = false, .top = false, .barPosition = Toolbar::POSITION_BOTTOM_LEFT};
    }
}

/// In whole pixels.
Vector2 SizeOf(const Toolbar& toolbar)
{
    // The bounds hold half sizes, so they are doubled before the fraction is cut off: a half width
    // of 20.3 gives 40.
    return Truncated(toolbar.GetToolbarBounds().PeekValue().halfSize * 2);
}

/// How high a cube at the bottom reaches, with its compass and its menu.
double HeightWithTrimmings(const Facetbox& cube)
{
    const FacetboxParameters& settings = cube.GetParameters();
    // Turns a multiple of the cube's size into pixels, rounded up so that nothing is cut short:
    // 1.5 times 99 gives 149.
    const auto sizes = [&](float count) { return std::ceil(static_cast<float>(cube.GetScreenSize()) * count); };
    // The menu's position is a multiple of the cube's size too. With a cube of 100 and a position
    // of 1.5, the height is 150 plus the menu's 50, so 200.
    if (settings.showUCSMenu) {
        return sizes((settings.showCompass ? settings.ucsMenuCompassPosition : settings.ucsMenuPosition)[1]) +
               ucsMenuHeight;
    }
    return sizes(settings.showCompass ? settings.compassScale : 1);
}

} // namespace

// What is shown

bool ViewManager::SetFacetboxVisible(bool visible)
{
    // The exchange stores the new value and returns the old one, so asking for the current state
    // changes nothing and returns false.
    if (!facetbox || std::exchange(facetbox->GetParameters().visible, visible) == visible) {
        return false;
    }
    // A drag can't go on across the change, so it ends before the layout is worked out again.
    CancelFacetboxGesture();
    Refresh();
    RequestRedraw(cameraOperations);
    return true;
}

bool ViewManager::IsFacetboxVisible() const
{
    return facetbox && facetbox->GetParameters().visible;
}

bool ViewManager::SetNavigationBarVisible(bool visible)
{
    if (!navigationBar || navigationBar->IsVisible() == visible) {
        return false;
    }
    navigationBar->SetVisible(visible);
    Refresh();
    return true;
}

bool ViewManager::IsNavigationBarVisible() const
{
    return Call(navigationBar, &NavigationBar::IsVisible);
}

bool ViewManager::SetNavigationBarLinkedToFacetbox(bool linked)
{
    if (!navigationBar || navigationBar->IsLinkedToFacetbox() == linked) {
        return false;
    }
    navigationBar->SetLinkedToFacetbox(linked);
    Refresh();
    return true;
}

bool ViewManager::IsNavigationBarLinkedToFacetbox() const
{
    return Call(navigationBar, &NavigationBar::IsLinkedToFacetbox);
}

bool ViewManager::SetRibbonVisible(bool visible)
{
    if (std::exchange(ribbonVisible, visible) == visible) {
        return false;
    }
    Refresh();
    return true;
}

bool ViewManager::IsRibbonVisible() const
{
    // A clean screen hides the ribbon without forgetting the host's wish. The layout reads
    // ribbonVisible itself, so the ribbon's space stays reserved meanwhile.
    return ribbonVisible && !cleanScreen;
}

bool ViewManager::SetRibbonSize(int width, int height)
{
    if (width == ribbonWidth && height == ribbonHeight) {
        return false;
    }
    ribbonWidth = width;
    ribbonHeight = height;
    Refresh();
    return true;
}

int ViewManager::GetRibbonWidth() const
{
    return ribbonWidth;
}

int ViewManager::GetRibbonHeight() const
{
    return ribbonHeight;
}

void ViewManager::SetCleanScreen(bool clean)
{
    if (std::exchange(cleanScreen, clean) == clean) {
        return;
    }
    // Gestures are dropped only on the way into a clean screen, when these widgets disappear under
    // the pointer.
    if (clean) {
        Call(navigationBar, &NavigationBar::CancelGesture);
        CancelFacetboxGesture();
        Call(gyrodial, &Gyrodial::CancelGesture);
        // Worked out anew instead of set to false, as a drag of the active tool or the storyboard
        // isn't cancelled here and may go on.
        SetMouseNavigationActive(IsAnythingDragged());
    }
    Refresh();
    RequestRedraw(cameraOperations);
}

void ViewManager::SetViewportSize(int width, int height)
{
    if (width != viewportWidth || height != viewportHeight) {
        viewportWidth = width;
        viewportHeight = height;
        ShareViewportSize();
    }
}

void ViewManager::ShareViewportSize()
{
    // The engine gets the size before the widgets are laid out. Without an engine the layout still
    // goes ahead.
    if (cameraOperations) {
        ApplicationParameters& settings = cameraOperations->GetApplicationParameters();
        settings.viewportWidth = viewportWidth;
        settings.viewportHeight = viewportHeight;
    }
    ShowCubeToBar();
    Refresh();
}

// Measures

Toolbar* ViewManager::BarToolbar() const
{
    return Call(navigationBar, &NavigationBar::GetToolbar);
}

/// The ribbon's height if it reaches into a column of that width at the left or the right edge.
std::optional<double> ViewManager::RibbonOver(bool right, double width) const
{
    // The ribbon starts at the left edge, so it reaches a left column at any width. At the right,
    // a viewport of 1000 and a ribbon of 900 leave 100 free, which a column of 140 doesn't fit
    // into.
    const bool reaches = !right || static_cast<double>(viewportWidth) - ribbonWidth < width;
    return ribbonVisible && reaches ? std::optional<double>(ribbonHeight) : std::nullopt;
}

void ViewManager::GetFacetboxSize(int& width, int& height) const
{
    // Both stay zero if there is no cube or it is hidden, so a linked bar then moves right into
    // the corner.
    width = height = 0;
    if (facetbox && IsFacetboxVisible()) {
        facetbox->GetRegionSize(width, height);
        // A bar that isn't linked has to keep clear of the cube, so the gap becomes part of the
        // height that it is told.
        if (BarToolbar() && !navigationBar->IsLinkedToFacetbox()) {
            height = SaturateToInt(static_cast<double>(height) + gapToFreeBar);
        }
    }
}

Box2 ViewManager::GetFacetboxBounds() const
{
    if (!facetbox) {
        return {};
    }
    int width = 0;
    int height = 0;
    GetFacetboxSize(width, height);
    const Vector2 half = Truncated(Vector2(width, height) * 0.5);
    const Corner corner = CornerOf(*facetbox);
    const double top = viewportHeight - RibbonOver(corner.right, width).value_or(0);
    // The box is a centre and half a size. A cube of 140 by 100 at the top right of a 1000 by 600
    // viewport has its centre at 930, 550, and a ribbon of 80 above it lowers that to 470.
    return {{corner.right ? viewportWidth - half.x : half.x, corner.top ? top - half.y : half.y}, half};
}

// Laying out. The widgets report as they are placed, so each step looks afresh at which are set.

void ViewManager::Refresh()
{
    // The order matters. The cube reads the toolbars' sizes, a linked bar reads the cube's offset,
    // and the storyboard reads the bar's final position.
    UpdateBarItems();
    ForEachToolbar([&](Toolbar* toolbar) { toolbar->SetViewportSize(viewportWidth, viewportHeight); });
    LayOutCube();
    LayOutBar();
    LayOutWheel();
    LayOutStoryboard();
}

void ViewManager::UpdateBarItems()
{
    // Each item is updated only if its widget is set, otherwise the bar keeps what it last showed.
    if (facetbox) {
        Call(navigationBar, &NavigationBar::SetFacetboxIsVisible, facetbox->GetParameters().visible);
    }
    if (gyrodial) {
        Call(navigationBar, &NavigationBar::SetActiveGyrodial, gyrodial->GetActiveWheel());
    }
    if (storyboard) {
        Call(navigationBar, &NavigationBar::SetItemSelected, NavigationBar::NAVBAR_ITEM_REELCAST,
             storyboard->IsVisible());
    }
}

/// A cube at the top moves down below the ribbon or, failing that, below a toolbar in the top right corner.
void ViewManager::LayOutCube()
{
    Call(facetbox, &Facetbox::SetViewportSize, viewportWidth, viewportHeight);
    if (!facetbox) {
        return;
    }
    FacetboxParameters& settings = facetbox->GetParameters();
    const Corner corner = CornerOf(*facetbox);
    // The column that the cube takes up, with its compass: a cube of 100 becomes 140 wide.
    const double width = std::trunc(facetbox->GetScreenSize() * (settings.showCompass ? compassWidthAtTop : 1));

    double belowToolbar = 0;
    for (const Toolbar* toolbar : toolbars) {
        if (toolbar->IsVisible() && toolbar->GetPosition() == Toolbar::POSITION_TOP_RIGHT) {
            const Vector2 size = SizeOf(*toolbar);
            // A cube at the right always gives way, one at the left only if the toolbar reaches
            // into its column. With several such toolbars the last in the list decides.
            belowToolbar = corner.right || viewportWidth - size.x < width ? size.y : 0;
        }
    }
    // A negative offset moves the cube down, so a ribbon of 80 over it gives -80. A cube at the
    // bottom isn't moved.
    settings.offsetY = corner.top ? SaturateToInt(-RibbonOver(corner.right, width).value_or(belowToolbar)) : 0;
}

void ViewManager::LayOutBar()
{
    if (BarToolbar() && facetbox && navigationBar->IsLinkedToFacetbox()) {
        LinkNavBarToFacetbox();
    } else {
        // A bar that stands alone may use the whole viewport.
        Call(BarToolbar(), &Toolbar::SetSizeLimits, viewportWidth, viewportHeight);
    }
    // A hidden ribbon is passed on with no size, so that the bar doesn't leave room for it.
    Call(BarToolbar(), &Toolbar::SetRibbonSize, ribbonVisible ? ribbonWidth : 0, ribbonVisible ? ribbonHeight : 0);
    if (facetbox) {
        ShowCubeToBar();
    }
    Call(navigationBar, &NavigationBar::SetViewportSize, viewportWidth, viewportHeight);
}

void ViewManager::ShowCubeToBar()
{
    if (Toolbar* const toolbar = BarToolbar()) {
        // Without a cube this passes an empty box, so the bar has nothing to avoid.
        toolbar->SetFacetboxBounds(GetFacetboxBounds());
        if (facetbox) {
            toolbar->SetFacetboxLocation(facetbox->GetParameters().location);
        }
    }
}

void ViewManager::LinkNavBarToFacetbox()
{
    if (!BarToolbar() || !facetbox || !navigationBar->IsLinkedToFacetbox()) {
        return;
    }
    int cubeWidth = 0;
    int cubeHeight = 0;
    GetFacetboxSize(cubeWidth, cubeHeight);
    const Corner corner = CornerOf(*facetbox);
    // LayOutCube has set this just before in a refresh: zero or less for a cube at the top, zero
    // at the bottom.
    const double lift = facetbox->GetParameters().offsetY;
    const double beyondCube = static_cast<double>(viewportHeight) - cubeHeight - gapToLinkedBar;

    // From the top the bar hangs below the cube. From the bottom it rises toward the ribbon.
    const double offset = corner.top ? cubeHeight - lift : cubeHeight + lift;
    // What is left for the bar beyond the cube and the gap: 600 - 100 - 2 - 80 gives 418 for that
    // same cube. At the bottom the ribbon's height comes off instead, if it reaches over the bar.
    const double room =
        corner.top ? beyondCube + lift : beyondCube - RibbonOver(corner.right, SizeOf(*BarToolbar()).x).value_or(0);

    Call(BarToolbar(), &Toolbar::SetPosition, corner.barPosition);
    Call(BarToolbar(), &Toolbar::SetCornerOffset, Vector2(0, offset));
    // In a very small viewport the room can be negative, so it is held at zero.
    Call(BarToolbar(), &Toolbar::SetSizeLimits, viewportWidth, SaturateToInt(Math::Max(room, 0)));
}

/// The welcome screen stands on whatever else is in the bottom left corner.
void ViewManager::LayOutWheel()
{
    double floor = 0;
    // A visible storyboard decides the height alone, and only without it does a cube in the bottom
    // left corner count.
    if (Call(storyboard, &Storyboard::IsVisible)) {
        floor = storyboardHeight;
    } else if (facetbox && facetbox->GetParameters().location == FacetboxParameters::LOCATION_BOTTOM_LEFT) {
        floor = HeightWithTrimmings(*facetbox);
    }
    Call(gyrodial, &Gyrodial::SetViewportSize, viewportWidth, viewportHeight);
    Call(gyrodial, &Gyrodial::SetWelcomeMenuPosition, 0, SaturateToInt(floor));
}

/// The strip runs beside a cube at the bottom, and above a bar there.
void ViewManager::LayOutStoryboard()
{
    // At most one of the two is set, as the cube takes room on one side only. A cube that is
    // hidden or at the top takes none.
    double left = 0;
    double right = 0;
    if (facetbox && facetbox->GetParameters().visible && !CornerOf(*facetbox).top) {
        const float widths = facetbox->GetParameters().showCompass ? compassWidthAtBottom : 1;
        (CornerOf(*facetbox).right ? right : left) = std::ceil(static_cast<float>(facetbox->GetScreenSize()) * widths);
    }
    const Toolbar* const bar = BarToolbar();
    const bool barAtBottom = bar && bar->IsVisible() && bar->GetPosition() == Toolbar::POSITION_BOTTOM;

    Call(storyboard, &Storyboard::SetPosition, SaturateToInt(left), barAtBottom ? SaturateToInt(SizeOf(*bar).y) : 0);
    // The storyboard is kept off a cube at the right by being told of a narrower viewport: with
    // 1000 pixels and 130 taken, it gets 870.
    Call(storyboard, &Storyboard::SetViewportSize, SaturateToInt(viewportWidth - right), viewportHeight);
}

} // namespace Orvanto
