// Framing bounds, and testing what a camera sees.

#include <Orvanto/camera/CameraOperations.h>

#include "camera/EngineCalls.h"
#include "camera/Geometry.h"

#include <span>

namespace Orvanto {
namespace {

constexpr double fitSeconds = 0.5;

/// Any simple direction that is square to `view`, or zero when none is.
Vector3 GetEmpiricalUpDirection(const Vector3& view)
{
    constexpr Vector3 candidates[] = {{0, 1, 0}, {1, 0, 0}, {0, 0, 1}, {0, 1, 1}, {1, 0, 1}, {1, 1, 0}, {1, 1, 1}};
    for (const Vector3& candidate : candidates) {
        if (std::abs(view.Dot(candidate)) < epsilon) {
            return candidate;
        }
    }
    return {};
}

/// The unit up for a camera that looks along the unit `view`, as near to `up` as can be.
Vector3 GetUpDirection(const Vector3& up, const Vector3& view)
{
    const Vector3 across = Across(up, view);
    const bool alongView = across.Length() < epsilon && up.Length() >= epsilon;
    return Unit(alongView ? GetEmpiricalUpDirection(view) : across);
}

/// The wedge between two opposite sides of a view, in radians from the view axis.
struct Opening {
    double toNegative;
    double toPositive;

    double HalfAngle() const { return (toNegative + toPositive) / 2; }

    /// How far the bisector leans toward the positive side.
    double Tilt() const { return (toPositive - toNegative) / 2; }
};

Opening HorizontalOpening(const CameraParameters& camera)
{
    return {Radians(camera.fovLeft), Radians(camera.fovRight)};
}

Opening VerticalOpening(const CameraParameters& camera)
{
    return {Radians(camera.fovBottom), Radians(camera.fovTop)};
}

/// Where an eye stands when both sides of one opening touch the bounds, in a camera's own coordinates.
struct Apex {
    double lateral;
    double depth;
    double tilt;

    /// Backing away along the bisector keeps the bounds in the middle of the opening.
    double LateralAt(double eyeDepth) const { return lateral - (depth - eyeDepth) * std::tan(tilt); }
};

/// The nearest eye from which both openings hold the bounds.
Vector3 EyeBehind(const Apex& horizontal, const Apex& vertical)
{
    const double depth = std::min(horizontal.depth, vertical.depth);
    return {horizontal.LateralAt(depth), vertical.LateralAt(depth), depth};
}

/// `lateral` picks the coordinate that runs across the opening.
Apex ApexAroundPoints(std::span<const Vector3> points, double Vector3::*lateral, const Opening& opening)
{
    // A side is a line of constant `depth + slope * lateral`. It touches the point at which that is extreme.
    const auto touching = [&](double slope, double halfAngle) {
        const auto level = [&](const Vector3& point) { return point.z + slope * point.*lateral; };
        return level(halfAngle >= 0 ? std::ranges::min(points, {}, level) : std::ranges::max(points, {}, level));
    };
    const double negativeSlope = 1 / std::tan(opening.toNegative);
    const double positiveSlope = -1 / std::tan(opening.toPositive);
    const double negativeLevel = touching(negativeSlope, opening.toNegative);
    const double positiveLevel = touching(positiveSlope, opening.toPositive);

    const double crossing = (negativeLevel - positiveLevel) / (negativeSlope - positiveSlope);
    return {crossing, negativeLevel - crossing * negativeSlope, opening.Tilt()};
}

/// How far from its centre a sphere fills the opening.
double FillingDistance(double radius, const Opening& opening)
{
    return std::abs(radius / std::sin(opening.HalfAngle()));
}

/// For a sphere at the origin.
Apex ApexAroundSphere(double radius, const Opening& opening)
{
    const double distance = FillingDistance(radius, opening);
    const double tilt = opening.Tilt();
    return {-distance * std::sin(tilt), -distance * std::cos(tilt), tilt};
}

/// The points' rectangle, seen along z.
Box2 OutlineOf(std::span<const Vector3> points)
{
    const auto [left, right] = std::ranges::minmax(points, {}, &Vector3::x);
    const auto [bottom, top] = std::ranges::minmax(points, {}, &Vector3::y);
    return {Vector2(left.x + right.x, bottom.y + top.y) * 0.5, Vector2(right.x - left.x, top.y - bottom.y) * 0.5};
}

/// Scales the orthographic view until it just holds `size`. A camera without one keeps what it has, and so does any
/// camera for bounds that show as a point: no later zoom or fit could bring back a view of size 0.
void FitOrthoSize(CameraParameters& camera, const Vector2& size)
{
    if (camera.orthoWidth > 0 && camera.orthoHeight > 0 && size.Length() > epsilon) {
        const double scale = std::max(size.x / camera.orthoWidth, size.y / camera.orthoHeight);
        camera.orthoWidth *= scale;
        camera.orthoHeight *= scale;
    }
}

/// Takes `result` as the fit, if it is a camera.
bool Accept(const CameraParameters& result, CameraParameters& fitted)
{
    if (!IsFinite(result) || result.eye == result.target) {
        return false;
    }
    fitted = result;
    return true;
}

/// Fits whichever of the two shapes the settings choose.
bool FitChosenShape(CameraOperations& engine, const Vector3& centre, const Box3& box, double radius)
{
    return engine.GetApplicationParameters().globalBoundGeometry == ApplicationParameters::BOUND_GEOMETRY_BOX
               ? engine.TransitionCameraToFitBoundingBox(centre, box)
               : engine.TransitionCameraToFitBoundingSphere(centre, radius);
}

} // namespace

bool CameraOperations::FitBoundingBoxToView(const Vector3& centre, Box3 box, Vector3 view, Vector3& up,
                                            CameraParameters& fitted) const
{
    const ViewFrame frame(fitted.eye, view, GetUpDirection(up, Unit(view)));
    if (!frame.IsProper() || box.IsEmpty()) {
        return false;
    }
    box.SetCenter(centre);
    Vector3 corners[8];
    for (int i = 0; i < 8; ++i) {
        corners[i] = frame.ToLocal(box.GetCorner(i));
    }
    const Box2 outline = OutlineOf(corners);

    Vector3 eye = EyeBehind(ApexAroundPoints(corners, &Vector3::x, HorizontalOpening(fitted)),
                            ApexAroundPoints(corners, &Vector3::y, VerticalOpening(fitted)));
    if (FitsOrthographically(fitted, view)) {
        eye = {outline.center.x, outline.center.y, eye.z};
    }

    CameraParameters result = fitted;
    result.eye = frame.ToScene(eye);
    result.target = frame.ToScene({eye.x, eye.y, frame.DepthOf(centre)});
    result.up = frame.up;
    result.pivot = centre;
    FitOrthoSize(result, outline.halfSize * 2);
    if (!Accept(result, fitted)) {
        return false;
    }
    up = frame.up;
    return true;
}

bool CameraOperations::FitBoundingSphereToView(const Vector3& centre, double radius, Vector3 view, Vector3& up,
                                               CameraParameters& fitted) const
{
    if (!(radius > 0)) {
        return false;
    }
    const ViewFrame frame(centre, view, GetUpDirection(up, Unit(view)));
    const Opening horizontal = HorizontalOpening(fitted);
    const Opening vertical = VerticalOpening(fitted);

    CameraParameters result = fitted;
    if (FitsOrthographically(fitted, view)) {
        const Opening& narrower = horizontal.HalfAngle() > vertical.HalfAngle() ? vertical : horizontal;
        result.eye = centre - frame.forward * FillingDistance(radius, narrower);
        result.target = centre;
    } else {
        result.eye = frame.ToScene(EyeBehind(ApexAroundSphere(radius, horizontal), ApexAroundSphere(radius, vertical)));
        result.target = result.eye + frame.forward * Distance(result.eye, centre);
    }
    result.pivot = result.target;
    FitOrthoSize(result, Vector2(2 * radius));
    return Accept(result, fitted);
}

bool CameraOperations::TransitionCameraToFitBoundingBox(const Vector3& centre, Box3 box)
{
    CameraParameters fitted = camera;
    Vector3 up = Unit(camera.up);
    FitBoundingBoxToView(centre, box, ViewVector(camera), up, fitted);
    BeginShot(TransitionTo(fitted, fitSeconds));
    return true;
}

bool CameraOperations::TransitionCameraToFitBoundingSphere(const Vector3& centre, double radius)
{
    CameraParameters fitted = camera;
    FitBoundingSphereToView(centre, radius, ViewVector(camera), fitted.up, fitted);
    BeginShot(TransitionTo(fitted, fitSeconds));
    return true;
}

bool CameraOperations::FitAllToView()
{
    RecalculateGlobalBounds();
    const ApplicationParameters& settings = GetApplicationParameters();
    return FitChosenShape(*this, settings.globalBoundCentre, settings.globalBoundBox, settings.globalBoundRadius);
}

bool CameraOperations::FitSelectionToView()
{
    RecalculateSceneBounds();
    const ApplicationParameters& settings = GetApplicationParameters();
    return FitChosenShape(*this, settings.sceneBoundCentre, settings.sceneBoundBox, settings.sceneBoundRadius);
}

bool CameraOperations::IsSceneOutsideView(const CameraParameters& view)
{
    RecalculateGlobalBounds();
    const ApplicationParameters& settings = GetApplicationParameters();

    // The host corrects the half extents of a near rectangle.
    constexpr double nearDepth = 0.001;
    Vector2 nearHalf = IsOrthographic(view) ? Vector2() : ViewSlopes(view).WiderHalves() * nearDepth;
    AdjustForAspectRatio(view, settings.viewportWidth, settings.viewportHeight, nearHalf.x, nearHalf.y);

    // The test volume is symmetric, so only the nearer side of each pair can shut the sphere out.
    const Vector3 centre = ViewFrame(view).ToLocal(settings.globalBoundCentre);
    const auto beyondSide = [&](double lateral, double orthoSize, double nearHalfSize) {
        return IsOrthographic(view)
                   ? std::abs(lateral) - orthoSize / 2
                   : (std::abs(lateral) * nearDepth - centre.z * nearHalfSize) / std::hypot(nearDepth, nearHalfSize);
    };
    return std::max({-centre.z, beyondSide(centre.x, view.orthoWidth, nearHalf.x),
                     beyondSide(centre.y, view.orthoHeight, nearHalf.y)}) > settings.globalBoundRadius;
}

bool CameraOperations::ConstrainPivotToViewport()
{
    const ApplicationParameters& settings = GetApplicationParameters();
    CameraParameters constrained = HostCamera(*this);
    const ViewFrame frame(constrained);
    const Vector3 pivot = frame.ToLocal(constrained.pivot);

    // An orthographic view lets its pivot stray by half its size before fetching it.
    Vector2 limit = IsOrthographic(constrained) ? Vector2(constrained.orthoWidth, constrained.orthoHeight)
                                                : ViewSlopes(constrained).WiderHalves() * pivot.z;
    AdjustForAspectRatio(constrained, settings.viewportWidth, settings.viewportHeight, limit.x, limit.y);
    const bool inSight = std::abs(pivot.x) <= limit.x && std::abs(pivot.y) <= limit.y && pivot.z > 0;
    if (inSight || frame.distance <= epsilon) {
        return false;
    }

    // Along the axis to the scene's distance: from the pivot's depth, or from the eye when the scene lies between.
    RecalculateSceneBounds();
    const Vector3 scene = settings.sceneBoundCentre;
    const double sceneDepth = frame.DepthOf(scene);
    const bool sceneIsBetween = 0 < sceneDepth && sceneDepth < std::abs(pivot.z);
    const Vector3 from = sceneIsBetween ? frame.eye : frame.ToScene({0, 0, std::abs(pivot.z)});
    constrained.pivot = from + frame.forward * Distance(from, scene);
    if (!ApplyIfFinite(*this, constrained)) {
        return false;
    }
    UpdateCameraParameters(camera);
    return true;
}

} // namespace Orvanto
