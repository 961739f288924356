/*
 * Feeds mouse, wheel and key events to the navigation tools on a test host, then checks the
 * resulting camera, drawn frame, cursor and view history. Pull leaves the button down so that a
 * test can look at the tool in mid-drag, and Release ends it; Drag and Click do the whole gesture.
 * Flights take time, so Run, Frame or Settle must come before the final camera is read. The
 * numbers rest on an 800 by 600 viewport with y upwards and, unless a test moves it, an eye at (0,
 * 0, 10) facing a cube whose near face is at z = 2.
 */
#include "interaction/NavigationFixture.h"

#include <Orvanto/Orvanto.h>

namespace Orvanto::Testing {
namespace {

using testing::ElementsAre;

// Loops over both kinds must put the start camera back at the top of each pass, since the pass
// before has moved it.
constexpr ProjectionType projections[] = {PROJECTION_PERSPECTIVE, PROJECTION_ORTHOGRAPHIC};

using OrbitToolTest = ToolFixture<OrbitTool>;

TEST_F(OrbitToolTest, APressBecomesADragOnlyPastTheDeadZone)
{
    tool.SetMouseDragDeadZone(3);
    // A move without a press must not count as a drag, however far it goes.
    tool.OnMouseMove(500, 500);
    EXPECT_FALSE(tool.WasMouseDragged());
    // The pointer is 3 pixels off on each axis but about 4.2 in a straight line, so the dead zone
    // is measured per axis and its limit still belongs to it.
    Pull(tool, {100, 100}, {103, 97});
    EXPECT_FALSE(tool.IsMouseDragging());
    tool.OnMouseMove(100, 96);
    // Four pixels down made it a drag. Coming back to the very pixel of the press must not turn it
    // into a click again.
    tool.OnMouseMove(100, 100);
    EXPECT_TRUE(tool.IsMouseDragging());
    Release(tool);
    EXPECT_TRUE(tool.WasMouseDragged());
    EXPECT_FALSE(tool.IsMouseDragging());
}

TEST_F(OrbitToolTest, CursorAndMessagesShowOnlyDuringTheDragAndFollowAWrappedPointer)
{
    const SharedText label = ShareText(&host.renderer, ID_STR_GD_LBL_CURSOR_ORBIT);
    const SharedText message = ShareText(&host.renderer, ID_STR_GD_HUD_ORBIT_ROLL);
    tool.SetMouseHUD(label.get());
    tool.SetViewportHUD(message.get());
    EXPECT_TRUE(host.Frame().IsEmpty());
    EXPECT_TRUE(host.renderer.cursors.empty());

    Pull(tool, {400, 300}, {-10, 900});
    const DrawnFrame& frame = host.Frame();
    ASSERT_EQ(frame.icons.size(), 2u);
    // The pointer at (-10, 900) is wrapped into the viewport: -10 + 800 = 790 and 900 - 600 = 300.
    // The label then hangs 64 pixels below that, at y = 236.
    EXPECT_EQ(frame.icons[0].bounds.center, Vector2(790, 236));
    // The message keeps to the middle of the bottom edge and ignores the pointer.
    EXPECT_EQ(frame.icons[1].bounds.center, Vector2(400, message->GetHeight()));
    EXPECT_EQ(host.renderer.cursor, ID_CUR_GDOrbit);
    EXPECT_TRUE(tool.WantCursorWrapping());

    // An empty viewport has no width or height to wrap the pointer into, yet the label and the
    // message must still be drawn.
    host.Resize(0, 0);
    EXPECT_EQ(host.Frame().icons.size(), 2u);
}

TEST_F(OrbitToolTest, TheSceneTurnsWithThePointerAboutTheBall)
{
    Pull(tool, {400, 300}, {440, 330});
    EXPECT_TRUE(ball.IsVisible());
    // Orbiting turns the eye about the centre, so its distance of 10 has to survive the drag.
    EXPECT_NEAR(host.Camera().eye.Length(), 10, 1e-9);
    // The middle of the near face starts at pixel (400, 300). A drag to the right and up must
    // carry it the same way, by more than 10 pixels on each axis.
    const Vector2 front = host.Project({0, 0, 2});
    EXPECT_GT(front.x, 410);
    EXPECT_GT(front.y, 310);

    Release(tool);
    ExpectNothingRuns();
    // Element 1 has to be the view in which the drag ended.
    EXPECT_THAT(Recorded(1), IsSameView(host.Camera()));
}

TEST_F(OrbitToolTest, OptionsChooseTheKindOfOrbitForThatDragOnly)
{
    // Taken before any drag, so that the comparison at the end shows whether the tool gave back
    // each setting it borrowed.
    const auto settings = BorrowableSettings(host.Settings());
    tool.SetConstrained(true);
    // A constrained orbit turns about one axis, so 200 pixels straight up leave the eye where it
    // was. The diagonal drag after it moves the eye sideways but keeps its y at 0.
    Drag(tool, {400, 300}, {400, 500});
    EXPECT_THAT(host.Camera().eye, IsNear(Vector3(0, 0, 10)));
    Drag(tool, {400, 300}, {500, 500});
    EXPECT_NEAR(host.Camera().eye.y, 0, 1e-9);
    EXPECT_LT(host.Camera().eye.x, -1);

    tool.SetConstrained(false);
    tool.SetPreserveSceneUp(false);
    // Left without a release on purpose: the settings are still borrowed when the next press
    // comes. That press must not take the borrowed values for the host's own, or the last
    // comparison would fail.
    Pull(tool, {400, 300}, {500, 400});
    EXPECT_FALSE(host.Settings().preserveOrbitUpDirection || host.Settings().alignOrbitUpDirection);

    // The release was lost.
    Drag(tool, {400, 300}, {500, 400});
    EXPECT_EQ(BorrowableSettings(host.Settings()), settings);
}

using PanToolTest = ToolFixture<PanTool>;

TEST_F(PanToolTest, PointUnderThePointerStaysUnderItAndThePivotStaysPut)
{
    const CameraParameters start = host.Camera();
    for (const ProjectionType projection : projections) {
        host.SetCamera(start);
        SetProjection(projection);
        // Picked after the projection is set, because the same pixel can meet a different scene
        // point in the other projection.
        const Vector3 grabbed = host.ScenePointAt({430, 320});
        Drag(tool, {430, 320}, {550, 260});
        EXPECT_THAT(host.Project(grabbed), IsNear(Vector2(550, 260), 0.5));
        // Compared exactly: a pan shifts the eye and the target but must not touch the pivot at
        // all.
        EXPECT_EQ(host.Camera().pivot, start.pivot);
    }
}

TEST_F(PanToolTest, OverEmptySpaceItGrabsAtTheTargetsDepth)
{
    // No surface lies under (50, 50), so the tool has to take a depth from elsewhere. At the
    // target's depth the origin follows the pointer one to one: (400, 300) plus (80, 40) gives
    // (480, 340).
    Drag(tool, {50, 50}, {130, 90});
    EXPECT_THAT(host.Project({0, 0, 0}), IsNear(Vector2(480, 340), 0.5));
}

using ZoomToolTest = ToolFixture<ZoomTool>;

TEST_F(ZoomToolTest, ZoomsAboutThePointUnderThePointerOrAboutThePivot)
{
    const Vector3 point = host.ScenePointAt({450, 350});
    const double distance = (host.Camera().eye - point).Length();
    Drag(tool, {450, 350}, {450, 390});
    EXPECT_THAT(host.Project(point), IsNear(Vector2(450, 350), 1));
    // Each pixel upwards divides the distance by 1.015, so 40 pixels divide it by about 1.81.
    EXPECT_NEAR((host.Camera().eye - point).Length(), distance / std::pow(1.015, 40), 0.02);

    tool.SetUseCurrentPivotPoint(true);
    const Vector3 pivot = host.Camera().pivot;
    // The 40 pixels down undo the 40 up. The eye gets back to (0, 0, 10) because the first zoom
    // left the pivot at its own point, and the press at (100, 100) has no say in where the zoom
    // goes.
    Drag(tool, {100, 100}, {100, 60});
    EXPECT_EQ(host.Camera().pivot, pivot);
    EXPECT_THAT(host.Camera().eye, IsNear(Vector3(0, 0, 10), 1e-6));
}

// The ball marks the point that the zoom turns about, also when the host moved its pivot since the engine last looked.
TEST_F(ZoomToolTest, TheBallMarksThePivotThatTheZoomIsAbout)
{
    tool.SetUseCurrentPivotPoint(true);
    // Written straight into the host's camera, so the engine still holds the old pivot until the
    // press makes it look again.
    host.engine.hostCamera.pivot = host.Camera().target + Vector3(0.1, 0.1, 0);
    tool.OnMouseDown(400, 300);
    EXPECT_EQ(host.engine.GetCameraParameters().pivot, host.Camera().pivot);
    EXPECT_EQ(ball.GetPosition(), host.Camera().pivot);
    EXPECT_TRUE(ball.IsVisible());
    // A release without a drag is a click and starts a flight, which has to settle before the
    // check that nothing runs.
    Release(tool);
    host.Settle();
    ExpectNothingRuns();
}

TEST_F(ZoomToolTest, AClickStepsInAndAShiftClickStepsBackOut)
{
    tool.OnMouseDown(400, 300);
    Release(tool);
    // Stops in mid-flight, where the tool still takes mouse moves and the history holds one
    // element. The second comes when the flight has ended.
    host.Run(0.25);
    EXPECT_TRUE(tool.IsAnimating() && ball.IsVisible());
    EXPECT_TRUE(tool.OnMouseMove(0, 0));
    EXPECT_EQ(history.GetElementCount(), 1);
    host.Settle();
    // A click cuts the distance to the surface to two thirds: 8 becomes 5.33, so the eye stops at
    // z = 7.33. The shift click multiplies by 1.5 and gets back to 8, which is z = 10.
    EXPECT_NEAR(host.Camera().eye.z, 2 + 8 * 2.0 / 3, 1e-6);
    EXPECT_EQ(history.GetElementCount(), 2);
    ExpectNothingRuns();

    tool.OnKeyDown(ID_KEY_SHIFT);
    Click(tool, {400, 300});
    EXPECT_NEAR(host.Camera().eye.z, 10, 1e-6);

    tool.SetClickZoomEnabled(false);
    Click(tool, {400, 300});
    EXPECT_NEAR(host.Camera().eye.z, 10, 1e-6);
}

TEST_F(ZoomToolTest, AConstrainedZoomStopsAtItsLimitsAndSaysSo)
{
    const SharedText in = ShareText(&host.renderer, ID_STR_GD_HUD_MAX_IN);
    const SharedText out = ShareText(&host.renderer, ID_STR_GD_HUD_MAX_OUT);
    tool.SetMaxZoomInHUD(in.get());
    tool.SetMaxZoomOutHUD(out.get());
    tool.SetConstrainZoom(true);

    // Ten pixels stay between both limits, so neither message may show yet.
    Pull(tool, {400, 300}, {400, 310});
    EXPECT_TRUE(host.Frame().icons.empty());
    tool.OnMouseMove(400, 2000);
    EXPECT_TRUE(host.Frame().Text(ID_STR_GD_HUD_MAX_IN));
    // However far the pointer goes, the eye stays in front of the face at z = 2.
    EXPECT_GT(host.Camera().eye.z, 2);
    tool.OnMouseMove(400, -500);
    EXPECT_TRUE(host.Frame().Text(ID_STR_GD_HUD_MAX_OUT));

    // The scene's sphere now takes half the view's height.
    EXPECT_NEAR(host.Project({0, host.Settings().sceneBoundRadius, 0}).y, 450, 0.5);
    // The message is on show at this moment. Taking it away must also clear it from the viewport
    // at once, or the tool would go on using an icon that its owner may release.
    tool.SetMaxZoomOutHUD(nullptr);
    EXPECT_EQ(tool.GetViewportHUD(), nullptr);
}

using WheelZoomTest = ToolFixture<MouseWheelZoomTool>;

TEST_F(WheelZoomTest, NotchesInQuickSuccessionMakeOneZoomAboutTheFirstPoint)
{
    tool.OnMouseWheel(400, 300, 120);
    host.Run(0.375);
    // Still within the first zoom, so its own position is ignored: the eye stays on the line x = y
    // = 0. The wheel has now reported 120 + 149 = 269 units, and the 29 beyond two notches add
    // nothing to the exponent of 8.
    tool.OnMouseWheel(480, 380, 149);
    host.Run(0.375);
    // The eye has arrived but the zoom has not ended, so the tool still swallows a press. A
    // quarter of a second later the same press is refused.
    EXPECT_TRUE(tool.OnMouseDown(10, 10));
    EXPECT_THAT(host.Camera().eye, IsNear(Vector3(0, 0, 2 + 8 / std::pow(1.015, 8)), 1e-6));
    host.Run(0.25);
    ExpectNothingRuns();
    EXPECT_EQ(history.GetElementCount(), 2);
    EXPECT_FALSE(tool.OnMouseDown(10, 10));

    const Vector3 point = host.ScenePointAt({480, 380});
    // With the earlier zoom over, this notch begins a new one about its own point. It adds one
    // element to the history, not two.
    tool.OnMouseWheel(480, 380, -120);
    host.Settle();
    EXPECT_THAT(host.Camera().pivot, IsNear(point, 0.02));
    EXPECT_EQ(history.GetElementCount(), 3);
}

TEST_F(WheelZoomTest, WhatTheHostChangesDuringAZoomStays)
{
    tool.SetConstrainZoom(true);
    tool.OnMouseWheel(400, 300, 120);
    // Changed while the zoom has settings on loan. Putting back a whole copy of them at the end
    // would undo the new size and home view, so the tool may restore no more than what it borrowed
    // itself.
    host.Resize(640, 480);
    host.Settings().homeCamera.eye = {7, 7, 7};
    host.Settle();
    EXPECT_EQ(host.Settings().viewportWidth, 640);
    EXPECT_EQ(host.Settings().homeCamera.eye, Vector3(7));
    // The zoom's own limit must be gone again.
    EXPECT_EQ(host.Settings().zoomBackDistance, Math::MAX_VALUE);
}

using RectZoomTest = ToolFixture<RectZoomTool>;

TEST_F(RectZoomTest, TheRectangleEndsUpFillingTheView)
{
    const CameraParameters start = host.Camera();
    for (const ProjectionType projection : projections) {
        // A host's up need not be square to its view.
        for (const Vector3& up : {Vector3(0, 1, 0), Vector3(0, 2, 3)}) {
            host.SetCamera(start);
            SetProjection(projection);
            ChangeCamera([&](CameraParameters& camera) { camera.up = up; });
            // The slanted up vector goes with a host that picks no rectangles, so the loop also
            // covers the tool's other way of finding a depth.
            host.renderer.picksRectangles = up.z == 0;
            const Vector3 low = host.ScenePointAt({390, 320});
            const Vector3 high = host.ScenePointAt({470, 350});
            // Dragged from right to left, so the corners have to be put in order. The rectangle is
            // 80 by 30; its width decides the scale, 800 / 80 = 10, which makes it 300 high and
            // leaves it between y = 150 and 450.
            Drag(tool, {470, 320}, {390, 350});
            EXPECT_THAT(host.Project(low), IsNear(Vector2(0, 150), 1));
            EXPECT_THAT(host.Project(high), IsNear(Vector2(800, 450), 1));
        }
    }
}

TEST_F(RectZoomTest, DrawsTheRectangleWithItsShadowAndACrosshairWhereThereIsRoom)
{
    Pull(tool, {100, 100}, {300, 200});
    const std::vector<DrawnShape>& shapes = host.Frame().shapes;
    // The rectangle, its shadow and four lines for the crosshair.
    ASSERT_EQ(shapes.size(), 6u);
    EXPECT_THAT(shapes[0].vertices,
                ElementsAre(Vector3(100, 200, 0), Vector3(300, 200, 0), Vector3(300, 100, 0), Vector3(100, 100, 0)));
    // The shadow reaches one pixel past the rectangle on each side: half of 200 by 100, plus 1.
    EXPECT_EQ(shapes[1].Bounds().halfSize, Vector2(101, 51));
    EXPECT_EQ(shapes[1].material.color[0], 0);
    // A shadow line lies one pixel left of and above the line it belongs to, here through the
    // centre (200, 150).
    EXPECT_THAT(shapes[2].vertices, ElementsAre(Vector3(199, 161, 0), Vector3(199, 141, 0)));
    EXPECT_THAT(shapes[5].vertices, ElementsAre(Vector3(190, 150, 0), Vector3(210, 150, 0)));
    // A wrapped pointer would throw the free corner to the opposite edge.
    EXPECT_FALSE(tool.WantCursorWrapping());

    tool.OnMouseMove(300, 130);
    EXPECT_EQ(host.Frame().shapes.at(5).Bounds().halfSize.x, 5);
    // At 29 pixels of height the crosshair has no room and leaves the rectangle and its shadow
    // alone; at 30 it still fitted.
    tool.OnMouseMove(300, 129);
    EXPECT_EQ(host.Frame().shapes.size(), 2u);
    tool.OnMouseMove(300, 71);
    EXPECT_EQ(host.Frame().shapes.size(), 6u);
    // The free corner stops at the viewport's corner.
    tool.OnMouseMove(5000, 5000);
    EXPECT_EQ(host.Frame().shapes.at(0).Bounds().Max(), Vector2(800, 600));
}

TEST_F(RectZoomTest, CtrlCentresItOnThePressWithTheViewportsShape)
{
    // Draws a new frame on each call, so every check sees the state after the latest event.
    const auto drawn = [&] { return host.Frame().shapes.at(0).Bounds(); };
    Pull(tool, {100, 100}, {140, 110});
    tool.OnKeyDown(ID_KEY_CTRL);
    EXPECT_EQ(drawn().center, Vector2(100, 100));
    // The pointer is (40, 10) from the press. The larger share of the viewport wins, 40 / 400
    // against 10 / 300, and the other side follows from the shape: 40 * 600 / 800 = 30.
    EXPECT_EQ(drawn().halfSize, Vector2(40, 30));
    tool.OnKeyUp(ID_KEY_CTRL);
    EXPECT_EQ(drawn().center, Vector2(120, 105));
    tool.OnKeyDown(ID_KEY_CTRL);
    tool.OnMouseMove(100, 590);
    // 490 pixels up would ask for more than the viewport, so the size stops at half of 800 by 600.
    EXPECT_EQ(drawn().halfSize, Vector2(400, 300));
}

TEST_F(RectZoomTest, AClickAFlatRectangleAndTheCancelKeyMoveNothing)
{
    const CameraParameters start = host.Camera();
    Click(tool, {400, 300});
    // No width means no area to zoom to, although the pointer did travel far enough for a drag.
    Drag(tool, {400, 300}, {400, 380});
    Pull(tool, {400, 300}, {480, 380});
    EXPECT_TRUE(tool.OnKeyDown(ID_KEY_CANCEL));
    EXPECT_TRUE(host.Frame().IsEmpty());
    // The cancel key ended the gesture, so the tool no longer claims the release that belongs to
    // it.
    EXPECT_FALSE(tool.OnMouseUp(480, 380));
    host.Settle();
    EXPECT_THAT(host.Camera(), IsSameView(start));
    // Three presses from one unchanged view leave a single element.
    EXPECT_EQ(history.GetElementCount(), 1);
}

TEST_F(RectZoomTest, TheRectangleGrowsToTheViewButOnlyDuringItsOwnShot)
{
    Pull(tool, {390, 320}, {470, 380});
    Release(tool);
    Box2 grown;
    // Each call of Frame moves the flight on, so the body reads the frame just drawn from the
    // renderer. The last rectangle seen before the drawing stops is the one to check; it falls a
    // little short of the full view, hence the wide tolerances.
    while (!host.Frame().shapes.empty()) {
        grown = host.renderer.drawn.shapes[0].Bounds();
    }
    EXPECT_THAT(grown.center, IsNear(Vector2(400, 300), 5));
    EXPECT_THAT(grown.halfSize, IsNear(Vector2(400, 300), 10));

    Pull(tool, {390, 320}, {470, 380});
    Release(tool);
    host.Frame();
    // A shot of the same kind, but not begun by the tool. The tool must notice that its own flight
    // was replaced and drop the rectangle.
    host.engine.BeginShot(ZoomRectShotParameters{.duration = 1, .zoomDistance = -1});
    EXPECT_TRUE(host.Frame().IsEmpty());
    host.Settle();
    EXPECT_FALSE(tool.IsAnimating());
}

TEST_F(RectZoomTest, APivotThatNoPixelCanShowLeavesTheFlightUndrawn)
{
    // The pivot comes from a ray that follows the field of view, but the host shows an orthographic view so narrow
    // that the pivot lies more pixels off it than a double can count.
    host.SetCamera(StandardCamera(PROJECTION_ORTHOGRAPHIC));
    // Even one unit off the axis would be 800 / 1e-320 pixels away, far beyond the largest double
    // of about 1.8e308, so the pixel comes out infinite.
    ChangeCamera([](CameraParameters& camera) { camera.orthoWidth = camera.orthoHeight = 1e-320; });
    host.renderer.picksRectangles = host.renderer.picksSurfaces = false;
    Pull(tool, {600, 400}, {700, 500});
    Release(tool);
    // Without a flight the empty frame below would prove nothing.
    ASSERT_TRUE(tool.IsAnimating());
    EXPECT_TRUE(host.Draw().IsEmpty());
    host.Settle();
    EXPECT_FALSE(tool.IsAnimating());
}

/// A host that shows every scene point at one pixel, which need not be on any screen.
class FixedProjection : public TestRenderer {
public:
    using TestRenderer::TestRenderer;

    // Claims success for every point, so the tool has to cope with the pixel itself and cannot
    // fall back on a failed projection.
    bool ProjectToScreen(Vector3, Vector2& screen) override
    {
        screen = pixel;
        return true;
    }

    Vector2 pixel;
};

class RectZoomProjectionTest : public NavigationFixture {
protected:
    RectZoomProjectionTest()
    {
        Use(tool);
        // The tool draws and projects through this renderer while the engine keeps the host's. The
        // draw function is replaced to match, so that frames are begun and ended on the renderer
        // the tool uses.
        tool.SetRenderer(&renderer);
        host.draw = [this] {
            renderer.BeginFrame();
            tool.OnDraw();
            renderer.EndFrame();
        };
    }

    // Declared before the tool, and so destroyed after it: the tool holds a pointer to it.
    FixedProjection renderer{host.engine};
    RectZoomTool tool;
};

TEST_F(RectZoomProjectionTest, APivotFarOffTheScreenKeepsTheFlyingRectangleWithinReachOfTheViewport)
{
    renderer.pixel = {1e300, -1e300};
    Pull(tool, {600, 400}, {700, 500});
    Release(tool);

    // Twice the viewport about its centre: x from -400 to 1200 and y from -300 to 900.
    const Box2 withinReach({400, 300}, {800, 600});
    int framesDrawn = 0;
    for (host.Draw(); tool.IsAnimating(); host.Frame()) {
        for (const DrawnShape& shape : renderer.drawn.shapes) {
            EXPECT_TRUE(withinReach.IsPointInside(shape.Bounds().Min()));
            EXPECT_TRUE(withinReach.IsPointInside(shape.Bounds().Max()));
        }
        // Counts frames that drew something, since the loop above would pass just as well if
        // nothing was ever drawn.
        framesDrawn += !renderer.drawn.shapes.empty();
    }
    EXPECT_GT(framesDrawn, 10);
}

using LookToolTest = ToolFixture<LookMoveTool>;

TEST_F(LookToolTest, TheViewTurnsAboutTheEyeAndItsVerticalAxisCanBeInverted)
{
    const CameraParameters start = host.Camera();
    Drag(tool, {400, 300}, {450, 350});
    const Vector3 view = View();
    EXPECT_THAT(host.Camera().eye, IsNear(start.eye));
    EXPECT_GT(view.x, 0.5);
    EXPECT_GT(view.y, 0.5);

    host.SetCamera(start);
    tool.SetInvertVerticalAxis(true);
    Drag(tool, {400, 300}, {450, 350});
    // Same drag, same start: the inverted axis mirrors y and must leave the turn to the side as it
    // was.
    EXPECT_THAT(View(), PointsAlong({view.x, -view.y, view.z}));
}

TEST_F(LookToolTest, MoveKeysGlideOnlyWhileTheyAndTheButtonAreHeld)
{
    // Returns how far the eye moves in an eighth of a second. Comparing two such steps is enough
    // to compare speeds.
    const auto glide = [&] {
        const Vector3 before = host.Camera().eye;
        host.Run(0.125);
        return host.Camera().eye - before;
    };
    // Refused while no button is down, and not remembered either: the glide after the press is
    // zero.
    EXPECT_FALSE(tool.OnKeyDown(ID_KEY_MOVE_LEFT));
    Pull(tool, {400, 300}, {400, 300});
    EXPECT_THAT(glide(), IsNear(Vector3()));

    EXPECT_TRUE(tool.OnKeyDown(ID_KEY_MOVE_RIGHT));
    const Vector3 right = glide();
    EXPECT_THAT(right, PointsAlong({1, 0, 0}));
    tool.SetSpeedFactor(0.5);
    // A repeated key-down, as a held key sends it, must not add to the speed. The step is half as
    // long because of the factor alone.
    tool.OnKeyDown(ID_KEY_MOVE_RIGHT);
    EXPECT_THAT(glide(), IsNear(right * 0.5));
    // Right is still held, so the two cancel out. They stay held below, where forward and backward
    // are measured without them.
    tool.OnKeyDown(ID_KEY_MOVE_LEFT);
    EXPECT_THAT(glide(), IsNear(Vector3()));
    tool.OnKeyDown(ID_KEY_MOVE_FORWARD);
    const Vector3 forward = glide();
    EXPECT_GT(forward.Length(), 0);
    tool.OnKeyUp(ID_KEY_MOVE_FORWARD);
    tool.OnKeyDown(ID_KEY_MOVE_BACKWARD);
    EXPECT_THAT(glide(), IsNear(-forward));
    EXPECT_FALSE(tool.OnKeyDown(ID_KEY_DELETE));

    Release(tool);
    // Letting go of the button also forgets the held keys.
    EXPECT_FALSE(tool.OnKeyUp(ID_KEY_MOVE_BACKWARD));
    ExpectNothingRuns();
}

class LookAtTest : public ToolFixture<LookAtTool> {
protected:
    LookAtTest()
    {
        // Large enough not to limit the distance until a test lowers it.
        host.Settings().globalBoundRadius = 100;
        ChangeCamera([](CameraParameters& camera) { camera.eye = {-8, 3, 6}; });
        pixel = host.Project({-2, 0.5, 0.5});
        // Rounded before the surface point is looked up, so that the point belongs to the very
        // pixel the tool will be given.
        pixel = {std::round(pixel.x), std::round(pixel.y)};
        point = host.ScenePointAt(pixel);
    }

    Vector2 pixel; ///< On the cube's left face.
    Vector3 point;
};

TEST_F(LookAtTest, EndsSquareToTheSurfaceAtTheSameDistance)
{
    const double distance = (host.Camera().eye - point).Length();
    // The press is over empty space; the surface under the pointer at the release is what counts.
    Pull(tool, {10, 10}, pixel);
    EXPECT_TRUE(host.renderer.highlightingSurface);
    Release(tool);
    EXPECT_FALSE(host.Frame().models.empty());
    host.Settle();
    // The left face looks towards -x, so the eye ends up straight out from the point along -x, as
    // far away as it started.
    EXPECT_THAT(host.Camera().eye, IsNear(point + Vector3(-distance, 0, 0), 1e-6));
    EXPECT_THAT(View(), PointsAlong({1, 0, 0}, 1e-6));
    EXPECT_EQ(history.GetElementCount(), 2);
    ExpectNothingRuns();
}

TEST_F(LookAtTest, StopsShortOfAnObstructionAndOfTheScenesRadius)
{
    const CameraParameters start = host.Camera();
    // The block spans 4 to 4.5 units out from the face. The eye stops at nine tenths of the free 4
    // units, 3.6, instead of its full distance of about 8.5.
    host.renderer.scene.blocks.push_back({point + Vector3(-4.25, 0, 0), Vector3(0.25)});
    host.Settings().useLookAtObstructionDetection = true;
    Click(tool, pixel);
    EXPECT_NEAR(host.Camera().eye.x, -2 - 3.6, 1e-6);

    host.SetCamera(start);
    // The block is still there, but a limit of 3 is tighter than 3.6 and wins.
    host.Settings().globalBoundRadius = 3;
    Click(tool, pixel);
    EXPECT_NEAR(host.Camera().eye.x, -2 - 3, 1e-6);
}

TEST_F(LookAtTest, ThePickedSurfaceIsNoObstructionAndHidesNone)
{
    struct Touchy : TestRenderer {
        using TestRenderer::TestRenderer;

        bool QueryRaySceneIntersection(const Vector3& origin, const Vector3& direction, Vector3& hit) override
        {
            // A ray that begins on the face reports its own origin as the hit, at distance 0. A
            // search begun right on the picked point would find that and look no further.
            hit = origin;
            const bool onLeftFace = std::abs(origin.x + 2) < 1e-9;
            return onLeftFace || TestRenderer::QueryRaySceneIntersection(origin, direction, hit);
        }
    } renderer(host.engine);
    tool.SetRenderer(&renderer);
    host.Settings().useLookAtObstructionDetection = true;

    const CameraParameters start = host.Camera();
    Click(tool, pixel);
    EXPECT_NEAR(host.Camera().eye.x, -2 - (start.eye - point).Length(), 1e-6);

    host.SetCamera(start);
    // Put into this renderer's scene, because this is the one the tool now asks. The block behind
    // the touchy face must still be found.
    renderer.scene.blocks.push_back({point + Vector3(-4.25, 0, 0), Vector3(0.25)});
    Click(tool, pixel);
    EXPECT_NEAR(host.Camera().eye.x, -2 - 3.6, 1e-6);
}

TEST_F(LookAtTest, ASurfaceThatFacesAwayIsViewedFromThisSideUnlessToldOtherwise)
{
    struct InsideOut : TestRenderer {
        using TestRenderer::TestRenderer;

        bool GetMouseoverComponent(Vector2 mouse, Vector3& point, Vector3& normal) override
        {
            const bool found = TestRenderer::GetMouseoverComponent(mouse, point, normal);
            // The left face now claims to look towards +x, away from the camera.
            normal = -normal;
            return found;
        }
    } renderer(host.engine);
    tool.SetRenderer(&renderer);

    const CameraParameters start = host.Camera();
    Click(tool, pixel);
    EXPECT_THAT(View(), PointsAlong({1, 0, 0}, 1e-6));
    host.SetCamera(start);
    // From here the reported normal is taken at its word, so the eye goes to the far side and
    // looks along -x.
    tool.DisableBackfaceViewing();
    Click(tool, pixel);
    EXPECT_THAT(View(), PointsAlong({-1, 0, 0}, 1e-6));
}

TEST_F(LookAtTest, EmptySpaceTheCancelKeyAndAHostWithoutSurfacesMoveNothing)
{
    const CameraParameters start = host.Camera();
    Drag(tool, pixel, {5, 5});
    ExpectNothingRuns();
    Pull(tool, pixel, pixel);
    tool.OnKeyDown(ID_KEY_CANCEL);
    // Checked before the release, so the cancel key alone must have stopped everything. The
    // release after it must not start the flight again.
    ExpectNothingRuns();
    Release(tool);
    host.renderer.picksSurfaces = false;
    // With no way to pick a surface the tool does not even take the press.
    EXPECT_FALSE(tool.OnMouseDown(400, 300));
    host.Settle();
    EXPECT_THAT(host.Camera(), IsSameView(start));
}

class CenterToolTest : public ToolFixture<CenterTool> {
protected:
    CenterToolTest() : ToolFixture(nullptr, nullptr, ID_STR_GD_LBL_BALL_CENTER) {}
};

TEST_F(CenterToolTest, ThePointReleasedOnBecomesThePivotInTheMiddleOfTheView)
{
    const Vector3 point = host.ScenePointAt({480, 220});
    Pull(tool, {400, 300}, {480, 220});
    EXPECT_TRUE(ball.IsVisible());
    EXPECT_EQ(ball.GetLabel(), ID_STR_GD_LBL_BALL_CENTER);
    // Released at an explicit pixel, the one that decides the new pivot; the press was in the
    // middle of the view.
    tool.OnMouseUp(480, 220);
    host.Settle();
    EXPECT_THAT(host.Project(point), IsNear(Vector2(400, 300), 1));
    EXPECT_THAT(host.Camera().pivot, IsNear(point, 0.02));
    EXPECT_EQ(history.GetElementCount(), 2);
    ExpectNothingRuns();
}

TEST_F(CenterToolTest, OffTheModelItSaysSoAndAReleaseThereChangesNothing)
{
    const SharedText message = ShareText(&host.renderer, ID_STR_GD_HUD_ON_OBJECT);
    tool.SetOffModelHUD(message.get());
    const CameraParameters start = host.Camera();
    Pull(tool, {480, 220}, {20, 20});
    EXPECT_TRUE(host.Frame().Text(ID_STR_GD_HUD_ON_OBJECT));
    EXPECT_EQ(host.renderer.cursor, ID_CUR_GDInvalidArea);
    EXPECT_FALSE(ball.IsVisible());
    tool.OnMouseUp(20, 20);
    host.Settle();
    EXPECT_THAT(host.Camera(), IsSameView(start));

    // Past the viewport's edge there is no model, however far it reaches.
    host.renderer.scene.blocks = {{{}, {100, 100, 2}}};
    // The slab reaches past the edge, yet x = 801 lies outside the viewport and counts as off the
    // model. The corner (800, 600) below is still inside and starts a move.
    Drag(tool, {400, 300}, {801, 300});
    EXPECT_THAT(host.Camera(), IsSameView(start));
    EXPECT_EQ(history.GetElementCount(), 0);
    Drag(tool, {400, 300}, {800, 600});
    EXPECT_EQ(history.GetElementCount(), 2);
}

TEST_F(CenterToolTest, ASecondClickDuringTheMoveTakesOver)
{
    tool.OnMouseDown(480, 220);
    Release(tool);
    host.Run(0.25);
    // Looked up in mid-flight, because the second click picks from the view as it is at that
    // moment.
    const Vector3 point = host.ScenePointAt({330, 330});
    tool.OnMouseDown(330, 330);
    Release(tool);
    host.Settle();
    EXPECT_THAT(host.Project(point), IsNear(Vector2(400, 300), 1));
    // An uninterrupted move leaves two elements; the one that took over adds one more.
    EXPECT_EQ(history.GetElementCount(), 3);
    ExpectNothingRuns();
}

TEST_F(CenterToolTest, ItsOwnMessageShowsWhileItIsActiveAndIsThenReturned)
{
    const int icons = host.renderer.LiveIconCount();
    tool.Activate();
    // The second call must not make a second message, or one icon would be left over when the
    // count is compared.
    tool.Activate();
    EXPECT_TRUE(host.Frame().Text(ID_STR_GD_HUD_ON_OBJECT));
    tool.Deactivate();
    EXPECT_EQ(host.renderer.LiveIconCount(), icons);
    EXPECT_TRUE(host.Frame().IsEmpty());
}

TEST_F(CenterToolTest, ItsMessageSurvivesInACopyAndAChangeOfRenderer)
{
    auto first = std::make_unique<TestRenderer>(host.engine);
    tool.SetRenderer(first.get());
    tool.Activate();
    // The tool has to hand its message back to the first renderer here, while that still exists,
    // and make a new one with the host's.
    tool.SetRenderer(&host.renderer);
    first.reset();
    EXPECT_TRUE(host.Frame().Text(ID_STR_GD_HUD_ON_OBJECT));

    CenterTool copy = tool;
    Use(copy);
    // The copy needs a message of its own: the original gives its icon back at this point, and the
    // copy must still draw one.
    tool.Deactivate();
    EXPECT_TRUE(host.Frame().Text(ID_STR_GD_HUD_ON_OBJECT));
}

using WalkToolTest = ToolFixture<WalkTool>;

TEST_F(WalkToolTest, WalksOnceThePointerLeavesTheMarker)
{
    SetProjection(PROJECTION_ORTHOGRAPHIC);
    // The press takes the pointer to the marker's centre (400, 120). The move to (410, 130) stays
    // on the marker, so the eye does not move yet.
    Pull(tool, {700, 500}, {410, 130});
    EXPECT_EQ(host.Camera().projection, PROJECTION_PERSPECTIVE);
    EXPECT_THAT(host.renderer.pointerWarps, ElementsAre(Vector2(400, 120)));
    const DrawnImage marker = host.Frame().images.at(0);
    EXPECT_EQ(marker.image, ID_TEX_GDwalkA);
    EXPECT_EQ(marker.bounds.Min(), Vector2(370, 90));
    EXPECT_EQ(marker.opacity, 1);
    EXPECT_EQ(host.renderer.cursor, ID_CUR_GDWalk);
    EXPECT_THAT(host.Camera().eye, IsNear(Vector3(0, 0, 10)));

    // Now off the marker, straight up, which walks forward along -z and fades the marker.
    tool.OnMouseMove(400, 400);
    EXPECT_EQ(host.Frame().images.at(0).opacity, 0.4);
    EXPECT_EQ(host.renderer.cursor, ID_CUR_GDWalkF);
    EXPECT_THAT(host.Camera().eye - Vector3(0, 0, 10), PointsAlong({0, 0, -1}));

    // Reported as unhandled although it takes effect, as the fast cursor shows in the next frame.
    EXPECT_FALSE(tool.OnKeyDown(ID_KEY_WALK_FAST));
    EXPECT_TRUE(tool.OnKeyDown(ID_KEY_MOVE_FORWARD));
    host.Frame();
    EXPECT_EQ(host.renderer.cursor, ID_CUR_GDWalkFastF);
    // While walking, this key lifts the eye instead of driving it forward.
    EXPECT_GT(host.Camera().eye.y, 0);
    tool.OnKeyUp(ID_KEY_WALK_FAST);
    host.Frame();
    EXPECT_EQ(host.renderer.cursor, ID_CUR_GDWalkF);
}

TEST_F(WalkToolTest, ALongWalkLeavesAnElementEveryInterval)
{
    host.Settings().globalBoundRadius = 1000;
    // Five seconds at an interval of 2 give the start, two views on the way and the end: 1 + 3. An
    // interval of 0.5 adds nothing on the way, which leaves the start and the end.
    for (const auto& [interval, elements] : {std::pair(2.0, 3), std::pair(0.5, 1)}) {
        history.ClearHistory();
        tool.SetRewindHistoryInterval(interval);
        Pull(tool, {400, 120}, {400, 200});
        host.Run(5);
        Release(tool);
        EXPECT_EQ(history.GetElementCount(), 1 + elements);
    }
}

TEST_F(WalkToolTest, WarnsForAsLongAsTheViewMustStayOrthographic)
{
    const SharedText warning = ShareText(&host.renderer, ID_STR_GD_HUD_WALK_WARN);
    tool.SetWarningHUD(warning.get());
    SetProjection(PROJECTION_ORTHOGRAPHIC);
    // The press may not switch to perspective now, so the tool can do no more than warn, and the
    // camera has to stay as it was.
    host.Settings().autoSwitchProjection = false;
    const CameraParameters start = host.Camera();
    Pull(tool, {400, 120}, {400, 400});
    EXPECT_TRUE(host.Frame().Text(ID_STR_GD_HUD_WALK_WARN));
    EXPECT_TRUE(host.Frame().Image(ID_TEX_GDwalkI));
    EXPECT_THAT(host.Camera(), IsSameView(start));
    Release(tool);

    SetProjection(PROJECTION_PERSPECTIVE);
    Pull(tool, {400, 120}, {400, 400});
    EXPECT_TRUE(host.Frame().icons.empty());
}

} // namespace
} // namespace Orvanto::Testing
