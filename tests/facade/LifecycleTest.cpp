/*
 * Checks that the manager can be created, destroyed, deleted and rewired at awkward times without
 * leaving a camera movement, a renderer resource or a pointer behind. Most of the lifecycle tests
 * take a fresh application, bring it into the middle of some movement, disturb it, and then run
 * one common routine to prove that it still works. Others use widgets that record their creation
 * and destruction, which pins the order and the handling of failures. The last group covers the
 * tool registry: who owns a tool, when the active one may change, and how the bar shows it.
 */
#include "facade/FacadeFixture.h"

namespace Orvanto::Testing {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Leaves the application in the middle of something that moves the camera.
struct Moment {
    const char* name;
    void (*reach)(FacadeHost&);
};

void PullSector(FacadeHost& app, Sector sector)
{
    app.OpenWheel();
    // Pull leaves the button down, so the sector's movement is still going on when this returns.
    app.Pull(app.SectorPixel(sector), {500, 350});
}

const Moment moments[] = {
    {"a command", [](FacadeHost& app) { app.manager->FitAllToView(); }},
    {"the wheel's orbit", [](FacadeHost& app) { PullSector(app, Sector::Orbit); }},
    {"the wheel's walk", [](FacadeHost& app) { PullSector(app, Sector::Walk); }},
    {"the filmstrip", [](FacadeHost& app) { PullSector(app, Sector::Rewind); }},
    {"the cube's drag", [](FacadeHost& app) { app.Pull(app.CubeCenter(), openSpace); }},
    {"the cube's move", [](FacadeHost& app) { app.Click(app.CubeCenter()); }},
    {"a tool's drag",
     [](FacadeHost& app) {
         app.manager->SetActiveTool(orbitToolID);
         app.Pull(openSpace, {450, 380});
     }},
    {"a tool's move",
     [](FacadeHost& app) {
         app.manager->SetActiveTool(zoomToolID);
         app.Click(openSpace);
     }},
    {"a middle-button orbit",
     [](FacadeHost& app) {
         app.OpenWheel();
         // Shift goes down before the button, so the movement begins as an orbit and not as a pan.
         app.manager->OnKeyDown(ID_KEY_SHIFT);
         app.manager->OnMiddleMouseDown(400, 300);
         app.MoveTo({450, 300});
     }},
    {"a mouse-wheel zoom",
     [](FacadeHost& app) {
         app.OpenWheel();
         app.Roll(1);
     }},
    {"a story",
     [](FacadeHost& app) {
         app.storyboard.SetVisible(true);
         app.Click(playButton);
     }},
    {"the 3D mouse",
     [](FacadeHost& app) {
         for (int sample = 0; sample < 20; ++sample) {
             // Both vectors are made anew for each sample, so a call gets the same input whatever
             // the previous one did to its arguments.
             Vector3 translation;
             Vector3 rotation(0, 200, 0);
             app.controller.On3DControllerInput(translation, rotation);
             app.Frame();
         }
     }},
};

// Runs the check once per moment, each time on a new application, so one moment cannot influence
// the next. A fatal assertion inside the check returns from the check alone and the loop goes on,
// whereas the one in this loop ends the whole run.
void AtEveryMoment(const std::function<void(FacadeHost&)>& check)
{
    for (const Moment& moment : moments) {
        SCOPED_TRACE(moment.name);
        FacadeHost app;
        moment.reach(app);
        // Guards against an empty test: if the moment left no shot, operation or open timeline
        // behind, there would be nothing to interrupt and the check would prove little.
        ASSERT_TRUE(app.engine.IsShotActive() || app.engine.IsOperationActive(OPERATION_TYPE_ALL_OPERATIONS) ||
                    app.History().IsTimelineOpen());
        check(app);
    }
}

// Sends the releases for whatever a moment may have left held. Most moments hold just some of
// these, or none, so the manager also gets releases without a matching press and has to cope with
// them.
void LetGoOfEverything(FacadeHost& app)
{
    app.MoveTo({300, 420});
    app.Release();
    app.manager->OnMiddleMouseUp(300, 420);
    app.manager->OnKeyUp(ID_KEY_SHIFT);
}

// Starts from a known camera and an empty history, then navigates through the bar's orbit tool,
// the cube and the wheel's pan. The history must end with 4 elements: the starting view and one
// for each of the three movements. A movement recorded twice, or not at all, changes that count.
void ExpectEverythingWorks(FacadeHost& app)
{
    app.SetCamera(StandardCamera());
    app.History().ClearHistory();
    app.Settle();
    // Without this the orbit tool could be active already, and the click on its button would not
    // start from a known state.
    app.manager->SetActiveTool(0);
    app.Click(app.BarButton(orbitToolID));
    app.Pull(openSpace, {430, 380});
    EXPECT_FALSE(app.renderer.drawn.models.empty());
    app.Release();
    EXPECT_TRUE(app.Click(app.CubeCenter()));
    app.ExpectAtRest();
    PullSector(app, Sector::Pan);
    app.Release();
    app.ExpectAtRest();
    EXPECT_EQ(app.History().GetElementCount(), 4);
}

// Destroy has to stop the movement at once and give back what the renderer holds. The events sent
// afterwards must neither move the camera nor draw. The tools themselves survive Destroy, which is
// why one can still be activated before the next Create.
TEST(LifecycleTest, AfterDestroyAtAnyMomentEventsAreHarmlessAndCreateWorksAgain)
{
    AtEveryMoment([](FacadeHost& app) {
        EXPECT_TRUE(app.manager->Destroy());
        EXPECT_TRUE(app.renderer.HoldsNothing());
        EXPECT_EQ(app.manager->GetActiveTool(), 0);
        EXPECT_EQ(app.controller.GetPivotBall(), nullptr);
        app.ExpectAtRest();
        // Taken after Destroy, so the comparison below concerns the late events and not the
        // movement that Destroy cut short.
        const CameraParameters stopped = app.Camera();

        LetGoOfEverything(app);
        app.Drag({750, 550}, openSpace);
        app.Type(ID_KEY_WHEEL_TOGGLE);
        app.Roll(1);
        app.RightClick(openSpace);
        app.Run(4);
        EXPECT_THAT(app.Camera(), IsSameView(stopped));
        EXPECT_TRUE(app.renderer.drawn.IsEmpty());
        EXPECT_TRUE(app.manager->SetActiveTool(orbitToolID));
        app.Drag(openSpace, {430, 380});

        ASSERT_TRUE(app.Create());
        ExpectEverythingWorks(app);
    });
}

// Create is called here on a manager that is already created. A resource taken a second time would
// still be held after the single Destroy at the end, and HoldsNothing would fail.
TEST(LifecycleTest, ASecondCreateAtAnyMomentTakesNothingTwice)
{
    AtEveryMoment([](FacadeHost& app) {
        ASSERT_TRUE(app.Create());
        LetGoOfEverything(app);
        app.ExpectAtRest();
        ExpectEverythingWorks(app);
        app.manager->Destroy();
        EXPECT_TRUE(app.renderer.HoldsNothing());
    });
}

// The widgets belong to the application and outlive the manager, while the pivot ball does not, so
// their pointers to it must be null by then. The closing calls on the wheel and the storyboard
// must not reach back into the deleted manager.
TEST(LifecycleTest, AManagerDeletedWithoutDestroyLeavesTheWidgetsNothingOfItsOwn)
{
    AtEveryMoment([](FacadeHost& app) {
        app.manager.reset();
        EXPECT_EQ(app.wheel.GetPivotBall(), nullptr);
        EXPECT_EQ(app.controller.GetPivotBall(), nullptr);
        app.ExpectAtRest();
        EXPECT_FALSE(app.cube.GetParameters().disabled);
        app.wheel.SetActiveWheel(Gyrodial::WHEEL_TYPE_2D);
        app.storyboard.SetVisible(!app.storyboard.IsVisible());
    });
}

TEST(LifecycleTest, EveryWidgetCanBeTakenOutAtAnyMoment)
{
    AtEveryMoment([](FacadeHost& app) {
        // The storyboard goes first, while the cube is still connected, so that a cube disabled
        // during a story is seen to be enabled again.
        app.manager->SetStoryboard(nullptr);
        EXPECT_FALSE(app.cube.GetParameters().disabled);
        app.manager->SetFacetbox(nullptr);
        app.manager->SetNavigationBar(nullptr);
        app.manager->SetCam3DController(nullptr);
        app.manager->SetGyrodial(nullptr);
        app.manager->RemoveToolbar(&app.toolbar);
        LetGoOfEverything(app);
        app.ExpectAtRest();
        EXPECT_TRUE(app.manager->Destroy());

        app.HandTo(*app.manager);
        ASSERT_TRUE(app.Create());
        ExpectEverythingWorks(app);
    });
}

// The command leaves a camera movement running in the first engine. Destroy must let go of that
// engine completely, because it is deleted before the manager is given another one, and SetOrvanto
// must not touch the old pointer.
TEST(LifecycleTest, AfterDestroyTheEngineMayGoBeforeAnotherIsSet)
{
    TestHost host;
    auto first = std::make_unique<TestEngine>();
    ViewManager manager;
    host.Connect(manager);
    manager.SetOrvanto(first.get());
    ASSERT_TRUE(manager.Create());
    manager.FitAllToView();
    manager.Destroy();
    first.reset();

    manager.SetOrvanto(&host.engine);
    EXPECT_TRUE(manager.Create());
}

// The cube's first move starts while the passing wheel is set, and that wheel is then replaced and
// deleted. Everything afterwards must record in the current wheel's history: the starting view,
// the tool's drag, the cube's move, RestoreCenter and the story make 5 elements. A widget that
// kept the old history would use a deleted object.
TEST(LifecycleTest, AllRecordInTheHistoryOfTheWheelThatIsSetNow)
{
    FacadeHost app;
    auto passing = std::make_unique<Gyrodial>();
    app.manager->SetGyrodial(passing.get());
    ASSERT_TRUE(app.Create());
    app.Click(app.CubeCenter());
    app.manager->SetGyrodial(&app.wheel);
    passing.reset();

    EXPECT_EQ(app.controller.GetRewindHistory(), &app.History());
    app.manager->SetActiveTool(orbitToolID);
    app.Drag(openSpace, {430, 390});
    app.Click(app.CubeCenter());
    app.ExpectAtRest();
    app.manager->RestoreCenter({1, 1, 1});
    app.ExpectAtRest();
    app.storyboard.SetVisible(true);
    app.Click(playButton);
    app.ExpectAtRest();
    EXPECT_EQ(app.History().GetElementCount(), 5);
}

TEST(LifecycleTest, AManagerWithNoWidgetsStillHasToolsAndCommands)
{
    TestHost host;
    ViewManager manager;
    // Offers the manager the input events and widget commands that it has to decline while no
    // widget or tool is there to take them. The joined calls stop at the first true, so the later
    // ones run just because the earlier ones return false.
    const auto sendEverything = [&] {
        for (const auto event : {&ViewManager::OnMouseMove, &ViewManager::OnLeftMouseDown, &ViewManager::OnLeftMouseUp,
                                 &ViewManager::OnMiddleMouseDown, &ViewManager::OnMiddleMouseUp,
                                 &ViewManager::OnRightMouseDown, &ViewManager::OnRightMouseUp}) {
            EXPECT_FALSE((manager.*event)(10, 10));
        }
        EXPECT_FALSE(manager.OnMouseWheel(10, 10, 120) || manager.OnKeyDown(ID_KEY_SHIFT) ||
                     manager.OnKeyUp(ID_KEY_SHIFT));
        EXPECT_FALSE(manager.SetFacetboxVisible(true) || manager.SetNavigationBarVisible(true) ||
                     manager.SetNavigationBarLinkedToFacetbox(true));
        manager.SetViewportSize(800, 600);
        manager.OnDraw();
    };
    sendEverything();
    EXPECT_FALSE(manager.Create() || manager.FitAllToView() || manager.LevelCamera() || manager.RestoreCenter({}));
    EXPECT_TRUE(manager.Destroy());

    host.Connect(manager);
    ASSERT_TRUE(manager.Create());
    sendEverything();
    sendEverything();
    // Two rounds of events set one cursor between them, so an unchanged cursor is not sent to the
    // renderer again.
    EXPECT_THAT(host.renderer.cursors, ElementsAre(ID_CUR_NONE));
    EXPECT_FALSE(manager.OnSetCursor());

    manager.AddTool(1, new OrbitTool);
    manager.SetActiveTool(1);
    EXPECT_TRUE(manager.OnLeftMouseDown(400, 300) && manager.OnMouseMove(450, 300));
    host.Frame();
    EXPECT_TRUE(manager.OnLeftMouseUp(450, 300));
    EXPECT_LT(host.Camera().eye.x, -1);
    EXPECT_TRUE(manager.RestoreCenter({1, 0, 0}));
    host.Settle();
    EXPECT_THAT(host.Camera().target, IsNear(Vector3(1, 0, 0)));
}

// Shared by the noted widgets of one test, so that their calls end up in a single sequence. The
// test clears it before each step that it measures.
std::vector<std::string> calls;
std::string failing;

/// Tells of its creation and destruction, which fail if it is the one `failing`.
template <typename Widget>
struct Noted : Widget {
    explicit Noted(const char* name) : name(name) {}

    bool Create() override { return Note(Widget::Create()); }
    bool Destroy() override { return Note(Widget::Destroy()); }

    bool Note(bool result)
    {
        calls.push_back(name);
        return result && name != failing;
    }

    std::string name;
};

// Puts a noted ball in the place of the manager's usual one, so that the ball appears in the
// recorded order too.
struct ManagerWithNotedBall : ViewManager {
    PivotBall* InstantiatePivotBall() override
    {
        auto* const ball = new Noted<PivotBall>("ball");
        ball->SetRenderer(GetRenderer());
        return ball;
    }
};

// Each round names a widget that fails, or none when the name is empty, first in Create and then
// in Destroy. If one of the first six fails, the others of the six are still created but the
// toolbars are left out. If the toolbar "first" fails, "second" is still created. Destroy reaches
// all eight whichever one fails.
TEST(LifecycleTest, OneFailureKeepsNoOtherWidgetFromBeingCreatedOrDestroyed)
{
    TestHost host;
    Noted<Gyrodial> wheel("wheel");
    Noted<Facetbox> cube("cube");
    Noted<Storyboard> storyboard("storyboard");
    Noted<NavigationBar> bar("bar");
    Noted<Cam3DController> controller("controller");
    Noted<Toolbar> first("first");
    Noted<Toolbar> second("second");
    ManagerWithNotedBall manager;
    host.Connect(manager);
    manager.SetGyrodial(&wheel);
    manager.SetFacetbox(&cube);
    manager.SetStoryboard(&storyboard);
    manager.SetNavigationBar(&bar);
    manager.SetCam3DController(&controller);
    // Adding a toolbar again moves it to the end and does not list it twice: second, first, second
    // comes out as first, second.
    for (Toolbar* const toolbar : {&second, &first, &second}) {
        manager.AddToolbar(toolbar);
    }
    EXPECT_FALSE(manager.AddToolbar(nullptr) || manager.RemoveToolbar(nullptr));

    calls.clear();
    // A renderer that cannot be created stops Create before any widget is touched.
    host.renderer.failCreate = true;
    EXPECT_FALSE(manager.Create());
    EXPECT_THAT(calls, IsEmpty());
    host.renderer.failCreate = false;

    for (const std::string name : {"", "ball", "wheel", "cube", "storyboard", "bar", "controller", "first"}) {
        SCOPED_TRACE(name);
        std::vector<std::string> order = {"ball", "wheel", "cube", "storyboard", "bar", "controller"};
        if (name.empty() || name == "first") {
            order.insert(order.end(), {"first", "second"});
        }
        failing = name;
        calls.clear();
        EXPECT_EQ(manager.Create(), name.empty());
        EXPECT_EQ(calls, order);
        manager.Destroy();
        EXPECT_TRUE(host.renderer.HoldsNothing());

        // Create has to succeed here, so that the failure set afterwards concerns Destroy alone.
        failing.clear();
        ASSERT_TRUE(manager.Create());
        failing = name;
        calls.clear();
        // A ball that fails to be destroyed is the one failure that does not change the manager's
        // result.
        EXPECT_EQ(manager.Destroy(), name.empty() || name == "ball");
        EXPECT_THAT(calls, ElementsAre("first", "second", "ball", "bar", "storyboard", "cube", "wheel", "controller"));
    }
    EXPECT_EQ(wheel.GetWelcomeTrackMenu(), nullptr);
}

TEST(LifecycleTest, AHostThatCanDoNothingIsNoCrash)
{
    for (bool TestRenderer::*const failure :
         {&TestRenderer::failLoads, &TestRenderer::failIcons, &TestRenderer::failPasses}) {
        FacadeHost app;
        // Read while everything still loads, for use after the renderer has been made to fail.
        const Vector2 cube = app.CubeCenter();
        app.manager->Destroy();
        app.renderer.*failure = true;
        // The result is ignored on purpose: whether or not Create succeeds, the input that follows
        // must do no harm and leave nothing running.
        app.Create();
        app.storyboard.SetVisible(true);
        app.OpenWheel();
        app.Roll(1);
        app.Drag(app.pointer, openSpace);
        app.Drag(cube, openSpace);
        app.Click(playButton);
        app.ExpectAtRest();
    }
}

using ToolRegistryTest = FacadeFixture<>;

TEST_F(ToolRegistryTest, ItOwnsWhatItAcceptsAndHandsBackAllButTheActiveTool)
{
    // This tool lives on the stack, so the manager must not take ownership of it. It is refused
    // for the ID 0, which means no active tool, and for an ID already in use.
    PanTool refused;
    EXPECT_FALSE(manager->AddTool(0, &refused) || manager->AddTool(panToolID, &refused) ||
                 manager->AddTool(5, nullptr));

    // Accepted under 50, the tool belongs to the manager until RemoveTool hands it back. The
    // second ID is refused, since one tool under two IDs would have two owners' entries.
    auto* const tool = new PanTool;
    EXPECT_TRUE(manager->AddTool(50, tool));
    EXPECT_FALSE(manager->AddTool(51, tool));
    EXPECT_EQ(tool->GetRewindHistory(), &History());
    EXPECT_EQ(tool->GetPivotBall(), manager->GetPivotBall());

    EXPECT_FALSE(manager->SetActiveTool(51));
    EXPECT_TRUE(manager->SetActiveTool(50));
    EXPECT_EQ(manager->RemoveTool(50), nullptr);
    EXPECT_EQ(manager->RemoveTool(51), nullptr);
    manager->SetActiveTool(0);
    // With the tool no longer active, RemoveTool returns it and gives up ownership, so the
    // unique_ptr has to delete it.
    const std::unique_ptr<Tool> removed(manager->RemoveTool(50));
    EXPECT_EQ(removed.get(), tool);
    EXPECT_FALSE(manager->SetActiveTool(50));
}

// During a drag another tool is refused, while asking for the same tool succeeds and leaves its
// orbit running. Once the button is up the switch goes through, and the bar's lit item follows it.
TEST_F(ToolRegistryTest, AToolInUseIsNeitherSwitchedNorRestarted)
{
    manager->SetActiveTool(orbitToolID);
    Pull(openSpace, {430, 380});
    EXPECT_FALSE(manager->SetActiveTool(panToolID));
    EXPECT_TRUE(manager->SetActiveTool(orbitToolID));
    EXPECT_TRUE(engine.IsOperationActive(OPERATION_TYPE_ORBIT));
    Release();

    EXPECT_TRUE(manager->SetActiveTool(panToolID));
    EXPECT_FALSE(bar.IsItemSelected(orbitToolID));
    EXPECT_TRUE(bar.IsItemSelected(panToolID));
}

TEST_F(ToolRegistryTest, AToolActivatedBeforeCreateIsLitOnTheBarThatCreateMakes)
{
    // Destroy resets the active tool and removes the bar's toolbar, so the tool chosen next has no
    // button to light until Create builds one.
    manager->Destroy();
    ASSERT_EQ(bar.GetToolbar(), nullptr);
    EXPECT_TRUE(manager->SetActiveTool(panToolID));
    Create();
    Settle();
    EXPECT_EQ(manager->GetActiveTool(), panToolID);
    EXPECT_TRUE(bar.IsItemSelected(panToolID));

    Click(BarButton(orbitToolID));
    EXPECT_FALSE(bar.IsItemSelected(panToolID));
    EXPECT_TRUE(bar.IsItemSelected(orbitToolID));
}

// The observer calls back into the manager in the middle of Create, when the bar has its items but
// Create has not finished. Create must notice that the bar has gone: the pan tool stays active,
// and the detached bar's button is not lit.
TEST_F(ToolRegistryTest, ABarTakenOutAsItGetsItsItemsLeavesTheActiveToolAlone)
{
    // Takes the bar out of the manager as soon as the bar has its items.
    class TakesTheBar : public NavigationBarObserver {
    public:
        TakesTheBar(NavigationBar* bar, ViewManager& manager) : NavigationBarObserver(bar), manager(manager) {}

        void OnItemsPopulated() override { manager.SetNavigationBar(nullptr); }
        void OnItemClicked(int) override {}
        void OnPopulateApplicationItems(ToolbarItem::List&) override {}
        void OnPositionChanged(bool) override {}
        bool OnItemContextMenu(int, int, int) override { return false; }
        bool OnItemFlyoutPressed(int&, int, int) override { return false; }
        bool OnCustomizeMenu(int, int) override { return false; }
        int OnMoreMenu(int, int) override { return 0; }
        void OnMoreControlsVisibilityChanged(bool) override {}

    private:
        ViewManager& manager;
    };

    manager->Destroy();
    EXPECT_TRUE(manager->SetActiveTool(panToolID));
    TakesTheBar taker(&bar, *manager);
    bar.AddObserver(&taker);
    Create();
    EXPECT_EQ(manager->GetActiveTool(), panToolID);
    EXPECT_FALSE(bar.IsItemSelected(panToolID));
    // The bar belongs to the fixture and outlives this local observer, so it must not keep a
    // pointer to it.
    bar.RemoveObserver(&taker);
}

} // namespace
} // namespace Orvanto::Testing
