// The view manager's registry of tools.

#include "camera/EngineCalls.h"
#include "facade/Widgets.h"

#include <algorithm>
#include <utility>

namespace Orvanto {

// Keeps tools by id, at most one of them active, with id 0 meaning none. A successful add takes
// ownership until removal hands the tool back or the registry is cleared; a refused one leaves it
// with the caller.
bool ViewManager::AddTool(int id, Tool* tool)
{
    const auto clashes = [&](const auto& entry) { return entry.first == id || entry.second.get() == tool; };
    if (id == 0 || !tool || std::any_of(tools.begin(), tools.end(), clashes)) {
        return false;
    }
    Wire(*tool, true);
    tools[id].reset(tool);
    return true;
}

Tool* ViewManager::RemoveTool(int id)
{
    // The active tool stays, since `activeTool` only borrows its pointer from the registry.
    if (id == activeToolId || !tools.contains(id)) {
        return nullptr;
    }
    return tools.extract(id).mapped().release();
}

bool ViewManager::SetActiveTool(int id)
{
    if (id == activeToolId) {
        return true;
    }
    if ((id != 0 && !tools.contains(id)) || Call(activeTool, &Tool::IsOperating)) {
        return false;
    }
    if (!activeTool && gyrodial && gyrodial->GetActiveWheel() != Gyrodial::WHEEL_TYPE_NONE) {
        gyrodial->SetActiveWheel(Gyrodial::WHEEL_TYPE_NONE);
    }
    PutActiveToolAway();

    // The host has heard of both of those, and may have removed the tool.
    if (const auto chosen = tools.find(id); chosen != tools.end()) {
        activeToolId = id;
        activeTool = chosen->second.get();
        activeTool->Activate();
        Call(navigationBar, &NavigationBar::SetItemSelected, id, true);
    }
    RequestRedraw(cameraOperations);
    // False if the tool was removed meanwhile or another took its place. Id 0 finds no entry, so
    // both sides are 0.
    return activeToolId == id;
}

int ViewManager::GetActiveTool() const
{
    return activeToolId;
}

void ViewManager::RemoveAllTools()
{
    // Must precede the clearing, which destroys the tools.
    PutActiveToolAway();
    tools.clear();
}

void ViewManager::PutActiveToolAway()
{
    // Whoever hears of the end of its gesture may activate another.
    while (Tool* const tool = std::exchange(activeTool, nullptr)) {
        // Both fields are reset before `Deactivate`, so a nested call finds no tool active.
        const int id = std::exchange(activeToolId, 0);
        tool->Deactivate();
        Call(navigationBar, &NavigationBar::SetItemSelected, id, false);
    }
}

} // namespace Orvanto
