/*
 * Throws a long random series of calls at a storyboard, many of them made from inside the notices
 * that the storyboard, its editor and the engine send out. Act picks one entry from a table, and
 * Interfere does the same from within a callback, up to three levels deep. After every hundred
 * acts the board is destroyed, and renderer and engine must be left with nothing. A second test
 * looks at one such case by itself, a Destroy heard during Create.
 */
#include "StoryboardFixture.h"

#include <climits>
#include <random>

namespace Orvanto::Testing {
namespace {

/// A host that does anything at any time, also from within whatever it is told. The strict renderer and the sanitizers
/// do most of the judging.
class ReentryTest : public StoryboardFixture, OperationObserver {
public:
    ReentryTest()
    {
        listener.onNews = [this](const std::string&) { Interfere(); };
        editor.onNews = [this] { Interfere(); };
        host.engine.AddOperationObserver(this);
    }

    // The engine belongs to the base class and outlives this part of the object, so it must forget
    // the observer first.
    ~ReentryTest() override { host.engine.RemoveOperationObserver(this); }

    void Act() { acts[Below(acts.size())](); }

    bool interfering = true;

private:
    void OnBeginOperation(OperationType, CameraParameters&) override { Interfere(); }
    void OnPerformOperation(OperationType, double, CameraParameters&) override { Interfere(); }
    void OnEndOperation(OperationType) override { Interfere(); }

    void Interfere()
    {
        // The depth limit keeps callbacks that trigger callbacks from recursing without end. The
        // coin is tossed last, so no random number is used up when interference is off.
        if (interfering && depth < 3 && Below(2)) {
            ++depth;
            Act();
            --depth;
        }
    }

    // The limit must not be zero, as it is the divisor.
    int Below(std::size_t limit) { return static_cast<int>(random() % limit); }
    // An index past the end gives null, so the acts also pass null sequences and shots.
    Sequence* AnySequence() { return board.GetStory() ? board.GetStory()->GetSequence(Below(3)) : nullptr; }

    ShotSpecification* AnyShot()
    {
        const Sequence* const sequence = AnySequence();
        return sequence ? sequence->GetShot(Below(2)) : nullptr;
    }

    Vector2 AnyPixel()
    {
        const Vector2 sequence = SequenceSlide(Below(3));
        const Vector2 shot = ShotSlide(Below(5));
        // Sequence and shot slides are listed twice and so come up twice as often as the other
        // places. The last entry tries the extremes of the integer range.
        const Vector2 pixels[] = {sequence,
                                  sequence,
                                  sequence + toSequencePlay,
                                  shot,
                                  shot,
                                  playButton,
                                  shot + toShotPlay,
                                  shot + toShotTarget,
                                  loopButton,
                                  Vector2(Below(2) ? INT_MIN : INT_MAX)};
        return pixels[Below(std::size(pixels))];
    }

    // Brings a destroyed board back to a full strip with its first sequence open, so that later
    // acts have something to work on.
    void Restart()
    {
        board.SetShotEditor(&editor);
        board.Create();
        board.SetVisible(true);
        Load({2, 1, 2});
        Click(SequenceSlide(0));
    }

    // The fixed seed makes a failing series come up again on the next run.
    std::mt19937 random{8};
    int depth = 0;
    // Where an act takes something away, Below(4) is zero once in four times. The board therefore
    // spends most of its time fully wired, and what was lost is soon given back. A frame is run at
    // depth 0 alone, since a nested act may already be inside one; there the board is just drawn.
    const std::vector<std::function<void()>> acts = {
        [this] { Click(AnyPixel()); },
        [this] { Click(AnyPixel()); },
        [this] { Press(AnyPixel()); },
        [this] { Move(AnyPixel()); },
        [this] { Release(AnyPixel()); },
        [this] { board.OnKeyDown(static_cast<KeyID>(Below(ID_KEY_PLAY_PAUSE + 1))); },
        [this] { board.OnKeyUp(Below(2) ? ID_KEY_CTRL : ID_KEY_SHIFT); },
        [this] { depth ? board.Draw() : void(host.Frame(0.4)); },
        [this] { board.OpenMenu(), board.GetTooltip(); },
        [this] { board.CreateShot(AnySequence()); },
        [this] { board.DeleteShot(AnyShot()); },
        [this] { board.EditShot(AnyShot()); },
        [this] { board.MoveShot(AnyShot(), AnyShot()); },
        [this] { board.MoveSequence(AnySequence(), AnySequence()); },
        [this] { board.PlaybackSequence(AnySequence()); },
        [this] { editor.PreviewShot(Below(2)); },
        [this] { Below(2) ? board.BeginRecordWalk() : board.CancelRecordWalk(); },
        [this] { Below(2) ? queue.Undo() : queue.Redo(); },
        [this] { Below(4) ? board.SetUndoQueue(Below(4) ? &queue : nullptr) : queue.Clear(); },
        [this] { board.SetVisible(Below(4)); },
        [this] { board.SetMode(Below(4) ? Storyboard::MODE_EDIT : Storyboard::MODE_PLAYBACK_ONLY); },
        [this] { board.SetOrvanto(Below(4) ? &host.engine : nullptr); },
        [this] { board.SetRenderer(Below(4) ? &host.renderer : nullptr); },
        [this] { board.SetRewindHistory(Below(4) ? &history : nullptr); },
        [this] { board.SetViewportSize(Below(4) ? 800 : 0, Below(4) ? 600 : 0); },
        [this] { host.renderer.failIcons = !Below(4); },
        [this] { Below(4) ? Restart() : void(board.Destroy()); },
    };
};

TEST_F(ReentryTest, NothingDanglesSticksOrLeaks)
{
    for (int round = 0; round < 200; ++round) {
        interfering = true;
        for (int act = 0; act < 100; ++act) {
            Act();
        }
        // From here on the cleanup must run undisturbed, or a callback could start something new
        // after Destroy.
        interfering = false;
        board.Destroy();
        // The history is connected to the same host, so it has to let go as well before the
        // renderer can be empty.
        history.ClearHistory();
        host.Settle();
        ASSERT_TRUE(host.renderer.HoldsNothing());
        ASSERT_FALSE(host.engine.IsOperationActive(OPERATION_TYPE_ALL_OPERATIONS) || board.IsPlayingBack());
    }
}

TEST(StoryboardLifeTest, ADestroyHeardWhileCreatingStands)
{
    TestHost host;
    Storyboard board;
    host.Connect(board);
    board.Create();
    Story* const story = MakeStory({2});
    board.SetStory(story);
    board.PlaybackStory(story);

    // Creating again stops the playback, and the host answers that by letting the storyboard go.
    Listener listener(board);
    listener.onNews = [&](const std::string& news) {
        if (news == "stopped") {
            board.Destroy();
        }
    };
    // Create reports failure because the Destroy within it stands. The strip was never shown, so
    // no "hidden" is heard.
    EXPECT_FALSE(board.Create());
    EXPECT_TRUE(host.renderer.HoldsNothing());
    EXPECT_EQ(board.GetStory(), nullptr);
    EXPECT_EQ(listener.Heard(), "stopped");
}

} // namespace
} // namespace Orvanto::Testing
