#pragma once

// What every tool and widget asks of the engine, and through it of the host.

#include "camera/Geometry.h"

#include <Orvanto/camera/CameraOperations.h>
#include <Orvanto/camera/Operation.h>

namespace Orvanto {

/// The camera as the host has it now. The engine's own copy is as old as the last frame.
inline CameraParameters HostCamera(CameraOperations& engine)
{
    CameraParameters camera;
    engine.UpdateCameraParameters(camera);
    return camera;
}

/// Hands the host a camera, and says whether it did.
inline bool ApplyIfFinite(CameraOperations& engine, const CameraParameters& camera)
{
    if (!IsFinite(camera)) {
        return false;
    }
    engine.SetCameraParameters(camera);
    return true;
}

/// Hands the host `camera` in perspective, where the settings let an orthographic or automatic view switch, as
/// `CameraOperations::AutoSwitchToPerspectiveProjection` does with the host's camera. True when the view is plain
/// perspective afterwards.
bool SwitchToPerspective(CameraOperations& engine, CameraParameters camera);

/// Does nothing without an engine.
inline void RequestRedraw(CameraOperations* engine)
{
    if (engine) {
        engine->Refresh();
    }
}

/// The engine's operation of that type. Null when none runs, and without an engine.
template <typename Kind>
const Kind* Running(const CameraOperations* engine, OperationType type)
{
    return engine ? dynamic_cast<const Kind*>(engine->GetActiveOperation(type)) : nullptr;
}

/// A move to another camera that takes all of its time.
constexpr TransitionShotParameters TransitionTo(const CameraParameters& camera, double seconds)
{
    return {.target = camera, .motionFraction = 1, .duration = seconds};
}

} // namespace Orvanto
