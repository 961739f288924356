#pragma once

#include "WorldFixture.h"

#include <Orvanto/camera/ShotParameters.h>

#include <vector>

namespace Orvanto::Testing {

/// Plays a shot. The cameras that a test is given have been turned back into a y-up world.
class ShotFixture : public WorldFixture {
protected:
    bool IsOrthographic() const { return start.projection == PROJECTION_ORTHOGRAPHIC; }

    CameraParameters CameraToWorld(CameraParameters camera) const
    {
        for (Vector3* v : {&camera.eye, &camera.target, &camera.up, &camera.pivot}) {
            *v = ToWorld(*v);
        }
        return camera;
    }

    CameraParameters HostCamera() const
    {
        // Three more quarter turns complete the circle.
        return CameraToWorld(CameraToWorld(CameraToWorld(engine.hostCamera)));
    }

    /// Begins the shot from `start`, on an idle engine.
    void Begin(const auto& request)
    {
        engine.EndShot();
        engine.Settle();
        engine.hostCamera = CameraToWorld(start);
        engine.BeginShot(request);
    }

    /// The cameras at every quarter of a second until the shot ends: five for a shot of one second.
    std::vector<CameraParameters> Play(const auto& request)
    {
        Begin(request);
        engine.Frame(); // Wakes the engine, and takes no time.
        std::vector<CameraParameters> cameras;
        while (engine.IsShotActive() && cameras.size() < 100) {
            engine.Frame(0.25);
            cameras.push_back(HostCamera());
        }
        return cameras.empty() ? std::vector{HostCamera()} : cameras;
    }

    void ExpectEndsAtOnceUnmoved(const auto& request)
    {
        Begin(request);
        engine.Frame();
        EXPECT_FALSE(engine.IsShotActive());
        EXPECT_THAT(HostCamera(), IsSameView(start));
    }

    CameraParameters start = StandardCamera(Projection());
};

/// The up only has to point the right way.
inline testing::Matcher<const CameraParameters&> HasPose(const Vector3& eye, const Vector3& target,
                                                         const Vector3& up = {0, 1, 0}, double tolerance = 1e-9)
{
    return AllOf(testing::Field("eye", &CameraParameters::eye, IsNear(eye, tolerance)),
                 testing::Field("target", &CameraParameters::target, IsNear(target, tolerance)),
                 testing::Field("up", &CameraParameters::up, PointsAlong(up, tolerance)));
}

} // namespace Orvanto::Testing
