#pragma once

#include <Orvanto/camera/CameraParameters.h>

#include <cstdint>

namespace Orvanto {

class CameraOperations;

/// Where on a move the camera lies from which the shot is begun. Any other value ends the shot at its first step.
enum TargetCamPos : std::int32_t {
    TARGET_CAM_POS_START = 0,  ///< The move sets out from it.
    TARGET_CAM_POS_MIDDLE = 1, ///< The move is laid out on both sides of it.
    TARGET_CAM_POS_END = 2,    ///< The move arrives at it.
};

/// An animated camera move. The engine makes one from a record of ShotParameters.h, steps it in every frame and deletes
/// it when it ends. A host's own kind keeps time with `Tick`:
///
///     bool RiseShot::Advance(double dt, CameraParameters& camera)
///     {
///         const bool running = Tick(dt, duration);
///         camera.eye = startEye + rise * progress;
///         return running;
///     }
class ORVANTO_API Shot {
public:
    virtual ~Shot() = default;

    /// Captures what the move needs from the engine, once, before the first step. Does nothing for a null.
    virtual void Begin(CameraOperations* engine) = 0;

    /// Writes the camera for the time played so far, then lets `dt` seconds pass. False on the call that completes the
    /// move, which writes its last camera.
    virtual bool Advance(double dt, CameraParameters& camera) = 0;

    /// The sum of the steps so far, in seconds.
    virtual double GetElapsedTime() const { return elapsedTime; }

    /// How far along the move the last step was, from 0 to 1.
    virtual double GetProgress() const { return progress; }

protected:
    /// Sets `progress` for the time played so far and lets `dt` pass. It eases in and out, and reaches 1 after
    /// `motionFraction` of the duration. False, with a progress of exactly 1, once the duration is over or if it is not
    /// a number.
    bool Tick(double dt, double duration, double motionFraction = 1);

    /// As `Tick`, at an even pace.
    bool TickEvenly(double dt, double duration);

    /// The step of a shot that cannot be played: no time passes, and the result is false.
    bool Abandon(double duration);

    double elapsedTime = 0;
    double progress = 0;
};

/// Hears of the end of one shot, whether it completed or was cut short.
///
///     engine.BeginShot(request);
///     engine.SetActiveShotObserver(&observer);
class ORVANTO_API ShotObserver {
public:
    virtual ~ShotObserver() = default;

    /// `shot` is deleted after this call. `camera` is the engine's own.
    virtual void OnEndShot(Shot* shot, CameraParameters& camera) = 0;
};

} // namespace Orvanto
