#pragma once

#include <Orvanto/Export.h>

#include <array>
#include <cstdint>

namespace Orvanto {

/// The settings of a 3D mouse. A raw axis value loses the threshold, and is then scaled by the sensitivity and by the
/// mode's multiplier for that axis.
class ORVANTO_API Cam3DControllerParameters {
public:
    enum NavigationMode : std::int32_t {
        NAVMODE_OBJECT = 0, ///< Turns and moves the model in front of the camera.
        NAVMODE_WALK = 1,   ///< Needs a perspective view.
        NAVMODE_FLY = 2,    ///< Needs a perspective view.
        NAVMODE_PAN = 3,    ///< Translates only.
    };

    static constexpr double m_defaultObjectTranslationMultipliers[3] = {0.6, 0.5, 0.8};
    static constexpr double m_defaultObjectRotationMultipliers[3] = {1, 1, 1};
    static constexpr double m_defaultWalkTranslationMultipliers[3] = {0.3, 0.1, 0.4};
    static constexpr double m_defaultWalkRotationMultipliers[3] = {0.2, 0.2, 0.2};
    static constexpr double m_defaultFlyTranslationMultipliers[3] = {0.5, 0.5, 0.5};
    static constexpr double m_defaultFlyRotationMultipliers[3] = {0.2, 0.2, 0.2};
    static constexpr double m_defaultPanTranslationMultipliers[3] = {0.8, 0.8, 1};

    NavigationMode GetNavigationMode() const { return m_navigationMode; }

    /// Ignores a value that is no mode.
    void SetNavigationMode(NavigationMode mode);

    double GetSensitivity() const { return m_sensitivity; }
    void SetSensitivity(double sensitivity) { m_sensitivity = sensitivity; }

    double GetInputThreshold() const { return m_inputThreshold; }
    void SetInputThreshold(double threshold) { m_inputThreshold = threshold; }

    /// The pivot ball shows after more than this many rotating inputs in a row.
    int GetPivotBallThreshold() const { return m_pivotBallThreshold; }
    void SetPivotBallThreshold(int inputs) { m_pivotBallThreshold = inputs; }

    double GetPivotBallHideDelay() const { return m_pivotBallHideDelay; }
    void SetPivotBallHideDelay(double seconds) { m_pivotBallHideDelay = seconds; }

    bool GetEnableRotation() const { return m_enableRotation; }
    void SetEnableRotation(bool enable) { m_enableRotation = enable; }

    bool GetEnableTranslation() const { return m_enableTranslation; }
    void SetEnableTranslation(bool enable) { m_enableTranslation = enable; }

    /// For object mode. The other modes always keep the scene upright.
    bool GetKeepSceneUpright() const { return m_keepSceneUpright; }
    void SetKeepSceneUpright(bool keep) { m_keepSceneUpright = keep; }

    /// These four do nothing for a mode without such multipliers, as pan mode is for rotation.
    void GetTranslationMultipliers(NavigationMode mode, double out[3]) const;
    void SetTranslationMultipliers(NavigationMode mode, const double in[3]);
    void GetRotationMultipliers(NavigationMode mode, double out[3]) const;
    void SetRotationMultipliers(NavigationMode mode, const double in[3]);

private:
    using Multipliers = std::array<double, 3>;

    NavigationMode m_navigationMode = NAVMODE_OBJECT;
    double m_sensitivity = 0.0009;
    double m_inputThreshold = 5;
    int m_pivotBallThreshold = 3;
    double m_pivotBallHideDelay = 0.5;
    bool m_enableRotation = true;
    bool m_enableTranslation = true;
    bool m_keepSceneUpright = true;

    // By mode.
    std::array<Multipliers, 4> m_translationMultipliers = {
        std::to_array(m_defaultObjectTranslationMultipliers), std::to_array(m_defaultWalkTranslationMultipliers),
        std::to_array(m_defaultFlyTranslationMultipliers), std::to_array(m_defaultPanTranslationMultipliers)};
    std::array<Multipliers, 3> m_rotationMultipliers = {std::to_array(m_defaultObjectRotationMultipliers),
                                                        std::to_array(m_defaultWalkRotationMultipliers),
                                                        std::to_array(m_defaultFlyRotationMultipliers)};
};

} // namespace Orvanto
