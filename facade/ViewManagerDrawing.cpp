// The order in which the view manager draws, and the cursor that results.

#include "facade/Widgets.h"

namespace Orvanto {

void ViewManager::OnDraw()
{
    OnDrawInScene();
    OnDrawOverlay();
}

void ViewManager::OnDrawInScene()
{
    Call(pivotBall.get(), &PivotBall::Draw);
}

void ViewManager::OnDrawOverlay()
{
    // From back to front, so it is the frontmost wish for a cursor that counts.
    Renderer* const queueing = renderer;
    Call(queueing, &Renderer::QueueSetCursorID, true);
    Call(storyboard, &Storyboard::Draw);
    DrawMouseTools();
    DrawActiveTool();
    DrawWheel();
    DrawCube();
    Call(ShownBar(), &NavigationBar::Draw);
    ForEachToolbar([](Toolbar* toolbar) { toolbar->Draw(); });
    Call(cam3DController, &Cam3DController::Draw);
    Call(queueing, &Renderer::QueueSetCursorID, false);
}

bool ViewManager::OnSetCursor()
{
    return renderer && renderer->GetCursorID() != ID_CUR_NONE && renderer->SetCursorID(renderer->GetCursorID());
}

void ViewManager::DrawMouseTools()
{
    for (const MouseNavigation kind : {MouseNavigation::Orbit, MouseNavigation::Pan, MouseNavigation::Zoom}) {
        ToolOf(kind)->OnDraw();
    }
    if (!mouseWheelZoomTool->IsOperating()) {
        FinishWheelZoom();
    }
}

void ViewManager::DrawActiveTool()
{
    Call(activeTool, &Tool::OnDraw);
    if (renderer && activeTool && !activeTool->IsOperating() && WantActiveToolEnabled()) {
        renderer->SetCursorID(activeTool->GetCursorID());
    }
}

void ViewManager::DrawWheel()
{
    if (ShownWheel()) {
        Call(gyrodial, &Gyrodial::SetEnabled, WantGyrodialEnabled());
        Call(gyrodial, &Gyrodial::SetVisible, WantGyrodialVisible());
        Call(gyrodial, &Gyrodial::DrawOverlay);
    }
}

void ViewManager::DrawCube()
{
    Facetbox* const cube = ShownCube();
    if (!cube) {
        return;
    }
    // A cube that lies under something else doesn't light up. The flag is also the host's, so it goes back at once.
    bool& disabled = cube->GetParameters().disabled;
    const bool covered = !disabled && !cube->IsDragActive() && !WantFacetboxEnabled();
    disabled |= covered;
    cube->Draw();
    disabled &= !covered;

    if (const CursorID cursor = CursorOverCube(*cube); cursor != ID_CUR_NONE) {
        Call(renderer, &Renderer::SetCursorID, cursor);
    }
}

CursorID ViewManager::CursorOverCube(Facetbox& cube) const
{
    if (facetboxDrag != FacetboxDrag::None) {
        return facetboxDrag == FacetboxDrag::InRegion ? ID_CUR_GDOrbit : ID_CUR_GDBlank;
    }
    if (cube.IsMouseOnCompassPart() || cube.IsMouseOnViewableOverlayPart()) {
        return ID_CUR_DEFAULT;
    }
    return cube.IsMouseOnGeometryPart() ? ID_CUR_FBPointer : ID_CUR_NONE;
}

} // namespace Orvanto
