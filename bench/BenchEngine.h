#pragma once

#include "support/TestEngine.h"

namespace Orvanto::Testing {

/// A host's engine that only keeps the camera, on the real clock.
struct BenchEngine : CameraOperations {
    void SetCameraParameters(const CameraParameters& newCamera) override { hostCamera = newCamera; }
    void UpdateCameraParameters(CameraParameters& out) override { out = hostCamera; }
    void Refresh() override {}

    CameraParameters hostCamera = StandardCamera();
};

} // namespace Orvanto::Testing
