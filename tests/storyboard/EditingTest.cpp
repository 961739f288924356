/*
 * Edits a story through clicks, drags, keys and direct calls on the board, and reads the result
 * back from the outline, the undo queue, the editor and the drawn frame. The outline A(a b) B(c)
 * stands for two sequences with two shots and one. A click on the slide just past the last
 * sequence or shot adds a new one, while a click on an existing slide opens that sequence or turns
 * the editor to that shot. Many tests end with Undo, to show how many steps the edits put on the
 * queue.
 */
#include "StoryboardFixture.h"

#include <cwchar>
#include <random>

namespace Orvanto::Testing {
namespace {

class EditingTest : public StoryboardFixture {};

TEST_F(EditingTest, ClicksBuildAStoryFromThePresentView)
{
    CameraParameters view = CameraAt(1);
    view.autoProjection = true;
    host.engine.hostCamera = view;
    // The story is empty, so slide 0 is the free one: the click makes a sequence together with its
    // first shot.
    Click(SequenceSlide(0));
    host.SetCamera(StandardCamera(PROJECTION_ORTHOGRAPHIC));
    Click(ShotSlide(1));
    Click(SequenceSlide(1));
    EXPECT_EQ(Outline(), L"Sequence #1(Shot #1 Shot #2) Sequence #2(Shot #1)");
    EXPECT_EQ(listener.Heard(), "7 created 14 created 7 created");
    EXPECT_TRUE(editor.visible && host.Draw().Image(ID_TEX_overlayItemSelect));

    EXPECT_THAT(ShotOf(0, 0)->GetCameraParameters(), IsSameView(view));
    EXPECT_FALSE(ShotOf(0, 0)->GetCameraParameters().autoProjection);
    EXPECT_EQ(ShotOf(0, 0)->GetShotType(), ShotSpecification::SHOT_TYPE_ZOOM_IN);
    EXPECT_EQ(ShotOf(0, 0)->GetInOutDistance(), 8);
    EXPECT_EQ(ShotOf(0, 1)->GetShotType(), ShotSpecification::SHOT_TYPE_PAN_ZOOM);

    // The sequence and its shot go in a single step, and the editor closes with the shot that it
    // held.
    queue.Undo();
    EXPECT_EQ(Outline(), L"Sequence #1(Shot #1 Shot #2)");
    EXPECT_FALSE(editor.visible || editor.GetShot());
    queue.Redo();
    EXPECT_TRUE(editor.visible);
    EXPECT_EQ(editor.GetShot(), ShotOf(1, 0));
}

TEST_F(EditingTest, DraggingWithCtrlReorders)
{
    LoadOpen({3, 1, 1});
    // Slide 3 is the free one after the last shot, c. A drop 30 to its left falls in front of it,
    // so a lands at the end.
    CtrlDrag(ShotSlide(0), ShotSlide(3) - Vector2(30, 0));
    EXPECT_EQ(Outline(), L"A(b c a) B(d) C(e)");
    EXPECT_THAT(host.Draw().Icons(IconKind::Thumbnail)[2].camera, IsSameView(ShotOf(0, 0)->GetCameraParameters()));

    CtrlDrag(SequenceSlide(2), SequenceSlide(0) - Vector2(60, 0));
    EXPECT_EQ(Outline(), L"C(e) A(b c a) B(d)");

    // Beside itself, and away from the row, there is nowhere to drop.
    CtrlDrag(SequenceSlide(1), SequenceSlide(2) - Vector2(60, 0));
    CtrlDrag(SequenceSlide(0), {300, 500});
    // Two steps and no third: the last two drags changed nothing and put nothing on the queue.
    EXPECT_TRUE(queue.Undo() && queue.Undo() && !queue.CanUndo());
    EXPECT_EQ(Outline(), L"A(a b c) B(d) C(e)");
}

TEST_F(EditingTest, DeletingGivesThePicturesBackWithOrWithoutAQueue)
{
    for (UndoQueue* const undo : {&queue, static_cast<UndoQueue*>(nullptr)}) {
        board.SetUndoQueue(undo);
        Load({});
        const int messages = host.renderer.LiveIconCount();
        LoadOpen({2, 1});
        // No shot has been chosen yet, so the key must delete nothing; the outline below still has
        // b and c.
        board.OnKeyDown(ID_KEY_DELETE);
        const WeakPointer<ShotSpecification> first = ShotOf(0, 0);
        Click(ShotSlide(0));
        board.OnKeyDown(ID_KEY_DELETE);
        EXPECT_EQ(Outline(), L"A(b) B(c)");
        // With a queue the deleted shot lives on for Undo; without one it is destroyed and the
        // weak pointer turns null.
        EXPECT_EQ(first != nullptr, undo != nullptr);
        EXPECT_EQ(host.renderer.LiveIconCount(), messages + 6);
        EXPECT_FALSE(editor.GetShot());

        board.DeleteShot(ShotOf(1, 0)); // not open
        // b is the last shot of A, so A goes with it.
        board.DeleteShot(ShotOf(0, 0));
        EXPECT_EQ(Outline(), L"B(c)");
        EXPECT_EQ(host.renderer.LiveIconCount(), messages + 2);
    }
}

TEST_F(EditingTest, ANewShotAtAnOldAddressGetsItsOwnPicture)
{
    LoadOpen({2});
    ShotSpecification* const address = ShotOf(0, 1);
    // Puts a different shot at the same address, where a picture found by address alone would be
    // that of the old shot.
    std::destroy_at(address);
    std::construct_at(address, CameraAt(7));
    EXPECT_FALSE(board.GetThumbnail(address));
    board.SetViewportSize(800, 600);
    EXPECT_THAT(host.Draw().Icons(IconKind::Thumbnail).back().camera, IsSameView(CameraAt(7)));
}

TEST_F(EditingTest, ALongSeriesOfEditsIsUndoneAndRedoneStepByStep)
{
    Load({3, 2, 1});
    // The rows grow over hundreds of edits, and their slides must still be within reach of a
    // click.
    board.SetViewportSize(100'000, 600);
    std::mt19937 random(8);
    std::vector<std::wstring> states{Outline()};
    for (int edit = 0; edit < 400; ++edit) {
        const int sequences = static_cast<int>(story->GetSequenceCount());
        // A value from 0 to the number of sequences. With 3 sequences, 3 means the free slide: the
        // click makes a new sequence and the shot edits below are skipped.
        const int open = static_cast<int>(random() % (sequences + 1));
        if (open == sequences || !board.GetSequenceForShot(ShotOf(open, 0))) {
            Click(SequenceSlide(open));
        }
        if (open < sequences) {
            const int shots = static_cast<int>(story->GetSequence(open)->GetShotCount());
            const Vector2 shot = ShotSlide(static_cast<int>(random() % shots), open);
            // Adding a shot has two chances in five and deleting has one, so the story tends to
            // grow.
            switch (random() % 5) {
            case 0:
                CtrlDrag(shot, ShotSlide(static_cast<int>(random() % (shots + 1)), open) - Vector2(30, 0));
                break;
            case 1:
                CtrlDrag(SequenceSlide(open),
                         SequenceSlide(static_cast<int>(random() % (sequences + 1))) - Vector2(60, 0));
                break;
            case 2:
                Click(shot);
                board.OnKeyDown(ID_KEY_DELETE);
                break;
            default:
                Click(ShotSlide(shots, open));
            }
        }
        // An edit that leaves the outline as it was, such as a drop beside itself, is not a step
        // to undo. The walk back needs exactly one step for each recorded state.
        if (Outline() != states.back()) {
            states.push_back(Outline());
        }
        host.Frame();
    }
    ASSERT_GT(states.size(), 250U);

    // Starts at the last state but one, since the last is what stands now: with 3 states, `step`
    // takes 1 and then 0.
    for (std::size_t step = states.size() - 1; step-- > 0;) {
        ASSERT_TRUE(queue.Undo());
        ASSERT_EQ(Outline(), states[step]);
    }
    EXPECT_FALSE(queue.CanUndo());
    for (std::size_t step = 1; step < states.size(); ++step) {
        ASSERT_TRUE(queue.Redo());
        ASSERT_EQ(Outline(), states[step]);
        host.Draw();
    }
}

TEST_F(EditingTest, CommandsForAnEarlierStoryAreHarmless)
{
    struct Counter : UndoCommand {
        explicit Counter(int& count) : count(count) {}
        void Do() override { ++count; }
        void Undo() override { --count; }
        int& count;
    };
    int count = 0;
    LoadOpen({1, 1});
    // This command is tied to no story, so its count shows that Undo and Redo still run through
    // the queue to its far end.
    queue.Add(new Counter(count), true);
    board.CreateShot(story->GetFirstSequence());
    board.MoveShot(ShotOf(0, 1), ShotOf(0, 0));
    board.MoveSequence(story->GetSequence(1), story->GetSequence(0));
    board.DeleteShot(ShotOf(1, 0));
    board.DeleteShot(ShotOf(1, 0));

    // From here the queued edits belong to a story that has been replaced, and running them must
    // leave the new one at A(a b).
    LoadOpen({2});
    board.SetStory(story);
    board.SetStory(nullptr);
    board.PlaybackStory(story);
    while (queue.Undo()) {
    }
    EXPECT_EQ(count, 0);
    while (queue.Redo()) {
    }
    EXPECT_EQ(count, 1);
    queue.Clear();
    EXPECT_EQ(Outline(), L"A(a b)");
    EXPECT_TRUE(board.IsPlayingBack() && board.GetSequenceForShot(ShotOf(0, 0)));
}

TEST_F(EditingTest, NamesTakeTheFirstFreeNumberAndTheHostsTextAsPlainText)
{
    struct Wording : NullRenderer {
        void GetString(int, wchar_t* buffer, int capacity) override { std::wcsncpy(buffer, text, capacity); }
        const wchar_t* text = L"";
    } wording;
    board.SetRenderer(&wording);
    LoadOpen({1});

    // Only the first %d is replaced, and the other percent signs stay as text. A wording without
    // %d, or an empty one, gives way to "Shot #" with the first number that is free.
    const std::pair<const wchar_t*, const wchar_t*> cases[] = {
        {L"%s%n %d of %d", L"%s%n 1 of %d"}, {L"Take", L"Shot #1"}, {L"Take", L"Shot #2"}, {L"", L"Shot #3"}};
    for (const auto& [text, name] : cases) {
        wording.text = text;
        EXPECT_EQ(board.CreateShot(story->GetFirstSequence())->GetName(), name);
    }
    // Index 3 is Shot #2, so its number is free again and is taken before 4.
    board.DeleteShot(ShotOf(0, 3));
    EXPECT_EQ(board.CreateShot(story->GetFirstSequence())->GetName(), L"Shot #2");
    // The board outlives the local renderer, so it has to let go of it here.
    board.SetRenderer(nullptr);
}

TEST(StoryboardNamingTest, OnlyAShotInASequenceIsNamed)
{
    struct Naming : Storyboard {
        using Storyboard::GenerateShotName;
    } board;
    ShotSpecification shot;
    shot.SetName(L"Mine");
    board.GenerateShotName(nullptr, &shot);
    EXPECT_EQ(shot.GetName(), L"Mine");

    const Sequence sequence;
    board.GenerateShotName(&sequence, &shot);
    EXPECT_EQ(shot.GetName(), L"Shot #1");
}

TEST_F(EditingTest, RefusedEditsChangeNothing)
{
    LoadOpen({2, 1});
    Sequence stranger;
    EXPECT_FALSE(board.CreateShot(nullptr));
    board.DeleteShot(nullptr);
    board.EditShot(nullptr);
    board.MoveShot(nullptr, ShotOf(0, 0));
    board.MoveSequence(nullptr, nullptr);
    board.MoveSequence(&stranger, nullptr);
    board.RefreshThumbnail(nullptr, nullptr);

    board.SetMode(Storyboard::MODE_PLAYBACK_ONLY);
    EXPECT_FALSE(board.CreateShot(story->GetFirstSequence()) || board.CanRecordWalk() || board.BeginRecordWalk());
    board.DeleteShot(ShotOf(0, 0));
    board.EditShot(ShotOf(0, 0));
    board.MoveShot(ShotOf(0, 0), nullptr);
    board.MoveSequence(story->GetFirstSequence(), nullptr);
    EXPECT_EQ(Outline(), L"A(a b) B(c)");
    EXPECT_FALSE(queue.CanUndo() || editor.GetShot());

    board.SetMode(Storyboard::MODE_EDIT);
    // Without an editor the new sequence comes with no shot and isn't put on the queue.
    board.SetShotEditor(nullptr);
    Click(SequenceSlide(2));
    EXPECT_EQ(Outline(), L"A(a b) B(c) Sequence #1()");
    EXPECT_FALSE(queue.CanUndo());
}

TEST_F(EditingTest, TheEditorSavesIntoTheShotAndItsPictures)
{
    LoadOpen({2});
    board.EditShot(ShotOf(0, 0));
    editor.name = L"Opening";
    host.SetCamera(CameraAt(5));
    editor.ResetCamera();
    EXPECT_TRUE(host.Draw().Text(L"Opening"));
    EXPECT_THAT(host.Draw().Icons(IconKind::Thumbnail)[0].camera, IsSameView(CameraAt(5)));
    EXPECT_THAT(host.renderer.Describe(editor.GetThumbnail())->camera, IsSameView(CameraAt(5)));

    // ResetParameters fills in the values for the type that the shot has now, so the type is set
    // first.
    ShotOf(0, 0)->SetShotType(ShotSpecification::SHOT_TYPE_ORBIT);
    EXPECT_TRUE(editor.ResetParameters());
    EXPECT_EQ(ShotOf(0, 0)->GetLeftRightAngle(), 45);

    // Turning to another shot saves this one, which keeps its picture if the host can't make another.
    editor.name = L"Finale";
    host.renderer.failIcons = true;
    Click(ShotSlide(1));
    EXPECT_EQ(Outline(), L"A(Finale b)");
    EXPECT_TRUE(board.GetThumbnail(ShotOf(0, 0)));
}

TEST_F(EditingTest, AnEditorWithoutAShotDoesNothing)
{
    EXPECT_FALSE(editor.SaveChanges() || editor.ResetParameters() || editor.Show() || editor.GetThumbnail());
    editor.ResetCamera();
    editor.PreviewShot(false);
    editor.WalkRecorded(nullptr);
    EXPECT_EQ(listener.Heard(), "");
}

} // namespace
} // namespace Orvanto::Testing
