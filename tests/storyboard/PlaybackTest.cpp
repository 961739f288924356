/*
 * Drives a Storyboard through a test host and checks what comes of it: the camera that the engine
 * shows, the cover drawn over the scene, the notices that an observer hears and the entries left
 * in the rewind history. The tests start playback by a click, a key or a direct call, let frames
 * pass and then compare. MakeStory places its still shots an eighth apart in x, so the camera
 * position alone tells which shot is on. Listener::Heard empties itself when read, so a comparison
 * covers the news since the previous read.
 */
#include "StoryboardFixture.h"
#include "support/HistoryListener.h"

#include <Orvanto/interaction/Gesture.h>

namespace Orvanto::Testing {
namespace {

class PlaybackTest : public StoryboardFixture {
public:
    /// The still shots that the next frames show, by name.
    std::string Watch(double seconds)
    {
        std::string seen;
        for (double time = 0; time < seconds; time += frameSeconds) {
            host.Frame();
            // MakeStory puts the shot with number n, counted from one, at x = n / 8. For the third
            // shot x is 0.375, times 8 gives 3, and 'a' + 3 - 1 is 'c'.
            const char name = static_cast<char>('a' + std::lround(host.Camera().eye.x * 8) - 1);
            // The many frames of one shot leave a single letter, while a return to an earlier shot
            // is written again, as in "cdc".
            if (!seen.ends_with(name)) {
                seen += name;
            }
        }
        return seen;
    }

    /// The grey level and the opacity of what covers the scene.
    Vector2 Cover() const
    {
        const auto& shapes = host.renderer.drawn.shapes;
        // No shape at all gives (0, 0), which lets a test compare a finished fade with an empty
        // vector.
        return shapes.empty() ? Vector2() : Vector2(shapes[0].material.color[0], shapes[0].material.color[3]);
    }
};

TEST_F(PlaybackTest, EveryTypeMakesItsMoveAndLoopsWithItsFade)
{
    // The orbit ends an eighth of a turn around a circle of radius 10, where x and z both measure
    // 10 * sin(45 degrees) = sqrt(50), about 7.07.
    const double diagonal = std::sqrt(50.0);
    const struct {
        ShotSpecification::ShotType type;
        Vector3 firstEye;
        Vector3 lastEye;
        Vector3 lastView;
    } cases[] = {
        {ShotSpecification::SHOT_TYPE_TRACK_A, {10, 0, 10}, {-10, 0, 10}, {0, 0, -1}},
        {ShotSpecification::SHOT_TYPE_TRACK_B, {-10, 0, 10}, {10, 0, 10}, {0, 0, -1}},
        {ShotSpecification::SHOT_TYPE_ZOOM_IN, {0, 0, 18}, {0, 0, 10}, {0, 0, -1}},
        {ShotSpecification::SHOT_TYPE_ZOOM_OUT, {0, 0, 10}, {0, 0, 18}, {0, 0, -1}},
        {ShotSpecification::SHOT_TYPE_CRANE_UP, {0, 0, 10}, {0, 20, 20}, {0, -1, -1}},
        {ShotSpecification::SHOT_TYPE_CRANE_DOWN, {0, 20, 20}, {0, 0, 10}, {0, 0, -1}},
        {ShotSpecification::SHOT_TYPE_LOOK, {0, 0, 10}, {0, 0, 10}, {-1, 0, -1}},
        {ShotSpecification::SHOT_TYPE_ORBIT, {0, 0, 10}, {-diagonal, 0, diagonal}, {1, 0, -1}},
        {ShotSpecification::SHOT_TYPE_PAN_ZOOM, {0, 0, 10}, {0, 0, 5}, {0, 0, -1}},
        {ShotSpecification::SHOT_TYPE_CAMERA, {0, 0, 10}, {0, 0, 10}, {0, 0, -1}},
        {ShotSpecification::SHOT_TYPE_RECORDED_WALK, {0, 0, 10}, {3, 0, 10}, {0, 0, -1}},
    };
    for (const auto& [type, firstEye, lastEye, lastView] : cases) {
        SCOPED_TRACE(type);
        ShotSpecification shot(StandardCamera());
        shot.SetShotType(type);
        // The two views give the recorded walk its path, from x = 0 to x = 3. The other types get
        // them too, and their rows show that they take no notice of them.
        shot.AddRecordedElement(CameraAt(0), 0);
        shot.AddRecordedElement(CameraAt(3), 1);
        // The distances in the table are the defaults of each type, so the type has to be set
        // before the reset.
        ASSERT_TRUE(board.ResetShotToDefaults(&shot) && board.PlaybackSingleShot(&shot));
        host.Frame();
        EXPECT_THAT(host.Camera().eye, IsNear(firstEye, 1e-6));
        // One frame into the shot its opening fade has hardly begun to clear.
        EXPECT_GT(Cover().y, 0.9);

        // A pause holds the view, and the move goes on from there.
        host.Run(1.5);
        board.PausePlayback();
        const Vector3 paused = host.Camera().eye;
        // Time passes here while playback is paused, and the eye must not move at all, hence the
        // exact comparison.
        host.Settle();
        EXPECT_EQ(host.Camera().eye, paused);
        board.ResumePlayback();
        host.Frame();
        // The tolerance leaves room for one frame of movement. A track that began anew would be
        // back near x = 10 and fail.
        EXPECT_THAT(host.Camera().eye, IsNear(paused, 0.3));
        // Together with the 1.5 seconds before the pause this makes 3.25, enough to finish the
        // shot.
        host.Run(1.75);
        EXPECT_FALSE(board.IsPlayingBack());
        EXPECT_THAT(host.Camera().eye, IsNear(lastEye, 1e-6));
        EXPECT_THAT(host.Camera().target - host.Camera().eye, PointsAlong(lastView, 1e-6));

        // The board keeps the loop switch between cases, so it is turned on here and off again
        // below.
        Click(loopButton);
        board.PlaybackSingleShot(&shot);
        // This is just past one full run, so the shot has begun again: the eye is back near its
        // start and the fade covers the scene once more.
        host.Run(3.125);
        EXPECT_THAT(host.Camera().eye, IsNear(firstEye, 0.2));
        EXPECT_GT(Cover().y, 0.5);
        Click(loopButton);
        // The shot is a local of this iteration, so the looping playback is stopped before the
        // shot is destroyed.
        Click(stopButton);
        host.Settle();
    }
}

TEST_F(PlaybackTest, AStoryPlaysInOrderAsOneStepOfTheHistory)
{
    Load({2, 2});
    const CameraParameters before = host.Camera();
    Click(playButton);
    // Four shots of one second each leave a second to spare, in which the playback ends by itself.
    EXPECT_EQ(Watch(5), "abcd");
    // The 0 is the action number of the play button. A playback that runs out is reported with the
    // same word as one that is stopped by hand.
    EXPECT_EQ(listener.Heard(), "0 story stopped");
    EXPECT_FALSE(host.engine.redrawWanted);

    CameraParameters first;
    // One step consists of two entries, the view before the playback and the view at its end. The
    // shots in between add none.
    EXPECT_EQ(history.GetElementCount(), 2);
    history.GetElementCamera(0, first);
    EXPECT_THAT(first, IsSameView(before));

    Click(loopButton);
    Click(playButton);
    // The story wraps after four seconds, so six seconds show its first two shots again.
    EXPECT_EQ(Watch(6), "abcdab");
    // Looping is still on and now goes round the second sequence alone.
    Click(SequenceSlide(1) + toSequencePlay);
    EXPECT_EQ(Watch(3), "cdc");
}

TEST_F(PlaybackTest, EachPlayButtonPausesAndResumesItsOwn)
{
    LoadOpen({2});
    const struct {
        Vector2 button;
        // Numbers are the user's actions and words are the notices that follow. A pause is heard
        // as "stopped", like a real stop, and the action number tells them apart: 1, 9 or 16 for a
        // pause, 3 for the stop button.
        const char* heard;
    } cases[] = {
        {playButton, "0 story 1 stopped 2 resumed 3 stopped"},
        {SequenceSlide(0) + toSequencePlay, "8 sequence 9 stopped 10 resumed 3 stopped"},
        {ShotSlide(1) + toShotPlay, "15 shot 16 stopped 17 resumed 3 stopped"},
    };
    for (const auto& [button, heard] : cases) {
        Click(button);
        // The pointer still rests on the button, so the tooltip names what the next click would
        // do.
        EXPECT_EQ(board.GetTooltip(), TextOf(ID_STR_RL_PAUSE));
        // The selected image is demanded of the story button alone. The sequence button at y = 140
        // and the shot button at y = 217 lie above y = 258 and pass by the second condition.
        EXPECT_TRUE(host.Frame().Image(ID_TEX_overlayItemSelect) || button.y < playButton.y);
        Click(button);
        Click(button);
        Click(stopButton);
        EXPECT_EQ(listener.Heard(), heard);
    }

    // The key plays and then pauses as the button does, but it adds no action number. Cancelling
    // what is already paused brings no second "stopped", and leaves nothing to resume or stop.
    board.OnKeyDown(ID_KEY_PLAY_PAUSE);
    board.OnKeyDown(ID_KEY_PLAY_PAUSE);
    EXPECT_TRUE(host.Frame().Image(ID_TEX_pausePress));
    board.OnKeyDown(ID_KEY_CANCEL);
    EXPECT_EQ(listener.Heard(), "story stopped");
    EXPECT_FALSE(board.ResumePlayback() || board.StopPlayback());
}

TEST_F(PlaybackTest, AFadeCoversTheCutEvenUnderAHiddenStrip)
{
    Load({2});
    board.SetVisible(false);
    ShotOf(0, 0)->SetShotType(ShotSpecification::SHOT_TYPE_RECORDED_WALK); // moves evenly, so the time left is known
    ShotOf(0, 0)->AddRecordedElement(CameraAt(0), 0);
    ShotOf(0, 0)->SetDuration(2);
    ShotOf(0, 0)->SetTransitionType(ShotSpecification::TRANSITION_TYPE_FADE_BLACK);
    // A transition belongs to the cut that leads into its shot, so this white already shows at the
    // end of the first shot.
    ShotOf(0, 1)->SetTransitionType(ShotSpecification::TRANSITION_TYPE_FADE_WHITE);
    ShotOf(0, 1)->SetTransitionDuration(9); // cut to the shot's one second
    board.PlaybackStory(story);
    // A frame of no length shows the very start, where the black is opaque.
    host.Frame(0);
    EXPECT_EQ(Cover(), Vector2(0, 1));
    EXPECT_EQ(host.renderer.drawn.shapes[0].Bounds().Max(), Vector2(800, 600));

    // Each wait counts from the moment before, and a fade takes half a second on either side of
    // its cut. At 0.3 the black is down to 1 - 0.3 / 0.5 = 0.4, and at 1.0 it is gone. At 1.8,
    // which is 0.2 before the cut at 2, the white has risen to 1 - 0.2 / 0.5 = 0.6. At 2.02 it is
    // nearly opaque, at 2.32 it is down to 1 - 0.32 / 0.5 = 0.36, and at 2.92 nothing covers the
    // scene.
    const struct {
        double after;
        Vector2 cover;
    } moments[] = {{0.3, {0, 0.4}}, {0.7, {}}, {0.8, {1, 0.6}}, {0.22, {1, 1}}, {0.3, {1, 0.36}}, {0.6, {}}};
    for (const auto& [after, cover] : moments) {
        // Even the longest wait, 0.8, is split into steps of 0.004 seconds. Such a step changes
        // the opacity by 0.008, well within the tolerance.
        for (int step = 0; step < 200; ++step) {
            host.Frame(after / 200);
        }
        EXPECT_THAT(Cover(), IsNear(cover, 0.05)) << after;
    }
}

TEST_F(PlaybackTest, APreviewReturnsToTheViewAndLeavesNoHistory)
{
    LoadOpen({2});
    const CameraParameters before = host.Camera();
    board.EditShot(ShotOf(0, 1));
    editor.PreviewShot(false);
    EXPECT_TRUE(editor.previewing);
    EXPECT_EQ(Watch(0.5), "b");
    host.Settle();
    EXPECT_THAT(host.Camera(), IsSameView(before));

    // With true the preview goes on past the one second of its shot, until the same request is
    // made again.
    editor.PreviewShot(true);
    EXPECT_EQ(Watch(3), "b");
    editor.PreviewShot(true);
    EXPECT_THAT(host.Camera(), IsSameView(before));

    board.PreviewShot(ShotOf(0, 0), true);
    // The second preview replaces the first without a "stopped" in between, and the view to return
    // to stays the one from before both.
    board.PreviewShot(ShotOf(0, 1), true);
    // Pausing a preview ends it, so the resume that follows is refused.
    EXPECT_TRUE(board.PausePlayback());
    EXPECT_FALSE(board.ResumePlayback() || editor.previewing);
    EXPECT_THAT(host.Camera(), IsSameView(before));
    EXPECT_EQ(listener.Heard(), "preview stopped preview stopped preview preview stopped");
    EXPECT_EQ(history.GetElementCount(), 0);
}

TEST_F(PlaybackTest, APreviewThatInterruptsAPlaybackStaysOutOfItsHistory)
{
    Load({2});
    board.PlaybackStory(story);
    host.Run(0.5);
    // This cuts in halfway through the first shot. The record of the playback has to close with
    // the view reached by then, not with the one that the preview shows next.
    board.PreviewShot(ShotOf(0, 1), false);
    host.Settle();

    CameraParameters last;
    ASSERT_EQ(history.GetElementCount(), 2);
    history.GetElementCamera(1, last);
    EXPECT_THAT(last, IsSameView(ShotOf(0, 0)->GetCameraParameters()));
}

TEST_F(PlaybackTest, AMoveThatInterruptsTargetingKeepsTheHistoryWhole)
{
    Load({1});
    const CameraParameters before = host.Camera();
    board.TargetShot(ShotOf(0, 0));
    // Short enough that the move is still under way when the next one begins.
    host.Run(0.125);
    RewindRecord other;
    host.engine.BeginShot(TransitionShotParameters{CameraAt(5), 1, 0.5});
    other.OpenForShot(host.engine, &history);
    host.Settle();

    CameraParameters views[3];
    // Three entries rather than four, because the view at which the first move was cut off both
    // ends its record and starts the next.
    ASSERT_EQ(history.GetElementCount(), 3);
    for (int index = 0; index < 3; ++index) {
        history.GetElementCamera(index, views[index]);
    }
    EXPECT_THAT(views[0], IsSameView(before));
    EXPECT_LT(views[1].eye.x, ShotOf(0, 0)->GetCameraParameters().eye.x);
    EXPECT_THAT(views[2], IsSameView(CameraAt(5)));
}

TEST_F(PlaybackTest, AStoryboardUnwiredAsTheRecordBeforeItsTargetEndsDoesNotFollowTheMove)
{
    Load({2});
    board.PlaybackStory(story);
    host.Run(0.25);
    struct Unwiring : HistoryListener {
        Unwiring(RewindHistory& history, Storyboard& board) : HistoryListener(history), board(board) {}
        // Targeting first ends the running playback, whose record then adds its last view. The
        // board loses its history in the middle of that call.
        void OnElementAdded(int, const CameraParameters&) override { board.SetRewindHistory(nullptr); }
        Storyboard& board;
    } unwiring(history, board);

    EXPECT_FALSE(board.TargetShot(ShotOf(0, 1)));
    EXPECT_EQ(host.engine.GetActiveShotObserver(), nullptr);
}

TEST_F(PlaybackTest, TargetingStopsPlaybackAndGoesToTheStoredView)
{
    LoadOpen({2, 1});
    Click(ShotSlide(1) + toShotTarget);
    host.Run(0.3);
    EXPECT_THAT(host.Camera(), IsSameView(ShotOf(0, 1)->GetCameraParameters()));
    EXPECT_EQ(history.GetElementCount(), 2);

    board.PlaybackStory(story);
    // A sequence is targeted by way of its first shot. The playback stops before the move begins,
    // which fixes the order of "stopped" and "targeted".
    Click(SequenceSlide(1) + toSequenceTarget);
    host.Settle();
    EXPECT_THAT(host.Camera(), IsSameView(ShotOf(1, 0)->GetCameraParameters()));
    EXPECT_EQ(listener.Heard(), "18 targeted story 11 stopped targeted");
}

TEST_F(PlaybackTest, PlaybackOnlyHidesTheStripAndThePointerWhilePlaying)
{
    LoadOpen({1});
    board.SetMode(Storyboard::MODE_PLAYBACK_ONLY);
    EXPECT_FALSE(host.Draw().Image(ID_TEX_newSlide) || host.Draw().Image(ID_TEX_newLittleSlide));
    Click(playButton);
    // The shots of MakeStory are joined by cuts, so there is no fade that could be left in the
    // frame.
    EXPECT_TRUE(host.Frame().IsEmpty());
    EXPECT_EQ(host.renderer.cursor, ID_CUR_GDBlank);
    host.Settle();
    EXPECT_TRUE(host.renderer.drawn.Image(ID_TEX_titlebar_blank_tall));
    EXPECT_EQ(host.renderer.cursor, ID_CUR_DEFAULT);
}

TEST_F(PlaybackTest, WhatCannotBePlayedIsRefusedOrSkipped)
{
    Load({3});
    Story noSequence;
    Sequence noShot;
    ShotOf(0, 1)->SetShotType(static_cast<ShotSpecification::ShotType>(11));
    EXPECT_FALSE(board.ResetShotToDefaults(ShotOf(0, 1)) || board.ResetShotToDefaults(nullptr));
    EXPECT_FALSE(ShotOf(0, 1)->BeginShot(&host.engine) || ShotOf(0, 0)->BeginShot(nullptr));

    // A playback runs during the refusals below, so the plain "story stopped" also shows that none
    // of them disturbed it.
    board.PlaybackStory(story);
    EXPECT_FALSE(board.PlaybackStory(nullptr) || board.PlaybackStory(&noSequence));
    EXPECT_FALSE(board.PlaybackSequence(nullptr) || board.PlaybackSequence(&noShot));
    EXPECT_FALSE(board.PlaybackSingleShot(nullptr) || board.PreviewShot(nullptr, false));
    EXPECT_FALSE(board.TargetShot(nullptr) || board.TargetSequence(nullptr) || board.TargetSequence(&noShot));
    host.Settle();
    // The shot in the middle, which cannot begin, is passed over and the story still reaches its
    // third.
    EXPECT_THAT(host.Camera(), IsSameView(ShotOf(0, 2)->GetCameraParameters()));
    EXPECT_EQ(listener.Heard(), "story stopped");

    board.SetOrvanto(nullptr);
    EXPECT_FALSE(board.PlaybackStory(story) || board.TargetShot(ShotOf(0, 0)) || board.BeginRecordWalk());
}

TEST_F(PlaybackTest, RemovingWhatIsPlayedOrPausedStopsIt)
{
    LoadOpen({2});
    ShotSpecification* const added = board.CreateShot(story->GetFirstSequence());
    board.CloseShotEditor();
    board.PlaybackSingleShot(added);
    queue.Undo();
    EXPECT_FALSE(board.IsPlayingBack() || host.engine.IsShotActive());

    // Deleting and undoing leaves the deletion ready in the queue, so that Redo can take the shot
    // away while playback is paused on it.
    board.DeleteShot(ShotOf(0, 0));
    queue.Undo();
    board.PlaybackStory(story);
    board.PausePlayback();
    queue.Redo();
    EXPECT_FALSE(board.ResumePlayback());

    board.PlaybackSequence(story->GetFirstSequence());
    listener.Heard();
    board.ResetToEmptyStory();
    EXPECT_EQ(listener.Heard(), "stopped");
    host.Settle();
}

TEST_F(PlaybackTest, PlaybackKeepsItsPlaceWhenAnEarlierShotGoes)
{
    LoadOpen({4});
    board.DeleteShot(ShotOf(0, 0));
    queue.Undo();
    board.PlaybackStory(story);
    EXPECT_EQ(Watch(1.5), "ab");
    // This removes a while b is playing, so b moves from index 1 to 0. Playback has to stay with
    // the shot: keeping the index would skip to c.
    queue.Redo();
    EXPECT_EQ(Watch(3), "bcd");
}

TEST_F(PlaybackTest, AnObserverCanStartTheNextPlaybackWhenOneEnds)
{
    Load({1, 1});
    listener.onNews = [&](const std::string& news) {
        // The first sequence ends at x = 0.125 and the second at 0.25. The limit of 0.2 lies
        // between them, so the end of the second does not start it over.
        if (news == "stopped" && host.Camera().eye.x < 0.2) {
            board.PlaybackSequence(story->GetSequence(1));
        }
    };
    board.PlaybackSequence(story->GetSequence(0));
    EXPECT_EQ(Watch(1.5), "ab");
    EXPECT_TRUE(board.IsPlayingBack());
}

} // namespace
} // namespace Orvanto::Testing
