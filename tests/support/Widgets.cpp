/*
 * Builds a full set of widgets, ties them to each other in the constructor and to a manager in
 * `HandTo`. One table of tools feeds both the registration and the bar's buttons, so a clicked tag
 * can go straight to the manager as a tool id. Until `HandTo` has run, the bar's observer has no
 * manager and ignores clicks.
 */
#include "support/Widgets.h"

namespace Orvanto::Testing {
namespace {

ToolbarItem Button(int tag, TextureID image)
{
    ToolbarItem item;
    item.SetTag(tag);
    item.SetSize(28, 28);
    item.SetIcon(image, 32, 32);
    item.SetTooltip(L"Button " + std::to_wstring(tag));
    return item;
}

// Gives each default-constructed tool a plain function that fits the table's `make` pointer. A
// tool with constructor arguments needs a lambda without captures instead.
template <typename T>
Tool* New()
{
    return new T;
}

constexpr struct {
    ToolID id;
    TextureID image;
    Tool* (*make)();
} toolButtons[] = {
    {orbitToolID, ID_TEX_NavBarOrbit, New<OrbitTool>},
    {panToolID, ID_TEX_NavBarPan, New<PanTool>},
    {zoomToolID, ID_TEX_NavBarZoom, New<ZoomTool>},
    {rectZoomToolID, ID_TEX_NavBarZoomWin, New<RectZoomTool>},
    {lookToolID, ID_TEX_NavBarFly, New<LookMoveTool>},
    {lookAtToolID, ID_TEX_NavBarLookAt, New<LookAtTool>},
    {walkToolID, ID_TEX_NavBarWalk, New<WalkTool>},
    {centerToolID, ID_TEX_NavBarCenter,
     []() -> Tool* { return new CenterTool(nullptr, nullptr, ID_STR_GD_LBL_BALL_PIVOT); }},
};

} // namespace

Widgets::Widgets()
{
    // The observer is declared before the bar and so outlives it. It is attached here, where both
    // are built.
    bar.AddObserver(&barButtons);
    toolbar.GetItems().Append(Button(toolbarTag, ID_TEX_NavBarZoomAll));
    toolbar.SetPosition(Toolbar::POSITION_LEFT);
    toolbar.SetVisible(true);
    editor.SetStoryboard(&storyboard);
    storyboard.SetShotEditor(&editor);
    storyboard.SetUndoQueue(&undoQueue);
}

void Widgets::HandTo(ViewManager& manager)
{
    barButtons.manager = &manager;
    manager.SetGyrodial(&wheel);
    manager.SetFacetbox(&cube);
    manager.SetNavigationBar(&bar);
    manager.SetStoryboard(&storyboard);
    manager.SetCam3DController(&controller);
    manager.AddToolbar(&toolbar);
    for (const auto& button : toolButtons) {
        // A tool that the manager turns down still belongs to this loop.
        if (Tool* const tool = button.make(); !manager.AddTool(button.id, tool)) {
            delete tool;
        }
    }
}

Story* Widgets::NewStory(const CameraParameters& camera)
{
    auto* const story = new Story;
    CameraParameters view = camera;
    for (int sequenceCount = 0; sequenceCount < 2; ++sequenceCount) {
        auto* const sequence = new Sequence;
        story->AddSequence(sequence);
        for (int shotCount = 0; shotCount < 2; ++shotCount) {
            // A quarter turn about `up`, made before each shot, so the first one doesn't start at
            // `camera` itself. With the target at the origin and z up, an eye at (10, 0, 0) goes
            // to (0, 10, 0), then (-10, 0, 0). It keeps its distance only if `up` is a unit vector
            // square to the view.
            view.eye = view.target + view.up.Cross(view.eye - view.target);
            auto* const shot = new ShotSpecification(view);
            shot->SetShotType(ShotSpecification::SHOT_TYPE_ORBIT);
            shot->SetLeftRightAngle(30);
            shot->SetDuration(1);
            sequence->AddShot(shot);
        }
    }
    return story;
}

void Widgets::BarButtons::OnItemClicked(int tag)
{
    if (!manager) {
        return;
    }
    Gyrodial* const wheel = manager->GetGyrodial();
    Storyboard* const storyboard = manager->GetStoryboard();
    if (tag == NavigationBar::NAVBAR_ITEM_CLOSE) {
        manager->SetNavigationBarVisible(false);
    } else if (tag == NavigationBar::NAVBAR_ITEM_FACETBOX) {
        manager->SetFacetboxVisible(true);
    } else if (tag == NavigationBar::NAVBAR_ITEM_FULL_NAVIGATION_WHEEL && wheel) {
        wheel->SetActiveWheel(Gyrodial::WHEEL_TYPE_FULL_NAVIGATION);
    } else if (tag == NavigationBar::NAVBAR_ITEM_REELCAST && storyboard) {
        storyboard->SetVisible(!storyboard->IsVisible());
    } else {
        // A click on the active tool's button switches it off: with tool 20 active, tag 20 sets 0.
        manager->SetActiveTool(manager->GetActiveTool() == tag ? 0 : tag);
    }
}

void Widgets::BarButtons::OnPopulateApplicationItems(ToolbarItem::List& items)
{
    for (const auto& button : toolButtons) {
        items.Append(Button(button.id, button.image));
    }
}

void Widgets::BarButtons::OnPositionChanged(bool byDrag)
{
    // Moves made by code are left out; the refresh follows a user's drag.
    if (manager && byDrag) {
        manager->Refresh();
    }
}

} // namespace Orvanto::Testing
