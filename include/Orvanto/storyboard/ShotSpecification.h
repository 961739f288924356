#pragma once

#include <Orvanto/camera/Shot.h>
#include <Orvanto/storyboard/WeakPointer.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace Orvanto {

/// One camera move of a story: a stored view, and how to move through it. Times are in seconds, angles in degrees and
/// distances in scene units. The setters check nothing.
///
///     ShotSpecification shot(camera);
///     shot.SetShotType(ShotSpecification::SHOT_TYPE_ORBIT);
///     shot.SetLeftRightAngle(90);
class ORVANTO_API ShotSpecification : public Watchable {
public:
    enum ShotType : std::int32_t {
        SHOT_TYPE_TRACK_A = 0,        ///< Slides to the left by the left-right distance.
        SHOT_TYPE_TRACK_B = 1,        ///< The same to the right.
        SHOT_TYPE_ZOOM_IN = 2,        ///< Closes in on the target by the in-out distance.
        SHOT_TYPE_ZOOM_OUT = 3,       ///< Backs away from it.
        SHOT_TYPE_CRANE_UP = 4,       ///< Swings back and up by the three distances.
        SHOT_TYPE_CRANE_DOWN = 5,     ///< Swings down and forward.
        SHOT_TYPE_LOOK = 6,           ///< Turns about the eye by the two angles.
        SHOT_TYPE_ORBIT = 7,          ///< Turns about the target.
        SHOT_TYPE_PAN_ZOOM = 8,       ///< Its in-out distance is a fraction of the way to the target.
        SHOT_TYPE_CAMERA = 9,         ///< Rests on the stored view.
        SHOT_TYPE_RECORDED_WALK = 10, ///< Plays the recorded elements.
    };

    /// How playback enters the shot. Any other value is a cut.
    enum TransitionType : std::int32_t {
        TRANSITION_TYPE_FADE_BLACK = 0,
        TRANSITION_TYPE_FADE_WHITE = 1,
        TRANSITION_TYPE_CUT = 2,
    };

    struct RecordedElement {
        CameraParameters camera;
        double time = 0; ///< From the start of the recording.
    };

    ShotSpecification() = default;
    explicit ShotSpecification(const CameraParameters& camera) : camera(camera) {}

    /// Starts the move from the host's present camera, so apply the stored one first. A zoom moves the stored pivot to
    /// the target. False for a null and for a value that is no shot type.
    bool BeginShot(CameraOperations* engine);

    const CameraParameters& GetCameraParameters() const { return camera; }
    void SetCameraParameters(const CameraParameters& newCamera) { camera = newCamera; }

    /// Where on the move the stored view lies.
    TargetCamPos GetCameraPosition() const { return cameraPosition; }
    void SetCameraPosition(TargetCamPos position) { cameraPosition = position; }

    double GetDuration() const { return duration; }
    void SetDuration(double seconds) { duration = seconds; }

    double GetInOutDistance() const { return inOutDistance; }
    void SetInOutDistance(double distance) { inOutDistance = distance; }

    double GetLeftRightAngle() const { return leftRightAngle; }
    void SetLeftRightAngle(double degrees) { leftRightAngle = degrees; }

    double GetLeftRightDistance() const { return leftRightDistance; }
    void SetLeftRightDistance(double distance) { leftRightDistance = distance; }

    /// Whether a track or a crane keeps its target rather than its view direction.
    bool GetLookAtCenterOfInterest() const { return lookAtCenterOfInterest; }
    void SetLookAtCenterOfInterest(bool look) { lookAtCenterOfInterest = look; }

    const std::wstring& GetName() const { return name; }
    void SetName(const std::wstring& newName) { name = newName; }

    ShotType GetShotType() const { return shotType; }
    void SetShotType(ShotType type) { shotType = type; }

    TransitionType GetTransitionType() const { return transitionType; }
    void SetTransitionType(TransitionType type) { transitionType = type; }

    /// Half of it ends the shot before, and half begins this one.
    double GetTransitionDuration() const { return transitionDuration; }
    void SetTransitionDuration(double seconds) { transitionDuration = seconds; }

    double GetUpDownDistance() const { return upDownDistance; }
    void SetUpDownDistance(double distance) { upDownDistance = distance; }

    double GetUpDownAngle() const { return upDownAngle; }
    void SetUpDownAngle(double degrees) { upDownAngle = degrees; }

    /// Elements come in the order of their times, from 0. Playback stretches them over the duration.
    void AddRecordedElement(const CameraParameters& view, double time) { AddRecordedElement({view, time}); }
    void AddRecordedElement(const RecordedElement& element) { recordedElements.push_back(element); }
    void ClearRecordedElements() { recordedElements.clear(); }
    std::size_t GetRecordedElementCount() const { return recordedElements.size(); }

    /// Throws `std::out_of_range` past the end.
    const RecordedElement& GetRecordedElement(std::size_t index) const { return recordedElements.at(index); }

private:
    CameraParameters camera;
    TargetCamPos cameraPosition = TARGET_CAM_POS_START;
    double duration = 3;
    double inOutDistance = 0;
    double leftRightAngle = 0;
    double leftRightDistance = 0;
    bool lookAtCenterOfInterest = false;
    std::wstring name;
    ShotType shotType = SHOT_TYPE_CAMERA;
    TransitionType transitionType = TRANSITION_TYPE_FADE_BLACK;
    double transitionDuration = 1;
    double upDownDistance = 0;
    double upDownAngle = 0;
    std::vector<RecordedElement> recordedElements;
};

} // namespace Orvanto
