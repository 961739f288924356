#pragma once

// The edits of a story, as commands for an `UndoQueue`. A sequence or a shot belongs to its list while it is in the
// story, and otherwise to the command that took it out. A command whose story is gone does nothing, so a queue need not
// be cleared when the story is replaced, and may outlive the storyboard.

#include <Orvanto/storyboard/Story.h>
#include <Orvanto/storyboard/UndoQueue.h>

namespace Orvanto {

class Storyboard;

/// A command that keeps the strip and the shot editor in step with its change.
class ORVANTO_API StoryboardUndoCommand : public UndoCommand {
public:
    StoryboardUndoCommand(const StoryboardUndoCommand&) = delete;
    StoryboardUndoCommand& operator=(const StoryboardUndoCommand&) = delete;

protected:
    explicit StoryboardUndoCommand(Storyboard* storyboard);

    /// Closes the editor if it has this shot, or one of this sequence's.
    void CloseShotEditor(Sequence* sequence);
    void CloseShotEditor(ShotSpecification* shot);

    /// Comes before taking an element out: closes its editor, stops its playback and gives its pictures back.
    void LetGoOf(Sequence* sequence);
    void LetGoOf(ShotSpecification* shot);

    void OpenShotEditor(ShotSpecification* shot);
    void UpdateStoryboard();

private:
    WeakPointer<Storyboard> storyboard;
};

/// What adding and deleting share: one element that goes into its list and out again.
template <typename Element>
class MembershipCommand : public StoryboardUndoCommand {
protected:
    MembershipCommand(Storyboard* board, OwningList<Element>* owner, Element* member)
        : StoryboardUndoCommand(board), list(owner), element(member), index(owner ? owner->IndexOf(member) : 0)
    {}

    /// Returns the element, or null when there was nothing to put in.
    Element* PutIn(std::size_t place);
    Element* PutBack() { return PutIn(index); }
    void TakeOut();

    /// Takes over an element that the caller removed in the command's stead.
    void AdoptIfRemoved();

private:
    WeakPointer<OwningList<Element>> list;
    WeakPointer<Element> element;
    std::size_t index;
    std::unique_ptr<Element> takenOut;
    bool hasRun = false;
};

/// Moves an element before another, or to the end for a null.
template <typename Element>
class MoveCommand : public StoryboardUndoCommand {
protected:
    MoveCommand(Storyboard* board, OwningList<Element>* owner, Element* member, Element* next)
        : StoryboardUndoCommand(board),
          list(owner),
          moved(member),
          before(next),
          follower(owner ? owner->After(member) : nullptr)
    {}

    void Move() { MoveBefore(before); }
    void MoveBack() { MoveBefore(follower); }

private:
    void MoveBefore(Element* next);

    WeakPointer<OwningList<Element>> list;
    WeakPointer<Element> moved;
    WeakPointer<Element> before;
    WeakPointer<Element> follower;
};

/// Appends the sequence, and opens its shot in the editor if it has just one.
class ORVANTO_API AddSequenceCommand : public MembershipCommand<Sequence> {
public:
    AddSequenceCommand(Storyboard* board, Story* story, Sequence* sequence);
    void Do() override;
    void Undo() override;
};

/// Appends the shot and opens it in the editor.
class ORVANTO_API AddShotCommand : public MembershipCommand<ShotSpecification> {
public:
    AddShotCommand(Storyboard* board, Sequence* sequence, ShotSpecification* shot);
    void Do() override;
    void Undo() override;
};

class ORVANTO_API DeleteSequenceCommand : public MembershipCommand<Sequence> {
public:
    DeleteSequenceCommand(Storyboard* board, Story* story, Sequence* sequence);
    ~DeleteSequenceCommand() override;
    void Do() override;
    void Undo() override;
};

class ORVANTO_API DeleteShotCommand : public MembershipCommand<ShotSpecification> {
public:
    DeleteShotCommand(Storyboard* board, Sequence* sequence, ShotSpecification* shot);
    ~DeleteShotCommand() override;
    void Do() override;
    void Undo() override;
};

class ORVANTO_API MoveSequenceCommand : public MoveCommand<Sequence> {
public:
    MoveSequenceCommand(Storyboard* board, Story* story, Sequence* sequence, Sequence* next);
    void Do() override;
    void Undo() override;
};

class ORVANTO_API MoveShotCommand : public MoveCommand<ShotSpecification> {
public:
    MoveShotCommand(Storyboard* board, Sequence* sequence, ShotSpecification* shot, ShotSpecification* next);
    void Do() override;
    void Undo() override;
};

} // namespace Orvanto
