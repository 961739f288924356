#pragma once

#include <Orvanto/navbar/Toolbar.h>
#include <Orvanto/wheel/Gyrodial.h>

#include <cstdint>
#include <memory>
#include <string>

namespace Orvanto {

class NavigationBar;

/// The host's side of the navigation bar, once it is given to `NavigationBar::AddObserver`. While it is told it may do
/// anything to the bar but delete it.
///
/// Where a menu is asked for, (x, y) is the bottom right corner of the item in overlay pixels, y upward.
class ORVANTO_API NavigationBarObserver {
public:
    virtual ~NavigationBarObserver() = default;

    virtual void OnItemClicked(int tag) = 0;

    /// True when handled: no further observer is asked.
    virtual bool OnItemContextMenu(int tag, int x, int y) = 0;

    /// Offer the flyout's children. To choose another than `tag`, write its tag there and return true; a click on it
    /// follows.
    virtual bool OnItemFlyoutPressed(int& tag, int x, int y) = 0;

    /// True when handled.
    virtual bool OnCustomizeMenu(int x, int y) = 0;

    /// All items are in place, and scaled.
    virtual void OnItemsPopulated() = 0;

    /// Offer the items that are hidden for lack of room. Returns the tag chosen, on which a click follows, or 0.
    virtual int OnMoreMenu(int x, int y) = 0;
    virtual void OnMoreControlsVisibilityChanged(bool visible) = 0;

    /// Append the host's own items, in their sizes at scale 1.
    virtual void OnPopulateApplicationItems(ToolbarItem::List& items) = 0;
    virtual void OnPositionChanged(bool byDrag) = 0;

protected:
    explicit NavigationBarObserver(NavigationBar* navigationBar) : navigationBar(navigationBar) {}

    NavigationBar* GetNavigationBar() const { return navigationBar; }

private:
    NavigationBar* navigationBar;
};

/// The standard toolbar: a button for the cube, a flyout of the wheels, the host's own items and a button for the
/// storyboard. It stands beside the cube or at an edge. It only reports what is clicked: the host switches the tools.
///
///     bar.AddObserver(&myButtons);  // before it is created, so that they can add their items
///     viewManager.SetNavigationBar(&bar);
///
///     void MyButtons::OnItemClicked(int tag) { viewManager.SetActiveTool(tag); }
///
/// Whatever has the name of an operation of `Toolbar` is passed on to the toolbar, and gives false while there is none.
/// The location, the visibility, the scale and what is known of the cube and the wheel outlast `Destroy`.
class ORVANTO_API NavigationBar {
public:
    enum Location : std::int32_t {
        NAVBAR_LOCATION_LINKED = 0, ///< In the cube's corner, where `ViewManager` puts it.
        NAVBAR_LOCATION_LEFT = 1,
        NAVBAR_LOCATION_TOP = 2,
        NAVBAR_LOCATION_RIGHT = 3,
        NAVBAR_LOCATION_BOTTOM = 4,
    };

    /// The tags from 14 to 43, and from 46 up, are the host's.
    enum ItemTag : std::int32_t {
        NAVBAR_ITEM_CLOSE = 1,
        NAVBAR_ITEM_CUSTOMIZE = 2,
        NAVBAR_ITEM_GRIP = 3,
        NAVBAR_ITEM_MORE = 4,
        NAVBAR_ITEM_FACETBOX = 5,
        NAVBAR_ITEM_FULL_NAVIGATION_WHEEL = 6,
        NAVBAR_ITEM_MINI_FULL_NAVIGATION_WHEEL = 7,
        NAVBAR_ITEM_MINI_VIEW_OBJECT_WHEEL = 8,
        NAVBAR_ITEM_MINI_TOUR_BUILDING_WHEEL = 9,
        NAVBAR_ITEM_EASY_VIEW_OBJECT_WHEEL = 10,
        NAVBAR_ITEM_EASY_TOUR_BUILDING_WHEEL = 11,
        NAVBAR_ITEM_2D_WHEEL = 12,
        NAVBAR_ITEM_REELCAST = 13, ///< The storyboard.
        NAVBAR_ITEM_SEPARATOR_BEFORE_APPLICATION = 44,
        NAVBAR_ITEM_SEPARATOR_AFTER_APPLICATION = 45,
    };

    NavigationBar();
    NavigationBar(const NavigationBar&) = delete;
    NavigationBar& operator=(const NavigationBar&) = delete;
    virtual ~NavigationBar();

    virtual void SetViewportSize(int width, int height);

    /// The cube's button is left out while the cube is shown.
    virtual void SetFacetboxIsVisible(bool shown);

    /// A linked bar has no grip. Unlinked, it stays where it is, on the left or the right edge.
    virtual void SetLinkedToFacetbox(bool link);

    /// Shows that wheel as selected in the flyout.
    virtual void SetActiveGyrodial(Gyrodial::WheelType wheel);

    /// Makes the toolbar and its items. False without an engine and a renderer, and when there already is a toolbar.
    virtual bool Create();
    virtual bool Destroy();
    virtual void Draw();

    virtual bool OnMouseMove(int x, int y);
    virtual bool OnLeftMouseDown(int x, int y);
    virtual bool OnLeftMouseUp(int x, int y);
    virtual bool OnRightMouseDown(int x, int y);
    virtual bool OnRightMouseUp(int x, int y);
    void CancelGesture();

    virtual bool ChooseFlyoutItem(int tag);
    virtual bool IsFlyoutItemChosen(int tag) const;
    virtual bool SetItemEnabled(int tag, bool enabled);
    virtual bool IsItemEnabled(int tag) const;

    /// Also leaves out a separator that then separates nothing.
    virtual bool SetItemExcluded(int tag, bool excluded);

    /// For the cube's button this is the host's wish, whether the cube is shown or not.
    virtual bool IsItemExcluded(int tag) const;
    virtual bool SetItemSelected(int tag, bool selected);
    virtual bool IsItemSelected(int tag) const;
    bool IsItemHidden(int tag) const;

    CameraOperations* GetOrvanto() const { return orvanto; }
    void SetOrvanto(CameraOperations* engine);
    Renderer* GetRenderer() const { return renderer; }
    void SetRenderer(Renderer* newRenderer);

    /// The bar's own, from `Create` to `Destroy`. Otherwise null.
    Toolbar* GetToolbar() const { return toolbar.get(); }

    /// False for null.
    bool AddObserver(NavigationBarObserver* observer) { return observers.Add(observer); }
    void RemoveObserver(NavigationBarObserver* observer) { observers.Remove(observer); }

    bool IsVisible() const { return toolbar ? toolbar->IsVisible() : visible; }
    void SetVisible(bool isVisible);

    bool IsLinkedToFacetbox() const { return location == NAVBAR_LOCATION_LINKED; }

    /// Both adopt the toolbar's present place, to which the user may have dragged it. So a linked bar that has not been
    /// put in a corner yet counts as unlinked from then on: `IsLinkedToFacetbox` asks without that effect.
    Location GetLocation();
    const Vector2& GetLocationOffset();

    /// `offset` is in pixels from the middle of the edge. Ignores what is no location.
    void SetLocation(Location newLocation, const Vector2& offset);

    /// Scales the items, the host's too, to whole pixels. Ignores a factor that is not finite and above 0.
    void SetScaleFactor(float factor);

    const std::wstring& GetTooltip() const;
    bool IsPointInBounds(int x, int y) const { return toolbar && toolbar->IsPointInBounds(x, y); }
    bool IsMouseInBounds() const { return toolbar && toolbar->IsMouseInBounds(); }
    bool IsMouseInRegion() const { return toolbar && toolbar->IsMouseInRegion(); }
    bool IsMouseDownOnItem() const { return toolbar && toolbar->IsMouseDownOnItem(); }

protected:
    /// The bar will `delete` the result. Null makes `Create` fail.
    virtual Toolbar* InstantiateToolbar();

    /// Appends the standard items, with `PopulateApplicationItems` between the two separators.
    virtual void PopulateItems();
    virtual void PopulateApplicationItems();

    // Each tells the observers what concerns them, and says whether one of them handled it.

    virtual void OnItemClicked(const ToolbarItem& item);
    virtual bool OnItemPressed(const ToolbarItem& item);
    virtual bool OnItemFlyoutPressed(ToolbarItem& item);
    virtual bool OnItemContextMenu(const ToolbarItem& item);
    virtual void OnItemVisibilityChanged(const ToolbarItem& item);
    virtual void OnItemsPopulated();
    virtual void OnPopulateApplicationItems();
    virtual void OnPositionChanged(bool byDrag);

    /// Gives the toolbar the pictures of its own parts, at the present scale.
    virtual void PopulateControlIcons();

    /// Multiplies the sizes that the items have now.
    virtual void ScaleItems(float factor);

private:
    friend class NavigationBarToolbarObserver;

    bool PassOn(bool (Toolbar::*handler)(int, int), int x, int y);
    void EndDrag();
    void PlaceToolbar();
    void ShowLocation();
    void ShowActiveWheel();
    void UpdateSeparators();

    CameraOperations* orvanto = nullptr;
    Renderer* renderer = nullptr;
    std::shared_ptr<Toolbar> toolbar; ///< Shared only with the calls that are running in it.
    std::unique_ptr<ToolbarObserver> toolbarObserver;
    ObserverSet<NavigationBarObserver> observers;

    Location location = NAVBAR_LOCATION_LINKED;
    Vector2 locationOffset;
    bool visible = true;
    bool facetboxShown = false;
    bool facetboxButtonExcluded = false;
    float scaleFactor = 1;
    Gyrodial::WheelType activeWheel = Gyrodial::WHEEL_TYPE_NONE;
};

} // namespace Orvanto
