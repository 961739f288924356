#include <Orvanto/camera/operations/TurnOperations.h>

#include "camera/operations/Upright.h"

namespace Orvanto {
namespace {

/// Which of the orbit's two angles is meant.
constexpr int horizontal = 0;
constexpr int vertical = 1;

/// How a snap direction pulls at one of the two angles.
struct SnapPull {
    SnapPull(const ApplicationParameters& settings, int axis)
        : reach(axis == horizontal ? settings.snapOrbitThresholdH : settings.snapOrbitThresholdV),
          outerBand(axis == horizontal ? settings.snapOrbitAccelerationPointX : settings.snapOrbitAccelerationPointY),
          outerGain(axis == horizontal ? settings.snapOrbitAccelerationAX : settings.snapOrbitAccelerationAY),
          innerGain(axis == horizontal ? settings.snapOrbitAccelerationBX : settings.snapOrbitAccelerationBY)
    {}

    /// By how much a drag toward the direction is sped up, and one away from it slowed, at this angle from it.
    double GainAt(double angle) const
    {
        return angle > reach ? 1 : angle > reach * (1 - outerBand) ? outerGain : innerGain;
    }

    double reach;     ///< In radians.
    double outerBand; ///< As a share of the reach.
    double outerGain;
    double innerGain;
};

/// The turn and the tilt, each 0 if the settings lock it.
Vector2 Unlocked(const Vector2& angles, const ApplicationParameters& settings)
{
    return {settings.constrainOrbitHorizontal ? 0 : angles.x, settings.constrainOrbitVertical ? 0 : angles.y};
}

/// The turn about `axis` and then the tilt that take the camera's view onto the unit `goal`.
Vector2 AnglesOnto(const Vector3& goal, const ViewFrame& frame, const Vector3& axis)
{
    const double heading = Across(frame.forward, axis).FindAngleWith(Across(goal, axis), axis);
    const Turn yaw = Turn::Clockwise(axis, heading);
    return {heading, yaw(frame.forward).FindAngleWith(goal, yaw(frame.right))};
}

} // namespace

OrbitOperation::OrbitOperation() : snapDirections(std::make_unique<ViewDirections>()) {}

OrbitOperation::~OrbitOperation() = default;

void OrbitOperation::InitOperation(int x, int y, const CameraOperations* engine)
{
    Operation::InitOperation(x, y, engine);
    const ApplicationParameters& settings = Settings();

    startCamera = EngineCamera();
    if (KeepsLevel(settings)) {
        startCamera.up = Unit(startCamera.up);
        AlignCameraToUpDirection(startCamera, settings.doCustomOrbit ? settings.customOrbitAxis : WorldUp());
    }
    currentCamera = startCamera;
    turntable.reset();
    orbitAngles = {};

    Vector3 front;
    Vector3 up;
    GetFrame(front, up);
    *snapDirections = ViewDirections(Unit(front), Unit(up), Unit(Unit(front).Cross(Unit(up))));
    snapEnabled = settings.doSnapOrbit;
    holds[horizontal] = holds[vertical] = {};
    lastSnapDirection = {};
}

void OrbitOperation::PerformOperation(double, CameraParameters& camera)
{
    const ApplicationParameters& settings = Settings();
    if (settings.preserveOrbitUpDirection) {
        TurnOnTable(settings, camera);
    } else {
        Tumble(settings, camera);
    }
    if (HasFinitePose(camera)) {
        currentCamera = camera;
    }
}

void OrbitOperation::TurnOnTable(const ApplicationParameters& settings, CameraParameters& camera)
{
    const CameraParameters& base = combined ? currentCamera : startCamera;
    const Turntable& table = TurntableFor(settings, base);

    // Seen from below the table spins the other way, and the scene should still follow the pointer.
    Vector2 input = combined || snapEnabled ? FrameTurnInput() : TotalTurnInput();
    if (table.mirrored) {
        input.x = -input.x;
    }
    if (snapEnabled && !combined) {
        orbitAngles += SnappedAngles(table.axis, input);
    } else {
        orbitAngles = input * settings.orbitMultiplier;
    }

    CopyPose(camera, base);
    if (!settings.constrainOrbitVertical) {
        camera.up = table.unitCameraUp;
    }
    const Vector2 angles = Unlocked(orbitAngles, settings);
    TurnAbout(camera, base.pivot,
              Turn::Clockwise(table.tiltAxis, angles.y).Then(Turn::Clockwise(table.axis, angles.x)));
}

void OrbitOperation::Tumble(const ApplicationParameters& settings, CameraParameters& camera)
{
    const ViewFrame frame(currentCamera);
    const Vector2 input = FrameTurnInput();
    const Vector2 angles =
        snapEnabled ? SnappedAngles(frame.up, input) : Unlocked(input * settings.orbitMultiplier, settings);

    // The camera goes along with a pivot that has moved since the last step.
    CopyPose(camera, currentCamera);
    Translate(camera, camera.pivot - currentCamera.pivot);
    SquareUp(camera, frame);
    TurnAbout(camera, camera.pivot, Turn::Clockwise(frame.up, angles.x).Then(Turn::Clockwise(frame.right, angles.y)));
}

/// Worked out once for a drag, unless the settings or the `base` camera change on the way.
const OrbitOperation::Turntable& OrbitOperation::TurntableFor(const ApplicationParameters& settings,
                                                              const CameraParameters& base)
{
    const Vector3 front = settings.doCustomOrbit ? settings.customOrbitFront : WorldFront();
    const Vector3 up = settings.doCustomOrbit ? settings.customOrbitAxis : WorldUp();
    if (!turntable || combined || turntable->givenFront != front || turntable->givenUp != up) {
        const Vector3 axis = Unit(front.Cross(up).Cross(front));
        turntable = Turntable{
            .givenFront = front,
            .givenUp = up,
            .axis = axis,
            .tiltAxis = Horizontal(ViewFrame(base).right, axis),
            .unitCameraUp = Unit(base.up),
            .mirrored = IsUpsideDown(Unit(ViewVector(startCamera)), startCamera.up, axis),
        };
    }
    return *turntable;
}

Vector2 OrbitOperation::TotalTurnInput() const
{
    return is3DControllerOperation ? Vector2(rotation3D.y, rotation3D.x) : TotalDrag();
}

void OrbitOperation::GetInputDelta(double& dx, double& dy) const
{
    const Vector2 input = FrameTurnInput();
    dx = input.x;
    dy = input.y;
}

// Snapping

void OrbitOperation::GetFrame(Vector3& front, Vector3& up) const
{
    front = WorldFront();
    up = WorldUp();
}

Vector3 OrbitOperation::FindClosestSnapDirection(Vector3 direction, bool facesOnly) const
{
    return snapDirections->ClosestOpposite(direction, facesOnly);
}

/// The turn about `axis` and the tilt that this frame's input comes to under the pull of the nearest snap direction.
Vector2 OrbitOperation::SnappedAngles(const Vector3& axis, const Vector2& input)
{
    Vector2 remaining;
    SnapToDirection(axis, remaining.x, remaining.y);
    const Vector2 drag = Unlocked(input, Settings());
    const double turn = GetSnapAcceleratedAngle(horizontal, remaining.x, drag.x);
    const double tilt = GetSnapAcceleratedAngle(vertical, remaining.y, drag.y);

    // The turntable adds these up, so one that is not finite would spoil the rest of the drag.
    return std::isfinite(turn + tilt) ? Vector2(turn, tilt) : Vector2();
}

void OrbitOperation::SnapToDirection(const Vector3& axis, double& angleH, double& angleV)
{
    if (!snapEnabled) {
        return;
    }
    const bool onTable = Settings().preserveOrbitUpDirection;
    const ViewFrame frame(currentCamera);
    const Vector3 goal = -Unit(FindClosestSnapDirection(frame.forward, false));

    Vector2 angles;
    if (onTable && std::abs(frame.forward.Dot(axis)) > 1 - epsilon) {
        // Over a pole the turn only spins the image, so it is the up that snaps, to a face.
        angles.x = currentCamera.up.FindAngleWith(-FindClosestSnapDirection(currentCamera.up, true), axis);
    } else {
        angles = AnglesOnto(goal, frame, axis);
    }
    angleH = angles.x;
    angleV = angles.y;

    // A new goal lets go of the old one, except that a turntable stays on a ring of directions of one elevation.
    if (goal != lastSnapDirection) {
        if (!onTable) {
            holds[horizontal].snapped = false;
        }
        if (!onTable || std::abs((goal - lastSnapDirection).Dot(axis)) > epsilon) {
            holds[vertical].snapped = false;
        }
        lastSnapDirection = goal;
    }
}

double OrbitOperation::GetSnapAcceleratedAngle(int axis, double snapAngle, double delta)
{
    const ApplicationParameters& settings = Settings();
    const SnapPull pull(settings, axis);
    SnapHold& hold = holds[axis == horizontal ? horizontal : vertical];

    if (hold.snapped) {
        hold.drag += delta;
        const double excess =
            hold.drag - Math::Clamp(hold.drag, -settings.snapOrbitDeadZone, settings.snapOrbitDeadZone);
        hold.snapped = excess == 0;
        return hold.snapped ? 0 : excess * settings.orbitMultiplier / pull.innerGain;
    }

    const double gain = pull.GainAt(std::abs(snapAngle));
    const double step = delta * settings.orbitMultiplier * (snapAngle * delta > 0 ? gain : 1 / gain);
    const bool wouldPass = step * snapAngle > 0 && std::abs(step) > std::abs(snapAngle);
    if (!wouldPass) {
        return step;
    }
    holds[horizontal].drag = holds[vertical].drag = 0;
    hold.snapped = true;
    return snapAngle;
}

} // namespace Orvanto
