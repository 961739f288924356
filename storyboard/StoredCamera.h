#pragma once

#include <Orvanto/camera/CameraParameters.h>

namespace Orvanto {

/// A camera as a shot keeps it: with a fixed projection, so that it plays back as it was seen.
inline CameraParameters ToStore(CameraParameters camera)
{
    camera.autoProjection = false;
    return camera;
}

} // namespace Orvanto
