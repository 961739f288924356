#pragma once

#include <Orvanto/camera/Vector.h>

#include <cstdint>

namespace Orvanto {

enum ProjectionType : std::int32_t {
    PROJECTION_PERSPECTIVE = 0,
    PROJECTION_ORTHOGRAPHIC = 1,
};

/// A camera, as the host and the library hand it to each other.
///
///     CameraParameters camera;
///     camera.eye = {0, 0, 10};
///     camera.up = {0, 1, 0};
///     camera.SetVerticalFOV(20);    // half-angles: this view opens 40° by 60°
///     camera.SetHorizontalFOV(30);
struct ORVANTO_API CameraParameters {
    Vector3 eye;
    Vector3 target; ///< The point looked at.
    Vector3 up;     ///< Need be neither of unit length nor perpendicular to the view.
    Vector3 pivot;  ///< The centre of orbit and zoom.

    /// Degrees from the view direction to each side of the view volume, which may be asymmetric.
    double fovLeft = 0;
    double fovRight = 0;
    double fovTop = 0;
    double fovBottom = 0;

    /// The full size of the orthographic view, in scene units. A host without that projection may leave them 0.
    double orthoWidth = 0;
    double orthoHeight = 0;

    ProjectionType projection = PROJECTION_PERSPECTIVE;

    /// The engine picks the projection: orthographic along a world axis, perspective otherwise.
    bool autoProjection = false;

    /// From 0 (perspective) to 1 (orthographic) while a change of projection is animated; -1 when none is.
    double projectionBlend = -1;

    /// The host's own values. The library only copies, compares and interpolates them.
    double auxValue1 = 1;
    double auxValue2 = 0;
    double auxValue3 = 0;

    /// The wider of the two half-angles, in degrees.
    double GetHorizontalFOV() const { return Math::Max(fovLeft, fovRight); }
    double GetVerticalFOV() const { return Math::Max(fovTop, fovBottom); }
    void SetHorizontalFOV(double degrees) { fovLeft = fovRight = degrees; }
    void SetVerticalFOV(double degrees) { fovTop = fovBottom = degrees; }
};

/// Lets a host whose cameras don't follow the viewport's shape correct the library's view extents.
class ORVANTO_API AspectRatioAdjuster {
public:
    virtual ~AspectRatioAdjuster() = default;

    /// Corrects the two extents in place for a viewport of `width` by `height` pixels.
    virtual void AdjustForAspectRatio(const CameraParameters& camera, int width, int height, double& horizontal,
                                      double& vertical) = 0;
};

/// Lets a host map pixels to rays itself.
class ORVANTO_API ScreenRayProvider {
public:
    virtual ~ScreenRayProvider() = default;

    /// Takes the place of the free `GetScreenRay`. Leaves `origin` and `direction` alone unless overridden.
    virtual void GetScreenRay(int x, int y, int width, int height, const CameraParameters& camera, Vector3& origin,
                              Vector3& direction);
};

/// Each hook is borrowed and serves every viewport of the process. Null removes it.
ORVANTO_API void SetAspectRatioAdjuster(AspectRatioAdjuster* adjuster);
ORVANTO_API void SetScreenRayProvider(ScreenRayProvider* provider);

/// Whether two cameras show the same view, within the tolerance. `autoProjection` doesn't count. False for a null.
ORVANTO_API bool CameraCheckEqual(const CameraParameters* a, const CameraParameters* b);

/// The ray through a pixel, y upward from the bottom edge. `origin + direction` lies at the target's depth.
/// An empty viewport gives the central ray.
ORVANTO_API void GetScreenRay(int x, int y, int width, int height, const CameraParameters& camera, Vector3& origin,
                              Vector3& direction);

/// Asks the host's `AspectRatioAdjuster`. Without one the extents stay as they are.
ORVANTO_API void AdjustForAspectRatio(const CameraParameters& camera, int width, int height, double& horizontal,
                                      double& vertical);

/// Takes the roll out of a camera, which stays upside down if it was. False, with the camera unchanged, when its view
/// or its up lies along `up` or square to it.
ORVANTO_API bool AlignCameraToUpDirection(CameraParameters& camera, const Vector3& up);

} // namespace Orvanto
