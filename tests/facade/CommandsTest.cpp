/*
 * Runs the manager's camera commands against a test engine and checks where the camera ends, which
 * views the history keeps and which virtual functions get called. A command starts a move,
 * ExpectAtRest stands between it and the checks of the final camera, and Views gives the recorded
 * cameras in order. The last fixture puts a subclass in the manager's place to see which of its
 * own functions the manager calls.
 */
#include "facade/FacadeFixture.h"

namespace Orvanto::Testing {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

using CommandsTest = FacadeFixture<>;

TEST_F(CommandsTest, EachMovesToItsPlaceAndMakesOneHistoryElement)
{
    engine.SetGeometrySelection(1, {5, 0, -3});
    // Pairs a command with the world point that must end up in the middle of the 800 by 600 view,
    // at (400, 300). The commands run one after another, each from the camera that the previous
    // one left.
    const std::pair<std::function<bool()>, Vector3> commands[] = {
        {[&] {
             return manager->FitBoundsToView({1, 2, 0}, 3);
         },
         {1, 2, 0}},
        {[&] { return manager->FitAllToView(); }, {0, 0, 0}},
        {[&] {
             return manager->FitBoundBoxToView({-2, 1, 0}, Box3());
         },
         {-2, 1, 0}},
        {[&] { return manager->FitToView(); }, {5, 0, -3}},
        {[&] {
             return manager->RestoreCenter({2, 2, -2});
         },
         {2, 2, -2}},
    };
    for (const auto& [command, centre] : commands) {
        // Clearing the history leaves just the view before the command and the one after it for
        // the final check.
        History().ClearHistory();
        const CameraParameters before = Camera();
        EXPECT_TRUE(command());
        ExpectAtRest();
        EXPECT_THAT(Project(centre), IsNear(Vector2(400, 300), 1));
        EXPECT_THAT(Views(), ElementsAre(LooksLike(before), LooksLike(Camera())));
    }
}

TEST_F(CommandsTest, OneThatInterruptsAnotherLosesNoViewOfEither)
{
    const CameraParameters start = Camera();
    manager->RestoreCenter({3, 0, 0});
    Run(0.5);
    const CameraParameters halfWay = Camera();
    manager->FitAllToView();
    ExpectAtRest();
    // If the first move had not got anywhere, the middle view would equal the first and the check
    // of three views would prove little.
    EXPECT_THAT(halfWay, Not(LooksLike(start)));
    EXPECT_THAT(Views(), ElementsAre(LooksLike(start), LooksLike(halfWay), LooksLike(Camera())));
}

TEST_F(CommandsTest, LevellingKeepsTheEyeAndTheHeading)
{
    const struct {
        Vector3 view;
        Vector3 up;
        Vector3 levelView;
    } cases[] = {
        {{0, -3, -4}, {1, 0, 0}, {0, 0, -5}},
        {{0, -5, 0}, {2, 0, 0}, {5, 0, 0}},
        {{0, 0, -5}, {0, 1, 0}, {0, 0, -5}},
    };
    for (const auto& [view, up, levelView] : cases) {
        CameraParameters camera = StandardCamera();
        camera.target = camera.eye + view;
        camera.up = up;
        SetCamera(camera);
        EXPECT_TRUE(manager->LevelCamera());
        ExpectAtRest();
        EXPECT_THAT(Camera().eye, IsNear(camera.eye, 1e-6));
        EXPECT_THAT(Camera().target, IsNear(camera.eye + levelView, 1e-6));
        EXPECT_THAT(Camera().pivot, IsNear(Camera().target, 1e-6));
        EXPECT_THAT(Camera().up, IsNear(Vector3(0, 1, 0), 1e-6));
    }
}

TEST_F(CommandsTest, LevellingStartsFromTheCameraAsTheEngineLastSawIt)
{
    CameraParameters seen = StandardCamera();
    seen.target = seen.eye + Vector3(0, -3, -4);
    SetCamera(seen);

    // The host turns its camera, and no frame has read it yet.
    engine.hostCamera.target = seen.eye + Vector3(4, 0, -3);
    EXPECT_TRUE(manager->LevelCamera());
    ExpectAtRest();
    EXPECT_THAT(Camera().eye, IsNear(seen.eye, 1e-6));
    EXPECT_THAT(Camera().target, IsNear(seen.eye + Vector3(0, 0, -5), 1e-6));
}

TEST_F(CommandsTest, AMoveThatTheEngineRefusesRecordsNothing)
{
    // Overriding one BeginShot hides the overloads of the same name, and the using declaration
    // brings them back.
    struct : TestEngine {
        using TestEngine::BeginShot;
        bool BeginShot(const CenterShotParameters&) override { return false; }
        bool FitAllToView() override { return false; }
    } refusing;
    manager->SetOrvanto(&refusing);
    // RestoreCenter reports success even though the engine turned the shot down, while
    // FitAllToView passes the refusal on. Neither may leave a view behind.
    EXPECT_TRUE(manager->RestoreCenter({1, 0, 0}));
    EXPECT_FALSE(manager->FitAllToView());
    EXPECT_THAT(Views(), IsEmpty());
    // The refusing engine is local, so the manager must be given the fixture's engine before it
    // goes.
    manager->SetOrvanto(&engine);
}

// Notes the calls in order and doesn't pass them on to ViewManager. The comma expressions record
// the call and then return true.
struct Overriding : ViewManager {
    bool FitSelectionToView() override { return heard.push_back("fit"), true; }
    bool SetActiveTool(int) override { return heard.push_back("tool"), true; }
    void Refresh() override { heard.push_back("layout"); }
    void OnReelcastStartPlayback() override { heard.push_back("play"); }
    void OnReelcastStopPlayback() override { heard.push_back("stop"); }

    std::vector<std::string> heard;
};

using SubclassTest = FacadeFixture<Overriding>;

TEST_F(SubclassTest, ItSeesTheManagersOwnCalls)
{
    // Takes the list and leaves an empty one, so a check sees only the calls made since the last
    // one. The first use throws away what the setup caused.
    const auto heard = [&] { return std::exchange(Subclass().heard, {}); };
    heard();
    manager->FitToView();
    EXPECT_THAT(heard(), ElementsAre("fit"));

    wheel.SetActiveWheel(Gyrodial::WHEEL_TYPE_2D);
    wheel.SetActiveWheel(Gyrodial::WHEEL_TYPE_NONE);
    EXPECT_THAT(heard(), ElementsAre("tool", "layout", "layout"));

    storyboard.SetVisible(true);
    // The key toggles, so three presses play, stop and play again, and the cancel key stops the
    // last playback.
    Type(ID_KEY_PLAY_PAUSE);
    Type(ID_KEY_PLAY_PAUSE);
    Type(ID_KEY_PLAY_PAUSE);
    Type(ID_KEY_CANCEL);
    storyboard.SetVisible(false);
    EXPECT_THAT(heard(), ElementsAre("layout", "play", "stop", "play", "stop", "layout"));

    manager->SetViewportSize(width, height);
    manager->SetCleanScreen(false);
    // As every call must return false, the chain is evaluated to its end, and none of these
    // settings may reach an overridden function.
    EXPECT_FALSE(manager->SetRibbonSize(0, 0) || manager->SetRibbonVisible(false) ||
                 manager->SetFacetboxVisible(true) || manager->SetNavigationBarVisible(true) ||
                 manager->SetNavigationBarLinkedToFacetbox(true));
    EXPECT_THAT(heard(), IsEmpty());
}

} // namespace
} // namespace Orvanto::Testing
