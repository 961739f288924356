/*
 * Lets tests work a wheel the way a hand on the mouse does, and records what the wheel reports.
 * WheelRig connects a wheel to a test host, keeps the pointer's position and turns moves, presses
 * and keys into calls on the wheel, while its WheelLog turns notifications into lines of text.
 * Sectors are found by their colour in the active region map, so no test needs to know where they
 * lie. ForEverySector runs a check over the table of sectors that each wheel is expected to have.
 */
#pragma once

#include "support/Matchers.h"
#include "support/Sector.h"
#include "support/TestHost.h"

#include <Orvanto/interaction/PivotBall.h>
#include <Orvanto/interaction/RewindHistory.h>
#include <Orvanto/wheel/Gyrodial.h>

#include <string>
#include <utility>

namespace Orvanto::Testing {

using enum Gyrodial::WheelType;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr int wheelCount = Gyrodial::WHEEL_TYPE_COUNT;

/// Writes down what it hears, and then lets the test answer.
struct WheelLog : GyrodialObserver {
    // Registers here and unregisters in the destructor, so the wheel must outlive the log.
    explicit WheelLog(Gyrodial* wheel) : GyrodialObserver(wheel) { wheel->AddObserver(this); }
    ~WheelLog() override { GetGyrodial()->RemoveObserver(this); }

    void OnActiveWheelChanged(Gyrodial::WheelType type) override { Note("opened", type); }
    void OnWheelClosed() override { Note("closed"); }
    void OnRegionClicked(int id) override { Note("clicked", id); }
    void OnRegionDragStarted(int id) override { Note("dragging", id); }
    void OnRegionDragEnded() override { Note("dragged"); }
    void OnKeyDown(KeyID key) override { Note("down", key); }
    void OnKeyUp(KeyID key) override { Note("up", key); }
    void OnWelcomeItemClicked(int item) override { Note("chose", item); }
    void OnWelcomeClosed() override { Note("welcome closed"); }
    void OnWelcomeItemMouseEnter() override { Note("entered"); }
    void OnWelcomeItemMouseExit() override { Note("left"); }

    // A negative value is left out of the line: Note("chose", 3) writes "chose 3", while
    // Note("closed") writes "closed". The line is stored before answer runs, so notifications that
    // the answer sets off are listed after the one that caused them. Such an answer is called
    // again from within itself and has to stop on its own.
    void Note(const std::string& what, int value = -1)
    {
        lines.push_back(value < 0 ? what : what + " " + std::to_string(value));
        answer();
    }

    // Leaves the list empty, so the next call returns only what was heard since.
    std::vector<std::string> Take() { return std::exchange(lines, {}); }

    std::vector<std::string> lines;
    // Does nothing by default, which lets Note call it unchecked. An empty std::function here
    // would throw.
    std::function<void()> answer = [] {};
};

/// Writes the wheel's notifications into a host's call log, among the host's calls: "OnActiveWheelChanged 2".
struct LoggingGyrodialObserver : GyrodialObserver {
    LoggingGyrodialObserver(Gyrodial& wheel, CallLog& log) : GyrodialObserver(&wheel), log(log)
    {
        wheel.AddObserver(this);
    }
    ~LoggingGyrodialObserver() override { GetGyrodial()->RemoveObserver(this); }

    void OnActiveWheelChanged(Gyrodial::WheelType type) override { Note(&log, "OnActiveWheelChanged", type); }
    void OnWheelClosed() override { Note(&log, "OnWheelClosed"); }
    void OnRegionClicked(int id) override { Note(&log, "OnRegionClicked", id); }
    void OnRegionDragStarted(int id) override { Note(&log, "OnRegionDragStarted", id); }
    void OnRegionDragEnded() override { Note(&log, "OnRegionDragEnded"); }
    void OnKeyDown(KeyID key) override { Note(&log, "OnKeyDown", key); }
    void OnKeyUp(KeyID key) override { Note(&log, "OnKeyUp", key); }
    void OnWelcomeItemClicked(int item) override { Note(&log, "OnWelcomeItemClicked", item); }
    void OnWelcomeClosed() override { Note(&log, "OnWelcomeClosed"); }
    void OnWelcomeItemMouseEnter() override { Note(&log, "OnWelcomeItemMouseEnter"); }
    void OnWelcomeItemMouseExit() override { Note(&log, "OnWelcomeItemMouseExit"); }

    // Held by reference, so the call log must outlive this observer.
    CallLog& log;
};

/// A wheel in a host, on the embedded region maps, with a user's hand on the mouse.
struct WheelRig {
    static constexpr Vector2 middle{400, 300};

    explicit WheelRig(bool welcome = false)
    {
        host.Connect(wheel);
        // Set before Create, which decides whether there is a welcome menu.
        Parameters().welcomeDisabled = !welcome;
        EXPECT_TRUE(wheel.Create());
        wheel.SetViewportSize(TestHost::width, TestHost::height);
        // The callback keeps this rig's address, so a rig must stay where it was constructed.
        host.draw = [this] { wheel.Draw(); };
    }

    GyrodialParameters& Parameters() { return wheel.GetParameters(); }
    TrackMenu& Menu() const { return *wheel.GetActiveTrackMenu(); }
    // Needs an active region, since the pointer is dereferenced unchecked.
    TrackMenu::Region& Lit() const { return *Menu().GetActiveRegion(); }
    RewindHistory& History() const { return *wheel.GetHistory(); }
    Vector2 Center() const { return Menu().GetRegionMap()->GetPosition(); }
    bool Runs(OperationType type = OPERATION_TYPE_ALL_OPERATIONS) const { return host.engine.IsOperationActive(type); }

    // Drops the fraction, so 316.9 becomes 316. The position is stored before the wheel hears of
    // it, and Pointer, Press and Release then use the same whole pixel.
    bool MoveTo(const Vector2& to)
    {
        x = static_cast<int>(to.x);
        y = static_cast<int>(to.y);
        return wheel.OnMouseMove(x, y);
    }

    Vector2 Pointer() const { return Vector2(x, y); }
    bool Press() { return wheel.OnLeftMouseDown(x, y); }
    bool Release() { return wheel.OnLeftMouseUp(x, y); }

    const DrawnFrame& MoveBy(const Vector2& delta)
    {
        MoveTo(Pointer() + delta);
        return host.Frame();
    }

    void Click()
    {
        Press();
        Release();
    }

    void Drag(const Vector2& delta)
    {
        // The host runs between the move and the release, so that an operation gets time to act
        // while the button is down. The pointer stays where the drag ended.
        Press();
        MoveBy(delta);
        host.Run(0.25);
        Release();
        host.Settle();
    }

    void Tap(KeyID key)
    {
        wheel.OnKeyDown(key);
        wheel.OnKeyUp(key);
    }

    void Open(Gyrodial::WheelType type, const Vector2& at = middle)
    {
        // Closes any open wheel first, so that the move to the new place doesn't act on it.
        wheel.SetActiveWheel(WHEEL_TYPE_NONE);
        MoveTo(at);
        wheel.SetActiveWheel(type);
    }

    /// Moves the pointer outward from the wheel's centre, a pixel at a time, to the heart of a sector. On the
    /// smallest wheel the neighbour may cling on a little further.
    void PointAt(Sector sector)
    {
        const Vector2 center = Center();
        const Vector2 way = HeartOf(sector) - center;
        // One step more than the whole length keeps each step below a pixel: a way of 80.5 takes
        // 81 steps. Lit is first asked once the heart has been reached, and the pointer then goes
        // on, up to twice the way, while another sector is still lit. The added half pixel makes
        // MoveTo round to the nearest pixel.
        const int steps = static_cast<int>(way.Length()) + 1;
        for (int step = 0; step <= steps || (step < 2 * steps && Lit().id != static_cast<int>(sector)); ++step) {
            MoveTo(center + way * (static_cast<double>(step) / steps) + Vector2(0.5));
        }
        // A failed assertion ends only this method; OpenAt carries on after it.
        ASSERT_EQ(Lit().id, static_cast<int>(sector));
        ASSERT_EQ(Center(), center) << "the wheel slid away";
    }

    /// Leaves the pointer at `at`, on that sector.
    void OpenAt(Gyrodial::WheelType type, Sector sector, const Vector2& at = middle)
    {
        // The first opening only measures how far the sector lies from the centre. With `at` at
        // (400, 300) and the heart at (450, 300), the second opens the wheel at (350, 300), which
        // brings the heart to `at`. PointAt then lights the sector from the centre outward, and
        // Take drops the notes made on the way.
        Open(type, at);
        Open(type, at - (HeartOf(sector) - at));
        PointAt(sector);
        MoveTo(at);
        host.Settle();
        log.Take();
    }

    /// The mean of a sector's pixels.
    Vector2 HeartOf(Sector sector) const
    {
        Vector3 key;
        // The regions end at the first null. If several share the id, the last one's colour is
        // used.
        for (unsigned i = 0; const TrackMenu::Region* region = Menu().GetRegion(i); ++i) {
            if (region->id == static_cast<int>(sector)) {
                key = {region->red, region->green, region->blue};
            }
        }
        return HeartOf(*Menu().GetRegionMap(), key);
    }

    // Samples the middles of a grid of 32 by 32 cells and averages the points that have the key's
    // colour. The cell size comes from the width alone, so the map is taken to be square. On a map
    // 512 wide, i = 33 is column 1 of row 1, which lies 24 pixels from the left and from the top.
    // Points include the map's position, so the result can be passed to MoveTo.
    static Vector2 HeartOf(const PixelIcon2D& map, const Vector3& key)
    {
        constexpr int samples = 32;
        Vector2 sum;
        int count = 0;
        for (int i = 0; i < samples * samples; ++i) {
            const Vector2 cell(i % samples, std::floor(static_cast<double>(i) / samples));
            const Vector2 point = map.GetBounds().Min() + (cell + Vector2(0.5)) * (map.GetWidth() / samples);
            // A point without a colour is skipped. The tolerance lets a key of 0.5 match 128/255,
            // about 0.502.
            if (Vector3 color; map.GetColor(point, color) && (color - key).Length() < 0.01) {
                sum += point;
                ++count;
            }
        }
        EXPECT_GT(count, 0) << "the map lacks the colour";
        // With no match the expectation above has failed, and max keeps the division from being by
        // zero.
        return sum * (1.0 / std::max(count, 1));
    }

    /// Records `count` moves, a unit apart along x, and stays at the last.
    void Travel(int count)
    {
        for (int i = 0; i < count; ++i) {
            // Reads the camera afresh each time, so every record starts where the last one ended.
            // Eye and target shift together, which keeps the view direction.
            CameraParameters camera = host.Camera();
            History().BeginElementRecord(camera);
            camera.eye.x += 1;
            camera.target.x += 1;
            host.SetCamera(camera);
            History().EndElementRecord(camera);
        }
    }

    // The order matters: members are destroyed from the last to the first, so the log leaves the
    // wheel while it still exists, and the wheel goes before the host it is connected to.
    TestHost host;
    Gyrodial wheel;
    WheelLog log{&wheel};
    int x = 0;
    int y = 0;
};

// Takes the rig's default, so the welcome screen is disabled in these tests.
struct WheelTest : testing::Test, WheelRig {};

/// What a user finds on each wheel, by `WheelType`.
inline const std::vector<Sector> sectorsOf[wheelCount] = {
    {Sector::Close, Sector::Menu, Sector::Rewind, Sector::Center, Sector::Orbit, Sector::Zoom},
    {Sector::Close, Sector::Menu, Sector::Rewind, Sector::Forward, Sector::Look, Sector::UpDown},
    {Sector::Close, Sector::Menu, Sector::Rewind, Sector::Orbit, Sector::Zoom, Sector::Pan, Sector::Look, Sector::Walk,
     Sector::UpDown, Sector::Center},
    {Sector::Close, Sector::Menu, Sector::Rewind, Sector::Zoom, Sector::Pan},
    {Sector::Rewind, Sector::Orbit, Sector::Zoom, Sector::Pan},
    {Sector::Walk, Sector::Look, Sector::UpDown, Sector::Rewind},
    {Sector::Rewind, Sector::Orbit, Sector::Zoom, Sector::Pan, Sector::Walk, Sector::Look, Sector::UpDown,
     Sector::Center},
};

// The wheel type is the index into sectorsOf, so its rows must keep the order of the enum. A type
// without a row has an empty list and would be passed over silently.
void ForEverySector(const auto& check)
{
    for (int type = 0; type < wheelCount; ++type) {
        for (const Sector sector : sectorsOf[type]) {
            SCOPED_TRACE(testing::Message() << "wheel " << type << ", sector " << static_cast<int>(sector));
            check(static_cast<Gyrodial::WheelType>(type), sector);
        }
    }
}

} // namespace Orvanto::Testing
