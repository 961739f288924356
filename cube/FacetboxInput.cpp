// A press on the cube, and the click or the drag that it becomes.

#include <Orvanto/cube/Facetbox.h>

#include "camera/EngineCalls.h"
#include "cube/Parts.h"
#include "cube/Shapes.h"

#include <Orvanto/camera/operations/TurnOperations.h>

#include <utility>

namespace Orvanto {
namespace {

/// An orbit may begin by levelling the camera. The user should see that at once, not with the next move.
void ShowOrbitStart(CameraOperations& engine)
{
    const auto* orbit = Running<OrbitOperation>(&engine, OPERATION_TYPE_ORBIT);
    if (!orbit) {
        return;
    }
    const CameraParameters start = orbit->currentCamera;
    if (IsFinite(start) && !engine.CheckCamerasEqual(start, engine.GetCameraParameters())) {
        engine.SetCameraParameters(start);
    }
}

} // namespace

bool Facetbox::OnLeftMouseDown(int x, int y)
{
    // The release of the press before may never have come.
    CancelGesture();
    pressTaken = false;
    if (!TakesInput() || cameraOperations->IsShotActive()) {
        return false;
    }

    // A press elsewhere counts too: it keeps the cube from waking up under another widget's drag.
    pressed = true;
    pressX = x;
    pressY = y;
    pressedOverlayPart = activeOverlayPart;
    CalculateDirectionOfRotation();
    pressTaken = hoveredPart != Cube::noPart || IsMouseOnOverlayPart();
    return pressTaken;
}

bool Facetbox::OnMouseMove(int x, int y)
{
    LetGoIfUnusable();
    const bool mayDrag = pressed && !dragActive && parameters.dragEnabled && hoveredPart != Cube::noPart;
    if (mayDrag && Stray(Vector2(pressX, pressY), Vector2(x, y)) > parameters.dragThreshold) {
        // The orbit starts where the pointer is now, and turns from the next move on.
        BeginDrag(x, y);
    } else if (dragActive) {
        FeedDrag(x, y);
    }
    return dragActive;
}

bool Facetbox::OnLeftMouseUp(int, int)
{
    const bool taken = std::exchange(pressTaken, false);
    const bool clicked = pressed && !dragActive && TakesInput() && !cameraOperations->IsShotActive();
    CancelGesture();
    if (clicked) {
        if (const int part = GetFacetboxPartForObserver(); part != PART_NONE) {
            observers.Notify(&FacetboxObserver::OnPartClicked, part);
        }
        StartTransition();
    }
    return taken;
}

void Facetbox::CancelGesture()
{
    if (!dragActive || dragEnding) {
        // This may come from within the end of a drag, which must then be over on return.
        pressed = dragActive = dragEnding = false;
        drag.End();
        return;
    }

    // The drag runs until its end is over: the observers hear of the end first, and the host's own settings are back
    // before the orbit ends, so that whoever hears of that end finds them. Whoever hears of any of these steps may end
    // the drag, or begin another, which leaves nothing more to do here.
    dragEnding = true;
    const auto endedMeanwhile = [this] { return !dragEnding; };
    observers.Notify(&FacetboxObserver::OnDragEnded);
    if (endedMeanwhile()) {
        return;
    }
    drag.ReturnSettings();
    drag.EndOperations();
    if (endedMeanwhile()) {
        return;
    }
    cameraOperations->EndShot();
    if (endedMeanwhile()) {
        return;
    }
    drag.End();
    if (!endedMeanwhile()) {
        pressed = dragActive = dragEnding = false;
    }
}

void Facetbox::BeginDrag(int x, int y)
{
    CameraOperations& engine = *cameraOperations;
    dragActive = true;
    engine.ConstrainPivotToViewport();
    observers.Notify(&FacetboxObserver::OnDragStarted, GetFacetboxPartForObserver());
    if (!dragActive) {
        return;
    }

    // The ends below see the cube's turning settings. Their observers too may cut the drag short.
    const bool onCompass = Cube::IsCompassPart(hoveredPart);
    drag.Begin(engine, rewindHistory);
    BorrowTurnSettings(onCompass);
    engine.EndOperation(OPERATION_TYPE_ALL_OPERATIONS);
    engine.EndShot();
    if (!dragActive) {
        return;
    }

    // The compass counts its moves from the press, so its orbit starts there too: started where the pointer is now,
    // the next move would turn the view back against it.
    BorrowOrbitAxis(onCompass);
    drag.BeginOperation(OPERATION_TYPE_ORBIT, onCompass ? pressX : x, onCompass ? pressY : y, viewportHeight);
    ShowOrbitStart(engine);
    drag.OpenRecord();
}

/// The compass keeps the view level. The body does when the cube is set to keep the scene up.
void Facetbox::BorrowTurnSettings(bool onCompass)
{
    drag.Borrow(&ApplicationParameters::orbitMultiplier, parameters.dragOrbitMultiplier);
    drag.Borrow(&ApplicationParameters::preserveOrbitUpDirection, onCompass || parameters.keepUpDirection);
    drag.Borrow(&ApplicationParameters::alignOrbitUpDirection, !onCompass && parameters.keepUpDirection);
}

/// The body turns in the world's frame, and may snap. The compass takes its axis with each move of the drag.
void Facetbox::BorrowOrbitAxis(bool onCompass)
{
    if (onCompass) {
        return;
    }
    const ApplicationParameters& settings = cameraOperations->GetApplicationParameters();
    drag.Borrow(&ApplicationParameters::doCustomOrbit, true);
    drag.Borrow(&ApplicationParameters::customOrbitAxis, settings.worldUp);
    drag.Borrow(&ApplicationParameters::customOrbitFront, settings.worldFront);
    drag.Borrow(&ApplicationParameters::doSnapOrbit, parameters.snapWhileDragging);
}

/// The compass is a turntable in the frame that it shows: the one in force, which the host may switch in the middle of
/// a drag.
void Facetbox::BorrowCompassAxis()
{
    if (cameraOperations) {
        drag.Borrow(&ApplicationParameters::doCustomOrbit, true);
        drag.Borrow(&ApplicationParameters::customOrbitAxis, cameraOperations->GetWorldUpDirection());
        drag.Borrow(&ApplicationParameters::customOrbitFront, cameraOperations->GetWorldFrontDirection());
    }
}

void Facetbox::FeedDrag(int x, int y)
{
    if (!Cube::IsCompassPart(hoveredPart)) {
        drag.Drag(OPERATION_TYPE_ORBIT, x, y, viewportHeight);
        return;
    }

    // The orbit sees a pointer that stays on the row of the press, so it turns and never tilts.
    const Vector2 travel = Vector2(x, y) - Vector2(pressX, pressY);
    const double along = (compassInvertX ? -travel.x : travel.x) + (compassInvertY ? travel.y : -travel.y);
    BorrowCompassAxis();
    drag.Drag(OPERATION_TYPE_ORBIT, SaturateToInt(pressX + std::trunc(along / 2)), pressY, viewportHeight);
}

void Facetbox::CalculateDirectionOfRotation()
{
    if (!cameraOperations || !Cube::IsCompassPart(hoveredPart)) {
        return;
    }
    const Cube::View view = ReadView();
    Box2 box;
    CameraParameters camera;
    GetPerspectiveCamera(box, camera, view.forward, view.up);
    const ViewFrame frame(camera);

    // An orbit to the right carries the near side to the right, about whichever end of the axis is up on screen. The
    // grabbed mark's own motion on the screen holds for a camera rolled onto its side too, and for the close camera of
    // the cube, which sees a mark just on the near side of a side of the compass cross the screen with the near half.
    const Cube::Basis basis = CompassBasis();
    const Vector3 axis = IsUpsideDown(view.forward, view.up, basis.Up()) ? -basis.Up() : basis.Up();
    const Vector3 mark = Cube::Compass(parameters, basis).CenterOf(hoveredPart, Cube::UnitDirectionOf(hoveredPart));

    const auto onScreen = [&](const Vector3& point) {
        const Vector3 local = frame.ToLocal(point);
        return Vector2(local.x, local.y) * (1 / local.z);
    };
    constexpr double smallTurn = 0.001;
    const Vector2 motion = onScreen(Turn::CounterClockwise(axis, smallTurn)(mark)) - onScreen(mark);
    compassInvertX = motion.x < 0;
    compassInvertY = motion.y > 0;
}

} // namespace Orvanto
