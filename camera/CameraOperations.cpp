// The engine's life, its interactive operations and its frame step.

#include <Orvanto/camera/CameraOperations.h>

#include "camera/EngineCalls.h"
#include "camera/Geometry.h"

#include <Orvanto/camera/Operation.h>

namespace Orvanto {
namespace {

bool HaveSamePose(const CameraParameters& a, const CameraParameters& b)
{
    return a.eye == b.eye && a.target == b.target && a.up == b.up && a.pivot == b.pivot;
}

/// Whether an operation of any type runs.
bool AnyRuns(const auto& operations)
{
    return std::ranges::any_of(operations, [](const auto& operation) { return operation != nullptr; });
}

} // namespace

CameraOperations::CameraOperations() = default;

CameraOperations::~CameraOperations() = default;

CameraOperations::CameraOperations(const CameraOperations& other)
{
    *this = other;
}

CameraOperations& CameraOperations::operator=(const CameraOperations& other)
{
    if (this == &other) {
        return *this;
    }
    activeOperations = {};
    activeShot.reset();
    activeShotObserver = nullptr;

    camera = other.camera;
    applicationParameters = other.applicationParameters;
    frameTimer = other.frameTimer;
    frameTime = other.frameTime;
    operationObservers = other.operationObservers;
    geometrySelected = other.geometrySelected;
    return *this;
}

bool CameraOperations::CheckCamerasEqual(const CameraParameters& a, const CameraParameters& b)
{
    return CameraCheckEqual(&a, &b);
}

// Observers

void CameraOperations::AddOperationObserver(OperationObserver* observer)
{
    if (observer) {
        operationObservers.push_back(observer);
    }
}

void CameraOperations::RemoveOperationObserver(OperationObserver* observer)
{
    if (notificationDepth > 0) {
        std::ranges::replace(operationObservers, observer, nullptr);
    } else {
        std::erase(operationObservers, observer);
    }
}

template <typename Notification>
void CameraOperations::TellOperationObservers(const Notification& notify)
{
    // Mostly nobody listens, and there is nothing then to keep track of.
    if (operationObservers.empty()) {
        return;
    }

    // An observer added meanwhile lies past `count`, and hears only of later events.
    ++notificationDepth;
    for (std::size_t i = 0, count = operationObservers.size(); i < count; ++i) {
        if (OperationObserver* observer = operationObservers[i]) {
            notify(*observer);
        }
    }
    if (--notificationDepth == 0) {
        std::erase(operationObservers, nullptr);
    }
}

// Operations

bool CameraOperations::BeginOperation(OperationType type, int x, int y)
{
    std::unique_ptr<Operation> operation(Operation::CreateOperation(type));
    if (!operation) {
        return false;
    }
    activeOperations[type].reset();

    // These call the host, which must not find the operation half begun.
    RecalculateSelectionBounds();
    UpdateCameraParameters(camera);
    operation->InitOperation(x, y, this);
    activeOperations[type] = std::move(operation);

    TellOperationObservers([&](OperationObserver& observer) { observer.OnBeginOperation(type, camera); });
    Refresh();
    return true;
}

bool CameraOperations::EndOperation(OperationType type)
{
    if (type == OPERATION_TYPE_ALL_OPERATIONS) {
        for (int each = 0; each < operationTypeCount; ++each) {
            EndOperation(static_cast<OperationType>(each));
        }
        return true;
    }
    if (!IsOperationType(type)) {
        return false;
    }
    if (activeOperations[type]) {
        activeOperations[type].reset();
        TellOperationObservers([&](OperationObserver& observer) { observer.OnEndOperation(type); });
        Refresh();
    }
    return true;
}

template <auto feed, typename... Input>
bool CameraOperations::FeedOperation(OperationType type, Input... input)
{
    if (type == OPERATION_TYPE_ALL_OPERATIONS) {
        for (int each = 0; each < operationTypeCount; ++each) {
            UpdateOperationParams(input..., static_cast<OperationType>(each));
        }
        return true;
    }
    if (!IsOperationType(type)) {
        return false;
    }
    if (Operation* operation = activeOperations[type].get()) {
        (operation->*feed)(input...);
    }
    return true;
}

bool CameraOperations::UpdateOperationParams(Vector3 translation, Vector3 rotation, OperationType type)
{
    return FeedOperation<&Operation::Update3DControllerInput>(type, translation, rotation);
}

bool CameraOperations::UpdateOperationParams(KeyID key, bool down, OperationType type)
{
    return FeedOperation<&Operation::UpdateKey>(type, key, down);
}

bool CameraOperations::UpdateOperationParams(int x, int y, OperationType type)
{
    return FeedOperation<&Operation::UpdateCursor>(type, x, y);
}

bool CameraOperations::IsOperationActive(OperationType type) const
{
    if (type == OPERATION_TYPE_ALL_OPERATIONS) {
        return AnyRuns(activeOperations);
    }
    return IsOperationType(type) && activeOperations[type];
}

const Operation* CameraOperations::GetActiveOperation(OperationType type) const
{
    return IsOperationType(type) ? activeOperations[type].get() : nullptr;
}

// The frame step

bool CameraOperations::PerformOperations()
{
    UpdateCameraParameters(camera);
    const CameraParameters before = camera;
    frameTime = MeasureFrameTime();

    const bool operating = StepOperations(before);
    const bool playing = activeShot && StepShot(frameTime, before);

    // The frame closes only once the observers and the shot have had their turn: a cursor that one of them moved
    // meanwhile is where the next frame's drag starts from, not a drag of its own.
    if (operating) {
        for (const auto& operation : activeOperations) {
            if (operation) {
                operation->UpdatePreviousCursor();
            }
        }
    }
    if (camera.autoProjection) {
        ChooseProjection();
    }
    const bool blending = StepProjectionBlend(operating || playing);

    // An eased move's last step can lie within the tolerance, and the camera must still arrive exactly.
    const bool arriving = activeShot && activeShotFinished && !HaveSamePose(camera, before);
    if (arriving || !CheckCamerasEqual(camera, before)) {
        ApplyIfFinite(*this, camera);
    }

    // Asked anew, as the host may have begun another shot from its hook.
    if (activeShot && activeShotFinished) {
        EndShot();
    }

    const bool moving = operating || playing || blending;
    if (moving) {
        Refresh();
    } else {
        frameTimer.Reset();
    }
    return moving;
}

/// 0 for the first step after a rest.
double CameraOperations::MeasureFrameTime()
{
    frameTimer.End();
    if (frameTimer.endTime > 0) {
        frameTimer.startTime = frameTimer.endTime;
    } else {
        frameTimer.Start();
    }
    return frameTimer.lastInterval;
}

/// True when there was any to step.
bool CameraOperations::StepOperations(const CameraParameters& before)
{
    // Most frames that move play a shot alone, and a glance over the slots costs less than the walk that steps them.
    if (!AnyRuns(activeOperations)) {
        return false;
    }
    bool stepped = false;
    for (int each = 0; each < operationTypeCount; ++each) {
        Operation* operation = activeOperations[each].get();
        if (!operation) {
            continue;
        }
        operation->PerformOperation(frameTime, camera);
        if (!IsFinite(camera)) {
            camera = before;
        }

        stepped = true;
        const auto type = static_cast<OperationType>(each);
        TellOperationObservers(
            [&](OperationObserver& observer) { observer.OnPerformOperation(type, frameTime, camera); });
    }
    return stepped;
}

} // namespace Orvanto
