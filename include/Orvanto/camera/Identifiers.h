#pragma once

#include <cstdint>

namespace Orvanto {

/// The keys that navigation knows. The host maps its own keys to them.
enum KeyID : std::int32_t {
    ID_KEY_SHIFT = 0,
    ID_KEY_CTRL = 1,
    ID_KEY_WHEEL_TOGGLE = 2,  ///< Opens or closes the wheel, on release.
    ID_KEY_MOVE_FORWARD = 3,  ///< Slides forward while looking, rises while walking.
    ID_KEY_MOVE_BACKWARD = 4, ///< Slides backward while looking, sinks while walking.
    ID_KEY_MOVE_RIGHT = 5,    ///< Slides while looking, scrolls the storyboard.
    ID_KEY_MOVE_LEFT = 6,
    ID_KEY_DELETE = 7, ///< Deletes the selected shot.
    ID_KEY_CANCEL = 8, ///< Abandons a look-at or a rectangle zoom, stops playback.
    ID_KEY_WALK_SLOWER = 9,
    ID_KEY_WALK_FASTER = 10,
    ID_KEY_WALK_FAST = 11, ///< Faster for as long as it is held.
    ID_KEY_PLAY_PAUSE = 12,
};

/// The pointer images that the library asks the host to show. The walk cursors are named by their direction: forward,
/// back, right, left.
enum CursorID : std::int32_t {
    ID_CUR_GDBlank = 0,
    ID_CUR_GDOrbit = 1,
    ID_CUR_GDZoom = 2,
    ID_CUR_GDPan = 3,
    ID_CUR_GDLook = 4,
    ID_CUR_GDLookSurface = 5,
    ID_CUR_GDWalk = 6,
    ID_CUR_GDWalkF = 7,
    ID_CUR_GDWalkB = 8,
    ID_CUR_GDWalkR = 9,
    ID_CUR_GDWalkL = 10,
    ID_CUR_GDWalkFR = 11,
    ID_CUR_GDWalkFL = 12,
    ID_CUR_GDWalkBR = 13,
    ID_CUR_GDWalkBL = 14,
    ID_CUR_GDWalkFastF = 15,
    ID_CUR_GDWalkFastB = 16,
    ID_CUR_GDWalkFastR = 17,
    ID_CUR_GDWalkFastL = 18,
    ID_CUR_GDWalkFastFR = 19,
    ID_CUR_GDWalkFastFL = 20,
    ID_CUR_GDWalkFastBR = 21,
    ID_CUR_GDWalkFastBL = 22,
    ID_CUR_GDInvalidArea = 23,
    ID_CUR_FBPointer = 24,
    ID_CUR_DEFAULT = 26, ///< The host's ordinary pointer.
    ID_CUR_NONE = 27,    ///< The library has no wish.
};

/// The ways in which input can move the camera. One of each may run at the same time.
enum OperationType : std::int32_t {
    OPERATION_TYPE_PAN = 0,               ///< Moves in the view plane.
    OPERATION_TYPE_ORBIT = 1,             ///< Turns about the pivot.
    OPERATION_TYPE_LOOK = 2,              ///< Turns about the eye.
    OPERATION_TYPE_FLY = 3,               ///< Walks or flies, steered by the pointer's offset.
    OPERATION_TYPE_DOLLY = 4,             ///< Moves along the view.
    OPERATION_TYPE_ZOOM = 5,              ///< Moves toward the pivot, within limits.
    OPERATION_TYPE_ZOOM_2D = 6,           ///< Scales the orthographic view.
    OPERATION_TYPE_HEIGHT = 7,            ///< Rises and sinks within the scene's height.
    OPERATION_TYPE_SLIDE = 8,             ///< Glides sideways and forward, with the pivot.
    OPERATION_TYPE_ROLL = 9,              ///< Turns about the view direction.
    OPERATION_TYPE_CAM3D_CONTROLLER = 10, ///< Follows a 3D mouse.
    OPERATION_TYPE_ALL_OPERATIONS = 12,   ///< Stands for every type when ending, feeding or asking.
};

} // namespace Orvanto
