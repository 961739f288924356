// The viewer's real window under a real pointer and real keys. Each test looks at the camera and at the screen.

#include "Application.h"
#include "renderer/Pictures.h"
#include "tour/Pilot.h"

#include <gmock/gmock.h>

#include <QActionGroup>
#include <QMenu>
#include <QToolTip>

using namespace Orvanto;
using namespace Viewer;

namespace {

// World positions. Tests project them to pixels with `WhereIs` when they need them, because the
// pixels change with the camera and the window.
constexpr QVector3D ballTop(6.6f, -5, 1.7f);
constexpr QVector3D redWall(2.625f, -1.5f, 1.6f);
constexpr QVector3D terrace(-0.5f, -6, 0);

constexpr QColor ink(0x24, 0x2B, 0x36);
constexpr QColor accent(0x01, 0x60, 0xBF);
constexpr QColor hover(0xB5, 0xD6, 0xF2);
constexpr QColor lawn(0xA3, 0xC2, 0x85);
constexpr QColor pool(0x6C, 0xC0, 0xD8);

// Unit length, so two views can be compared with `Distance` however far each eye is from its
// target.
Vector3 ViewOf(const CameraParameters& camera)
{
    return (camera.target - camera.eye).Normalize();
}

double Distance(const Vector3& a, const Vector3& b)
{
    return (a - b).Length();
}

std::string Text(StringID id)
{
    return LibraryText(id).toStdString();
}

std::string Text(const std::wstring& text)
{
    return QString::fromStdWString(text).toStdString();
}

/// The entries of a menu of which only one can be on: their names in order, and the one that is.
struct OneOfMany {
    std::vector<std::string> names;
    // Empty if no entry is on.
    std::string chosen;
};

class ViewerTest : public testing::Test {
protected:
    /// How many logical pixels of an area on the screen are about that colour.
    double Count(QColor color, QRect area, int tolerance = 30)
    {
        const double scale = pilot.Scale();
        // The photograph is in device pixels and the area in logical ones. At a scale of 2, a 10
        // by 10 area is cut out as 20 by 20, and its 400 hits are divided by 4 at the end. So the
        // thresholds in the tests hold at any scale.
        const QImage image = pilot.Photograph(false).copy({area.topLeft() * scale, area.size() * scale});
        int count = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const QColor pixel = image.pixelColor(x, y);
                // The channel that is furthest off decides, so with a tolerance of 30 a pixel that
                // misses by 31 in blue alone doesn't count.
                count += std::max({std::abs(pixel.red() - color.red()), std::abs(pixel.green() - color.green()),
                                   std::abs(pixel.blue() - color.blue())}) <= tolerance;
            }
        }
        return count / (scale * scale);
    }

    static QRect Around(QPoint centre, int reach)
    {
        // A rectangle with equal corners is one pixel wide in Qt, so a reach of 20 gives 41 by 41
        // with `centre` in the middle.
        return QRect(centre, centre).adjusted(-reach, -reach, reach, reach);
    }

    // Use this after anything that sets the camera moving; `pilot.Camera()` alone may catch it
    // halfway.
    CameraParameters SettledCamera()
    {
        pilot.Settle();
        return pilot.Camera();
    }

    void OpenWheel()
    {
        pilot.MoveTo({200, 600});
        pilot.Type({"Shift_L", "w"});
    }

    // Holds the button until the eye has moved, however many frames that takes. The distance is
    // measured from `start`, so call it while the camera is still there, or the wait is over at
    // once.
    void WalkAStep(QPoint pressAt)
    {
        pilot.MoveTo(pressAt);
        pilot.Press();
        pilot.GlideBy({0, -120});
        pilot.WaitUntil("a step", [&](Navigation& n) { return Distance(n.engine.Camera().eye, start.eye) > 1; });
        pilot.Release();
    }

    bool IsOperating()
    {
        return pilot.Ask([](Navigation& n) { return n.engine.IsOperationActive(OPERATION_TYPE_ALL_OPERATIONS); });
    }

    // Counts the first sequence only, which must exist.
    std::size_t ShotCount()
    {
        return pilot.Ask([](Navigation& n) { return n.storyboard.GetStory()->GetFirstSequence()->GetShotCount(); });
    }

    // The sequence is clicked first and then the shot's own menu opened, at the same places that
    // the storyboard test uses. Leaves the editor open.
    void EditFirstShot()
    {
        pilot.ClickOnBar(NavigationBar::NAVBAR_ITEM_REELCAST);
        pilot.Click(pilot.FromBottomLeft(84, 94));
        pilot.Click(pilot.FromBottomLeft(53, 197), Desk::rightButton);
        pilot.Choose("Edit");
        pilot.Settle();
    }

    // Returns a copy, so a shot fetched earlier keeps its values while the dialog changes the one
    // that it edits.
    ShotSpecification EditedShot()
    {
        pilot.WaitUntil("a shot in the editor", [](Navigation& n) { return n.shotDialog.GetShot() != nullptr; });
        return pilot.Ask([](Navigation& n) { return *n.shotDialog.GetShot(); });
    }

    OneOfMany ChoicesInOpenMenu()
    {
        // Gives null while no popup is open, and also for a popup that is not a menu, so the wait
        // below goes on in both cases.
        const auto openMenu = [] { return qobject_cast<QMenu*>(QApplication::activePopupWidget()); };
        pilot.WaitUntil("a menu", [&](Navigation&) { return openMenu() != nullptr; });
        return pilot.Ask([&](Navigation&) {
            OneOfMany choices;
            for (const QAction* action : openMenu()->actions()) {
                if (action->actionGroup() && action->actionGroup()->isExclusive() && action->isCheckable()) {
                    choices.names.push_back(action->text().toStdString());
                    // Appended and not assigned: if two entries were on, their names would run
                    // together and match no expected name.
                    choices.chosen += action->isChecked() ? action->text().toStdString() : "";
                }
            }
            return choices;
        });
    }

    /// As the bar's flyout has them.
    std::vector<std::string> WheelNames()
    {
        return pilot.Ask([](Navigation& n) {
            const ToolbarItem::List& items = n.bar.GetToolbar()->GetItems();
            // The flyout is known by its first entry, the full navigation wheel. The check for
            // flyout items has to come first, since `GetAt(0)` needs one.
            const auto isWheels = [](const ToolbarItem& item) {
                return item.HasFlyoutItems() &&
                       item.GetFlyoutItems().GetAt(0).GetTag() == NavigationBar::NAVBAR_ITEM_FULL_NAVIGATION_WHEEL;
            };
            std::size_t flyout = 0;
            while (!isWheels(items.GetAt(flyout))) {
                ++flyout;
            }
            std::vector<std::string> names;
            const ToolbarItem::List& wheels = items.GetAt(flyout).GetFlyoutItems();
            for (std::size_t i = 0; i < wheels.GetCount(); ++i) {
                names.push_back(Text(wheels.GetAt(i).GetTooltip()));
            }
            return names;
        });
    }

    Pilot pilot;
    // Declared after `pilot`, because members are initialized in that order and this one asks it
    // for the camera.
    const CameraParameters start = pilot.Camera();
};

TEST_F(ViewerTest, ViewportIsBuiltAlikeOnAnyMemory)
{
    // Read too early, these are a count of 0, a flag that is set and a pointer to nowhere.
    std::vector<std::uint64_t> memory(sizeof(Viewport) / sizeof(std::uint64_t), 0xDEAD'BE01'0000'0000);
    EXPECT_FALSE(pilot.Ask([&](Navigation&) {
        // Built on top of the filled words, so a member that the constructor leaves unset keeps
        // the pattern instead of a lucky zero.
        auto* viewport = new (memory.data()) Viewport;
        const bool pressed = viewport->GetNavigation().manager.IsLeftMouseDown();
        // Placement new has no delete to go with it. The destructor runs by hand while the vector
        // still holds the memory.
        std::destroy_at(viewport);
        return pressed;
    }));
}

TEST_F(ViewerTest, FirstDragOrbitsAboutAVisiblePivotAndThenAllIsStill)
{
    // Found once, before the drag: an orbit about the pivot leaves the pivot on its pixel, so the
    // area still fits afterwards.
    const QRect pivot = Around(pilot.WhereIs(ToQt(start.pivot)), 20);
    constexpr QColor green(0, 170, 0);
    EXPECT_EQ(Count(green, pivot, 60), 0);

    pilot.Press();
    pilot.GlideBy({150, 0});
    EXPECT_GT(Count(green, pivot, 60), 100);
    pilot.Release();

    const CameraParameters turned = SettledCamera();
    EXPECT_GT(Distance(turned.eye, start.eye), 5);
    // A pan or a zoom would move the eye too, but only an orbit keeps its distance from the pivot.
    EXPECT_NEAR(Distance(turned.eye, turned.pivot), Distance(start.eye, start.pivot), 1e-3);

    // The first pause lets everything that follows a drag run out. After that, a second in which
    // nothing happens must not draw a single frame.
    pilot.Pause(1);
    pilot.Settle();
    const int frames = pilot.FramesDrawn();
    pilot.Pause(1);
    EXPECT_EQ(pilot.FramesDrawn(), frames);
}

TEST_F(ViewerTest, PanAndScrollKeepThePointUnderThePointerInBothProjections)
{
    for (const char* projection : {"Perspective", "Orthographic"}) {
        SCOPED_TRACE(projection);
        pilot.Click(pilot.WhereIsCube().center(), Desk::rightButton);
        pilot.Choose(projection);

        pilot.Drag(pilot.WhereIs(terrace), {-90, -40}, Desk::middleButton);
        const CameraParameters panned = SettledCamera();
        // The point was grabbed where it lay, so after the drag it must be under the pointer
        // again, give or take 3 pixels for rounding.
        EXPECT_LE((pilot.WhereIs(terrace) - pilot.Pointer()).manhattanLength(), 3);

        pilot.Click(pilot.Pointer(), Desk::scrollUp);
        // `orthoHeight` measures the zoom in both projections: from 10 it must fall below 9.7.
        // This line also settles the camera, which the next one relies on.
        EXPECT_LT(SettledCamera().orthoHeight, 0.97 * panned.orthoHeight);
        EXPECT_LE((pilot.WhereIs(terrace) - pilot.Pointer()).manhattanLength(), 3);
    }
    EXPECT_EQ(pilot.Camera().projection, PROJECTION_ORTHOGRAPHIC);

    pilot.Resize({500, 700});
    const CameraParameters narrow = pilot.Camera();
    const QSizeF size = pilot.ViewportArea().size();
    const QVector2D slopes = HalfSlopes(narrow);
    // Compared with the viewport's own size and not with the 500 by 700 asked for. Both the
    // orthographic window and the slopes must follow it, or the picture would be stretched.
    EXPECT_NEAR(narrow.orthoWidth / narrow.orthoHeight, size.width() / size.height(), 1e-3);
    EXPECT_NEAR(slopes.x() / slopes.y(), size.width() / size.height(), 1e-3);
}

TEST_F(ViewerTest, ClickSelectsAndFitFramesTheSelection)
{
    // Qt counts y downward, so this is 20 pixels below the top, on the ball itself and not on its
    // edge.
    const QPoint ball = pilot.WhereIs(ballTop) + QPoint(0, 20);
    // Compares two channels instead of naming a colour, because the ball's shading varies.
    const auto isBlue = [&] {
        const QColor color = pilot.Photograph(false).pixelColor(ball * pilot.Scale());
        return color.blue() > color.red();
    };
    EXPECT_FALSE(isBlue());
    pilot.Click(ball);
    EXPECT_TRUE(isBlue());

    pilot.OpenFlyout(TAG_FIT_ALL);
    pilot.Choose("Fit Selection");
    EXPECT_LT(Distance(SettledCamera().eye, FromQt(ballTop)), 6);
}

TEST_F(ViewerTest, CubeLightsTurnsAndGoesHomeAtAnyScale)
{
    const QRect room = pilot.WhereIsCube();
    const QPoint frontFace = pilot.OnCube(44, 44);
    EXPECT_GT(Count(ink, room, 60), 40) << "the labels";
    EXPECT_EQ(Count(accent, Around(frontFace, 25), 60), 0);

    pilot.MoveTo(frontFace);
    EXPECT_GT(Count(accent, Around(frontFace, 25), 60), 20) << "the outline under the pointer";
    pilot.Click(frontFace);
    EXPECT_LT(Distance(ViewOf(SettledCamera()), {0, 1, 0}), 1e-4);

    pilot.Drag(pilot.OnCube(50, 40), {0, 60});
    // The view is a unit vector with z up, so this means that it looks down by more than about 17
    // degrees.
    EXPECT_LT(ViewOf(SettledCamera()).z, -0.3);

    pilot.Click(pilot.OnCube(50, 40), Desk::rightButton);
    pilot.Choose(LibraryText(ID_STR_FB_TOOLTIP_HOME));
    EXPECT_LT(Distance(SettledCamera().eye, start.eye), 1e-3);

    pilot.Click(pilot.OnCube(50, 91));
    pilot.Choose("Site");
    // The front view above ran along y, with an x of 0, so 0.5 shows that the chosen coordinate
    // system has turned the front.
    EXPECT_NEAR(pilot.Ask([](Navigation& n) { return n.engine.GetWorldFrontDirection().x; }), 0.5, 1e-6);
}

TEST_F(ViewerTest, BarShowsTooltipsAndSwitchesToolsAtAnyScale)
{
    const QRect button = pilot.WhereIsBarItem(TAG_LOOK_AT);
    EXPECT_GT(Count(accent, button, 50), 10) << "the icon";
    // Taken before the pointer arrives, as pixels near this colour may be there already. The later
    // count has to beat it by 100.
    const double unlit = Count(hover, button, 6);

    pilot.MoveTo(button.center());
    pilot.WaitForTooltip();
    EXPECT_TRUE(pilot.Ask([](Navigation&) { return QToolTip::text() == LibraryText(ID_STR_GD_LBL_CURSOR_LOOKAT); }));
    pilot.Click(button.center());
    // The pointer steps aside, so the light that stays on the button comes from the chosen tool
    // and not from hovering.
    pilot.MoveTo(button.center() - QPoint(25, 0));
    pilot.Settle();
    EXPECT_GT(Count(hover, button, 25), unlit + 100) << "the chosen tool";

    pilot.Click(pilot.WhereIs(redWall));
    // The wall faces along x, so looking at it squarely means looking along -x.
    EXPECT_LT(Distance(ViewOf(SettledCamera()), {-1, 0, 0}), 1e-3);
}

TEST_F(ViewerTest, ZoomWindowFillsTheViewWithItsRectangle)
{
    pilot.OpenFlyout(TAG_ZOOM);
    pilot.Choose(LibraryText(ID_STR_GD_LBL_CURSOR_ZOOMRECT));
    const QPoint ball = pilot.WhereIs(ballTop);
    // From 80 left and 50 above, a drag of 160 by 100 puts the ball in the middle of the
    // rectangle. That is why it must end up near the middle of the viewport.
    pilot.Drag(ball - QPoint(80, 50), {160, 100});

    EXPECT_LT(Distance(SettledCamera().eye, FromQt(ballTop)), Distance(start.eye, FromQt(ballTop)) / 4);
    EXPECT_LT((pilot.WhereIs(ballTop) - pilot.ViewportArea().center()).manhattanLength(), 40);
}

TEST_F(ViewerTest, CrampedBarOffersItsHiddenToolsAndCanBeCustomized)
{
    pilot.ClickOnBar(NavigationBar::NAVBAR_ITEM_CUSTOMIZE);
    // The entry is on at first, so choosing it takes the tool off the bar.
    pilot.Choose(LibraryText(ID_STR_GD_LBL_CURSOR_PAN));
    EXPECT_TRUE(pilot.Ask([](Navigation& n) { return n.bar.IsItemExcluded(TAG_PAN); }));

    // Small enough that the bar has to move tools into its More menu, where the next steps look
    // for Walk.
    pilot.Resize({600, 360});
    pilot.ClickOnBar(NavigationBar::NAVBAR_ITEM_MORE);
    pilot.Choose(LibraryText(ID_STR_GD_LBL_CURSOR_WALK));
    WalkAStep({200, 150});
    // Walking moves the eye over the ground but must keep its height.
    EXPECT_NEAR(SettledCamera().eye.z, start.eye.z, 1e-6);
}

TEST_F(ViewerTest, WheelOrbitsRewindsAndGivesTheToolBackAtAnyScale)
{
    OpenWheel();
    const QRect wheel = pilot.WhereIsWheel();
    EXPECT_NEAR(wheel.width(), 128, 1);
    // The top left quarter, about 64 by 64. An angle of 135 points into it and 315 into the
    // opposite one, so the count at 315 serves as the unlit baseline.
    const QRect orbitSector(wheel.topLeft(), wheel.size() / 2);
    pilot.PointAtWheel(315, 0.6);
    const double unlit = Count(accent, orbitSector, 50);
    pilot.PointAtWheel(135, 0.6);
    EXPECT_GT(Count(accent, orbitSector, 50), unlit + 500);

    pilot.Drag(pilot.Pointer(), {150, 0});
    EXPECT_GT(Distance(SettledCamera().eye, start.eye), 5);

    pilot.PointAtWheel(225, 0.6);
    pilot.Click(pilot.Pointer());
    // The rewind runs over several frames, so the test waits for the eye to be back at `start`
    // instead of reading it once.
    pilot.WaitUntil("the rewind", [&](Navigation& n) { return Distance(n.engine.Camera().eye, start.eye) < 1e-3; });

    pilot.Settle();
    pilot.PointAtWheel(315, 1.13);
    pilot.Click(pilot.Pointer());
    pilot.Choose(LibraryText(ID_STR_GD_TIP_FULL_CLOSE));
    pilot.Settle();
    EXPECT_EQ(pilot.Ask([](Navigation& n) { return n.manager.GetActiveTool(); }), TAG_ORBIT);
}

TEST_F(ViewerTest, EveryWheelOpensFromTheMenuOfTheOneBefore)
{
    const std::vector<std::string> wheels = WheelNames();
    // An assertion that stops the test, since `front()` below needs at least one name.
    ASSERT_EQ(wheels.size(), Gyrodial::WHEEL_TYPE_COUNT);
    std::string open = wheels.front();
    OpenWheel();
    for (const WheelChoice& choice : wheelChoices) {
        SCOPED_TRACE(choice.type);
        pilot.Click(pilot.Pointer(), Desk::rightButton);
        const OneOfMany menu = ChoicesInOpenMenu();
        EXPECT_EQ(menu.names, wheels) << "one of many, in the order of the bar";
        EXPECT_EQ(menu.chosen, open);
        // Remembered for the next round, whose menu must mark the wheel that is chosen now.
        open = Text(choice.name);
        pilot.Choose(LibraryText(choice.name));
        pilot.MoveTo({200, 600});
        pilot.PointAtWheel(45, 0.6);
        EXPECT_EQ(pilot.Ask([](Navigation& n) { return n.wheel.GetActiveWheel(); }), choice.type);
        EXPECT_GT(Count(accent, pilot.WhereIsWheel(), 50), 150) << "the lit sector";
    }
}

TEST_F(ViewerTest, MenusMarkTheOneChoiceThatIsOn)
{
    pilot.OpenFlyout(NavigationBar::NAVBAR_ITEM_FULL_NAVIGATION_WHEEL);
    EXPECT_EQ(ChoicesInOpenMenu().chosen, Text(ID_STR_NAVBAR_TOOLTIP_FULLNAVWHEEL));
    pilot.Choose(LibraryText(ID_STR_NAVBAR_TOOLTIP_MINIVIEWOBJECT));
    pilot.Type({"Shift_L", "w"});
    // The wheel was open, so the shortcut has closed it. The next check needs that.
    ASSERT_EQ(pilot.Ask([](Navigation& n) { return n.wheel.GetActiveWheel(); }), Gyrodial::WHEEL_TYPE_NONE);

    // Closed, it is still the wheel that the bar's button opens.
    pilot.OpenFlyout(NavigationBar::NAVBAR_ITEM_MINI_VIEW_OBJECT_WHEEL);
    const OneOfMany wheels = ChoicesInOpenMenu();
    EXPECT_EQ(wheels.names, WheelNames());
    EXPECT_EQ(wheels.chosen, Text(ID_STR_NAVBAR_TOOLTIP_MINIVIEWOBJECT));
    // An open popup would swallow the click that follows.
    pilot.Type({"Escape"});

    pilot.Click(pilot.WhereIsCube().center(), Desk::rightButton);
    const OneOfMany projections = ChoicesInOpenMenu();
    EXPECT_EQ(projections.names,
              std::vector<std::string>({"Perspective", "Orthographic", "Orthographic Along the Axes"}));
    EXPECT_EQ(projections.chosen, "Perspective");
    pilot.Choose("Orthographic");
    pilot.Click(pilot.WhereIsCube().center(), Desk::rightButton);
    EXPECT_EQ(ChoicesInOpenMenu().chosen, "Orthographic");
    pilot.Type({"Escape"});

    pilot.Click(pilot.OnCube(50, 91));
    EXPECT_EQ(ChoicesInOpenMenu().chosen, Text(ID_STR_FB_UCS_WORLDSPACE));
    pilot.Type({"Escape"});
}

TEST_F(ViewerTest, WelcomeScreenOpensAWheel)
{
    pilot.Click({900, 120}, Desk::rightButton);
    pilot.Choose("Introduce");
    pilot.MoveTo(pilot.FromBottomLeft(50, 50));
    pilot.Click(pilot.FromBottomLeft(250, 150));
    EXPECT_NE(pilot.Ask([](Navigation& n) { return n.wheel.GetActiveWheel(); }), Gyrodial::WHEEL_TYPE_NONE);
}

TEST_F(ViewerTest, StoryboardShowsPlaysEditsAndUndoesAtAnyScale)
{
    const QPoint firstSequence = pilot.FromBottomLeft(84, 94);
    const QPoint firstShot = pilot.FromBottomLeft(53, 197);
    const QPoint newShot = pilot.FromBottomLeft(273, 197);
    // No pool colour here before the storyboard opens, so what is found afterwards comes from the
    // thumbnail.
    EXPECT_EQ(Count(pool, Around(firstSequence, 60), 25), 0);
    pilot.ClickOnBar(NavigationBar::NAVBAR_ITEM_REELCAST);
    EXPECT_GT(Count(pool, Around(firstSequence, 60), 25), 20) << "the pool, in the thumbnail";

    pilot.Click(firstSequence);
    pilot.Click(newShot);
    EXPECT_EQ(ShotCount(), 4U);
    pilot.Choose("Close");

    pilot.Click(firstShot, Desk::rightButton);
    pilot.Choose("Delete");
    EXPECT_EQ(ShotCount(), 3U);
    // The first undo brings the deleted shot back, making 4, and the second takes the new shot
    // away, making 3 again. The redo then adds the new shot, so 4 proves that both steps were
    // undone.
    pilot.Type({"Control_L", "z"});
    pilot.Type({"Control_L", "z"});
    EXPECT_EQ(ShotCount(), 3U);
    pilot.Type({"Control_L", "Shift_L", "z"});
    EXPECT_EQ(ShotCount(), 4U);

    pilot.Click(pilot.FromBottomLeft(115, 258));
    // Playback is known by its effect on the camera, which has to travel more than 5 from `start`
    // before Escape stops it.
    pilot.WaitUntil("playback", [&](Navigation& n) { return Distance(n.engine.Camera().eye, start.eye) > 5; });
    pilot.Type({"Escape"});
    EXPECT_FALSE(pilot.Ask([](Navigation& n) { return n.storyboard.IsPlayingBack(); }));
}

TEST_F(ViewerTest, ShotEditorShowsResetsAndPreviewsTheShot)
{
    EditFirstShot();
    const QRect picture(24, 24, 280, 150);
    EXPECT_GT(Count(lawn, picture), 100);

    const ShotSpecification sample = EditedShot();
    pilot.Choose("Defaults");
    EXPECT_NE(EditedShot().GetLeftRightAngle(), sample.GetLeftRightAngle());
    pilot.Choose("Use This View");
    // Compared exactly, since the view is taken over without arithmetic and nothing in this test
    // has moved the camera.
    EXPECT_EQ(EditedShot().GetCameraParameters().eye, start.eye);

    // A looping preview can't run out before the test has seen it and pressed Stop.
    pilot.Choose("Loop");
    pilot.Choose("Preview");
    EXPECT_TRUE(pilot.Ask([](Navigation& n) { return n.storyboard.IsPreviewing(); }));
    pilot.Choose("Stop");
    EXPECT_FALSE(pilot.Ask([](Navigation& n) { return n.storyboard.IsPreviewing(); }));
}

TEST_F(ViewerTest, ShotEditorRecordsAWalk)
{
    EditFirstShot();
    pilot.Choose("Record a Walk");

    WalkAStep({700, 300});
    const ShotSpecification shot = EditedShot();
    EXPECT_EQ(shot.GetShotType(), ShotSpecification::SHOT_TYPE_RECORDED_WALK);
    // One element would be no walk. With none at all, the index below would wrap around.
    ASSERT_GT(shot.GetRecordedElementCount(), 1U);
    EXPECT_GT(Distance(shot.GetRecordedElement(shot.GetRecordedElementCount() - 1).camera.eye, start.eye), 1);
}

TEST_F(ViewerTest, DragRunsOnPastTheEdge)
{
    pilot.ClickOnBar(TAG_PAN);
    const QPoint grabbed = pilot.WhereIs(terrace);
    pilot.MoveTo(grabbed);
    pilot.Press();
    // Far enough to bring the pointer to the left edge, whatever the window's size. There it must
    // jump to the right edge so that the drag can go on.
    pilot.GlideBy({-grabbed.x(), 0});
    EXPECT_GT(pilot.Pointer().x(), pilot.ViewportArea().right() - 5);
    pilot.GlideBy({-200, 0});
    pilot.Release();

    pilot.Settle();
    // Grabbed at x = 400, the point is dragged by -400 and then by -200, which puts it at -200,
    // out of sight. The pointer's jump must not count as movement.
    EXPECT_NEAR(pilot.WhereIs(terrace).x(), -200, 3);
}

TEST_F(ViewerTest, LosingTheFocusReleasesButtonsAndKeys)
{
    pilot.SetKey("Shift_L", true);
    pilot.Press();
    pilot.GlideBy({40, 0});
    EXPECT_TRUE(IsOperating());

    pilot.TakeFocusAway();
    EXPECT_FALSE(IsOperating());
    EXPECT_FALSE(pilot.Ask([](Navigation& n) { return n.manager.IsShiftKeyDown() || n.manager.IsLeftMouseDown(); }));
    // The viewer has let go of the key, but it is still held down on the desk and would reach
    // whatever comes next.
    pilot.SetKey("Shift_L", false);
}

} // namespace

int main(int argc, char** argv)
{
    // Comes first because it takes its own flags out of `argc` and `argv` before the application
    // reads them.
    testing::InitGoogleTest(&argc, argv);
    // Kept in a variable so that the application lives until the tests are done.
    const auto application = StartApplication(argc, argv);
    return Pilot::Fly([] { return RUN_ALL_TESTS(); });
}
