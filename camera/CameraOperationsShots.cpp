// How the engine begins, steps and ends a shot.

#include <Orvanto/camera/CameraOperations.h>

#include "camera/EngineCalls.h"
#include "camera/Geometry.h"
#include "camera/ScopedFlag.h"

#include <Orvanto/camera/shots/AlignShots.h>
#include <Orvanto/camera/shots/CenterShots.h>
#include <Orvanto/camera/shots/MovingShots.h>
#include <Orvanto/camera/shots/RotatingShots.h>
#include <Orvanto/camera/shots/TransitionShots.h>

#include <utility>

namespace Orvanto {

// Takes ownership of `shot` in every case, so a refused one is deleted on return. The running shot
// ends first, and only then does the new one begin.
bool CameraOperations::BeginShot(Shot* shot)
{
    std::unique_ptr<Shot> newShot(shot);
    if (!newShot || refusingShots) {
        return false;
    }
    EndShot();
    // The callbacks of `EndShot` may have moved the host's camera, so it is fetched afresh before
    // `Begin`.
    UpdateCameraParameters(camera);
    newShot->Begin(this);

    // Whoever was told of that end may have begun a follow-up, which this shot replaces in its turn. A host that
    // follows up every end would never let it start, so there is no second follow-up.
    if (activeShot) {
        // While this flag is set, a `BeginShot` from the callbacks returns false, so `activeShot`
        // is still empty when the new shot moves in below.
        const ScopedFlag refusing(refusingShots);
        EndShot();
    }

    activeShot = std::move(newShot);
    // An observer belongs to one shot. It has to be set once the shot is active, since an earlier
    // one is dropped here.
    activeShotObserver = nullptr;
    activeShotFinished = false;
    OnBeginShot(shot);
    Refresh();
    return true;
}

// The ended shot lives until this method returns, so the pointer that the callbacks receive is
// good only during their call. Without an active shot nobody is told, and the result is still
// true.
bool CameraOperations::EndShot()
{
    // The shot leaves the engine before anybody is told, so that they can begin another and can't end it twice.
    const std::unique_ptr<Shot> shot = std::move(activeShot);
    if (!shot) {
        return true;
    }
    // Ends can nest, because a callback below may begin a shot and end it again. Each level puts
    // the outer `endingShot` back when it is done.
    Shot* const outerShot = std::exchange(endingShot, shot.get());
    // Cleared before the call, so that an observer set for a follow-up shot during the callbacks
    // is kept.
    if (ShotObserver* observer = std::exchange(activeShotObserver, nullptr)) {
        observer->OnEndShot(shot.get(), camera);
    }
    OnEndShot(shot.get());
    endingShot = outerShot;
    Refresh();
    return true;
}

bool CameraOperations::SetActiveShotObserver(ShotObserver* observer)
{
    if (!activeShot || !observer) {
        return false;
    }
    activeShotObserver = observer;
    return true;
}

// Returns whether a shot was active on entry, not whether the camera moved. The step that finishes
// a shot leaves its result in `camera` and sets `activeShotFinished`, but here it neither reaches
// the host nor ends the shot.
bool CameraOperations::AdvanceActiveShot(double dt)
{
    if (!activeShot) {
        return false;
    }
    UpdateCameraParameters(camera);
    const CameraParameters before = camera;
    // The shot is tested again because fetching the host's camera may run code that ends it. A
    // step that changes nothing asks for no redraw.
    if (activeShot && StepShot(dt, before) && !CheckCamerasEqual(camera, before) && ApplyIfFinite(*this, camera)) {
        Refresh();
    }
    return true;
}

/// True while the shot has further to go.
bool CameraOperations::StepShot(double dt, const CameraParameters& before)
{
    // `Advance` writes straight into `camera`, so a result with a NaN or an infinity is replaced
    // by the copy from before the step.
    activeShotFinished = !activeShot->Advance(dt, camera);
    if (!IsFinite(camera)) {
        camera = before;
    }
    return !activeShotFinished;
}

// Like the overloads below, builds the shot on the heap and leaves its ownership to
// `BeginShot(Shot*)`, refusal included.
bool CameraOperations::BeginShot(const LookAtShotParameters& parameters)
{
    return BeginShot(new LookAtShot(parameters));
}

bool CameraOperations::BeginShot(const ZoomRectShotParameters& parameters)
{
    return BeginShot(new ZoomRectShot(parameters));
}

bool CameraOperations::BeginShot(const ProjectionTransitionShotParameters& parameters)
{
    return BeginShot(new ProjectionTransitionShot(parameters));
}

bool CameraOperations::BeginShot(const PanZoomShotParameters& parameters)
{
    return BeginShot(new PanZoomShot(parameters));
}

bool CameraOperations::BeginShot(const CenterShotParameters& parameters)
{
    return BeginShot(new CenterShot(parameters));
}

bool CameraOperations::BeginShot(const KeyframeShotParameters& parameters)
{
    return BeginShot(new KeyframeShot(parameters));
}

bool CameraOperations::BeginShot(const TransitionShotParameters& parameters)
{
    return BeginShot(new TransitionShot(parameters));
}

bool CameraOperations::BeginShot(const ClosestViewAlignShotParameters& parameters)
{
    return BeginShot(new ClosestViewAlignShot(parameters));
}

bool CameraOperations::BeginShot(const ViewAlignShotParameters& parameters)
{
    return BeginShot(new ViewAlignShot(parameters));
}

bool CameraOperations::BeginShot(const LookShotParameters& parameters)
{
    return BeginShot(new LookShot(parameters));
}

bool CameraOperations::BeginShot(const SpinShotParameters& parameters)
{
    return BeginShot(new SpinShot(parameters));
}

bool CameraOperations::BeginShot(const CraneShotParameters& parameters)
{
    return BeginShot(new CraneShot(parameters));
}

bool CameraOperations::BeginShot(const OrbitShotParameters& parameters)
{
    return BeginShot(new OrbitShot(parameters));
}

bool CameraOperations::BeginShot(const ZoomShotParameters& parameters)
{
    return BeginShot(new ZoomShot(parameters));
}

bool CameraOperations::BeginShot(const TrackShotParameters& parameters)
{
    return BeginShot(new TrackShot(parameters));
}

} // namespace Orvanto
