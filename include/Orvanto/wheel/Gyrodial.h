#pragma once

#include <Orvanto/interaction/ObserverSet.h>
#include <Orvanto/wheel/GyrodialParameters.h>
#include <Orvanto/wheel/TrackMenu.h>

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace Orvanto {

class ActionTimer;
class GyrodialObserver;
class HeldResources;
class PivotBall;
class RewindHistory;

/// The navigation wheel: a ring of tools that opens under the pointer and follows it. Pressing a sector and dragging
/// orbits, zooms, pans, looks, walks or rewinds. It also keeps the history that all navigation is recorded in.
///
/// Hand it to `ViewManager::SetGyrodial`, or drive it yourself:
///
///     wheel.SetOrvanto(&engine);
///     wheel.SetRenderer(&renderer);
///     wheel.Create();
///     wheel.SetViewportSize(width, height);
///     wheel.SetActiveWheel(Gyrodial::WHEEL_TYPE_FULL_NAVIGATION);
///
///     wheel.OnMouseMove(x, y);  // and the button and the keys, as they come
///     wheel.Draw();             // once a frame, after the engine's step
///
/// Positions are overlay pixels, y upward from the bottom edge. A handler gives true when it consumed the event.
/// Closing, switching, hiding, rewiring or destroying the wheel cuts its gesture short, as `CancelGesture` does.
class ORVANTO_API Gyrodial {
public:
    enum WheelType : std::int32_t {
        WHEEL_TYPE_VIEW_OBJECT = 0,
        WHEEL_TYPE_TOUR_BUILDING = 1,
        WHEEL_TYPE_FULL_NAVIGATION = 2,
        WHEEL_TYPE_2D = 3,
        WHEEL_TYPE_MINI_VIEW_OBJECT = 4,
        WHEEL_TYPE_MINI_TOUR_BUILDING = 5,
        WHEEL_TYPE_MINI_FULL_NAVIGATION = 6,
        WHEEL_TYPE_COUNT = 7,
        WHEEL_TYPE_NONE = 8, ///< Closed.
    };

    /// What can be clicked on the welcome screen. A default is its page's background.
    enum WelcomeItem : std::int32_t {
        WELCOME_ITEM_FAMILIAR_DEFAULT = 0,
        WELCOME_ITEM_NEW_TO_3D_DEFAULT = 1,
        WELCOME_ITEM_SHOW_FAMILIAR = 2,
        WELCOME_ITEM_SHOW_NEW_TO_3D = 3,
        WELCOME_ITEM_FAMILIAR_LARGE_WHEEL = 4,
        WELCOME_ITEM_FAMILIAR_FULL_NAVIGATION = 5,
        WELCOME_ITEM_FAMILIAR_TOUR_BUILDING = 6,
        WELCOME_ITEM_FAMILIAR_VIEW_OBJECT = 7,
        WELCOME_ITEM_NEW_TO_3D_TOUR_BUILDING = 8,
        WELCOME_ITEM_NEW_TO_3D_VIEW_OBJECT = 9,
    };

    Gyrodial();
    Gyrodial(const Gyrodial&) = delete;
    Gyrodial& operator=(const Gyrodial&) = delete;
    virtual ~Gyrodial();

    virtual void SetOrvanto(CameraOperations* engine);
    virtual CameraOperations* GetOrvanto() { return cameraOperations; }
    virtual void SetRenderer(Renderer* newRenderer);

    /// Builds the seven wheels, the welcome screen if it is wanted, and a pivot ball if none was given. A wheel whose
    /// region map the host can't make stays empty.
    virtual bool Create();

    /// Closes the wheel without a word to its observers, clears the history and returns all that the renderer lent.
    /// Safe at any moment, also twice.
    virtual bool Destroy();

    /// Opens a wheel under the pointer, which dismisses the welcome screen, or closes it with `WHEEL_TYPE_NONE`.
    virtual void SetActiveWheel(WheelType type);
    virtual WheelType GetActiveWheel();

    /// `DrawPivotBall`, which needs the scene's depth, and then `DrawOverlay`.
    virtual void Draw();
    virtual void DrawPivotBall();
    virtual void DrawOverlay();

    /// Has the host open the wheel's context menu. False unless a wheel is open, visible and enabled.
    virtual bool OpenMenu();

    /// Pass on every move, also while the wheel is closed: that is how it knows where to open.
    virtual bool OnMouseMove(int x, int y);
    virtual bool OnLeftMouseDown(int x, int y);
    virtual bool OnLeftMouseUp(int x, int y);
    virtual bool OnKeyDown(KeyID key);
    virtual bool OnKeyUp(KeyID key);

    /// Stops a drag, the move that a click began, or the filmstrip where it is: the operation ends, its settings go
    /// back, its history record closes and the wheel shows again. The release that follows does nothing.
    void CancelGesture();

    Renderer* GetRenderer() const { return renderer; }

    /// Borrowed, and may be null.
    void SetPivotBall(PivotBall* ball);
    PivotBall* GetPivotBall() const { return pivotBall; }

    /// Never null, and the same for the wheel's whole life.
    RewindHistory* GetHistory() const { return history.get(); }

    GyrodialParameters& GetParameters() { return parameters; }
    const GyrodialParameters& GetParameters() const { return parameters; }

    /// Null while closed.
    TrackMenu* GetActiveTrackMenu() const { return activeTrackMenu; }

    /// Null once `Create` has found it unwanted.
    TrackMenu* GetWelcomeTrackMenu() const { return welcomeTrackMenu.get(); }

    /// What the hot key opens. It follows every wheel that is opened, and can be set only while closed.
    void SetDefaultWheelType(WheelType type);
    WheelType GetDefaultWheelType() const { return defaultWheelType; }

    /// The two wheels for beginners.
    static constexpr bool IsBasicWheel(WheelType type)
    {
        return type == WHEEL_TYPE_VIEW_OBJECT || type == WHEEL_TYPE_TOUR_BUILDING;
    }

    /// A disabled wheel is greyed and takes no press. One that is being dragged stays as it is.
    void SetEnabled(bool enabled);

    /// Open and enabled.
    bool GetEnabled() const { return activeTrackMenu && activeTrackMenu->GetEnabled(); }

    /// A hidden wheel follows the pointer, but takes no press.
    void SetVisible(bool show);
    bool IsVisible() const { return visible; }

    /// The pointer has moved since it was pressed on a sector.
    bool IsDragActive() const { return dragActive; }

    CursorID GetCurrentCursor() const { return activeTrackMenu ? activeTrackMenu->GetCursorID() : ID_CUR_DEFAULT; }

    /// Whether a drag on the present sector should come back in at the opposite edge when it leaves the viewport.
    bool WantCursorWrapping() const { return activeTrackMenu && activeTrackMenu->GetActiveRegion()->wrapsCursor; }

    void SetViewportSize(int width, int height);

    // Each stores a parameter and applies it.
    void SetScaleFactor(float factor);
    void SetLargeWheelSize(int size);
    void SetMiniWheelSize(int size);
    void SetLargeWheelOpacity(float level);
    void SetMiniWheelOpacity(float level);
    void IncrementWalkSpeed();
    void DecrementWalkSpeed();

    /// Applies the parameters after they were changed directly.
    void UpdateSettings();

    /// Borrowed. False for null.
    bool AddObserver(GyrodialObserver* observer) { return observers.Add(observer); }
    void RemoveObserver(GyrodialObserver* observer) { observers.Remove(observer); }

    /// The bottom left corner of the welcome screen, which is 512 pixels square.
    void SetWelcomeMenuPosition(int x, int y);

    /// A press now would go to the welcome screen.
    bool IsOverWelcome() const { return IsWelcomeShown() && overWelcomeItem; }

protected:
    /// Makes the ball of a wheel that was given none. The wheel takes it over.
    virtual PivotBall* InstantiatePivotBall();

    /// Fills one wheel with its sectors.
    virtual bool InitRegions(WheelType type);

    /// Builds and shows the welcome screen. False without its menu.
    virtual bool InitWelcome();

    /// Lights the button under the pointer.
    void UpdateWelcome();

    /// True when the press was the welcome screen's.
    bool ClickWelcome();
    void ChangeWelcomeIcon(ResourceIcon2D* image);

    static constexpr bool IsLargeWheel(WheelType type)
    {
        return WHEEL_TYPE_VIEW_OBJECT <= type && type <= WHEEL_TYPE_2D;
    }

private:
    /// False when an observer that heard of the welcome screen moved the wheel on.
    bool Open(WheelType type);
    void Close();
    void ApplyTextureUsage() const;
    void ReleaseOnMenu(int x, int y);
    void ToggleByHotKey();
    void OnKey(KeyID key, bool down);
    void SwapSectors(KeyID key, bool down);
    void DrawReactivateMessage() const;
    void Resize(WheelType type);
    void SetWalkSpeedInTenths(double count);
    void ApplyWalkSpeed() const;

    bool CreatePivotBall();
    static std::vector<ResourceIcon2D> MakeWelcomeImages();
    bool CreateWelcome(bool fill);
    void DismissWelcome();
    void ShowWelcomeImage(TextureID id);
    void ShowWelcomePage(bool familiar);
    bool IsWelcomeShown() const { return welcomeTrackMenu && welcomeTrackMenu->GetVisible(); }

    /// The seven wheels and the welcome screen.
    template <typename Action>
    void ForEachMenu(const Action& action);

    GyrodialParameters parameters;
    bool visible = true;
    bool created = false;
    bool destroying = false;
    bool switching = false;           ///< The menus leave applying the uses of their images to the wheel.
    bool destroyedByObserver = false; ///< While `Create` cleared up, which then goes no further.
    CameraOperations* cameraOperations = nullptr;
    Renderer* renderer = nullptr;
    ObserverSet<GyrodialObserver> observers;

    // Goes last, and then has the renderer delete the texts that all the rest have returned.
    std::unique_ptr<HeldResources> reactivateMessage;

    // Before the menus, whose sectors use them to the last.
    std::unique_ptr<RewindHistory> history;
    std::unique_ptr<PivotBall> ownPivotBall;
    PivotBall* pivotBall = nullptr;
    std::vector<ResourceIcon2D> welcomeImages;

    std::array<TrackMenu, WHEEL_TYPE_COUNT> trackMenus;
    TrackMenu* activeTrackMenu = nullptr;
    WheelType defaultWheelType = WHEEL_TYPE_FULL_NAVIGATION;

    std::unique_ptr<ActionTimer> closeHUDTimer; ///< Runs while the message tells how to get the wheel back.
    std::unique_ptr<ActionTimer> tooltipTimer;

    std::unique_ptr<TrackMenu> welcomeTrackMenu;
    ResourceIcon2D* welcomeImage = nullptr;
    bool familiarWelcomeShown = false;
    bool overWelcomeItem = false;
    int welcomeX = 0;
    int welcomeY = 0;

    int mouseX = 0;
    int mouseY = 0;
    bool shiftHeld = false;
    bool ctrlHeld = false;

    bool pressTaken = false;         ///< So the release is consumed too.
    bool swallowNextRelease = false; ///< It ends a click on the welcome screen.
    bool pressOnWheel = false;       ///< Mutes the hot key, whose modifier may have been meant for the drag.
    bool modifierAAtPress = false;
    bool modifierBAtPress = false;
    bool dragActive = false;
    int regionIdAtPress = -1; ///< Until the release.
};

/// Hears what the user does with a wheel, once it has been given to `Gyrodial::AddObserver`. It may call any of the
/// wheel's operations while it is told.
///
/// The region ids are 0 centre, 1 close, 2 forward, 3 look, 4 menu, 5 orbit, 6 pan, 7 rewind, 8 walk, 9 up and down,
/// and 10 zoom.
class ORVANTO_API GyrodialObserver {
public:
    GyrodialObserver(const GyrodialObserver&) = default;
    GyrodialObserver& operator=(const GyrodialObserver&) = default;
    virtual ~GyrodialObserver() = default;

    virtual void OnActiveWheelChanged(Gyrodial::WheelType type) = 0;
    virtual void OnWheelClosed() = 0;

    /// A press and a release with no move between them.
    virtual void OnRegionClicked(int regionId) = 0;
    virtual void OnRegionDragStarted(int regionId) = 0;

    /// Also for a drag that is cut short.
    virtual void OnRegionDragEnded() = 0;

    /// Every key but the hot key, while a wheel is open and visible.
    virtual void OnKeyDown(KeyID key) = 0;
    virtual void OnKeyUp(KeyID key) = 0;

    /// One of `Gyrodial::WelcomeItem`.
    virtual void OnWelcomeItemClicked(int item) = 0;

    /// Each time a wheel is opened, if `Create` kept the welcome screen.
    virtual void OnWelcomeClosed() = 0;
    virtual void OnWelcomeItemMouseEnter() = 0;
    virtual void OnWelcomeItemMouseExit() = 0;

protected:
    explicit GyrodialObserver(Gyrodial* wheel) : gyrodial(wheel) {}

    Gyrodial* GetGyrodial() const { return gyrodial; }

private:
    Gyrodial* gyrodial;
};

} // namespace Orvanto
