#pragma once

// The operations that turn the camera: about its pivot, about its eye and about its view.

#include <Orvanto/camera/Operation.h>

#include <memory>
#include <optional>

namespace Orvanto {

class ViewDirections;

/// Turns the camera about its pivot.
///
/// With `preserveOrbitUpDirection` it is a turntable: a turn about a fixed up axis and a tilt, both measured from the
/// start, so the view doesn't drift. Without it each frame tumbles the camera on about its own up and right.
///
/// With `doSnapOrbit` the view is drawn to the faces, edges and corners of the world's cube. It stops exactly on one,
/// and stays until the drag tears it loose.
class ORVANTO_API OrbitOperation : public Operation {
public:
    OrbitOperation();
    OrbitOperation(const OrbitOperation&) = delete;
    OrbitOperation& operator=(const OrbitOperation&) = delete;
    ~OrbitOperation() override;

    void InitOperation(int x, int y, const CameraOperations* engine) override;
    void PerformOperation(double dt, CameraParameters& camera) override;

    /// This frame's drag in window units, or the six-axis rotation that stands for it.
    void GetInputDelta(double& dx, double& dy) const;

    /// The pair that orients the snap directions.
    void GetFrame(Vector3& front, Vector3& up) const;

    /// The side of the cube, not normalised, from which a camera looks most nearly along `direction`.
    Vector3 FindClosestSnapDirection(Vector3 direction, bool facesOnly) const;

    /// The turn about `axis` and the tilt, in radians, that take the view onto the nearest snap direction. Writes
    /// nothing while snapping is off.
    void SnapToDirection(const Vector3& axis, double& angleH, double& angleV);

    /// The angle by which a drag of `delta` window units turns a view that is `snapAngle` short of a snap direction.
    /// `axis` is 0 for the horizontal turn and 1 for the tilt.
    double GetSnapAcceleratedAngle(int axis, double snapAngle, double delta);

    /// What the last step produced. Before the first, the camera at the start, levelled if the settings ask for it.
    CameraParameters currentCamera;

private:
    /// One of the two angles, resting on a snap direction or not.
    struct SnapHold {
        bool snapped = false;
        double drag = 0; ///< Since the view came to rest, in window units.
    };

    /// What a turntable's step needs that the drag doesn't change.
    struct Turntable {
        Vector3 givenFront; ///< The pair of the world or of the custom orbit that the rest follows from.
        Vector3 givenUp;
        Vector3 axis;
        Vector3 tiltAxis;
        Vector3 unitCameraUp;
        bool mirrored = false;
    };

    void TurnOnTable(const ApplicationParameters& settings, CameraParameters& camera);
    void Tumble(const ApplicationParameters& settings, CameraParameters& camera);
    const Turntable& TurntableFor(const ApplicationParameters& settings, const CameraParameters& base);
    Vector2 TotalTurnInput() const;
    Vector2 SnappedAngles(const Vector3& axis, const Vector2& input);

    CameraParameters startCamera;
    std::optional<Turntable> turntable;
    Vector2 orbitAngles; ///< The turntable's turn and tilt, in radians.
    bool snapEnabled = false;
    std::unique_ptr<ViewDirections> snapDirections;
    SnapHold holds[2];
    Vector3 lastSnapDirection;
};

/// Turns the view about the eye, the way the cursor moves.
class ORVANTO_API LookOperation : public Operation {
public:
    void InitOperation(int x, int y, const CameraOperations* engine) override;
    void PerformOperation(double dt, CameraParameters& camera) override;

    /// Whether the view is levelled at the start and then turns about the world's up, rather than about its own.
    bool IsUpDirectionLocked() const;

    /// Takes the roll out of `camera`, which stays upside down if it was.
    void ConstrainUpDirection(CameraParameters& camera) const;

    /// What the last step produced. Before the first, the camera at the start, levelled if the settings ask for it.
    CameraParameters currentCamera;
};

/// Turns the camera about the line through its pivot along its view. A drag to the right turns the image clockwise.
class ORVANTO_API RollOperation : public Operation {
public:
    void InitOperation(int x, int y, const CameraOperations* engine) override;
    void PerformOperation(double dt, CameraParameters& camera) override;

    Vector3 GetInitialUpDirection() const { return startCamera.up; }

    /// The roll that the input so far asks for, in radians.
    double GetRollAngle() const;

    /// The last step's roll, from 0 for a full turn one way to 1 for a full turn the other.
    double GetRollRatio() const;

private:
    CameraParameters startCamera;
    double rollAngle = 0;
};

} // namespace Orvanto
