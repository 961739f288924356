/*
 * Exercises a history of camera views, each with a thumbnail, and the timeline that scrubs through
 * them. A move is recorded by a begin and end pair, and its result is read from the views left in
 * the list, the notifications the observer gathered and the number of live icons. The second
 * fixture opens the timeline, slides a pointer along it and reads back the blended view, the
 * bracket and the drawn frame. An open timeline refuses new records, so tests close it before they
 * record again.
 */
#include "support/Allocations.h"
#include "support/Matchers.h"
#include "support/TestHost.h"

#include <Orvanto/interaction/RendererHandles.h>
#include <Orvanto/interaction/RewindHistory.h>

#include <climits>
#include <utility>

namespace Orvanto::Testing {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// The view from `10 + number` units away, so that a camera tells its number and a blend its place between two.
CameraParameters View(double number)
{
    CameraParameters camera = StandardCamera();
    camera.eye.z += number;
    return camera;
}

double NumberOf(const CameraParameters& camera)
{
    // Undoes View for an eye that stays on the z axis: z = 12.75 gives 2.75.
    return camera.eye.z - StandardCamera().eye.z;
}

CameraParameters ViewAwayFromScene(double number)
{
    CameraParameters camera = View(number);
    camera.target.z = 1000;
    return camera;
}

class Chronicle : public RewindHistoryObserver {
public:
    explicit Chronicle(RewindHistory& history) : RewindHistoryObserver(&history) { history.AddObserver(this); }

    void OnCurrentElementChanged(int index) override { Note("current " + std::to_string(index)); }
    void OnElementAdded(int index, const CameraParameters&) override { Note("added " + std::to_string(index)); }
    void OnElementUpdated(int index, const CameraParameters&) override { Note("updated " + std::to_string(index)); }
    void OnElementRemoved(int index) override { Note("removed " + std::to_string(index)); }
    void OnHistoryCleared() override { Note("cleared"); }
    void OnTimelineClosed() override { Note("closed"); }
    void OnTimelineOpened() override { Note("opened"); }

    void OnTimelineSlid(int index, double weight) override
    {
        Note("slid " + std::to_string(index) + " " + std::to_string(std::lround(weight * 100)) + "%");
    }

    std::vector<std::string> Take() { return std::exchange(events, {}); }

    /// Called once, at the event after the next `patience` ones.
    std::function<void()> reaction;
    int patience = 0;

private:
    void Note(const std::string& event)
    {
        events.push_back(event);
        // With a patience of 2 the third event fires. The reaction is emptied before it runs, so
        // the events it causes cannot start it again, and an empty reaction tells the test that it
        // did run.
        if (reaction && patience-- == 0) {
            std::exchange(reaction, nullptr)();
        }
    }

    std::vector<std::string> events;
};

class RewindHistoryTest : public testing::Test {
protected:
    RewindHistoryTest()
    {
        host.Connect(history);
        history.SetViewportSize(TestHost::width, TestHost::height);
        history.SetThumbnailSize(76);
        history.SetThumbnailGapSize(4);
    }

    bool Record(const CameraParameters& from, const CameraParameters& to)
    {
        const bool begun = history.BeginElementRecord(from);
        // Ends the record even if its start was refused, so none is left open for the next call.
        return history.EndElementRecord(to) && begun;
    }

    /// Leaves the views numbered from 0, with the last one current.
    void Fill(int count)
    {
        history.ClearHistory();
        // The first record adds both of its views and each later one adds its end, because its
        // start is already the current view. A count of 1 would leave the history empty.
        for (int i = 1; i < count; ++i) {
            Record(View(i - 1), View(i));
        }
        chronicle.Take();
    }

    std::vector<double> Views() const
    {
        std::vector<double> numbers;
        CameraParameters camera;
        for (int i = 0; history.GetElementCamera(i, camera); ++i) {
            numbers.push_back(NumberOf(camera));
        }
        return numbers;
    }

    TestHost host;
    RewindHistory history;
    Chronicle chronicle{history};
};

TEST_F(RewindHistoryTest, RewindingReturnsToTheRecordedViews)
{
    CameraParameters camera;
    EXPECT_EQ(history.GetCurrentElementIndex(), -1);
    EXPECT_FALSE(history.ShiftBackOneElement() || history.ShiftForwardOneElement());
    EXPECT_FALSE(history.GetTransitionCamera(camera) || history.GetInterpolatedCamera(camera));

    EXPECT_TRUE(Record(View(0), View(1)));
    EXPECT_TRUE(Record(View(1), View(2)));
    EXPECT_FALSE(history.ShiftForwardOneElement());
    for (const int number : {1, 0}) {
        ASSERT_TRUE(history.ShiftBackOneElement() && history.GetTransitionCamera(camera));
        EXPECT_THAT(camera, IsSameView(View(number)));
        EXPECT_THAT(host.renderer.Describe(history.GetElementThumbnail(number))->camera, IsSameView(camera));
    }
    EXPECT_FALSE(history.ShiftBackOneElement());
    EXPECT_TRUE(history.ShiftForwardOneElement());
    EXPECT_TRUE(history.SetCurrentElementIndex(1));
    EXPECT_FALSE(history.SetCurrentElementIndex(3) || history.SetCurrentElementIndex(-1));
    EXPECT_THAT(chronicle.Take(), ElementsAre("added 0", "added 1", "added 2", "current 1", "current 0", "current 1"));
}

TEST_F(RewindHistoryTest, MoveThatChangesNothingAddsNothing)
{
    CameraParameters leaning = View(0);
    // The view runs along z, so the z part of up does not turn the picture and this counts as the
    // same view.
    leaning.up = {0, 3, 2};
    EXPECT_TRUE(Record(View(0), leaning));
    EXPECT_EQ(history.GetElementCount(), 1);

    leaning.autoProjection = true;
    Record(View(0), leaning);
    EXPECT_EQ(history.GetElementCount(), 2);

    history.SetOrvanto(nullptr);
    Record(leaning, leaning);
    EXPECT_EQ(history.GetElementCount(), 3);
}

TEST_F(RewindHistoryTest, MoveFromTheMiddleDropsTheNewerViews)
{
    Fill(5);
    history.SetCurrentElementIndex(2);
    // View 7 is not where element 2 stands, so it takes that element's place once the newer ones
    // are gone, last first; then 8 is added.
    Record(View(7), View(8));
    EXPECT_THAT(Views(), ElementsAre(0, 1, 7, 8));
    EXPECT_THAT(chronicle.Take(), ElementsAre("current 2", "removed 4", "removed 3", "updated 2", "added 3"));
    EXPECT_EQ(host.renderer.LiveIconCount(), 4);
}

TEST_F(RewindHistoryTest, ViewOfNothingIsNotKeptBehindANewerOne)
{
    Fill(2);
    Record(View(1), ViewAwayFromScene(2));
    Record(ViewAwayFromScene(2), ViewAwayFromScene(3));
    EXPECT_FALSE(history.UpdateCurrentElement(ViewAwayFromScene(4)) || history.UpdateLastElement(ViewAwayFromScene(4)));
    EXPECT_THAT(Views(), ElementsAre(0, 1, 3));
    EXPECT_THAT(chronicle.Take(), ElementsAre("added 2", "removed 2", "added 2"));
}

TEST_F(RewindHistoryTest, RecordRefusedAtItsStartIsRefusedAtItsEnd)
{
    history.SetRecordEnabled(false);
    EXPECT_FALSE(history.BeginElementRecord(View(0)));
    history.SetRecordEnabled(true);
    EXPECT_FALSE(history.EndElementRecord(View(1)));
    EXPECT_THAT(Views(), IsEmpty());
    EXPECT_TRUE(Record(View(1), View(2)));
}

TEST_F(RewindHistoryTest, OldestViewsMakeRoom)
{
    Fill(100);
    // The limit is 100 by default. Room is made before the new view goes in, so the current index
    // drops to 98 first.
    Record(View(99), View(100));
    EXPECT_THAT(chronicle.Take(), ElementsAre("removed 0", "current 98", "added 99"));

    // Zero means no limit: the record below takes the count from 100 to 101. UINT_MAX would be -1
    // as an int and must not trim anything.
    history.SetMaxHistorySize(0);
    Record(View(100), View(101));
    history.SetMaxHistorySize(UINT_MAX);
    EXPECT_EQ(history.GetElementCount(), 101);
    history.SetMaxHistorySize(3);
    EXPECT_THAT(Views(), ElementsAre(99, 100, 101));
    EXPECT_EQ(history.GetCurrentElementIndex(), 2);

    chronicle.Take();
    EXPECT_EQ(history.RemoveHistoryElements(-1), 0);
    EXPECT_EQ(history.RemoveHistoryElements(7), 3);
    EXPECT_THAT(chronicle.Take(), ElementsAre("cleared"));
    EXPECT_TRUE(host.renderer.HoldsNothing());
}

TEST_F(RewindHistoryTest, ViewsCanBeReplacedInPlace)
{
    EXPECT_FALSE(history.UpdateCurrentElement(View(5)) || history.UpdateLastElement(View(5)));
    Fill(3);
    EXPECT_TRUE(history.UpdateLastElement(View(2)));
    EXPECT_TRUE(history.UpdateLastElement(View(5)));
    EXPECT_EQ(history.GetElementThumbnail(2), nullptr);

    history.ShiftBackOneElement();
    EXPECT_FALSE(history.UpdateLastElement(View(6)));
    EXPECT_TRUE(history.UpdateCurrentElement(View(6)));
    EXPECT_THAT(Views(), ElementsAre(0, 6));
    EXPECT_THAT(chronicle.Take(), ElementsAre("updated 2", "current 1", "removed 2", "updated 1"));
}

TEST_F(RewindHistoryTest, ThumbnailsAreTakenOverResizedAndMadeAgain)
{
    host.renderer.failIcons = true;
    Fill(2);
    host.renderer.failIcons = false;

    DynamicIcon2D* given = host.renderer.CreateTooltip(L"given");
    EXPECT_EQ(history.AddHistoryElement(View(2), given), 2);
    EXPECT_EQ(given->GetWidth(), 76);
    EXPECT_EQ(history.GetElementThumbnail(0), nullptr);
    // Setting the thumbnail that is already there must not free it, and the refused index must
    // leave it with its element.
    EXPECT_TRUE(history.SetElementThumbnail(2, given));
    EXPECT_FALSE(history.SetElementThumbnail(3, given));

    history.UpdateThumbnails();
    history.SetThumbnailSize(32);
    EXPECT_EQ(history.GetElementThumbnail(0)->GetHeight(), 32);
    EXPECT_EQ(host.renderer.LiveIconCount(), 3);
    EXPECT_TRUE(history.SetElementThumbnail(2, nullptr));
    EXPECT_EQ(host.renderer.LiveIconCount(), 2);
}

TEST_F(RewindHistoryTest, ObserverMayEmptyTheHistoryAtAnyNotification)
{
    // Each round clears the history one notification later than the last. The loop ends with the
    // round that gives too few notifications to reach the reaction, which is then still set.
    for (int patience = 0; !chronicle.reaction; ++patience) {
        history.SetMaxHistorySize(5);
        Fill(5);
        chronicle.patience = patience;
        chronicle.reaction = [&] { history.ClearHistory(); };

        Record(View(4), ViewAwayFromScene(5));
        Record(View(6), View(7));
        history.SetCurrentElementIndex(2);
        history.UpdateCurrentElement(View(8));
        history.SetMaxHistorySize(2);
        history.OpenTimeline({400, 300}, View(9));
        history.SlideTimeline({330, 300});
        history.CloseTimeline({});
        EXPECT_LT(history.GetCurrentElementIndex(), history.GetElementCount());
        EXPECT_EQ(host.renderer.LiveIconCount(), history.GetElementCount());
    }
}

/// Elements lie 80 pixels apart, so the bracket travels from x = 160 to x = 640.
class RewindTimelineTest : public RewindHistoryTest {
protected:
    RewindTimelineTest()
    {
        // Held as long as the fixture lives, because the test renderer reports images that are
        // drawn while not in use.
        images.Hold(&host.renderer, RewindHistory::timelineImages);
        host.draw = [this] { history.Draw(host.Camera()); };
    }

    void Open(double x = 400)
    {
        CameraParameters present;
        history.GetTransitionCamera(present);
        // The current element is placed under x, so a pointer at p gives the number current - (x -
        // p) / 80 as long as nothing snaps or scrolls.
        history.OpenTimeline({x, 300}, present);
    }

    CameraParameters Blend() const
    {
        CameraParameters camera;
        EXPECT_TRUE(history.GetInterpolatedCamera(camera));
        return camera;
    }

    /// Gives the number of the view that results.
    double SlideTo(double x)
    {
        history.SlideTimeline({x, -50});
        return NumberOf(Blend());
    }

    double BracketX() const { return history.GetBracketPosition().x; }
    double ElementX(int index) const { return history.GetElementThumbnail(index)->GetPosition().x; }

    TextureUses images;
};

TEST_F(RewindTimelineTest, ScrubbingBlendsNeighboursAndClosingKeepsTheNearest)
{
    Fill(4);
    Open();
    EXPECT_NEAR(SlideTo(380), 2.75, 1e-9);
    EXPECT_NEAR(SlideTo(280), 1.5, 1e-9);
    EXPECT_EQ(history.GetBracketPosition(), Vector2(280, 300));

    EXPECT_FALSE(Record(View(8), View(9)) || history.SetCurrentElementIndex(0));
    EXPECT_FALSE(history.UpdateCurrentElement(View(8)) || history.RemoveHistoryElements(1));
    history.CloseTimeline({});
    // At 1.5 elements 1 and 2 are equally near; the lower one is reported and becomes current on
    // closing.
    EXPECT_THAT(chronicle.Take(), ElementsAre("opened", "slid 3 75%", "slid 1 50%", "current 1", "closed"));
    EXPECT_THAT(Views(), ElementsAre(0, 1, 2, 3));
}

TEST_F(RewindTimelineTest, BlendSwingsTheShorterWayAroundTheTarget)
{
    CameraParameters from = StandardCamera();
    CameraParameters to = StandardCamera(PROJECTION_ORTHOGRAPHIC);
    // The eyes lie 10 and 20 units from the target, in the directions (0.6, -0.8) and (-0.6,
    // -0.8). Halfway is 15 units out along -z; the longer way round would pass +z.
    from.eye = {6, 0, -8};
    to.eye = {-12, 0, -16};
    to.auxValue1 = 3;
    to.pivot = {0, 2, 0};
    Record(from, to);
    Open();
    SlideTo(360);

    CameraParameters halfway = StandardCamera(PROJECTION_ORTHOGRAPHIC);
    halfway.eye = {0, 0, -15};
    halfway.auxValue1 = 2;
    halfway.pivot = {0, 1, 0};
    EXPECT_THAT(Blend(), IsSameView(halfway));
    // The projection is not blended. At 360 it is that of the later element, one pixel further
    // left that of the earlier.
    SlideTo(359);
    EXPECT_EQ(Blend().projection, PROJECTION_PERSPECTIVE);
}

TEST_F(RewindTimelineTest, BracketSnapsWithin4PixelsAndLetsGoAt16)
{
    Fill(3);
    Open();
    // The order matters, since each step starts from the last. From 400 the bracket still holds at
    // 385, 15 pixels off, and is free at 384. Then 396 is 4 pixels away and stays free, while 397
    // and 322 are close enough to snap.
    for (const auto& [pointer, bracket] : {std::pair(385, 400), {384, 384}, {396, 396}, {397, 400}, {322, 320}}) {
        SlideTo(pointer);
        EXPECT_EQ(BracketX(), bracket);
        EXPECT_TRUE(host.Draw().Image(bracket % 80 == 0 ? ID_TEX_GDbracketS : ID_TEX_GDbracket)) << pointer;
    }

    history.SetSnappingEnabled(false);
    SlideTo(321);
    EXPECT_EQ(BracketX(), 321);
    EXPECT_TRUE(host.Draw().Image(ID_TEX_GDbracket));
}

TEST_F(RewindTimelineTest, StripScrollsAtTheEdgeUntilItsEndShows)
{
    Fill(10);
    history.SetSnappingEnabled(false);
    Open();
    SlideTo(110);
    // The pointer is 50 pixels past the stop at 160, so the strip moves right by those 50 and
    // takes element 9 from 400 to 450.
    EXPECT_EQ(BracketX(), 160);
    EXPECT_EQ(ElementX(9), 450);

    SlideTo(-1e6);
    EXPECT_EQ(SlideTo(-1e6), 0);
    EXPECT_EQ(ElementX(0), 160);
    EXPECT_EQ(BracketX(), 160);
    // The overshoot is not stored up: 20 pixels back move the bracket at once, and 20 / 80 = 0.25.
    EXPECT_NEAR(SlideTo(-1e6 + 20), 0.25, 1e-9);

    SlideTo(1e6);
    EXPECT_EQ(SlideTo(1e6), 9);
    EXPECT_EQ(ElementX(9), 640);
    EXPECT_EQ(BracketX(), 640);
}

TEST_F(RewindTimelineTest, WhileScrollingTheElementSnapsToTheBracket)
{
    Fill(10);
    Open();
    SlideTo(82);
    EXPECT_EQ(BracketX(), 160);
    // 78 pixels past the stop would put element 5 at 80 + 78 = 158, near enough to pull the strip
    // on to 160. At 50 the strip has moved 110 and element 5 is at 190, without the pull.
    EXPECT_EQ(ElementX(5), 160);
    SlideTo(50);
    EXPECT_EQ(ElementX(5), 190);
}

TEST_F(RewindTimelineTest, ViewLeftBetweenTwoElementsIsRemembered)
{
    const auto leaveAt = [&](double x) {
        Fill(4);
        Open();
        SlideTo(x);
        history.CloseTimeline({});
    };
    for (const double x : {260, 300}) {
        SCOPED_TRACE(x);
        // Gives 1.25 and 1.75, so the nearest element is 1 in one round and 2 in the other, yet
        // both must step to the same neighbours.
        const double number = 3 - (400 - x) / 80;
        leaveAt(x);
        Open(500);
        EXPECT_NEAR(SlideTo(500), number, 1e-9);
        history.CloseTimeline({});

        EXPECT_TRUE(history.ShiftBackOneElement());
        EXPECT_EQ(history.GetCurrentElementIndex(), 1);
        leaveAt(x);
        EXPECT_TRUE(history.ShiftForwardOneElement());
        EXPECT_EQ(history.GetCurrentElementIndex(), 2);
        leaveAt(x);
        // The view in between takes the place of element 2, and element 3 goes.
        Record(View(number), View(9));
        EXPECT_THAT(Views(), ElementsAre(0, 1, number, 9));
    }
}

TEST_F(RewindTimelineTest, StripIsDrawnOverItsBracketWithFramesThatCrossfade)
{
    Fill(2);
    history.SetElementThumbnail(0, nullptr);
    EXPECT_TRUE(host.Draw().passes.empty());
    Open();
    SlideTo(380);

    const DrawnFrame& frame = host.Draw();
    std::vector<std::tuple<TextureID, double, double, double>> drawn;
    for (const DrawnImage& image : frame.images) {
        drawn.emplace_back(image.image, image.bounds.center.x, image.bounds.halfSize.x, image.opacity);
    }
    using testing::FieldsAre;
    EXPECT_THAT(drawn,
                ElementsAre(FieldsAre(ID_TEX_GDbracket, 380, 76, 1), FieldsAre(ID_TEX_GDrewind, 320, 38, 1),
                            FieldsAre(ID_TEX_GDborderI, 320, 38, 0.75), FieldsAre(ID_TEX_GDborderA, 320, 38, 0.25),
                            FieldsAre(ID_TEX_GDborderI, 400, 38, 0.25), FieldsAre(ID_TEX_GDborderA, 400, 38, 0.75)));
    EXPECT_EQ(frame.icons.at(0).bounds.center, Vector2(400, 300));
    // Four images come before it: the bracket and the three of element 0.
    EXPECT_EQ(frame.icons.at(0).order, 4);

    host.renderer.failPasses = true;
    EXPECT_TRUE(host.Draw().IsEmpty());
}

TEST_F(RewindTimelineTest, WithoutWeightsTheCurrentViewStands)
{
    Fill(3);
    history.SetCurrentElementIndex(1);
    EXPECT_THAT(Blend(), IsSameView(View(1)));

    history.SetThumbnailSize(0);
    history.SetThumbnailGapSize(0);
    // Elements now lie 0 pixels apart in an empty viewport, so a weight worked out from that
    // spacing would divide by zero.
    history.SetViewportSize(0, 0);
    Open(0);
    EXPECT_EQ(SlideTo(0), 1);
    host.Draw();
    history.CloseTimeline({});
    EXPECT_EQ(history.GetCurrentElementIndex(), 1);
}

TEST_F(RewindTimelineTest, ViewStaysWholeWhenANeighbourIsGoneOrHasNoOrientation)
{
    Fill(2);
    Open();
    SlideTo(360);
    history.CloseTimeline({});
    // Takes away element 0, one of the two that the view was left between; the other must then
    // count in full, not by half.
    history.RemoveHistoryElements(1);
    EXPECT_THAT(Blend(), IsSameView(View(1)));

    // View(-10) puts the eye on its target. The distance still blends: halfway between 11 and 0 is
    // 5.5, which is number -4.5.
    Record(View(1), View(-10));
    Open();
    EXPECT_NEAR(SlideTo(360), -4.5, 1e-9);
}

TEST_F(RewindTimelineTest, ScrubbingAllocatesNothing)
{
    if (!canCountAllocations) {
        GTEST_SKIP();
    }
    Fill(100);
    Open();
    // The observer builds strings, which would be counted as well.
    history.RemoveObserver(&chronicle);
    host.renderer.recording = false;
    EXPECT_EQ(CountAllocations([&] {
                  SlideTo(100);
                  host.Frame();
              }),
              0);
}

} // namespace
} // namespace Orvanto::Testing
