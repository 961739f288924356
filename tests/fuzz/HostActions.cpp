// What the host does, at any moment.

#include "fuzz/Trial.h"

#include <climits>

namespace Orvanto::Fuzzing {
namespace {

using namespace Testing;

// The view

double AnySize(Dice& dice)
{
    // The doubled 5 and 20 make up four of the ten entries, so workable sizes stay common. The
    // extremes strain later arithmetic: the square of 1e300 overflows a double, and that of 1e-300
    // underflows to zero.
    return dice.Among<double>({0, 1e-300, 1e-9, 1, 5, 5, 20, 20, 1e9, 1e300});
}

/// Finite, and that is all that can be said for it.
CameraParameters AnyCamera(Dice& dice)
{
    // Begins with a standard camera, so that the switch below usually spoils one thing at a time
    // and leaves the rest plausible.
    CameraParameters camera = StandardCamera(dice.UpTo(PROJECTION_ORTHOGRAPHIC));
    camera.autoProjection = dice.OneIn(4);
    // The whole list is built before one entry is picked, so both points are drawn from the dice
    // even when neither is used.
    camera.eye = dice.Among({camera.eye, {0, 10, 0}, {-10, 0, 0}, dice.Point(12), dice.Point(12)});
    const double angle = dice.Among<double>({0, 1e-9, 89.999, 90, 180, -30});
    // Nine of the fourteen outcomes damage the camera; the other five, 9 to 13, fall to the
    // default and leave it as it is.
    switch (dice.Below(14)) {
    case 0:
        camera.target = camera.eye;
        // Leaves a view direction of no length.
        break;
    case 1:
        // Gives an up vector of no length for 0, or one on the line through the origin and the eye
        // for 1 and -1.
        camera.up = camera.eye * dice.Among<double>({0, 1, -1});
        break;
    case 2:
        camera.up = dice.Point(AnySize(dice));
        break;
    case 3:
        // Even the largest reach stays finite: Within multiplies 1e300 by at most 1000 before it
        // divides, and 1e303 still fits a double.
        camera.eye = dice.Point(AnySize(dice));
        break;
    case 4:
        camera.target = dice.Point(AnySize(dice));
        break;
    case 5:
        camera.pivot = dice.Flip() ? camera.eye : dice.Point(AnySize(dice));
        break;
    case 6:
        camera.SetHorizontalFOV(angle);
        camera.SetVerticalFOV(angle);
        break;
    case 7:
        // Changes a single side of the field of view, so it need no longer match the side
        // opposite.
        camera.*dice.Among({&CameraParameters::fovLeft, &CameraParameters::fovTop}) = angle;
        break;
    case 8:
        camera.orthoWidth = AnySize(dice);
        camera.orthoHeight = dice.Flip() ? camera.orthoWidth : AnySize(dice);
        break;
    default:
        break;
    }
    return camera;
}

void Resize(Trial& app, Dice& dice)
{
    // Draws anew on each call, so width and height are independent and pairs such as 0 by 4000 can
    // come up. The usual 800 by 600 fills two of the five entries below.
    const auto side = [&] { return dice.Among({0, 1, 60, 200, 300, 600, 800, 4000, INT_MAX}); };
    const Vector2 size = dice.Among<Vector2>({{800, 600}, {800, 600}, {}, Vector2(side(), side()), Vector2(side())});
    app.manager->SetViewportSize(static_cast<int>(size.x), static_cast<int>(size.y));
}

void Rescale(Trial& app, Dice& dice)
{
    // One factor goes to all four widgets, so they stay in step with each other. It is 1 in three
    // of eleven draws, and can also be zero or negative.
    const float factor = dice.Among<float>({1, 1, 1, 0.5, 1.25, 2, 3, 0, -1, 1e-6, 1e6});
    app.wheel.SetScaleFactor(factor);
    app.cube.SetScaleFactor(factor);
    app.bar.SetScaleFactor(factor);
    app.storyboard.SetScaleFactor(factor);
    app.manager->Refresh();
}

void CommandCamera(Trial& app, Dice& dice)
{
    ViewManager& manager = *app.manager;
    // Drawn before the switch, so the commands that take no point use up the same dice as those
    // that do.
    const Vector3 point = dice.Point(AnySize(dice));
    // Cases 0 to 5 come up once in nine each. The default takes the other three outcomes and
    // shares them among three commands, so each of the nine commands has the same chance.
    switch (dice.Below(9)) {
    case 0:
        manager.FitBoundsToView(point, AnySize(dice));
        break;
    case 1:
        // The point can have negative coordinates, so it need not lie above the box's other
        // corner.
        manager.FitBoundBoxToView(point, Box3({}, dice.Point(AnySize(dice))));
        break;
    case 2:
        manager.RestoreCenter(point);
        break;
    case 3:
        app.cube.GoToHomeView();
        break;
    case 4:
        app.cube.AlignToOrbitUpDirection();
        break;
    case 5:
        // Called without asking whether a shot is running, so this also covers an end that has no
        // beginning.
        app.engine.EndShot();
        break;
    default:
        (manager.*dice.Among({&ViewManager::FitAllToView, &ViewManager::FitToView, &ViewManager::LevelCamera}))();
    }
}

void Select(Trial& app, Dice& dice)
{
    if (dice.OneIn(3)) {
        app.engine.ResetGeometrySelection();
    } else {
        app.engine.SetGeometrySelection(AnySize(dice), dice.Point(5));
    }
    // Drawn apart from the choice above, so the cube can also be told to lock right after the
    // selection was reset.
    if (dice.Flip()) {
        app.cube.LockToCurrentSelection(dice.OneIn(4));
    }
}

// Settings. Those that gestures borrow are left alone, so that they can be checked.

template <typename Settings>
void ToggleOne(Settings& settings, Dice& dice, std::initializer_list<bool Settings::*> switches)
{
    // Flips one switch in place, so the result depends on what earlier steps left, and a second
    // flip undoes the first. A switch that is listed twice is twice as likely to be picked.
    settings.*dice.Among(switches) ^= true;
}

void ConfigureEngine(Trial& app, Dice& dice)
{
    using P = ApplicationParameters;
    P& settings = app.Settings();
    ToggleOne(settings, dice,
              {&P::useProjectionTransitions, &P::autoSwitchProjection, &P::useLookAtObstructionDetection,
               &P::useWorldFrame, &P::toolSelectionSensitivity});
    settings.globalBoundGeometry = dice.UpTo(P::BOUND_GEOMETRY_BOX);
    if (dice.OneIn(4)) {
        settings.globalBoundRadius = AnySize(dice);
        // The box follows from the radius just drawn: a radius of 20 gives Vector3(10) as its
        // second argument.
        settings.globalBoundBox = Box3({}, Vector3(settings.globalBoundRadius / 2));
    }
    if (dice.OneIn(4)) {
        // The home camera may be as degenerate as any other, and whatever goes to the home view
        // later has to cope with it.
        settings.homeCamera = AnyCamera(dice);
    }
}

void ConfigureWheel(Trial& app, Dice& dice)
{
    using P = GyrodialParameters;
    // preserveSceneUp fills two of the nine places, so it flips twice as often as each of the
    // others.
    ToggleOne(app.wheel.GetParameters(), dice,
              {&P::showMessages, &P::showTooltips, &P::showToolLabels, &P::invertVerticalAxis, &P::clickZoomEnabled,
               &P::preserveSceneUp, &P::preserveSceneUp, &P::lookAtWithModifier, &P::rectZoomWithModifier});
    app.wheel.SetLargeWheelSize(dice.Among({P::SIZE_LARGE_SMALL, P::SIZE_LARGE_NORMAL, P::SIZE_LARGE_LARGE}));
    // The switch above was written straight into the parameters, so the wheel is told to update
    // once everything is changed.
    app.wheel.UpdateSettings();
}

void ConfigureCube(Trial& app, Dice& dice)
{
    using P = FacetboxParameters;
    P& settings = app.cube.GetParameters();
    // showCompass fills three of the nine places, so a third of these steps turn the compass on or
    // off.
    ToggleOne(settings, dice,
              {&P::showCompass, &P::showCompass, &P::showCompass, &P::showUCSMenu, &P::facesOnly, &P::snapWhileDragging,
               &P::keepUpDirection, &P::fitOnTransition, &P::simpleUCSMode});
    if (dice.OneIn(3)) {
        settings.location = dice.UpTo(P::LOCATION_BOTTOM_LEFT);
        settings.size = dice.UpTo(P::SIZE_170);
        app.cube.SetActiveUCS(dice.Among<const wchar_t*>({nullptr, L"Roof"}), true);
    }
    app.manager->Refresh();
}

void ConfigureBar(Trial& app, Dice& dice)
{
    // Runs from 0 to endOfToolIDs - 1, whether or not the bar has an item with that tag.
    const int tag = dice.Below(endOfToolIDs);
    switch (dice.Below(5)) {
    case 0:
        app.bar.SetItemExcluded(tag, dice.Flip());
        break;
    case 1:
        app.bar.SetItemEnabled(tag, dice.Flip());
        break;
    case 2:
        app.manager->SetNavigationBarLinkedToFacetbox(dice.OneIn(4));
        break;
    default:
        app.bar.SetLocation(dice.UpTo(NavigationBar::NAVBAR_LOCATION_BOTTOM), dice.Offset(400));
        app.toolbar.SetPosition(dice.UpTo(Toolbar::POSITION_BOTTOM_LEFT));
        app.manager->Refresh();
    }
}

/// The manager hands back any tool but the active one.
void ConfigureTools(Trial& app, Dice& dice)
{
    // The cast is unchecked and relies on the tool under this ID being an OrbitTool. The tool must
    // go back under the same ID, or the manager would be left without it. An active tool gives
    // null here and is skipped.
    if (Tool* const tool = app.manager->RemoveTool(orbitToolID)) {
        static_cast<OrbitTool*>(tool)->SetConstrained(dice.Flip());
        app.manager->AddTool(orbitToolID, tool);
    }
    if (Tool* const tool = app.manager->RemoveTool(zoomToolID)) {
        static_cast<ZoomTool*>(tool)->SetConstrainZoom(dice.Flip());
        app.manager->AddTool(zoomToolID, tool);
    }
}

void ConfigureController(Trial& app, Dice& dice)
{
    app.controller.SetKeepSceneUpright(dice.Flip());
    // TakeOutWidget can leave the manager without its controller, and the navigation mode is then
    // left alone.
    if (app.manager->GetCam3DController()) {
        app.controller.SetNavigationMode(dice.UpTo(Cam3DControllerParameters::NAVMODE_PAN));
    }
}

void ChangeHistory(Trial& app, Dice& dice)
{
    RewindHistory& history = app.History();
    switch (dice.Below(4)) {
    case 0:
        history.ClearHistory();
        break;
    case 1:
        history.SetMaxHistorySize(dice.Among({0, 1, 2, 100}));
        break;
    case 2:
        history.SetRecordEnabled(!dice.OneIn(3));
        break;
    default:
        // The index is 0 to 3 whatever the history holds, so it can point past the last element.
        history.SetCurrentElementIndex(dice.Below(4));
    }
}

// What is shown

void ShowOrHide(Trial& app, Dice& dice)
{
    // Showing is twice as likely as hiding, so that widgets are mostly there for other steps to
    // act on.
    const bool show = !dice.OneIn(3);
    switch (dice.Below(6)) {
    case 0:
        app.manager->SetFacetboxVisible(show);
        break;
    case 1:
        app.manager->SetNavigationBarVisible(show);
        break;
    case 2:
        app.toolbar.SetVisible(show);
        break;
    case 3:
        app.manager->SetRibbonSize(dice.Among({0, 200, 790, INT_MAX}), dice.Among({0, 40, 40, 700}));
        app.manager->SetRibbonVisible(show);
        break;
    case 4:
        // The sense is reversed: a clean screen is asked for only when the draw says hide, one
        // time in three.
        app.manager->SetCleanScreen(!show);
        break;
    default:
        if (app.manager->GetStoryboard()) {
            app.storyboard.SetVisible(dice.Flip());
        }
    }
}

void SwitchWheel(Trial& app, Dice& dice)
{
    // A wheel that was taken out has also been destroyed, so it is not switched until the manager
    // holds it again.
    if (app.manager->GetGyrodial()) {
        app.wheel.SetActiveWheel(dice.UpTo(Gyrodial::WHEEL_TYPE_NONE));
    }
}

void SwitchTool(Trial& app, Dice& dice)
{
    // One time in eight this passes 0 instead of a tool ID; otherwise each ID from orbitToolID up
    // to the last is equally likely.
    app.manager->SetActiveTool(dice.OneIn(8) ? 0 : dice.Between(orbitToolID, endOfToolIDs - 1));
}

// The story

struct Place {
    // The pointers are borrowed from the storyboard's story. Use them within the step that looked
    // them up, since later steps may delete a shot or replace the story.
    Story* story = nullptr;
    Sequence* sequence = nullptr;
    ShotSpecification* shot = nullptr;
};

/// Now and then past the end of a list, which gives a null.
Place AnyPlace(Trial& app, Dice& dice)
{
    const auto anyOf = [&](const auto* list) {
        // The test for an empty list must come before Below, which would take a remainder by zero
        // for a count of 0. A null list gives null as well.
        return list && !list->IsEmpty() && !dice.OneIn(12) ? list->At(dice.Below(list->Count())) : nullptr;
    };
    Place place{.story = const_cast<Story*>(app.storyboard.GetStory())};
    // Each lookup starts from the one before, so a null story makes the sequence null, and a null
    // sequence makes the shot null.
    place.sequence = anyOf(place.story);
    place.shot = anyOf(place.sequence);
    return place;
}

void Reshape(ShotSpecification& shot, Dice& dice)
{
    shot.SetShotType(dice.UpTo(ShotSpecification::SHOT_TYPE_RECORDED_WALK));
    shot.SetTransitionType(dice.UpTo(ShotSpecification::TRANSITION_TYPE_CUT));
    shot.SetCameraPosition(static_cast<TargetCamPos>(dice.Below(3)));
    // Includes no duration at all and a negative one.
    shot.SetDuration(dice.Among<double>({0, 0.25, 0.25, 1, 3, -1}));
    shot.SetTransitionDuration(dice.Among<double>({0, 0.5, 10}));
    shot.SetLookAtCenterOfInterest(dice.Flip());
    shot.SetInOutDistance(dice.Within(AnySize(dice)));
    shot.SetLeftRightDistance(dice.Within(AnySize(dice)));
    shot.SetUpDownDistance(dice.Within(AnySize(dice)));
    shot.SetLeftRightAngle(dice.Within(720));
    shot.SetUpDownAngle(dice.Within(180));
    // Adds none to three elements and removes none, so a shot that is reshaped repeatedly can
    // gather more.
    for (int left = dice.Below(4); left > 0; --left) {
        // The count is read before the element is added, so the second argument goes up by one
        // each time: 0, 1, 2 for a shot that had none.
        shot.AddRecordedElement(AnyCamera(dice), static_cast<double>(shot.GetRecordedElementCount()));
    }
}

void ReplaceStory(Trial& app, Dice& dice)
{
    auto* const story = new Story;
    // At most 9 sequences of 12 shots, so 108 shots; none at all is possible too, as is a sequence
    // without shots.
    for (int sequences = dice.Among({0, 1, 2, 3, 9}); sequences > 0; --sequences) {
        auto* const sequence = new Sequence;
        story->AddSequence(sequence);
        for (int shots = dice.Among({0, 1, 1, 2, 3, 12}); shots > 0; --shots) {
            auto* const shot = new ShotSpecification(AnyCamera(dice));
            Reshape(*shot, dice);
            sequence->AddShot(shot);
        }
    }
    // Nothing is deleted here: shots were handed to their sequence and sequences to the story,
    // which the storyboard now receives complete.
    app.storyboard.SetStory(story);
}

void EditStory(Trial& app, Dice& dice)
{
    // The two places are drawn independently, so a move can get the same item twice, items from
    // different sequences, or null on either side.
    const Place place = AnyPlace(app, dice);
    const Place other = AnyPlace(app, dice);
    switch (dice.Below(7)) {
    case 0:
        app.storyboard.CreateShot(place.sequence);
        break;
    case 1:
        app.storyboard.DeleteShot(place.shot);
        break;
    case 2:
        app.storyboard.MoveShot(place.shot, other.shot);
        break;
    case 3:
        app.storyboard.MoveSequence(place.sequence, other.sequence);
        break;
    case 4:
        app.storyboard.SetMode(dice.OneIn(3) ? Storyboard::MODE_PLAYBACK_ONLY : Storyboard::MODE_EDIT);
        break;
    default:
        app.storyboard.EditShot(place.shot);
    }
}

/// A new one, if the editor has none.
ShotSpecification* EditedShot(Trial& app, Dice& dice)
{
    if (!app.editor.GetShot()) {
        app.storyboard.CreateShot(AnyPlace(app, dice).sequence);
    }
    // Asked for again after CreateShot, because the editor may still have no shot; callers must
    // expect null.
    return app.editor.GetShot();
}

void UseEditor(Trial& app, Dice& dice)
{
    // Reshapes three times in four when there is a shot. The command below is issued either way,
    // even to an editor without one.
    if (ShotSpecification* const shot = EditedShot(app, dice); shot && !dice.OneIn(4)) {
        Reshape(*shot, dice);
    }
    switch (dice.Below(6)) {
    case 0:
        app.editor.PreviewShot(dice.Flip());
        break;
    case 1:
        app.editor.ResetCamera();
        break;
    case 2:
        app.editor.ResetParameters();
        break;
    case 3:
        app.editor.SaveChanges();
        break;
    case 4:
        app.editor.CancelRecordWalk();
        break;
    default:
        app.storyboard.CloseShotEditor();
    }
}

void Record(Trial& app, Dice& dice)
{
    // Called only to get a shot into the editor. The result is ignored, so RecordWalk is also
    // tried when there is none.
    EditedShot(app, dice);
    app.editor.RecordWalk();
}

void Play(Trial& app, Dice& dice)
{
    const Place place = AnyPlace(app, dice);
    Storyboard& board = app.storyboard;
    // The default covers four of nine outcomes, so pausing, resuming and stopping each have a
    // chance of 4 in 27, against 3 in 27 for each numbered case.
    switch (dice.Below(9)) {
    case 0:
        board.PlaybackStory(place.story);
        break;
    case 1:
        board.PlaybackSequence(place.sequence);
        break;
    case 2:
        board.PlaybackSingleShot(place.shot);
        break;
    case 3:
        board.PreviewShot(place.shot, dice.Flip());
        break;
    case 4:
        dice.Flip() ? board.TargetShot(place.shot) : board.TargetSequence(place.sequence);
        break;
    default:
        (board.*dice.Among({&Storyboard::PausePlayback, &Storyboard::ResumePlayback, &Storyboard::StopPlayback}))();
    }
}

/// A storyboard that the manager was made to let go of is nobody's to use.
template <auto action>
void WithStoryboard(Trial& app, Dice& dice)
{
    // Checked once, before the action; without a storyboard the step does nothing. Every action
    // that uses the storyboard or its editor belongs behind this, as TakeOutWidget may have
    // destroyed it.
    if (app.manager->GetStoryboard()) {
        action(app, dice);
    }
}

// Life and failure

void Fail(Trial& app, Dice& dice)
{
    TestRenderer& renderer = app.renderer;
    // Every flag is written anew, so a later step can also lift a failure; until then it stays in
    // force.
    for (bool* const fails : {&renderer.failLoads, &renderer.failIcons, &renderer.failPasses}) {
        *fails = dice.OneIn(4);
    }
    // These flags mean the opposite, true when the feature works, hence the negation: each is off
    // one time in four.
    for (bool* const works : {&renderer.picksRectangles, &renderer.picksSurfaces, &renderer.projects}) {
        *works = !dice.OneIn(4);
    }
    renderer.failCreate = dice.OneIn(12);
}

// Detaches the widget before destroying it, so that the manager no longer holds it while it goes.
// The object itself is a member of the trial and is not freed, so it can be created again.
template <typename Widget>
void TakeOut(Trial& app, void (ViewManager::*set)(Widget*), Widget& widget)
{
    (*app.manager.*set)(nullptr);
    widget.Destroy();
}

void TakeOutWidget(Trial& app, Dice& dice)
{
    switch (dice.Below(6)) {
    case 0:
        return TakeOut(app, &ViewManager::SetGyrodial, app.wheel);
    case 1:
        return TakeOut(app, &ViewManager::SetFacetbox, app.cube);
    case 2:
        return TakeOut(app, &ViewManager::SetNavigationBar, app.bar);
    case 3:
        return TakeOut(app, &ViewManager::SetStoryboard, app.storyboard);
    case 4:
        return TakeOut(app, &ViewManager::SetCam3DController, app.controller);
    default:
        // The manager takes toolbars by pointer through a remove call, not a setter, so this
        // cannot go through TakeOut, but the order is the same.
        app.manager->RemoveToolbar(&app.toolbar);
        app.toolbar.Destroy();
    }
}

void Recreate(Trial& app, Dice& dice)
{
    // One time in four the application is not destroyed first, so Create also runs on one that may
    // still be alive.
    if (!dice.OneIn(4)) {
        app.Destroy();
    }
    app.HandTo(*app.manager);

    // The wheel shows its welcome screen only without a bar.
    if (dice.Flip()) {
        TakeOut(app, &ViewManager::SetNavigationBar, app.bar);
        GyrodialParameters& settings = app.wheel.GetParameters();
        // The welcome settings are written before Create, so that they are already in place when
        // the wheel is created.
        settings.welcomeDisabled = false;
        settings.alwaysShowWelcome = !dice.OneIn(4);
        settings.familiarWelcome = dice.Flip();
    }
    app.Create();
}

// The entries are plain functions or lambdas without captures, so they keep no state of their own:
// whatever carries over from step to step lives in the trial.
constexpr Action actions[] = {
    {"set the camera", 8, [](Trial& app, Dice& dice) { app.engine.hostCamera = AnyCamera(dice); }},
    {"resize", 6, Resize},
    {"rescale", 3, Rescale},
    {"command the camera", 8, CommandCamera},
    {"select", 5, Select},
    {"configure the engine", 4, ConfigureEngine},
    {"configure the wheel", 4, ConfigureWheel},
    {"configure the cube", 6, ConfigureCube},
    {"configure the bar", 6, ConfigureBar},
    {"configure the tools", 2, ConfigureTools},
    {"configure the 3D mouse", 3, ConfigureController},
    {"change the history", 3, ChangeHistory},
    {"show or hide", 10, ShowOrHide},
    {"switch wheel", 8, SwitchWheel},
    {"switch tool", 12, SwitchTool},
    {"replace the story", 3, WithStoryboard<ReplaceStory>},
    {"edit the story", 7, WithStoryboard<EditStory>},
    {"use the editor", 5, WithStoryboard<UseEditor>},
    {"record", 3, WithStoryboard<Record>},
    {"play", 8, WithStoryboard<Play>},
    {"undo", 3, [](Trial& app, Dice&) { app.undoQueue.Undo(); }},
    {"redo", 2, [](Trial& app, Dice&) { app.undoQueue.Redo(); }},
    {"fail", 3, Fail},
    {"take a widget out", 2, TakeOutWidget},
    {"destroy", 2, [](Trial& app, Dice&) { app.Destroy(); }},
    {"create again", 6, Recreate},
};

} // namespace

std::span<const Action> HostActions()
{
    // The span only refers to the table, which lasts as long as the program, so callers may keep
    // it.
    return actions;
}

} // namespace Orvanto::Fuzzing
