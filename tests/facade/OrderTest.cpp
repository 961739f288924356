#include "facade/FacadeFixture.h"

#include <string>
#include <vector>

namespace Orvanto::Testing {
namespace {

using testing::ElementsAreArray;

/// Writes what it is asked into the host's log, with what it holds at that moment.
struct LoggingController : Cam3DController {
    explicit LoggingController(CallLog& log) : log(log) {}

    void SetPivotBall(PivotBall* ball) override
    {
        Note("SetPivotBall");
        Cam3DController::SetPivotBall(ball);
    }

    void SetRenderer(Renderer* newRenderer) override
    {
        Note("SetRenderer");
        Cam3DController::SetRenderer(newRenderer);
    }

    bool Create() override
    {
        Note("Create");
        return Cam3DController::Create();
    }

    void Note(const char* call)
    {
        const auto held = [](bool has, const char* what) { return has ? std::string(" ") + what : std::string(); };
        log.Add(std::string("controller.") + call + held(GetOrvanto(), "engine") + held(GetRewindHistory(), "history") +
                held(GetPivotBall(), "ball") + held(GetRenderer(), "renderer"));
    }

    CallLog& log;
};

struct OrderTest;

struct Case {
    const char* name;
    std::function<void(OrderTest&)> arrange;
    std::function<void(OrderTest&)> act;

    /// The calls that the case is about.
    std::vector<std::string_view> names;

    /// Appended to each of those calls: what the host would see at that moment.
    std::function<std::string(OrderTest&)> state;

    std::vector<std::string> expected;
};

void PrintTo(const Case& row, std::ostream* out)
{
    *out << row.name;
}

std::string Op(const char* call, OperationType type)
{
    return std::string(call) + " " + std::to_string(type);
}

struct OrderTest : FacadeFixture<>, testing::WithParamInterface<Case> {
    ~OrderTest() override
    {
        // The manager, the engine and the renderer outlive what the test made.
        if (manager->GetCam3DController() == &controller3D) {
            manager->Destroy();
            manager->SetCam3DController(nullptr);
        }
        engine.log = renderer.log = nullptr;
    }

    std::vector<std::string> Seen()
    {
        const Case& row = GetParam();
        row.arrange(*this);
        std::vector<std::string> seen;
        LogCalls();
        log.onCall = [&](const std::string& call) {
            if (std::ranges::find(row.names, std::string_view(call).substr(0, call.find(' '))) != row.names.end()) {
                seen.push_back(row.state ? call + " | " + row.state(*this) : call);
            }
        };
        row.act(*this);
        log.onCall = [](const std::string&) {};
        return seen;
    }

    void PressMiddle(const Vector2& at)
    {
        MoveTo(at);
        MiddleDown();
        MoveTo(at + Vector2(40, 20));
    }

    std::string WheelAndFlag()
    {
        return std::string(wheel.IsVisible() ? "wheel shown" : "wheel hidden") +
               (Settings().mouseNavigationActive ? ", navigating" : "");
    }

    std::string BallWheelAndFlag()
    {
        return std::string(manager->GetPivotBall()->IsVisible() ? "ball shown" : "ball hidden") +
               (wheel.GetEnabled() ? ", wheel enabled" : ", wheel disabled") +
               (Settings().mouseNavigationActive ? ", navigating" : "");
    }

    LoggingController controller3D{log};
};

const Case cases[] = {
    {
        .name = "CreateHandsTheControllerItsWiringBeforeTheRendererAndThenCreatesIt",
        .arrange = [](OrderTest& t) { t.manager->SetCam3DController(&t.controller3D); },
        .act = [](OrderTest& t) { t.manager->Create(); },
        .names = {"controller.SetPivotBall", "controller.SetRenderer", "controller.Create"},
        .expected = {"controller.SetPivotBall engine history", "controller.SetRenderer engine history ball",
                     "controller.Create engine history ball renderer"},
    },
    {
        .name = "APanEndsBeforeItsLabelIsGivenBack",
        .arrange = [](OrderTest& t) { t.PressMiddle(openSpace); },
        .act = [](OrderTest& t) { t.MiddleUp(); },
        .names = {"EndOperation", "ApplyTextureUsage"},
        .expected = {Op("EndOperation", OPERATION_TYPE_PAN), "ApplyTextureUsage"},
    },
    {
        .name = "AnOrbitEndsBeforeItsLabelIsGivenBack",
        .arrange =
            [](OrderTest& t) {
                t.manager->OnKeyDown(ID_KEY_SHIFT);
                t.PressMiddle(openSpace);
            },
        .act = [](OrderTest& t) { t.MiddleUp(); },
        .names = {"EndOperation", "ApplyTextureUsage"},
        .expected = {Op("EndOperation", OPERATION_TYPE_ORBIT), "ApplyTextureUsage"},
    },
    {
        .name = "AZoomEndsBeforeItsLabelIsGivenBackAndThePanBegins",
        .arrange =
            [](OrderTest& t) {
                t.MoveTo(openSpace);
                t.Roll(2);
            },
        .act =
            [](OrderTest& t) {
                t.MiddleDown();
                t.MiddleUp();
            },
        .names = {"BeginOperation", "EndOperation", "ApplyTextureUsage"},
        .expected = {Op("EndOperation", OPERATION_TYPE_ZOOM), "ApplyTextureUsage",
                     Op("BeginOperation", OPERATION_TYPE_PAN), Op("EndOperation", OPERATION_TYPE_PAN),
                     "ApplyTextureUsage"},
    },
    {
        .name = "AZoomHidesTheWheelBeforeItCountsAsNavigating",
        .arrange = [](OrderTest& t) { t.MoveTo(openSpace); },
        .act = [](OrderTest& t) { t.manager->OnMouseWheel(openSpace.x, openSpace.y, 240); },
        .names = {"BeginOperation", "Refresh"},
        .state = [](OrderTest& t) { return t.WheelAndFlag(); },
        .expected = {Op("BeginOperation", OPERATION_TYPE_ZOOM) + " | wheel shown", "Refresh | wheel shown",
                     "Refresh | wheel hidden", "Refresh | wheel hidden, navigating"},
    },
    {
        // The pointer is given back to the cube once the mouse counts as idle again, or the cube would take it to be
        // elsewhere and let the wheel wake up over it. The redraw that the idle mouse asks for comes last.
        .name = "ACubeDragThatLeftTheCubeHidesTheBallThenGivesThePointerBack",
        .arrange =
            [](OrderTest& t) {
                const Vector2 grab(static_cast<int>(t.CubeCenter().x), static_cast<int>(t.CubeCenter().y));
                t.Pull(grab, openSpace);
            },
        .act = [](OrderTest& t) { t.manager->OnLeftMouseUp(openSpace.x, openSpace.y); },
        .names = {"SetCursorPosition", "SetCursorID", "Refresh"},
        .state =
            [](OrderTest& t) {
                return std::string(t.manager->GetPivotBall()->IsVisible() ? "ball shown" : "ball hidden") +
                       (t.Settings().mouseNavigationActive ? ", navigating" : "");
            },
        // The cube's release and its shot ask for a redraw each; the cube that has the pointer back and the wheel that
        // is disabled over it and shown again ask for three more, and the end of the drag for the last.
        .expected = {"Refresh | ball shown, navigating", "Refresh | ball shown, navigating",
                     "SetCursorPosition | ball hidden",
                     Op("SetCursorID", OperationType(ID_CUR_DEFAULT)) + " | ball hidden", "Refresh | ball hidden",
                     "Refresh | ball hidden", "Refresh | ball hidden", "Refresh | ball hidden"},
    },
    {
        // The orbit ends while the mouse still counts as navigating; it counts as idle before the pointer comes back,
        // so the cube takes the pointer to be on it, and the wheel under the pointer is disabled over the cube.
        .name = "ACubeDragThatLeftTheCubeEndsWithTheWheelDisabledOverIt",
        .arrange =
            [](OrderTest& t) {
                const Vector2 grab(static_cast<int>(t.CubeCenter().x), static_cast<int>(t.CubeCenter().y));
                t.Pull(grab, openSpace);
            },
        .act = [](OrderTest& t) { t.manager->OnLeftMouseUp(openSpace.x, openSpace.y); },
        .names = {"EndOperation", "SetCursorPosition", "Refresh"},
        .state = [](OrderTest& t) { return t.BallWheelAndFlag(); },
        .expected = {Op("EndOperation", OPERATION_TYPE_ORBIT) + " | ball shown, wheel enabled, navigating",
                     "Refresh | ball shown, wheel enabled, navigating",
                     "Refresh | ball shown, wheel enabled, navigating",
                     "SetCursorPosition | ball hidden, wheel enabled", "Refresh | ball hidden, wheel enabled",
                     "Refresh | ball hidden, wheel disabled", "Refresh | ball hidden, wheel disabled",
                     "Refresh | ball hidden, wheel disabled"},
    },
};

TEST_P(OrderTest, TheHostSeesTheCallsInOrder)
{
    OpenWheel();
    EXPECT_THAT(Seen(), ElementsAreArray(GetParam().expected));
    ExpectAtRest();
}

INSTANTIATE_TEST_SUITE_P(, OrderTest, testing::ValuesIn(cases), [](const auto& info) { return info.param.name; });

} // namespace
} // namespace Orvanto::Testing
