// What holds for every tool: however a gesture ends, it leaves nothing behind.

#include "interaction/NavigationFixture.h"
#include "support/Allocations.h"
#include "support/HistoryListener.h"

#include <Orvanto/Orvanto.h>

#include <climits>
#include <random>
#include <utility>

namespace Orvanto::Testing {
namespace {

using ToolPointer = std::unique_ptr<Tool>;

// The instantiations share one signature, so each fits the plain function pointer in ToolCase.
// Only the branch that suits T is compiled, which lets it call setters that other tools lack.
template <typename T>
ToolPointer Make()
{
    auto tool = std::make_unique<T>();
    // The options with which a tool borrows the most.
    if constexpr (std::is_same_v<T, OrbitTool>) {
        tool->SetConstrained(true);
    } else if constexpr (std::is_base_of_v<ZoomTool, T>) {
        tool->SetConstrainZoom(true);
    } else if constexpr (std::is_base_of_v<LookTool, T>) {
        tool->SetInvertVerticalAxis(true);
        tool->SetAlignUpDirection(false);
    }
    return tool;
}

enum class Input {
    Drag,
    Wheel,
    DragAndRelease,
    Click
};

// The name completes the test's name, so it must be unique in the table and made of letters and
// digits. A lambda without captures converts to make, as the Center row shows.
struct ToolCase {
    const char* name;
    ToolPointer (*make)();
    Input input = Input::Drag;
};

// ZoomTool stands here twice, because a drag leaves it operating while a click starts a step that
// goes on after the release.
const ToolCase toolCases[] = {
    {"Orbit", Make<OrbitTool>},
    {"Pan", Make<PanTool>},
    {"Zoom", Make<ZoomTool>},
    {"ZoomStep", Make<ZoomTool>, Input::Click},
    {"WheelZoom", Make<MouseWheelZoomTool>, Input::Wheel},
    {"RectZoom", Make<RectZoomTool>, Input::DragAndRelease},
    {"Look", Make<LookTool>},
    {"LookMove", Make<LookMoveTool>},
    {"LookAt", Make<LookAtTool>, Input::DragAndRelease},
    {"Center",
     []() -> ToolPointer { return std::make_unique<CenterTool>(nullptr, nullptr, ID_STR_GD_LBL_BALL_CENTER); },
     Input::DragAndRelease},
    {"Walk", Make<WalkTool>},
};

// MakeTool must run before GetGoing. The tool is a member of the derived class, so it is destroyed
// before the host, history and ball that it is wired to.
class EveryToolTest : public NavigationFixture, public testing::WithParamInterface<ToolCase> {
protected:
    EveryToolTest()
    {
        host.Settings().customOrbitAxis = {0, 0, 1};
        host.draw = [this] {
            if (tool) {
                tool->OnDraw();
            }
        };
    }

    void MakeTool()
    {
        // The new tool is built before the assignment destroys the old one, and it is wired only
        // after that, so the two are not connected at the same time.
        tool = GetParam().make();
        Wire(*tool);
    }

    /// Leaves the tool in the middle of moving the camera.
    void GetGoing()
    {
        const Vector2 press(380, 280);
        const Input input = GetParam().input;
        if (input == Input::Wheel) {
            tool->OnMouseWheel(380, 280, 480);
        } else {
            const Vector2 end = input == Input::Click ? press : Vector2(460, 360);
            Pull(*tool, press, end);
            // Only a plain Drag keeps the button down. The others are released here, and what goes
            // on after that is the move that the release started.
            if (input != Input::Drag) {
                tool->OnMouseUp(static_cast<int>(end.x), static_cast<int>(end.y));
            }
        }
        host.Run(0.25);
    }

    ToolPointer tool;
};

TEST_P(EveryToolTest, CutShortItStopsThereAndGivesEverythingBack)
{
    // Each takes the pointer by reference so that one of them can reset it. Taking the history
    // away is a case like the rest: both views must still reach the history that the tool is
    // losing.
    const std::pair<const char*, void (*)(ToolPointer&)> interruptions[] = {
        {"deactivated", [](ToolPointer& t) { t->Deactivate(); }},
        {"destroyed", [](ToolPointer& t) { t.reset(); }},
        {"engine taken", [](ToolPointer& t) { t->SetOrvanto(nullptr); }},
        {"renderer taken", [](ToolPointer& t) { t->SetRenderer(nullptr); }},
        {"history taken", [](ToolPointer& t) { t->SetRewindHistory(nullptr); }},
        {"ball taken", [](ToolPointer& t) { t->SetPivotBall(nullptr); }},
    };
    const CameraParameters start = host.Camera();
    const auto settings = BorrowableSettings(host.Settings());
    for (const auto& [name, interrupt] : interruptions) {
        SCOPED_TRACE(name);
        host.SetCamera(start);
        history.ClearHistory();
        MakeTool();
        GetGoing();
        // Without a move under way the checks below would prove nothing.
        ASSERT_TRUE(tool->IsOperating() || tool->IsAnimating());
        const CameraParameters reached = host.Camera();

        interrupt(tool);
        ExpectNothingRuns();
        EXPECT_FALSE(tool && (tool->IsOperating() || tool->IsAnimating()));
        EXPECT_EQ(BorrowableSettings(host.Settings()), settings);
        ASSERT_EQ(history.GetElementCount(), 2);
        EXPECT_THAT(Recorded(0).eye, IsNear(start.eye));
        EXPECT_THAT(Recorded(1), IsSameView(reached));
        host.Settle();
        EXPECT_THAT(host.Camera().eye, IsNear(reached.eye));
    }
}

TEST_P(EveryToolTest, DeactivatedWithTheButtonDownItIgnoresTheRestOfTheDrag)
{
    MakeTool();
    const CameraParameters start = host.Camera();
    tool->OnKeyDown(ID_KEY_SHIFT);
    tool->OnMouseDown(380, 280);
    tool->Deactivate();
    EXPECT_FALSE(tool->IsShiftKeyDown() || tool->IsMouseDown());

    // The button is still held when the tool is deactivated, so these events do arrive, and the
    // tool must not act on a press that it has given up.
    tool->OnMouseMove(700, 500);
    tool->OnMouseUp(700, 500);
    ExpectNothingRuns();
    host.Settle();
    EXPECT_THAT(host.Camera().eye, IsNear(start.eye));
}

TEST_P(EveryToolTest, AnotherShotIsNeitherStoppedNorRecordedTwice)
{
    MakeTool();
    GetGoing();
    host.engine.BeginShot(TransitionShotParameters{host.Settings().homeCamera, 1, 1});
    host.Frame();
    tool->Deactivate();
    EXPECT_TRUE(host.engine.IsShotActive());
    host.Settle();
    // The tool's move accounts for these two, so neither Deactivate nor the end of the other shot
    // adds a third.
    EXPECT_EQ(history.GetElementCount(), 2);
}

TEST_P(EveryToolTest, ASteadyFrameAllocatesNothing)
{
    if (!canCountAllocations) {
        GTEST_SKIP();
    }
    MakeTool();
    GetGoing();
    // What the test renderer would record of the frame must not count against the tool.
    host.renderer.recording = false;
    EXPECT_EQ(CountAllocations([&] { host.Frame(); }), 0);
}

// The test host fails this for a camera or a drawing that is not finite, and for a leak.
TEST_P(EveryToolTest, SurvivesAnyInputInAnyOrder)
{
    const auto settings = BorrowableSettings(host.Settings());
    const CameraParameters start = host.Camera();
    // The fixed seed gives the same run each time, so a failure can be repeated.
    std::mt19937 random(7);
    // Repeated values act as weights: {0, 1, 1} gives 1 about two times in three.
    const auto any = [&](std::initializer_list<int> values) { return values.begin()[random() % values.size()]; };
    // With both extremes in the list, a difference taken in int can overflow. The wheel's turn is
    // drawn from the same values.
    const auto pixel = [&] { return any({INT_MIN, -1000000, -1, 0, 250, 330, 390, 450, 600, 800, INT_MAX}); };
    const auto key = [&] { return static_cast<KeyID>(random() % (ID_KEY_PLAY_PAUSE + 1)); };
    const std::function<void()> events[] = {
        [&] { tool->OnMouseDown(pixel(), pixel()); },
        [&] { tool->OnMouseMove(pixel(), pixel()); },
        [&] { tool->OnMouseUp(pixel(), pixel()); },
        [&] { tool->OnMouseWheel(pixel(), pixel(), pixel()); },
        [&] { tool->OnKeyDown(key()); },
        [&] { tool->OnKeyUp(key()); },
        [&] { host.Frame(); },
        [&] { host.Frame(0.5); },
        [&] {
            any({0, 1, 1}) ? tool->Activate() : tool->Deactivate();
        },
        [&] {
            tool->SetOrvanto(any({0, 1, 1, 1, 1, 1}) ? &host.engine : nullptr);
        },
        [&] {
            tool->SetRenderer(any({0, 1, 1, 1, 1, 1}) ? &host.renderer : nullptr);
        },
        [&] {
            host.Resize(any({0, 1, 800, 800}), any({0, 600, 600}));
        },
        [&] {
            host.SetCamera(start), SetProjection(static_cast<ProjectionType>(any({0, 1})));
        },
    };
    MakeTool();
    for (int i = 0; i < 4000; ++i) {
        // There are 13 events, so each comes about 4000 / 13, or 308 times.
        events[random() % std::size(events)]();
    }
    tool->Deactivate();
    ExpectNothingRuns();
    EXPECT_EQ(BorrowableSettings(host.Settings()), settings);
}

INSTANTIATE_TEST_SUITE_P(, EveryToolTest, testing::ValuesIn(toolCases),
                         [](const auto& info) { return info.param.name; });

using GestureTest = NavigationFixture;

TEST_F(GestureTest, TwoBorrowersMayReturnASettingInEitherOrder)
{
    for (const bool firstReturnsFirst : {true, false}) {
        double setting = 1;
        BorrowedSettings first;
        BorrowedSettings second;
        // The first borrower sets 5 and then 2, the second sets 3. If the first returns first, the
        // 3 stays, and the second then brings back 1 rather than the 2 it found. In the other
        // order the setting goes from 3 to 2 and then, past the 5, to 1.
        first.Set(setting, 5);
        first.Set(setting, 2);
        second.Set(setting, 3);
        (firstReturnsFirst ? first : second).Return();
        EXPECT_EQ(setting, firstReturnsFirst ? 3 : 2);
        (firstReturnsFirst ? second : first).Return();
        EXPECT_EQ(setting, 1);
    }
}

TEST_F(GestureTest, ACopyOfABusyToolHasItsOptionsAndIsIdle)
{
    OrbitTool tool;
    Use(tool);
    tool.SetConstrained(true);
    Pull(tool, {400, 300}, {450, 300});
    {
        // The copy's destruction at the end of this block must not end the original's operation
        // either.
        const OrbitTool copy = tool;
        EXPECT_TRUE(copy.GetConstrained());
        EXPECT_FALSE(copy.IsOperating());
    }
    EXPECT_TRUE(host.engine.IsOperationActive(OPERATION_TYPE_ORBIT));

    // Assigning over the busy tool ends its drag and returns the setting that the constrained
    // orbit borrowed.
    tool = OrbitTool();
    ExpectNothingRuns();
    EXPECT_FALSE(host.Settings().doCustomOrbit);
}

TEST_F(GestureTest, AnObserverMayDeactivateTheToolThatItHearsOf)
{
    struct Interrupter : OperationObserver {
        void OnBeginOperation(OperationType, CameraParameters&) override
        {
            // This runs inside the tool's own OnMouseDown, so the operation is cut off before the
            // press has returned.
            if (atBegin) {
                tool.Deactivate();
            }
        }
        void OnPerformOperation(OperationType, double, CameraParameters&) override {}
        // The tool is already ending its operation when this is called, so Deactivate must bear
        // being entered from within that work.
        void OnEndOperation(OperationType) override { tool.Deactivate(); }

        ZoomTool tool;
        bool atBegin = false;
    } observer;
    Use(observer.tool);
    host.engine.AddOperationObserver(&observer);
    for (const bool atBegin : {true, false}) {
        observer.atBegin = atBegin;
        observer.tool.OnMouseDown(400, 300);
        Release(observer.tool);
        ExpectNothingRuns();
    }
    host.engine.RemoveOperationObserver(&observer);
}

/// Answers the first view that the history records, and nothing after it.
class FirstViewAnswer : HistoryListener {
public:
    FirstViewAnswer(RewindHistory& history, std::function<void()> answer)
        : HistoryListener(history), answer(std::move(answer))
    {}

private:
    void OnElementAdded(int, const CameraParameters&) override
    {
        // The answer is emptied before it is called, because a drag that it begins may record
        // views itself and would otherwise call it again.
        if (const auto once = std::exchange(answer, nullptr)) {
            once();
        }
    }

    std::function<void()> answer;
};

TEST_F(GestureTest, ADragBegunAsTheMoveBeforeItIsRecordedIsRecordedToo)
{
    ZoomTool tool;
    Use(tool);
    tool.OnMouseDown(400, 300);
    tool.OnMouseUp(400, 300);
    host.Run(0.1);
    ASSERT_TRUE(tool.IsAnimating());

    // Deactivate stops the zoom step and records it, and the answer begins a new drag from within
    // that recording.
    const FirstViewAnswer answer(history, [&] { Pull(tool, {400, 300}, {400, 200}); });
    tool.Deactivate();
    ASSERT_TRUE(tool.IsOperating());
    // Counted with the new drag under way, so the one more expected below is the view at its end.
    const int recorded = history.GetElementCount();
    tool.OnMouseMove(400, 100);
    host.Frame();
    Release(tool);
    EXPECT_EQ(history.GetElementCount(), recorded + 1);
    EXPECT_THAT(Recorded(history.GetElementCount() - 1), IsSameView(host.Camera()));
}

} // namespace
} // namespace Orvanto::Testing
