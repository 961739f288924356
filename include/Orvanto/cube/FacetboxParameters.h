#pragma once

#include <Orvanto/Export.h>

#include <cstdint>

namespace Orvanto {

/// The settings of one orientation cube. Change them at any time: the next pointer move or frame reads them afresh.
///
///     FacetboxParameters& settings = cube.GetParameters();
///     settings.location = FacetboxParameters::LOCATION_BOTTOM_LEFT;
///     settings.showCompass = true;
///
/// The cube's shapes are measured in *cube units*, in which it reaches 0.095 from its centre. Its flat buttons are
/// measured in *sizes*, one of which is `Facetbox::GetScreenSize` pixels. A button's position is that of its centre,
/// inward from the viewport's corner along x and along y. Colours are red, green and blue, from 0 to 1.
class ORVANTO_API FacetboxParameters {
public:
    enum Size : std::int32_t {
        SIZE_AUTOMATIC = 0, ///< Follows the viewport, from `smallSize` to `largeSize`.
        SIZE_35 = 1,        ///< `smallSize`
        SIZE_70 = 2,        ///< `mediumSize`
        SIZE_120 = 3,       ///< `largeSize`
        SIZE_170 = 4,       ///< `extraLargeSize`
    };

    enum Location : std::int32_t {
        LOCATION_TOP_RIGHT = 0,
        LOCATION_BOTTOM_RIGHT = 1,
        LOCATION_TOP_LEFT = 2,
        LOCATION_BOTTOM_LEFT = 3,
    };

    FacetboxParameters(const FacetboxParameters&) = default;
    FacetboxParameters& operator=(const FacetboxParameters&) = default;
    virtual ~FacetboxParameters() = default;

    // Presence. The `aux` values, here and below, are the host's own: the cube only carries them.

    Size size = SIZE_AUTOMATIC;
    double auxValue1 = 0.5;
    double auxValue2 = 0.5;
    Location location = LOCATION_TOP_RIGHT;
    float inactiveOpacity = 0.5f; ///< While the pointer is far away.
    bool visible = true;
    bool disabled = false; ///< Still follows the camera, but ignores the pointer.
    bool auxFlag1 = false;

    // Sizes in pixels, before `scaleFactor`

    int extraLargeSize = 170;
    int largeSize = 120;
    int mediumSize = 70;
    int smallSize = 35;                  ///< A cube of exactly this size has no face labels.
    float automaticSizeFraction = 0.17f; ///< Of the viewport's shorter side.

    // What is shown and picked

    bool showOverlayButtons = true;
    bool showHomeButton = true;
    bool showMenuButton = true;
    bool showUCSMenu = false; ///< The label that names the user coordinate system (UCS) and opens its menu.
    bool showFaceLabels = true;
    bool highlightHoveredPart = true;
    bool highlightClosestPart = true; ///< Tints the part that faces the viewer most directly.
    bool showCompass = false;
    bool pickGeometry = true;              ///< When clear, only the flat buttons answer the pointer.
    bool facesOnly = false;                ///< Edges and corners are not picked.
    bool alwaysShowOverlayButtons = false; ///< Also while the pointer is far away.

    // Dragging and picking

    bool dragEnabled = true;
    bool snapWhileDragging = true;
    bool auxFlag2 = true;
    int dragThreshold = 4;         ///< Pixels that a click may slip along either axis.
    float ringMarkScale = 1.03f;   ///< Scales the radius at which the compass ring is grabbed.
    bool enlargePickBounds = true; ///< Makes the edges and corners on the silhouette easier to hit.

    // Shapes, in cube units

    float centerHalfSize = 0.06f;     ///< Of the middle of a face.
    float edgeThickness = 0.035f;     ///< Of the edges and corners around it.
    float outerMargin = 0;            ///< Opens gaps between the parts, and moves the outline out by as much.
    float arrowSize = 0.025f;         ///< The height of the arrow beside a face, and half its width.
    float arrowGap = 0.035f;          ///< From the cube to the arrow's tip.
    float shadowMargin = 0.0625f;     ///< How far the shadow reaches beyond the cube.
    float floorDrop = 0.0175f;        ///< How far the shadow and the compass lie below it.
    float compassRingOffset = 0.2f;   ///< From the cube to the rim of the ring's image.
    float compassLetterOffset = 0.1f; ///< From the cube to the letters.
    float compassAngle = 0;           ///< Turns the letters about the up axis, in degrees.

    // Buttons, in sizes. The `Compass` positions hold while the compass is shown.

    float rotateButtonSize = 0.5f;
    float homeButtonSize = 0.14f;
    float homeButtonPosition[2] = {0.77f, 0.125f};
    float homeButtonCompassPosition[2] = {1.2f, 0.125f};
    float lockButtonSize = 0.14f;
    float homeButtonLockedPosition[2] = {0.91f, 0.125f}; ///< While the lock has the home button's usual place.
    float homeButtonLockedCompassPosition[2] = {1.34f, 0.125f};
    float menuButtonSize = 0.12f;
    float menuButtonPosition[2] = {0.125f, 0.77f};
    float menuButtonCompassPosition[2] = {0.125f, 1.2f};
    float ucsMenuPosition[2] = {0.45f, 0.86f}; ///< Of the middle of the label's edge that is nearest the cube.
    float ucsMenuCompassPosition[2] = {0.675f, 1.4f};

    // Colours

    float faceColor[3] = {0.89f, 0.89f, 0.89f};
    float hoverColor[3] = {0.71f, 0.84f, 0.95f};
    float closestColor[3] = {0.74f, 0.77f, 0.81f};
    float edgeColor[3] = {0.44f, 0.44f, 0.44f}; ///< The outline of the cube and of the arrows.
    float outlineColor[3] = {0, 0.38f, 0.75f};  ///< The outline of the part under the pointer.
    float auxColor[3] = {0.71f, 0.71f, 0.71f};
    float labelColor[3] = {0.14f, 0.17f, 0.21f};
    float compassLetterColor[3] = {225 / 255.f, 225 / 255.f, 225 / 255.f};
    float compassHighlightColor[3] = {129 / 255.f, 191 / 255.f, 254 / 255.f};
    float shadowOpacity = 0.5f;
    float compassOpacity = 1;
    float labelOpacity = 0.75f;

    // Moving the camera

    float transitionTime = 0.5f;    ///< Seconds.
    float dragOrbitMultiplier = 10; ///< Radians for a drag across the whole viewport.
    bool fitOnTransition = true;    ///< When clear, a click frames the scene only while locked to the selection.
    bool keepUpDirection = true;    ///< Keeps the scene upright in drags and clicks.
    bool transitionKeepUp = false;  ///< Stands in for `keepUpDirection` in clicks, if `overrideTransitionUp` is set.
    bool overrideTransitionUp = false;

    /// When clear, the label of a UCS also names the world's, and unlocking resets the UCS bounds.
    bool simpleUCSMode = true;

    // The cube's own view

    float cameraHalfAngle = 15;  ///< Degrees.
    float cameraDistance = 0.9f; ///< Cube units.
    float marginX = -0.05f;      ///< From the viewport's edge to the view's, as a fraction of the view's side.
    float marginY = -0.05f;
    float compassScale = 1.5f; ///< The view grows by this factor to hold the compass.
    int offsetX = 0;           ///< Moves everything, in pixels: to the right and upward at every corner.
    int offsetY = 0;
    float opacityThreshold = 0.01f; ///< A smaller change of opacity is not worth a redraw.
    float scaleFactor = 1;          ///< Of the pixel sizes, for dense screens.

protected:
    FacetboxParameters() = default;

private:
    friend class Facetbox;
};

} // namespace Orvanto
