/*
 * Pins down the order in which the cube calls its engine, renderer and observers. Every row of the
 * table brings the cube into a state, performs one action and lists the calls expected from it.
 * The fixture's observers write into the host's log, and a hook on that log adds lines that tell
 * which orbit settings were in force at a given call. The test keeps only the calls it cares about
 * and compares them, order included, with the row.
 */
#include "CubeFixture.h"

#include "support/HistoryListener.h"

#include <string>
#include <vector>

namespace Orvanto::Testing {
namespace {

// Declared early because the rows' functions take the fixture, while the fixture needs the
// finished row type as its parameter.
class CubeOrderTest;

/// What a host sees of the cube, call by call: the renderer's and engine's operations and the observers' news.
struct CubeOrder {
    const char* name;
    // Plain function pointers, so the lambdas in the table can't capture anything and reach the
    // cube only through the fixture they are given.
    void (*prepare)(CubeOrderTest&);
    void (*act)(CubeOrderTest&);
    std::vector<std::string> calls;
};

// GoogleTest finds this function by its name and argument types. Without it, a failing row would
// be printed as raw bytes.
void PrintTo(const CubeOrder& order, std::ostream* out)
{
    *out << order.name;
}

/// Writes what the cube tells its observers to the host's log.
struct LoggingCubeObserver : FacetboxObserver {
    explicit LoggingCubeObserver(CallLog& log) : FacetboxObserver(nullptr), log(log) {}

    void OnPartClicked(int part) override { log.Add("OnPartClicked " + std::to_string(part)); }
    void OnDragStarted(int part) override { log.Add("OnDragStarted " + std::to_string(part)); }
    void OnDragEnded() override { log.Add("OnDragEnded"); }
    void OnLocationChanged(FacetboxParameters::Location to) override
    {
        log.Add("OnLocationChanged " + std::to_string(to));
    }

    // Held by reference, so the log must outlive the observer. The fixture's log belongs to its
    // base class, which is built before the observer and destroyed after it.
    CallLog& log;
};

class CubeOrderTest : public CubeTest, public testing::WithParamInterface<CubeOrder> {
public:
    CubeOrderTest()
    {
        cube.AddObserver(&observer);

        // The drag's settings differ from these, so the log shows which are in force when other moves are ended.
        host.Settings().orbitMultiplier = 1;
        host.Settings().preserveOrbitUpDirection = host.Settings().alignOrbitUpDirection = false;
        host.Settings().doSnapOrbit = host.Settings().doCustomOrbit = false;
        // Runs after a call has been logged, so its line follows that call. Moves that end are
        // marked "Turning" while the drag's multiplier and up direction are in force and "Resting"
        // otherwise, with "Aimed" added while a snap or custom orbit is set. The added lines match
        // none of the conditions here and so can't set off further ones.
        host.log.onCall = [this](const std::string& call) {
            if (call == "EndOperation 12" || call == "OnEndOperation 1" || call == "EndShot" || call == "OnDragEnded") {
                const ApplicationParameters& now = host.Settings();
                const bool turning =
                    now.orbitMultiplier == settings.dragOrbitMultiplier && now.preserveOrbitUpDirection;
                const bool aimed = now.doSnapOrbit || now.doCustomOrbit;
                host.log.Add((turning ? "Turning " : "Resting ") + std::string(aimed ? "Aimed " : "") + call);
            } else if (call.starts_with("BeginOperation") || call.starts_with("UpdateOperationParams")) {
                host.log.Add(host.Settings().doCustomOrbit ? "Axis custom" : "Axis free");
            }
        };
    }

    // The hook holds this object's address, but the log lives on in the base class. A function
    // that does nothing replaces it, because calling an empty std::function would throw.
    ~CubeOrderTest() override
    {
        host.log.onCall = [](const std::string&) {};
    }

    void Lock()
    {
        host.engine.SetGeometrySelection(2, {1, 2, 3});
        cube.LockToCurrentSelection(false);
    }

    // Presses on the middle of the front face and moves twice. The first move is enough to start
    // the drag, and the second gives the running orbit something to update.
    void DragFront()
    {
        const Vector2 front = PixelOf(InWorld({0.095, 0, 0}));
        PressAt(front);
        MoveTo(front + Vector2(5, 0));
        MoveTo(front + Vector2(25, 5));
    }

    void DragCompass()
    {
        settings.showCompass = true;
        // Letters sit at multiples of 90 degrees, so -45 lies on the ring between two of them and
        // the press takes the ring instead of a letter.
        const Vector2 mark = PixelOf(OnCompass(-45));
        PressAt(mark);
        MoveTo(mark + Vector2(6, 0));
        MoveTo(mark + Vector2(12, 0));
    }

    using CubeTest::cube;
    using CubeTest::history;
    using CubeTest::host;
    using CubeTest::Release;
    using CubeTest::settings;
    LoggingCubeObserver observer{host.log};
    LoggingOperationObserver operationObserver{host.engine, host.log};
    LoggingHistoryListener historyListener{history, host.log};
};

const CubeOrder cubeOrders[] = {
    {"CreateLoadsTheImagesThenFetchesTheTextsThenMakesTheLabel",
     [](CubeOrderTest& t) {
         // Without this, the images would already be loaded when the action creates the cube.
         t.cube.Destroy();
         t.settings.showUCSMenu = true;
     },
     [](CubeOrderTest& t) { t.cube.Create(); },
     {"ApplyTextureUsage", "GetString 68", "GetString 69", "GetString 70", "GetString 71", "GetString 72",
      "GetString 67", "CreateMenuLabel World-Space", "CreateMenuLabel World-Space"}},
    {"UnlockingReadsTheSelectionBeforeTheUCSGoesAndAgainAfter",
     [](CubeOrderTest& t) {
         t.settings.simpleUCSMode = false;
         t.Lock();
     },
     [](CubeOrderTest& t) { t.cube.LockToCurrentSelection(true); },
     {"RecalculateSelectionBounds", "ResetUCSBoundingSphere", "ResetUCSBoundingBox", "RecalculateSelectionBounds"}},
    {"UnlockingWithNothingSelectedReadsTheSelectionOnce",
     [](CubeOrderTest& t) {
         t.settings.simpleUCSMode = false;
         t.Lock();
         // Clearing the selection after the lock leaves a locked cube with nothing selected, so
         // the second reading of the selection drops out of the expected calls.
         t.host.engine.ResetGeometrySelection();
     },
     [](CubeOrderTest& t) { t.cube.LockToCurrentSelection(true); },
     {"RecalculateSelectionBounds", "ResetUCSBoundingSphere", "ResetUCSBoundingBox"}},
    {"ADragEndsOtherMovesUnderItsOwnSettingsAndTurnsFromTheNextMove",
     [](CubeOrderTest&) {},
     [](CubeOrderTest& t) { t.DragFront(); },
     {"OnDragStarted 1", "Turning EndOperation 12", "Turning EndShot", "BeginOperation 1", "Axis custom",
      "RecalculateSelectionBounds", "OnElementAdded 0", "UpdateOperationParams 1", "Axis custom"}},
    {"ACompassDragBeginsItsOrbitFreeAndTakesItsAxisWithTheNextMove",
     [](CubeOrderTest&) {},
     [](CubeOrderTest& t) { t.DragCompass(); },
     {"OnDragStarted 41", "Turning EndOperation 12", "Turning EndShot", "BeginOperation 1", "Axis free",
      "RecalculateSelectionBounds", "OnElementAdded 0", "UpdateOperationParams 1", "Axis custom"}},
    {"ADragEndIsToldWhileItTurnsThenTheHostsSettingsAreBackBeforeTheOrbitTheShotAndTheRecordEnd",
     [](CubeOrderTest& t) { t.DragFront(); },
     [](CubeOrderTest& t) { t.Release(); },
     {"Turning Aimed OnDragEnded", "Resting OnEndOperation 1", "Resting EndShot", "OnElementAdded 1"}},
};

TEST_P(CubeOrderTest, TheHostSeesTheCallsInOrder)
{
    GetParam().prepare(*this);
    host.LogCalls();
    // The observers have been writing since the fixture was built, so whatever the preparation
    // caused is thrown away here.
    host.log.Clear();
    GetParam().act(*this);
    // The plain EndOperation, EndShot and OnDragEnded calls are left out, since the marked lines
    // stand for them. No row expects OnElementUpdated; it is listed so that such a call fails the
    // test.
    EXPECT_THAT(host.log.Of({"ApplyTextureUsage", "GetString", "CreateMenuLabel", "RecalculateSelectionBounds",
                             "ResetUCSBoundingSphere", "ResetUCSBoundingBox", "OnDragStarted", "Turning", "Resting",
                             "BeginOperation", "UpdateOperationParams", "Axis", "OnElementAdded", "OnElementUpdated"}),
                testing::ElementsAreArray(GetParam().calls));
}

// The rows' names become test names, so they must be unique and contain only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(, CubeOrderTest, testing::ValuesIn(cubeOrders),
                         [](const auto& info) { return info.param.name; });

} // namespace
} // namespace Orvanto::Testing
