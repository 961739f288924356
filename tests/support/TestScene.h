#pragma once

#include <Orvanto/camera/CameraOperations.h>

#include <optional>
#include <vector>

namespace Orvanto::Testing {

struct SurfacePoint {
    Vector3 point;
    Vector3 normal;
};

/// A few axis-aligned blocks, as the host's camera shows them in the engine's viewport. It projects and picks with
/// arithmetic of its own, so tests can hold the library against it. Pixels count y upward.
class TestScene {
public:
    struct Block {
        Vector3 center;
        Vector3 halfSize;
    };

    explicit TestScene(CameraOperations& engine) : engine(engine) {}

    /// The nearest surface that a ray enters.
    std::optional<SurfacePoint> Intersect(const Vector3& origin, const Vector3& direction) const;
    std::optional<SurfacePoint> SurfaceAt(const Vector2& pixel) const;

    /// Nothing for a point that is not in front of a perspective camera.
    std::optional<Vector2> Project(const Vector3& point) const;

    /// A cube about the origin, and a smaller one to its right and further back.
    std::vector<Block> blocks = {{{0, 0, 0}, Vector3(2)}, {{5, 0, -3}, Vector3(1)}};

private:
    CameraOperations& engine;
};

} // namespace Orvanto::Testing
