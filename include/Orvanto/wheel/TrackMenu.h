#pragma once

#include <Orvanto/camera/Timer.h>
#include <Orvanto/interaction/RendererHandles.h>

#include <memory>
#include <vector>

namespace Orvanto {

class CameraOperations;
class RegionListener;

/// One radial menu of the navigation wheel: a picture cut into regions, which the pointer drags along by its edge. A
/// map of key colours tells which region is pointed at, and that region's listener gets the input.
///
/// `Gyrodial` makes, fills and drives its menus. A host at most asks where the open one is, or moves it:
///
///     if (TrackMenu* menu = wheel.GetActiveTrackMenu()) {
///         menu->SetLocation(x, y);
///     }
///
/// Positions are overlay pixels, y upward from the bottom edge.
class ORVANTO_API TrackMenu {
public:
    struct Region {
        // Its colour in the map, from 0 to 1. Among enabled regions of one colour the last wins.
        double red = 0;
        double green = 0;
        double blue = 0;

        // The menu takes these three over.
        RegionListener* listener = nullptr;
        ResourceIcon2D* image = nullptr;        ///< The whole menu, with this region lit.
        ResourceIcon2D* overlayImage = nullptr; ///< The words on it.

        StringID labelID = ID_STR_NONE;       ///< Drawn on the menu.
        StringID tooltipID = ID_STR_NONE;     ///< Drawn below it, once the pointer has rested.
        StringID cursorLabelID = ID_STR_NONE; ///< Drawn below the pointer while the menu is hidden.

        // The menu fills these in while it is active.
        DynamicIcon2D* labelIcon = nullptr;
        DynamicIcon2D* tooltipIcon = nullptr;
        DynamicIcon2D* cursorLabelIcon = nullptr;

        CursorID cursorID = ID_CUR_DEFAULT; ///< While the menu is hidden.
        bool sticky = false; ///< On the first region: any region stays active until the pointer is well clear of it.
        bool enabled = true;
        bool wrapsCursor = true; ///< Its drag goes on around the viewport's edges.
        int id = -1;             ///< What the wheel's observers hear. They hear nothing of a negative one.
    };

    TrackMenu();
    TrackMenu(const TrackMenu&) = delete;
    TrackMenu& operator=(const TrackMenu&) = delete;
    virtual ~TrackMenu();

    /// Both are borrowed. Replacing one cuts a gesture short.
    virtual void SetOrvanto(CameraOperations* engine);
    virtual void SetRenderer(Renderer* newRenderer);

    virtual bool Create();

    /// Hides and deactivates the menu, and deletes its regions. The maps stay.
    virtual bool Destroy();

    virtual void Draw();

    virtual void OnMouseMove(int x, int y);
    virtual void OnLeftMouseDown(int x, int y);
    virtual void OnLeftMouseUp(int x, int y);
    virtual void OnKeyDown(KeyID key);
    virtual void OnKeyUp(KeyID key);

    virtual void SetViewportSize(int newWidth, int newHeight);

    /// Of the centre.
    virtual void SetLocation(int x, int y);

    /// Has the host open its context menu. False without a renderer and while disabled.
    virtual bool OpenMenu();

    /// Both give false without a region map, and then delete what they would have taken over.
    virtual bool AddRegion(Region region);

    /// The region of a disabled menu, and of its own colour in the map.
    virtual bool SetDisabledRegion(Region region);

    /// False, leaving the menu without that map, when the host can't make it.
    virtual bool SetRegionMap(TextureID id);
    virtual bool SetAlternateRegionMap(TextureID id);
    virtual void UseAlternateRegionMap(bool use);

    virtual bool SetMenu(MenuID id);

    /// Null past the last one.
    virtual Region* GetRegion(unsigned index);

    /// The active region is a copy, which the next lookup overwrites.
    virtual void SetActiveRegion(Region region);
    virtual Region* GetActiveRegion();

    /// The one in use, whose bounds are the menu's. It may be null.
    virtual PixelIcon2D* GetRegionMap();

    virtual void SetSize(int newWidth, int newHeight);

    /// From `GyrodialParameters::OPACITY_25` to `OPACITY_100`.
    virtual void SetOpacity(float level);

    /// Ends whatever a region is doing, where it is. The button then counts as released.
    void CancelGesture();

    /// Until the next `SetSize`, a new region map gives the menu its size.
    void TakeSizeFromRegionMap() { sizeSet = false; }

    /// Disabling cuts a drag short.
    void SetEnabled(bool enable);
    bool GetEnabled() const { return enabled; }

    /// Showing activates the menu, and is refused while the button is down. Hiding leaves it active.
    void SetVisible(bool show);
    bool GetVisible() const { return visible; }

    /// An active menu keeps its images and texts in use. A visible one stays active.
    void SetActive(bool activate);
    bool GetActive() const { return active; }

    /// A locked menu doesn't follow the pointer.
    void SetLocked(bool lock) { locked = lock; }
    bool GetLocked() const { return locked; }

    void SetIgnoreMouseMovement(bool ignore) { ignoreMouseMovement = ignore; }
    bool GetIgnoreMouseMovement() const { return ignoreMouseMovement; }
    void SetSuspendUpdateActiveRegion(bool suspend) { suspendUpdateActiveRegion = suspend; }
    bool GetSuspendUpdateActiveRegion() const { return suspendUpdateActiveRegion; }

    /// Draws one borrowed icon in place of the regions' images.
    void SetUseSingleIconForDraw(bool use);
    void SetSingleIconForDraw(ResourceIcon2D* icon);

    /// Borrows the owner's switches. A null one counts as on. The menu itself shows no messages.
    void SetShowParams(bool* tooltips, bool* messages, bool* labels);

    /// While the menu is visible.
    void SetCursorID(CursorID id) { cursorID = id; }
    CursorID GetCursorID() const { return cursorID; }

    /// True when the tooltip has come or gone.
    bool UpdateTooltip() { return UpdateTimer(); }

    CameraOperations* GetOrvanto() const { return cameraOperations; }
    Renderer* GetRenderer() const { return renderer; }
    int GetViewportWidth() const { return viewportWidth; }
    int GetViewportHeight() const { return viewportHeight; }
    Vector2 GetMouseCoords() const { return Vector2(mouseX, mouseY); }
    bool IsLeftButtonDown() const { return leftButtonDown; }
    bool IsModifierADown() const { return modifierADown; } ///< Shift.
    bool IsModifierBDown() const { return modifierBDown; } ///< Ctrl.

protected:
    virtual void DrawTrackMenu();

    /// Follows the pointer, finds its region and times the tooltip.
    virtual void Update();

private:
    friend class Gyrodial;
    struct OwnedRegion;

    template <typename Action>
    void ForEachRegion(const Action& action);

    std::unique_ptr<OwnedRegion> Adopt(const Region& region);
    bool MakeMap(std::unique_ptr<PixelIcon2D>& map, TextureID id);
    PixelIcon2D* MapInUse() const { return (alternateMapInUse ? alternateRegionMap : mainRegionMap).get(); }
    /// Takes or returns the uses of what an active menu shows.
    void HoldResources();
    void ApplyTextureUsage() const;
    void HoldSingleIcon();
    void Resize(OwnedRegion& owned) const;
    void Fade(OwnedRegion& owned) const;
    void PlaceIcons();

    void OnKey(KeyID key, bool down);
    bool UpdatePosition();
    bool UpdateActiveRegion();
    const Region* FindRegion(const Vector3& key) const;
    bool FindKey(Vector3& key) const;
    void HandOver(RegionListener* from);
    void CarryTooltipOver();
    bool UpdateTimer();

    void Paint();
    void DrawFace();
    void RedrawIfVisible() const;

    std::unique_ptr<PixelIcon2D> mainRegionMap;
    std::unique_ptr<PixelIcon2D> alternateRegionMap;
    bool alternateMapInUse = false;
    std::vector<std::unique_ptr<OwnedRegion>> regions;
    Region activeRegion;
    std::unique_ptr<OwnedRegion> disabledRegion; ///< Never null.
    MenuID menuID = ID_MENU_FULL_NAVIGATION_WHEEL;
    bool enabled = true;

    int viewportWidth = 0;
    int viewportHeight = 0;
    int mouseX = 0;
    int mouseY = 0;
    Vector2 downOffset; ///< From the pointer to the centre, at the last press.
    bool leftButtonDown = false;
    bool modifierADown = false;
    bool modifierBDown = false;

    bool visible = false;
    bool active = false;
    bool locked = false;
    bool openingHostMenu = false;
    bool ignoreMouseMovement = false;
    bool suspendUpdateActiveRegion = false;

    bool useSingleIconForDraw = false;
    ResourceIcon2D* singleIconForDraw = nullptr;
    TextureUses singleIconUse;

    int width = 128;
    int height = 128;
    float opacity = 1;
    CameraOperations* cameraOperations = nullptr;
    Renderer* renderer = nullptr;
    std::weak_ptr<Renderer> rendererLifetime; ///< To tell the renderer of the uses that it loses to another.
    const bool* ownerApplies = nullptr;       ///< While the wheel switches, it applies the uses once for all its menus.
    Timer hoverTimer;                         ///< How long the pointer has rested in one region.
    bool sizeSet = true;
    CursorID cursorID = ID_CUR_DEFAULT;
    bool* showTooltipsSwitch = nullptr;
    bool* showLabelsSwitch = nullptr;
};

} // namespace Orvanto
