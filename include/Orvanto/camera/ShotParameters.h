#pragma once

// The requests that `CameraOperations::BeginShot` takes, one for each kind of shot. The shot keeps its own copy.
//
//     engine.BeginShot(OrbitShotParameters{.duration = 2, .horizontalAngle = 90});
//
// Durations are in seconds, angles in degrees and distances in scene units. A duration of 0 goes straight to the end. A
// `motionFraction` is the part of the duration that the motion takes, usually 1; the camera rests for the remainder.
// A selector outside its range ends the shot at its first step, with the camera as it was.

#include <Orvanto/camera/Shot.h>

#include <cstdint>
#include <vector>

namespace Orvanto {

/// Slides the camera, without turning it, until a point is in the middle of the view.
struct CenterShotParameters {
    Vector3 point; ///< Becomes the target and the pivot.
    double motionFraction = 0;
    double duration = 0;
};

/// Flies to face a surface squarely, keeping the horizon level.
struct LookAtShotParameters {
    TargetCamPos cameraPosition = TARGET_CAM_POS_START; ///< Has no effect.
    double duration = 0;
    Vector3 point;       ///< On the surface.
    Vector3 normal;      ///< Of any length. A zero one leaves the camera alone.
    double distance = 0; ///< From the point to where the eye ends.
};

/// Turns the view about the eye.
struct LookShotParameters {
    TargetCamPos cameraPosition = TARGET_CAM_POS_START;
    double duration = 0;
    double horizontalAngle = 0; ///< To the right.
    double verticalAngle = 0;   ///< Downward.
};

/// Swings the eye around the target, which becomes the pivot. The camera is level from the first step.
struct OrbitShotParameters {
    TargetCamPos cameraPosition = TARGET_CAM_POS_START;
    double duration = 0;
    double horizontalAngle = 0; ///< Clockwise, seen from above.
    double verticalAngle = 0;   ///< Raises the eye.
};

/// Turns a levelled view about one axis through the eye. The target and the pivot stay one unit ahead.
struct SpinShotParameters {
    enum Axis : std::uint32_t {
        AXIS_UP = 0,   ///< The world's up: the view turns to the right.
        AXIS_SIDE = 1, ///< The view's horizontal: it tilts downward.
    };

    std::uint32_t axis = AXIS_UP;
    TargetCamPos cameraPosition = TARGET_CAM_POS_START;
    double duration = 0;
    double angle = 0;
};

/// Carries the camera along a quarter of an ellipse.
struct CraneShotParameters {
    enum Direction : std::uint32_t {
        DIRECTION_DOWN = 0, ///< Down and forward.
        DIRECTION_UP = 1,   ///< Back and up.
    };

    std::uint32_t direction = DIRECTION_DOWN;
    TargetCamPos cameraPosition = TARGET_CAM_POS_START;
    double duration = 0;
    double upDownDistance = 0;           ///< In lengths of the camera's up. Its sign is ignored.
    double leftRightDistance = 0;        ///< To the right.
    double ratio = 0;                    ///< Of the distance along the view to `upDownDistance`. Its sign is ignored.
    bool lookAtCenterOfInterest = false; ///< Keeps the target rather than the view direction.
};

/// Carries the camera along a straight line.
struct TrackShotParameters {
    enum Direction : std::uint32_t {
        DIRECTION_RIGHT = 0,
        DIRECTION_LEFT = 1,
        DIRECTION_FORWARD = 2,
        DIRECTION_BACKWARD = 3,
    };

    std::uint32_t direction = DIRECTION_RIGHT;
    TargetCamPos cameraPosition = TARGET_CAM_POS_START;
    double duration = 0;
    double distance = 0;
    bool lookAtCenterOfInterest = false; ///< Keeps the target rather than the view direction.
};

/// Moves the eye toward the pivot or away from it. An orthographic camera stops short of the pivot.
struct ZoomShotParameters {
    enum Direction : std::uint32_t {
        DIRECTION_IN = 0,
        DIRECTION_OUT = 1,
    };

    std::uint32_t direction = DIRECTION_IN;
    TargetCamPos cameraPosition = TARGET_CAM_POS_START;
    double duration = 0;
    double zoomRatio = 0; ///< The length of the move, as a fraction of the distance to the pivot.
};

/// Slides the camera while the eye closes in on the target. An orthographic camera stops short of it.
struct PanZoomShotParameters {
    TargetCamPos cameraPosition = TARGET_CAM_POS_START;
    double duration = 0;
    double horizontalDistance = 0; ///< To the right.
    double verticalDistance = 0;   ///< Along the camera's up.
    double zoomDistance = 0;       ///< Forward.
};

/// Moves the eye so that a part of the view fills it. The scale is that of the scene at the pivot's depth.
struct ZoomRectShotParameters {
    TargetCamPos cameraPosition = TARGET_CAM_POS_START; ///< Has no effect.
    double duration = 0;
    double horizontalDistance = 0; ///< To the right.
    double verticalDistance = 0;   ///< Along the camera's up.
    double zoomDistance = 0;       ///< Forward.
};

/// Carries the camera to another one, turning it the shorter way. The projection changes at the first step.
struct TransitionShotParameters {
    CameraParameters target;
    double motionFraction = 0;
    double duration = 0;
};

/// Plays a list of cameras, moving straight and without easing from each to the next.
struct KeyframeShotParameters {
    std::vector<CameraParameters> cameras;

    /// When each camera is reached, rising from 0 to 1. Unless every camera has one, they are spaced evenly.
    std::vector<double> keyTimes;

    double duration = 0;
};

/// Animates `CameraParameters::projectionBlend` while the camera is held still. Does nothing unless
/// `ApplicationParameters::useProjectionTransitions` is set.
struct ProjectionTransitionShotParameters {
    double motionFraction = 0;
    double duration = 0;
    ProjectionType projection = PROJECTION_PERSPECTIVE;
};

/// Turns the camera to look at a face, an edge or a corner of the world frame.
///
///     ViewAlignShotParameters fromAbove{.duration = 0.5};
///     fromAbove.direction[ViewAlignShotParameters::CAMERA_DIRECTION_NEGATIVE_UP] = true;
struct ViewAlignShotParameters {
    /// The way the camera looks. The side axis is front × up.
    enum CameraDirection : std::int32_t {
        CAMERA_DIRECTION_NEGATIVE_FRONT = 0, ///< The front view.
        CAMERA_DIRECTION_POSITIVE_FRONT = 1,
        CAMERA_DIRECTION_NEGATIVE_UP = 2, ///< The view from above.
        CAMERA_DIRECTION_POSITIVE_UP = 3,
        CAMERA_DIRECTION_NEGATIVE_SIDE = 4,
        CAMERA_DIRECTION_POSITIVE_SIDE = 5,
    };

    /// By `CameraDirection`: one flag for a face, two for an edge, three for a corner. A request that gives no
    /// direction only rolls and turns the present view.
    bool direction[6] = {};

    double duration = 0;
    double rollAngle = 0;          ///< Leans the aligned view's up to the right.
    double turnAngle = 0;          ///< Then turns that view to the right.
    bool fitToView = false;        ///< Frames the scene bounds. Otherwise the camera swings about its pivot.
    bool keepSceneUpright = false; ///< Otherwise up is whichever axis lies nearest to the camera's own.

    Vector3 customDirection; ///< Toward the eye, along the world's front, up and side.
    Vector3 customUp;        ///< With `customFront`, the frame from which the camera's up is chosen.
    Vector3 customFront;
    bool useCustomDirection = false; ///< The three vectors take the place of the flags and of the world frame.
};

/// Pulls the view toward the nearest face, edge or corner direction in every frame, on top of whatever else moves the
/// camera. It runs until it is ended.
struct ClosestViewAlignShotParameters {
    bool keepSceneUpright = false; ///< Also takes the roll out.
    bool smoothSnap = false;       ///< The pull fades with the angle. Otherwise it is all or nothing.
    double tolerance = 0;          ///< The reach of the pull, as 1 - cos of an angle. At 0 or less there is none.
};

} // namespace Orvanto
