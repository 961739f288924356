/*
 * Clicks the cube at pixels that the fixture projects from scene points, then checks what the
 * listener heard, where the host's camera ended and how many moves the history holds. The camera
 * has to be placed before a pixel is computed, because the projection uses the view then in force.
 * Click also settles the host, so checks after it see a finished turn; tests that look into a
 * running one press and release by themselves and advance the host in steps. The parameterised
 * tests repeat this for each world, with other corners, axes and coordinate systems.
 */
#include "CubeFixture.h"

namespace Orvanto::Testing {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Has to match, letter for letter, the text that CubeListener notes in OnPartClicked.
std::string Clicked(int part)
{
    return "click " + std::to_string(part);
}

class CubeClickTest : public CubeInWorldTest {};
// The test names come from PrintTo for World, so the names in the table must be unique and hold
// only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Worlds, CubeClickTest, testing::ValuesIn(worlds), testing::PrintToStringParamName());

/// What the words of a part's name add up to.
Vector3 DirectionNamed(const std::string& name)
{
    // A name with both "Front" and "Top" in it gives {1, 1, 0}, whatever their order; an axis that
    // no word mentions stays 0.
    const auto has = [&](const char* word) { return name.find(word) == std::string::npos ? 0. : 1.; };
    return {has("Front") - has("Back"), has("Top") - has("Bottom"), has("Left") - has("Right")};
}

TEST_P(CubeClickTest, EachOfThe26PartsTurnsTheViewOntoItself)
{
    for (int part = 0; part < 26; ++part) {
        SCOPED_TRACE(part);
        const Vector3 direction = cube.GetGeometryPartDirection(part);
        EXPECT_EQ(cube.GetGeometryPartIndex(direction), part);
        // The uneven offset puts the camera off the part's axis while the part still faces it, so
        // the click has a turn to make.
        LookFrom(Normalized(direction) + Vector3(0.1, 0.15, 0.2));
        const int movesBefore = MovesRecorded();

        // The direction is not normalised here: a face is hit at (0.085, 0, 0) from the centre, a
        // corner at 0.085 along all three axes.
        Click(PixelOf(InWorld(direction) * 0.085));

        EXPECT_EQ(listener.heard.back(), Clicked(part));
        EXPECT_THAT(TowardEye(), PointsAlong(InWorld(direction)));
        // Compared in the cube's own axes, hence without InWorld. The match is exact, not within a
        // tolerance.
        EXPECT_EQ(cube.GetClosestViewDirection(), direction);
        EXPECT_TRUE(cube.ViewOnPartAxis());
        // Parts 0 to 5 are the faces; a view onto an edge or a corner is on a part's axis but not
        // on a principal one.
        EXPECT_EQ(cube.ViewOnPrincipalAxis(), part < 6);
        EXPECT_EQ(MovesRecorded(), movesBefore + 1);

        // The part now faces the camera, so the pixel of the cube's centre lies on it.
        MoveTo(PixelOf({}));
        EXPECT_EQ(DirectionNamed(cube.GetActivePartName()), direction);
    }
    ExpectEngineAtRest();
}

TEST_P(CubeClickTest, AnArrowTurnsToTheFaceThatItPointsAt)
{
    for (const int face : {PART_TOP, PART_BOTTOM, PART_LEFT, PART_RIGHT}) {
        LookFrom({1, 0, 0});
        const Vector3 normal = InWorld(cube.GetGeometryPartDirection(face));
        // Beyond the face, which the other tests click at 0.095, so this pixel is beside the cube.
        Click(PixelOf(normal * 0.145));
        EXPECT_EQ(listener.heard.back(), Clicked(PART_ARROW_BACK + face));
        EXPECT_THAT(TowardEye(), PointsAlong(normal));
    }

    // About 0.6 degrees off the axis is already too much.
    LookFrom({1, 0.01, 0});
    EXPECT_FALSE(PressAt(PixelOf(InWorld({0, 0.145, 0})))) << "only an aligned view has arrows";
}

TEST_P(CubeClickTest, ARotateButtonRollsTheCubeTheWayItsArrowPoints)
{
    // Each arrow points away from the corner, along its edge of the viewport.
    for (const Vector2 button : {Vector2(0.3, 0.12), Vector2(0.12, 0.3)}) {
        LookFrom({1, 0, 0});
        MoveTo(PixelOf({}));
        const Vector2 from = FromCorner(0, 0) - PixelOf({});
        const Vector2 arrow = (button.x > button.y ? FromCorner(1, 0) : FromCorner(0, 1)) - FromCorner(0, 0);
        // The sign of a cross product, with y counted upward. In the top right corner `from`
        // points along (1, 1), and an arrow along (-1, 0) gives 1 * 0 - 1 * (-1) = 1, which is
        // counter-clockwise.
        const bool counterClockwise = from.x * arrow.y - from.y * arrow.x > 0;

        Click(FromCorner(button.x, button.y));

        // When the cube turns counter-clockwise, its right face comes to the top.
        EXPECT_THAT(host.Camera().up, PointsAlong(InWorld({0, 0, counterClockwise ? -1. : 1.})));
        EXPECT_THAT(TowardEye(), PointsAlong(InWorld({1, 0, 0})));
    }
    EXPECT_THAT(listener.heard, ElementsAre(Clicked(32), Clicked(33)));
    EXPECT_EQ(MovesRecorded(), 2);
}

TEST_P(CubeClickTest, HomeLockAndTheMenusDoTheirJobs)
{
    // In cube sizes: 0.77 * 120 is about 92 pixels in from the side, and 0.125 * 120 is 15 from
    // the top or bottom.
    const Vector2 home = FromCorner(0.77, 0.125);
    Click(home);
    EXPECT_THAT(host.Camera(), IsSameView(host.Settings().homeCamera));
    EXPECT_EQ(MovesRecorded(), 1);
    EXPECT_EQ(cube.GetTooltip(), TextOf(ID_STR_FB_TOOLTIP_HOME));

    // The lock takes the home button's place.
    LookFrom(oblique);
    host.engine.SetGeometrySelection(2, {1, 2, 3});
    cube.LockToCurrentSelection(false);
    MoveTo(FromCorner(0.91, 0.125));
    EXPECT_EQ(cube.GetActivePartName(), "Home");
    MoveTo(home);
    EXPECT_EQ(cube.GetTooltip(), TextOf(ID_STR_FB_TOOLTIP_LOCK));
    Click(home);
    EXPECT_FALSE(host.Settings().lockToSelection);

    MoveTo(FromCorner(0.125, 0.77));
    EXPECT_EQ(cube.GetTooltip(), TextOf(ID_STR_FB_TOOLTIP_CONTEXT));
    Click(FromCorner(0.05, 0.85));
    EXPECT_THAT(host.renderer.menus, ElementsAre(ID_MENU_FACETBOX));

    settings.showUCSMenu = true;
    const Vector2 label = host.Draw().Text(ID_STR_FB_UCS_WORLDSPACE)->bounds.center;
    Click(label);
    // The label's y counts from the bottom and the menu's from the top. The tolerance covers the
    // rounding to whole pixels in MoveTo.
    EXPECT_THAT(host.renderer.ucsMenus, ElementsAre(IsNear(Vector2(label.x, TestHost::height - label.y), 1.5)));
    EXPECT_TRUE(host.Draw().Text(ID_STR_FB_UCS_WORLDSPACE)->highlighted);

    // Four clicks but three reports: the one on the coordinate system's label is not heard as a
    // part.
    EXPECT_THAT(listener.heard, ElementsAre(Clicked(34), Clicked(35), Clicked(36)));
    // Still the one move of the home button; neither locking, unlocking nor the menus add another.
    EXPECT_EQ(MovesRecorded(), 1);
}

TEST_P(CubeClickTest, ACompassLetterLooksLevelFromWhereItLies)
{
    settings.showCompass = true;
    // Going round from the south toward the west, the letters' numbers run 3, 0, 2, 1.
    const std::pair<int, double> letters[] = {{PART_COMPASS_LETTER_3, 0},
                                              {PART_COMPASS_LETTER_0, 90},
                                              {PART_COMPASS_LETTER_2, 180},
                                              {PART_COMPASS_LETTER_1, 270}};
    for (const float compassAngle : {0.f, 30.f}) {
        settings.compassAngle = compassAngle;
        for (const auto& [letter, degrees] : letters) {
            for (const double elevation : {1, -1}) {
                const Vector3 up = InFrame({0, 1, 0});
                const Vector3 place = OnCompass(degrees + compassAngle);
                // Takes out the part along the up, since the compass lies 0.1125 below the cube's
                // centre; what remains is level.
                const Vector3 outward = Normalized(place - up * place.Dot(up));
                // Starts about 17 degrees to the side and 44 above or below, so the click must
                // correct both heading and height.
                PlaceCamera(outward + up.Cross(outward) * 0.3 + up * elevation, up);

                Click(PixelOf(place));

                EXPECT_EQ(listener.heard.back(), Clicked(letter));
                EXPECT_THAT(TowardEye(), PointsAlong(outward));
                EXPECT_THAT(host.Camera().up, PointsAlong(up));
            }
        }
    }
}

TEST_F(CubeTest, AClickOnTheRingIsOnlyReported)
{
    settings.showCompass = true;
    const CameraParameters before = host.Camera();
    // With a compass angle of zero this is midway between the letters at 270 and 0 degrees.
    Click(PixelOf(OnCompass(-45)));
    EXPECT_THAT(listener.heard, ElementsAre(Clicked(PART_COMPASS_RING)));
    EXPECT_THAT(host.Camera(), IsSameView(before));
    EXPECT_EQ(cube.GetTooltip(), TextOf(ID_STR_FB_TOOLTIP_COMPASS));
    EXPECT_TRUE(host.Draw().ShapeWith(ID_TEX_FBcompassS));
}

TEST_F(CubeTest, AClickFramesTheSceneOrTheLockedSelection)
{
    const auto clickFront = [&] {
        LookFrom(oblique);
        Click(PixelOf({0.095, 0, 0}));
    };
    // Both centres are equal, so the expected target holds whichever of them the fit reads.
    host.Settings().globalBoundCentre = host.Settings().ucsBoundCentre = {0, 1, 0};
    clickFront();
    EXPECT_THAT(host.Camera().target, IsNear(Vector3(0, 1, 0)));

    settings.fitOnTransition = false;
    clickFront();
    // Without the fit the target stays at the origin and the distance at the 10 that PlaceCamera
    // gave it.
    EXPECT_THAT(host.Camera().eye, IsNear(Vector3(10, 0, 0)));

    cube.LockToCurrentSelection(true);
    EXPECT_FALSE(host.Settings().lockToSelection) << "nothing is selected";
    host.engine.SetGeometrySelection(2, {1, 2, 3});
    cube.LockToCurrentSelection(true);
    // The lock keeps the bounds it was given, so the click still aims at them after the selection
    // is gone, even with fitOnTransition off.
    host.engine.ResetGeometrySelection();
    clickFront();
    EXPECT_THAT(host.Camera().target, IsNear(Vector3(1, 2, 3)));

    cube.LockToCurrentSelection(true);
    EXPECT_FALSE(host.Settings().lockToSelection);
    EXPECT_EQ(host.Settings().sceneBoundRadius, host.Settings().globalBoundRadius);
}

TEST_F(CubeTest, OnlyWhatWasPressedCanBeClicked)
{
    const Vector2 front = PixelOf({0.095, 0, 0});
    EXPECT_FALSE(PressAt(farAway));
    EXPECT_FALSE(MoveTo(front));
    EXPECT_FALSE(Release());

    EXPECT_TRUE(PressAt(FromCorner(0.77, 0.125)));
    EXPECT_FALSE(cube.OpenMenu());
    EXPECT_FALSE(MoveTo(FromCorner(0.125, 0.77))) << "a button is not dragged";
    EXPECT_FALSE(cube.IsMouseOnOverlayPart());
    // The release is consumed because the press was the cube's, yet it counts as no click, as the
    // pointer has left the pressed button.
    EXPECT_TRUE(Release());

    EXPECT_THAT(listener.heard, IsEmpty());
    EXPECT_THAT(host.renderer.menus, IsEmpty());
    ExpectEngineAtRest();

    MoveTo(farAway);
    EXPECT_FALSE(cube.OpenMenu());
    MoveTo(front);
    EXPECT_TRUE(cube.OpenMenu());
}

TEST_F(CubeTest, ATransitionKeepsItsPartLitAndRefusesPresses)
{
    PressAt(PixelOf({0.095, 0, 0}));
    // No settling here: the turn to the front must still be running for the checks that follow.
    Release();
    MoveTo(PixelOf({0, 0.095, 0}));
    // The geometry part follows the pointer, while the active part's name stays with the part
    // being turned to.
    EXPECT_EQ(cube.GetActiveGeometryPart(), PART_TOP);
    EXPECT_EQ(cube.GetActivePartName(), "Front");
    EXPECT_FALSE(cube.OnLeftMouseDown(x, y));
    EXPECT_FALSE(Release());
    EXPECT_FALSE(cube.OpenMenu());

    host.Run(0.4);
    EXPECT_TRUE(host.engine.IsShotActive());
    host.Run(0.2);
    ExpectEngineAtRest();
}

TEST_F(CubeTest, ACubeThatGoesDuringATransitionLeavesTheEngineClean)
{
    cube.GoToHomeView();
    host.Run(0.2);
    EXPECT_TRUE(cube.Destroy());
    ExpectEngineAtRest();
    // A transition that is cut off still leaves its move in the history.
    EXPECT_EQ(MovesRecorded(), 1);

    cube.Create();
    cube.GoToHomeView();
    host.Run(0.2);
    // From here on `cube` and `settings` refer to a destroyed object, so nothing that draws or
    // moves the pointer may follow.
    owner.reset();
    ExpectEngineAtRest();
    EXPECT_EQ(MovesRecorded(), 2);
    EXPECT_TRUE(host.renderer.HoldsNothing());
}

TEST_F(CubeTest, LevelsTheCameraOnlyIfItKeepsTheUp)
{
    LookFrom({1, 1, 0}, {0, 1, 0.3});
    settings.keepUpDirection = false;
    cube.AlignToOrbitUpDirection();
    EXPECT_FALSE(host.engine.IsShotActive());

    settings.keepUpDirection = true;
    cube.AlignToOrbitUpDirection();
    host.Settle();
    // The up (0, 1, 0) less its share along the view, half of (1, 1, 0), is (-0.5, 0.5, 0).
    EXPECT_THAT(host.Camera().up, PointsAlong({-1, 1, 0}));
}

TEST_F(CubeTest, ACubeCreatedAnewHasNoClaimOnAnEarlierPress)
{
    // Has to stop the test on failure, since without a press the last check would pass for the
    // wrong reason.
    ASSERT_TRUE(PressAt(PixelOf({})));
    EXPECT_TRUE(cube.Destroy());
    EXPECT_TRUE(cube.Create());
    EXPECT_FALSE(Release());
}

} // namespace
} // namespace Orvanto::Testing
