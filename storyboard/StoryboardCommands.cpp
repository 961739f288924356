/*
 * Carries out the undoable edits of a story: adding, deleting and moving its sequences and shots.
 * An element that leaves its list belongs to the command, in `takenOut`, until it is put in again
 * or the command dies. Before it leaves, the storyboard lets go of it, which can close the shot
 * editor and stop playback; after a change the display elements are rebuilt. Such calls can reach
 * the host, so pointers are tested again after them.
 */
#include <Orvanto/storyboard/StoryboardCommands.h>

#include <Orvanto/storyboard/Storyboard.h>

#include <utility>

namespace Orvanto {

StoryboardUndoCommand::StoryboardUndoCommand(Storyboard* storyboard) : storyboard(storyboard) {}

void StoryboardUndoCommand::CloseShotEditor(Sequence* sequence)
{
    ShotSpecification* const edited = storyboard ? storyboard->GetShotInShotEditor() : nullptr;
    if (sequence && sequence->ContainsShot(edited)) {
        CloseShotEditor(edited);
    }
}

void StoryboardUndoCommand::CloseShotEditor(ShotSpecification* shot)
{
    // Only the shot that is being edited closes the editor; work on another shot goes on
    // undisturbed.
    if (storyboard && shot && storyboard->GetShotInShotEditor() == shot) {
        storyboard->CloseShotEditor();
    }
}

void StoryboardUndoCommand::LetGoOf(Sequence* sequence)
{
    // Closing the editor may destroy the sequence, and the raw pointer would not show it.
    const WeakPointer<Sequence> watched = sequence;
    CloseShotEditor(sequence);
    if (storyboard && watched) {
        storyboard->LetGoOf(sequence);
    }
}

void StoryboardUndoCommand::LetGoOf(ShotSpecification* shot)
{
    const WeakPointer<ShotSpecification> watched = shot;
    CloseShotEditor(shot);
    if (storyboard && watched) {
        storyboard->LetGoOf(shot);
    }
}

void StoryboardUndoCommand::OpenShotEditor(ShotSpecification* shot)
{
    // A shot that is left over from an earlier story must not stop the playback of this one.
    if (storyboard && storyboard->SequenceHolding(shot)) {
        storyboard->EditShot(shot);
    }
}

void StoryboardUndoCommand::UpdateStoryboard()
{
    if (storyboard) {
        storyboard->RebuildDisplayElements();
    }
}

template <typename Element>
Element* MembershipCommand<Element>::PutIn(std::size_t place)
{
    // The first run may get an element that no list holds yet. It must be adopted here, or
    // `takenOut` would be empty and nothing would be inserted.
    AdoptIfRemoved();
    if (!list || !takenOut) {
        return nullptr;
    }
    // Ownership passes to the list. A second run without a `TakeOut` between finds `takenOut`
    // empty and returns null above.
    list->Insert(place, takenOut.release());
    UpdateStoryboard();
    return element;
}

template <typename Element>
void MembershipCommand<Element>::TakeOut()
{
    // Set even when nothing can be taken out, so that `AdoptIfRemoved` never claims an element
    // that this command found missing.
    hasRun = true;
    if (!list || !element || !list->Contains(element)) {
        return;
    }
    LetGoOf(element);

    // The host has been told, and may have replaced the story.
    if (list && element) {
        takenOut.reset(list->Remove(element));
        UpdateStoryboard();
    }
}

template <typename Element>
void MembershipCommand<Element>::AdoptIfRemoved()
{
    // Works once per command. After any run, an element outside the list is either in `takenOut`
    // already or somebody else's concern.
    if (!std::exchange(hasRun, true) && list && !list->Contains(element)) {
        takenOut.reset(element);
    }
}

template <typename Element>
void MoveCommand<Element>::MoveBefore(Element* next)
{
    // A list would take over an element that is no longer its own.
    if (list && moved && list->Contains(moved)) {
        list->Move(moved, next);
        UpdateStoryboard();
    }
}

AddSequenceCommand::AddSequenceCommand(Storyboard* board, Story* story, Sequence* sequence)
    : MembershipCommand(board, story, sequence)
{}

void AddSequenceCommand::Do()
{
    const Sequence* const added = PutIn(Story::absent);
    // A sequence with a single shot is what `CreateShot` queues for a first shot, so redoing it
    // opens that shot as redoing `AddShotCommand` would.
    if (added && added->GetShotCount() == 1) {
        OpenShotEditor(added->GetFirstShot());
    }
}

void AddSequenceCommand::Undo()
{
    TakeOut();
}

AddShotCommand::AddShotCommand(Storyboard* board, Sequence* sequence, ShotSpecification* shot)
    : MembershipCommand(board, sequence, shot)
{}

void AddShotCommand::Do()
{
    OpenShotEditor(PutIn(Sequence::absent));
}

void AddShotCommand::Undo()
{
    TakeOut();
}

DeleteSequenceCommand::DeleteSequenceCommand(Storyboard* board, Story* story, Sequence* sequence)
    : MembershipCommand(board, story, sequence)
{}

DeleteSequenceCommand::~DeleteSequenceCommand()
{
    // A command that never ran may hold an element already outside the list. Adopting it here lets
    // it be destroyed along with `takenOut`.
    AdoptIfRemoved();
}

void DeleteSequenceCommand::Do()
{
    TakeOut();
}

void DeleteSequenceCommand::Undo()
{
    PutBack();
}

DeleteShotCommand::DeleteShotCommand(Storyboard* board, Sequence* sequence, ShotSpecification* shot)
    : MembershipCommand(board, sequence, shot)
{}

DeleteShotCommand::~DeleteShotCommand()
{
    AdoptIfRemoved();
}

void DeleteShotCommand::Do()
{
    TakeOut();
}

void DeleteShotCommand::Undo()
{
    PutBack();
}

MoveSequenceCommand::MoveSequenceCommand(Storyboard* board, Story* story, Sequence* sequence, Sequence* next)
    : MoveCommand(board, story, sequence, next)
{}

void MoveSequenceCommand::Do()
{
    Move();
}

void MoveSequenceCommand::Undo()
{
    MoveBack();
}

MoveShotCommand::MoveShotCommand(Storyboard* board, Sequence* sequence, ShotSpecification* shot,
                                 ShotSpecification* next)
    : MoveCommand(board, sequence, shot, next)
{}

void MoveShotCommand::Do()
{
    Move();
}

void MoveShotCommand::Undo()
{
    MoveBack();
}

} // namespace Orvanto
