/*
 * Checks the story model without a storyboard: the order and ownership of sequences and shots, the
 * copying of shots, the timing of recorded walks, and the undo queue with its commands. Weak
 * pointers show when an element really dies, because they turn null with it. Outline turns a story
 * into text, so that one comparison covers the order and the names.
 */
#include "StoryboardFixture.h"

#include <Orvanto/storyboard/StoryboardCommands.h>

namespace Orvanto::Testing {
namespace {

TEST(StoryTest, MovingNeverLosesAnElement)
{
    const struct {
        int moved;
        int before; // 3 is null, 4 a stranger
        const wchar_t* expected;
    } cases[] = {
        {0, 3, L"A(b c a)"}, {2, 0, L"A(c a b)"}, {0, 2, L"A(b a c)"}, {1, 1, L"A(a b c)"}, {1, 4, L"A(a b c)"}};
    ShotSpecification stranger;
    for (const auto& [moved, before, expected] : cases) {
        const std::unique_ptr<Story> story(MakeStory({3}));
        Sequence& sequence = *story->GetFirstSequence();
        // A null target moves the shot to the end. A target that is the shot itself, or that is
        // not in the sequence, changes nothing; in particular the shot must not be taken out
        // before the target is found.
        sequence.MoveShot(sequence.GetShot(moved), before == 4 ? &stranger : sequence.GetShot(before));
        EXPECT_EQ(Outline(*story), expected);
    }
}

TEST(StoryTest, ListsOwnWhatTheyHoldAndRefuseWhatTheyDont)
{
    auto story = std::unique_ptr<Story>(MakeStory({1, 1}));
    const WeakPointer<ShotSpecification> shot = story->GetFirstSequence()->GetFirstShot();
    const WeakPointer<Sequence> added = new Sequence;
    added->SetName(L"CD");
    // An index beyond the end is cut to the end, and the index really used is returned.
    EXPECT_EQ(story->InsertSequence(5, added), 2U);
    // Inserting null counts too: with the two sequences made at first and "CD" it brings the count
    // to 4, so index 4 is past the end.
    EXPECT_EQ(story->InsertSequence(1, nullptr), 1U);
    EXPECT_EQ(story->FindSequence(L"CD"), added);
    // A name has to match as a whole and in its case.
    EXPECT_FALSE(story->FindSequence(L"C") || story->FindSequence(L"cd") || story->GetSequence(4));

    Sequence stranger;
    // The stranger lives on the stack, so a list that deleted what it does not hold would destroy
    // it twice.
    EXPECT_FALSE(story->RemoveSequence(&stranger) || story->DeleteSequence(&stranger));
    EXPECT_EQ(story->GetIndexOfSequence(&stranger), SIZE_MAX);
    EXPECT_EQ(story->GetSequenceCount(), 4U);

    EXPECT_TRUE(story->DeleteSequence(added));
    EXPECT_FALSE(added);
    story.reset();
    EXPECT_FALSE(shot);
}

TEST(ShotSpecificationTest, ACopyIsIndependent)
{
    ShotSpecification original;
    original.AddRecordedElement(CameraAt(1), 0);
    // The copy must not take over the weak pointers to its original, or its end would clear this
    // one.
    const WeakPointer<ShotSpecification> watched = &original;
    {
        ShotSpecification copy = original;
        copy.ClearRecordedElements();
        EXPECT_THROW(copy.GetRecordedElement(0), std::out_of_range);
    }
    EXPECT_EQ(watched->GetRecordedElementCount(), 1U);
}

TEST(ShotSpecificationTest, RecordedTimesBecomeFractionsOfTheLast)
{
    struct Engine : TestEngine {
        using TestEngine::BeginShot;
        // Keeps the key times for the test and accepts the shot if there are any. Overriding one
        // overload hides the rest, which the using declaration brings back.
        bool BeginShot(const KeyframeShotParameters& request) override { return !(times = request.keyTimes).empty(); }
        std::vector<double> times;
    } engine;

    ShotSpecification shot;
    shot.SetShotType(ShotSpecification::SHOT_TYPE_RECORDED_WALK);
    shot.AddRecordedElement(CameraAt(0), 0);
    ASSERT_TRUE(shot.BeginShot(&engine));
    // A single element at time 0 has a last time of 0, and must still come out as 0 and not as the
    // result of a division by zero.
    EXPECT_THAT(engine.times, ElementsAre(0));

    shot.AddRecordedElement(CameraAt(1), 0.5);
    shot.AddRecordedElement(CameraAt(2), 2);
    shot.BeginShot(&engine);
    // The last time is 2, so 0, 0.5 and 2 become 0, 0.25 and 1.
    EXPECT_THAT(engine.times, ElementsAre(0, 0.25, 1));
}

/// Writes its letter when done, its capital when undone and a dot when deleted.
struct Letter : UndoCommand {
    Letter(std::string& log, char letter) : log(log), letter(letter) {}
    ~Letter() override { log += '.'; }
    void Do() override { log += letter; }
    void Undo() override { log += static_cast<char>(std::toupper(letter)); }

    std::string& log;
    char letter;
};

TEST(UndoQueueTest, ANewCommandReplacesThoseUndone)
{
    // The log is declared before the queue and so outlives it, as the commands write to it when
    // they are deleted.
    std::string log;
    UndoQueue queue;
    EXPECT_FALSE(queue.Undo() || queue.Redo());
    queue.Add(new Letter(log, 'a'), false);
    queue.Add(new Letter(log, 'b'), true);
    queue.Add(new Letter(log, 'c'), true);
    queue.Undo();
    queue.Undo();
    // Adding null is ignored and keeps what can be redone.
    queue.Add(nullptr, true);
    EXPECT_TRUE(queue.CanRedo());

    queue.Add(new Letter(log, 'd'), true);
    EXPECT_FALSE(queue.CanRedo());
    while (queue.Undo()) {
    }
    queue.Redo();
    queue.Clear();
    // The first command is added as already done and writes nothing. Then b and c are done and
    // undone, giving "bcCB". Adding d deletes both before it runs, hence "..d". Undoing the rest
    // gives "DA", redoing gives "a", and Clear deletes the last two.
    EXPECT_EQ(log, "bcCB..dDAa..");
    EXPECT_FALSE(queue.CanUndo() || queue.CanRedo());
}

TEST(CommandTest, AnElementDiesWithTheCommandThatHoldsIt)
{
    const std::unique_ptr<Story> story(MakeStory({3}));
    Sequence* const sequence = story->GetFirstSequence();
    const WeakPointer<ShotSpecification> first = sequence->GetShot(0);
    const WeakPointer<ShotSpecification> second = sequence->GetShot(1);
    const WeakPointer<ShotSpecification> added = new ShotSpecification;
    UndoQueue queue;

    queue.Add(new DeleteShotCommand(nullptr, sequence, second), true);
    queue.Undo();
    EXPECT_EQ(sequence->GetShot(1), second);
    queue.Redo();

    // The caller makes this change itself.
    auto* const recorded = new DeleteShotCommand(nullptr, sequence, first);
    sequence->RemoveShot(first);
    queue.Add(recorded, false);

    queue.Add(new AddShotCommand(nullptr, sequence, added), true);
    EXPECT_EQ(sequence->GetShot(1), added);
    queue.Undo();
    // Taken out of the sequence, the three shots live on in their commands, whether done or
    // undone.
    EXPECT_TRUE(first && second && added);

    queue.Clear();
    EXPECT_FALSE(first || second || added);
    EXPECT_EQ(Outline(*story), L"A(c)");
}

} // namespace
} // namespace Orvanto::Testing
