#pragma once

#include "support/Matchers.h"
#include "support/TestEngine.h"

#include <string>
#include <tuple>

namespace Orvanto::Testing {

enum class World {
    YUp,
    ZUp,
};

/// Runs a test in both worlds and both projections. The test speaks of a y-up world throughout: its points go in
/// through `ToWorld`.
class WorldFixture : public testing::TestWithParam<std::tuple<World, ProjectionType>> {
protected:
    WorldFixture() { engine.Settings().worldUp = ToWorld({0, 1, 0}); }

    static ProjectionType Projection() { return std::get<ProjectionType>(GetParam()); }

    static Vector3 ToWorld(const Vector3& v)
    {
        return std::get<World>(GetParam()) == World::ZUp ? Vector3(v.x, -v.z, v.y) : v;
    }

    TestEngine engine;
};

inline auto EveryWorldAndProjection()
{
    return testing::Combine(testing::Values(World::YUp, World::ZUp),
                            testing::Values(PROJECTION_PERSPECTIVE, PROJECTION_ORTHOGRAPHIC));
}

inline std::string WorldAndProjectionName(const testing::TestParamInfo<WorldFixture::ParamType>& info)
{
    const auto [world, projection] = info.param;
    return std::string(world == World::YUp ? "YUp" : "ZUp") +
           (projection == PROJECTION_PERSPECTIVE ? "Perspective" : "Orthographic");
}

} // namespace Orvanto::Testing
