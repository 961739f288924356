#pragma once

#include "WorldFixture.h"

#include <Orvanto/camera/Operation.h>

#include <memory>

namespace Orvanto::Testing {

/// Drives an operation as a widget would, in a viewport of 1000 by 800 pixels.
class OperationFixture : public WorldFixture {
protected:
    static constexpr int pressX = 500;
    static constexpr int pressY = 400;

    OperationFixture()
    {
        settings.viewportWidth = 1000;
        settings.viewportHeight = 800;
        camera = StandardCamera(Projection());
        Aim({0, 0, 10}, {}, {0, 1, 0});
    }

    static bool IsPerspective() { return Projection() == PROJECTION_PERSPECTIVE; }
    static auto IsAt(const Vector3& v, double tolerance = 1e-9) { return IsNear(ToWorld(v), tolerance); }

    void Aim(const Vector3& eye, const Vector3& target, const Vector3& up)
    {
        camera.eye = ToWorld(eye);
        camera.target = ToWorld(target);
        camera.up = ToWorld(up);
    }

    Vector3 View() const { return camera.target - camera.eye; }

    /// Presses, and runs the first frame, in which no time passes.
    template <typename Kind = Operation>
    const Kind& Begin(OperationType type)
    {
        engine.EndOperation(OPERATION_TYPE_ALL_OPERATIONS);
        engine.Settle();
        engine.BeginOperation(type, pressX, pressY);
        engine.Frame();
        return dynamic_cast<const Kind&>(*engine.GetActiveOperation(type));
    }

    /// Runs a frame with the cursor this many pixels right of and below the press.
    void DragTo(int dx, int dy, double seconds = frameSeconds)
    {
        engine.UpdateOperationParams(pressX + dx, pressY + dy, OPERATION_TYPE_ALL_OPERATIONS);
        engine.Frame(seconds);
    }

    /// An operation outside the engine, steered by six axes.
    std::unique_ptr<Operation> BeginSixAxis(OperationType type)
    {
        std::unique_ptr<Operation> operation(Operation::CreateOperation(type));
        engine.Frame();
        operation->Set3DControllerOperation(true);
        operation->InitOperation(0, 0, &engine);
        return operation;
    }

    ApplicationParameters& settings = engine.Settings();
    CameraParameters& camera = engine.hostCamera;
};

} // namespace Orvanto::Testing

/// Declares a test suite that runs in every world.
#define OPERATION_SUITE(Name)                                                                                          \
    class Name : public OperationFixture {};                                                                           \
    INSTANTIATE_TEST_SUITE_P(, Name, EveryWorldAndProjection(), WorldAndProjectionName)
