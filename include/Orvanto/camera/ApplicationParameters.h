#pragma once

#include <Orvanto/camera/Box.h>
#include <Orvanto/camera/Cam3DControllerParameters.h>
#include <Orvanto/camera/CameraParameters.h>
#include <Orvanto/camera/ChangingInTime.h>

namespace Orvanto {

/// The navigation settings of one engine. Change them at any time: every step reads them afresh.
///
///     ApplicationParameters& settings = engine.GetApplicationParameters();
///     settings.worldUp = {0, 0, 1};
///     settings.worldFront = {0, -1, 0};
///
/// A window unit is a drag across the whole viewport.
class ORVANTO_API ApplicationParameters {
public:
    enum BoundGeometryType : std::int32_t {
        BOUND_GEOMETRY_SPHERE = 0,
        BOUND_GEOMETRY_BOX = 1,
    };

    static constexpr double defaultFlyMoveMultiplier = 1;
    static constexpr double defaultFlyTurnMultiplier = 1;
    static constexpr int defaultFlyDeadZoneRadius = 30;
    static constexpr double defaultFlyRampUpRadius = 0.25;
    static constexpr bool defaultFlyPlanarMotion = true;
    static constexpr double defaultFlyUpDownSensitivity = 0.01;
    static constexpr Cam3DControllerParameters::NavigationMode defaultCam3DControllerMode =
        Cam3DControllerParameters::NAVMODE_OBJECT;
    static constexpr double defaultLookInvertTolerance = 10;
    static constexpr double defaultPanMultiplier = 1;
    static constexpr double defaultLookMultiplier = 2;
    static constexpr double defaultOrbitMultiplier = 5;
    static constexpr double defaultDollyMultiplier = 4;
    static constexpr double defaultHeightMultiplier = 2;
    static constexpr double defaultSlideMultiplier = 1;
    static constexpr double defaultZoomSensitivity = 1.015;
    static constexpr double defaultZoomMinLimit = 0.05;
    static constexpr bool defaultZoomMinLimitMotion = true;
    static constexpr double defaultZoomMinLimitMultiplier = 1;
    static constexpr double defaultZoomBackDistance = Math::MAX_VALUE;
    static constexpr int defaultZoomOutSnapSize = 0;
    static constexpr int defaultZoomInSnapSize = 50;
    static constexpr bool defaultZoomSenseReversed = false;
    static constexpr bool defaultLookInvertVerticalAxis = false;
    static constexpr bool defaultUseLookAtObstructionDetection = false;
    static constexpr BoundGeometryType defaultGlobalBoundGeometry = BOUND_GEOMETRY_SPHERE;
    static constexpr bool defaultPreserveOrbitUpDirection = true;
    static constexpr bool defaultAlignOrbitUpDirection = true;
    static constexpr bool defaultConstrainOrbitHorizontal = false;
    static constexpr bool defaultConstrainOrbitVertical = false;
    static constexpr bool defaultDoCustomOrbit = false;
    static constexpr bool defaultDoSnapOrbit = false;
    static constexpr double defaultSnapOrbitDeadZone = 0.045;
    static constexpr double defaultSnapOrbitThresholdH = 15 * Math::DEG_TO_RAD;
    static constexpr double defaultSnapOrbitAccelerationAX = 1.5;
    static constexpr double defaultSnapOrbitAccelerationBX = 2;
    static constexpr double defaultSnapOrbitAccelerationPointX = 0.5;
    static constexpr double defaultSnapOrbitThresholdV = 15 * Math::DEG_TO_RAD;
    static constexpr double defaultSnapOrbitAccelerationAY = 1.5;
    static constexpr double defaultSnapOrbitAccelerationBY = 2;
    static constexpr double defaultSnapOrbitAccelerationPointY = 0.5;
    static constexpr bool defaultLockToSelection = false;
    static constexpr bool defaultAutoSwitchProjection = true;
    static constexpr bool defaultToolSelectionSensitivity = true;
    static constexpr bool defaultUseProjectionTransitions = false;

    virtual ~ApplicationParameters() = default;

    /// The walking speed, which may be on its way to a new value.
    double GetFlyMoveMultiplier() const { return flyMoveMultiplier.GetValue(); }
    void SetFlyMoveMultiplier(double value) { flyMoveMultiplier.SetValue(value); }
    void ChangeFlyMoveMultiplierInTime(double from, double to, double seconds)
    {
        flyMoveMultiplier.Start(from, to, seconds, ChangingInTimeValue::INTERPOLATION_LINEAR_CLAMP);
    }

    // Walking and flying

    /// Radians per second at full deflection.
    double flyTurnMultiplier = defaultFlyTurnMultiplier;
    /// Pixels around the start point in which the camera stands still.
    int flyDeadZoneRadius = defaultFlyDeadZoneRadius;
    /// Window units past the dead zone at which full speed is reached.
    double flyRampUpRadius = defaultFlyRampUpRadius;
    /// Walk in the horizontal plane, rather than fly along the view.
    bool flyPlanarMotion = defaultFlyPlanarMotion;
    /// Scene units per frame when rising or sinking on the spot.
    double flyUpDownSensitivity = defaultFlyUpDownSensitivity;
    Cam3DControllerParameters::NavigationMode cam3DControllerMode = defaultCam3DControllerMode;
    /// Degrees past the horizon at which the up counts as upside down.
    double lookInvertTolerance = defaultLookInvertTolerance;

    // The speed of each operation

    double panMultiplier = defaultPanMultiplier;     ///< At 1 the scene follows the pointer exactly.
    double lookMultiplier = defaultLookMultiplier;   ///< Radians per window unit.
    double orbitMultiplier = defaultOrbitMultiplier; ///< Radians per window unit, also of a roll.
    double dollyMultiplier = defaultDollyMultiplier;
    double heightMultiplier = defaultHeightMultiplier;
    double slideMultiplier = defaultSlideMultiplier;

    // Zooming

    /// The factor per pixel.
    double zoomSensitivity = defaultZoomSensitivity;
    /// The smallest factor that one zoom reaches.
    double zoomMinLimit = defaultZoomMinLimit;
    /// Dragging on past that limit moves the camera forward.
    bool zoomMinLimitMotion = defaultZoomMinLimitMotion;
    /// The speed of that motion.
    double zoomMinLimitMultiplier = defaultZoomMinLimitMultiplier;
    /// How far one zoom may back away.
    double zoomBackDistance = defaultZoomBackDistance;
    /// Pixels of drag before zooming out begins.
    int zoomOutSnapSize = defaultZoomOutSnapSize;
    /// Pixels of drag past the limit before the motion begins.
    int zoomInSnapSize = defaultZoomInSnapSize;
    bool zoomSenseReversed = defaultZoomSenseReversed;

    // Looking

    bool lookInvertVerticalAxis = defaultLookInvertVerticalAxis;
    /// A look-at stops short of what would hide the surface.
    bool useLookAtObstructionDetection = defaultUseLookAtObstructionDetection;

    // The world: two perpendicular unit axes, and its scale

    Vector3 worldUp{0, 1, 0};
    Vector3 worldFront{1, 0, 0}; ///< Points from the scene toward its front view's eye.
    double translationScale = 1; ///< Scene units per unit of walking, dolly and 3D-mouse input.

    // The working bounds, which `CameraOperations::RecalculateSceneBounds` takes from one of the three sets below

    double sceneBoundRadius = 1;
    Box3 sceneBoundBox;
    Vector3 sceneBoundCentre;

    // The bounds of everything, which the host keeps current

    BoundGeometryType globalBoundGeometry = defaultGlobalBoundGeometry; ///< The shape that every fit uses.
    double globalBoundRadius = 1;
    Vector3 globalBoundCentre;
    Box3 globalBoundBox;

    // The bounds in the user coordinate system (UCS)

    double ucsBoundRadius = 0;
    Box3 ucsBoundBox;
    Vector3 ucsBoundCentre;

    // The bounds of the selection

    double selectionBoundRadius = 0;
    Box3 selectionBoundBox;
    Vector3 selectionBoundCentre;

    // The frame in effect, and home

    Vector3 ucsUp{0, 1, 0};
    Vector3 ucsFront{1, 0, 0};
    bool useWorldFrame = true; ///< When clear, the UCS axes and bounds stand in for the world's.
    CameraParameters homeCamera{.eye = {1, 1, 1},
                                .target = {},
                                .up = {-1, 2, -1},
                                .pivot = {},
                                .fovLeft = 45,
                                .fovRight = 45,
                                .fovTop = 45,
                                .fovBottom = 45,
                                .orthoWidth = 1,
                                .orthoHeight = 1};

    // Orbiting

    /// Turn like a turntable, rather than freely.
    bool preserveOrbitUpDirection = defaultPreserveOrbitUpDirection;
    /// A turntable orbit or look first levels the camera.
    bool alignOrbitUpDirection = defaultAlignOrbitUpDirection;
    /// No horizontal turn.
    bool constrainOrbitHorizontal = defaultConstrainOrbitHorizontal;
    /// No vertical turn.
    bool constrainOrbitVertical = defaultConstrainOrbitVertical;
    /// Use the two custom axes instead of the world's.
    bool doCustomOrbit = defaultDoCustomOrbit;
    /// Catch on the 26 aligned views.
    bool doSnapOrbit = defaultDoSnapOrbit;
    Vector3 customOrbitAxis{0, 1, 0};
    Vector3 customOrbitFront{1, 0, 0};

    // Snapping. Within the threshold (radians) a drag toward an aligned view is sped up and a drag away slowed down: by
    // factor A in the outer band, by B in the inner one. The point is the outer band's share of the threshold.

    double snapOrbitDeadZone = defaultSnapOrbitDeadZone; ///< Window units of drag needed to tear loose.
    double snapOrbitThresholdH = defaultSnapOrbitThresholdH;
    double snapOrbitAccelerationAX = defaultSnapOrbitAccelerationAX;
    double snapOrbitAccelerationBX = defaultSnapOrbitAccelerationBX;
    double snapOrbitAccelerationPointX = defaultSnapOrbitAccelerationPointX;
    double snapOrbitThresholdV = defaultSnapOrbitThresholdV;
    double snapOrbitAccelerationAY = defaultSnapOrbitAccelerationAY;
    double snapOrbitAccelerationBY = defaultSnapOrbitAccelerationBY;
    double snapOrbitAccelerationPointY = defaultSnapOrbitAccelerationPointY;

    // Selection and projection

    /// Freezes the working bounds.
    bool lockToSelection = defaultLockToSelection;
    /// Walking may turn an orthographic view perspective.
    bool autoSwitchProjection = defaultAutoSwitchProjection;
    /// Selecting moves the pivot to the selection.
    bool toolSelectionSensitivity = defaultToolSelectionSensitivity;
    /// Animate `CameraParameters::projectionBlend`.
    bool useProjectionTransitions = defaultUseProjectionTransitions;

    // Kept current by the facade

    int viewportWidth = 1024;
    int viewportHeight = 768;
    bool mouseNavigationActive = false; ///< The mouse is navigating, so the widgets don't wake up as it passes.

    /// Reading it advances its animation, also through const settings.
    mutable ChangingInTimeValue flyMoveMultiplier{defaultFlyMoveMultiplier};
};

} // namespace Orvanto
