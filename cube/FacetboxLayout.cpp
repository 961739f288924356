// Where the cube lies, how large it is, and how it fades with the pointer's distance.

#include <Orvanto/cube/Facetbox.h>

#include "camera/EngineCalls.h"
#include "cube/Layout.h"
#include "interaction/Viewport.h"

#include <utility>

namespace Orvanto {
namespace {

/// What the cube claims of its corner, in cube sizes.
constexpr Vector2 plainRegion(1, 1.2);
// Width and height of the area in which the pointer counts as on the cube. At 120 pixels this is
// 157.2 by 193.2.
constexpr Vector2 compassRegion(1.31, 1.61);
// Added to the width alone while the cube is locked to the selection: 1.31 + 0.14 = 1.45, or 174
// pixels for a cube of 120.
constexpr double lockButtonRoom = 0.14;

/// The cube fades between these distances of the pointer from the corner, in cube sizes.
constexpr double fadeStart = 1.05;
constexpr double fadeEnd = 1.8;

/// `current` for a value that is no size.
int PixelSize(const FacetboxParameters& parameters, int shorterSide, int current)
{
    const auto scaled = [&](int pixels) { return ScaledPixels(pixels, parameters.scaleFactor); };
    switch (parameters.size) {
    case FacetboxParameters::SIZE_AUTOMATIC:
        // The small size is a floor and the large size a ceiling, applied last, so the ceiling
        // wins if the two conflict. With limits of 35 and 120 and a fraction of 0.1, a side of
        // 1000 gives 100 and a side of 200 gives 35. The fraction itself is not multiplied by
        // scaleFactor.
        return std::min(
            std::max(ScaledPixels(shorterSide, parameters.automaticSizeFraction), scaled(parameters.smallSize)),
            scaled(parameters.largeSize));
    case FacetboxParameters::SIZE_35:
        return scaled(parameters.smallSize);
    case FacetboxParameters::SIZE_70:
        return scaled(parameters.mediumSize);
    case FacetboxParameters::SIZE_120:
        return scaled(parameters.largeSize);
    case FacetboxParameters::SIZE_170:
        return scaled(parameters.extraLargeSize);
    default:
        return current;
    }
}

/// The pixels to keep free for the label, whose text the host scales as it does the cube.
int LabelRoom(int screenSize, float scaleFactor, bool twoLines)
{
    constexpr int smallCube = 48;
    constexpr int smallLine = 24;
    constexpr int line = 32;
    constexpr int secondLine = 14;
    // The threshold scales with the text: at factor 2 a cube counts as small below 96 pixels. At
    // factor 1 a cube of 120 with two lines needs 32 + 14 = 46 pixels, and one of 40 needs 24 + 14
    // = 38.
    const bool isSmall = screenSize < ScaledPixels(smallCube, scaleFactor);
    return ScaledPixels((isSmall ? smallLine : line) + (twoLines ? secondLine : 0), scaleFactor);
}

void AimAtCube(CameraParameters& camera, const Vector3& view, const Vector3& up, double distance, double halfAngle)
{
    // The eye stands back from the origin against the view direction, so view has to be of unit
    // length for distance to hold. View (0, 0, -1) and distance 5 put it at (0, 0, 5).
    camera.eye = view * -distance;
    camera.target = {};
    camera.up = up;
    camera.SetHorizontalFOV(halfAngle);
    camera.SetVerticalFOV(halfAngle);
    camera.orthoWidth = camera.orthoHeight = 0;
}

} // namespace

// The new size must be stored first: the corner is taken from both sides of the viewport, and an
// automatic cube size from the shorter one.
void Facetbox::SetViewportSize(int width, int height)
{
    viewportWidth = width;
    viewportHeight = height;
    SetLocation(parameters.location);
    SetSize(parameters.size);
    LetGoIfUnusable();
    if (parameters.visible) {
        RequestRedraw(cameraOperations);
    }
}

void Facetbox::SetScaleFactor(float factor)
{
    if (factor != parameters.scaleFactor) {
        parameters.scaleFactor = factor;
        SetSize(parameters.size);
        Update(false);
    }
}

// The argument is ignored. The location comes from the parameters, so these must be changed before
// the call.
void Facetbox::SetLocation(FacetboxParameters::Location)
{
    // The new location is remembered before the observers hear of it, so a nested call for the
    // same one does not notify again. The corner is worked out afterwards from the parameters, and
    // so follows an observer that moved the cube.
    if (const auto location = parameters.location; std::exchange(notifiedLocation, location) != location) {
        observers.Notify(&FacetboxObserver::OnLocationChanged, location);
    }

    using enum FacetboxParameters::Location;
    const bool right = parameters.location == LOCATION_TOP_RIGHT || parameters.location == LOCATION_BOTTOM_RIGHT;
    const bool top = parameters.location == LOCATION_TOP_RIGHT || parameters.location == LOCATION_TOP_LEFT;
    // Y runs upwards here. In a viewport of 800 by 600 the top right corner is (800, 600) with
    // direction (-1, -1), which points inwards.
    cornerOrigin = Vector2(right ? viewportWidth : 0, top ? viewportHeight : 0);
    cornerDirection = Vector2(right ? -1 : 1, top ? -1 : 1);
}

void Facetbox::SetSize(FacetboxParameters::Size)
{
    const int oldSize = screenSize;
    screenSize = PixelSize(parameters, std::min(viewportWidth, viewportHeight), oldSize);

    // The label depends on the cube's size and on whether the compass shows. It is updated when
    // either has changed, or when its presence no longer matches showUCSMenu.
    const bool labelsFit = screenSize == oldSize && ucsLabelForCompass == parameters.showCompass;
    if (!labelsFit || parameters.showUCSMenu != (ucsLabel != nullptr)) {
        UpdateUCSMenuLabel(false);
    }
}

void Facetbox::GetRegionSize(int& width, int& height) const
{
    constexpr float compassHeight = 1.425f;

    double sizes = parameters.showCompass ? compassHeight : 1;
    int labelRoom = 0;
    if (parameters.showUCSMenu) {
        // With the menu shown, its vertical position replaces the plain height, and the label's
        // pixels are added after truncation. Without it, a cube of 100 pixels with compass is 142
        // high, from 142.5 cut down.
        sizes = (parameters.showCompass ? parameters.ucsMenuCompassPosition : parameters.ucsMenuPosition)[1];
        labelRoom = LabelRoom(screenSize, parameters.scaleFactor, HasSecondLabelLine());
    }
    width = Cube::WidthWithCompass(parameters, screenSize);
    height = SaturateToInt(std::trunc(screenSize * sizes) + labelRoom);
}

Cube::Corner Facetbox::GetCorner() const
{
    // Offsets are in viewport directions and are not mirrored: a positive offsetX moves the cube
    // to the right in every corner.
    return {.origin = cornerOrigin + Vector2(parameters.offsetX, parameters.offsetY),
            .inward = cornerDirection * screenSize};
}

void Facetbox::GetPerspectiveCamera(Box2& box, CameraParameters& camera, const Vector3& view, const Vector3& up) const
{
    // The compass needs a larger picture. Box and camera distance grow by the same factor, so the
    // cube itself keeps its size on screen.
    const float scale = parameters.showCompass ? parameters.compassScale : 1;
    const int side = ScaledPixels(screenSize, scale);

    // On a whole pixel. The margins are floats, and only float arithmetic puts 5% of 120 at exactly 6.
    const auto lowEdge = [side](float origin, float inward, float margin) {
        // Gives the lower edge of the box on one axis. With side 120 and margin 0.05, origin 0 and
        // inward 1 give 6. Origin 800 and inward -1 give 800 - 126 = 674, so the box ends at 794,
        // again 6 from the edge.
        return std::trunc((inward * margin + (inward - 1) / 2) * static_cast<float>(side) + origin);
    };
    const Vector2 origin = GetCorner().origin;
    box.halfSize = Vector2(side / 2.0);
    box.center = box.halfSize + Vector2(lowEdge(origin.x, cornerDirection.x, parameters.marginX),
                                        lowEdge(origin.y, cornerDirection.y, parameters.marginY));
    AimAtCube(camera, view, up, parameters.cameraDistance * scale, parameters.cameraHalfAngle);
}

void Facetbox::GetOverlayCamera(Box2& box, CameraParameters& camera, const Vector3& view, const Vector3& up) const
{
    // The overlay spans the whole viewport, so compassScale plays no part in its box or its
    // distance.
    box = Viewport(viewportWidth, viewportHeight).Box();
    AimAtCube(camera, view, up, parameters.cameraDistance, parameters.cameraHalfAngle);
}

void Facetbox::MeasureProximity()
{
    // How far the pointer is from the two edges that meet in the corner.
    const Vector2 fromEdges((mouseX - cornerOrigin.x) * cornerDirection.x,
                            (static_cast<double>(viewportHeight) - mouseY - cornerOrigin.y) * cornerDirection.y);
    const bool inViewport = Viewport(viewportWidth, viewportHeight).Box().IsPointInside(fromEdges);
    const bool navigatingElsewhere = cameraOperations->GetApplicationParameters().mouseNavigationActive;
    // A drag keeps the cube awake even when the pointer leaves the viewport, but disabling the
    // cube overrides the drag.
    if (parameters.disabled || (!dragActive && (navigatingElsewhere || !inViewport))) {
        mouseInRegion = false;
        proximity = 0;
        return;
    }

    // The offsets are turned to count inwards, as fromEdges does. In a right-hand corner an
    // offsetX of -10 becomes 10.
    const Vector2 distance =
        fromEdges - Vector2(parameters.offsetX * cornerDirection.x, parameters.offsetY * cornerDirection.y);
    const Vector2 sizes =
        (parameters.showCompass ? compassRegion : plainRegion) + Vector2(IsLockedToSelection() ? lockButtonRoom : 0, 0);
    // The near limit is the viewport's edge, not the shifted cube, so the gap between an offset
    // cube and its corner belongs to the region too.
    mouseInRegion =
        fromEdges.x > 0 && fromEdges.y > 0 && distance.x < sizes.x * screenSize && distance.y < sizes.y * screenSize;

    // The larger distance decides, so the fade follows a square around the corner. For a cube of
    // 120 pixels it runs from 126 to 216.
    const double faded =
        Math::EaseClamp(std::max(distance.x, distance.y), fadeStart * screenSize, fadeEnd * screenSize);
    proximity = dragActive ? 1 : static_cast<float>(1 - faded);
}

} // namespace Orvanto
