/*
 * Draws a pivot ball and its text label through a test host and checks the frames that come out.
 * The fixture connects, creates, sizes and shows the ball, and host.draw makes a frame call
 * ball.Draw(). Tests then change the shared camera or the ball and ask for another frame. A moved
 * pivot shows at once, but the ball keeps the size of its last UpdateSize.
 */
#include "support/Allocations.h"
#include "support/Matchers.h"
#include "support/TestHost.h"

#include <Orvanto/interaction/PivotBall.h>

namespace Orvanto::Testing {
namespace {

class PivotBallTest : public testing::Test {
protected:
    PivotBallTest()
    {
        // Connecting comes first because Create returns false without a renderer. The fade test
        // later counts on the distance at which the ball is sized here.
        host.Connect(ball);
        host.draw = [this] { ball.Draw(); };
        EXPECT_TRUE(ball.Create());
        ball.UpdateSize(host.Camera());
        ball.SetVisible(true);
    }

    const DrawnIcon& Label() { return host.Frame().icons.at(0); }

    // Declared before the ball, so it is destroyed after it, and before camera, which refers into
    // it.
    TestHost host;
    CameraParameters& camera = host.engine.hostCamera;
    PivotBall ball;
};

TEST_F(PivotBallTest, IsDrawnAtThePivotOverItsCore)
{
    camera.pivot = {1, 2, 3};
    const DrawnFrame& frame = host.Frame();
    const struct {
        ModelID model;
        int flags;
        float alpha;
    } layers[] = {{MODEL_PIVOT_INNER, 5, 0.5}, {MODEL_PIVOT_INNER, 0, 0.5}, {MODEL_PIVOT, 0, 1}};
    // Stops the test on a wrong count, since the loop below steps through layers beside the models
    // and would run past its end.
    ASSERT_EQ(frame.models.size(), std::size(layers));
    for (auto layer = layers; const ResourceIcon3D& model : frame.models) {
        EXPECT_EQ(model.GetModelResourceID(), layer->model);
        EXPECT_EQ(model.GetMaterial().renderFlags, layer->flags);
        EXPECT_EQ(model.GetMaterial().color[3], layer->alpha);
        EXPECT_EQ(model.GetPosition(), camera.pivot);
        EXPECT_DOUBLE_EQ(model.GetSize(), 20.0 / 40);
        ++layer;
    }
    EXPECT_EQ(frame.passes.at(0).viewport.Max(), Vector2(800, 600));
}

TEST_F(PivotBallTest, LabelStandsOnTheBallInBothProjections)
{
    camera.eye = {3, 4, 9};
    camera.pivot = {2, -1, 1};
    const Vector3 forward = (camera.target - camera.eye).Normalize();
    const Vector3 screenUp = forward.Cross(camera.up).Cross(forward).Normalize();
    for (const ProjectionType projection : {PROJECTION_PERSPECTIVE, PROJECTION_ORTHOGRAPHIC}) {
        camera.projection = projection;
        const Vector2 top = host.Project(camera.pivot + screenUp * (ball.GetSize() / 2));
        EXPECT_THAT(Label().bounds.center, IsNear(top + Vector2(0, textIconSize.y / 4)));
    }

    // A copy, since Label() draws a new frame. The loop ended in orthographic projection, where
    // losing the angles must not move the label.
    const Vector2 withAngles = Label().bounds.center;
    camera.SetHorizontalFOV(0);
    camera.SetVerticalFOV(0);
    EXPECT_THAT(Label().bounds.center, IsNear(withAngles));
}

TEST_F(PivotBallTest, LabelIsOffScreenWhereTheBallHasNoPixel)
{
    const CameraParameters behind{.eye = {0, 0, 10}, .up = {0, 1, 0}, .pivot = {0, 0, 11}, .fovLeft = 9, .fovTop = 9};
    const CameraParameters noWidth{.eye = {0, 0, 10}, .up = {0, 1, 0}, .projection = PROJECTION_ORTHOGRAPHIC};
    for (const CameraParameters& view : {behind, noWidth, CameraParameters()}) {
        camera = view;
        EXPECT_EQ(Label().bounds.center, -textIconSize);
    }
}

TEST_F(PivotBallTest, FadesWithinAQuarterOfTheDistanceItWasSizedAt)
{
    // The ball was sized ten units away, so the fade starts at 2.5 and is half done at 1.25. At
    // 0.001 alpha must be 0 to within 1e-6, closer than a straight line would bring it (0.001 /
    // 2.5 = 0.0004).
    for (const auto& [distance, alpha] : {std::pair(20.0, 1.0), {2.5, 1}, {1.25, 0.5}, {0.001, 0}}) {
        camera.eye.z = distance;
        EXPECT_NEAR(host.Frame().models.at(2).GetMaterial().color[3], alpha, 1e-6) << distance;
    }

    // The ball is now sized from a distance of zero; the exact comparison below also rejects a
    // NaN.
    ball.SetPosition(camera.eye);
    ball.UpdateSize(camera);
    EXPECT_EQ(host.Frame().models.at(2).GetMaterial().color[3], 0);
}

TEST_F(PivotBallTest, LingersAndThenAsksForARedraw)
{
    EXPECT_TRUE(ball.Hide(0.5));
    host.clock.Advance(0.25);
    ball.SetVisible(true);
    EXPECT_FALSE(host.Frame(1).IsEmpty());

    ball.Hide(0.5);
    EXPECT_FALSE(host.Frame(0.25).IsEmpty());
    host.clock.Advance(0.25);
    // 0.25 + 0.25 reaches the delay of 0.5. The redraw is asked for as the clock moves, before
    // another frame is drawn.
    EXPECT_TRUE(host.engine.redrawWanted);
    EXPECT_TRUE(host.Frame().IsEmpty());
    EXPECT_FALSE(ball.Hide(0.5));

    ball.SetVisible(true);
    EXPECT_TRUE(ball.Hide(0));
    EXPECT_FALSE(ball.IsVisible());
}

TEST_F(PivotBallTest, DestroyLeavesNoIconAndNoTimer)
{
    EXPECT_TRUE(ball.Create());
    ball.SetLabel(ID_STR_GD_LBL_BALL_CENTER);
    EXPECT_EQ(Label().text, TextOf(ID_STR_GD_LBL_BALL_CENTER));
    ball.Hide(0.5);

    EXPECT_TRUE(ball.Destroy());
    EXPECT_TRUE(host.renderer.HoldsNothing());
    EXPECT_FALSE(Platform::RunDueTimers());
}

TEST_F(PivotBallTest, APivotTooFarAwayToMeasureIsStillDrawnWithFiniteNumbers)
{
    // Squaring 1e308 overflows a double, so a length worked out that way would be infinite.
    camera.pivot = {1e308, 0, 9.5};
    EXPECT_LT(Label().bounds.Max().x, 0);

    camera.SetHorizontalFOV(80);
    camera.pivot = {0, 0, -1e308};
    ball.SetPosition(camera.pivot);
    ball.UpdateSize(camera);
    EXPECT_TRUE(std::isfinite(host.Frame().models.at(0).GetSize()));
}

TEST_F(PivotBallTest, HostMayReplaceEitherModel)
{
    auto* inner = new ResourceIcon3D(MODEL_PIVOT_INNER);
    inner->GetMaterial().color[0] = 0.125;
    ball.SetPivotIcons(nullptr, inner);
    // Passing the icon that is already in place must not free it. The null first argument leaves
    // the other model as it was.
    ball.SetPivotIcons(nullptr, inner);
    const DrawnFrame& frame = host.Frame();
    EXPECT_EQ(frame.models.at(0).GetMaterial().color[0], 0.125);
    EXPECT_EQ(frame.models.at(2).GetMaterial().color[0], 0);
}

TEST_F(PivotBallTest, DrawsNothingWithoutAWillingHost)
{
    host.renderer.failPasses = true;
    EXPECT_TRUE(host.Frame().IsEmpty());
    host.renderer.failPasses = false;

    ball.SetOrvanto(nullptr);
    EXPECT_TRUE(host.Frame().IsEmpty());

    ball.SetOrvanto(&host.engine);
    ball.SetRenderer(nullptr);
    EXPECT_TRUE(host.Frame().IsEmpty());
    EXPECT_FALSE(ball.Create());
    EXPECT_FALSE(ball.Destroy());
}

TEST_F(PivotBallTest, FrameAllocatesNothing)
{
    if (!canCountAllocations) {
        GTEST_SKIP();
    }
    // Recording a frame would itself allocate, and that would be counted too.
    host.renderer.recording = false;
    EXPECT_EQ(CountAllocations([&] { host.Frame(); }), 0);
}

} // namespace
} // namespace Orvanto::Testing
