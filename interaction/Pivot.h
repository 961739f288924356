#pragma once

// Finding the scene point under the pointer, and making it the centre of rotation.
//
//     const ScenePick pick = PickScene(engine, renderer, x, y);
//     PlacePivotBall(ball, MovePivot(engine, pick.point));

#include <Orvanto/camera/CameraOperations.h>

namespace Orvanto {

class PivotBall;
class Renderer;
struct Viewport;

struct ScenePick {
    Vector3 origin; ///< The pointer's ray.
    Vector3 direction;
    Vector3 point; ///< What the ray hit or, over empty space, its point at the target's depth.
    bool hit = false;
};

/// Looks through an overlay pixel of the host's camera, in the engine's viewport or in `viewport`. Without a renderer
/// nothing is hit.
ScenePick PickScene(CameraOperations& engine, Renderer* renderer, int x, int y);
ScenePick PickScene(CameraOperations& engine, Renderer* renderer, int x, int y, const Viewport& viewport);

/// Looks through an overlay pixel of `camera`, which the caller has just read from the host.
ScenePick PickScene(const CameraParameters& camera, Renderer* renderer, int x, int y, const Viewport& viewport);

/// Changes the pivot of the host's camera, and gives that camera. A point that is not finite changes nothing.
CameraParameters MovePivot(CameraOperations& engine, const Vector3& pivot);

/// The same for `camera`, which the caller has just read from the host.
CameraParameters MovePivot(CameraOperations& engine, CameraParameters camera, const Vector3& pivot);

/// Puts the ball, which may be null, at the camera's pivot and sizes it for that view. It is neither shown nor hidden.
void PlacePivotBall(PivotBall* ball, const CameraParameters& camera);

} // namespace Orvanto
