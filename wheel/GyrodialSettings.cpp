// Sizes, opacities and the walking speed.

#include <Orvanto/wheel/Gyrodial.h>

#include "camera/Geometry.h"

#include <Orvanto/camera/CameraOperations.h>
#include <Orvanto/interaction/RewindHistory.h>

#include <utility>

namespace Orvanto {
namespace {

constexpr float thumbnailSize = 64;
constexpr float thumbnailGap = 4;

/// A pointer would hide most of a mini wheel that is smaller.
constexpr int smallestSizeWithCursor = 128;

// Speeds are whole tenths. Slow ones step by one tenth, faster ones by a share.
constexpr double tenths = 10;
constexpr double tenth = 0.1;
constexpr double speedUpShare = 1.25;
constexpr double slowDownShare = 0.8;
constexpr double slowestToSpeedUpByShare = 0.6;
constexpr double slowestToSlowDownByShare = 0.8;
// Absorbs the rounding error of a product that should be whole. Speeding up from 0.8 takes the
// ceiling of 10 - 0.1, which is 10 even if the product lands slightly above 10. Slowing down from
// 1.0 takes the floor of 8 + 0.1, which is 8.
constexpr double roundingSlack = 0.1;

} // namespace

// Passes the stored values through their own setters again, because the wheel sizes must be worked
// out anew whenever the scale factor changes.
void Gyrodial::UpdateSettings()
{
    history->SetThumbnailSize(thumbnailSize * parameters.scaleFactor);
    history->SetThumbnailGapSize(thumbnailGap * parameters.scaleFactor);
    SetLargeWheelSize(parameters.largeWheelSize);
    SetMiniWheelSize(parameters.miniWheelSize);
    SetLargeWheelOpacity(static_cast<float>(parameters.largeWheelOpacity));
    SetMiniWheelOpacity(static_cast<float>(parameters.miniWheelOpacity));
    ApplyWalkSpeed();
}

void Gyrodial::SetScaleFactor(float factor)
{
    // The new factor is stored before the comparison, as UpdateSettings and Resize read it from
    // the parameters.
    if (std::exchange(parameters.scaleFactor, factor) != factor) {
        UpdateSettings();
    }
}

void Gyrodial::SetLargeWheelSize(int size)
{
    parameters.largeWheelSize = size;
    // Relies on the order of WheelType: the large wheels come first and the mini wheels fill the
    // rest up to WHEEL_TYPE_COUNT. The opacity setters split the menus at the same place.
    for (int type = WHEEL_TYPE_VIEW_OBJECT; type <= WHEEL_TYPE_2D; ++type) {
        Resize(static_cast<WheelType>(type));
    }
}

void Gyrodial::SetMiniWheelSize(int size)
{
    parameters.miniWheelSize = size;
    for (int type = WHEEL_TYPE_MINI_VIEW_OBJECT; type < WHEEL_TYPE_COUNT; ++type) {
        Resize(static_cast<WheelType>(type));
    }
}

void Gyrodial::Resize(WheelType type)
{
    const bool large = IsLargeWheel(type);
    const int unscaled = large ? parameters.largeWheelSize : parameters.miniWheelSize;
    // A negative size ends up as 0.
    const int side = std::max(ScaledPixels(unscaled, parameters.scaleFactor), 0);
    trackMenus[type].SetSize(side, side);
    // The choice goes by the scaled side, so the scale factor can give a mini wheel its cursor or
    // take it away.
    trackMenus[type].SetCursorID(large || side >= smallestSizeWithCursor ? ID_CUR_DEFAULT : ID_CUR_GDBlank);
}

void Gyrodial::SetLargeWheelOpacity(float level)
{
    parameters.largeWheelOpacity = level;
    for (TrackMenu& menu : std::span(trackMenus).first<WHEEL_TYPE_MINI_VIEW_OBJECT>()) {
        menu.SetOpacity(level);
    }
}

void Gyrodial::SetMiniWheelOpacity(float level)
{
    parameters.miniWheelOpacity = level;
    for (TrackMenu& menu : std::span(trackMenus).subspan<WHEEL_TYPE_MINI_VIEW_OBJECT>()) {
        menu.SetOpacity(level);
    }
}

void Gyrodial::IncrementWalkSpeed()
{
    const double speed = parameters.walkSpeedFactor;
    // From 0.5 a tenth is added, giving 0.6. From 1.0 the share gives 12.5, less the slack 12.4,
    // rounded up to 13 tenths, so 1.3.
    SetWalkSpeedInTenths(speed < slowestToSpeedUpByShare ? std::floor((speed + tenth) * tenths)
                                                         : std::ceil(speed * speedUpShare * tenths - roundingSlack));
}

void Gyrodial::DecrementWalkSpeed()
{
    const double speed = parameters.walkSpeedFactor;
    // From 0.7 a tenth is taken off, giving 0.6. From 0.8 the share gives 6.4, with the slack 6.5,
    // rounded down to 6 tenths, so also 0.6.
    SetWalkSpeedInTenths(std::floor(speed < slowestToSlowDownByShare ? (speed - tenth) * tenths
                                                                     : speed * slowDownShare * tenths + roundingSlack));
}

void Gyrodial::SetWalkSpeedInTenths(double count)
{
    // Clamped after the rounding, so a step past either limit stops at that limit.
    parameters.walkSpeedFactor =
        Math::Clamp(count * tenth, GyrodialParameters::minimumSpeedFactor, GyrodialParameters::maximumSpeedFactor);
    ApplyWalkSpeed();
}

void Gyrodial::ApplyWalkSpeed() const
{
    // Without a camera the factor just stays in the parameters until a later call can pass it on.
    if (cameraOperations) {
        cameraOperations->GetApplicationParameters().SetFlyMoveMultiplier(parameters.walkSpeedFactor);
    }
}

} // namespace Orvanto
