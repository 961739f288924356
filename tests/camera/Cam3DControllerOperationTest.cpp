#include "OperationFixture.h"

#include <Orvanto/camera/operations/Cam3DControllerOperation.h>

namespace Orvanto::Testing {
namespace {

using Mode = Cam3DControllerParameters::NavigationMode;

class SixAxisTest : public OperationFixture {
protected:
    SixAxisTest() { settings.globalBoundRadius = 100; }

    /// Begins anew and runs one frame with this input.
    void Push(Mode mode, const Vector3& translation, const Vector3& rotation = {})
    {
        settings.cam3DControllerMode = mode;
        Begin(OPERATION_TYPE_CAM3D_CONTROLLER);
        engine.UpdateOperationParams(translation, rotation, OPERATION_TYPE_CAM3D_CONTROLLER);
        engine.Frame();
    }
};

INSTANTIATE_TEST_SUITE_P(, SixAxisTest, EveryWorldAndProjection(), WorldAndProjectionName);

TEST_P(SixAxisTest, InputTurnsAboutThePivotInEveryFrameWhateverTheHostDoes)
{
    settings.preserveOrbitUpDirection = false;
    Push(Mode::NAVMODE_OBJECT, {}, {0, 0.1, 0});
    EXPECT_THAT(camera.eye, IsAt({-0.9983, 0, 9.95}, 1e-4));

    camera.eye = {50, 50, 50};
    engine.Frame();
    EXPECT_THAT(camera.eye, IsAt({-10 * std::sin(0.2), 0, 10 * std::cos(0.2)}));
    EXPECT_THAT(camera.target, IsAt({}));
}

TEST_P(SixAxisTest, UprightSceneTurnsAndTiltsButDoesNotRoll)
{
    Push(Mode::NAVMODE_OBJECT, {}, {Math::PI / 6, Math::PI / 2, 0.1});
    EXPECT_THAT(camera.eye, IsAt({-5 * std::sqrt(3), 5, 0}));
    EXPECT_THAT(camera.up, IsAt({0.5, std::sqrt(3) / 2, 0}));

    settings.preserveOrbitUpDirection = false;
    Aim({0, 0, 10}, {}, {0, 1, 0});
    Push(Mode::NAVMODE_OBJECT, {}, {0, 0, 0.1});
    EXPECT_THAT(camera.up, IsAt({-std::sin(0.1), std::cos(0.1), 0}));
}

TEST_P(SixAxisTest, TranslationPansAndThenDolliesOrResizes)
{
    for (const auto mode : {Mode::NAVMODE_OBJECT, Mode::NAVMODE_PAN}) {
        Aim({0, 0, 10}, {}, {0, 1, 0});
        camera.orthoWidth = camera.orthoHeight = 20;
        Push(mode, {0.1, 0.2, 0.5});
        EXPECT_THAT(camera.eye, IsAt({-1, -2, IsPerspective() ? 11.0 : 10.0}));
        EXPECT_NEAR(camera.orthoWidth, IsPerspective() ? 20 : 24, 1e-9);
    }
}

TEST_P(SixAxisTest, WalkKeepsLevelAndFlightFollowsTheCamera)
{
    // The push is 1 to the right, 2 up and 3 ahead.
    const struct {
        Mode mode;
        Vector3 view, up, move;
    } cases[] = {
        {Mode::NAVMODE_FLY, {0, -3, -4}, {0, 4, -3}, {1, -0.2, -3.6}},
        {Mode::NAVMODE_WALK, {0, -3, -4}, {0, 4, -3}, {1, 2, -3}},
        {Mode::NAVMODE_WALK, {0, -1, 0}, {0, 0, -1}, {1, 2, -3}},
        {Mode::NAVMODE_WALK, {0, 1, 0}, {0, 0, 1}, {1, 2, -3}},
        {Mode::NAVMODE_WALK, {0, -10, 1}, {0, -1, -10}, {1, 2, -3}},
        {Mode::NAVMODE_WALK, {0, -2, 1}, {0, -1, -2}, {1, -2, 3}},
    };
    for (const auto& [mode, view, up, move] : cases) {
        Aim({}, view, up);
        Push(mode, {0.8, 1.6, 2.4});
        EXPECT_THAT(camera.eye, IsAt(move)) << testing::PrintToString(view);
        EXPECT_THAT(View(), IsAt(view));
    }
}

// Level means across the world's up, even where the host's front is not: the front has no say in a walk.
TEST_P(SixAxisTest, WalkKeepsLevelWhateverTheWorldFront)
{
    for (const Vector3& front : {Vector3(1, 1, 0), Vector3(0, 1, 0), Vector3(0, 0, 0)}) {
        settings.worldFront = ToWorld(front);
        Aim({}, {1, -1, -2}, {0, 1, 0});
        Push(Mode::NAVMODE_WALK, {0, 0, 0.8 * std::sqrt(5)});
        EXPECT_THAT(camera.eye, IsAt({1, 0, -2})) << testing::PrintToString(front);
    }
}

TEST_P(SixAxisTest, WalkTurnsAboutTheEyeBeforeItMoves)
{
    Push(Mode::NAVMODE_WALK, {0, 0, 0.8}, {0, Math::PI / 2 / settings.lookMultiplier, 0});
    EXPECT_THAT(camera.eye, IsAt({1, 0, 10}));
    EXPECT_THAT(View(), IsAt({10, 0, 0}));
}

TEST_P(SixAxisTest, TravelSpeedsUpOutsideTheScene)
{
    settings.globalBoundRadius = 1;
    settings.globalBoundBox = Box3(ToWorld({0, 0, 10}), ToWorld({1, 1, 5}));
    for (const auto& [shape, speed] : {std::pair{ApplicationParameters::BOUND_GEOMETRY_SPHERE, 30.0},
                                       {ApplicationParameters::BOUND_GEOMETRY_BOX, 4}}) {
        settings.globalBoundGeometry = shape;
        Aim({0, 0, 30}, {}, {0, 1, 0});
        Push(Mode::NAVMODE_FLY, {0.8, 0, 0});
        EXPECT_THAT(camera.eye, IsAt({speed, 0, 30}));
    }
}

TEST_P(SixAxisTest, UnknownModeOnlySquaresTheUpHoweverLongItRuns)
{
    settings.alignOrbitUpDirection = false;
    Aim({0, 0, 10}, {}, {0, 1, 1});
    Push(static_cast<Mode>(7), {1, 1, 1}, {1, 1, 1});
    engine.Frame();
    EXPECT_THAT(camera.eye, IsAt({0, 0, 10}));
    EXPECT_THAT(camera.up, IsAt({0, 1, 0}));
}

TEST_P(SixAxisTest, DoesNothingWithAPartMissing)
{
    engine.Frame();
    Cam3DControllerOperation operation;
    operation.RemoveOperation(0);
    operation.InitOperation(0, 0, &engine);
    operation.Update3DControllerInput({1, 1, 1}, {1, 1, 1});
    operation.PerformOperation(0, camera);
    EXPECT_THAT(camera, IsSameView(engine.GetCameraParameters()));
}

} // namespace
} // namespace Orvanto::Testing
