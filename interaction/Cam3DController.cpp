#include <Orvanto/interaction/Cam3DController.h>

#include "camera/EngineCalls.h"
#include "interaction/OverlayPass.h"
#include "interaction/Pivot.h"

#include <Orvanto/interaction/PivotBall.h>

#include <utility>

namespace Orvanto {

namespace {

constexpr double warningSeconds = 0.5;

Vector3 Scaled(const Vector3& v, const double (&factors)[3])
{
    return {v.x * factors[0], v.y * factors[1], v.z * factors[2]};
}

} // namespace

class Cam3DHideHUDTimer final : public IntervalTimer {
public:
    explicit Cam3DHideHUDTimer(Cam3DController& owner) : controller(owner) {}

    void OnTimer() override
    {
        controller.SetHUDMessage(nullptr);
        RequestRedraw(controller.GetOrvanto());
    }

private:
    Cam3DController& controller;
};

Cam3DController::Cam3DController() : hideHUDTimer(std::make_unique<Cam3DHideHUDTimer>(*this)) {}

Cam3DController::Cam3DController(const Cam3DController& other) : Cam3DController()
{
    *this = other;
}

Cam3DController& Cam3DController::operator=(const Cam3DController& other)
{
    if (this != &other) {
        StopMoving();
        ObtainWarnings(nullptr);
        parameters = other.parameters;
        observers = other.observers;
        enabled = other.enabled;
        cameraOperations = other.cameraOperations;
        rewindHistory = other.rewindHistory;
        pivotBall = other.pivotBall;
        renderer = other.renderer;
        keyMap = other.keyMap;
        previousNavigationMode = other.previousNavigationMode;
    }
    return *this;
}

Cam3DController::~Cam3DController()
{
    // A subclass is gone by now, and with it whatever other ball it named.
    StopMoving(pivotBall);
}

void Cam3DController::StopMoving()
{
    StopMoving(GetPivotBall());
}

void Cam3DController::StopMoving(PivotBall* ball)
{
    ++stops;
    EndMotion(ball);
    rewindShotObserver.Close();
}

void Cam3DController::SetOrvanto(CameraOperations* engine)
{
    if (cameraOperations != engine) {
        StopMoving();
        cameraOperations = engine;
    }
}

void Cam3DController::SetRewindHistory(RewindHistory* history)
{
    if (rewindHistory != history) {
        StopMoving();
        rewindHistory = history;
    }
}

void Cam3DController::SetPivotBall(PivotBall* ball)
{
    // As a tool does: the new ball is held before the motion ends, in case whoever hears of the end destroys it.
    if (std::exchange(pivotBall, ball) != ball) {
        End3DControllerOperation();
    }
}

void Cam3DController::SetRenderer(Renderer* newRenderer)
{
    if (newRenderer != renderer && (walkWarningHUD || flyWarningHUD)) {
        ObtainWarnings(newRenderer);
    }
    renderer = newRenderer;
}

/// In place of those held, one of which may be showing. Null only gives them back.
void Cam3DController::ObtainWarnings(Renderer* from)
{
    ClearMessage();
    walkWarningHUD = ShareText(from, ID_STR_3DCONNEXION_HUD_WALK_WARN);
    flyWarningHUD = ShareText(from, ID_STR_3DCONNEXION_HUD_FLY_WARN);
}

bool Cam3DController::Create()
{
    if (!renderer) {
        return false;
    }
    ObtainWarnings(renderer);
    renderer->ApplyTextureUsage();
    return true;
}

bool Cam3DController::Destroy()
{
    StopMoving();
    ObtainWarnings(nullptr);
    if (!renderer) {
        return false;
    }
    renderer->ApplyTextureUsage();
    return true;
}

void Cam3DController::Draw()
{
    OverlayPass(renderer, cameraOperations).DrawMessage(hudMessage);
}

void Cam3DController::ClearMessage()
{
    hudMessage = nullptr;
    hideHUDTimer->Stop();
}

// Settings

void Cam3DController::SetEnabled(bool enable)
{
    // First, so that whoever hears of the motion's end has the last word: it may enable the mouse again, and a push
    // that it sends begins no motion that nothing would end.
    enabled = enable;
    if (!enable) {
        End3DControllerOperation();
    }
}

void Cam3DController::SetNavigationMode(NavigationMode mode)
{
    const NavigationMode before = GetNavigationMode();
    if (mode == before) {
        return;
    }
    if (mode == Cam3DControllerParameters::NAVMODE_PAN) {
        previousNavigationMode = before;
    }
    // A mode that the settings refuse still ends the motion; the observers hear only of a mode that was taken.
    End3DControllerOperation();
    parameters.SetNavigationMode(mode);
    if (GetNavigationMode() == mode) {
        observers.Notify(&Cam3DControllerObserver::OnNavigationModeChanged, mode);
    }
}

void Cam3DController::Toggle2DNavigationMode()
{
    const bool panning = GetNavigationMode() == Cam3DControllerParameters::NAVMODE_PAN;
    SetNavigationMode(panning ? previousNavigationMode : Cam3DControllerParameters::NAVMODE_PAN);
}

void Cam3DController::GetTranslationMultipliers(NavigationMode mode, double out[3]) const
{
    parameters.GetTranslationMultipliers(mode, out);
}

void Cam3DController::SetTranslationMultipliers(NavigationMode mode, const double in[3])
{
    parameters.SetTranslationMultipliers(mode, in);
}

void Cam3DController::GetRotationMultipliers(NavigationMode mode, double out[3]) const
{
    parameters.GetRotationMultipliers(mode, out);
}

void Cam3DController::SetRotationMultipliers(NavigationMode mode, const double in[3])
{
    parameters.SetRotationMultipliers(mode, in);
}

bool Cam3DController::GetSelectionSensitivity() const
{
    return cameraOperations && cameraOperations->GetApplicationParameters().toolSelectionSensitivity;
}

void Cam3DController::SetSelectionSensitivity(bool sensitive)
{
    if (cameraOperations) {
        cameraOperations->GetApplicationParameters().toolSelectionSensitivity = sensitive;
    }
}

/// Walking and flying move the viewer, where the other modes move the scene.
bool Cam3DController::MovesTheViewer() const
{
    return GetNavigationMode() == Cam3DControllerParameters::NAVMODE_WALK ||
           GetNavigationMode() == Cam3DControllerParameters::NAVMODE_FLY;
}

bool Cam3DController::ShouldKeepSceneUpright() const
{
    return GetNavigationMode() != Cam3DControllerParameters::NAVMODE_OBJECT || GetKeepSceneUpright();
}

// Motion

bool Cam3DController::On3DControllerInput(Vector3& translation, Vector3& rotation)
{
    if (!enabled) {
        return false;
    }
    if (!GetEnableRotation()) {
        rotation = {};
    }
    if (!GetEnableTranslation()) {
        translation = {};
    }
    AdjustInput(translation, rotation);

    if (translation == Vector3() && rotation == Vector3()) {
        End3DControllerOperation();
    } else if (IsOperating()) {
        Perform3DControllerOperation(translation, rotation);
    } else if (EnsureValidMode()) {
        Begin3DControllerOperation();
    } else {
        return true;
    }
    observers.Notify(&Cam3DControllerObserver::OnInput, translation.x, translation.y, translation.z, rotation.x,
                     rotation.y, rotation.z);
    return true;
}

void Cam3DController::AdjustInput(Vector3& translation, Vector3& rotation) const
{
    for (int axis = 0; axis < 3; ++axis) {
        AdjustInputParameter(GetSensitivity(), GetInputThreshold(), translation[axis]);
        AdjustInputParameter(GetSensitivity(), GetInputThreshold(), rotation[axis]);
    }
    // Pan mode has no rotation multipliers, and so keeps the zeros.
    double translationMultipliers[3] = {};
    double rotationMultipliers[3] = {};
    GetTranslationMultipliers(GetNavigationMode(), translationMultipliers);
    GetRotationMultipliers(GetNavigationMode(), rotationMultipliers);
    translation = Scaled(translation, translationMultipliers);
    rotation = Scaled(rotation, rotationMultipliers);
}

void Cam3DController::AdjustInputParameter(double sensitivity, double threshold, double& value)
{
    const bool deflected = std::isfinite(value) && std::abs(value) > threshold;
    value = deflected ? (value > threshold ? value - threshold : value + threshold) * sensitivity : 0;
}

bool Cam3DController::IsValidMode() const
{
    if (!cameraOperations || !MovesTheViewer()) {
        return true;
    }
    const CameraParameters& camera = cameraOperations->GetCameraParameters();
    return !IsOrthographic(camera) && !camera.autoProjection;
}

/// Switches to perspective where the mode needs it. Where that isn't allowed it warns, and gives false.
bool Cam3DController::EnsureValidMode()
{
    if (IsValidMode()) {
        return true;
    }
    if (!cameraOperations->GetApplicationParameters().autoSwitchProjection) {
        const bool walking = GetNavigationMode() == Cam3DControllerParameters::NAVMODE_WALK;
        hudMessage = (walking ? walkWarningHUD : flyWarningHUD).get();
        hideHUDTimer->Start(warningSeconds, false);
        cameraOperations->Refresh();
        return false;
    }
    // At once, with no blend of projections: the motion that follows starts from this very camera.
    CameraParameters camera = cameraOperations->GetCameraParameters();
    camera.projection = PROJECTION_PERSPECTIVE;
    camera.autoProjection = false;
    cameraOperations->SetCameraParameters(camera);
    ClearMessage();
    return true;
}

// The settings are lent for the motion's gesture, whose end gives back whatever is still lent. So a motion that
// whoever hears of the end of another begins, and that the end then cuts short too, leaves nothing of its own behind.
bool Cam3DController::SetApplicationParameters()
{
    if (!cameraOperations || !gesture.IsActive()) {
        return false;
    }
    gesture.Borrow(&ApplicationParameters::cam3DControllerMode, GetNavigationMode());
    gesture.Borrow(&ApplicationParameters::preserveOrbitUpDirection, ShouldKeepSceneUpright());
    gesture.Borrow(&ApplicationParameters::alignOrbitUpDirection, ShouldKeepSceneUpright());
    return true;
}

bool Cam3DController::RestoreApplicationParameters()
{
    gesture.ReturnSettings();
    return cameraOperations != nullptr;
}

bool Cam3DController::Begin3DControllerOperation()
{
    if (!cameraOperations || cameraOperations->IsShotActive()) {
        return false;
    }
    gesture.Begin(*cameraOperations, rewindHistory);
    if (!SetApplicationParameters()) {
        gesture.End();
        return false;
    }
    rotationEventCount = 0;
    pivotBallTimer.Reset();
    gesture.OpenRecord();
    gesture.BeginOperation(OPERATION_TYPE_CAM3D_CONTROLLER);
    return true;
}

bool Cam3DController::Perform3DControllerOperation(Vector3& translation, Vector3& rotation)
{
    if (!IsOperating()) {
        return false;
    }
    if (MovesTheViewer()) {
        rotation = -rotation;
    }
    rotationEventCount = rotation == Vector3() ? 0 : SaturateToInt(rotationEventCount + 1.0);
    if (PivotBall* const ball = GetPivotBall()) {
        UpdatePivotBall(*ball);
    }
    cameraOperations->UpdateOperationParams(translation, rotation, OPERATION_TYPE_CAM3D_CONTROLLER);
    return true;
}

/// A cap that is pushed also twists a little, so the ball waits for a steady rotation and outlasts a pause in it.
void Cam3DController::UpdatePivotBall(PivotBall& ball)
{
    if (rotationEventCount > GetPivotBallThreshold() &&
        GetNavigationMode() == Cam3DControllerParameters::NAVMODE_OBJECT) {
        if (!ball.IsVisible()) {
            PlacePivotBall(&ball, cameraOperations->GetCameraParameters());
            ball.SetLabel(ID_STR_GD_LBL_BALL_PIVOT);
        }
        // The gesture hides it however the motion ends, and before the history hears of the end.
        gesture.ShowPivotBall(&ball);
        pivotBallTimer.Reset();
    } else if (rotationEventCount == 0 && ball.IsVisible()) {
        pivotBallTimer.End();
        if (pivotBallTimer.lastInterval == 0) {
            pivotBallTimer.Start();
        } else if (pivotBallTimer.lastInterval > parameters.GetPivotBallHideDelay()) {
            gesture.AdoptPivotBall(&ball);
            gesture.HidePivotBall();
            pivotBallTimer.Reset();
        }
    }
}

bool Cam3DController::End3DControllerOperation()
{
    return EndMotion(GetPivotBall());
}

bool Cam3DController::EndMotion(PivotBall* ball)
{
    RestoreApplicationParameters();
    if (!gesture.IsActive()) {
        return false;
    }
    // The ball goes with the motion, whoever showed it, and it goes before the history hears of the end: whoever hears
    // that may take this controller out, and its ball with it. The cap is let go of only after the history has the
    // motion's last camera.
    gesture.AdoptPivotBall(ball);
    gesture.EndRecordFirst([](CameraOperations& engine) {
        engine.UpdateOperationParams(Vector3(), Vector3(), OPERATION_TYPE_CAM3D_CONTROLLER);
    });
    return true;
}

} // namespace Orvanto
