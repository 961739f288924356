// How a toolbar fades, slides and grows.

#include <Orvanto/navbar/Toolbar.h>

#include "camera/EngineCalls.h"
#include "camera/Geometry.h"

#include <Orvanto/camera/CameraOperations.h>

#include <utility>

namespace Orvanto {
namespace {

constexpr auto linear = ChangingInTimeValue::INTERPOLATION_LINEAR_CLAMP;

/// The width of the band in which a toolbar fades, in that of the zone around it in which it is fully active.
constexpr double fadeBandFactor = 4;

double fadeDistanceFactor = Toolbar::DEFAULT_FADE_DISTANCE_FACTOR;
double fadeStepValue = Toolbar::DEFAULT_FADE_STEP_VALUE;

/// True when it started.
bool StartToward(ChangingInTimeValueChain& value, double target, double seconds)
{
    const double present = value.GetValue();
    if (value.IsChangingInTime() || std::abs(present - target) <= epsilon) {
        return false;
    }
    value.Start(present, target, seconds, linear);
    value.GetValue(); // Sets its clock going.
    return true;
}

} // namespace

// Opacity

double Toolbar::GetFadeDistanceFactor()
{
    return fadeDistanceFactor;
}

void Toolbar::SetFadeDistanceFactor(double factor)
{
    if (factor > 0) {
        fadeDistanceFactor = factor;
    }
}

double Toolbar::GetFadeStepValue()
{
    return fadeStepValue;
}

void Toolbar::SetFadeStepValue(double step)
{
    if (step >= 0 && step <= 1) {
        fadeStepValue = step;
    }
}

double Toolbar::GetOpacityFromMousePosition() const
{
    if (IsMouseDownOnItem() || mouseInBounds) {
        return activeOpacity;
    }
    const Box2 bounds = toolbarBounds.PeekValue();
    const Vector2 apart = mousePosition - bounds.center;
    const double distance = std::max(std::abs(apart.x) - bounds.halfSize.x, std::abs(apart.y) - bounds.halfSize.y);
    const double nearZone = Math::Max(std::min(bounds.halfSize.x, bounds.halfSize.y) * fadeDistanceFactor, 0);
    const double nearness = 1 - Math::EaseClamp(distance, nearZone, nearZone * (1 + fadeBandFactor));
    return inactiveOpacity + (activeOpacity - inactiveOpacity) * nearness;
}

bool Toolbar::IsCameraBeingSteered() const
{
    return orvanto && orvanto->GetApplicationParameters().mouseNavigationActive;
}

bool Toolbar::UpdateOpacity()
{
    const double present = opacity.GetValue();

    // A toolbar that has faded out must not light up again for its last frame.
    if (opacity.IsChangingInTime() || (opacityAnimationInProgress && !visible)) {
        return true;
    }
    const double target = disabled || IsCameraBeingSteered() ? inactiveOpacity : GetOpacityFromMousePosition();
    if (std::abs(target - present) > fadeStepValue) {
        opacity = target;
        return true;
    }
    return false;
}

void Toolbar::SetVisible(bool isVisible)
{
    const double present = opacity.GetValue();
    opacity = present;
    if (isVisible == visible) {
        return;
    }

    const auto alive = KeepAlive();
    visible = isVisible;
    if (wantAnimation) {
        opacity.Start(visible ? 0 : present, visible ? GetOpacityFromMousePosition() : 0, OPACITY_ANIMATION_TIME,
                      linear);
        opacityAnimationInProgress = true;
    }
    PostRefresh();
    if (!visible) {
        CancelGesture();
    }
}

bool Toolbar::DrawOpacityAnimation()
{
    opacity.GetValue(); // Only a read ends a fade, and there was none if the host refused the pass.
    return opacity.IsChangingInTime() || std::exchange(opacityAnimationInProgress, false);
}

// Position and size

void Toolbar::SetBoundsCenter(double x, double y)
{
    if (MayAnimate(slide)) {
        AnimateBoundsCenter(x, y);
    }
    SetRestingAxes(toolbarBounds.center, {x, y}, slide);
}

void Toolbar::SetBoundsExtent(double halfWidth, double halfHeight)
{
    if (MayAnimate(growth)) {
        AnimateBoundsExtent(halfWidth, halfHeight);
    }
    SetRestingAxes(toolbarBounds.halfSize, {halfWidth, halfHeight}, growth);
}

bool Toolbar::AnimateBoundsCenter(double x, double y)
{
    return StartMotion(toolbarBounds.center, {x, y}, slide);
}

bool Toolbar::AnimateBoundsExtent(double halfWidth, double halfHeight)
{
    return StartMotion(toolbarBounds.halfSize, {halfWidth, halfHeight}, growth);
}

bool Toolbar::DrawPositionAnimation()
{
    return AdvanceMotion(toolbarBounds.center, slide);
}

bool Toolbar::DrawSizeAnimation()
{
    return AdvanceMotion(toolbarBounds.halfSize, growth);
}

/// Where no animation is wanted, that is both axes.
void Toolbar::SetRestingAxes(ChangingInTimeVector2& value, const Vector2& target, const Motion& motion) const
{
    for (const auto& [axis, coordinate] : {std::pair(&value.x, target.x), std::pair(&value.y, target.y)}) {
        if (!MayAnimate(motion) || !axis->IsChangingInTime()) {
            axis->SetValue(coordinate);
        }
    }
}

bool Toolbar::StartMotion(ChangingInTimeVector2& value, const Vector2& target, Motion& motion)
{
    const bool startedX = StartToward(value.x, target.x, motion.seconds);
    const bool startedY = StartToward(value.y, target.y, motion.seconds);
    if (!startedX && !startedY) {
        return false;
    }

    // Marked now, so that the items arrive even if it is all over before the next frame.
    motion.inProgress = true;
    RequestRedraw(orvanto);
    return true;
}

bool Toolbar::AdvanceMotion(const ChangingInTimeVector2& value, Motion& motion)
{
    if (!motion.inProgress) {
        return false;
    }

    // Only a layout that begins at rest has the items in their final places.
    const bool wasMoving = value.IsChangingInTime();
    SettleInViewport();
    if (!wasMoving && !value.IsChangingInTime()) {
        motion.inProgress = motion.wanted = false;
    }
    return true;
}

} // namespace Orvanto
