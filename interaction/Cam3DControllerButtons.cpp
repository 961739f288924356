/*
 * Maps the device's keys to camera actions and runs them. A key press looks up its action in
 * `keyMap`, shuts motion input off while the action starts, and then tells the observers. The
 * actions that move the camera begin a shot on the engine through `RecordMove`, which has
 * `rewindShotObserver` follow the shot, so that the view can reach the rewind history. Starting a
 * shot or closing a record can call out to observers that rewire the controller, so the code
 * checks its wiring again after such calls.
 */
#include <Orvanto/interaction/Cam3DController.h>

#include "camera/EngineCalls.h"
#include "camera/Geometry.h"
#include "interaction/Pivot.h"

#include <Orvanto/interaction/RewindHistory.h>

namespace Orvanto {

namespace {

constexpr double alignSeconds = 0.4;
constexpr double transitionSeconds = 0.5;
constexpr double quarterTurnDegrees = 90;
// Lies outside the direction flags, so `BeginAlignedMove` sets none of them for it.
constexpr int noDirection = -1;

// The direction is the way the camera looks, not the side it stands on: the top view looks along
// negative up.
struct ViewKey {
    Cam3DControllerKeyID key;
    ViewAlignShotParameters::CameraDirection direction;
};

constexpr ViewKey viewKeys[] = {
    {ID_C3DKEY_TOP, ViewAlignShotParameters::CAMERA_DIRECTION_NEGATIVE_UP},
    {ID_C3DKEY_BOTTOM, ViewAlignShotParameters::CAMERA_DIRECTION_POSITIVE_UP},
    {ID_C3DKEY_RIGHT, ViewAlignShotParameters::CAMERA_DIRECTION_POSITIVE_SIDE},
    {ID_C3DKEY_LEFT, ViewAlignShotParameters::CAMERA_DIRECTION_NEGATIVE_SIDE},
    {ID_C3DKEY_BACK, ViewAlignShotParameters::CAMERA_DIRECTION_POSITIVE_FRONT},
    {ID_C3DKEY_FRONT, ViewAlignShotParameters::CAMERA_DIRECTION_NEGATIVE_FRONT},
};

} // namespace

bool Cam3DController::MapKey(int key, Cam3DControllerKeyID id)
{
    // The check relies on the ids being consecutive from none to pan mode. None itself is
    // accepted: such a key moves nothing, but the observers still hear of it.
    if (id < ID_C3DKEY_NONE || id > ID_C3DKEY_PAN_MODE) {
        return false;
    }
    keyMap[key] = id;
    return true;
}

bool Cam3DController::On3DControllerKeyDown(int key)
{
    // `contains` comes before the lookup because `operator[]` would add an entry for an unknown
    // key.
    if (!enabled || !cameraOperations || !keyMap.contains(key)) {
        return false;
    }
    const Cam3DControllerKeyID id = keyMap[key];
    // Disabling ends a running cap motion before the action starts, and `On3DControllerInput`
    // refuses pushes until the controller is enabled again.
    SetEnabled(false);
    RunKeyAction(id);
    SetEnabled(true);
    observers.Notify(&Cam3DControllerObserver::OnKeyDown, id);
    return true;
}

// A release starts nothing and needs no engine, so observers may hear of one whose press was
// refused for want of an engine.
bool Cam3DController::On3DControllerKeyUp(int key)
{
    if (!enabled || !keyMap.contains(key)) {
        return false;
    }
    const Cam3DControllerKeyID id = keyMap[key];
    observers.Notify(&Cam3DControllerObserver::OnKeyUp, id);
    return true;
}

void Cam3DController::RunKeyAction(Cam3DControllerKeyID id)
{
    switch (id) {
    case ID_C3DKEY_HOME:
        GoToHomeView();
        break;
    case ID_C3DKEY_ROTATE_NEG90:
        RotateView(-quarterTurnDegrees);
        break;
    case ID_C3DKEY_ROTATE_POS90:
        RotateView(quarterTurnDegrees);
        break;
    case ID_C3DKEY_HISTORY_FORWARD:
    case ID_C3DKEY_HISTORY_BACK:
        StepHistory(id == ID_C3DKEY_HISTORY_FORWARD);
        break;
    case ID_C3DKEY_FIT:
        FitToView();
        break;
    case ID_C3DKEY_PAN_MODE:
        Toggle2DNavigationMode();
        break;
    default:
        // An id that is in neither the cases nor the table falls through the loop and does
        // nothing.
        for (const ViewKey& view : viewKeys) {
            if (view.key == id) {
                AlignToView(view.direction);
            }
        }
    }
}

/// Beginning a move ends the one that it interrupts, whose record then tells the history; whoever hears of that may
/// unwire or destroy this controller. Only a controller that was not stopped meanwhile follows its move to record it,
/// and only then is the move its own: true.
template <typename Move>
bool Cam3DController::RecordMove(const Move& beginMove, bool intoHistory)
{
    // Changing the engine or the history goes through `StopMoving`, which raises `stops`. If it
    // goes from 4 to 5 while the move begins, the result is false and the shot isn't followed.
    CameraOperations* const engine = cameraOperations;
    const unsigned stopsBefore = stops;
    if (!engine || !beginMove(*engine) || stops != stopsBefore) {
        return false;
    }
    // Even with a null history the observer attaches to the running shot, so that `StopMoving` can
    // still end it.
    rewindShotObserver.OpenForShot(*engine, intoHistory ? rewindHistory : nullptr);
    return true;
}

bool Cam3DController::AlignToView(CameraDirection direction)
{
    return BeginAlignedMove(direction, 0);
}

bool Cam3DController::RotateView(double degrees)
{
    return BeginAlignedMove(GetAlignDir(), degrees);
}

bool Cam3DController::BeginAlignedMove(int direction, double rollDegrees)
{
    if (!cameraOperations) {
        return false;
    }
    ViewAlignShotParameters move{.duration = alignSeconds, .rollAngle = rollDegrees};
    // `std::ssize` is signed, so -1 fails the test instead of turning into a huge index.
    if (0 <= direction && direction < std::ssize(move.direction)) {
        move.direction[direction] = true;
    }
    // The result is dropped: true means that there was an engine to ask, not that the shot began
    // or is recorded.
    RecordMove([&](CameraOperations& engine) { return engine.BeginShot(move); }, true);
    return true;
}

bool Cam3DController::GoToHomeView()
{
    if (!cameraOperations) {
        return false;
    }
    RecordMove(
        [](CameraOperations& engine) {
            return engine.BeginShot(TransitionTo(engine.GetHomeCamera(), transitionSeconds));
        },
        true);
    return true;
}

bool Cam3DController::FitToView()
{
    // Unlike the other moves, this one reports failure, because the lines below may use the
    // members only if the controller wasn't stopped meanwhile.
    if (!RecordMove([](CameraOperations& engine) { return engine.FitAllToView(); }, true)) {
        return false;
    }
    PlacePivotBall(GetPivotBall(), cameraOperations->GetCameraParameters());
    return true;
}

bool Cam3DController::StepHistory(bool forward)
{
    if (!cameraOperations || !rewindHistory) {
        return false;
    }
    // A move that is still being recorded would add its view after the step, and so undo it.
    if (!forward && rewindShotObserver.IsRecording()) {
        rewindShotObserver.Close();
    }

    // The history's observers hear of the close and of the step, and may take the wiring away.
    const auto isWired = [this] { return cameraOperations && rewindHistory; };
    // At the end of the history the shift fails, and the camera stays where it is.
    const bool stepped =
        isWired() && (forward ? rewindHistory->ShiftForwardOneElement() : rewindHistory->ShiftBackOneElement());
    CameraParameters camera;
    if (!stepped || !isWired() || !rewindHistory->GetTransitionCamera(camera)) {
        return false;
    }
    // Only the local copy is levelled; the history keeps its view as recorded.
    if (ShouldKeepSceneUpright()) {
        AlignCameraToUpDirection(camera, cameraOperations->GetApplicationParameters().worldUp);
    }
    // The step is a view of the history already, so its move adds none.
    RecordMove([&](CameraOperations& engine) { return engine.BeginShot(TransitionTo(camera, transitionSeconds)); },
               false);
    // The history has moved by now, so the step counts even if the engine refuses the shot.
    return true;
}

// Finds the world axis that the camera looks along, so that `RotateView` can name it along with
// the roll. An oblique view gives `noDirection`.
int Cam3DController::GetAlignDir() const
{
    if (!cameraOperations) {
        return noDirection;
    }
    const Vector3 up = Unit(cameraOperations->GetWorldUpDirection());
    const Vector3 front = Unit(cameraOperations->GetWorldFrontDirection());
    const Vector3 side = front.Cross(up);
    const std::pair<Vector3, CameraDirection> axes[] = {
        {up, ViewAlignShotParameters::CAMERA_DIRECTION_POSITIVE_UP},
        {-up, ViewAlignShotParameters::CAMERA_DIRECTION_NEGATIVE_UP},
        {front, ViewAlignShotParameters::CAMERA_DIRECTION_POSITIVE_FRONT},
        {-front, ViewAlignShotParameters::CAMERA_DIRECTION_NEGATIVE_FRONT},
        {side, ViewAlignShotParameters::CAMERA_DIRECTION_POSITIVE_SIDE},
        {-side, ViewAlignShotParameters::CAMERA_DIRECTION_NEGATIVE_SIDE},
    };
    const Vector3 view = Unit(ViewVector(cameraOperations->GetCameraParameters()));
    for (const auto& [axis, direction] : axes) {
        // Unit vectors that point the same way have a dot product of 1. With up (0, 0, 1) and
        // front (0, 1, 0), side is (1, 0, 0); a view of (0, 0, -1) gives 1 only against -up, hence
        // negative up. Opposite vectors give -1, which is 2 away and no match.
        if (std::abs(1 - view.Dot(axis)) < epsilon) {
            return direction;
        }
    }
    return noDirection;
}

} // namespace Orvanto
