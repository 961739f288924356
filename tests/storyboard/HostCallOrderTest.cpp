// The order in which a host hears of what the storyboard does: the engine's hooks, the renderer, the history, the
// observers, the shot editor and the undo queue, all in one log.

#include "StoryboardFixture.h"

#include "support/HistoryListener.h"

#include <algorithm>

namespace Orvanto::Testing {
namespace {

// Writes each callback to the log, followed by its argument where that is a mode, a number or a
// flag. Callbacks that get a pointer log just their name.
class LoggingStoryboardObserver : public StoryboardObserver {
public:
    // Registers itself with the board, so declaring a member of this type is enough to have the
    // callbacks logged.
    LoggingStoryboardObserver(Storyboard& board, CallLog& log) : StoryboardObserver(&board), log(log)
    {
        board.AddObserver(this);
    }

    void OnStoryboardShown(Storyboard::Mode mode) override { Note(&log, "OnStoryboardShown", mode); }
    void OnStoryboardHidden() override { Note(&log, "OnStoryboardHidden"); }
    void OnModeChanged(Storyboard::Mode mode) override { Note(&log, "OnModeChanged", mode); }
    void OnUserAction(int action) override { Note(&log, "OnUserAction", action); }
    void OnShotCreated() override { Note(&log, "OnShotCreated"); }
    void OnStoryPlaybackStarted(Story*) override { Note(&log, "OnStoryPlaybackStarted"); }
    void OnSequencePlaybackStarted(Sequence*) override { Note(&log, "OnSequencePlaybackStarted"); }
    void OnShotPlaybackStarted(ShotSpecification*) override { Note(&log, "OnShotPlaybackStarted"); }
    void OnShotPreviewStarted(ShotSpecification*, bool loop) override { Note(&log, "OnShotPreviewStarted", loop); }
    void OnPlaybackStopped() override { Note(&log, "OnPlaybackStopped"); }
    void OnPlaybackResumed() override { Note(&log, "OnPlaybackResumed"); }
    void OnShotTargeted(ShotSpecification*) override { Note(&log, "OnShotTargeted"); }

private:
    CallLog& log;
};

/// Writes the editor's hooks, with the shot's name where there is one.
class LoggingEditor : public TestEditor {
public:
    explicit LoggingEditor(CallLog& log) : log(log) {}

    bool SetShot(Sequence* sequence, ShotSpecification* shot) override
    {
        // Logged before the base class runs, so that whatever the base sets off comes later in the
        // log. The call then goes straight to ShotEditor and not to TestEditor.
        Testing::Note(&log, "SetShot", shot ? shot->GetName() : L"");
        return ShotEditor::SetShot(sequence, shot);
    }

    bool Show() override
    {
        Testing::Note(&log, "Show");
        return ShotEditor::Show();
    }

    void OnPreviewChanged(bool on) override
    {
        Testing::Note(&log, "OnPreviewChanged", on);
        // Unlike SetShot and Show, this goes through TestEditor, so what that class does on the
        // hook still happens.
        TestEditor::OnPreviewChanged(on);
    }

    void OnRecordWalkChanged(bool on) override
    {
        Testing::Note(&log, "OnRecordWalkChanged", on);
        TestEditor::OnRecordWalkChanged(on);
    }

private:
    CallLog& log;
};

/// "Add 0" for a change that was made already, "Add 1" for one that the queue makes.
class LoggingUndoQueue : public UndoQueue {
public:
    explicit LoggingUndoQueue(CallLog& log) : log(log) {}

    void Add(UndoCommand* command, bool execute) override
    {
        // The line is written first, so if the queue runs the command, the lines that it causes
        // stand after "Add 1".
        Note(&log, "Add", execute);
        UndoQueue::Add(command, execute);
    }

private:
    CallLog& log;
};

// Declared ahead because the two types need each other: the functions in a case take the fixture,
// and the fixture has the case as its parameter type.
class HostCallOrderTest;

// One order of calls to check. `arrange` brings the board into place, its lines are thrown away,
// and `act` makes the calls that are compared. A name in `names` without a line in `expected`
// states that the call must not occur.
struct CallOrderCase {
    const char* name;
    std::function<void(HostCallOrderTest&)> arrange;
    std::function<void(HostCallOrderTest&)> act;
    std::vector<std::string_view> names; ///< Of the lines that are compared.
    std::vector<std::string> expected;
};

// GoogleTest finds this function through the type of its argument and prints a case by its name
// instead of its bytes.
void PrintTo(const CallOrderCase& row, std::ostream* out)
{
    *out << row.name;
}

// The members are public because the functions in the table work on the fixture from outside.
class HostCallOrderTest : public StoryboardFixture, public testing::WithParamInterface<CallOrderCase> {
public:
    HostCallOrderTest()
    {
        // The logging editor and queue take the place of those that the board had. They are
        // members, so they are complete before this body runs, though they are declared further
        // down.
        loggingEditor.SetStoryboard(&board);
        board.SetShotEditor(&loggingEditor);
        board.SetUndoQueue(&loggingQueue);
        host.LogCalls();
    }

    ShotSpecification* FirstShot() const { return ShotOf(0, 0); }

    /// Runs `then` once, at the first line that starts with `line`.
    void At(const std::string& line, std::function<void()> then)
    {
        // `done` is set before `then` runs, because `then` can itself cause a line with the same
        // start and would otherwise be run again. Only the start of the line is compared, so
        // "OnStoryboardShown" also meets "OnStoryboardShown 0".
        host.log.onCall = [line, then = std::move(then), done = false](const std::string& call) mutable {
            if (!done && call.starts_with(line)) {
                done = true;
                then();
            }
        };
    }

    LoggingStoryboardObserver observer{board, host.log};
    LoggingEditor loggingEditor{host.log};
    LoggingUndoQueue loggingQueue{host.log};
    LoggingHistoryListener historyLog{history, host.log};
};

// Keeps the lines whose first word is in `names`, in the order of the log. "CreateTextLabel Shot
// #1" is matched as CreateTextLabel. A line without a space is matched whole, since find gives
// npos and substr then takes everything.
std::vector<std::string> Lines(const CallLog& log, const std::vector<std::string_view>& names)
{
    std::vector<std::string> kept;
    std::ranges::copy_if(log.calls, std::back_inserter(kept), [&](std::string_view call) {
        return std::ranges::find(names, call.substr(0, call.find(' '))) != names.end();
    });
    return kept;
}

TEST_P(HostCallOrderTest, IsAsAHostExpects)
{
    const CallOrderCase& row = GetParam();
    row.arrange(*this);
    // Drops the lines that arranging has logged. A function set with At has to stay in place
    // through this, as the cases set it while arranging and wait for a line of `act`.
    host.log.Clear();
    row.act(*this);
    EXPECT_EQ(Lines(host.log, row.names), row.expected);
}

// Each row gives a name, the two functions, the calls to look at and the lines expected of them.
// The order is strict among the listed calls, while a call that isn't listed can come in between
// unnoticed. Where a line carries an argument, a changed argument fails the row just as a changed
// order does.
const CallOrderCase callOrderCases[] = {
    {"ShowingNotifiesBeforeItLoadsTheImages",
     [](HostCallOrderTest& t) { t.board.SetVisible(false); },
     [](HostCallOrderTest& t) { t.board.SetVisible(true); },
     {"Refresh", "OnStoryboardShown", "ApplyTextureUsage"},
     {"Refresh", "OnStoryboardShown 0", "ApplyTextureUsage"}},

    {"HidingClosesTheEditorAndNotifiesBeforeItUnloadsTheImages",
     [](HostCallOrderTest& t) {
         // Puts a shot in the editor, so that hiding has one to close. That shows as SetShot
         // without a name, ahead of OnStoryboardHidden.
         t.LoadOpen({1});
         t.board.EditShot(t.FirstShot());
     },
     [](HostCallOrderTest& t) { t.board.SetVisible(false); },
     {"Refresh", "SetShot", "OnStoryboardHidden", "ApplyTextureUsage"},
     {"Refresh", "SetShot", "OnStoryboardHidden", "ApplyTextureUsage"}},

    {"AStripDrawnAsItIsShownWaitsForItsImages",
     [](HostCallOrderTest& t) {
         t.board.SetVisible(false);
         // Draws from inside the announcement, before the images are applied. RenderResourceIcon2D
         // is listed but not expected, so such a frame must not use them.
         t.At("OnStoryboardShown", [&t] { t.host.Draw(); });
     },
     [](HostCallOrderTest& t) { t.board.SetVisible(true); },
     {"OnStoryboardShown", "RenderResourceIcon2D", "ApplyTextureUsage"},
     {"OnStoryboardShown 0", "ApplyTextureUsage"}},

    {"AShotIsRecordedOnceItHasStarted",
     [](HostCallOrderTest& t) { t.Load({1}); },
     [](HostCallOrderTest& t) {
         t.board.PlaybackSingleShot(t.FirstShot());
         // Long enough for the shot to end, so both history elements appear: the first once the
         // shot has begun, the second after playback has stopped.
         t.host.Run(1.5);
     },
     {"OnShotPlaybackStarted", "SetCameraParameters", "OnBeginShot", "OnEndShot", "OnPlaybackStopped",
      "OnElementAdded"},
     {"OnShotPlaybackStarted", "SetCameraParameters", "OnBeginShot", "OnElementAdded 0", "SetCameraParameters",
      "OnEndShot", "OnPlaybackStopped", "OnElementAdded 1"}},

    {"AShotOfNoKnownTypeCutsToItsViewAndIsNotRecorded",
     [](HostCallOrderTest& t) {
         t.Load({1});
         // A value outside the enumeration, so the shot can't begin. The view is still set once,
         // but there is no OnBeginShot and no history element.
         t.FirstShot()->SetShotType(static_cast<ShotSpecification::ShotType>(99));
     },
     [](HostCallOrderTest& t) {
         t.board.PlaybackSingleShot(t.FirstShot());
         t.host.Run(0.25);
     },
     {"OnShotPlaybackStarted", "SetCameraParameters", "OnBeginShot", "OnPlaybackStopped", "OnElementAdded"},
     {"OnShotPlaybackStarted", "SetCameraParameters", "OnPlaybackStopped"}},

    {"ACutToAShotThatStartsAsksForNoRedrawOfItsOwn",
     [](HostCallOrderTest& t) { t.Load({1}); },
     [](HostCallOrderTest& t) { t.board.PlaybackSingleShot(t.FirstShot()); },
     {"OnShotPlaybackStarted", "SetCameraParameters", "Refresh", "OnBeginShot"},
     {"OnShotPlaybackStarted", "SetCameraParameters", "OnBeginShot", "Refresh"}},

    {"ACutToAShotThatIsRefusedAsksForTheFrameThatMovesOn",
     [](HostCallOrderTest& t) {
         t.Load({1});
         // The counterpart of the row above. There Refresh follows OnBeginShot; here no shot
         // begins, so Refresh comes right after the cut and asks for the frame that moves playback
         // on.
         t.FirstShot()->SetShotType(static_cast<ShotSpecification::ShotType>(99));
     },
     [](HostCallOrderTest& t) { t.board.PlaybackSingleShot(t.FirstShot()); },
     {"OnShotPlaybackStarted", "SetCameraParameters", "Refresh", "OnBeginShot"},
     {"OnShotPlaybackStarted", "SetCameraParameters", "Refresh"}},

    {"APreviewIsAnnouncedBeforeItSavesTheView",
     [](HostCallOrderTest& t) { t.Load({1}); },
     [](HostCallOrderTest& t) { t.board.PreviewShot(t.FirstShot(), false); },
     {"OnShotPreviewStarted", "OnPreviewChanged", "UpdateCameraParameters", "SetCameraParameters", "OnBeginShot"},
     {"OnShotPreviewStarted 0", "OnPreviewChanged 1", "UpdateCameraParameters", "SetCameraParameters",
      "UpdateCameraParameters", "OnBeginShot"}},

    {"APreviewStoppedAsItIsAnnouncedLeavesTheViewAlone",
     [](HostCallOrderTest& t) {
         t.Load({1});
         // Stops the preview while the observers are still being told of it. The editor then hears
         // only that the preview is off, and the camera is neither read nor set.
         t.At("OnShotPreviewStarted", [&t] { t.board.StopPlayback(); });
     },
     [](HostCallOrderTest& t) { t.board.PreviewShot(t.FirstShot(), true); },
     {"OnShotPreviewStarted", "OnPreviewChanged", "UpdateCameraParameters", "SetCameraParameters", "OnBeginShot",
      "OnPlaybackStopped"},
     {"OnShotPreviewStarted 1", "OnPlaybackStopped", "OnPreviewChanged 0"}},

    {"ANewShotIsInTheEditorBeforeItCanBeUndone",
     [](HostCallOrderTest& t) { t.LoadOpen({1}); },
     [](HostCallOrderTest& t) { t.board.CreateShot(t.board.GetStory()->GetFirstSequence()); },
     {"CreateThumbnail", "CreateTextLabel", "SetShot", "Show", "Refresh", "Add", "OnShotCreated"},
     {"CreateThumbnail", "CreateTextLabel Shot #1", "SetShot Shot #1", "Show", "Add 0", "OnShotCreated"}},

    {"TheFirstShotOfANewSequenceIsInTheEditorBeforeItCanBeUndone",
     [](HostCallOrderTest& t) { t.LoadOpen({1}); },
     [](HostCallOrderTest& t) { t.Click(t.SequenceSlide(1)); },
     {"CreateThumbnail", "CreateTextLabel", "SetShot", "Show", "Add", "OnShotCreated"},
     {"CreateThumbnail", "CreateTextLabel Shot #1", "SetShot Shot #1", "Show", "Add 0", "OnShotCreated",
      "CreateThumbnail", "CreateTextLabel Sequence #1"}},

    {"AWalkIsRecordedFromTheEnginesView",
     [](HostCallOrderTest& t) {
         // From an orthographic view with automatic switching on, the start of a walk sets a new
         // camera. UpdateCameraParameters is listed but not expected, so the walk must begin
         // without that call.
         t.host.SetCamera(StandardCamera(PROJECTION_ORTHOGRAPHIC));
         t.host.Settings().autoSwitchProjection = true;
     },
     [](HostCallOrderTest& t) { t.board.BeginRecordWalk(); },
     {"UpdateCameraParameters", "SetCameraParameters", "Refresh", "OnRecordWalkChanged"},
     {"SetCameraParameters", "Refresh", "OnRecordWalkChanged 1"}},

    {"AWalkOnAShownStripUsesTheImagesThatTheStripHolds",
     [](HostCallOrderTest& t) { t.board.BeginRecordWalk(); },
     [](HostCallOrderTest& t) {
         // The button goes down and up at one point, with a frame drawn in between.
         // ApplyTextureUsage is listed to show that the walk doesn't call it again.
         t.Press({10, 10});
         t.host.Draw();
         t.Release({10, 10});
     },
     {"ApplyTextureUsage", "RenderResourceIcon2D", "EndOperation"},
     {"RenderResourceIcon2D 94", "EndOperation 3"}},

    {"CancellingAWalkEndsItThenSetsTheDefaultCursorOnceMore",
     [](HostCallOrderTest& t) {
         t.Load({1});
         // The walk is started through the editor, and the pointer then leaves the pressed point
         // for a while, so there is an element to add to the history. Cancelling has to end the
         // operation and add that element before the editor hears that the walk is over.
         t.loggingEditor.RecordWalk();
         t.Press({10, 10});
         t.Move({450, 220});
         t.host.Run(0.25);
     },
     [](HostCallOrderTest& t) { t.board.OnKeyDown(ID_KEY_CANCEL); },
     {"EndOperation", "ApplyCursor", "OnElementAdded", "OnRecordWalkChanged"},
     {"EndOperation 3", "ApplyCursor " + std::to_string(ID_CUR_DEFAULT), "OnElementAdded 1",
      "ApplyCursor " + std::to_string(ID_CUR_DEFAULT), "OnRecordWalkChanged 0"}},

    {"RisingEndsTheWalksElementBeforeItBeginsToRise",
     [](HostCallOrderTest& t) {
         t.Load({1});
         t.loggingEditor.RecordWalk();
         t.Press({10, 10});
         t.Move({450, 220});
         t.host.Run(0.25);
     },
     [](HostCallOrderTest& t) {
         // Pressing Shift ends operation 3 and stores its element before operation 7 begins.
         // Letting go does the same for 7 and returns to 3, as the button is still down.
         t.board.OnKeyDown(ID_KEY_SHIFT);
         // The pointer moves on and time passes while the key is held, and operation 7 gets an
         // element of its own.
         t.Move({450, 300});
         t.host.Run(0.25);
         t.board.OnKeyUp(ID_KEY_SHIFT);
     },
     {"BeginOperation", "EndOperation", "OnElementAdded"},
     {"EndOperation 3", "OnElementAdded 1", "BeginOperation 7", "EndOperation 7", "OnElementAdded 2",
      "BeginOperation 3"}},
};

// The name of a case becomes part of the test's name, so it has to be unique and made of letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(Storyboard, HostCallOrderTest, testing::ValuesIn(callOrderCases),
                         [](const testing::TestParamInfo<CallOrderCase>& info) { return info.param.name; });

} // namespace
} // namespace Orvanto::Testing
