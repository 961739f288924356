// The wheel's wiring, its life, and opening, closing and drawing it. Observers may call anything while they are told,
// and cancelling a gesture tells some. So each operation cancels first and notifies last.

#include <Orvanto/wheel/Gyrodial.h>

#include "camera/EngineCalls.h"
#include "camera/ScopedFlag.h"
#include "interaction/OverlayPass.h"
#include "wheel/ActionTimer.h"
#include "wheel/HeldResources.h"

#include <Orvanto/interaction/PivotBall.h>
#include <Orvanto/interaction/RewindHistory.h>

#include <optional>

namespace Orvanto {
namespace {

constexpr double reactivateMessageSeconds = 3;
constexpr double tooltipPollSeconds = 0.5;

constexpr bool IsWheel(Gyrodial::WheelType type)
{
    return Gyrodial::WHEEL_TYPE_VIEW_OBJECT <= type && type < Gyrodial::WHEEL_TYPE_COUNT;
}

void PutAway(TrackMenu* menu)
{
    if (menu) {
        menu->SetVisible(false);
        menu->SetActive(false);
    }
}

void SetModifier(TrackMenu& menu, KeyID key, bool known, bool held)
{
    if (known != held) {
        held ? menu.OnKeyDown(key) : menu.OnKeyUp(key);
    }
}

/// A thumbnail means nothing to any renderer but its maker. The filmstrip asks for new ones.
void ChangeRenderer(RewindHistory& history, Renderer* renderer)
{
    for (int i = 0; i < history.GetElementCount(); ++i) {
        history.SetElementThumbnail(i, nullptr);
    }
    history.SetRenderer(renderer);
}

} // namespace

template <typename Action>
void Gyrodial::ForEachMenu(const Action& action)
{
    for (TrackMenu& menu : trackMenus) {
        action(menu);
    }
    if (welcomeTrackMenu) {
        action(*welcomeTrackMenu);
    }
}

Gyrodial::Gyrodial()
    : reactivateMessage(std::make_unique<HeldResources>()),
      history(std::make_unique<RewindHistory>()),
      welcomeImages(MakeWelcomeImages()),
      closeHUDTimer(std::make_unique<ActionTimer>([this] { RequestRedraw(cameraOperations); })),
      tooltipTimer(std::make_unique<ActionTimer>([this] {
          if (activeTrackMenu && activeTrackMenu->UpdateTooltip()) {
              RequestRedraw(cameraOperations);
          }
      })),
      welcomeTrackMenu(std::make_unique<TrackMenu>())
{
    reactivateMessage->Need(ID_STR_GD_HUD_REACTIVATE);
    ForEachMenu([this](TrackMenu& menu) { menu.ownerApplies = &switching; });
    UpdateSettings();
}

Gyrodial::~Gyrodial()
{
    if (TrackMenu* const menu = std::exchange(activeTrackMenu, nullptr)) {
        menu->CancelGesture();
    }
}

// Wiring

void Gyrodial::SetOrvanto(CameraOperations* engine)
{
    if (engine == cameraOperations) {
        return;
    }
    CancelGesture();
    cameraOperations = engine;
    history->SetOrvanto(engine);
    if (ownPivotBall) {
        ownPivotBall->SetOrvanto(engine);
    }
    ForEachMenu([this](TrackMenu& menu) { menu.SetOrvanto(cameraOperations); });
}

void Gyrodial::SetRenderer(Renderer* newRenderer)
{
    if (newRenderer == renderer) {
        return;
    }
    CancelGesture();
    renderer = newRenderer;
    ChangeRenderer(*history, renderer);
    if (ownPivotBall) {
        ownPivotBall->SetRenderer(renderer);
    }
    reactivateMessage->Hold(created ? renderer : nullptr);
    ForEachMenu([this](TrackMenu& menu) { menu.SetRenderer(renderer); });
}

void Gyrodial::SetPivotBall(PivotBall* ball)
{
    if (ball != pivotBall) {
        // The new one first, in case an observer answers with another press.
        pivotBall = ball;
        CancelGesture();
    }
}

PivotBall* Gyrodial::InstantiatePivotBall()
{
    auto* const ball = new PivotBall;
    ball->SetOrvanto(cameraOperations);
    ball->SetRenderer(renderer);
    return ball;
}

void Gyrodial::SetViewportSize(int width, int height)
{
    ForEachMenu([=](TrackMenu& menu) { menu.SetViewportSize(width, height); });
    history->SetViewportSize(width, height);
}

// Life

bool Gyrodial::Create()
{
    if (created) {
        destroyedByObserver = false;
        Gyrodial::Destroy();
        if (destroyedByObserver) {
            return false;
        }
    }
    // A wheel that went during a press still takes that press's release, but a new one was not offered it.
    created = true;
    pressTaken = swallowNextRelease = modifierAAtPress = modifierBAtPress = false;
    history->SetRenderer(renderer);
    reactivateMessage->Hold(renderer);

    bool ok = CreatePivotBall();
    for (int type = 0; ok && type < WHEEL_TYPE_COUNT; ++type) {
        ok = trackMenus[type].Create() && InitRegions(static_cast<WheelType>(type));
    }
    ok = CreateWelcome(ok) && ok;

    SwapSectors(ID_KEY_SHIFT, shiftHeld);
    SwapSectors(ID_KEY_CTRL, ctrlHeld);
    UpdateSettings();
    if (activeTrackMenu) {
        // A wheel opened before it was made has just been given its regions.
        ApplyTextureUsage();
    }
    return ok;
}

bool Gyrodial::CreatePivotBall()
{
    if (pivotBall) {
        return true;
    }
    ownPivotBall.reset(InstantiatePivotBall());
    pivotBall = ownPivotBall.get();
    return !pivotBall || pivotBall->Create();
}

bool Gyrodial::Destroy()
{
    destroyedByObserver = destroying;
    const ScopedFlag applyOnce(switching);
    {
        // Observers hear of the gesture's end and the history's. They can't answer by opening a wheel.
        const ScopedFlag stayClosed(destroying);
        CancelGesture();
        PutAway(std::exchange(activeTrackMenu, nullptr));
        history->ClearHistory();
    }

    // A record that is still being made must not leave a thumbnail behind.
    ChangeRenderer(*history, nullptr);

    created = false;
    pressOnWheel = overWelcomeItem = false;
    tooltipTimer->Stop();
    closeHUDTimer->Stop();
    bool ok = true;
    ForEachMenu([&](TrackMenu& menu) { ok = menu.Destroy() && ok; });

    if (const std::unique_ptr<PivotBall> ball = std::move(ownPivotBall)) {
        if (pivotBall == ball.get()) {
            pivotBall = nullptr;
        }
        ball->Destroy();
    }
    reactivateMessage->Hold(nullptr);
    ApplyTextureUsage();
    return ok;
}

// Opening and closing

Gyrodial::WheelType Gyrodial::GetActiveWheel()
{
    return activeTrackMenu ? static_cast<WheelType>(activeTrackMenu - trackMenus.data()) : WHEEL_TYPE_NONE;
}

void Gyrodial::SetDefaultWheelType(WheelType type)
{
    if (!activeTrackMenu && IsWheel(type)) {
        defaultWheelType = type;
    }
}

void Gyrodial::SetActiveWheel(WheelType type)
{
    if (destroying) {
        return;
    }
    // A value that names no wheel leaves the open one, or none, as it is, and shows and sizes it all the same.
    TrackMenu* const wanted = IsWheel(type) ? &trackMenus[type] : type == WHEEL_TYPE_NONE ? nullptr : activeTrackMenu;
    const bool wasCreated = created;
    if (wanted != activeTrackMenu) {
        CancelGesture();
    }
    if (wasCreated && !created) {
        return;
    }

    std::optional<ScopedFlag> applyingOnce(std::in_place, switching);
    TrackMenu* const former = std::exchange(activeTrackMenu, wanted);
    if (IsWheel(type) && !Open(type)) {
        // An observer that heard of the welcome screen has chosen another wheel meanwhile, or none.
        if (former != activeTrackMenu) {
            PutAway(former);
        }
        ApplyTextureUsage();
        return;
    }
    if (type == WHEEL_TYPE_NONE) {
        Close();
    }

    TrackMenu* const shown = activeTrackMenu;
    const bool changed = former != shown;
    if (changed) {
        PutAway(former);
        if (shown) {
            // While another wheel had the input, this one heard nothing of the pointer. Told while still hidden, it
            // opens centred on it.
            shown->OnMouseMove(mouseX, mouseY);
            if (renderer && shown->GetEnabled()) {
                renderer->SetCursorID(shown->GetCursorID());
            }
        }
    }
    if (shown) {
        shown->SetVisible(true);
        Resize(GetActiveWheel());
    }
    // Applied once for the whole switch, the uses unload all that goes before they load what comes, and what both
    // wheels draw stays loaded. Whoever hears of the switch finds the menus applying their own again.
    applyingOnce.reset();
    ApplyTextureUsage();
    RequestRedraw(cameraOperations);

    if (changed && activeTrackMenu == shown) {
        shown ? observers.Notify(&GyrodialObserver::OnActiveWheelChanged, type)
              : observers.Notify(&GyrodialObserver::OnWheelClosed);
    }
}

void Gyrodial::ApplyTextureUsage() const
{
    if (renderer) {
        renderer->ApplyTextureUsage();
    }
}

bool Gyrodial::Open(WheelType type)
{
    TrackMenu& menu = *activeTrackMenu;
    const bool wasCreated = created;
    SetModifier(menu, ID_KEY_SHIFT, menu.IsModifierADown(), shiftHeld);
    SetModifier(menu, ID_KEY_CTRL, menu.IsModifierBDown(), ctrlHeld);
    defaultWheelType = type;
    if (welcomeTrackMenu) {
        DismissWelcome();
        observers.Notify(&GyrodialObserver::OnWelcomeClosed);
        if (activeTrackMenu != &menu || (wasCreated && !created)) {
            return false;
        }
    }
    closeHUDTimer->Stop();
    tooltipTimer->Start(tooltipPollSeconds, true);
    return true;
}

void Gyrodial::Close()
{
    pressOnWheel = false;
    tooltipTimer->Stop();
    if (created && parameters.showMessages) {
        closeHUDTimer->Start(reactivateMessageSeconds, false);
    }
}

void Gyrodial::DismissWelcome()
{
    overWelcomeItem = false;
    PutAway(welcomeTrackMenu.get());
    if (welcomeTrackMenu) {
        welcomeTrackMenu->SetEnabled(false);
    }
}

void Gyrodial::SetEnabled(bool enabled)
{
    for (TrackMenu& menu : trackMenus) {
        if (!menu.IsLeftButtonDown()) {
            menu.SetEnabled(enabled);
        }
    }
}

void Gyrodial::SetVisible(bool show)
{
    if (std::exchange(visible, show) == show) {
        return;
    }
    RequestRedraw(cameraOperations);
    if (!show) {
        CancelGesture();
    }
}

bool Gyrodial::OpenMenu()
{
    return visible && activeTrackMenu && activeTrackMenu->OpenMenu();
}

// Drawing

void Gyrodial::Draw()
{
    DrawPivotBall();
    DrawOverlay();
}

void Gyrodial::DrawPivotBall()
{
    if (visible && activeTrackMenu && pivotBall) {
        pivotBall->Draw();
    }
}

void Gyrodial::DrawOverlay()
{
    if (!visible) {
        return;
    }
    if (activeTrackMenu) {
        activeTrackMenu->Draw();
    } else if (closeHUDTimer->IsRunning() && parameters.showMessages) {
        DrawReactivateMessage();
    }
    if (IsWelcomeShown()) {
        welcomeTrackMenu->Draw();
    }
}

void Gyrodial::DrawReactivateMessage() const
{
    DynamicIcon2D* const message = reactivateMessage->Text(ID_STR_GD_HUD_REACTIVATE);
    if (message && cameraOperations) {
        const Viewport viewport(trackMenus.front().GetViewportWidth(), trackMenus.front().GetViewportHeight());
        OverlayPass(*renderer, viewport, cameraOperations->GetCameraParameters()).DrawMessage(message);
    }
}

} // namespace Orvanto
