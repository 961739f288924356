// The order in which the strip asks the host for its pictures and gives them back, and that a host's subclass takes
// part in the layout and the drawing through the protected operations.

#include "StoryboardFixture.h"

#include <functional>
#include <set>
#include <string>

namespace Orvanto::Testing {
namespace {

// Turns each wide character into a char by itself, with no encoding step, which is enough for the
// one-letter names that these tests compare.
std::string Narrow(const std::wstring& text)
{
    return {text.begin(), text.end()};
}

// A blank slide has no sequence and gets the empty name, so its trace line ends after the
// operation, as in "Storyboard::DrawSequenceDisplayElement".
std::wstring NameOf(const Storyboard::DisplayElement& element)
{
    return element.sequence ? element.sequence->GetName() : L"";
}

std::wstring NameOf(const Storyboard::ShotDisplayElement& element)
{
    return element.shot ? element.shot->GetName() : L"";
}

/// Writes each protected operation that the storyboard calls on itself, as "Storyboard::UpdateSequence A" with the
/// name of what it is about, and does nothing in place of those lines that are in `skipped`.
class TracingStoryboard : public Storyboard {
public:
    // Not owned. While it is null nothing is written, but `skipped` already counts, so a case can
    // leave out operations during its setup without recording them.
    CallLog* log = nullptr;
    // Holds whole lines as `Pass` builds them. "Storyboard::CreateTextLabel a" skips the label of
    // shot a and still lets the one of sequence A be made.
    std::set<std::string> skipped;
    float fadeHalfTime = 0;          ///< Above 0: every shot fades to white over this long.
    double sequenceLabelOpacity = 1; ///< Given to each name of a sequence that the host makes.

protected:
    void GetFadeTransition(ShotSpecification* shot, float& halfTime, float& level) override
    {
        // The base class answers first, and its values are replaced only when the test sets a
        // fade. This override does not go through `Pass`, so it leaves no line in the trace and
        // cannot be skipped.
        Storyboard::GetFadeTransition(shot, halfTime, level);
        if (fadeHalfTime > 0) {
            halfTime = fadeHalfTime;
            level = 1;
        }
    }

    void UpdateTitleBarRegion(bool& changed, bool& inRegion) override
    {
        // When skipped, `changed` and `inRegion` keep the values that the caller passed in.
        if (Pass("UpdateTitleBarRegion", L"")) {
            Storyboard::UpdateTitleBarRegion(changed, inRegion);
        }
    }

    // `Pass` has to stand left of the &&: the line is then written ahead of those of nested
    // operations, and a skipped call returns false without reaching the base class.
    bool UpdateStory(Story* shown) override { return Pass("UpdateStory", L"") && Storyboard::UpdateStory(shown); }

    /// Also writes what it reports, as "Reported UpdateSequence A 1".
    bool UpdateSequence(Story* shown, Sequence* sequence, float direction) override
    {
        // The storyboard also calls this with a null sequence, after the real ones, for the blank
        // slide. Its lines carry no name.
        const std::wstring name = sequence ? sequence->GetName() : L"";
        const bool changed = Pass("UpdateSequence", name) && Storyboard::UpdateSequence(shown, sequence, direction);
        if (log) {
            // Written after the base class returns, so the lines of nested operations lie between
            // "Storyboard::UpdateSequence A" and "Reported UpdateSequence A 1". The space belongs
            // to the name, which gives "Reported UpdateSequence 0" for a null sequence.
            log->Add("Reported UpdateSequence " + (name.empty() ? "" : Narrow(name) + " ") + (changed ? "1" : "0"));
        }
        return changed;
    }

    bool SetShotElementPositionAndStacking(int rightLimit, const DisplayElement& sequenceElement,
                                           const Sequence* sequence, ShotSpecification* shot, const Box2& natural,
                                           Box2& placed, std::size_t index, ShotDisplayElement& element) override
    {
        // A skipped call reports false and leaves `placed` and `element` as they came in. The shot
        // must not be null, since its name is read before anything else.
        return Pass("SetShotElementPositionAndStacking", shot->GetName()) &&
               Storyboard::SetShotElementPositionAndStacking(rightLimit, sequenceElement, sequence, shot, natural,
                                                             placed, index, element);
    }

    void SetDraggingSequenceElement(DisplayElement& element, DynamicIcon2D* thumbnail, Box2& thumbnailBounds,
                                    DynamicIcon2D* label, Box2& labelBounds) override
    {
        if (Pass("SetDraggingSequenceElement", NameOf(element))) {
            Storyboard::SetDraggingSequenceElement(element, thumbnail, thumbnailBounds, label, labelBounds);
        }
    }

    void SetDraggingShotElement(ShotDisplayElement& element, DynamicIcon2D* thumbnail, Box2& thumbnailBounds,
                                Box2& labelBounds) override
    {
        if (Pass("SetDraggingShotElement", NameOf(element))) {
            Storyboard::SetDraggingShotElement(element, thumbnail, thumbnailBounds, labelBounds);
        }
    }

    void SetSequenceElementThumbnailAndTextLabel(Sequence* sequence, DisplayElement& element) override
    {
        if (Pass("SetSequenceElementThumbnailAndTextLabel", sequence->GetName())) {
            Storyboard::SetSequenceElementThumbnailAndTextLabel(sequence, element);
        }
    }

    DynamicIcon2D* GetSequenceElementThumbnail(Sequence* sequence, const DisplayElement& element, Box2& bounds) override
    {
        // Null stands for "no picture" in this and the other operations that return an icon, so a
        // skipped line looks to the storyboard like a picture that could not be had.
        return Pass("GetSequenceElementThumbnail", sequence->GetName())
                   ? Storyboard::GetSequenceElementThumbnail(sequence, element, bounds)
                   : nullptr;
    }

    DynamicIcon2D* GetSequenceElementTextLabel(Sequence* sequence, const DisplayElement& element, Box2& bounds) override
    {
        return Pass("GetSequenceElementTextLabel", sequence->GetName())
                   ? Storyboard::GetSequenceElementTextLabel(sequence, element, bounds)
                   : nullptr;
    }

    DynamicIcon2D* GetShotElementThumbnail(ShotSpecification* shot, const ShotDisplayElement& element,
                                           Box2& bounds) override
    {
        return Pass("GetShotElementThumbnail", shot->GetName())
                   ? Storyboard::GetShotElementThumbnail(shot, element, bounds)
                   : nullptr;
    }

    DynamicIcon2D* GetShotElementTextLabel(ShotSpecification* shot, const ShotDisplayElement& element,
                                           Box2& bounds) override
    {
        return Pass("GetShotElementTextLabel", shot->GetName())
                   ? Storyboard::GetShotElementTextLabel(shot, element, bounds)
                   : nullptr;
    }

    DynamicIcon2D* CreateThumbnail(ShotSpecification* shot, int width, int height) override
    {
        // Serves sequences as well as shots: a sequence's picture is made from a shot, so the
        // trace of a story with one shot has "Storyboard::CreateThumbnail a" twice, first under
        // sequence A and then under the shot.
        return Pass("CreateThumbnail", shot->GetName()) ? Storyboard::CreateThumbnail(shot, width, height) : nullptr;
    }

    DynamicIcon2D* CreateTextLabel(Sequence* sequence, float fontSize, int width, int height) override
    {
        DynamicIcon2D* const made = Pass("CreateTextLabel", sequence->GetName())
                                        ? Storyboard::CreateTextLabel(sequence, fontSize, width, height)
                                        : nullptr;
        // A skipped label is null, so the opacity is set only on one that was made. The overload
        // for shots leaves the opacity alone.
        if (made) {
            made->SetOpacity(sequenceLabelOpacity);
        }
        return made;
    }

    DynamicIcon2D* CreateTextLabel(ShotSpecification* shot, float fontSize, int width, int height) override
    {
        return Pass("CreateTextLabel", shot->GetName()) ? Storyboard::CreateTextLabel(shot, fontSize, width, height)
                                                        : nullptr;
    }

    void DrawSequenceDisplayElement(DisplayElement& element) override
    {
        if (Pass("DrawSequenceDisplayElement", NameOf(element))) {
            Storyboard::DrawSequenceDisplayElement(element);
        }
    }

    void DrawShotDisplayElement(ShotDisplayElement& element) override
    {
        if (Pass("DrawShotDisplayElement", NameOf(element))) {
            Storyboard::DrawShotDisplayElement(element);
        }
    }

private:
    // Writes the line first and then tells whether the operation may run, so a skipped operation
    // still shows in the trace. With an empty `about` there is no trailing space, and an entry in
    // `skipped` must match that exactly.
    bool Pass(const std::string& operation, const std::wstring& about)
    {
        const std::string line = "Storyboard::" + operation + (about.empty() ? "" : " " + Narrow(about));
        if (log) {
            log->Add(line);
        }
        return !skipped.contains(line);
    }
};

// Declared ahead because the two types need each other: `Case::act` takes the fixture, and the
// fixture's base class takes `Case` as its parameter.
class LayoutOrderTest;

// The table fills this with designated initializers, which must follow the order of the members
// here; a member left out, such as `skipped`, is empty. `act` is a plain function pointer, so its
// lambdas cannot capture and reach everything through the fixture.
struct Case {
    const char* name;
    std::set<std::string> skipped;  ///< Operations that the subclass leaves undone.
    void (*act)(LayoutOrderTest&);  ///< Calls `Log` where the log is to start.
    std::vector<std::string> lines; ///< The names of the lines that are compared, or "Storyboard::" for all of those.
    std::vector<std::string> expected;
};

// GoogleTest finds this by argument-dependent lookup and shows the case's name in its messages in
// place of the raw bytes of the struct.
void PrintTo(const Case& each, std::ostream* out)
{
    *out << each.name;
}

class LayoutOrderTest : public testing::TestWithParam<Case> {
public:
    LayoutOrderTest()
    {
        host.Connect(board);
        host.draw = [this] { board.Draw(); };
        editor.SetStoryboard(&board);
        board.SetShotEditor(&editor);
        board.SetViewportSize(TestHost::width, TestHost::height);
        // Set before `Create`, so the skipped operations are left out from the start. The log is
        // not attached yet, which keeps this setup out of the compared lines.
        board.skipped = GetParam().skipped;
        board.Create();
        board.SetVisible(true);
    }

    /// With the first sequence open.
    void LoadOpen(const std::vector<int>& shotCounts)
    {
        // Each number is the count of shots in one sequence: {1, 1} gives sequences A and B with
        // one shot each.
        board.SetStory(MakeStory(shotCounts));
        Click(StoryboardFixture::SequenceSlide(0));
    }

    /// Makes every picture anew at the next layout.
    void ForgetPictures()
    {
        // The story and the open sequence stay as they are; only the pictures go. The next frame
        // therefore shows the requests for a sequence and its shots together, in one layout.
        board.SetRenderer(nullptr);
        board.SetRenderer(&host.renderer);
    }

    void Log()
    {
        // The host's calls and the subclass's lines go into the same log, so their order relative
        // to each other can be compared: "Storyboard::CreateThumbnail a" comes directly before the
        // host's "CreateThumbnail".
        host.LogCalls();
        board.log = &host.log;
    }

    void Move(const Vector2& to) { board.OnMouseMove(int(to.x), int(to.y)); }

    void Click(const Vector2& at)
    {
        Move(at);
        board.OnLeftMouseDown(int(at.x), int(at.y));
        board.OnLeftMouseUp(int(at.x), int(at.y));
    }

    Sequence* SequenceOf(int index) const { return board.GetStory()->GetSequence(index); }
    ShotSpecification* ShotOf(int sequence, int shot) const { return SequenceOf(sequence)->GetShot(shot); }

    /// The log's lines of these names, in order.
    std::vector<std::string> Lines(const std::vector<std::string>& names) const
    {
        std::vector<std::string> found;
        for (const std::string& line : host.log.calls) {
            // The name is what stands before the first space, or the whole line if there is none.
            // "CreateThumbnail" thus does not pick up "Storyboard::CreateThumbnail a", and
            // "Reported" picks up the result lines by their first word.
            const std::string name = line.substr(0, line.find(' '));
            // "Storyboard::" in `names` stands for every line with that prefix, whatever the
            // operation. Matches are returned as whole lines, with the name of the sequence or
            // shot.
            const bool traced = name.starts_with("Storyboard::") && std::ranges::count(names, "Storyboard::");
            if (traced || std::ranges::count(names, name)) {
                found.push_back(line);
            }
        }
        return found;
    }

    // Members are destroyed in reverse order, so the board goes while the host, whose log it
    // points to, still exists.
    TestHost host;
    TestEditor editor;
    TracingStoryboard board;
};

TEST_P(LayoutOrderTest, TheHostSeesTheCallsInOrder)
{
    GetParam().act(*this);
    EXPECT_THAT(Lines(GetParam().lines), testing::ElementsAreArray(GetParam().expected));
}

// Has to stay above `cases`, which copies it: objects at namespace scope in one file are
// initialized in the order of their definitions.
const std::string defaultCursor = "SetCursorID " + std::to_string(ID_CUR_DEFAULT);

const Case cases[] = {
    {.name = "ClearingGivesBackSequencePicturesThenTheirNamesThenShotPicturesThenTheirNames",
     .act =
         [](LayoutOrderTest& test) {
             // Each kind goes in the order of the shots' addresses, so "a" names the first.
             Story* const story = MakeStory({2});
             ShotSpecification* const a = story->GetSequence(0)->GetShot(0);
             ShotSpecification* const b = story->GetSequence(0)->GetShot(1);
             // Where the two shots lie in memory differs from run to run, so the names are swapped
             // if b has the lower address. `std::less` gives a total order even for pointers to
             // unrelated objects, which the plain < does not promise.
             if (std::less<>()(b, a)) {
                 a->SetName(L"b");
                 b->SetName(L"a");
             }
             // Comes after the renaming, because the labels are made with the names that the shots
             // have then.
             test.board.SetStory(story);
             test.Click(StoryboardFixture::SequenceSlide(0));
             test.Log();
             test.board.ResetToEmptyStory();
         },
     .lines = {"DeleteDynamicIcon"},
     .expected = {"DeleteDynamicIcon", "DeleteDynamicIcon A", "DeleteDynamicIcon", "DeleteDynamicIcon",
                  "DeleteDynamicIcon a", "DeleteDynamicIcon b"}},
    {.name = "ARefreshGivesBackEachOldPictureOnceItsSuccessorIsMade",
     .act =
         [](LayoutOrderTest& test) {
             test.LoadOpen({2});
             // Renamed after its label was made, so the log can tell the new "z" from the old "a";
             // thumbnails are logged without a name. The shot's new label is made before the old
             // one goes back, while the sequence's label A goes back before its new one is made.
             test.ShotOf(0, 0)->SetName(L"z");
             test.Log();
             test.board.RefreshThumbnail(test.SequenceOf(0), test.ShotOf(0, 0));
         },
     .lines = {"CreateThumbnail", "CreateTextLabel", "DeleteDynamicIcon"},
     .expected = {"CreateThumbnail", "DeleteDynamicIcon", "DeleteDynamicIcon", "CreateTextLabel z",
                  "DeleteDynamicIcon a", "DeleteDynamicIcon A", "CreateThumbnail", "CreateTextLabel A"}},
    {.name = "AnOpenSequenceIsPicturedWithItsShotsBeforeTheNextSequence",
     .act =
         [](LayoutOrderTest& test) {
             test.LoadOpen({1, 1});
             test.ForgetPictures();
             test.Log();
             test.host.Draw();
         },
     .lines = {"CreateThumbnail", "CreateTextLabel"},
     .expected = {"CreateThumbnail", "CreateTextLabel A", "CreateThumbnail", "CreateTextLabel a", "CreateThumbnail",
                  "CreateTextLabel B"}},
    {.name = "TheLayoutAndTheDrawingGoThroughTheProtectedOperations",
     .act =
         [](LayoutOrderTest& test) {
             test.LoadOpen({1});
             test.ForgetPictures();
             test.Log();
             // The whole layout comes before the drawing. The blank sequence slide is laid out
             // last but drawn first, and the blank shot slide is drawn at the end.
             test.host.Draw();
         },
     .lines = {"Storyboard::", "CreateThumbnail", "CreateTextLabel"},
     .expected = {"Storyboard::UpdateStory",
                  "Storyboard::UpdateSequence A",
                  "Storyboard::SetSequenceElementThumbnailAndTextLabel A",
                  "Storyboard::GetSequenceElementThumbnail A",
                  "Storyboard::CreateThumbnail a",
                  "CreateThumbnail",
                  "Storyboard::GetSequenceElementTextLabel A",
                  "Storyboard::CreateTextLabel A",
                  "CreateTextLabel A",
                  "Storyboard::SetDraggingSequenceElement A",
                  "Storyboard::SetShotElementPositionAndStacking a",
                  "Storyboard::GetShotElementThumbnail a",
                  "Storyboard::CreateThumbnail a",
                  "CreateThumbnail",
                  "Storyboard::GetShotElementTextLabel a",
                  "Storyboard::CreateTextLabel a",
                  "CreateTextLabel a",
                  "Storyboard::SetDraggingShotElement a",
                  "Storyboard::UpdateSequence",
                  "Storyboard::UpdateTitleBarRegion",
                  "Storyboard::DrawSequenceDisplayElement",
                  "Storyboard::DrawSequenceDisplayElement A",
                  "Storyboard::DrawShotDisplayElement a",
                  "Storyboard::DrawShotDisplayElement"}},
    {.name = "ASequenceReportsARowBegunForItsSlideAndForItsFirstShot",
     .act =
         [](LayoutOrderTest& test) {
             test.LoadOpen({1, 1, 1});
             // With B open, the two rows begin in different sequences: A reports 1 for its slide,
             // the first in the row of sequences, and B reports 1 for its first shot. C and the
             // blank slide begin no row and report 0.
             test.Click(StoryboardFixture::SequenceSlide(1));
             test.Log();
             test.board.SetViewportSize(TestHost::width, TestHost::height);
             test.host.Draw();
         },
     .lines = {"Reported"},
     .expected = {"Reported UpdateSequence A 1", "Reported UpdateSequence B 1", "Reported UpdateSequence C 0",
                  "Reported UpdateSequence 0"}},
    {.name = "AShotNameThatASubclassDoesNotMakeIsNeitherAskedForNorDrawn",
     .skipped = {"Storyboard::CreateTextLabel a"},
     .act =
         [](LayoutOrderTest& test) {
             // The log starts before the story is loaded, so a request for label a at any moment
             // since then would show. The three drawn icons are the sequence's picture, its name A
             // and the shot's picture.
             test.Log();
             test.LoadOpen({1});
             test.host.Draw();
         },
     .lines = {"CreateTextLabel", "RenderDynamicIcon2D"},
     .expected = {"CreateTextLabel A", "RenderDynamicIcon2D", "RenderDynamicIcon2D A", "RenderDynamicIcon2D"}},
    {.name = "AShotThatASubclassDoesNotDrawIsNotDrawn",
     .skipped = {"Storyboard::DrawShotDisplayElement a"},
     .act =
         [](LayoutOrderTest& test) {
             test.LoadOpen({1});
             test.Log();
             test.host.Draw();
         },
     .lines = {"RenderDynamicIcon2D"},
     .expected = {"RenderDynamicIcon2D", "RenderDynamicIcon2D A"}},
    {.name = "AGrabbedShotThatASubclassMakesNoPictureOfLeavesOnlyTheDimmedSlide",
     .skipped = {"Storyboard::SetDraggingShotElement a"},
     .act =
         [](LayoutOrderTest& test) {
             test.LoadOpen({1});
             // Ctrl has to be down before the press for the shot to be grabbed. The move by 20
             // then starts the drag.
             test.board.OnKeyDown(ID_KEY_CTRL);
             test.Move(StoryboardFixture::ShotSlide(0));
             test.board.OnLeftMouseDown(63, 197);
             test.Move(StoryboardFixture::ShotSlide(0) + Vector2(20, 0));
             test.Log();
             // Four icons are drawn: picture and name of the sequence, then picture and name of
             // the shot's own slide. A picture at the pointer would add more.
             test.host.Draw();
         },
     .lines = {"RenderDynamicIcon2D"},
     .expected = {"RenderDynamicIcon2D", "RenderDynamicIcon2D A", "RenderDynamicIcon2D", "RenderDynamicIcon2D a"}},
    {.name = "TheTitleBarUnderThePointerTakesTheCursor",
     .act =
         [](LayoutOrderTest& test) {
             test.Move(StoryboardFixture::playButton);
             test.Log();
             test.host.Draw();
         },
     .lines = {"SetCursorID"},
     .expected = {defaultCursor}},
    {.name = "ATitleBarThatASubclassDoesNotFindIsNotThere",
     .skipped = {"Storyboard::UpdateTitleBarRegion"},
     .act =
         [](LayoutOrderTest& test) {
             // Same pointer position as in the case before. With the operation skipped the
             // storyboard is not told that the pointer is in the title bar, and the frame sets no
             // cursor.
             test.Move(StoryboardFixture::playButton);
             test.Log();
             test.host.Draw();
         },
     .lines = {"SetCursorID"},
     .expected = {}},
    {.name = "AFadeThatASubclassGivesEveryShotCoversTheStartOfPlayback",
     .act =
         [](LayoutOrderTest& test) {
             Story* const story = MakeStory({1});
             test.board.SetStory(story);
             test.board.fadeHalfTime = 0.5F;
             test.board.PlaybackStory(story);
             test.Log();
             // A frame at 0.1 lies well inside the half time of 0.5, so the fade is still covering
             // the picture and is drawn as one piece of geometry.
             test.host.Frame(0.1);
         },
     .lines = {"RenderGeometry2D"},
     .expected = {"RenderGeometry2D"}},
};

/// The slide and the picture that follows the pointer dim the grabbed sequence's picture, but not its name: the slide
/// shows the name as the host made it, and the picture that follows the pointer a plain copy of it.
TEST(SequenceNameTest, KeepsTheOpacityThatItWasMadeWith)
{
    TestHost host;
    TracingStoryboard board;
    host.Connect(board);
    host.draw = [&] { board.Draw(); };
    board.SetViewportSize(TestHost::width, TestHost::height);
    board.Create();
    // Must precede `SetStory`, because the opacity is given to a label at the moment it is made.
    board.sequenceLabelOpacity = 0.5;
    board.SetStory(MakeStory({1}));
    board.SetVisible(true);

    const Vector2 slide = StoryboardFixture::SequenceSlide(0);
    board.OnKeyDown(ID_KEY_CTRL);
    board.OnMouseMove(int(slide.x), int(slide.y));
    board.OnLeftMouseDown(int(slide.x), int(slide.y));
    board.OnMouseMove(int(slide.x) + 20, int(slide.y));

    std::vector<double> names;
    std::vector<double> pictures;
    for (const DrawnIcon& icon : host.Draw().icons) {
        (icon.kind == IconKind::Thumbnail ? pictures : names).push_back(icon.opacity);
    }
    // These matchers compare doubles exactly, so the opacities must reach the host unrounded.
    EXPECT_THAT(pictures, testing::ElementsAre(0.4, 0.4));
    EXPECT_THAT(names, testing::ElementsAre(0.5, 1));
}

/// Writes down each slide that it draws, as its name ("+" for a blank slide) and the flags that it finds on it.
class FlagReadingStoryboard : public Storyboard {
public:
    std::vector<std::string> drawn;

protected:
    void DrawSequenceDisplayElement(DisplayElement& element) override
    {
        // Noted before the base class draws, so the flags are those that a subclass finds when it
        // takes over the drawing.
        Note(NameOf(element), element, {});
        Storyboard::DrawSequenceDisplayElement(element);
    }

    void DrawShotDisplayElement(ShotDisplayElement& element) override
    {
        Note(NameOf(element), element, {{element.menuOpen, "menuOpen"}});
        Storyboard::DrawShotDisplayElement(element);
    }

private:
    // `flags` is taken by value because the common flags are put in front of the caller's.
    // `menuOpen` exists only on shot slides and so comes from `DrawShotDisplayElement` and ends
    // the line.
    void Note(const std::wstring& name, const DisplayElement& element, std::vector<std::pair<bool, const char*>> flags)
    {
        // This order is the order of the words in the expected lines, as in "A highlighted
        // selected playHot". "ofAnotherStory" appears in none of them, so a slide that points to a
        // story other than the board's fails the comparison.
        flags.insert(flags.begin(), {{element.highlighted, "highlighted"},
                                     {element.selected, "selected"},
                                     {element.playHot, "playHot"},
                                     {element.targetHot, "targetHot"},
                                     {element.dragImage, "dragImage"},
                                     {element.dropBefore, "dropBefore"},
                                     {element.dropAfter, "dropAfter"},
                                     {element.stackedRight, "stackedRight"},
                                     {element.story != GetStory(), "ofAnotherStory"}});
        std::string line = name.empty() ? "+" : Narrow(name);
        for (const auto& [set, flag] : flags) {
            line += set ? std::string(" ") + flag : "";
        }
        drawn.push_back(line);
    }
};

class DrawnFlagsTest : public testing::Test {
public:
    DrawnFlagsTest()
    {
        host.Connect(board);
        host.draw = [this] { board.Draw(); };
        editor.SetStoryboard(&board);
        board.SetShotEditor(&editor);
        board.SetViewportSize(TestHost::width, TestHost::height);
        board.Create();
        board.SetVisible(true);
    }

    /// The slides of the next frame, in the order of drawing.
    std::vector<std::string> Drawn()
    {
        // Cleared first, so slides from earlier frames are not counted; `host.Draw` then reaches
        // the board through the `draw` callback set in the constructor.
        board.drawn.clear();
        host.Draw();
        return board.drawn;
    }

    void Move(const Vector2& to) { board.OnMouseMove(int(to.x), int(to.y)); }
    // Leaves the button down, which a drag needs; `Click` adds the release.
    void Press(const Vector2& at)
    {
        Move(at);
        board.OnLeftMouseDown(int(at.x), int(at.y));
    }
    void Click(const Vector2& at)
    {
        Press(at);
        board.OnLeftMouseUp(int(at.x), int(at.y));
    }

    TestHost host;
    TestEditor editor;
    FlagReadingStoryboard board;
};

TEST_F(DrawnFlagsTest, ASubclassDrawsTheHighlightAndTheHotButtonsFromTheSlide)
{
    board.SetStory(MakeStory({2, 1}));
    Click(StoryboardFixture::SequenceSlide(0));
    // The rows build on each other and cannot be reordered: "playHot" on A comes from the second
    // row and goes in the fourth, when the pointer is back on A, while "targetHot" on B stays from
    // the third row to the last.
    const struct {
        Vector2 pointer;
        std::vector<std::string> drawn;
    } cases[] = {
        {{700, 500}, {"+", "B", "A selected", "a", "b", "+"}},
        {StoryboardFixture::SequenceSlide(0) + StoryboardFixture::toSequencePlay,
         {"+", "B", "A highlighted selected playHot", "a", "b", "+"}},

        // A slide that the pointer leaves keeps its buttons' flags, which count only with the highlight, until the
        // pointer is on it again.
        {StoryboardFixture::SequenceSlide(1) + StoryboardFixture::toSequenceTarget,
         {"+", "B highlighted targetHot", "A selected playHot", "a", "b", "+"}},
        {StoryboardFixture::SequenceSlide(0), {"+", "B targetHot", "A highlighted selected", "a", "b", "+"}},
        {StoryboardFixture::ShotSlide(1), {"+", "B targetHot", "A selected", "a", "b highlighted", "+"}},
        {StoryboardFixture::ShotSlide(0) + StoryboardFixture::toShotPlay,
         {"+", "B targetHot", "A selected", "a highlighted playHot", "b", "+"}},
        {StoryboardFixture::ShotSlide(2), {"+", "B targetHot", "A selected", "a playHot", "b", "+ highlighted"}},
    };
    for (const auto& [pointer, drawn] : cases) {
        Move(pointer);
        EXPECT_THAT(Drawn(), testing::ElementsAreArray(drawn)) << pointer.x << ", " << pointer.y;
    }

    // The menu belongs to the slide under the pointer, so the pointer goes to b first.
    Move(StoryboardFixture::ShotSlide(1));
    EXPECT_TRUE(board.OpenMenu());
    EXPECT_THAT(Drawn(), testing::Contains("b highlighted menuOpen"));
}

TEST_F(DrawnFlagsTest, ASubclassDrawsTheDropMarksAndTheDragPictureFromTheSlides)
{
    board.SetStory(MakeStory({3}));
    Click(StoryboardFixture::SequenceSlide(0));
    board.OnKeyDown(ID_KEY_CTRL);
    // Pressed without a release: a stays grabbed through both moves below, until the button goes
    // up at the end.
    Press(StoryboardFixture::ShotSlide(0));

    // The picture at the pointer is the slide under it. Between b and c the mark lies on b, which covers c; before
    // the blank slide, on the blank one.
    Move({170, 210});
    EXPECT_THAT(Drawn(), ElementsAre("+", "A selected", "a", "b dropAfter", "c", "a highlighted dragImage", "+"));
    Move({238, 210});
    // The grabbed shot keeps its place in the row without a highlight; the highlight is on the
    // picture at the pointer, which is drawn after the shots but before the blank slide.
    EXPECT_THAT(Drawn(), ElementsAre("+", "A selected", "a", "b", "c", "a highlighted dragImage", "+ dropBefore"));
    EXPECT_TRUE(board.OnLeftMouseUp(238, 210));
    // Dropped before the blank slide, a moves from first to last, which turns a b c into b c a.
    EXPECT_EQ(Outline(*board.GetStory()), L"A(b c a)");
}

// GoogleTest takes only letters, digits and underscores in these names and wants them unique, so
// `Case::name` has to be written as one word.
INSTANTIATE_TEST_SUITE_P(Storyboard, LayoutOrderTest, testing::ValuesIn(cases),
                         [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

} // namespace
} // namespace Orvanto::Testing
