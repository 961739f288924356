// Plays a tour through every widget on the real window, and writes a screenshot of each step into the current folder.

#include "Application.h"
#include "renderer/Pictures.h"
#include "tour/Pilot.h"

#include <cstdio>

using namespace Orvanto;
using namespace Viewer;

namespace {

// Places in the scene
constexpr QVector3D ring(-5.4f, -5.5f, 2.4f);
constexpr QVector3D redWall(2.63f, -1.5f, 1.6f);
constexpr QVector3D terrace(-0.5f, -6, 0);

// Directions on a wheel, in degrees, and its rings, as shares of its radius
constexpr double east = 0;
constexpr double northEast = 45;
// PointAtWheel counts counter-clockwise from the right, so north is 90 and lies toward the top of
// the screen, although screen y grows downward.
constexpr double north = 90;
constexpr double northWest = 135;
constexpr double southWest = 225;
constexpr double southEast = 315;
constexpr double innerRing = 0.27;
constexpr double outerRing = 0.62;

/// How long the wheel, once closed, tells how to get it back.
constexpr double reactivateMessageSeconds = 3;

// Holds one pilot, and so one window, for the whole tour. The chapters are no independent tests:
// each starts from the tools, wheels and view that the one before it left.
class Tour {
public:
    void Play()
    {
        Show("start");
        UseTools();
        UseCube();
        UseBar();
        // UseBar must come first, as its last click opens the full wheel that this chapter drags
        // on. The wheel stays open for UseOtherWheels, which switches it through its own menu.
        UseFullWheel();
        UseOtherWheels();
        UseStoryboard();
        Rearrange();
    }

private:
    void Snap(const char* name)
    {
        // The count goes up before it is printed, so the first picture is 01-start.png and the
        // next 02-select.png. A shot added in the middle renumbers those after it.
        const QString file = QString::asprintf("%02d-%s.png", ++steps, name);
        if (!pilot.PhotographWindows().save(file)) {
            throw std::runtime_error("Cannot write " + file.toStdString());
        }
        std::puts(qPrintable(file));
        // Without the flush, the names could sit in the buffer until the end when the output goes
        // to a pipe.
        std::fflush(stdout);
    }

    void Show(const char* name)
    {
        pilot.Settle();
        Snap(name);
    }

    void ShowWithTooltip(const char* name)
    {
        pilot.WaitForTooltip();
        Snap(name);
    }

    /// Drags from where the pointer is, and takes the picture before letting go.
    void ShowDrag(const char* name, QPoint offset)
    {
        pilot.Press();
        pilot.GlideBy(offset);
        pilot.Pause(0.5);
        Snap(name);
        pilot.Release();
        // The next step may ask where a scene point is, and that answer holds only once the camera
        // has come to rest.
        pilot.Settle();
    }

    /// Closes the wheel with its hot key, and waits for its message to go, which is no part of the next shots.
    void CloseWheel()
    {
        // Type releases in reverse, so Shift is down for as long as the w is.
        pilot.Type({"Shift_L", "w"});
        pilot.Pause(reactivateMessageSeconds);
    }

    // Gives the chapters a known view to start from. It goes through the cube's menu, so the cube
    // must be visible and enabled.
    void GoHome()
    {
        pilot.Click(pilot.OnCube(50, 40), Desk::rightButton);
        pilot.Choose(LibraryText(ID_STR_FB_TOOLTIP_HOME));
        pilot.Settle();
    }

    void UseTools()
    {
        pilot.Click(pilot.WhereIs(ring));
        Show("select");
        pilot.MoveTo(pilot.WhereIs(terrace));
        ShowDrag("orbit", {130, -20});
        pilot.Click({200, 60});
        GoHome();

        // The flyout is found by the tag it shows now, so this has to come before another zoom is
        // chosen from it.
        pilot.OpenFlyout(TAG_ZOOM);
        pilot.Choose(LibraryText(ID_STR_GD_LBL_CURSOR_ZOOMRECT));
        // Puts the wall inside the rectangle. With the wall at (600, 400), the drag runs from
        // (400, 270) to (880, 530).
        pilot.MoveTo(pilot.WhereIs(redWall) - QPoint(200, 130));
        ShowDrag("zoom-window", {480, 260});

        pilot.ClickOnBar(TAG_LOOK_AT);
        // Starts as far left of the wall as the drag then goes right, so the button is let go on
        // the wall itself.
        pilot.MoveTo(pilot.WhereIs(redWall) - QPoint(4, 0));
        ShowDrag("look-at", {4, 0});
        pilot.ClickOnBar(TAG_ORBIT);
        GoHome();
    }

    void UseCube()
    {
        pilot.MoveTo(pilot.OnCube(50, 36));
        ShowWithTooltip("cube");
        // OnCube takes hundredths, so in a room 200 pixels wide and high this is 88 pixels right
        // of its top left corner and 88 below it.
        pilot.Click(pilot.OnCube(44, 44));
        Show("cube-front");

        pilot.Click(pilot.OnCube(50, 40), Desk::rightButton);
        Show("cube-menu");
        pilot.Choose("Orthographic");
        pilot.MoveTo(pilot.OnCube(50, 40));
        ShowDrag("cube-drag-orthographic", {55, 35});
        pilot.Click(pilot.OnCube(50, 40), Desk::rightButton);
        pilot.Choose("Perspective");

        pilot.Click(pilot.OnCube(50, 91));
        Show("coordinate-menu");
        pilot.Choose(LibraryText(ID_STR_FB_UCS_WORLDSPACE));
        GoHome();
    }

    void UseBar()
    {
        pilot.MoveTo(pilot.WhereIsBarItem(TAG_PAN).center());
        ShowWithTooltip("bar");
        pilot.ClickOnBar(NavigationBar::NAVBAR_ITEM_CUSTOMIZE);
        Show("bar-customize");
        pilot.Type({"Escape"});

        // The photograph is in the screen's own pixels and Resize takes logical ones. At a scale
        // of 2, 2880 by 1800 becomes 1440 by 900.
        const QSize fullSize(pilot.Photograph().size() / pilot.Scale());
        pilot.Resize({720, 420});
        pilot.ClickOnBar(NavigationBar::NAVBAR_ITEM_MORE);
        Show("bar-more");
        pilot.Type({"Escape"});
        // Later clicks go to fixed places such as (900, 120), which lie outside a window of 720 by
        // 420.
        pilot.Resize(fullSize);

        pilot.OpenFlyout(NavigationBar::NAVBAR_ITEM_FULL_NAVIGATION_WHEEL);
        Show("bar-flyout");
        pilot.Choose(LibraryText(ID_STR_NAVBAR_TOOLTIP_FULLNAVWHEEL));
    }

    /// Leads the wheel, which trails the pointer, to a place over the lawn.
    void BringWheel()
    {
        // The detour makes the wheel approach from the same side each time, wherever the pointer
        // was before.
        pilot.MoveTo({100, 100});
        pilot.MoveTo(pilot.WhereIs(terrace) + QPoint(40, 40));
    }

    void UseFullWheel()
    {
        BringWheel();
        // With a wheel radius of 100 pixels, this is about 44 pixels left of the centre and 44
        // above it.
        pilot.PointAtWheel(northWest, outerRing);
        ShowWithTooltip("wheel");
        ShowDrag("wheel-orbit", {120, -25});
        pilot.PointAtWheel(northEast, outerRing);
        ShowDrag("wheel-zoom", {0, -25});
        pilot.PointAtWheel(east, innerRing);
        ShowDrag("wheel-height", {0, 30});
        pilot.PointAtWheel(southWest, outerRing);
        ShowDrag("wheel-rewind", {-170, 0});

        pilot.Click(pilot.Pointer(), Desk::rightButton);
        Show("wheel-menu");
        pilot.Choose(LibraryText(ID_STR_FB_TOOLTIP_HOME));
        pilot.Settle();
    }

    // Works from the wheel that is open now and leaves the pointer on the new one, so that calls
    // can follow one another.
    void SwitchWheel(StringID name)
    {
        pilot.Click(pilot.Pointer(), Desk::rightButton);
        pilot.Choose(LibraryText(name));
        BringWheel();
        pilot.PointAtWheel(northEast, outerRing);
    }

    void UseOtherWheels()
    {
        // The order matters at the end: the drag after the loop needs the tour wheel, so that one
        // stays last.
        constexpr std::pair<StringID, const char*> wheels[] = {
            {ID_STR_NAVBAR_TOOLTIP_EASYVIEWOBJECT, "view-object-wheel"},
            {ID_STR_NAVBAR_TOOLTIP_2DWHEEL, "2d-wheel"},
            {ID_STR_NAVBAR_TOOLTIP_MINFULLNAVWHEEL, "mini-wheel"},
            {ID_STR_NAVBAR_TOOLTIP_MINIVIEWOBJECT, "mini-view-object-wheel"},
            {ID_STR_NAVBAR_TOOLTIP_MINITOURBUILDING, "mini-tour-wheel"},
            {ID_STR_NAVBAR_TOOLTIP_EASYTOURBUILDING, "tour-wheel"},
        };
        for (const auto& [name, file] : wheels) {
            SwitchWheel(name);
            Show(file);
        }
        ShowDrag("wheel-forward", {0, -40});
        // CloseWheel would wait until the message has gone, but here the message belongs in the
        // picture, so the pause comes after the shot.
        pilot.Type({"Shift_L", "w"});
        Show("wheel-closed");
        pilot.Pause(reactivateMessageSeconds);
        GoHome();

        pilot.Click({900, 120}, Desk::rightButton);
        pilot.Choose("Introduce");
        pilot.MoveTo(pilot.FromBottomLeft(50, 50));
        Show("welcome");
        pilot.Type({"Shift_L", "w"});
        CloseWheel();
    }

    void UseStoryboard()
    {
        // These places follow the storyboard's layout and must change with it. They are worked out
        // once, which holds as long as the viewport keeps its size.
        const QPoint firstSequence = pilot.FromBottomLeft(84, 94);
        const QPoint secondSequence = pilot.FromBottomLeft(218, 94);
        const QPoint firstShot = pilot.FromBottomLeft(53, 197);
        const QPoint playButton = pilot.FromBottomLeft(115, 258);
        const QPoint hallTarget = pilot.FromBottomLeft(217, 193);

        pilot.ClickOnBar(NavigationBar::NAVBAR_ITEM_REELCAST);
        pilot.Click(firstSequence);
        pilot.MoveTo(firstShot + QPoint(30, -20));
        ShowWithTooltip("storyboard");

        // The picture for the README: everything at once.
        pilot.Click({900, 120}, Desk::rightButton);
        pilot.Choose("Wheels");
        pilot.Choose(LibraryText(ID_STR_NAVBAR_TOOLTIP_FULLNAVWHEEL));
        pilot.MoveTo({800, 400});
        pilot.MoveTo({1130, 690});
        // That is 110 degrees, a little to the left of the wheel's top.
        pilot.PointAtWheel(northWest - 25, outerRing);
        Show("all-widgets");
        CloseWheel();

        pilot.Click(firstShot, Desk::rightButton);
        Show("shot-menu");
        pilot.Choose("Edit");
        Show("shot-editor");
        pilot.Choose("Close");

        pilot.Click(secondSequence);
        pilot.Click(hallTarget);
        Show("in-the-hall");
        pilot.ClickOnBar(TAG_WALK);
        pilot.MoveTo(pilot.ViewportArea().center());
        ShowDrag("walk", {-12, -55});

        pilot.Click(playButton);
        // No shot may be active yet just after the click, hence the null check. If the shot never
        // gets past a tenth, WaitUntil throws and the tour ends.
        pilot.WaitUntil("the middle of a shot", [](Navigation& navigation) {
            const Shot* shot = navigation.engine.GetActiveShot();
            return shot && shot->GetProgress() > 0.1;
        });
        // Show would wait for the window to stop drawing, which it does not do while a shot plays.
        Snap("playback");
        // The view manager disables the cube during playback, and Rearrange begins with a click on
        // it.
        pilot.Type({"Escape"});
    }

    void Rearrange()
    {
        GoHome();
        pilot.ClickOnBar(NavigationBar::NAVBAR_ITEM_CUSTOMIZE);
        pilot.Choose("Dock at the Cube");
        pilot.Settle();
        const QPoint grip = pilot.WhereIsBarItem(NavigationBar::NAVBAR_ITEM_GRIP).center();
        // The offset is the target minus the start, so the grip ends at (700, 5) from anywhere.
        // From (1400, 300) it is (-700, -295).
        pilot.Drag(grip, QPoint(700, 5) - grip);
        pilot.Click(pilot.OnCube(50, 40), Desk::rightButton);
        pilot.Choose("Corner");
        pilot.Choose("Top Left");
        // The cube has just changed corners, so its place is asked for again.
        pilot.Click(pilot.OnCube(50, 91));
        pilot.Choose("Site");
        pilot.MoveTo(pilot.WhereIsBarItem(TAG_ZOOM_WINDOW).center());
        Show("rearranged");
    }

    Pilot pilot;
    int steps = 0;
};

} // namespace

int main(int argc, char** argv)
{
    const auto application = StartApplication(argc, argv);
    return Pilot::Fly([] {
        try {
            // The temporary Tour is gone at the end of this statement, or before the handler runs
            // if it throws, so the window is closed before the script returns its result.
            Tour().Play();
            return EXIT_SUCCESS;
        } catch (const std::exception& error) {
            std::fprintf(stderr, "The tour broke off: %s\n", error.what());
            return EXIT_FAILURE;
        }
    });
}
