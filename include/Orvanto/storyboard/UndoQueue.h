#pragma once

#include <Orvanto/storyboard/WeakPointer.h>

#include <cstddef>
#include <deque>
#include <memory>

namespace Orvanto {

/// A change that can be taken back. A host may queue its own kinds among the storyboard's.
class ORVANTO_API UndoCommand {
public:
    virtual ~UndoCommand() = default;

    virtual void Do() = 0;
    virtual void Redo() { Do(); }
    virtual void Undo() = 0;

    /// Kept by the queue.
    bool IsUndone() const { return undone; }
    void SetUndone(bool isUndone) { undone = isUndone; }

protected:
    UndoCommand() = default;

private:
    bool undone = false;
};

/// The changes made so far, and those taken back. The storyboard only adds to it; undo and redo are the host's calls.
///
///     storyboard.SetUndoQueue(&queue);
///     undoAction.SetEnabled(queue.CanUndo());
///     queue.Undo();
class ORVANTO_API UndoQueue : public Watchable {
public:
    UndoQueue() = default;
    UndoQueue(const UndoQueue&) = delete;
    UndoQueue& operator=(const UndoQueue&) = delete;
    virtual ~UndoQueue();

    /// False when there is nothing to take back or to repeat, and from within a command, whose change is half made.
    virtual bool Undo();
    virtual bool Redo();

    virtual bool CanUndo() const { return position > 0; }
    virtual bool CanRedo() const { return position < commands.size(); }

    /// Takes `command` over, in place of all that were undone. Without `execute` the caller has made the change
    /// already. A null changes nothing.
    virtual void Add(UndoCommand* command, bool execute);

    virtual void Clear();

private:
    void Run(UndoCommand& command, void (UndoCommand::*step)());
    void DropFrom(std::size_t index);

    /// Shared with whatever runs one, so that a command survives dropping itself.
    std::deque<std::shared_ptr<UndoCommand>> commands;
    std::size_t position = 0; ///< How many are done.
    bool running = false;
};

} // namespace Orvanto
