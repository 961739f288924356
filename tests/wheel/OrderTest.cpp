// The order in which a host sees the wheel's calls and notifications.

#include "WheelFixture.h"

#include "support/HistoryListener.h"

#include <set>

namespace Orvanto::Testing {
namespace {

// Runs a table of scenes and compares the order of the calls and notifications that a host sees
// with a list of lines. For each entry the test builds a rig, attaches logging observers, prepares
// the scene, clears the log, acts, and then picks out the lines that the entry cares about. Calls,
// notifications and notes written by the test go into the same log, so their relative order can be
// checked. The helpers add notes about state at a given moment, such as what is visible when an
// operation ends.
struct OrderCase {
    const char* name;
    // Handed to the rig, which then starts with the welcome screen.
    bool welcome = false;
    std::function<void(WheelRig&)> setUp = [](WheelRig&) {};
    // Has no default, unlike setUp, so an entry must give one: calling an empty std::function
    // throws.
    std::function<void(WheelRig&)> act;
    std::vector<std::string_view> names; ///< The lines to look at: a call's name, or a word in what it names.
    std::vector<std::string> expected;
};

/// A line that the test writes itself, to show the state at that point.
void Say(WheelRig& rig, const std::string& what)
{
    // The first word of the note counts as its name, so an entry that says "move" must list "move"
    // among its names to see it.
    rig.host.log.Add(what);
}

// Keeps the log's order and drops the other calls. A wanted text without a space must equal the
// call's first word: "Refresh" finds each refresh. One with a space is compared with the end of
// the line, which finds a call by what it names: the rectangle's hint matches both its creation
// and its deletion.
std::vector<std::string> Lines(const CallLog& log, const std::vector<std::string_view>& names)
{
    std::vector<std::string> found;
    std::ranges::copy_if(log.calls, std::back_inserter(found), [&](std::string_view call) {
        // For a call without arguments find gives npos, and substr then returns the whole line.
        const std::string_view name = call.substr(0, call.find(' '));
        return std::ranges::any_of(names, [&](std::string_view wanted) {
            return name == wanted || (wanted.find(' ') != std::string_view::npos && call.ends_with(wanted));
        });
    });
    return found;
}

// The table below uses this string and the two later ones while it is being initialised. Objects
// in one source file are initialised in the order of their definitions, so these have to stay
// above it.
const std::string cursor = std::to_string(ID_CUR_DEFAULT);
std::string Narrow(const std::wstring& text)
{
    // Cuts each wide character to a char, which keeps plain ASCII texts intact but not others.
    return {text.begin(), text.end()};
}

double Width(TrackMenu& menu)
{
    return menu.GetRegionMap()->GetWidth();
}

// The leading space makes Lines compare it with the end of a call. The table keeps a view of this
// string and no copy, so it must live as long as the table.
const std::string drawRect = " " + Narrow(TextOf(ID_STR_GD_HUD_DRAW_RECT));

/// Sums up the images that a host was told to load and unload: how many times it applied the uses, whether an
/// unload came after a load, and which images went and came back.
void SayWhatTheImagesDid(WheelRig& rig)
{
    int applied = 0;
    bool loaded = false;
    bool unloadedAfterALoad = false;
    std::set<std::string> unloaded;
    std::string reloaded;
    for (const std::string& call : rig.host.log.calls) {
        // The text after the first space. Without a space npos + 1 wraps to 0 and this is the
        // whole line, which does no harm, since such a line is no load or unload of an image.
        const std::string image = call.substr(call.find(' ') + 1);
        if (call == "ApplyTextureUsage") {
            ++applied;
        } else if (call.starts_with("UnloadTexture")) {
            // Stays true once an unload has followed a load, even if later calls come in the right
            // order.
            unloadedAfterALoad = unloadedAfterALoad || loaded;
            unloaded.insert(image);
        } else if (call.starts_with("LoadTexture")) {
            loaded = true;
            // Just an image that was unloaded earlier in the same log counts as reloaded. One
            // loaded first and unloaded later does not.
            reloaded += unloaded.contains(image) ? " " + image : "";
        }
    }
    Say(rig, "applied " + std::to_string(applied));
    Say(rig, unloadedAfterALoad ? "order loads-among-unloads" : "order unloads-then-loads");
    Say(rig, "reloaded" + (reloaded.empty() ? std::string(" none") : reloaded));
}

/// Says what a host's observer finds as the engine tells it that an operation has ended.
class StateAtTheEnd : public OperationObserver {
public:
    // Registers its own address with the engine, which is why copying is ruled out and the
    // destructor has to take it back.
    explicit StateAtTheEnd(WheelRig& rig) : rig(rig) { rig.host.engine.AddOperationObserver(this); }
    StateAtTheEnd(const StateAtTheEnd&) = delete;
    StateAtTheEnd& operator=(const StateAtTheEnd&) = delete;
    ~StateAtTheEnd() override { rig.host.engine.RemoveOperationObserver(this); }

    void OnBeginOperation(OperationType, CameraParameters&) override {}
    void OnPerformOperation(OperationType, double, CameraParameters&) override {}
    // Reads the state from inside the notification, so it shows what the wheel had already done by
    // then and not what it does afterwards. It needs an active menu and a pivot ball.
    void OnEndOperation(OperationType type) override
    {
        Say(rig, "ended " + std::to_string(type) + (rig.Menu().GetVisible() ? ", menu shown" : ", menu hidden") +
                     (rig.wheel.GetPivotBall()->IsVisible() ? ", ball shown" : ", ball hidden") + ", snap " +
                     std::to_string(rig.host.Settings().zoomOutSnapSize));
    }

private:
    WheelRig& rig;
};

/// Presses, drags a little and lets go, watching the end of the operation.
void DragWatchingTheEnd(WheelRig& rig)
{
    // Lives to the end of the function and therefore still listens during the release.
    const StateAtTheEnd watch(rig);
    rig.Press();
    rig.MoveBy({30, 20});
    // Marks the spot in the log, so that an operation ending too early, during the drag, would
    // stand before this line.
    Say(rig, "release");
    rig.Release();
}

// Formatted by the same function as the snap in the note above, so equal values give equal text.
const std::string defaultSnap = std::to_string(ApplicationParameters::defaultZoomOutSnapSize);

constexpr Vector2 onTheCube(440, 330);

/// Holds Ctrl over the orbit sector, which makes it the pivot pick, on the model.
void PointAtPivotPick(WheelRig& rig)
{
    // No entry lets go of the key again, so it is still down when the press comes.
    rig.wheel.OnKeyDown(ID_KEY_CTRL);
    rig.OpenAt(WHEEL_TYPE_FULL_NAVIGATION, Sector::Orbit, onTheCube);
}

// An omitted member takes its default from the struct, and the designated ones must follow the
// order of declaration. A name that is listed but absent from the expected lines also says
// something: that call must not happen.
const OrderCase orderCases[] = {
    {
        .name = "a pivot pick reads the host's camera once for each pick, and not for the pivot to put back",
        .setUp = PointAtPivotPick,
        .act =
            [](WheelRig& rig) {
                rig.Press();
                // Splits the log between the two picks. One read and one write of the camera are
                // expected on either side.
                Say(rig, "move");
                rig.MoveTo(onTheCube + Vector2(5, 5));
            },
        .names = {"UpdateCameraParameters", "SetCameraParameters", "move"},
        .expected = {"UpdateCameraParameters", "SetCameraParameters", "move", "UpdateCameraParameters",
                     "SetCameraParameters"},
    },
    {
        .name = "a pivot pick off the model hides and sizes the ball and hands the host its camera back",
        .setUp = PointAtPivotPick,
        .act =
            [](WheelRig& rig) {
                rig.Press();
                // The host backs its camera away meanwhile, and the engine has not yet heard of it.
                rig.host.engine.hostCamera.eye.z += 10;
                // From here on the log holds the move alone, and the host's camera differs from
                // the one the engine last read.
                rig.host.log.Clear();
                rig.MoveTo({100, 500});
                const PivotBall& ball = *rig.wheel.GetPivotBall();
                Say(rig, ball.IsVisible() ? "ball shown" : "ball hidden");
                // A second ball at the same place, sized by the camera that the host has now. The
                // wheel's ball equals it just if it was sized again after the host's camera backed
                // away.
                PivotBall fitted;
                fitted.SetPosition(ball.GetPosition());
                fitted.UpdateSize(rig.host.Camera());
                Say(rig, ball.GetSize() == fitted.GetSize() ? "ball sized" : "ball of a stale size");
            },
        .names = {"UpdateCameraParameters", "SetCameraParameters", "Refresh", "ball"},
        .expected = {"UpdateCameraParameters", "SetCameraParameters", "Refresh", "ball hidden", "ball sized"},
    },
    {
        .name = "a pivot pick that ends off the model puts back the pivot of the engine's camera",
        .setUp =
            [](WheelRig& rig) {
                PointAtPivotPick(rig);
                // The host has moved its pivot, and the engine has not yet heard of it.
                rig.host.engine.hostCamera.pivot = Vector3(0.25, 0, 0);
            },
        .act =
            [](WheelRig& rig) {
                // Taken before the press, since picking changes the pivot. The host's own pivot
                // was set to another value in the set-up, so the comparison tells the two apart.
                const Vector3 engines = rig.host.engine.GetCameraParameters().pivot;
                rig.Press();
                rig.MoveTo({100, 500});
                rig.Release();
                Say(rig, rig.host.Camera().pivot == engines ? "the engine's pivot" : "another pivot");
            },
        .names = {"the", "another"},
        .expected = {"the engine's pivot"},
    },
    {
        .name = "a tool's drag ends before the wheel comes back",
        .setUp = [](WheelRig& rig) { rig.OpenAt(WHEEL_TYPE_FULL_NAVIGATION, Sector::Orbit); },
        .act =
            [](WheelRig& rig) {
                rig.Press();
                rig.MoveBy({10, 10});
                // Clears away the start and the moves, which leaves the calls that the release
                // makes.
                rig.host.log.Clear();
                rig.Release();
            },
        .names = {"EndOperation", "SetCursorID"},
        .expected = {"EndOperation 1", "SetCursorID " + cursor},
    },
    {
        .name = "a forward drag gives the settings back, shows the wheel and hides the ball before the zoom ends",
        .setUp = [](WheelRig& rig) { rig.OpenAt(WHEEL_TYPE_TOUR_BUILDING, Sector::Forward); },
        .act = DragWatchingTheEnd,
        .names = {"release", "ended", "OnElementAdded"},
        .expected = {"OnElementAdded 0", "release", "ended 5, menu shown, ball hidden, snap " + defaultSnap,
                     "OnElementAdded 1"},
    },
    {
        .name = "a roll shows the wheel and hides the ball before it ends",
        .setUp =
            [](WheelRig& rig) {
                // With scene up not preserved, Shift turns the orbit sector into a roll, which
                // ends as operation 9 instead of 1.
                rig.Parameters().preserveSceneUp = false;
                rig.wheel.OnKeyDown(ID_KEY_SHIFT);
                rig.OpenAt(WHEEL_TYPE_FULL_NAVIGATION, Sector::Orbit);
            },
        .act = DragWatchingTheEnd,
        .names = {"release", "ended", "OnElementAdded"},
        .expected = {"OnElementAdded 0", "release", "ended 9, menu shown, ball hidden, snap " + defaultSnap,
                     "OnElementAdded 1"},
    },
    {
        .name = "an up or down drag shows the wheel before it ends",
        .setUp = [](WheelRig& rig) { rig.OpenAt(WHEEL_TYPE_TOUR_BUILDING, Sector::UpDown); },
        .act = DragWatchingTheEnd,
        .names = {"release", "ended", "OnElementAdded"},
        .expected = {"OnElementAdded 0", "release", "ended 7, menu shown, ball hidden, snap " + defaultSnap,
                     "OnElementAdded 1"},
    },
    {
        .name = "the welcome screen is closed before the wheel is shown",
        .welcome = true,
        .act = [](WheelRig& rig) { rig.wheel.SetActiveWheel(WHEEL_TYPE_FULL_NAVIGATION); },
        .names = {"OnWelcomeClosed", "SetCursorID", "Refresh", "OnActiveWheelChanged"},
        .expected = {"Refresh", "OnWelcomeClosed", "SetCursorID " + cursor, "Refresh", "SetCursorID " + cursor,
                     "Refresh", "Refresh", "OnActiveWheelChanged 2"},
    },
    {
        .name = "a switch puts the old wheel away before it shows the new one, and changes the images at once",
        .setUp = [](WheelRig& rig) { rig.Open(WHEEL_TYPE_FULL_NAVIGATION); },
        .act =
            [](WheelRig& rig) {
                rig.wheel.SetActiveWheel(WHEEL_TYPE_MINI_FULL_NAVIGATION);
                // Expects a single application of the uses. Applying them once for hiding and
                // again for showing would give "applied 2".
                SayWhatTheImagesDid(rig);
            },
        .names = {"applied", "order", "reloaded"},
        .expected = {"applied 1", "order unloads-then-loads", "reloaded none"},
    },
    {
        .name = "a value that names no wheel shows and sizes the open one again",
        .setUp =
            [](WheelRig& rig) {
                rig.Open(WHEEL_TYPE_FULL_NAVIGATION);
                // Changed directly in the settings, so the open menu keeps its width of 128 until
                // the wheel is next brought up to date.
                rig.Parameters().largeWheelSize = 100;
                rig.Menu().SetVisible(false);
            },
        .act =
            [](WheelRig& rig) {
                const auto size = [&rig] { return std::to_string(static_cast<int>(Width(rig.Menu()))); };
                std::string whenShown;
                // Notes the width at the moment the cursor is set, which is while the wheel is
                // being shown. It is still 128 then, and 100 after the call has returned.
                rig.host.log.onCall = [&](const std::string& call) {
                    if (call.starts_with("SetCursorID")) {
                        whenShown = size();
                    }
                };
                rig.wheel.SetActiveWheel(WHEEL_TYPE_COUNT);
                // The hook refers to local variables, so it is replaced before they go out of
                // scope, and also before the note below enters the log.
                rig.host.log.onCall = [](const std::string&) {};
                Say(rig, "size " + whenShown + " when shown, then " + size());
            },
        .names = {"SetCursorID", "ApplyTextureUsage", "Refresh", "OnActiveWheelChanged", "size"},
        .expected = {"Refresh", "SetCursorID " + cursor, "Refresh", "ApplyTextureUsage", "Refresh",
                     "size 128 when shown, then 100"},
    },
    {
        .name = "a value that names no wheel asks a closed one for a redraw",
        .act = [](WheelRig& rig) { rig.wheel.SetActiveWheel(WHEEL_TYPE_COUNT); },
        .names = {"SetCursorID", "ApplyTextureUsage", "Refresh", "OnActiveWheelChanged", "OnWheelClosed"},
        .expected = {"ApplyTextureUsage", "Refresh"},
    },
    {
        .name = "the zoom sectors hold the rectangle's hint while their wheel is open",
        .act =
            [](WheelRig& rig) {
                // Opened here and not in the set-up, because the log is cleared in between and the
                // creation of the hint would be lost.
                rig.Open(WHEEL_TYPE_FULL_NAVIGATION);
                Say(rig, "close");
                rig.wheel.SetActiveWheel(WHEEL_TYPE_NONE);
            },
        .names = {"close", drawRect},
        .expected = {"CreateMessageHUD" + drawRect, "close", "DeleteDynamicIcon" + drawRect},
    },
    {
        .name = "a rewind drag closes the strip before it moves the pointer to the bracket and shows the wheel there",
        .setUp =
            [](WheelRig& rig) {
                // Travelling three times leaves four views, 0 to 3, with the last one current.
                // Letting go of the strip after the drag to the left therefore makes 2 the current
                // one.
                rig.Travel(3);
                rig.OpenAt(WHEEL_TYPE_2D, Sector::Rewind);
            },
        .act =
            [](WheelRig& rig) {
                rig.Press();
                rig.MoveBy({-40, 0});
                // The strip opened during the drag. Clearing here leaves the closing order, which
                // is what the entry is about.
                rig.host.log.Clear();
                rig.Release();
            },
        .names = {"OnCurrentElementChanged", "OnTimelineClosed", "SetCursorPosition", "SetCursorID", "Refresh"},
        .expected = {"OnCurrentElementChanged 2", "OnTimelineClosed", "SetCursorPosition", "Refresh",
                     "SetCursorID " + cursor, "Refresh"},
    },
    {
        .name = "without an engine a rewind click steps back and makes thumbnails, but opens no strip",
        .setUp =
            [](WheelRig& rig) {
                rig.Travel(2);
                rig.OpenAt(WHEEL_TYPE_2D, Sector::Rewind);
                // Taken away after the wheel is open over the sector, so the click is the first
                // thing that has to do without an engine.
                rig.wheel.SetOrvanto(nullptr);
                for (int i = 0; i < rig.History().GetElementCount(); ++i) {
                    // Two travels leave three views. Dropping their thumbnails makes the click
                    // create three new ones, one for each view.
                    rig.History().SetElementThumbnail(i, nullptr);
                }
            },
        .act =
            [](WheelRig& rig) {
                rig.Click();
                // Half a second gives a delayed strip time to open, so that its absence from the
                // log means something.
                rig.host.Run(0.5);
                Say(rig, rig.Menu().GetVisible() ? "shown" : "hidden");
            },
        .names = {"OnCurrentElementChanged", "CreateThumbnail", "OnTimelineOpened", "shown", "hidden"},
        .expected = {"OnCurrentElementChanged 1", "CreateThumbnail", "CreateThumbnail", "CreateThumbnail", "shown"},
    },
};

class OrderTest : public testing::TestWithParam<OrderCase> {};

TEST_P(OrderTest, HostSeesTheCallsInOrder)
{
    const OrderCase& order = GetParam();
    WheelRig rig(order.welcome);
    // Both loggers are built after the rig and so destroyed before it, while what they observe
    // still exists.
    const LoggingGyrodialObserver observer(rig.wheel, rig.host.log);
    const LoggingHistoryListener historyLog(rig.History(), rig.host.log);
    order.setUp(rig);
    rig.host.LogCalls();
    // What the set-up caused is dropped, so an entry compares nothing but the effects of its act.
    rig.host.log.Clear();
    order.act(rig);
    EXPECT_EQ(Lines(rig.host.log, order.names), order.expected);
}

INSTANTIATE_TEST_SUITE_P(Wheel, OrderTest, testing::ValuesIn(orderCases),
                         [](const testing::TestParamInfo<OrderCase>& info) {
                             // GoogleTest accepts letters, digits and underscores in these names,
                             // so everything else becomes an underscore: "a tool's drag" turns
                             // into "a_tool_s_drag". The names must also differ after that, as
                             // duplicates are rejected.
                             std::string name = info.param.name;
                             std::ranges::replace_if(
                                 name, [](char c) { return !std::isalnum(c); }, '_');
                             return name;
                         });

} // namespace
} // namespace Orvanto::Testing
