#pragma once

#include <Orvanto/Export.h>

#include <cstdint>

namespace Orvanto {

/// The settings of the navigation wheel, which holds them. Sizes, opacities, the scale and the walk speed take effect
/// with `Gyrodial::UpdateSettings`, the welcome screen's with `Gyrodial::Create`, and the rest with the next press.
///
///     wheel.GetParameters().largeWheelSize = GyrodialParameters::SIZE_LARGE_LARGE;
///     wheel.UpdateSettings();
class ORVANTO_API GyrodialParameters {
public:
    static constexpr int SIZE_MINI_SMALL = 32;
    static constexpr int SIZE_MINI_NORMAL = 64;
    static constexpr int SIZE_MINI_LARGE = 128;
    static constexpr int SIZE_MINI_EXTRA = 256;
    static constexpr int SIZE_LARGE_SMALL = 64;
    static constexpr int SIZE_LARGE_NORMAL = 128;
    static constexpr int SIZE_LARGE_LARGE = 256;

    // Factors on the alpha of the wheel's images, which are translucent to begin with.
    static constexpr double OPACITY_25 = 0.5;
    static constexpr double OPACITY_50 = 1;
    static constexpr double OPACITY_75 = 2;
    static constexpr double OPACITY_100 = 3;

    static constexpr double minimumSpeedFactor = 0.1;
    static constexpr double maximumSpeedFactor = 50;

    GyrodialParameters(const GyrodialParameters&) = default;
    GyrodialParameters& operator=(const GyrodialParameters&) = default;

    bool alwaysShowWelcome = false; ///< Also once it has been used.
    bool welcomeUsed = false;       ///< Set when the pointer first reaches the buttons. Keep it from run to run.
    bool familiarWelcome = true;    ///< Start on the page for those who know 3D.
    bool welcomeDisabled = false;

    std::int32_t miniWheelSize = SIZE_MINI_NORMAL; ///< In pixels, before `scaleFactor`.
    std::int32_t largeWheelSize = SIZE_LARGE_NORMAL;
    double largeWheelOpacity = OPACITY_50;
    double miniWheelOpacity = OPACITY_50;

    // The two basic wheels explain themselves whatever these say.
    bool showMessages = true;
    bool showTooltips = true;
    bool showToolLabels = true; ///< The tool's name under the pointer.

    bool invertVerticalAxis = false; ///< When looking around.
    double walkSpeedFactor = 1;
    bool clickZoomEnabled = false;
    bool preserveSceneUp = true;      ///< Orbit as a turntable. Without it Shift turns orbit into roll.
    double walkRewindInterval = 5;    ///< Seconds between the history elements of a long walk.
    bool lookAtWithModifier = true;   ///< Shift turns look into look-at.
    bool rectZoomWithModifier = true; ///< Shift turns zoom into rectangle zoom.
    float scaleFactor = 1;            ///< For the wheels, their sliders and the filmstrip.

protected:
    GyrodialParameters() = default;
    virtual ~GyrodialParameters() = default;

private:
    friend class Gyrodial;
};

} // namespace Orvanto
