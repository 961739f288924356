#pragma once

#include "support/NullRenderer.h"
#include "support/TestEngine.h"

namespace Orvanto::Testing {

/// A host's engine that only keeps the camera, on the real clock.
struct BenchEngine : CameraOperations {
    void SetCameraParameters(const CameraParameters& newCamera) override { hostCamera = newCamera; }
    void UpdateCameraParameters(CameraParameters& out) override { out = hostCamera; }
    void Refresh() override {}

    CameraParameters hostCamera = StandardCamera();
};

/// A host that costs next to nothing, so that what is measured is the library.
struct BenchHost {
    void Connect(auto& widget)
    {
        widget.SetOrvanto(&engine);
        widget.SetRenderer(&renderer);
    }

    BenchEngine engine;
    NullRenderer renderer;
};

} // namespace Orvanto::Testing
