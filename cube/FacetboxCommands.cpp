// What a click does: the animated moves, the lock and the menus.

#include <Orvanto/cube/Facetbox.h>

#include "camera/EngineCalls.h"
#include "camera/ScopedFlag.h"
#include "cube/Parts.h"
#include "cube/Shapes.h"

#include <utility>

namespace Orvanto {
namespace {

/// Degrees. Where the buttons' image is mirrored, each arrow points the other way round.
double RollOf(int button, FacetboxParameters::Location location)
{
    const double roll = button == Facetbox::OVERLAY_ROTATE_COUNTER_CLOCKWISE ? 90 : -90;
    switch (location) {
    case FacetboxParameters::LOCATION_TOP_RIGHT:
    case FacetboxParameters::LOCATION_BOTTOM_LEFT:
        return roll;
    case FacetboxParameters::LOCATION_BOTTOM_RIGHT:
    case FacetboxParameters::LOCATION_TOP_LEFT:
        return -roll;
    default:
        return 0;
    }
}

/// From the selection's bounds as the host last worked them out.
void BoundSceneBySelection(CameraOperations& engine)
{
    const ApplicationParameters& settings = engine.GetApplicationParameters();
    engine.SetSceneBoundingSphere(settings.selectionBoundRadius, settings.selectionBoundCentre);
    engine.SetSceneBoundingBox(settings.selectionBoundBox, settings.selectionBoundCentre);
}

} // namespace

void FacetboxTransitionShotObserver::OnEndShot(Shot*, CameraParameters&)
{
    facetbox->transitionActive = false;
    facetbox->OnTransitionEnded();
}

template <typename Request>
void Facetbox::BeginTransition(const Request& request)
{
    // Beginning a shot calls the host, which may take the engine away or destroy the cube.
    CameraOperations* const engine = cameraOperations;
    if (engine->BeginShot(request) && engine == cameraOperations && CanStartMoves() &&
        engine->SetActiveShotObserver(&transitionShotObserver)) {
        transitionActive = true;
        OnTransitionStarted();
    }
}

void Facetbox::StopTransition()
{
    if (std::exchange(transitionActive, false) &&
        cameraOperations->GetActiveShotObserver() == &transitionShotObserver) {
        cameraOperations->EndShot();
    }
    transitionRecord.Close();
}

void Facetbox::OnTransitionStarted()
{
    if (cameraOperations) {
        transitionRecord.Open(*cameraOperations, rewindHistory);
    }
}

void Facetbox::OnTransitionEnded()
{
    transitionRecord.Close();
}

bool Facetbox::StartTransition()
{
    if (!TakesInput()) {
        return false;
    }
    if (!IsMouseOnGeometryPart()) {
        return PressButton(activeOverlayPart);
    }
    activePart = hoveredPart;
    BeginTransition(Cube::IsLetter(hoveredPart) ? LetterRequest(hoveredPart) : AlignRequest(hoveredPart));
    return true;
}

/// To look at a face, an edge or a corner. For any other part it names no direction.
ViewAlignShotParameters Facetbox::AlignRequest(int part) const
{
    const Vector3 side = GetGeometryPartDirection(part);
    return {.direction = {side.x == 1, side.x == -1, side.y == 1, side.y == -1, side.z == 1, side.z == -1},
            .duration = parameters.transitionTime,
            .fitToView = parameters.fitOnTransition || IsLockedToSelection(),
            .keepSceneUpright =
                parameters.overrideTransitionUp ? parameters.transitionKeepUp : parameters.keepUpDirection};
}

/// To look level from where a compass letter lies.
ViewAlignShotParameters Facetbox::LetterRequest(int letter) const
{
    ViewAlignShotParameters request = AlignRequest(letter);
    request.turnAngle = Cube::CompassTurn(parameters);
    request.keepSceneUpright = true;
    request.customDirection = CompassBasis().FromLocal(Cube::UnitDirectionOf(letter));
    request.customUp = cameraOperations->GetWorldUpDirection();
    request.customFront = cameraOperations->GetWorldFrontDirection();
    request.useCustomDirection = true;
    return request;
}

/// True when the button moves the camera.
bool Facetbox::PressButton(int button)
{
    switch (parameters.showOverlayButtons ? button : OVERLAY_NONE) {
    case OVERLAY_ROTATE_COUNTER_CLOCKWISE:
    case OVERLAY_ROTATE_CLOCKWISE: {
        ViewAlignShotParameters request = AlignRequest(closestPart);
        request.rollAngle = RollOf(button, parameters.location);
        BeginTransition(request);
        return true;
    }
    case OVERLAY_HOME:
        GoToHomeView();
        return true;
    case OVERLAY_LOCK:
        LockToCurrentSelection(true);
        break;
    case OVERLAY_CONTEXT_MENU:
        OpenMenu();
        break;
    case OVERLAY_UCS_MENU:
        OpenUCSMenu();
        break;
    default:
        return false;
    }
    Update(true);
    return false;
}

void Facetbox::GoToHomeView()
{
    // A drag would fight the move, and the history keeps only one record open.
    CancelGesture();
    if (CanStartMoves() && parameters.visible) {
        BeginTransition(TransitionTo(cameraOperations->GetHomeCamera(), parameters.transitionTime));
    }
}

void Facetbox::AlignToOrbitUpDirection()
{
    if (cameraOperations && parameters.keepUpDirection) {
        cameraOperations->AlignToSceneUpDirection(parameters.transitionTime);
    }
}

void Facetbox::LockToCurrentSelection(bool toggle)
{
    if (!cameraOperations) {
        return;
    }
    CameraOperations& engine = *cameraOperations;
    bool& locked = engine.GetApplicationParameters().lockToSelection;
    if (!toggle || !locked) {
        engine.RecalculateSelectionBounds();
        if (engine.IsGeometrySelected()) {
            BoundSceneBySelection(engine);
            locked = true;
        }
        return;
    }

    // Unlocked, the scene is bounded by the selection, if any, and else by all of it.
    engine.RecalculateSelectionBounds();
    if (!parameters.simpleUCSMode) {
        engine.ResetUCSBoundingSphere();
        engine.ResetUCSBoundingBox();
    }
    if (engine.IsGeometrySelected()) {
        engine.RecalculateSelectionBounds();
        BoundSceneBySelection(engine);
    } else {
        engine.ResetSceneBoundingSphere();
        engine.ResetSceneBoundingBox();
    }
    locked = false;
}

bool Facetbox::CanOpenMenu() const
{
    return TakesInput() && !menuOpen && !cameraOperations->IsShotActive();
}

/// The host's menu may run an event loop of its own. Meanwhile nothing on the cube lights up.
template <typename Opening>
void Facetbox::RunMenu(const Opening& open)
{
    hoveredPart = activePart = Cube::noPart;
    activeOverlayPart = OVERLAY_NONE;
    const ScopedFlag inMenu(menuOpen);
    open();
}

bool Facetbox::OpenMenu()
{
    const bool onCube = hoveredPart != Cube::noPart || IsMouseOnOverlayPart();
    if (!CanOpenMenu() || !onCube || (pressed && activeOverlayPart != OVERLAY_CONTEXT_MENU)) {
        return false;
    }
    RunMenu([&] { renderer->OpenMenu(ID_MENU_FACETBOX); });
    return true;
}

void Facetbox::OpenUCSMenu()
{
    if (CanOpenMenu() && IsMouseOnUCSMenu() && ucsLabel) {
        const Vector2 center = ucsLabel->GetPosition();
        const int height = cameraOperations->GetApplicationParameters().viewportHeight;
        RunMenu([&] { renderer->OpenUCSMenu(SaturateToInt(center.x), SaturateToInt(height - center.y)); });
    }
}

} // namespace Orvanto
