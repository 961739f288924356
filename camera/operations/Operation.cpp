/*
 * Keeps the input state that operations share and converts it into the values they compute with.
 * Cursor positions and six-axis totals come in through the update methods and go out as shares of
 * the viewport or as one frame's turn. Settings, camera and world axes are read through the engine
 * passed to InitOperation, or from defaults if that is null. The engine is held as a bare pointer,
 * so it has to stay alive while the operation uses it.
 */
#include <Orvanto/camera/Operation.h>

#include "camera/Geometry.h"

#include <Orvanto/camera/CameraOperations.h>

namespace Orvanto {
namespace {

constexpr CameraParameters defaultCamera;

const ApplicationParameters& DefaultSettings()
{
    // Static, because Settings hands out a reference to it.
    static const ApplicationParameters settings;
    return settings;
}

double FractionOf(double pixels, int viewportSize)
{
    return viewportSize > 0 ? pixels / viewportSize : 0;
}

/// A total that is no longer finite would spoil every later input.
Vector3 Accumulate(const Vector3& total, const Vector3& input)
{
    const Vector3 sum = total + input;
    return IsFinite(sum) ? sum : total;
}

} // namespace

void Operation::InitOperation(int x, int y, const CameraOperations* engine)
{
    // Start, previous and current position coincide, so the differences between them begin at
    // zero.
    cursorX = startX = previousX = x;
    cursorY = startY = previousY = y;
    cameraOperations = engine;
}

void Operation::UpdateCursor(int x, int y)
{
    cursorX = x;
    cursorY = y;
}

void Operation::Update3DControllerInput(Vector3 translation, Vector3 rotation)
{
    // Saved before adding, so that new total minus old is this call's input alone. A rejected
    // input leaves the two equal, which amounts to no movement.
    previousTranslation3D = translation3D;
    previousRotation3D = rotation3D;
    translation3D = Accumulate(translation3D, translation);
    rotation3D = Accumulate(rotation3D, rotation);
}

void Operation::Set3DControllerOperation(bool sixAxis)
{
    is3DControllerOperation = sixAxis;
}

void Operation::UpdateKey(KeyID key, bool down)
{
    if (key == ID_KEY_MOVE_FORWARD) {
        moveForwardKeyDown = down;
    } else if (key == ID_KEY_MOVE_BACKWARD) {
        moveBackwardKeyDown = down;
    }
}

Vector3 Operation::GetUpDirection() const
{
    return Unit(Settings().flyPlanarMotion ? WorldUp() : EngineCamera().up);
}

void Operation::ConvertCoordsToWindow(int dx, int dy, double& x, double& y) const
{
    const Vector2 units = InWindowUnits(Vector2(dx, dy));
    x = units.x;
    y = units.y;
}

Vector2 Operation::InWindowUnits(const Vector2& pixels) const
{
    const ApplicationParameters& settings = Settings();
    // Each axis is divided by its own size: in a 400 by 200 viewport, 100 pixels count 0.25 across
    // and 0.5 down.
    return {FractionOf(pixels.x, settings.viewportWidth), FractionOf(pixels.y, settings.viewportHeight)};
}

Vector2 Operation::FrameTurnInput() const
{
    // The result holds the turn in x and the tilt in y, and a controller turns about its y axis
    // and tilts about its x, hence the swap.
    return is3DControllerOperation ? Vector2(LatestRotation().y, LatestRotation().x) : FrameDrag();
}

const ApplicationParameters& Operation::Settings() const
{
    return cameraOperations ? cameraOperations->GetApplicationParameters() : DefaultSettings();
}

const CameraParameters& Operation::EngineCamera() const
{
    return cameraOperations ? cameraOperations->GetCameraParameters() : defaultCamera;
}

Vector3 Operation::WorldUp() const
{
    return cameraOperations ? cameraOperations->GetWorldUpDirection() : DefaultSettings().worldUp;
}

Vector3 Operation::WorldFront() const
{
    return cameraOperations ? cameraOperations->GetWorldFrontDirection() : DefaultSettings().worldFront;
}

void Operation::RecalculateSceneBounds() const
{
    // The scene bounds are a cache that the engine keeps of the host's scene: the one thing an operation may renew.
    if (cameraOperations) {
        const_cast<CameraOperations*>(cameraOperations)->RecalculateSceneBounds();
    }
}

} // namespace Orvanto
