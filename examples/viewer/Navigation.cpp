/*
 * Joins the camera engine, the renderer and the library's widgets of one viewport under a manager,
 * and passes the window's events on to them. The constructor only links the parts; Create must
 * succeed before anything is painted, and Destroy undoes it. Paint then runs for each frame, while
 * Perform carries out the tags that come from the bar and the menus. `chosenTool` ties these
 * together: Perform records the tool that the user picked, and Create and Paint make it active.
 */
#include "Navigation.h"

#include "SampleStory.h"

using namespace Orvanto;

namespace Viewer {

bool Manager::WantMiddleMouseNavigation()
{
    // Held back during a left-button drag and while a story plays, when a second source of camera
    // movement would interfere.
    return !IsLeftMouseDown() && !GetStoryboard()->IsPlayingBack();
}

Navigation::Navigation(Scene& scene, QWidget& window, WindowLink& link)
    : scene(scene), engine(scene, window), renderer(scene, link), shotDialog(window, renderer)
{
    FacetboxParameters& cubeSettings = cube.GetParameters();
    cubeSettings.showCompass = true;
    cubeSettings.showUCSMenu = true;
    cubeSettings.inactiveOpacity = 1;
    cubeSettings.labelOpacity = 1;
    cubeSettings.largeSize = 140;
    cubeSettings.automaticSizeFraction = 0.2f;

    // The dialog and the storyboard each need to know the other, so the link is made in both
    // directions once both exist.
    shotDialog.SetStoryboard(&storyboard);
    storyboard.SetShotEditor(&shotDialog);
    storyboard.SetUndoQueue(&undoQueue);

    manager.SetOrvanto(&engine);
    manager.SetRenderer(&renderer);
    manager.SetFacetbox(&cube);
    manager.SetGyrodial(&wheel);
    manager.SetNavigationBar(&bar);
    manager.SetStoryboard(&storyboard);
    AddTools();
}

void Navigation::AddTools()
{
    // The tools are handed over as raw pointers, and this class keeps none of them.
    manager.AddTool(TAG_PAN, new PanTool);
    manager.AddTool(TAG_ZOOM, new ZoomTool);
    manager.AddTool(TAG_ZOOM_WINDOW, new RectZoomTool);
    manager.AddTool(TAG_ORBIT, new OrbitTool);
    manager.AddTool(TAG_LOOK, new LookMoveTool);
    manager.AddTool(TAG_LOOK_AT, new LookAtTool);
    manager.AddTool(TAG_CENTER, new CenterTool(nullptr, nullptr, ID_STR_GD_LBL_BALL_CENTER));
    manager.AddTool(TAG_WALK, new WalkTool);
}

bool Navigation::Create()
{
    if (!manager.Create()) {
        return false;
    }
    bar.GetToolbar()->SetInactiveOpacity(0.85f);
    // `release` gives up the unique pointer's hold, so from here on the story is the storyboard's
    // concern.
    storyboard.SetStory(MakeSampleStory().release());
    // A refused tool makes the whole of Create fail, even though the manager has been created by
    // then.
    return manager.SetActiveTool(chosenTool);
}

void Navigation::Destroy()
{
    // The dialog lets go of its shot before the manager and the graphics are taken down.
    shotDialog.SetShot(nullptr, nullptr);
    manager.Destroy();
    renderer.Destroy();
    scene.ReleaseGraphics();
}

void Navigation::Resize(QSize pixels, double scale)
{
    const auto factor = static_cast<float>(scale);
    cube.SetScaleFactor(factor);
    wheel.SetScaleFactor(factor);
    bar.SetScaleFactor(factor);
    storyboard.SetScaleFactor(factor);

    ApplicationParameters& settings = engine.GetApplicationParameters();
    // Worked out from the default and not from the current value, so repeated calls do not build
    // up: two calls at scale 2 give twice the default, not four times.
    settings.flyDeadZoneRadius = qRound(ApplicationParameters::defaultFlyDeadZoneRadius * scale);

    engine.Resize(pixels);
    manager.SetViewportSize(pixels.width(), pixels.height());
}

void Navigation::Paint()
{
    // A drag always moves the camera: when the wheel has gone, the tool that it displaced is back.
    if (wheel.GetActiveWheel() == Gyrodial::WHEEL_TYPE_NONE) {
        manager.SetActiveTool(chosenTool);
    }

    // The camera is read after the operations have run, so a move that they make shows in this
    // frame. The widgets come last, to lie over the scene.
    engine.PerformOperations();
    scene.Draw(engine.Camera());
    manager.OnDraw();
}

void Navigation::Perform(int tag)
{
    if (const auto choice = std::ranges::find(wheelChoices, tag, &WheelChoice::tag); choice != wheelChoices.end()) {
        wheel.SetActiveWheel(choice->type);
        return;
    }
    switch (tag) {
    case NavigationBar::NAVBAR_ITEM_CLOSE:
        manager.SetNavigationBarVisible(false);
        break;
    case NavigationBar::NAVBAR_ITEM_FACETBOX:
        manager.SetFacetboxVisible(true);
        break;
    case NavigationBar::NAVBAR_ITEM_REELCAST:
        storyboard.SetVisible(!storyboard.IsVisible());
        break;
    case TAG_FIT_ALL:
        manager.FitAllToView();
        break;
    case TAG_FIT_SELECTION:
        manager.FitSelectionToView();
        break;
    default:
        // A tag that the manager refuses leaves `chosenTool` as it was, so there is still a valid
        // tool to come back to.
        if (manager.SetActiveTool(tag)) {
            chosenTool = tag;
        }
    }
}

/// The manager leaves it out when there is a bar to open the wheels from, so the wheel is made anew with it.
void Navigation::ShowWelcome()
{
    GyrodialParameters& settings = wheel.GetParameters();
    settings.welcomeDisabled = false;
    settings.alwaysShowWelcome = true;
    wheel.Create();
    engine.Refresh();
}

bool Navigation::ClickSelects()
{
    // Asks for the tool that is active now, which differs from `chosenTool` while another one has
    // displaced it.
    const int tool = manager.GetActiveTool();
    return (tool == TAG_ORBIT || tool == TAG_PAN) && manager.WantActiveToolEnabled() && !cube.IsMouseOnPart() &&
           !storyboard.IsRecordingWalk();
}

void Navigation::SelectAt(QPoint pixel)
{
    scene.SelectAlong(RayThrough(engine.Camera(), {manager.GetViewportWidth(), manager.GetViewportHeight()}, pixel));
    // Reported after the scene has changed its selection, so that the new one is what gets
    // reported.
    engine.ReportSelection();
}

} // namespace Viewer
