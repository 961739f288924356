#include <Orvanto/camera/operations/FlyOperation.h>

#include "camera/operations/Upright.h"

namespace Orvanto {
namespace {

constinit bool fastCursors = false;

/// Within this angle of the vertical, in radians, a view counts as steep.
constexpr double steepViewAngle = 0.65;

/// By rows from forward to back, and columns from left to right.
constexpr CursorID normalCursorGrid[3][3] = {
    {ID_CUR_GDWalkFL, ID_CUR_GDWalkF, ID_CUR_GDWalkFR},
    {ID_CUR_GDWalkL, ID_CUR_GDWalk, ID_CUR_GDWalkR},
    {ID_CUR_GDWalkBL, ID_CUR_GDWalkB, ID_CUR_GDWalkBR},
};
constexpr CursorID fastCursorGrid[3][3] = {
    {ID_CUR_GDWalkFastFL, ID_CUR_GDWalkFastF, ID_CUR_GDWalkFastFR},
    {ID_CUR_GDWalkFastL, ID_CUR_GDWalk, ID_CUR_GDWalkFastR},
    {ID_CUR_GDWalkFastBL, ID_CUR_GDWalkFastB, ID_CUR_GDWalkFastBR},
};

/// How many viewports of `size` a span of pixels covers. An empty viewport doesn't repeat.
double Viewports(double pixels, int size)
{
    return size > 0 ? pixels / size : 0;
}

/// Whether, along one axis, the cursor or its repeat inside the viewport is within `radius` of the start.
bool IsNearStart(double cursor, double start, int size, int radius)
{
    const double repeat = cursor - size * (std::ceil(Viewports(cursor, size)) - 1);
    return std::abs(cursor - start) < radius || (size > 0 && std::abs(repeat - start) < radius);
}

/// Takes whole viewports off the way from `start` to `position`, and gives their number.
int Unwrap(int& position, double start, int size)
{
    const double count = std::trunc(Viewports(position - start, size));
    position = SaturateToInt(position - count * size);
    return SaturateToInt(count);
}

/// The signed speed for a cursor offset along one axis: none inside the dead zone, easing up to 1 over the ramp, and
/// growing evenly beyond it.
double SpeedFor(double offset, double deadZone, double ramp)
{
    const double beyond = std::abs(offset) - deadZone;
    const double speed = ramp > 0 && beyond > ramp ? beyond / ramp : Math::EaseClamp(beyond, 0, ramp);
    return std::copysign(speed, offset);
}

/// The level direction in which a camera walks, given the unit up of the world.
Vector3 WalkingDirection(const Vector3& forward, const Vector3& up, const Vector3& axis)
{
    // Looking straight up or down, the top of the image is what lies ahead.
    const Vector3 level = Horizontal(forward, axis);
    const Vector3 ahead = level != Vector3() ? level : Horizontal(up, axis);

    // In a view that is steep toward the camera's own zenith, the top of the image lies behind.
    const double upright = up.Dot(axis);
    const double towardZenith = upright > epsilon ? forward.Dot(axis) : upright < -epsilon ? -forward.Dot(axis) : 0;
    return towardZenith > std::cos(steepViewAngle) ? -ahead : ahead;
}

} // namespace

void FlyOperation::InitOperation(int x, int y, const CameraOperations* engine)
{
    Operation::InitOperation(x, y, engine);
    RecalculateSceneBounds();
    wrapOffset = {};
    cursorInDeadZone = true;
}

void FlyOperation::PerformOperation(double dt, CameraParameters& camera)
{
    SetCursorInDeadZone(IsCursorInDeadZone());

    const ApplicationParameters& settings = Settings();
    const Vector2 steering = Throttle() * dt;
    const double stride = -steering.y * settings.GetFlyMoveMultiplier() * settings.translationScale;
    const double turnAngle = steering.x * settings.flyTurnMultiplier;

    const bool walking = settings.flyPlanarMotion;
    camera.up = Unit(camera.up);
    const Vector3 forward = Unit(ViewVector(camera));
    const Vector3 axis = walking ? Unit(WorldUp()) : camera.up;
    const Vector3 ahead = walking ? WalkingDirection(forward, camera.up, axis) : forward;
    const bool mirrored = IsUpsideDown(forward, camera.up, axis);

    // The keys lift at the pace of the walk, or by a fixed step a frame on the spot.
    const int liftDirection = static_cast<int>(moveForwardKeyDown) - static_cast<int>(moveBackwardKeyDown);
    const double lift = liftDirection * std::abs(stride != 0 ? stride : settings.flyUpDownSensitivity);

    TurnAbout(camera, camera.eye, Turn::Clockwise(axis, mirrored ? -turnAngle : turnAngle));
    Translate(camera, ahead * stride + axis * lift);
}

/// The cursor's offset from the repeat of the start point that steers, in pixels.
Vector2 FlyOperation::SteeringOffset() const
{
    return TotalPixels() - wrapOffset;
}

/// The speeds that the cursor asks for, to the right and backward. 1 is full speed.
Vector2 FlyOperation::Throttle() const
{
    const ApplicationParameters& settings = Settings();
    const Vector2 offset = InWindowUnits(SteeringOffset());
    const Vector2 deadZone = InWindowUnits(Vector2(settings.flyDeadZoneRadius));
    return {SpeedFor(offset.x, deadZone.x, settings.flyRampUpRadius),
            SpeedFor(offset.y, deadZone.y, settings.flyRampUpRadius)};
}

bool FlyOperation::IsCursorAboveDeadZone() const
{
    return -SteeringOffset().y > Settings().flyDeadZoneRadius;
}

bool FlyOperation::IsCursorBelowDeadZone() const
{
    return SteeringOffset().y > Settings().flyDeadZoneRadius;
}

bool FlyOperation::IsCursorRightOfDeadZone() const
{
    return SteeringOffset().x > Settings().flyDeadZoneRadius;
}

bool FlyOperation::IsCursorLeftOfDeadZone() const
{
    return -SteeringOffset().x > Settings().flyDeadZoneRadius;
}

bool FlyOperation::GetFastCursors() const
{
    return fastCursors;
}

void FlyOperation::SetFastCursors(bool fast) const
{
    fastCursors = fast;
}

bool FlyOperation::IsCursorInDeadZone() const
{
    const ApplicationParameters& settings = Settings();
    return IsNearStart(cursorX, startX, settings.viewportWidth, settings.flyDeadZoneRadius) &&
           IsNearStart(cursorY, startY, settings.viewportHeight, settings.flyDeadZoneRadius);
}

void FlyOperation::SetCursorInDeadZone(bool inside)
{
    if (inside && !cursorInDeadZone) {
        const int width = Settings().viewportWidth;
        const int height = Settings().viewportHeight;
        const Vector2 drag = TotalPixels();
        wrapOffset = {width * std::round(Viewports(drag.x, width)), height * std::round(Viewports(drag.y, height))};
    }
    cursorInDeadZone = inside;
}

CursorID FlyOperation::GetCursorID() const
{
    if (IsCursorInDeadZone()) {
        return ID_CUR_GDWalk;
    }
    const int row = IsCursorAboveDeadZone() ? 0 : IsCursorBelowDeadZone() ? 2 : 1;
    const int column = IsCursorRightOfDeadZone() ? 2 : IsCursorLeftOfDeadZone() ? 0 : 1;
    return (GetFastCursors() ? fastCursorGrid : normalCursorGrid)[row][column];
}

int FlyOperation::WrapCursor(int& x, int& y, int& kx, int& ky) const
{
    kx = Unwrap(x, startX, Settings().viewportWidth);
    ky = Unwrap(y, startY, Settings().viewportHeight);
    return ky;
}

} // namespace Orvanto
