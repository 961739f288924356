#pragma once

#include <Orvanto/cube/FacetboxParameters.h>
#include <Orvanto/interaction/ObserverSet.h>
#include <Orvanto/interaction/RendererHandles.h>
#include <Orvanto/navbar/ToolbarItem.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Orvanto {

class CameraOperations;
class Toolbar;

/// Each from 0 to 1.
struct ColorRGBA {
    double red = 0;
    double green = 0;
    double blue = 0;
    double alpha = 0;
};

/// Hears what happens on a toolbar, once it is given to `Toolbar::AddObserver`. While it is told it may do anything to
/// the toolbar but delete it. The item stays valid until the call returns, even if it is removed from the list.
class ORVANTO_API ToolbarObserver {
public:
    virtual ~ToolbarObserver() = default;

    /// At the release, and also straight after an `OnItemFlyoutOpened` that was handled.
    virtual void OnItemClicked(const ToolbarItem& item) = 0;

    /// Wherever there is a result, true means handled: no further observer is asked.
    virtual bool OnItemMouseDown(const ToolbarItem& item) = 0;
    virtual void OnItemMouseEnter(const ToolbarItem& item) = 0;
    virtual void OnItemMouseExit(const ToolbarItem& item) = 0;

    /// A flyout's arrow was pressed. The host offers the children, and calls `Toolbar::ChooseFlyoutItem`.
    virtual bool OnItemFlyoutOpened(ToolbarItem& item) = 0;
    virtual bool OnItemContextMenu(const ToolbarItem& item) = 0;

    /// The layout hid the item or brought it back.
    virtual void OnItemVisibilityChanged(const ToolbarItem& item) = 0;

    /// By `Toolbar::SetPosition`.
    virtual void OnPositionChanged() = 0;

    /// The user dropped the toolbar, and it has docked.
    virtual void OnToolbarDragged() = 0;

protected:
    explicit ToolbarObserver(Toolbar* toolbar) : toolbar(toolbar) {}
    ToolbarObserver(const ToolbarObserver&) = default;
    ToolbarObserver& operator=(const ToolbarObserver&) = default;

    Toolbar* GetToolbar() const { return toolbar; }

private:
    Toolbar* toolbar;
};

/// A strip of buttons docked at an edge or in a corner of the viewport. It hides what doesn't fit, fades as the pointer
/// moves away, and can be dragged to another edge by its grip.
///
///     toolbar.GetItems().Append(pan);
///     toolbar.SetPosition(Toolbar::POSITION_TOP);
///     toolbar.SetVisible(true);
///     toolbar.AddObserver(&clicks);
///     viewManager.AddToolbar(&toolbar);  // which creates it, draws it and passes it the pointer
///
/// All coordinates are overlay pixels: x from the left edge, y upward from the bottom edge.
class ORVANTO_API Toolbar {
public:
    enum Position : std::int32_t {
        POSITION_LEFT = 0,
        POSITION_TOP = 1,
        POSITION_RIGHT = 2,
        POSITION_BOTTOM = 3,
        POSITION_TOP_LEFT = 4,
        POSITION_TOP_RIGHT = 5,
        POSITION_BOTTOM_RIGHT = 6,
        POSITION_BOTTOM_LEFT = 7,
    };

    enum Orientation : std::int32_t {
        ORIENTATION_VERTICAL = 0,
        ORIENTATION_HORIZONTAL = 1,
    };

    static constexpr ColorRGBA DEFAULT_BACKGROUND_COLOR = {225 / 255.0, 225 / 255.0, 225 / 255.0, 0.65};
    static constexpr ColorRGBA DEFAULT_BORDER_COLOR = {0, 0, 0, 0.5};
    static constexpr ColorRGBA DEFAULT_HIGHLIGHT_COLOR = {1, 1, 1, 0.25};
    static constexpr ColorRGBA DEFAULT_MOUSEOVER_COLOR = {0.71f, 0.84f, 0.95f, 1};
    static constexpr ColorRGBA DEFAULT_MOUSEDOWN_COLOR = {184 / 255.0, 214 / 255.0, 242 / 255.0, 1};
    static constexpr ColorRGBA DEFAULT_OUTLINE_COLOR = {1 / 255.0, 96 / 255.0, 191 / 255.0, 1};
    static constexpr ColorRGBA DEFAULT_SELECTED_COLOR = {185 / 255.0, 215 / 255.0, 243 / 255.0, 1};
    static constexpr ColorRGBA DEFAULT_GRIP_COLOR = {187 / 255.0, 187 / 255.0, 187 / 255.0, 1};
    static constexpr ColorRGBA DEFAULT_SEPARATOR_COLOR = {0, 0, 0, 0.2};
    static constexpr double DEFAULT_FADE_DISTANCE_FACTOR = 2;
    static constexpr double DEFAULT_FADE_STEP_VALUE = 0.01;

    Toolbar();
    Toolbar(const Toolbar&) = delete;
    Toolbar& operator=(const Toolbar&) = delete;

    /// Returns the images that are still in use, and tells nobody.
    virtual ~Toolbar();

    /// Takes up what was changed through `GetItems` or the icon setters: loads the images and lays out.
    virtual void ApplyItemChanges();

    /// False without a renderer.
    virtual bool Create();

    /// False when it was not created. It may be created again.
    virtual bool Destroy();

    /// Lays out now. The setters that ask for a redraw leave that to the next `Draw`.
    virtual void Refresh();

    /// Also advances the animations, and asks for the next frame while one runs.
    virtual void Draw();

    /// Each says whether it consumed the event. A move is consumed only while an item is pressed.
    virtual bool OnMouseMove(int x, int y);
    virtual bool OnLeftMouseDown(int x, int y);
    virtual bool OnLeftMouseUp(int x, int y);
    virtual bool OnRightMouseDown(int x, int y);
    virtual bool OnRightMouseUp(int x, int y);

    /// Ends a press whose release will not come. No click follows; a dragged toolbar docks from where it is.
    void CancelGesture();

    // Wiring. Everything is borrowed.

    CameraOperations* GetOrvanto() const { return orvanto; }
    void SetOrvanto(CameraOperations* engine) { orvanto = engine; }

    /// A created toolbar takes its images over to the new renderer.
    Renderer* GetRenderer() const { return renderer; }
    void SetRenderer(Renderer* newRenderer);

    /// False for null.
    bool AddObserver(ToolbarObserver* observer) { return observers.Add(observer); }
    void RemoveObserver(ToolbarObserver* observer) { observers.Remove(observer); }

    // Placement

    /// Also moves the toolbar inside the viewport and clear of the ribbon and the cube. While the viewport is empty the
    /// toolbar keeps its place and does nothing.
    void SetViewportSize(int width, int height);

    /// The host's own strip in the top left corner.
    void SetRibbonSize(int width, int height);

    /// The greatest width of a row and height of a column. Negative is no limit.
    void SetSizeLimits(int width, int height);

    void SetFacetboxBounds(Box2 bounds) { facetboxBounds = bounds; }
    void SetFacetboxLocation(FacetboxParameters::Location location) { facetboxLocation = location; }

    /// Makes the toolbar a row at the top and the bottom, and a column elsewhere. Ignores what is no position.
    Position GetPosition() const { return position; }
    void SetPosition(Position newPosition);

    Orientation GetOrientation() const { return orientation; }
    void SetOrientation(Orientation newOrientation);

    /// Inward from the corner, for the corner positions.
    const Vector2& GetCornerOffset() const { return cornerOffset; }
    void SetCornerOffset(const Vector2& offset) { cornerOffset = offset; }

    /// From the middle of the edge, for the edge positions.
    const Vector2& GetEdgeOffset() const { return edgeOffset; }
    void SetEdgeOffset(const Vector2& offset) { edgeOffset = offset; }

    /// Turns a corner position into the same place on the left or right edge, and tells nobody. False at an edge.
    bool ConvertToEdgePosition();

    /// Read them with `PeekValue`. The region is the bounds and a margin in which the pointer counts as on the toolbar.
    const ChangingInTimeBox2& GetToolbarBounds() const { return toolbarBounds; }
    const ChangingInTimeBox2& GetToolbarRegion() const { return toolbarRegion; }
    bool IsPointInBounds(int x, int y) const { return IsPointInside(Vector2(x, y), toolbarBounds); }

    // Appearance

    void SetBackgroundColor(const ColorRGBA& color) { backgroundColor = color; }
    void SetBorderColor(const ColorRGBA& color) { borderColor = color; }
    void SetHighlightColor(const ColorRGBA& color) { highlightColor = color; }
    void SetMouseOverColor(const ColorRGBA& color) { mouseOverColor = color; }
    void SetMouseDownColor(const ColorRGBA& color) { mouseDownColor = color; }
    void SetOutlineColor(const ColorRGBA& color) { outlineColor = color; }
    void SetSelectedColor(const ColorRGBA& color) { selectedColor = color; }
    void SetGripColor(const ColorRGBA& color) { gripColor = color; }
    void SetSeparatorColor(const ColorRGBA& color) { separatorColor = color; }

    int GetBorderWidth() const { return borderWidth; }
    void SetBorderWidth(int pixels) { borderWidth = pixels; }
    int GetHighlightWidth() const { return highlightWidth; }
    void SetHighlightWidth(int pixels) { highlightWidth = pixels; }
    int GetPadding() const { return padding; }
    void SetPadding(int pixels) { padding = pixels; }

    /// With the pointer near, and with the pointer far away, the camera being steered or the toolbar disabled.
    float GetActiveOpacity() const { return activeOpacity; }
    void SetActiveOpacity(float value) { activeOpacity = value; }
    float GetInactiveOpacity() const { return inactiveOpacity; }
    void SetInactiveOpacity(float value) { inactiveOpacity = value; }

    /// For all toolbars: how far away the pointer still counts as near, in half thicknesses. Must be above 0.
    static double GetFadeDistanceFactor();
    static void SetFadeDistanceFactor(double factor);

    /// For all toolbars: a change of opacity up to this is not worth a redraw. From 0 to 1.
    static double GetFadeStepValue();
    static void SetFadeStepValue(double step);

    /// The pictures of the toolbar's own parts. `Create` and `ApplyItemChanges` load them.
    void SetFlyoutIcon(TextureID texture, int width, int height);
    void SetGripHandleIcon(Orientation forOrientation, TextureID texture, int width, int height);
    void SetMoreControlsIcon(Orientation forOrientation, TextureID texture, int width, int height);
    void SetCornerIcons(TextureID topLeft, TextureID topRight, TextureID bottomLeft, TextureID bottomRight, int width,
                        int height);

    /// These replace the corners beside the header, which a toolbar has when it shows a grip and a close item.
    void SetCornerHighlightedIcons(TextureID topLeft, TextureID topRight, TextureID bottomLeft, TextureID bottomRight,
                                   int width, int height);

    /// A new toolbar is not visible. Hiding and disabling both end a press, as `CancelGesture` does.
    bool IsVisible() const { return visible; }
    void SetVisible(bool isVisible);
    bool IsDisabled() const { return disabled; }
    void SetDisabled(bool isDisabled);

    /// Whether the toolbar fades in and out, slides to its dock and grows, or does so at once.
    bool GetWantAnimation() const { return wantAnimation; }
    void SetWantAnimation(bool want) { wantAnimation = want; }

    // Items. The tag of a flyout's child stands for the flyout. A setter says whether it changed anything, and every
    // answer about an unknown tag is false.

    ToolbarItem::List& GetItems() { return items; }
    const ToolbarItem::List& GetItems() const { return items; }

    bool IsItemEnabled(int tag) const;
    bool SetItemEnabled(int tag, bool enabled);
    bool IsItemExcluded(int tag) const;
    bool SetItemExcluded(int tag, bool excluded);
    bool IsItemHidden(int tag) const;

    /// Selecting a child also chooses it, and only the chosen child reads as selected.
    bool IsItemSelected(int tag) const;
    bool SetItemSelected(int tag, bool selected);

    /// Gives a flyout the tag, icon, tooltip and data of its child.
    bool ChooseFlyoutItem(int tag);
    bool IsFlyoutItemChosen(int tag) const;

    // The pointer

    /// Of the item under the pointer, for the host to show. Empty, and 0, without one and while the button is held.
    const std::wstring& GetTooltip() const;
    int GetCurrentTooltipItemTag() const;

    bool IsMouseInBounds() const { return mouseInBounds; }
    bool IsMouseInRegion() const { return mouseInRegion; }
    bool IsMouseDownOnItem() const { return pressedItem != nullptr; }
    bool IsMouseDownOnGripHandle() const { return mouseDownOnGripHandle; }

protected:
    /// In seconds.
    static constexpr double POSITION_ANIMATION_TIME = 0.2;
    static constexpr double OPACITY_ANIMATION_TIME = 0.5;
    static constexpr double SIZE_ANIMATION_TIME = 0.2;

    // Each tells the observers.

    virtual void OnItemClicked(const ToolbarItem& item);
    virtual void OnItemMouseDown(const ToolbarItem& item);
    virtual void OnItemMouseEnter(const ToolbarItem& item);
    virtual void OnItemMouseExit(const ToolbarItem& item);
    virtual void OnItemFlyoutOpened(ToolbarItem& item);
    virtual void OnItemContextMenu(const ToolbarItem& item);
    virtual void OnItemVisibilityChanged(const ToolbarItem& item);
    virtual void OnPositionChanged();
    virtual void OnToolbarDragged();

    /// Asks for one redraw, which begins with a `Refresh`, however often it is called until then.
    void PostRefresh();

    /// Puts the images of the items and the parts in use, in place of those before. False without a renderer.
    bool UpdateTextures(bool releaseOnly);

    // Layout

    /// Sizes the toolbar, hides what doesn't fit and places the rest.
    void RecalculateLayout();

    /// Corrects the edge offset for the present bounds. Unless the toolbar is dragged, that puts it against its edge.
    void ConstrainToViewport();

    /// Narrows the ranges of the edge offset while the toolbar touches the cube.
    void AdjustToFacetbox(double& minX, double& maxX, double& minY, double& maxY);

    /// The room along the edge for a toolbar of that thickness.
    int GetAvailableWidth(int height) const;
    int GetAvailableHeight(int width) const;

    /// At once, or by an animation where one is wanted.
    void SetBoundsCenter(double x, double y);
    void SetBoundsExtent(double halfWidth, double halfHeight);

    /// True when an axis started to move. One that is already moving keeps its target.
    bool AnimateBoundsCenter(double x, double y);
    bool AnimateBoundsExtent(double halfWidth, double halfHeight);

    // Drawing, within an open overlay pass

    void DrawBackground();
    void DrawBorders();
    void DrawItem(const ToolbarItem& item);

    /// Draws nothing for a material with no line width.
    void DrawLine(double x0, double y0, double x1, double y1, const Renderer::MaterialParams& material) const;

    // Following the pointer

    /// Brings the items' states and the opacity up to date, and asks for a redraw if that shows.
    void Update();

    /// Both say whether anything changed, or is changing.
    bool UpdateItemState(std::size_t index);
    bool UpdateOpacity();

    double GetOpacityFromMousePosition() const;

    static bool IsPointInside(const Vector2& point, const Box2& box) { return box.IsPointInside(point); }
    static bool IsPointInside(const Vector2& point, const ChangingInTimeBox2& box) { return box.IsPointInside(point); }

    // Animation

    /// Each advances by a frame. True up to and including the last one.
    bool DrawOpacityAnimation();
    bool DrawPositionAnimation();
    bool DrawSizeAnimation();

    /// Whether the next layout may slide, or grow.
    bool GetWantPositionAnimation() const { return slide.wanted; }
    void SetWantPositionAnimation(bool want) { slide.wanted = want; }
    bool GetWantSizeAnimation() const { return growth.wanted; }
    void SetWantSizeAnimation(bool want) { growth.wanted = want; }

    bool IsPositionAnimationInProgress() const { return slide.inProgress; }
    void SetPositionAnimationInProgress(bool inProgress) { slide.inProgress = inProgress; }
    bool IsSizeAnimationInProgress() const { return growth.inProgress; }
    void SetSizeAnimationInProgress(bool inProgress) { growth.inProgress = inProgress; }
    bool IsOpacityAnimationInProgress() const { return opacityAnimationInProgress; }
    void SetOpacityAnimationInProgress(bool inProgress) { opacityAnimationInProgress = inProgress; }

private:
    friend class NavigationBar;

    using ItemHandle = std::shared_ptr<ToolbarItem>;
    struct Sections;

    /// The animation of the centre, or of the size.
    struct Motion {
        double seconds;
        bool wanted = false;
        bool inProgress = false; ///< Until its last frame is drawn.
    };

    struct Picture {
        TextureID image = ID_TEX_NONE;
        Vector2 size;
    };

    struct Corners {
        /// Top left, top right, bottom left, bottom right.
        std::array<TextureID, 4> images = {ID_TEX_NONE, ID_TEX_NONE, ID_TEX_NONE, ID_TEX_NONE};
        Vector2 size;
    };

    [[nodiscard]] std::shared_ptr<Toolbar> KeepAlive() const { return self.lock(); }
    bool HasViewport() const { return viewportWidth > 0 && viewportHeight > 0; }
    bool CanLayOut() const { return created && HasViewport(); }
    bool IsOnScreen() const { return CanLayOut() && visible && !items.IsEmpty(); }

    ToolbarItem* FindItem(int tag) const;
    ToolbarItem* FindTopLevelItem(int tag) const;
    bool IsListed(const ItemHandle& item) const;
    ItemHandle ItemAt(const Vector2& point) const;
    const ToolbarItem* TooltipItem() const;
    const ToolbarItem* HeaderCloseItem() const;

    Sections MeasureSections();
    std::vector<ItemHandle> HideOverflow(Sections& sections);
    Vector2 DockedCenter(const Vector2& size) const;
    void PlaceItems(const Sections& sections);
    bool IsUnderRibbon(double width) const;
    void SettleInViewport();

    bool IsCameraBeingSteered() const;
    bool MayAnimate(const Motion& motion) const { return wantAnimation && motion.wanted && laidOut; }
    void SetRestingAxes(ChangingInTimeVector2& value, const Vector2& target, const Motion& motion) const;
    bool StartMotion(ChangingInTimeVector2& value, const Vector2& target, Motion& motion);
    bool AdvanceMotion(const ChangingInTimeVector2& value, Motion& motion);

    bool CanDraw() const;
    void Paint();
    void ShowCursor() const;
    void DrawHeaderRule(const Box2& bounds);
    void DrawItemFill(const ToolbarItem& item);
    void DrawItemPicture(const ToolbarItem& item);
    void DrawPicture(const Picture& picture, const Vector2& center, double strength = 1);
    void DrawLine(const Vector2& from, const Vector2& to, const MaterialParams& material) const;
    void DrawBox(const Box2& box, const MaterialParams& material) const;
    MaterialParams Material(const ColorRGBA& color, RenderFlags flags = RENDER_FLAGS_FILLED);

    ToolbarItem::State StateOf(const ToolbarItem& item) const;
    void UpdateAndReportHover();
    void BeginDrag();
    void EndPress();
    void Drop();

    CameraOperations* orvanto = nullptr;
    Renderer* renderer = nullptr;
    ObserverSet<ToolbarObserver> observers;
    ToolbarItem::List items;
    TextureUses textures;

    /// Set in a navigation bar's toolbar. An observer may destroy that bar in the middle of one of the toolbar's
    /// operations, so those that notify share the ownership until they return.
    std::weak_ptr<Toolbar> self;

    Picture flyoutIcon;
    std::array<Picture, 2> gripHandleIcons; ///< For a column and for a row.
    std::array<Picture, 2> moreControlsIcons;
    Corners cornerIcons;
    Corners cornerHighlightedIcons;

    ColorRGBA backgroundColor = DEFAULT_BACKGROUND_COLOR;
    ColorRGBA borderColor = DEFAULT_BORDER_COLOR;
    ColorRGBA highlightColor = DEFAULT_HIGHLIGHT_COLOR;
    ColorRGBA mouseOverColor = DEFAULT_MOUSEOVER_COLOR;
    ColorRGBA mouseDownColor = DEFAULT_MOUSEDOWN_COLOR;
    ColorRGBA outlineColor = DEFAULT_OUTLINE_COLOR;
    ColorRGBA selectedColor = DEFAULT_SELECTED_COLOR;
    ColorRGBA gripColor = DEFAULT_GRIP_COLOR;
    ColorRGBA separatorColor = DEFAULT_SEPARATOR_COLOR;
    float inactiveOpacity = 0.3f;
    float activeOpacity = 1;
    int borderWidth = 2;
    int highlightWidth = 1;
    int padding = 2;

    Position position = POSITION_RIGHT;
    Orientation orientation = ORIENTATION_VERTICAL;
    Vector2 cornerOffset;
    Vector2 edgeOffset;
    int viewportWidth = 0;
    int viewportHeight = 0;
    int ribbonWidth = 0;
    int ribbonHeight = 0;
    int maxWidth = -1;
    int maxHeight = -1;
    Box2 facetboxBounds;
    FacetboxParameters::Location facetboxLocation = FacetboxParameters::LOCATION_TOP_RIGHT;

    bool created = false;
    bool laidOut = false; ///< Since it was created.
    bool visible = false;
    bool disabled = false;
    bool refreshPosted = false;

    ChangingInTimeBox2 toolbarBounds;
    ChangingInTimeBox2 toolbarRegion;
    ChangingInTimeValueChain opacity = 1;
    bool wantAnimation = false;
    bool opacityAnimationInProgress = false;
    Motion slide{POSITION_ANIMATION_TIME};
    Motion growth{SIZE_ANIMATION_TIME};

    Vector2 mousePosition;
    Vector2 mouseDownPosition;
    Vector2 dragStartOffset;
    bool mouseInBounds = false;
    bool mouseInRegion = false;
    bool mouseDown = false;
    bool mouseDownOnGripHandle = false;

    /// The host may since have taken either off the list.
    ItemHandle hoveredItem;
    ItemHandle pressedItem;
};

} // namespace Orvanto
