// What the view manager holds, and how it wires, creates and destroys it.

#include "camera/ScopedFlag.h"
#include "facade/Adapters.h"
#include "facade/Widgets.h"

#include <utility>

namespace Orvanto {

namespace {

/// Null without a widget.
template <typename Observer, typename Widget>
std::unique_ptr<Observer> Observe(Widget* widget, ViewManager& manager)
{
    return widget ? std::make_unique<Observer>(widget, manager) : nullptr;
}

void Unwire(Tool& tool)
{
    tool.SetOrvanto(nullptr);
    tool.SetRenderer(nullptr);
    tool.SetRewindHistory(nullptr);
    tool.SetPivotBall(nullptr);
}

template <typename Widget>
bool DestroyIfSet(Widget* widget)
{
    return !widget || widget->Destroy();
}

} // namespace

ViewManager::ViewManager()
    : orbitTool(std::make_unique<OrbitTool>()),
      panTool(std::make_unique<PanTool>()),
      mouseWheelZoomTool(std::make_unique<MouseWheelZoomTool>())
{}

ViewManager::~ViewManager()
{
    if (wired) {
        StopEverything();
        DropPivotBall();
        gyrodial = nullptr;
        ShareHistory();
    }

    // After a `Destroy` the bar may be gone already.
    navigationBar = nullptr;
    ViewManager::RemoveAllTools();
}

void ViewManager::SetOrvanto(CameraOperations* engine)
{
    if (engine == cameraOperations) {
        return;
    }
    rewindShotObserver.Close();

    // After a `Destroy` the former engine may be gone already.
    if (wired) {
        SetMouseNavigationActive(false);
    }
    cameraOperations = engine;
}

void ViewManager::SetRenderer(Renderer* newRenderer)
{
    renderer = newRenderer;
}

void ViewManager::SetCam3DController(Cam3DController* controller)
{
    // It would miss the release or the stop that switches it on again.
    if (controllerHeldOff && controller != cam3DController) {
        EnableController(true);
    }
    if (wired && cam3DController && controller != cam3DController) {
        cam3DController->SetPivotBall(nullptr);
        Call(cam3DController, &Cam3DController::SetRewindHistory, nullptr);
    }
    cam3DController = controller;
}

void ViewManager::SetNavigationBar(NavigationBar* bar)
{
    if (wired && bar != navigationBar) {
        Call(navigationBar, &NavigationBar::CancelGesture);
        if (reelcastPlayback) {
            Call(BarToolbar(), &Toolbar::SetDisabled, false);
        }
    }
    navigationBar = bar;
}

void ViewManager::SetGyrodial(Gyrodial* wheel)
{
    if (wheel == gyrodial) {
        return;
    }
    gyrodialObserver.reset();
    CancelMouseNavigation();
    rewindShotObserver.Close();
    Call(gyrodial, &Gyrodial::CancelGesture);
    if (pivotBall && Call(gyrodial, &Gyrodial::GetPivotBall) == pivotBall.get()) {
        gyrodial->SetPivotBall(nullptr);
    }

    // They are not deleted, as the host may be calling from a notification that one of them caused.
    Unwire(*orbitTool);
    Unwire(*panTool);
    Unwire(*mouseWheelZoomTool);

    gyrodial = wheel;
    gyrodialObserver = Observe<ViewManagerGyrodialObserver>(wheel, *this);
    ShareHistory();
}

void ViewManager::SetStoryboard(Storyboard* newStoryboard)
{
    if (newStoryboard == storyboard) {
        return;
    }
    // While it is still heard, so that the end of its playback gives the cube and the bar back to the user.
    Call(storyboard, &Storyboard::StopPlayback);
    Call(storyboard, &Storyboard::CancelGesture);
    if (wired) {
        Call(storyboard, &Storyboard::SetRewindHistory, nullptr);
    }

    // One that is only just announcing its playback had none to stop.
    if (reelcastPlayback) {
        OnReelcastStopPlayback();
    }
    storyboard = newStoryboard;
    storyboardObserver = Observe<ViewManagerStoryboardObserver>(storyboard, *this);
}

void ViewManager::SetFacetbox(Facetbox* cube)
{
    if (cube == facetbox) {
        return;
    }
    CancelFacetboxGesture();
    if (wired) {
        Call(facetbox, &Facetbox::SetRewindHistory, nullptr);
    }
    if (facetbox && reelcastPlayback) {
        facetbox->GetParameters().disabled = false;
    }
    facetbox = cube;
    facetboxObserver = Observe<ViewManagerFacetboxObserver>(cube, *this);
}

bool ViewManager::AddToolbar(Toolbar* toolbar)
{
    if (toolbar) {
        std::erase(toolbars, toolbar);
        toolbars.push_back(toolbar);
    }
    return toolbar != nullptr;
}

bool ViewManager::RemoveToolbar(Toolbar* toolbar)
{
    if (std::erase(toolbars, toolbar) > 0 && wired) {
        toolbar->CancelGesture();
    }
    return toolbar != nullptr;
}

RewindHistory* ViewManager::GetRewindHistory() const
{
    return Call(gyrodial, &Gyrodial::GetHistory);
}

// Creating

template <typename Part>
void ViewManager::Connect(Part& part) const
{
    part.SetOrvanto(cameraOperations);
    part.SetRenderer(renderer);
    if constexpr (requires { part.SetRewindHistory(nullptr); }) {
        part.SetRewindHistory(GetRewindHistory());
    }
}

void ViewManager::Wire(Tool& tool, bool withBall) const
{
    Connect(tool);

    // Whoever hears that this cuts the tool's gesture short may destroy the ball, and it is taken back only from the
    // tools that are registered already. So the tool is handed the ball that stands until it holds that one.
    const auto ball = [&] { return withBall ? pivotBall.get() : nullptr; };
    while (tool.GetPivotBall() != ball()) {
        tool.SetPivotBall(ball());
    }
}

PivotBall* ViewManager::InstantiatePivotBall()
{
    auto* const ball = new PivotBall;
    Connect(*ball);
    return ball;
}

bool ViewManager::Create()
{
    if (changingLife || !cameraOperations || !renderer || !renderer->Create()) {
        return false;
    }
    const ScopedFlag creating(changingLife);
    const bool created = CreateParts();

    // An observer has called `Destroy`, which must also reach the parts that came after.
    if (!std::exchange(wired, true)) {
        Destroy();
        return false;
    }
    return created;
}

bool ViewManager::CreateParts()
{
    if (std::exchange(wired, true)) {
        StopEverything();
        DropPivotBall();
    }

    // A part that fails doesn't keep the next from being created.
    pivotBall.reset(InstantiatePivotBall());
    bool ok = !pivotBall || pivotBall->Create();
    ok &= CreateWheel();
    ok &= CreateWidgets();
    ok &= CreateController();
    if (!ok || !CreateToolbars()) {
        return false;
    }
    for (const auto& [id, tool] : tools) {
        Wire(*tool, true);
    }

    // The host need not tell the size again, and the bar's new toolbar has never heard it.
    if (viewportWidth != 0 || viewportHeight != 0) {
        ShareViewportSize();
    }
    return true;
}

bool ViewManager::CreateWheel()
{
    if (!gyrodial) {
        return true;
    }
    Connect(*gyrodial);
    gyrodial->SetPivotBall(pivotBall.get());
    if (navigationBar) {
        gyrodial->GetParameters().welcomeDisabled = true;
    }
    if (!gyrodial->Create()) {
        return false;
    }
    Wire(*orbitTool, true);
    Wire(*panTool, false);
    Wire(*mouseWheelZoomTool, true);
    return true;
}

bool ViewManager::CreateWidgets()
{
    bool ok = true;
    if (facetbox) {
        Connect(*facetbox);
        ok &= facetbox->Create();
    }
    if (storyboard) {
        Connect(*storyboard);
        ok &= storyboard->Create();
    }
    if (navigationBar) {
        // A bar refuses to be created twice.
        Connect(*navigationBar);
        ok &= BarToolbar() || navigationBar->Create();

        // A tool activated before the bar had items lights its own, unless whoever heard of the items took the bar.
        if (activeTool && navigationBar) {
            navigationBar->SetItemSelected(activeToolId, true);
        }
    }
    return ok;
}

bool ViewManager::CreateController()
{
    if (!cam3DController) {
        return true;
    }
    Cam3DController& controller = *cam3DController;
    controller.SetOrvanto(cameraOperations);
    controller.SetRewindHistory(GetRewindHistory());
    controller.SetPivotBall(pivotBall.get());
    controller.SetRenderer(renderer);
    return controller.Create();
}

bool ViewManager::CreateToolbars()
{
    bool ok = true;
    ForEachToolbar([&](Toolbar* toolbar) {
        Connect(*toolbar);
        ok &= toolbar->Create();
    });
    return ok;
}

// Destroying

bool ViewManager::Destroy()
{
    const ScopedFlag destroying(changingLife);
    StopEverything();
    bool ok = true;
    ForEachToolbar([&](Toolbar* toolbar) { ok &= toolbar->Destroy(); });
    PutActiveToolAway();
    DropPivotBall();

    // Their open records close before the wheel clears its history, and the wheel may then go before them.
    if (wired) {
        LendHistory(nullptr);
        wired = false;
    }
    ok &= DestroyIfSet(navigationBar);
    ok &= DestroyIfSet(storyboard);
    ok &= DestroyIfSet(facetbox);
    ok &= DestroyIfSet(gyrodial);
    ok &= DestroyIfSet(cam3DController);
    if (controllerHeldOff) {
        EnableController(true);
    }
    return ok;
}

void ViewManager::StopEverything()
{
    CancelMouseNavigation();
    CancelLeftPress();
    rewindShotObserver.Close();
    Call(storyboard, &Storyboard::StopPlayback);
}

void ViewManager::DropPivotBall()
{
    const std::unique_ptr<PivotBall> ball = std::move(pivotBall);
    if (!ball) {
        return;
    }
    const auto takeBack = [&](auto* holder) {
        if (holder && holder->GetPivotBall() == ball.get()) {
            holder->SetPivotBall(nullptr);
        }
    };
    takeBack(gyrodial);
    takeBack(cam3DController);
    takeBack(orbitTool.get());
    takeBack(mouseWheelZoomTool.get());
    for (const auto& [id, tool] : tools) {
        takeBack(tool.get());
    }
    ball->Destroy();
}

void ViewManager::ShareHistory()
{
    for (const auto& [id, tool] : tools) {
        tool->SetRewindHistory(GetRewindHistory());
    }
    if (wired) {
        LendHistory(GetRewindHistory());
    }
}

void ViewManager::LendHistory(RewindHistory* history)
{
    Call(facetbox, &Facetbox::SetRewindHistory, history);
    Call(storyboard, &Storyboard::SetRewindHistory, history);
    Call(cam3DController, &Cam3DController::SetRewindHistory, history);
}

// Playback

void ViewManager::OnReelcastStartPlayback()
{
    SetPlayingBack(true);
}

void ViewManager::OnReelcastStopPlayback()
{
    SetPlayingBack(false);

    // The click that started the story left the 3D mouse off, and no other click need follow.
    if (!leftMouseDown && !rightMouseDown) {
        UpdateControllerEnabled();
    }
}

void ViewManager::SetPlayingBack(bool playing)
{
    reelcastPlayback = playing;
    if (facetbox) {
        facetbox->GetParameters().disabled = playing;
    }

    // These come last, as they end drags, and whoever hears of that may stop the story again.
    Call(BarToolbar(), &Toolbar::SetDisabled, playing);
    if (reelcastPlayback) {
        CancelFacetboxGesture();
    }
}

} // namespace Orvanto
