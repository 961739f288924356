#pragma once

#include <Orvanto/camera/Cam3DControllerParameters.h>
#include <Orvanto/camera/Timer.h>
#include <Orvanto/interaction/Gesture.h>
#include <Orvanto/interaction/ObserverSet.h>

#include <cstdint>
#include <map>
#include <memory>

namespace Orvanto {

class Cam3DController;
class Cam3DHideHUDTimer;

/// What a button of a 3D mouse does. The custom ones are only reported to the observers.
enum Cam3DControllerKeyID : std::int32_t {
    ID_C3DKEY_NONE = 0,
    ID_C3DKEY_TOP = 1,
    ID_C3DKEY_BOTTOM = 2,
    ID_C3DKEY_RIGHT = 3,
    ID_C3DKEY_LEFT = 4,
    ID_C3DKEY_BACK = 5,
    ID_C3DKEY_FRONT = 6,
    ID_C3DKEY_HOME = 7,
    ID_C3DKEY_ROTATE_NEG90 = 8,
    ID_C3DKEY_ROTATE_POS90 = 9,
    ID_C3DKEY_HISTORY_FORWARD = 10,
    ID_C3DKEY_HISTORY_BACK = 11,
    ID_C3DKEY_CUSTOM_12 = 12,
    ID_C3DKEY_CUSTOM_13 = 13,
    ID_C3DKEY_CUSTOM_14 = 14,
    ID_C3DKEY_FIT = 15,
    ID_C3DKEY_CUSTOM_16 = 16,
    ID_C3DKEY_CUSTOM_17 = 17,
    ID_C3DKEY_CUSTOM_18 = 18,
    ID_C3DKEY_CUSTOM_19 = 19,
    ID_C3DKEY_CUSTOM_20 = 20,
    ID_C3DKEY_PAN_MODE = 21, ///< Into pan mode, and back out of it.
};

/// Hears what the 3D mouse does. Register it with `Cam3DController::AddObserver`.
class ORVANTO_API Cam3DControllerObserver {
public:
    virtual ~Cam3DControllerObserver() = default;

    /// A sample as it moves the camera: past the dead zone, and scaled.
    virtual void OnInput(double tx, double ty, double tz, double rx, double ry, double rz) = 0;

    /// After the button's own action, if it has one.
    virtual void OnKeyDown(Cam3DControllerKeyID key) = 0;
    virtual void OnKeyUp(Cam3DControllerKeyID key) = 0;

    virtual void OnNavigationModeChanged(Cam3DControllerParameters::NavigationMode mode) = 0;

protected:
    explicit Cam3DControllerObserver(Cam3DController* observed) : controller(observed) {}

    Cam3DController* GetController() const { return controller; }

private:
    Cam3DController* controller;
};

/// Closes the history record of a button's move when the move ends.
using Cam3DControllerRewindShotObserver = RewindRecord;

/// Steers the camera with a six-axis 3D mouse. The host reads the device and passes on what it reads:
///
///     viewManager.SetCam3DController(&controller);
///     controller.MapKey(deviceFitButton, ID_C3DKEY_FIT);
///
///     controller.On3DControllerInput(translation, rotation);  // each sample, and zeros when the cap comes to rest
///     controller.On3DControllerKeyDown(button);
///
/// It borrows its engine, renderer, history and ball. A running motion is cut short by `Destroy`, by destruction, and
/// by giving it another engine, history or ball; one of these must come before any of those three is deleted.
class ORVANTO_API Cam3DController {
public:
    using NavigationMode = Cam3DControllerParameters::NavigationMode;
    using CameraDirection = ViewAlignShotParameters::CameraDirection;

    Cam3DController();

    /// A copy has the settings, keys, observers and wiring. It is idle, and needs its own `Create`.
    Cam3DController(const Cam3DController& other);
    Cam3DController& operator=(const Cam3DController& other);
    virtual ~Cam3DController();

    virtual void SetPivotBall(PivotBall* ball);
    virtual PivotBall* GetPivotBall() const { return pivotBall; }
    virtual void SetRenderer(Renderer* newRenderer);
    virtual Renderer* GetRenderer() const { return renderer; }

    /// Obtains the warnings' icons. False without a renderer.
    virtual bool Create();

    /// Stops whatever it has set moving, and returns the icons. False without a renderer.
    virtual bool Destroy();

    /// Draws the message, if there is one.
    virtual void Draw();

    /// Whether the cap is deflected and moving the camera. One such motion is one history element.
    virtual bool IsOperating() const { return gesture.Runs(OPERATION_TYPE_CAM3D_CONTROLLER); }

    /// Disabling ends a running motion.
    virtual void SetEnabled(bool enable);
    virtual bool GetEnabled() const { return enabled; }

    /// A change ends a running motion. A value that is no mode is ignored.
    virtual void SetNavigationMode(NavigationMode mode);

    /// Into pan mode, or back to the mode before it.
    virtual void Toggle2DNavigationMode();

    /// One sample in the device's own units, which is shaped in place. The first one past the dead zone only starts the
    /// motion, and not while a shot runs. False only while disabled.
    virtual bool On3DControllerInput(Vector3& translation, Vector3& rotation);

    /// `key` is the device's code. False while disabled and for a button that isn't mapped; a press also needs the
    /// engine.
    virtual bool On3DControllerKeyDown(int key);
    virtual bool On3DControllerKeyUp(int key);

    void SetOrvanto(CameraOperations* engine);
    CameraOperations* GetOrvanto() const { return cameraOperations; }
    void SetRewindHistory(RewindHistory* history);
    RewindHistory* GetRewindHistory() const { return rewindHistory; }

    /// Shows a borrowed icon near the bottom edge. Null shows none.
    void SetHUDMessage(DynamicIcon2D* message) { hudMessage = message; }

    /// False for null.
    bool AddObserver(Cam3DControllerObserver* observer) { return observers.Add(observer); }
    void RemoveObserver(Cam3DControllerObserver* observer) { observers.Remove(observer); }

    /// Gives a button of the device a meaning, in place of any it had. False for a value that is no key.
    bool MapKey(int key, Cam3DControllerKeyID id);

    // The settings, as `Cam3DControllerParameters` describes them

    NavigationMode GetNavigationMode() const { return parameters.GetNavigationMode(); }
    double GetSensitivity() const { return parameters.GetSensitivity(); }
    void SetSensitivity(double sensitivity) { parameters.SetSensitivity(sensitivity); }
    double GetInputThreshold() const { return parameters.GetInputThreshold(); }
    void SetInputThreshold(double threshold) { parameters.SetInputThreshold(threshold); }
    int GetPivotBallThreshold() const { return parameters.GetPivotBallThreshold(); }
    void SetPivotBallThreshold(int inputs) { parameters.SetPivotBallThreshold(inputs); }
    bool GetEnableRotation() const { return parameters.GetEnableRotation(); }
    void SetEnableRotation(bool enable) { parameters.SetEnableRotation(enable); }
    bool GetEnableTranslation() const { return parameters.GetEnableTranslation(); }
    void SetEnableTranslation(bool enable) { parameters.SetEnableTranslation(enable); }
    bool GetKeepSceneUpright() const { return parameters.GetKeepSceneUpright(); }
    void SetKeepSceneUpright(bool keep) { parameters.SetKeepSceneUpright(keep); }
    void GetTranslationMultipliers(NavigationMode mode, double out[3]) const;
    void SetTranslationMultipliers(NavigationMode mode, const double in[3]);
    void GetRotationMultipliers(NavigationMode mode, double out[3]) const;
    void SetRotationMultipliers(NavigationMode mode, const double in[3]);

    /// The engine's `toolSelectionSensitivity`. False, and not to be set, without an engine.
    bool GetSelectionSensitivity() const;
    void SetSelectionSensitivity(bool sensitive);

protected:
    // The buttons' animated moves. Each is false without an engine.

    virtual bool AlignToView(CameraDirection direction);
    virtual bool FitToView();
    virtual bool GoToHomeView();

    /// Rolls the view about its own axis.
    virtual bool RotateView(double degrees);

    /// Also false without a history and at its ends. The step itself is not recorded.
    virtual bool StepHistory(bool forward);

    /// Takes off the dead zone, and scales by the sensitivity and the mode's multipliers.
    void AdjustInput(Vector3& translation, Vector3& rotation) const;
    static void AdjustInputParameter(double sensitivity, double threshold, double& value);

    bool Begin3DControllerOperation();
    bool Perform3DControllerOperation(Vector3& translation, Vector3& rotation);
    bool End3DControllerOperation();

    /// False for walking or flying in a view that is, or may turn, orthographic.
    bool IsValidMode() const;
    bool ShouldKeepSceneUpright() const;

    /// Lends the engine the mode and the upright setting for the motion, and takes them back. False without an engine
    /// or a motion.
    bool SetApplicationParameters();
    bool RestoreApplicationParameters();

    /// The `CameraDirection` along which the camera looks exactly, or -1.
    int GetAlignDir() const;

private:
    bool MovesTheViewer() const;
    bool EnsureValidMode();
    void ObtainWarnings(Renderer* from);
    void ClearMessage();
    void UpdatePivotBall(PivotBall& ball);
    void RunKeyAction(Cam3DControllerKeyID id);
    bool BeginAlignedMove(int direction, double rollDegrees);
    template <typename Move>
    bool RecordMove(const Move& beginMove, bool intoHistory);
    void StopMoving();

    /// `ball` is the one to hide, as the controller's own ball can't be asked for while it is destroyed.
    void StopMoving(PivotBall* ball);
    bool EndMotion(PivotBall* ball);

    Cam3DControllerParameters parameters;
    ObserverSet<Cam3DControllerObserver> observers;
    bool enabled = true;
    CameraOperations* cameraOperations = nullptr;
    RewindHistory* rewindHistory = nullptr;
    PivotBall* pivotBall = nullptr;
    Renderer* renderer = nullptr;
    std::map<int, Cam3DControllerKeyID> keyMap;
    NavigationMode previousNavigationMode = Cam3DControllerParameters::NAVMODE_OBJECT;

    Gesture gesture;
    Cam3DControllerRewindShotObserver rewindShotObserver;
    unsigned stops = 0; ///< Counts the calls of `StopMoving`, so that a move can tell it was stopped as it began.
    int rotationEventCount = 0; ///< Samples in a row that rotated.
    Timer pivotBallTimer;       ///< Runs from the first sample that didn't.

    SharedText walkWarningHUD;
    SharedText flyWarningHUD;
    DynamicIcon2D* hudMessage = nullptr;
    std::unique_ptr<Cam3DHideHUDTimer> hideHUDTimer;
};

} // namespace Orvanto
