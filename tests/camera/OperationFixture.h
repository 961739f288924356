#pragma once

#include "support/Matchers.h"
#include "support/TestEngine.h"

#include <Orvanto/camera/Operation.h>

#include <memory>
#include <string>
#include <tuple>

namespace Orvanto::Testing {

/// Runs a test in a Y-up and in a Z-up world, each in both projections. Tests are written for Y up: `World` carries
/// their vectors over.
class OperationFixture : public testing::TestWithParam<std::tuple<bool, ProjectionType>> {
public:
    static auto EveryWorld()
    {
        return testing::Combine(testing::Bool(), testing::Values(PROJECTION_PERSPECTIVE, PROJECTION_ORTHOGRAPHIC));
    }

    static std::string NameOf(const testing::TestParamInfo<ParamType>& info)
    {
        const auto [zUp, projection] = info.param;
        return std::string(zUp ? "ZUp" : "YUp") + (projection == PROJECTION_PERSPECTIVE ? "Persp" : "Ortho");
    }

protected:
    static constexpr int pressX = 500;
    static constexpr int pressY = 400;

    OperationFixture()
    {
        settings.viewportWidth = 1000;
        settings.viewportHeight = 800;
        settings.worldUp = World({0, 1, 0});
        camera = StandardCamera(std::get<ProjectionType>(GetParam()));
        Aim({0, 0, 10}, {}, {0, 1, 0});
    }

    static bool IsPerspective() { return std::get<ProjectionType>(GetParam()) == PROJECTION_PERSPECTIVE; }
    static Vector3 World(const Vector3& v) { return std::get<bool>(GetParam()) ? Vector3(v.x, -v.z, v.y) : v; }
    static auto IsAt(const Vector3& v, double tolerance = 1e-9) { return IsNear(World(v), tolerance); }

    void Aim(const Vector3& eye, const Vector3& target, const Vector3& up)
    {
        camera.eye = World(eye);
        camera.target = World(target);
        camera.up = World(up);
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

    TestEngine engine;
    ApplicationParameters& settings = engine.Settings();
    CameraParameters& camera = engine.hostCamera;
};

} // namespace Orvanto::Testing

/// Declares a test suite that runs in every world.
#define OPERATION_SUITE(Name)                                                                                          \
    class Name : public OperationFixture {};                                                                           \
    INSTANTIATE_TEST_SUITE_P(, Name, OperationFixture::EveryWorld(), OperationFixture::NameOf)
