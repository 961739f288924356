#include <Orvanto/storyboard/UndoQueue.h>

#include "camera/ScopedFlag.h"

#include <algorithm>
#include <utility>

namespace Orvanto {

UndoQueue::~UndoQueue()
{
    DropFrom(0);
}

bool UndoQueue::Undo()
{
    if (running || position == 0) {
        return false;
    }
    const auto command = commands[--position];
    Run(*command, &UndoCommand::Undo);
    command->SetUndone(true);
    return true;
}

bool UndoQueue::Redo()
{
    if (running || position == commands.size()) {
        return false;
    }
    const auto command = commands[position++];
    Run(*command, &UndoCommand::Redo);
    command->SetUndone(false);
    return true;
}

void UndoQueue::Add(UndoCommand* command, bool execute)
{
    if (!command) {
        return;
    }
    const std::shared_ptr<UndoCommand> added(command);
    DropFrom(position);
    commands.push_back(added);
    position = commands.size();
    if (execute) {
        Run(*added, &UndoCommand::Do);
    }
}

void UndoQueue::Clear()
{
    DropFrom(0);
}

void UndoQueue::Run(UndoCommand& command, void (UndoCommand::*step)())
{
    const ScopedFlag inCommand(running);
    (command.*step)();
}

void UndoQueue::DropFrom(std::size_t index)
{
    position = std::min(position, index);
    while (commands.size() > index) {
        // Its destructor finds the queue in order.
        const auto dropped = std::move(commands.back());
        commands.pop_back();
    }
}

} // namespace Orvanto
