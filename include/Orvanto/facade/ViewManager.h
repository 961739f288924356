#pragma once

#include <Orvanto/camera/Box.h>
#include <Orvanto/camera/Identifiers.h>
#include <Orvanto/interaction/Gesture.h>

#include <cstddef>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Orvanto {

class Cam3DController;
class Facetbox;
class Gyrodial;
class MouseWheelZoomTool;
class NavigationBar;
class OrbitTool;
class PanTool;
class Storyboard;
class Tool;
class Toolbar;
class ViewManagerFacetboxObserver;
class ViewManagerGyrodialObserver;
class ViewManagerStoryboardObserver;

/// Closes the history record of a camera command when its move ends.
using ViewManagerRewindShotObserver = RewindRecord;

/// The one object that a viewport talks to. It wires the widgets to each other, lays them out, offers them the events
/// in a fixed order and draws them in a fixed order.
///
/// **Setting up.** The host supplies an engine and a renderer, and whichever widgets it wants:
///
///     manager.SetOrvanto(&engine);
///     manager.SetRenderer(&renderer);
///     manager.SetFacetbox(&cube);
///     manager.SetGyrodial(&wheel);
///     manager.SetNavigationBar(&bar);
///     manager.AddTool(orbitItemTag, new OrbitTool);
///     if (manager.Create()) {
///         manager.SetViewportSize(width, height);
///     }
///
/// **Painting**, which the engine asks for through its `Refresh` while anything moves:
///
///     engine.PerformOperations();
///     DrawScene(camera);
///     manager.OnDraw();
///
/// **Events** are all passed on. A handler gives true when it consumed the event, which the host then leaves alone:
///
///     if (!manager.OnLeftMouseDown(x, height - 1 - y)) {
///         SelectObjectAt(x, y);
///     }
///
/// **Pixels** count x from the viewport's left edge and y *upward from its bottom edge*. During a drag the host keeps
/// the pointer captured, and positions may lie anywhere outside the viewport.
///
/// **Lifetimes.** Registered tools are owned, and all else is borrowed. Declare the engine and the renderer first, then
/// the widgets, and the manager last; a widget that is to go earlier is taken out with a null in its setter. Call
/// `Destroy` while the renderer can still unload images.
///
/// **Threads.** Everything happens on the host's user-interface thread. Managers share nothing, so each viewport has
/// its own, with its own engine, renderer and widgets.
///
/// A subclass may override any virtual operation, and sees the manager's own calls to it.
class ORVANTO_API ViewManager {
public:
    ViewManager();
    ViewManager(const ViewManager&) = delete;
    ViewManager& operator=(const ViewManager&) = delete;

    /// Without a `Destroy` the widgets stay created, but are left pointing at nothing of the manager's.
    virtual ~ViewManager();

    // Wiring, in any order. What is set after `Create` is wired by the next `Create`. A widget that is replaced ends
    // its drag and loses the pivot ball and the history; destroying it is then up to the host.

    virtual void SetOrvanto(CameraOperations* engine);
    virtual void SetRenderer(Renderer* newRenderer);
    virtual void SetCam3DController(Cam3DController* controller);
    virtual void SetNavigationBar(NavigationBar* bar);

    /// The wheel brings the rewind history, in which everything else records, and navigation with the middle button and
    /// the mouse wheel.
    virtual void SetGyrodial(Gyrodial* wheel);
    virtual void SetStoryboard(Storyboard* newStoryboard);
    virtual void SetFacetbox(Facetbox* cube);

    /// A toolbar of the host's own. Adding one again moves it to the end of the list. Both are false only for null.
    virtual bool AddToolbar(Toolbar* toolbar);
    virtual bool RemoveToolbar(Toolbar* toolbar);

    /// Creates the renderer, the pivot ball and every widget; the toolbars follow once those have all succeeded. False
    /// without an engine or a renderer and when any of them fails, and `Destroy` then clears up. It may be called
    /// again, to take in a widget that was set since, but empties the story and the history. With a navigation bar, the
    /// wheel shows no welcome screen. Refused from a notification that `Create` or `Destroy` itself has caused.
    virtual bool Create();

    /// Stops whatever the user or a command has set moving, and destroys the toolbars and widgets. True when all of
    /// them were. Safe at any moment; events and frames may still follow, and so may `Create`. No tool is active
    /// afterwards, but all stay registered.
    virtual bool Destroy();

    // Layout and drawing

    /// Also tells the engine. Call it before the first frame and on every resize.
    virtual void SetViewportSize(int width, int height);

    /// Lays the widgets out around each other and the ribbon. The manager's own setters do so; call it after changing a
    /// widget's size or place directly.
    virtual void Refresh();

    /// `OnDrawInScene`, then `OnDrawOverlay`. Allocates nothing once the widgets are steady.
    virtual void OnDraw();

    /// Draws the pivot ball, which needs the scene's depth.
    virtual void OnDrawInScene();

    /// Draws, from back to front: storyboard, tools, wheel, cube, navigation bar, toolbars, the 3D mouse's messages.
    /// The renderer is asked for one change of cursor at most.
    virtual void OnDrawOverlay();

    /// For a window system that asks which cursor to show: applies the library's. False when the choice is the host's.
    virtual bool OnSetCursor();

    // Events. While one button is held, a press of another is ignored.

    /// Offered to: mouse navigation, navigation bar, toolbars, cube, wheel, active tool, storyboard.
    virtual bool OnMouseMove(int x, int y);

    /// Zooms while a wheel is open; otherwise the active tool has it. `delta` is 120 a notch, positive away from the
    /// user.
    virtual bool OnMouseWheel(int x, int y, int delta);

    /// Offered to: navigation bar, toolbars, ribbon, cube, wheel, storyboard, active tool. Whichever takes the press
    /// gets the release.
    virtual bool OnLeftMouseDown(int x, int y);
    virtual bool OnLeftMouseUp(int x, int y);

    /// Pans while a wheel is open, and orbits for as long as Shift is held.
    virtual bool OnMiddleMouseDown(int x, int y);
    virtual bool OnMiddleMouseUp(int x, int y);

    /// The release opens the context menu of the widget under the pointer, through `Renderer::OpenMenu`.
    virtual bool OnRightMouseDown(int x, int y);
    virtual bool OnRightMouseUp(int x, int y);

    /// Offered to: wheel, storyboard, active tool. The host chooses which of its keys each `KeyID` stands for.
    virtual bool OnKeyDown(KeyID key);
    virtual bool OnKeyUp(KeyID key);

    // Camera commands. Each starts an animated move that becomes one element of the history, and is false without an
    // engine. The fits keep the view direction.

    virtual bool FitBoundsToView(const Vector3& centre, double radius);
    virtual bool FitAllToView();

    /// Fits `box` as if it stood at `centre`.
    virtual bool FitBoundBoxToView(const Vector3& centre, Box3 box);
    virtual bool FitSelectionToView();

    /// `FitSelectionToView`.
    virtual bool FitToView();

    /// Turns the camera about its eye until it looks at the horizon and stands upright.
    virtual bool LevelCamera();

    /// Brings a scene point to the centre of the view.
    virtual bool RestoreCenter(const Vector3& point);

    // What is shown. A setter is false when it changes nothing, as without its widget.

    virtual bool SetFacetboxVisible(bool visible);
    virtual bool IsFacetboxVisible() const;
    virtual bool SetNavigationBarVisible(bool visible);
    virtual bool IsNavigationBarVisible() const;

    /// A linked bar docks in the cube's corner, and follows it.
    virtual bool SetNavigationBarLinkedToFacetbox(bool linked);
    virtual bool IsNavigationBarLinkedToFacetbox() const;

    /// The ribbon is a rectangle in the top left corner that the host covers with controls of its own. The widgets keep
    /// clear of it, and a left press inside it is consumed. A clean screen counts as having none.
    virtual bool SetRibbonVisible(bool visible);
    virtual bool IsRibbonVisible() const;
    virtual bool SetRibbonSize(int width, int height);
    virtual int GetRibbonWidth() const;
    virtual int GetRibbonHeight() const;

    // Tools. The active one gets the drags that no widget takes. A tool whose id is the tag of an item on the
    // navigation bar selects that item while it is active.

    /// Takes over `tool` and wires it. False, with nothing changed, for null, id 0, an id that is taken and a tool that
    /// is registered already.
    virtual bool AddTool(int id, Tool* tool);

    /// Hands a tool back. It keeps the engine, the renderer, the history and the pivot ball, so rewire or delete it
    /// before any of those goes. Null for the active tool and for an unknown id.
    virtual Tool* RemoveTool(int id);

    /// 0 is no tool. The first tool closes the wheel, and opening a wheel puts the tool away. False for an unknown id
    /// and while the user drags with the present tool.
    virtual bool SetActiveTool(int id);
    virtual int GetActiveTool() const;

    /// A clean screen shows no cube, wheel or navigation bar, and offers them no press. A drag on one of them ends.
    virtual void SetCleanScreen(bool clean);

    /// Called as the storyboard starts and stops playing. In between, the cube and the navigation bar are disabled.
    virtual void OnReelcastStartPlayback();
    virtual void OnReelcastStopPlayback();

    /// The text for the button or part under the pointer, which the host shows as it does its own tooltips. Empty for
    /// none, and valid until the next call into the library.
    const std::wstring& GetTooltip() const;

    /// Whether the host should bring a pointer that leaves the viewport back in at the opposite edge, while it goes on
    /// reporting positions as though the pointer had carried on. Ask right after a press and keep the answer for that
    /// drag, since a key that nothing consumes clears it.
    bool WantCursorWrapping() const { return cursorWrapping; }

    /// The room that the cube takes with its compass and menu, in pixels. It has no area while the cube is hidden.
    Box2 GetFacetboxBounds() const;
    void GetFacetboxSize(int& width, int& height) const;

    CameraOperations* GetOrvanto() const { return cameraOperations; }
    Renderer* GetRenderer() const { return renderer; }
    Cam3DController* GetCam3DController() const { return cam3DController; }
    NavigationBar* GetNavigationBar() const { return navigationBar; }
    Gyrodial* GetGyrodial() const { return gyrodial; }
    Storyboard* GetStoryboard() const { return storyboard; }
    Facetbox* GetFacetbox() const { return facetbox; }

    /// Exists from `Create` to `Destroy`.
    PivotBall* GetPivotBall() const { return pivotBall.get(); }

    /// The wheel's. Null without one.
    RewindHistory* GetRewindHistory() const;

    int GetMouseX() const { return mouseX; }
    int GetMouseY() const { return mouseY; }
    int GetViewportWidth() const { return viewportWidth; }
    int GetViewportHeight() const { return viewportHeight; }
    bool IsLeftMouseDown() const { return leftMouseDown; }
    bool IsMiddleMouseDown() const { return middleMouseDown; }
    bool IsRightMouseDown() const { return rightMouseDown; }
    bool IsShiftKeyDown() const { return shiftKeyDown; }

protected:
    // Who may act just now. They are asked at every event and frame that they bear on.

    /// Not over a widget or the ribbon, with the wheel open, or while a story plays.
    virtual bool WantActiveToolEnabled();

    /// Not while the cube is dragged or a story plays.
    virtual bool WantCam3DControllerEnabled();

    /// Governs the middle button and the mouse wheel: only while a wheel other than the tour-building one is open. An
    /// override may allow them with the wheel closed, but a wheel must be set.
    virtual bool WantMiddleMouseNavigation();

    /// Not over another widget or the ribbon.
    virtual bool WantGyrodialEnabled();

    /// Not while anything else is dragged, played or recorded.
    virtual bool WantGyrodialVisible();

    /// Not under the storyboard or the ribbon.
    virtual bool WantFacetboxEnabled();

    // Mouse navigation, of which one kind runs at a time. A `Begin` tells whether its kind runs, an `End` whether it
    // did.

    virtual bool BeginMiddleMouseNavigation();
    virtual bool EndMiddleMouseNavigation();
    virtual bool BeginOrbitingWithMouse();
    virtual bool EndOrbitingWithMouse();
    virtual bool BeginPanningWithMouse();
    virtual bool EndPanningWithMouse();
    virtual bool BeginZoomingWithMouse();
    virtual bool EndZoomingWithMouse();

    /// A new ball with the engine and the renderer, which the manager takes over. Null does without one.
    virtual PivotBall* InstantiatePivotBall();

    /// Deletes every registered tool.
    virtual void RemoveAllTools();

    virtual bool IsMouseInRibbonRegion() const;
    virtual bool IsMouseInToolbarRegion() const;

    /// Docks a linked bar beside the cube, in the height that is left there.
    virtual void LinkNavBarToFacetbox();

    /// The wheel hides during mouse navigation, and comes back where it was relative to the pointer.
    void SaveGyrodialPosition();
    void RestoreGyrodialPosition();

private:
    enum class MouseNavigation {
        None,
        Orbit,
        Pan,
        Zoom
    };

    /// The cube's drag, as far as the pivot ball and the cursor have followed it.
    enum class FacetboxDrag {
        None,
        InRegion,
        LeftRegion
    };

    /// Asks each toolbar in turn until one gives true. It may add and remove toolbars.
    template <typename Question>
    bool AnyToolbar(const Question& question) const
    {
        for (std::size_t i = 0; i < toolbars.size(); ++i) {
            if (question(toolbars[i])) {
                return true;
            }
        }
        return false;
    }

    template <typename Action>
    void ForEachToolbar(const Action& action) const
    {
        AnyToolbar([&](Toolbar* toolbar) {
            action(toolbar);
            return false;
        });
    }

    // Null on a clean screen
    NavigationBar* ShownBar() const { return cleanScreen ? nullptr : navigationBar; }
    Facetbox* ShownCube() const { return cleanScreen ? nullptr : facetbox; }
    Gyrodial* ShownWheel() const { return cleanScreen ? nullptr : gyrodial; }

    // Wiring
    template <typename Part>
    void Connect(Part& part) const;
    void Wire(Tool& tool, bool withBall) const;
    bool CreateParts();
    bool CreateWheel();
    bool CreateWidgets();
    bool CreateController();
    bool CreateToolbars();
    void ShareHistory();
    void LendHistory(RewindHistory* history);
    void DropPivotBall();
    void PutActiveToolAway();
    void SetPlayingBack(bool playing);
    bool IsStoryPlaying() const { return storyboard && reelcastPlayback; }

    // Ending what runs
    void CancelFacetboxGesture();
    void CancelLeftPress();
    void CancelMouseNavigation();
    void StopEverything();

    // Events
    void NotePointer(int x, int y);
    template <typename Part>
    bool NoteWrapping(bool consumed, Part* const& part);
    bool MoveOverFacetbox(int x, int y);
    void FollowFacetboxDrag();
    void ReturnPointerToPress();
    void EndFacetboxDrag(bool returnPointer = false);
    bool IsAnythingDragged() const;
    bool IsMouseOnCubeOrCompass() const;
    bool IsMouseOnBarOrRibbon() const;
    bool DoesStoryboardHaveMouse() const;
    bool OfferKey(KeyID key, bool down);
    void UpdateControllerEnabled();
    void EnableController(bool enable);
    void SetMouseNavigationActive(bool active);

    // Mouse navigation
    Tool* ToolOf(MouseNavigation kind) const;
    bool BeginMouseDrag(MouseNavigation kind, StringID label);
    void StartMouseNavigation(MouseNavigation kind, StringID label);
    bool EndMouseNavigation(MouseNavigation kind);
    void SwitchMiddleMouseNavigation(bool (ViewManager::*begin)());
    void HideWheelForNavigation();
    void ReturnFromMouseNavigation();
    void FinishWheelZoom();

    // Drawing and layout
    void DrawMouseTools();
    void DrawActiveTool();
    void DrawWheel();
    void DrawCube();
    CursorID CursorOverCube(Facetbox& cube) const;
    Toolbar* BarToolbar() const;
    std::optional<double> RibbonOver(bool right, double width) const;
    void ShareViewportSize();
    void ShowCubeToBar();
    void UpdateBarItems();
    void LayOutCube();
    void LayOutBar();
    void LayOutWheel();
    void LayOutStoryboard();

    // Camera commands
    template <typename Move>
    bool RecordMove(const Move& beginMove);
    template <typename Move>
    bool RecordFit(const Move& beginFit);

    CameraOperations* cameraOperations = nullptr;
    Renderer* renderer = nullptr;
    Cam3DController* cam3DController = nullptr;
    NavigationBar* navigationBar = nullptr;
    Gyrodial* gyrodial = nullptr;
    Storyboard* storyboard = nullptr;
    Facetbox* facetbox = nullptr;
    std::vector<Toolbar*> toolbars;
    bool wired = false;        ///< From `Create` to `Destroy` the widgets hold the history and the ball.
    bool changingLife = false; ///< One of those two is running.

    std::map<int, std::unique_ptr<Tool>> tools;
    int activeToolId = 0;
    Tool* activeTool = nullptr;

    // These three do nothing until `Create` has wired them, along with a wheel.
    std::unique_ptr<OrbitTool> orbitTool;
    std::unique_ptr<PanTool> panTool;
    std::unique_ptr<MouseWheelZoomTool> mouseWheelZoomTool;

    std::unique_ptr<PivotBall> pivotBall;
    ViewManagerRewindShotObserver rewindShotObserver;
    std::unique_ptr<ViewManagerStoryboardObserver> storyboardObserver;
    std::unique_ptr<ViewManagerGyrodialObserver> gyrodialObserver;
    std::unique_ptr<ViewManagerFacetboxObserver> facetboxObserver;

    int viewportWidth = 0;
    int viewportHeight = 0;

    int mouseX = -1;
    int mouseY = -1;
    int mouseWheelDelta = 0;
    int mouseDownX = 0;
    int mouseDownY = 0;
    bool leftMouseDown = false;
    bool middleMouseDown = false;
    bool rightMouseDown = false;
    bool shiftKeyDown = false;
    bool ctrlKeyDown = false;
    bool leftPressHandled = false; ///< The press was offered, so its release will be.
    bool middlePressHandled = false;
    struct {
        bool bar = false;
        bool cube = false;
        bool wheel = false;
    } pressOffers; ///< Which of those that a clean screen hides were offered the press, and so its release.
    bool cursorWrapping = false;
    bool controllerHeldOff = false; ///< By a press or a story, rather than by the host.
    FacetboxDrag facetboxDrag = FacetboxDrag::None;

    MouseNavigation mouseNavigation = MouseNavigation::None;
    SharedText mouseNavigationLabel;
    Vector2 savedGyrodialOffset; ///< From the pointer to the hidden wheel's centre.

    int ribbonWidth = 0;
    int ribbonHeight = 0;
    bool ribbonVisible = false;
    bool cleanScreen = false;
    bool reelcastPlayback = false;
    std::wstring emptyTooltip;
};

} // namespace Orvanto
