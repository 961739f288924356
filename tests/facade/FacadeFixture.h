#pragma once

#include "support/FacadeHost.h"
#include "support/Matchers.h"

namespace Orvanto::Testing {

/// Clear of every widget but an open wheel.
constexpr Vector2 openSpace(400, 380);

/// The storyboard's play button, with the strip in the corner.
constexpr Vector2 playButton(115, 258);

/// A test that is the application, so that it reads as what the user does.
template <typename Manager = ViewManager>
struct FacadeFixture : testing::Test, FacadeHost {
    FacadeFixture() : FacadeHost(std::make_unique<Manager>()) {}

    using FacadeHost::Run;

    Manager& Subclass() { return static_cast<Manager&>(*manager); }

    bool MiddleDown() { return manager->OnMiddleMouseDown(pointer.x, pointer.y); }
    bool MiddleUp() { return manager->OnMiddleMouseUp(pointer.x, pointer.y); }

    void PlaceCube(FacetboxParameters::Location location)
    {
        cube.GetParameters().location = location;
        Frame();
        Settle();
    }

    /// The views in the history, oldest first.
    std::vector<CameraParameters> Views()
    {
        std::vector<CameraParameters> views(History().GetElementCount());
        for (int i = 0; i < History().GetElementCount(); ++i) {
            History().GetElementCamera(i, views[i]);
        }
        return views;
    }
};

/// Seen from the same place in the same direction. Gestures move the pivot as they please.
MATCHER_P(LooksLike, expected, "")
{
    return (arg.eye - expected.eye).Length() < 1e-6 &&
           testing::Value(arg.target - arg.eye, PointsAlong(expected.target - expected.eye, 1e-6));
}

} // namespace Orvanto::Testing
