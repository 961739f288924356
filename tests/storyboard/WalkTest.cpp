/*
 * Records walks into a storyboard shot and checks what comes of them. A walk is armed through the
 * editor or the board, a press starts the fly operation in the engine, and pointer moves and host
 * frames then steer it. A release stores the path in the shot being edited, while an interruption
 * leaves that shot as it was. Board, editor, engine and history are shared with the fixture, so
 * the tests look at all of them for leftovers.
 */
#include "StoryboardFixture.h"

namespace Orvanto::Testing {
namespace {

class WalkTest : public StoryboardFixture {
public:
    // Puts the shot at (0, 0) under edit, because that is where a finished walk is stored and
    // where the tests look for it.
    WalkTest()
    {
        LoadOpen({1});
        board.EditShot(ShotOf(0, 0));
    }

    // Leaves the button down and the walk running, so the caller has to end it. It returns void
    // because ASSERT_TRUE can't be used in a function that returns a value.
    void StartWalking()
    {
        editor.RecordWalk();
        Press({10, 10});
        Move({450, 220});
        host.Run(0.25);
        ASSERT_TRUE(host.engine.IsOperationActive(OPERATION_TYPE_FLY));
    }

    // Asks for an operation of any type, not just the fly operation, so that nothing else left
    // running goes unnoticed.
    bool IsMoving() const { return host.engine.IsOperationActive(OPERATION_TYPE_ALL_OPERATIONS); }
};

TEST_F(WalkTest, PlaysBackAlongThePathThatWasWalked)
{
    editor.RecordWalk();
    EXPECT_TRUE(editor.recording && host.Draw().Text(ID_STR_GD_TIP_FULL_WALK));
    EXPECT_FALSE(host.Draw().Image(ID_TEX_titlebar_blank_tall));

    Press({10, 10});
    // The walk starts from half the width and a fifth of the height: in 800 by 600 that is (400,
    // 120). The image is centred there, and its 60 pixels reach to (430, 150).
    EXPECT_THAT(host.renderer.pointerWarps, ElementsAre(Vector2(400, 120)));
    EXPECT_EQ(host.Draw().Image(ID_TEX_GDwalkA)->bounds.Max(), Vector2(430, 150));

    // The first step after a rest takes no time, so 96 more make exactly a second and a half.
    std::vector<CameraParameters> walked;
    // Keeps the camera after every frame, so that the playback can be compared frame by frame.
    const auto walk = [&](const Vector2& pointer, int frames) {
        Move(pointer);
        for (int frame = 0; frame < frames; ++frame) {
            host.Frame();
            walked.push_back(host.Camera());
        }
    };
    // 33 + 32 + 32 frames are 97 steps, of which 96 take 1/64 of a second each. The 1.5 seconds
    // are already a whole number of tenths, so rounding adds nothing.
    walk({400, 300}, 33);
    EXPECT_EQ(host.renderer.cursor, ID_CUR_GDWalkF);
    walk({550, 250}, 32);
    // With Shift down the walk changes the height, and the cursor goes blank.
    board.OnKeyDown(ID_KEY_SHIFT);
    walk({550, 330}, 32);
    EXPECT_EQ(host.renderer.cursor, ID_CUR_GDBlank);
    Release({550, 330});
    EXPECT_FALSE(IsMoving() || editor.recording || board.IsRecordingWalk());
    EXPECT_EQ(host.renderer.cursor, ID_CUR_DEFAULT);
    EXPECT_EQ(history.GetElementCount(), 3);
    EXPECT_TRUE(walked.back().eye.x > 0 && walked.back().eye.y > 0 && walked.back().eye.z < 10);
    EXPECT_EQ(ShotOf(0, 0)->GetDuration(), 1.5);
    // Frames still asked for have to run out first, or they would shift the frame count of the
    // playback.
    host.Settle();

    // A shot shows each moment one step late.
    Click(playButton);
    host.Frame();
    for (const CameraParameters& expected : walked) {
        host.Frame();
        ASSERT_THAT(host.Camera(), IsSameView(expected));
    }
}

TEST_F(WalkTest, TheWalkKeepsToTheStoryboardsViewportThoughTheEnginesDiffers)
{
    board.SetViewportSize(1000, 500);
    editor.RecordWalk();
    // Set after the recording began, so the two viewports disagree. The engine's 900 by 300 would
    // put the centre at (450, 60) instead of (500, 100).
    board.SetViewportSize(900, 300);
    Press({10, 10});
    EXPECT_THAT(host.renderer.pointerWarps, ElementsAre(Vector2(500, 100)));
    // The engine counts y from the bottom: 500 - 1 - 100 = 399.
    EXPECT_EQ(host.engine.lastOperationStart, Vector2(500, 399));
    EXPECT_EQ(host.Draw().Image(ID_TEX_GDwalkA)->bounds.center, Vector2(500, 100));

    Move({420, 150});
    board.OnKeyDown(ID_KEY_SHIFT);
    // Shift makes the pointer's own place the start, 500 - 1 - 150 = 349, and letting go returns
    // it to the walk's centre.
    EXPECT_EQ(host.engine.lastOperationStart, Vector2(420, 349));
    board.OnKeyUp(ID_KEY_SHIFT);
    EXPECT_EQ(host.engine.lastOperationStart, Vector2(500, 399));
    Release({420, 150});
}

TEST_F(WalkTest, APressThatARecordingInterruptsClaimsNoLaterRelease)
{
    // The strip takes this press, but the recording comes before its release. If the strip still
    // remembered the press, it would wrongly answer true to the last release below.
    EXPECT_TRUE(Press(SequenceSlide(0)));
    editor.RecordWalk();
    Release(SequenceSlide(0));
    board.CancelRecordWalk();

    // The release of a press that the strip refused belongs to whoever took that press.
    EXPECT_FALSE(Press({700, 500}));
    EXPECT_FALSE(Release({700, 500}));
}

TEST_F(WalkTest, AWalkOnAHiddenStripLoadsItsOwnImagesWhileItRuns)
{
    // A hidden strip gives the images no other reason to be loaded, so what is loaded here belongs
    // to the walk.
    board.SetVisible(false);
    ASSERT_TRUE(board.BeginRecordWalk());
    Press({10, 10});
    EXPECT_TRUE(host.renderer.IsLoaded(ID_TEX_GDwalkA) && host.renderer.IsLoaded(ID_TEX_GDheighthandleA));
    Release({10, 10});
    EXPECT_FALSE(host.renderer.IsLoaded(ID_TEX_GDwalkA));
}

TEST_F(WalkTest, TheDurationIsRoundedUpToATenth)
{
    editor.RecordWalk();
    Click({0, 0});
    // A walk without a frame still stores one element, and its duration is zero.
    EXPECT_EQ(ShotOf(0, 0)->GetRecordedElementCount(), 1U);
    EXPECT_EQ(ShotOf(0, 0)->GetDuration(), 0);

    editor.RecordWalk();
    Press({0, 0});
    for (const double step : {0.0, 0.5, 0.22}) {
        host.Frame(step);
    }
    Release({0, 0});
    // Three frames follow the element that the press gives, so index 3 is the last: 0 + 0.5 + 0.22
    // = 0.72. Rounding to the nearest tenth would give 0.7, not 0.8.
    EXPECT_NEAR(ShotOf(0, 0)->GetRecordedElement(3).time, 0.72, 1e-9);
    EXPECT_EQ(ShotOf(0, 0)->GetDuration(), 0.8);
}

TEST_F(WalkTest, TheHeightGaugeWrapsIntoAnyViewport)
{
    StartWalking();
    // Pairs of a pointer and the gauge's centre in 800 by 600. An x of 0 becomes 800, the far
    // edge, and (-5, 700) becomes (-5 + 800, 700 - 600).
    const std::pair<Vector2, Vector2> cases[] = {{{0, 100}, {800, 100}}, {{-5, 700}, {795, 100}}};
    for (const auto& [pointer, gauge] : cases) {
        Move(pointer);
        board.OnKeyDown(ID_KEY_SHIFT);
        EXPECT_EQ(host.Frame().Image(ID_TEX_GDheight)->bounds.center, gauge);
        board.OnKeyUp(ID_KEY_SHIFT);
        EXPECT_TRUE(host.Frame().Text(ID_STR_GD_HUD_WALK));
    }
    board.OnKeyDown(ID_KEY_CANCEL);
    // An empty viewport has no size to wrap by, and the gauge then stays at the origin.
    board.SetViewportSize(0, 0);
    StartWalking();
    board.OnKeyDown(ID_KEY_SHIFT);
    EXPECT_EQ(host.Frame().Image(ID_TEX_GDheight)->bounds.center, Vector2());
}

TEST_F(WalkTest, AWalkThatIsCutShortEndsAndRecordsNothing)
{
    // The order matters: the last two take away the history and the story, which the rounds before
    // them need. The second cancel in a row must answer false, as nothing is left to cancel.
    const std::function<void()> interruptions[] = {
        [&] { board.OnKeyDown(ID_KEY_CANCEL); },
        [&] { EXPECT_TRUE(board.CancelRecordWalk() && !board.CancelRecordWalk()); },
        [&] { board.CancelGesture(); },
        [&] { board.SetVisible(false); },
        [&] { board.SetRewindHistory(nullptr); },
        [&] { board.Destroy(); },
    };
    for (const auto& interrupt : interruptions) {
        const int recorded = history.GetElementCount();
        StartWalking();
        interrupt();
        EXPECT_FALSE(IsMoving() || board.IsRecordingWalk());
        // After Destroy there is no story, and the short circuit keeps ShotOf from being asked for
        // a shot.
        EXPECT_TRUE(!board.GetStory() || (history.GetElementCount() > recorded && !editor.recording));
        EXPECT_TRUE(!board.GetStory() || ShotOf(0, 0)->GetShotType() == ShotSpecification::SHOT_TYPE_CAMERA);

        // The engine has no observer left to tell.
        host.engine.BeginOperation(OPERATION_TYPE_PAN, 0, 0);
        host.engine.EndOperation(OPERATION_TYPE_PAN);
        host.SetCamera(StandardCamera());
        host.Settle();
    }
}

TEST_F(WalkTest, DeletingTheStoryboardEndsItsWalk)
{
    {
        // A storyboard of its own on the same engine, so that the scope can end its life in the
        // middle of a walk.
        Storyboard other;
        host.Connect(other);
        other.BeginRecordWalk();
        other.OnLeftMouseDown(0, 0);
        EXPECT_TRUE(IsMoving());
    }
    EXPECT_FALSE(IsMoving());
    // These frames would call the deleted storyboard if it were still observing the engine.
    host.Settle();
}

TEST_F(WalkTest, AnOrthographicViewIsSwitchedOnlyIfThatIsAllowed)
{
    host.SetCamera(StandardCamera(PROJECTION_ORTHOGRAPHIC));
    host.Settings().autoSwitchProjection = false;
    EXPECT_FALSE(editor.CanRecordWalk() || board.BeginRecordWalk());
    EXPECT_EQ(host.Camera().projection, PROJECTION_ORTHOGRAPHIC);

    host.Settings().autoSwitchProjection = true;
    // The projection already changes when the recording begins, before any press.
    EXPECT_TRUE(editor.CanRecordWalk() && board.BeginRecordWalk());
    EXPECT_EQ(host.Camera().projection, PROJECTION_PERSPECTIVE);

    // Until the press there is no walk to end.
    board.OnKeyDown(ID_KEY_CANCEL);
    Release({0, 0});
    board.WalkRecorded(nullptr);
    EXPECT_TRUE(board.IsRecordingWalk());
}

} // namespace
} // namespace Orvanto::Testing
