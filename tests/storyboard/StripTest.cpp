/*
 * Checks how the strip looks and how it answers the pointer: layout, scale, stacking, scrolling,
 * tooltips, menus, grabbed slides, and what is kept while it is hidden or destroyed. Most tests
 * load a story, send input to the board and then draw a frame, whose recorded images, icons and
 * texts they compare in the order of drawing. That order matters, since what is drawn later lies
 * on top. Expected positions are pixels that follow from the slide distances in StoryboardFixture.
 */
#include "StoryboardFixture.h"

#include "support/Allocations.h"

namespace Orvanto::Testing {
namespace {

class StripTest : public StoryboardFixture {
public:
    /// Where the slides with this frame are drawn, in the order of drawing.
    std::vector<double> Columns(TextureID frame)
    {
        std::vector<double> columns;
        // Draws a new frame of its own, so the answer reflects the board as it is now.
        for (const DrawnImage& image : host.Draw().Images(frame)) {
            columns.push_back(image.bounds.center.x);
        }
        return columns;
    }

    // The name must be drawn in the frame, as the result is used without a check.
    double ColumnOf(const std::wstring& name) { return host.Draw().Text(name)->bounds.center.x; }

    std::wstring TooltipAt(const Vector2& pixel)
    {
        Move(pixel);
        return board.GetTooltip();
    }
};

TEST_F(StripTest, ShowsEachSlideWithItsPictureAndName)
{
    LoadOpen({2, 1});
    // Away from the strip, so that no slide is highlighted and drawn with another frame.
    Move({700, 500});
    const DrawnFrame frame = host.Draw();

    // The open sequence A is drawn after B although it comes first in the story.
    EXPECT_THAT(Columns(ID_TEX_slideNormal), ElementsAre(228, 94));
    EXPECT_THAT(Columns(ID_TEX_newSlide), ElementsAre(362));
    EXPECT_THAT(Columns(ID_TEX_overlayItem), ElementsAre(63, 133));
    EXPECT_EQ(frame.Image(ID_TEX_newLittleSlide)->bounds.center, Vector2(203, 197));
    EXPECT_EQ(frame.Image(ID_TEX_sequence_open_bg)->bounds.center, Vector2(154, 152));
    EXPECT_EQ(frame.Image(ID_TEX_titlebar_blank_tall)->bounds.Min(), Vector2(15, 15));
    EXPECT_EQ(frame.Text(L"B")->bounds.Min(), Vector2(164, 30));
    EXPECT_EQ(frame.Text(L"b")->bounds.Max(), Vector2(165, 181));

    const auto thumbnails = frame.Icons(IconKind::Thumbnail);
    // One picture for each of the two sequences and two shots. The first is that of B, which shows
    // the view of its first shot.
    ASSERT_EQ(thumbnails.size(), 4U);
    EXPECT_THAT(thumbnails[0].camera, IsSameView(ShotOf(1, 0)->GetCameraParameters()));
    EXPECT_EQ(thumbnails[0].size, Vector2(126, 109));
    EXPECT_EQ(thumbnails[0].bounds.Min(), Vector2(166, 49));
    EXPECT_EQ(thumbnails[3].size, Vector2(62, 45));
}

TEST_F(StripTest, ScalesAndMoves)
{
    Load({1});
    board.SetScaleFactor(2);
    // A scale that is not a number is refused, and the 2 stays.
    board.SetScaleFactor(NAN);
    board.SetPosition(10, 0);
    const DrawnFrame& frame = host.Draw();
    // The play button at (115, 258) is doubled to (230, 516) and then moved by 10, so the position
    // itself is not scaled.
    EXPECT_EQ(frame.Image(ID_TEX_play)->bounds.center, Vector2(240, 516));
    EXPECT_EQ(frame.Image(ID_TEX_play)->bounds.halfSize, Vector2(16));
    EXPECT_EQ(frame.Image(ID_TEX_slideNormal)->bounds.Min(), Vector2(70, 60));
    EXPECT_EQ(TooltipAt(Vector2(198, 188) + toSequencePlay * 2), TextOf(ID_STR_RL_PLAY_SEQUENCE));
}

TEST_F(StripTest, SequencesStackAtTheEndsAndScroll)
{
    Load(std::vector(12, 1));
    // Five slides keep their distance of 134. The rest are pushed together at the right, the last
    // few 5 pixels apart so that their edges can be seen.
    EXPECT_THAT(Columns(ID_TEX_slideNormal), ElementsAre(94, 228, 362, 496, 630, 679, 679, 679, 684, 689, 694, 699));
    EXPECT_EQ(TooltipAt({680, 94}), L"L");
    EXPECT_EQ(TooltipAt({622, 94}), L"I");

    // The open sequence comes out on top of its stack.
    Click({622, 94});
    EXPECT_EQ(TooltipAt({680, 94}), L"I");

    listener.Heard();
    Drag(SequenceSlide(1), SequenceSlide(1) - Vector2(100, 0));
    // The drag takes C from 362 to 262, and the key then moves it by 5. Neither counts as a user
    // action.
    EXPECT_EQ(ColumnOf(L"C"), 262);
    board.OnKeyDown(ID_KEY_MOVE_RIGHT);
    EXPECT_EQ(ColumnOf(L"C"), 267);
    EXPECT_EQ(listener.Heard(), "");

    // However far it was dragged, the last sequence stays at the edge of the stack.
    Drag(SequenceSlide(1), {-1'000'000, 94});
    board.OnKeyDown(ID_KEY_MOVE_RIGHT);
    EXPECT_EQ(ColumnOf(L"K"), 114);
    EXPECT_EQ(ColumnOf(L"L"), 119);
}

TEST_F(StripTest, TheStartOfAVeryLongStoryStaysInReach)
{
    Load(std::vector(300, 1));
    Click(SequenceSlide(1));
    EXPECT_EQ(TooltipAt(SequenceSlide(0)), L"A");
    EXPECT_EQ(TooltipAt(SequenceSlide(1)), L"B");
}

TEST_F(StripTest, ShotsScrollOnlyTowardThoseThatAreStacked)
{
    LoadOpen({12});
    EXPECT_EQ(ColumnOf(L"k"), 727);
    EXPECT_EQ(ColumnOf(L"l"), 730);
    EXPECT_EQ(TooltipAt({720, 180}), L"j");
    EXPECT_EQ(TooltipAt({760, 180}), L"l");

    Drag(ShotSlide(3), ShotSlide(4));
    // Nothing is stacked on the left yet, so a drag to the right leaves d at 63 + 3 * 70 = 273.
    EXPECT_EQ(ColumnOf(L"d"), 273);
    // Two drags of 140 pixels ask for 280, but d goes from 273 to 133 and no further: scrolling
    // ends when nothing is left in the right stack.
    Drag(ShotSlide(3), ShotSlide(1));
    Drag(ShotSlide(3), ShotSlide(1));
    EXPECT_EQ(ColumnOf(L"d"), 133);
    // Without a stack on the left b would be at 133 - 140 = -7.
    EXPECT_EQ(ColumnOf(L"b"), 65);
    EXPECT_EQ(TooltipAt({60, 180}), L"c");
}

TEST_F(StripTest, TooltipsAndButtonsFollowThePointer)
{
    LoadOpen({1});
    const struct {
        Vector2 pixel;
        std::wstring tooltip;
        TextureID image;
    } cases[] = {
        {playButton, TextOf(ID_STR_RL_PLAY_STORY), ID_TEX_playHighlight},
        {stopButton, TextOf(ID_STR_RL_STOP), ID_TEX_stopHighlight},
        {loopButton, TextOf(ID_STR_RL_LOOP_ON), ID_TEX_shotUiNoLoopHighlight},
        {closeButton, TextOf(ID_STR_RL_CLOSE), ID_TEX_closeButtonHighlight},
        {SequenceSlide(0), L"A", ID_TEX_slideHighlight},
        {SequenceSlide(0) + toSequencePlay, TextOf(ID_STR_RL_PLAY_SEQUENCE), ID_TEX_sequence_play_highlight},
        {SequenceSlide(0) + toSequenceTarget, TextOf(ID_STR_RL_TARGET), ID_TEX_sequence_target_highlight},
        {SequenceSlide(1), TextOf(ID_STR_RL_NEW_SEQUENCE), ID_TEX_newSlideHighlight},
        {ShotSlide(0) + toShotPlay, TextOf(ID_STR_RL_PLAY_SHOT), ID_TEX_shot_play_highlight},
        {ShotSlide(0) + toShotTarget, TextOf(ID_STR_RL_TARGET), ID_TEX_shot_target_highlight},
        {ShotSlide(1), TextOf(ID_STR_RL_NEW_SHOT), ID_TEX_newLittleSlideHighlight},
        {ShotSlide(0), L"a", ID_TEX_overlayItemHighlight},
        {ShotSlide(0) + Vector2(35, 0), L"", ID_TEX_overlayItem},
    };
    for (const auto& [pixel, tooltip, image] : cases) {
        SCOPED_TRACE(image);
        // Lets earlier requests to draw run out, so that the one checked below comes from this
        // move.
        host.Settle();
        EXPECT_EQ(TooltipAt(pixel), tooltip);
        EXPECT_TRUE(board.IsMouseInRegion());
        EXPECT_TRUE(host.engine.redrawWanted);
        EXPECT_TRUE(host.Draw().Image(image));
    }
    EXPECT_FALSE(Press({400, 400}) || board.IsMouseInRegion());
}

TEST_F(StripTest, ClicksOpenSequencesAndSelectShots)
{
    Load({2, 1});
    // A movement of two pixels still counts as a click and opens the sequence. The drag by three
    // pixels at the end of the test does not.
    Drag(SequenceSlide(0), SequenceSlide(0) + Vector2(2, 2));
    Click(ShotSlide(1));
    // Selecting the selected shot again is no news, so a single 19 is heard.
    Click(ShotSlide(1));
    EXPECT_EQ(listener.Heard(), "12 19");
    EXPECT_EQ(editor.GetShot(), ShotOf(0, 1));

    Click(SequenceSlide(1));
    Click(ShotSlide(0, 1));
    // The shot is still in its sequence, but the board answers for the open sequence alone.
    EXPECT_FALSE(board.GetSequenceForShot(ShotOf(0, 1)));
    Click(SequenceSlide(0));
    // Opening the first sequence again brings back the shot that was selected in it.
    EXPECT_EQ(editor.GetShot(), ShotOf(0, 1));
    Click(SequenceSlide(0));
    Drag(SequenceSlide(0), SequenceSlide(0) + Vector2(3, 1));
    EXPECT_EQ(listener.Heard(), "12 19 12 13");
}

TEST_F(StripTest, AShotHasASequenceWhileItIsLaidOutInTheOpenOne)
{
    LoadOpen({2});
    Sequence* const open = story->GetSequence(0);
    // RemoveShot hands the shot to the caller, so the smart pointer now owns it.
    const std::unique_ptr<ShotSpecification> removed(open->RemoveShot(ShotOf(0, 1)));
    auto* const added = new ShotSpecification(CameraAt(1));
    open->AddShot(added);
    EXPECT_FALSE(board.GetSequenceForShot(removed.get()));
    EXPECT_FALSE(board.GetSequenceForShot(added));

    // The size does not change, but setting it makes the next frame lay out the slides again, and
    // with that the added shot becomes known.
    board.SetViewportSize(TestHost::width, TestHost::height);
    host.Draw();
    EXPECT_EQ(board.GetSequenceForShot(added), open);
    EXPECT_EQ(board.GetSequenceForShot(ShotOf(0, 0)), open);
}

TEST_F(StripTest, AShotHasAMenuWhileItCanBeEdited)
{
    LoadOpen({2});
    Move(ShotSlide(1));
    // The pixel given to the right button is not where the shot lies. What counts is the last
    // move, as it is for the menu.
    EXPECT_TRUE(board.OnRightMouseDown(0, 0) && board.OpenMenu());
    EXPECT_EQ(board.GetShotForOpenMenu(), ShotOf(0, 1));
    // With two shots in the sequence this is the blank slide.
    Move(ShotSlide(2));
    EXPECT_FALSE(board.OnRightMouseDown(0, 0) || board.OpenMenu() || board.GetShotForOpenMenu());

    board.SetMode(Storyboard::MODE_PLAYBACK_ONLY);
    Move(ShotSlide(1));
    EXPECT_FALSE(board.OnRightMouseDown(0, 0) || board.OpenMenu());
    EXPECT_THAT(host.renderer.menus, ElementsAre(ID_MENU_STORYBOARD_SHOT));
}

TEST_F(StripTest, AGrabbedShotFollowsThePointerAndMarksWhereItWouldLand)
{
    LoadOpen({3});
    board.OnKeyDown(ID_KEY_CTRL);
    Press(ShotSlide(0));
    EXPECT_TRUE(Move({100, 210}));
    // Here the shot would land where it already is, so no bar is shown.
    EXPECT_THAT(Columns(ID_TEX_ShotBar), IsEmpty());

    Move({170, 210});
    // The bar stands between b at 133 and c at 203, half a distance from either: 133 + 35 = 168.
    EXPECT_THAT(Columns(ID_TEX_ShotBar), ElementsAre(168));
    std::vector<Vector2> faded;
    for (const DrawnIcon& icon : host.Draw().icons) {
        // The grabbed shot is faded both in its old place and in the picture at the pointer, with
        // two icons for each.
        if (icon.opacity == 0.4) {
            faded.push_back(icon.bounds.center);
        }
    }
    // An icon 9.5 pixels below the slide's centre, 197, is also 9.5 below the pointer at 210: the
    // picture is centred on the pointer.
    EXPECT_THAT(faded, ElementsAre(Vector2(63, 206.5), Vector2(63, 173), Vector2(170, 219.5), Vector2(170, 186)));
    EXPECT_EQ(board.GetTooltip(), L"");
    host.Settle();

    board.CancelGesture();
    EXPECT_FALSE(board.DraggingStoryBoardItem() || Release({170, 210}));
    EXPECT_EQ(Outline(), L"A(a b c)");
}

// The picture of the grabbed slide is the last of its row, and so lies on top of what it passes over.
TEST_F(StripTest, AGrabbedSequenceCoversTheBlankSlide)
{
    Load({1, 1});
    board.OnKeyDown(ID_KEY_CTRL);
    Press(SequenceSlide(0));
    Move({330, 94});
    const DrawnFrame& frame = host.Draw();
    EXPECT_FALSE(frame.Image(ID_TEX_newSlideHighlight));
    EXPECT_THAT(Columns(ID_TEX_newSlide), ElementsAre(362));
    // Half a slide distance before the blank slide, which is the end of the story.
    EXPECT_THAT(Columns(ID_TEX_SetBar), ElementsAre(362 - 67));
    Release({330, 94});
    EXPECT_EQ(Outline(), L"B(b) A(a)");
}

// The right stack is drawn from its bottom before the others. The picture of a shot grabbed there is not, as the
// shots that it passes over would hide it.
TEST_F(StripTest, AGrabbedShotOfTheRightStackLiesAboveTheShotsThatItPassesOver)
{
    LoadOpen({12});
    board.OnKeyDown(ID_KEY_CTRL);
    Press({760, 180});
    Move({400, 230});
    std::vector<double> shots;
    for (const DrawnIcon& icon : host.Draw().Icons(IconKind::Thumbnail)) {
        // Shots are told from sequences by the size of their pictures.
        if (icon.size == Vector2(62, 45)) {
            shots.push_back(icon.bounds.center.x);
        }
    }
    // Twelve shots and the picture of the grabbed one.
    ASSERT_EQ(shots.size(), 13U);
    EXPECT_THAT(std::vector(shots.begin(), shots.begin() + 2), ElementsAre(730, 727));
    // The press was 30 pixels to the right of l, which is centred at 730, but the picture is
    // centred on the pointer all the same.
    EXPECT_EQ(shots.back(), 400);
    EXPECT_EQ(shots.end()[-2], ColumnOf(L"j"));
}

TEST_F(StripTest, AHiddenStripHasNothingUnderThePointerAndNoPress)
{
    LoadOpen({2});
    board.OnKeyDown(ID_KEY_CTRL);
    Press(ShotSlide(0));
    Move(ShotSlide(2));
    board.SetVisible(false);
    EXPECT_FALSE(board.IsMouseInRegion() || board.DraggingStoryBoardItem() || board.OpenMenu());
    EXPECT_TRUE(host.Draw().IsEmpty());
    EXPECT_EQ(host.renderer.LoadedImageCount(), 0);

    board.SetVisible(true);
    // Showing what is already shown is no news: "shown" is heard once.
    board.SetVisible(true);
    EXPECT_EQ(host.renderer.LoadedImageCount(), 49);
    EXPECT_FALSE(board.IsMouseInRegion());
    Click(ShotSlide(1));
    Click(closeButton);
    EXPECT_EQ(listener.Heard(), "hidden shown 19 6 hidden");
    EXPECT_FALSE(board.IsMouseInRegion() || editor.GetShot());
}

// Its images are loaded last, so a host that draws at once when it hears of the strip draws none of it yet.
TEST_F(StripTest, AHostThatDrawsTheMomentTheStripIsShownIsAskedToDrawAgain)
{
    Load({2});
    board.SetVisible(false);
    host.Settle();
    listener.onNews = [this](const std::string& news) {
        if (news == "shown") {
            host.Draw();
            // Takes back the request made so far, so that the one found after SetVisible must have
            // been made later.
            host.engine.redrawWanted = false;
        }
    };
    board.SetVisible(true);
    EXPECT_TRUE(host.engine.redrawWanted);
    EXPECT_TRUE(host.Draw().Image(ID_TEX_titlebar_blank_tall));
}

TEST_F(StripTest, ASteadyFrameAllocatesNothingAndAsksForNothing)
{
    LoadOpen({20, 2});
    const auto expectSteady = [&] {
        // The first frame after a change may still allocate and make icons, so it is run before
        // counting.
        host.Frame();
        // Recording what is drawn would itself allocate.
        host.renderer.recording = false;
        const int iconsMade = host.renderer.iconsMade;
        const long allocations = CountAllocations([&] { host.Run(0.25); });
        EXPECT_TRUE(allocations == 0 || !canCountAllocations) << allocations;
        EXPECT_EQ(host.renderer.iconsMade, iconsMade);
        // A still strip asks for no further frame, even with a slide in hand. Playback keeps
        // asking.
        EXPECT_EQ(host.engine.redrawWanted, board.IsPlayingBack());
    };
    expectSteady();

    board.OnKeyDown(ID_KEY_CTRL);
    Press(ShotSlide(0));
    Move(ShotSlide(3));
    expectSteady();
    board.CancelGesture();
    Press(SequenceSlide(1));
    Move(SequenceSlide(2) - Vector2(30, 0));
    expectSteady();
    board.CancelGesture();

    // A fade adds the cover to what is drawn while playing, so that it is counted too.
    ShotOf(0, 0)->SetTransitionType(ShotSpecification::TRANSITION_TYPE_FADE_BLACK);
    board.PlaybackStory(story);
    expectSteady();
}

TEST_F(StripTest, PicturesMoveToANewRenderer)
{
    LoadOpen({2});
    {
        TestRenderer other(host.engine);
        board.SetRenderer(&other);
        board.Draw();
        EXPECT_TRUE(host.renderer.HoldsNothing());
        // Two icons for each of the three pictures, those of the sequence and its two shots.
        EXPECT_EQ(other.drawn.icons.size(), 6U);
        // The second renderer ends with this block, so the board is taken off it first.
        board.SetRenderer(nullptr);
    }
    // Drawing without a renderer does nothing, and then there is nothing under the pointer either.
    board.Draw();
    EXPECT_EQ(TooltipAt(playButton), L"");
}

TEST_F(StripTest, DestroyGivesEverythingBackAndCreateStartsAnew)
{
    LoadOpen({2});
    Click(ShotSlide(0));
    board.PreviewShot(ShotOf(0, 1), true);
    listener.Heard();
    // Destroying twice is allowed and succeeds both times, but it is heard once.
    EXPECT_TRUE(board.Destroy() && board.Destroy());
    EXPECT_EQ(listener.Heard(), "stopped hidden");
    EXPECT_TRUE(host.renderer.HoldsNothing());
    EXPECT_FALSE(board.GetStory() || editor.GetShot() || host.engine.IsShotActive() || Press(ShotSlide(0)));
    host.Settle();

    board.Create();
    board.SetVisible(true);
    // The board starts with an empty story, so the blank slide stands in the first place.
    EXPECT_THAT(Columns(ID_TEX_newSlide), ElementsAre(94));
}

} // namespace
} // namespace Orvanto::Testing
