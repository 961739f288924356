#include "CubeFixture.h"

#include "support/CallLog.h"
#include "support/HistoryListener.h"

namespace Orvanto::Testing {
namespace {

using testing::ElementsAre;

class CubeDragTest : public CubeInWorldTest {};
INSTANTIATE_TEST_SUITE_P(Worlds, CubeDragTest, testing::ValuesIn(worlds), testing::PrintToStringParamName());

TEST_P(CubeDragTest, TheCubeTurnsWithThePointerAndPutsTheSettingsBack)
{
    // No float holds this, and the flags differ from both their defaults and what a drag needs.
    for (ApplicationParameters* const each : {&host.Settings(), &settingsAtRest}) {
        each->orbitMultiplier = 0.1;
        each->preserveOrbitUpDirection = false;
        each->doSnapOrbit = true;
    }
    settings.snapWhileDragging = false;
    const Vector3 up = InWorld({0, 1, 0});
    const Vector3 before = TowardEye();
    const Vector2 front = PixelOf(InWorld({0.095, 0, 0}));

    PressAt(front);
    EXPECT_FALSE(MoveTo(front + Vector2(4, -4))) << "still a click";
    EXPECT_TRUE(MoveTo(front + Vector2(5, 0)));
    EXPECT_TRUE(MoveTo(front + Vector2(45, 0)));
    EXPECT_TRUE(Release());

    // 40 of 800 pixels, at 10 radians for all of them.
    const auto level = [&](const Vector3& v) { return v - up * v.Dot(up); };
    EXPECT_NEAR(level(before).FindAngleWith(level(TowardEye()), up), 0.5, 1e-9);
    EXPECT_NEAR(TowardEye().Dot(up), before.Dot(up), 1e-9);
    EXPECT_THAT(listener.heard, ElementsAre("drag 1", "drop"));
    EXPECT_EQ(MovesRecorded(), 1);
    ExpectEngineAtRest();
}

TEST_P(CubeDragTest, TheCompassTurnsAboutTheUpAndItsMarkFollowsThePointer)
{
    settings.showCompass = true;
    const Vector3 up = InFrame({0, 1, 0});
    const std::pair<Vector3, Vector3> views[] = {
        {{1, 2, 0.3}, {0, 1, 0}},  // From above,
        {{1, -2, 0.3}, {0, 1, 0}}, // from below,
        {{1, 2, 0.3}, {0, -1, 0}}, // upside down,
        {{1, 2, 0}, {0, 0, 1}},    // lying on its side,
        {{0, 1, 0}, {-1, 0, 0.2}}, // and over both poles.
        {{0, -1, 0}, {1, 0, 0.2}},
    };
    int drags = 0;
    for (const auto& [side, cameraUp] : views) {
        for (double degrees = 0; degrees < 360; degrees += 45) {
            SCOPED_TRACE(testing::PrintToString(side) + testing::PrintToString(cameraUp) + std::to_string(degrees));
            PlaceCamera(InFrame(side), InFrame(cameraUp));
            const CameraParameters before = host.Camera();
            const Vector3 mark = OnCompass(degrees);
            const Vector2 grabbed = PixelOf(mark);
            MoveTo(grabbed);
            if (!cube.IsMouseOnCompassPart()) {
                continue; // Behind the cube or a button.
            }
            const Vector2 along = (PixelOf(OnCompass(degrees + (++drags % 2 ? 1 : -1))) - grabbed).Normalize();

            cube.OnLeftMouseDown(x, y);
            EXPECT_TRUE(MoveTo(grabbed + along * 20));
            MoveTo(grabbed + along * 22);
            Release();

            const Vector2 moved = PixelOf(mark) - grabbed;
            EXPECT_GT(moved.x * along.x + moved.y * along.y, 2);
            EXPECT_NEAR(host.Camera().eye.Dot(up), before.eye.Dot(up), 1e-9);
            EXPECT_NEAR(host.Camera().up.Dot(up), before.up.Dot(up), 1e-9);
        }
    }
    EXPECT_GT(drags, 36);
    EXPECT_EQ(MovesRecorded(), drags);
    ExpectEngineAtRest();
}

struct CompassDirections {
    bool invertX = false; ///< Moving right turns the compass as a drag to the left turns the scene.
    bool invertY = false; ///< Moving up turns it as a drag to the right does.
    double apart = 0;     ///< Degrees from the viewer's heading to the mark's.
};

/// Worked out another way than the cube does: from where the viewer heads and where the grabbed mark lies, both as
/// degrees about the frame's up. A mark on the far half moves against a turn that carries the near half along, and one
/// on either side moves toward the viewer or away, which on the screen is up or down. A camera that is upside down
/// sees both turned over, but then the orbit turns the other way too, so the two stay as they are.
CompassDirections DirectionsByHeading(const Vector3& front, const Vector3& up, const CameraParameters& camera,
                                      const Vector3& mark, double compassAngle)
{
    const double tolerance = Math::EPSILON_VALUE;
    const Vector3 frameFront = Normalized(front);
    const Vector3 frameUp = Normalized(up);
    const Vector3 side = Normalized(frameFront.Cross(frameUp));
    const auto levelled = [&](const Vector3& v) {
        return Normalized({v.Dot(frameFront), 0, v.Dot(side)}); // In the frame, on its horizontal plane.
    };
    const auto heading = [](double cosine, bool otherHalf) {
        const double degrees = std::acos(std::clamp(cosine, -1.0, 1.0)) * Math::RAD_TO_DEG;
        return otherHalf ? 360 - degrees : degrees;
    };

    const Vector3 view = Normalized(camera.target - camera.eye);
    const Vector3 cameraUp = Normalized(camera.up);
    const Vector3 right = Normalized(view.Cross(cameraUp));
    const double upward = frameUp.Dot(view);
    const bool alongUp = 1 - std::abs(upward) < tolerance;
    double viewer = 0;
    if (alongUp) {
        viewer = heading(frameFront.Dot(cameraUp), side.Dot(cameraUp) < 0);
    } else if (1 - std::abs(frameUp.Dot(right)) < tolerance) {
        const Vector3 level = levelled(right);
        viewer = heading(-level.z, level.x < 0);
    } else {
        const Vector3 level = levelled(view);
        viewer = heading(level.x, level.z < 0);
    }
    const Vector3 grabbed = Normalized(mark);
    double markHeading = heading(-grabbed.z, grabbed.x < 0) + compassAngle;
    markHeading -= markHeading > 360 ? 360 : 0;
    double apart = markHeading - viewer;
    while (apart < 0) {
        apart += 360;
    }

    // Seen from below, the far side is the lower.
    return {
        .invertX = apart < 90 || apart > 270, .invertY = (0 < apart && apart < 180) != (upward > 0), .apart = apart};
}

TEST_P(CubeDragTest, TheCompassDragsAsTheHeadingsOfTheViewAndTheGrabbedMarkGive)
{
    constexpr double sideBand = 5;
    settings.showCompass = true;
    settings.compassAngle = 30;
    struct View {
        Vector3 side;
        Vector3 up;
    };
    const View views[] = {
        {{1, 2, 0.3}, {0, 1, 0}},  {{-1, 1, 0.6}, {0, 1, 0}},   {{0.2, 0.5, -1}, {0, 1, 0}}, // From above,
        {{1, -2, 0.3}, {0, 1, 0}}, {{-0.3, -1, -1}, {0, 1, 0}},                              // from below,
        {{0, 1, 0}, {-1, 0, 0.2}}, {{0, -1, 0}, {1, 0, 0.2}},                                // over both poles,
        {{1, 2, 0.3}, {0, -1, 0}}, {{-1, -2, 0.6}, {0, -1, 0}},                              // and upside down.
    };
    // The letters, and a mark halfway between each two of them.
    const Vector3 marks[] = {{1, 0, 0}, {0, 0, 1},  {-1, 0, 0},  {0, 0, -1},
                             {1, 0, 1}, {-1, 0, 1}, {-1, 0, -1}, {1, 0, -1}};
    int compared = 0;
    for (const ProjectionType projection : {PROJECTION_PERSPECTIVE, PROJECTION_ORTHOGRAPHIC}) {
        for (const auto& [side, cameraUp] : views) {
            for (const Vector3& mark : marks) {
                SCOPED_TRACE(testing::PrintToString(side) + testing::PrintToString(cameraUp) +
                             testing::PrintToString(mark) + (projection ? " orthographic" : " perspective"));
                host.engine.hostCamera.projection = projection;
                PlaceCamera(InFrame(side), InFrame(cameraUp));
                const CameraParameters camera = host.Camera();

                // Where the compass shows the mark, turned by its angle from the letters' places.
                const double turn = (settings.compassAngle + 90) * Math::DEG_TO_RAD;
                const bool letter = mark.x == 0 || mark.z == 0;
                const double radius = letter ? 0.245 : 0.2275 * settings.ringMarkScale;
                const Vector3 along = Normalized(mark) * radius;
                const Vector2 grabbed = PixelOf(InFrame({along.x * std::cos(turn) - along.z * std::sin(turn), -0.1125,
                                                         along.x * std::sin(turn) + along.z * std::cos(turn)}));
                MoveTo(grabbed);
                if (!cube.IsMouseOnCompassPart()) {
                    continue; // Behind the cube or a button.
                }

                // Which way the orbit goes for a move to the right, and for one upward.
                cube.OnLeftMouseDown(x, y);
                EXPECT_TRUE(MoveTo(grabbed + Vector2(6, 0)));
                const double start = host.engine.lastOperationStart.x;
                MoveTo(grabbed + Vector2(20, 0));
                const bool invertX = host.engine.cursor.x < start;
                MoveTo(grabbed + Vector2(0, 20));
                const bool invertY = host.engine.cursor.x > start;
                Release();
                host.SetCamera(camera);

                // The compass lies in the frame in force. Everywhere here but in the world with z up, which leaves the
                // coordinate system at its defaults, that is the coordinate system's.
                const Vector3 front = host.engine.GetWorldFrontDirection();
                const Vector3 up = host.engine.GetWorldUpDirection();
                const CompassDirections expected = DirectionsByHeading(front, up, camera, mark, settings.compassAngle);
                EXPECT_EQ(invertY, expected.invertY);

                // Near a side the mark moves toward the viewer or away, and the cube's camera, which is close, sees it
                // cross the screen where the sight line touches the compass, a little on the near side of the side.
                const bool nearSide = std::abs(std::fmod(expected.apart, 180) - 90) < sideBand;
                if (!nearSide) {
                    EXPECT_EQ(invertX, expected.invertX) << expected.apart;
                }
                ++compared;
            }
        }
    }
    EXPECT_GT(compared, 80);
}

TEST_F(CubeTest, ADragSnapsOntoAFace)
{
    for (const bool snaps : {true, false}) {
        settings.snapWhileDragging = snaps;
        LookFrom({1, 0, -0.2});
        const Vector2 front = PixelOf({0.095, 0, 0});
        PressAt(front);
        for (int step = 5; step < 30; ++step) {
            MoveTo(front + Vector2(step, 0));
        }
        Release();
        EXPECT_EQ(cube.ViewOnPrincipalAxis(), snaps);
    }
}

TEST_F(CubeTest, ADragLevelsTheCameraAtOnceAndCanBeSwitchedOff)
{
    LookFrom({1, 1, 0}, {0, 1, 0.3});
    PressAt(PixelOf({}));
    settings.dragEnabled = false;
    EXPECT_FALSE(cube.OnMouseMove(x + 5, y));

    settings.dragEnabled = true;
    EXPECT_TRUE(cube.OnMouseMove(x + 5, y));
    EXPECT_THAT(host.Camera().up, PointsAlong({-1, 1, 0}));
}

TEST_F(CubeTest, TheOrbitCountsRowsInTheCubesOwnViewport)
{
    // The engine's viewport may be another than the one that the cube and its pointer live in.
    host.Settings().viewportHeight = TestHost::height + 200;
    settings.showCompass = true;
    for (const Vector3& grabbed : {InWorld({0.095, 0, 0}), OnCompass(-45)}) {
        const Vector2 pixel = PixelOf(grabbed);
        PressAt(pixel);
        const int row = TestHost::height - 1 - y;
        EXPECT_TRUE(MoveTo(pixel + Vector2(6, 0)));
        EXPECT_EQ(host.engine.cursor.y, row) << "at the start";
        EXPECT_TRUE(MoveTo(pixel + Vector2(12, 0)));
        EXPECT_EQ(host.engine.cursor.y, row) << "on the way";
        Release();
    }
}

TEST_F(CubeTest, TheCompassTurnsAboutTheUpOfTheFrameInForceAtEachMove)
{
    settings.showCompass = true;
    const Vector2 mark = PixelOf(OnCompass(-45));
    PressAt(mark);
    ASSERT_TRUE(cube.IsMouseOnCompassPart());
    EXPECT_TRUE(MoveTo(mark + Vector2(6, 0)));
    EXPECT_TRUE(MoveTo(mark + Vector2(9, 0)));
    EXPECT_TRUE(host.Settings().doCustomOrbit);
    EXPECT_EQ(host.Settings().customOrbitAxis, Vector3(0, 1, 0));

    // The host switches to a coordinate system of its own in the middle of the drag.
    host.Settings().ucsFront = {1, 0, 0};
    host.Settings().ucsUp = {0, 0.6, 0.8};
    host.Settings().useWorldFrame = false;
    EXPECT_TRUE(MoveTo(mark + Vector2(12, 0)));
    EXPECT_TRUE(host.Settings().doCustomOrbit);
    EXPECT_EQ(host.Settings().customOrbitAxis, Vector3(0, 0.6, 0.8));
    EXPECT_EQ(host.Settings().customOrbitFront, Vector3(1, 0, 0));
    Release();
    ExpectEngineAtRest();
}

TEST_F(CubeTest, ADragThatIsCutShortEndsAsAReleaseEndsIt)
{
    const std::function<void()> cuts[] = {
        [&] { settings.visible = false, Release(); },
        [&] { settings.visible = false, host.Draw(); },
        [&] { settings.disabled = true, cube.OnMouseMove(0, 0); },
        [&] { cube.SetViewportSize(0, 0); },
        [&] { cube.CancelGesture(); },
        [&] { cube.OnLeftMouseDown(0, 0), cube.CancelGesture(); },
        [&] { cube.Destroy(); },
        [&] { cube.SetOrvanto(nullptr); },
        [&] { cube.SetRenderer(nullptr); },
        [&] { cube.SetRewindHistory(nullptr); },
    };
    for (const auto& cut : cuts) {
        SCOPED_TRACE(&cut - cuts);
        StartDrag();
        cut();

        EXPECT_FALSE(cube.IsDragActive());
        EXPECT_EQ(MovesRecorded(), &cut - cuts + 1);
        ExpectEngineAtRest();
        Release();
        EXPECT_THAT(std::exchange(listener.heard, {}), ElementsAre("drag 1", "drop"));

        settings.visible = true;
        settings.disabled = false;
        host.Connect(cube);
        cube.SetRewindHistory(&history);
        cube.Create();
        cube.SetViewportSize(TestHost::width, TestHost::height);
        LookFrom(oblique);
    }

    StartDrag();
    owner.reset();
    ExpectEngineAtRest();
    EXPECT_EQ(MovesRecorded(), std::ssize(cuts) + 1);
}

TEST_F(CubeTest, ADragIsToldOfItsEndWhileItStillTurnsAndMayBeEndedThen)
{
    StartDrag();
    listener.answer = [&] {
        EXPECT_TRUE(cube.IsDragActive());
        EXPECT_TRUE(host.engine.IsOperationActive(OPERATION_TYPE_ORBIT));
        EXPECT_EQ(host.Settings().orbitMultiplier, settings.dragOrbitMultiplier);
        EXPECT_FALSE(Release());
    };
    EXPECT_TRUE(Release());

    EXPECT_THAT(listener.heard, ElementsAre("drag 1", "drop"));
    EXPECT_FALSE(cube.IsDragActive());
    EXPECT_EQ(MovesRecorded(), 1);
    ExpectEngineAtRest();
}

// The drag runs until the last step of its end, and whoever hears of any step may end it or begin another: only a drag
// that the answer begins runs on, and it turns the view as any other.
TEST_F(CubeTest, WhoeverHearsOfAStepOfADragsEndMayEndItOrBeginAnother)
{
    CallLog log;
    const LoggingOperationObserver operations(host.engine, log);
    const LoggingHistoryListener records(history, log);
    listener.answer = [&] {
        if (listener.heard.back() == "drop") {
            log.Add("OnDragEnded");
        }
    };
    const Vector2 front = PixelOf(InWorld({0.095, 0, 0}));
    for (const char* step : {"OnDragEnded", "OnEndOperation 1", "OnElementAdded 1"}) {
        for (const bool again : {false, true}) {
            SCOPED_TRACE(std::string(step) + (again ? ", begun again" : ", ended"));
            history.ClearHistory();
            StartDrag();
            bool answered = false;
            log.onCall = [&](const std::string& call) {
                if (call != step || std::exchange(answered, true)) {
                    return;
                }
                EXPECT_TRUE(cube.IsDragActive());
                if (again) {
                    PressAt(front);
                    MoveTo(front + Vector2(15, 0));
                    MoveTo(front + Vector2(35, 0));
                } else {
                    EXPECT_FALSE(Release());
                }
            };
            EXPECT_TRUE(Release());
            log.onCall = [](const std::string&) {};

            EXPECT_TRUE(answered);
            EXPECT_EQ(MovesRecorded(), 1);
            EXPECT_EQ(cube.IsDragActive(), again);
            EXPECT_EQ(host.engine.IsOperationActive(OPERATION_TYPE_ORBIT), again);
            EXPECT_EQ(host.Settings().orbitMultiplier == settings.dragOrbitMultiplier, again);
            if (again) {
                MoveTo(front + Vector2(60, 0));
                Release();
                EXPECT_EQ(MovesRecorded(), 2);
            }
            host.Settle();
            ExpectEngineAtRest();
        }
    }
}

TEST_F(CubeTest, AnObserverMayTakeTheCubeApartWhileItIsTold)
{
    const std::function<void()> answers[] = {
        [&] { cube.Destroy(); },
        [&] { cube.SetOrvanto(nullptr); },
        [&] { cube.SetRenderer(nullptr); },
        [&] { settings.visible = false, Release(); },
        [&] { cube.GoToHomeView(), cube.SetOrvanto(nullptr); },
    };
    const std::function<void()> causes[] = {
        [&] { PressAt(PixelOf({})), Release(); },
        [&] { PressAt(PixelOf({})), cube.OnMouseMove(x + 9, y); },
        [&] { settings.location = settings.location ? LOCATION_TOP_RIGHT : LOCATION_TOP_LEFT, host.Draw(); },
    };
    for (const auto& answer : answers) {
        for (const auto& cause : causes) {
            listener.answer = answer;
            cause();
            EXPECT_FALSE(std::exchange(listener.heard, {}).empty());
            EXPECT_FALSE(cube.IsDragActive());
            ExpectEngineAtRest();

            settings.visible = true;
            host.Connect(cube);
            cube.Create();
        }
    }
}

TEST_F(CubeTest, AnyPixelAndAnyCameraAreHarmless)
{
    settings.showCompass = settings.showUCSMenu = true;
    for (const Vector3& grabbed : {Vector3(), OnCompass(-45)}) {
        LookFrom(oblique);
        PressAt(PixelOf(grabbed));
        for (const int extreme : {INT_MAX, INT_MIN}) {
            EXPECT_TRUE(cube.OnMouseMove(extreme, ~extreme));
            cube.SetViewportMousePosition(extreme, extreme);
            host.Frame();
        }
        Release();
    }

    for (const Vector3& eye : {Vector3(), Vector3(0, 5, 0), Vector3(INFINITY, 0, 0), Vector3(NAN)}) {
        host.engine.hostCamera = StandardCamera();
        host.engine.hostCamera.eye = eye;
        cube.SetViewportMousePosition(720, 80);
        EXPECT_FALSE(cube.IsMouseOnGeometryPart());
        EXPECT_FALSE(host.Draw().ShapeWith(ID_TEX_FBfacemap));
    }
    ExpectEngineAtRest();
}

} // namespace
} // namespace Orvanto::Testing
