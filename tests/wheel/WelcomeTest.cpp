/*
 * Drives the welcome screen as a user would, by gliding the pointer to coloured regions and
 * pressing, and then compares the picture drawn, the notes in the log and the images still loaded.
 * WelcomeRig makes the wheel with the screen enabled and places it, and GlideTo finds its target
 * through the region map in use at that time. The log gathers notes across steps until Take
 * empties it, so an expected list covers the whole path since the last Take.
 */
#include "WheelFixture.h"

namespace Orvanto::Testing {
namespace {

// Keys are colours to look for in a region map. This one is found in the maps of both pages.
constexpr Vector3 wheelPicture(1, 0, 0);
constexpr Vector3 familiarTab(0.5, 0, 0);
constexpr Vector3 newcomerTab(0, 0.5, 0);

struct WelcomeRig : WheelRig {
    explicit WelcomeRig(bool familiar = true) : WheelRig(true)
    {
        Parameters().familiarWelcome = familiar;
        // The base has already created the wheel, before the page was chosen, so it is created
        // again with familiarWelcome set.
        wheel.Create();
        wheel.SetWelcomeMenuPosition(100, 50);
    }

    /// Goes there in a straight line.
    void GlideTo(const Vector3& key)
    {
        const Vector2 from = Pointer();
        // The target is worked out once, before the first move.
        const Vector2 way = HeartOf(*wheel.GetWelcomeTrackMenu()->GetRegionMap(), key) - from;
        for (int step = 1; step <= 200; ++step) {
            MoveTo(from + way * (step / 200.0));
        }
    }

    // Counts on the welcome picture being the first image of the frame.
    TextureID Picture() { return host.Frame().images.at(0).image; }
};

TEST(WelcomeTest, EveryButtonOfBothPagesOpensItsWheel)
{
    struct Case {
        bool familiar;
        Vector3 key;
        TextureID picture;
        int item;
        Gyrodial::WheelType opens;
    };
    const Case cases[] = {
        {true, wheelPicture, ID_TEX_familiarw3d_default, 0, WHEEL_TYPE_FULL_NAVIGATION},
        {true, {0, 0, 1}, ID_TEX_familiarw3d_largewheel, 4, WHEEL_TYPE_FULL_NAVIGATION},
        {true, {1, 0, 1}, ID_TEX_familiarw3d_fullnav, 5, WHEEL_TYPE_MINI_FULL_NAVIGATION},
        {true, {0, 1, 0}, ID_TEX_familiarw3d_tourbuilding, 6, WHEEL_TYPE_MINI_TOUR_BUILDING},
        {true, {1, 1, 0}, ID_TEX_familiarw3d_viewobject, 7, WHEEL_TYPE_MINI_VIEW_OBJECT},
        {false, wheelPicture, ID_TEX_newto3d_default, 1, WHEEL_TYPE_VIEW_OBJECT},
        {false, {0.5, 0, 0.5}, ID_TEX_newto3d_tourbuilding, 8, WHEEL_TYPE_TOUR_BUILDING},
        {false, {0.5, 0.5, 0}, ID_TEX_newto3d_viewobject, 9, WHEEL_TYPE_VIEW_OBJECT},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        WelcomeRig rig(c.familiar);
        EXPECT_EQ(rig.Picture(), c.familiar ? ID_TEX_familiarw3d_wheelonly : ID_TEX_newto3d_wheelonly);
        // The buttons take no press until the pointer has come over the wheel picture. Where the
        // key is wheelPicture itself, the second glide hardly moves.
        rig.GlideTo(wheelPicture);
        rig.GlideTo(c.key);
        EXPECT_EQ(rig.Picture(), c.picture);
        // The pictures shown on the way here must have been let go.
        EXPECT_EQ(rig.host.renderer.LoadedImageCount(), 1);

        EXPECT_TRUE(rig.Press());
        EXPECT_TRUE(rig.Release());
        EXPECT_THAT(rig.log.Take(), ElementsAre("entered", "chose " + std::to_string(c.item), "welcome closed",
                                                "opened " + std::to_string(c.opens)));
        // The chosen wheel opens centred on the click.
        EXPECT_EQ(rig.Center(), rig.Pointer());
        EXPECT_FALSE(rig.wheel.IsOverWelcome());
        EXPECT_FALSE(rig.host.renderer.IsLoaded(c.picture));
    }
}

TEST(WelcomeTest, TabsTurnThePageAndTheScreenMovesWithBothMaps)
{
    WelcomeRig rig;
    rig.GlideTo(wheelPicture);
    rig.GlideTo(newcomerTab);
    rig.Click();
    EXPECT_EQ(rig.Picture(), ID_TEX_newto3d_default);

    // Moved while the newcomer page shows and checked below on the other page, so both maps have
    // to follow. The picture is 512 wide and high: 120 + 512 = 632 and 40 + 512 = 552.
    rig.wheel.SetWelcomeMenuPosition(120, 40);
    rig.GlideTo(familiarTab);
    rig.Click();
    EXPECT_EQ(rig.Picture(), ID_TEX_familiarw3d_default);
    EXPECT_THAT(rig.log.Take(), ElementsAre("entered", "chose 3", "chose 2"));
    EXPECT_EQ(rig.host.Frame().images.at(0).bounds.Min(), Vector2(120, 40));
    EXPECT_EQ(rig.host.Frame().images.at(0).bounds.Max(), Vector2(632, 552));
    EXPECT_EQ(rig.wheel.GetWelcomeTrackMenu()->GetRegionMap()->GetBounds().Min(), Vector2(120, 40));
}

TEST(WelcomeTest, ScreenMadeAgainWhereItWasPlacedHasItsMapUnderItsPicture)
{
    WelcomeRig rig;
    rig.wheel.Create();
    EXPECT_EQ(rig.host.Frame().images.at(0).bounds.Min(), Vector2(100, 50));
    EXPECT_EQ(rig.wheel.GetWelcomeTrackMenu()->GetRegionMap()->GetBounds().Min(), Vector2(100, 50));
    rig.GlideTo(wheelPicture);
    EXPECT_TRUE(rig.wheel.IsOverWelcome());
}

TEST(WelcomeTest, FoldsAwayFromThePointerAndIsSkippedOnceUsed)
{
    WelcomeRig rig;
    // The point (400, 300) lies inside the picture, which spans 100 to 612 and 50 to 562, yet the
    // folded screen takes no press there.
    rig.MoveTo(WheelRig::middle);
    EXPECT_FALSE(rig.Press()) << "a button that isn't shown";
    rig.Release();
    EXPECT_FALSE(rig.Parameters().welcomeUsed);

    rig.GlideTo(wheelPicture);
    EXPECT_TRUE(rig.wheel.IsOverWelcome());
    rig.MoveTo({790, 590});
    EXPECT_EQ(rig.Picture(), ID_TEX_familiarw3d_wheelonly);
    EXPECT_THAT(rig.log.Take(), ElementsAre("entered", "left"));
    rig.host.Settle();

    // Entering and leaving, with nothing chosen, is enough for the next Create to make no menu,
    // unless alwaysShowWelcome is set.
    rig.wheel.Destroy();
    EXPECT_TRUE(rig.host.renderer.HoldsNothing());
    rig.wheel.Create();
    EXPECT_FALSE(rig.wheel.GetWelcomeTrackMenu());
    EXPECT_TRUE(rig.host.Frame().IsEmpty());

    rig.Parameters().alwaysShowWelcome = true;
    rig.wheel.Create();
    EXPECT_EQ(rig.Picture(), ID_TEX_familiarw3d_wheelonly);
}

TEST(WelcomeTest, LetsGoOfACancelledPress)
{
    WelcomeRig rig;
    rig.GlideTo(wheelPicture);
    rig.GlideTo(newcomerTab);
    rig.Press();
    // No Release follows, so CancelGesture alone has to end the press.
    rig.wheel.CancelGesture();
    rig.MoveTo({790, 590});
    EXPECT_FALSE(rig.Press()) << "far from the screen";
}

TEST(WelcomeTest, IsNotShownWithOnlyOneOfItsMaps)
{
    struct ForgetfulRenderer : NullRenderer {
        PixelIcon2D* CreatePixelIcon2D(TextureID id) override
        {
            return id == missing ? nullptr : NullRenderer::CreatePixelIcon2D(id);
        }
        TextureID missing = ID_TEX_NONE;
    };
    for (const TextureID missing : {ID_TEX_NONE, ID_TEX_familiarw3d_regions, ID_TEX_newto3d_regions}) {
        ForgetfulRenderer renderer;
        renderer.missing = missing;
        Gyrodial wheel;
        wheel.SetRenderer(&renderer);
        // Starts on the page whose map is there, so it is the other page's missing map that must
        // keep the screen hidden. The round with ID_TEX_NONE has both maps and shows it.
        wheel.GetParameters().familiarWelcome = missing != ID_TEX_familiarw3d_regions;
        EXPECT_TRUE(wheel.Create());
        EXPECT_EQ(wheel.GetWelcomeTrackMenu()->GetVisible(), missing == ID_TEX_NONE);
    }
}

} // namespace
} // namespace Orvanto::Testing
