#pragma once

#include <Orvanto/camera/ApplicationParameters.h>
#include <Orvanto/camera/Identifiers.h>
#include <Orvanto/camera/Shot.h>
#include <Orvanto/camera/ShotParameters.h>
#include <Orvanto/camera/Timer.h>

#include <array>
#include <memory>
#include <vector>

namespace Orvanto {

class Operation;

/// Hears of every interactive operation. `camera` is the engine's own. A notification may begin and end operations and
/// shots, and add and remove observers.
class ORVANTO_API OperationObserver {
public:
    virtual ~OperationObserver() = default;

    virtual void OnBeginOperation(OperationType type, CameraParameters& camera) = 0;

    /// Once a frame, right after the operation's step of `dt` seconds.
    virtual void OnPerformOperation(OperationType type, double dt, CameraParameters& camera) = 0;

    virtual void OnEndOperation(OperationType type) = 0;
};

/// The engine, through which everything moves the host's camera. The host derives one per viewport:
///
///     class Engine : public CameraOperations {
///         void SetCameraParameters(const CameraParameters& camera) override { view.camera = camera; }
///         void UpdateCameraParameters(CameraParameters& camera) override { camera = view.camera; }
///         void Refresh() override { view.ScheduleRepaint(); }
///     };
///
///     void View::Paint()
///     {
///         engine.PerformOperations();
///         DrawScene(camera);
///     }
///
/// The camera moves in two ways. An *operation* follows input until its caller ends it. A *shot* is an animated move
/// that ends by itself; only one runs at a time. The engine never hands the host a camera that is not finite.
class ORVANTO_API CameraOperations {
public:
    /// A copy has the settings, the camera and the operation observers, but nothing that is running.
    CameraOperations(const CameraOperations& other);
    CameraOperations& operator=(const CameraOperations& other);

    /// Drops what is running without telling anybody.
    virtual ~CameraOperations();

    // What the host supplies

    /// Applies `newCamera` to the view. The host must keep it: every move starts by reading the camera back.
    virtual void SetCameraParameters(const CameraParameters& newCamera) = 0;

    /// Writes the view's present camera into `out`.
    virtual void UpdateCameraParameters(CameraParameters& out) = 0;

    /// Schedules a repaint, in which the host calls `PerformOperations`. It must not paint right away.
    virtual void Refresh() = 0;

    // Bounds. A radius of 0 or less, or an empty box, stands for the global one.

    virtual void SetSceneBoundingSphere(double radius, Vector3 centre);
    virtual void SetSceneBoundingBox(Box3 box, Vector3 centre);

    /// Back to the UCS bounds, or to the global ones where those are not usable.
    virtual void ResetSceneBoundingSphere();
    virtual void ResetSceneBoundingBox();

    virtual void SetUCSBoundingSphere(double radius, Vector3 centre);
    virtual void SetUCSBoundingBox(Box3 box, Vector3 centre);

    /// Back to the global bounds.
    virtual void ResetUCSBoundingSphere();
    virtual void ResetUCSBoundingBox();

    virtual bool IsGeometrySelected() { return geometrySelected; }

    /// Reports a selection by its sphere. With `toolSelectionSensitivity` the pivot moves to `centre`.
    virtual void SetGeometrySelection(double radius, Vector3 centre);

    /// Reports a selection by its box, which is moved to `centre`. The pivot stays.
    void SetBoundingBoxSelection(Box3 box, Vector3 centre);

    virtual void ResetGeometrySelection();

    // The frame in effect: the world's or the UCS's

    virtual Vector3 GetWorldUpDirection() const;
    virtual Vector3 GetWorldFrontDirection() const;

    // The frame step

    /// Moves the camera by the time since the last step. True while anything moves; the next repaint has then been
    /// asked for. Allocates nothing.
    virtual bool PerformOperations();

    // Operations. Pointer positions are pixels, y downward from the top edge. Each gives false for a value that is no
    // type; all but `BeginOperation` take `OPERATION_TYPE_ALL_OPERATIONS`.

    /// Silently replaces a running operation of the same type.
    virtual bool BeginOperation(OperationType type, int x, int y);
    virtual bool EndOperation(OperationType type);

    /// Input shows at the next frame step. It is dropped when the operation isn't running.
    virtual bool UpdateOperationParams(Vector3 translation, Vector3 rotation, OperationType type);
    virtual bool UpdateOperationParams(KeyID key, bool down, OperationType type);
    virtual bool UpdateOperationParams(int x, int y, OperationType type);

    // Shots. Beginning one ends the one before, and starts from the host's camera.

    virtual bool BeginShot(const LookAtShotParameters& parameters);
    virtual bool BeginShot(const ZoomRectShotParameters& parameters);
    virtual bool BeginShot(const ProjectionTransitionShotParameters& parameters);
    virtual bool BeginShot(const PanZoomShotParameters& parameters);
    virtual bool BeginShot(const CenterShotParameters& parameters);
    virtual bool BeginShot(const KeyframeShotParameters& parameters);
    virtual bool BeginShot(const TransitionShotParameters& parameters);
    virtual bool BeginShot(const ClosestViewAlignShotParameters& parameters);
    virtual bool BeginShot(const ViewAlignShotParameters& parameters);
    virtual bool BeginShot(const LookShotParameters& parameters);
    virtual bool BeginShot(const SpinShotParameters& parameters);
    virtual bool BeginShot(const CraneShotParameters& parameters);
    virtual bool BeginShot(const OrbitShotParameters& parameters);
    virtual bool BeginShot(const ZoomShotParameters& parameters);
    virtual bool BeginShot(const TrackShotParameters& parameters);

    /// Stops the shot where it is and tells its observer. True also when none runs.
    virtual bool EndShot();

    /// Steps the shot alone by `dt` seconds. An end that this reaches is left to the next frame step. False without a
    /// shot.
    virtual bool AdvanceActiveShot(double dt);

    // What is running. A shot counts until its end has been told.

    virtual bool IsOperationActive(OperationType type) const;
    virtual bool IsShotActive() const { return activeShot || endingShot; }
    virtual const Operation* GetActiveOperation(OperationType type) const;
    virtual const Shot* GetActiveShot() const { return activeShot ? activeShot.get() : endingShot; }

    /// Borrows `observer` until the running shot ends, in place of any other. False for null and without a shot.
    virtual bool SetActiveShotObserver(ShotObserver* observer);

    /// An observer that finds itself here must end the shot before it is deleted.
    ShotObserver* GetActiveShotObserver() const { return activeShotObserver; }

    // Settings and cameras

    virtual ApplicationParameters& GetApplicationParameters() { return applicationParameters; }
    virtual const ApplicationParameters& GetApplicationParameters() const { return applicationParameters; }

    /// The camera as last read or stepped. It doesn't ask the host.
    virtual const CameraParameters& GetCameraParameters() const { return camera; }

    virtual const CameraParameters& GetHomeCamera() { return GetApplicationParameters().homeCamera; }

    /// Override it for a scene so small or so large that the tolerance of `CameraCheckEqual` doesn't suit it.
    virtual bool CheckCamerasEqual(const CameraParameters& a, const CameraParameters& b);

    /// Observers are borrowed, and told in the order of adding. One added twice is told twice, and removed at once.
    virtual void AddOperationObserver(OperationObserver* observer);
    virtual void RemoveOperationObserver(OperationObserver* observer);

    // Commands

    /// Brings a pivot that is out of sight back onto the view axis, near the scene. True when it moved.
    virtual bool ConstrainPivotToViewport();

    /// Takes the roll out of the camera in `duration` seconds. False where `AlignCameraToUpDirection` refuses.
    virtual bool AlignToSceneUpDirection(double duration);

    /// Makes the view plain perspective, if `autoSwitchProjection` allows. True when it is so afterwards.
    virtual bool AutoSwitchToPerspectiveProjection();

    /// Whether `view` sees nothing of the global bounding sphere.
    virtual bool IsSceneOutsideView(const CameraParameters& view);

    /// Each starts a half-second move that keeps the view direction and fills the view with its bounds.
    virtual bool FitAllToView();
    virtual bool TransitionCameraToFitBoundingBox(const Vector3& centre, Box3 box);
    virtual bool TransitionCameraToFitBoundingSphere(const Vector3& centre, double radius);
    virtual bool FitSelectionToView();

    /// Changes `fitted` so that `box`, moved to `centre`, fills it when seen along `view`. `up` comes back
    /// perpendicular to the view. False, with nothing changed, when no camera does that.
    bool FitBoundingBoxToView(const Vector3& centre, Box3 box, Vector3 view, Vector3& up,
                              CameraParameters& fitted) const;

    /// The same for a sphere, but neither `up` nor the camera's up is written. False for a radius of 0 or less.
    bool FitBoundingSphereToView(const Vector3& centre, double radius, Vector3 view, Vector3& up,
                                 CameraParameters& fitted) const;

    // What the host may supply

    /// Takes the working bounds from the selection or, without one, from the frame in effect.
    virtual void RecalculateSceneBounds();

    /// Called before the selection is read: report it with `SetGeometrySelection` and its siblings.
    virtual void RecalculateSelectionBounds() {}

    /// Called before the global bounds are read: write them into the settings.
    virtual void RecalculateGlobalBounds() {}

protected:
    CameraOperations();

    /// Runs a shot of the host's own class, and takes it over. False for null.
    bool BeginShot(Shot* shot);

    virtual void OnBeginShot(Shot* /*shot*/) {}

    /// After the shot's observer was told and before the shot is deleted.
    virtual void OnEndShot(Shot* /*shot*/) {}

private:
    static constexpr int operationTypeCount = OPERATION_TYPE_CAM3D_CONTROLLER + 1;

    static bool IsOperationType(OperationType type) { return type >= 0 && type < operationTypeCount; }

    template <typename Notification>
    void TellOperationObservers(const Notification& notify);

    template <auto feed, typename... Input>
    bool FeedOperation(OperationType type, Input... input);

    double MeasureFrameTime();
    bool StepOperations(const CameraParameters& before);
    bool StepShot(double dt, const CameraParameters& before);
    bool IsRotating() const;
    void ChooseProjection();
    bool StepProjectionBlend(bool moving);

    double RadiusOrGlobal(double radius);
    Box3 BoxOrGlobal(const Box3& box);

    bool IsInOrthoRange(const Vector3& direction, double tolerance) const;
    bool FitsOrthographically(const CameraParameters& fitted, const Vector3& view) const;

    CameraParameters camera;
    ApplicationParameters applicationParameters;
    std::array<std::unique_ptr<Operation>, operationTypeCount> activeOperations;

    std::unique_ptr<Shot> activeShot;
    ShotObserver* activeShotObserver = nullptr;
    Shot* endingShot = nullptr;      ///< Off the engine already, but its end is still being told.
    bool activeShotFinished = false; ///< Its last step completed it.
    bool refusingShots = false;

    Timer frameTimer;
    double frameTime = 0;

    /// A removal during a notification leaves a null, which the outermost notification sweeps up.
    std::vector<OperationObserver*> operationObservers;
    int notificationDepth = 0;

    bool geometrySelected = false;
};

} // namespace Orvanto
