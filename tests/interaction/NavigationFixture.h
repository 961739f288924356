/*
 * Gives camera tests a host, a history and a pivot ball that are already connected, and plays
 * mouse gestures on a tool frame by frame. A tool goes through Use first, which wires it and makes
 * the host draw it; only then do the gesture helpers send it input and run frames. The remaining
 * helpers change the camera or check what a gesture left in the history, the engine and the
 * renderer.
 */
#pragma once

#include "support/Matchers.h"
#include "support/TestHost.h"

#include <Orvanto/interaction/PivotBall.h>
#include <Orvanto/interaction/RewindHistory.h>
#include <Orvanto/interaction/Tool.h>

#include <gtest/gtest.h>

namespace Orvanto::Testing {

/// A host with a history and a pivot ball, for whatever moves the camera.
class NavigationFixture : public testing::Test {
protected:
    NavigationFixture()
    {
        host.Connect(history);
        host.Connect(ball);
        ball.Create();
    }

    ~NavigationFixture() override
    {
        // Members are destroyed only after this body, so the host is still there while the history
        // and the ball let go.
        history.ClearHistory();
        ball.Destroy();
    }

    void Wire(auto& navigator)
    {
        host.Connect(navigator);
        navigator.SetRewindHistory(&history);
        navigator.SetPivotBall(&ball);
    }

    /// Wires a tool and makes it what the host draws.
    void Use(Tool& tool)
    {
        Wire(tool);
        // Keeps a reference, so the tool must outlive the last frame that the host draws.
        host.draw = [&tool] { tool.OnDraw(); };
    }

    /// Presses and moves, and leaves the button down.
    void Pull(Tool& tool, const Vector2& from, const Vector2& to)
    {
        tool.OnMouseDown(static_cast<int>(from.x), static_cast<int>(from.y));
        host.Frame();
        tool.OnMouseMove(static_cast<int>(to.x), static_cast<int>(to.y));
        host.Frame();
    }

    // Releases where the tool last saw the mouse, so the release itself adds no movement.
    void Release(Tool& tool) { tool.OnMouseUp(tool.GetMouseX(), tool.GetMouseY()); }

    /// A whole drag, and the move that it may start.
    void Drag(Tool& tool, const Vector2& from, const Vector2& to)
    {
        Pull(tool, from, to);
        tool.OnMouseUp(static_cast<int>(to.x), static_cast<int>(to.y));
        host.Settle();
    }

    void Click(Tool& tool, const Vector2& at) { Drag(tool, at, at); }

    void ChangeCamera(const auto& change)
    {
        CameraParameters camera = host.Camera();
        change(camera);
        host.SetCamera(camera);
    }

    void SetProjection(ProjectionType projection)
    {
        ChangeCamera([&](CameraParameters& camera) { camera.projection = projection; });
    }

    Vector3 View() const { return host.Camera().target - host.Camera().eye; }

    CameraParameters Recorded(int index) const
    {
        CameraParameters camera;
        // An ASSERT cannot be used in a function that returns a value; on failure the test goes on
        // with a default camera.
        EXPECT_TRUE(history.GetElementCamera(index, camera));
        return camera;
    }

    void ExpectNothingRuns()
    {
        EXPECT_FALSE(host.engine.IsOperationActive(OPERATION_TYPE_ALL_OPERATIONS));
        EXPECT_FALSE(host.engine.IsShotActive());
        EXPECT_EQ(host.engine.GetActiveShotObserver(), nullptr);
        EXPECT_FALSE(host.renderer.choosingSurface);
        EXPECT_FALSE(ball.IsVisible());
        EXPECT_EQ(host.renderer.LoadedImageCount(), 0);
    }

    // Declared first and so destroyed last, after the history and the ball that are connected to
    // it.
    TestHost host;
    RewindHistory history;
    PivotBall ball;
};

template <typename ToolType>
class ToolFixture : public NavigationFixture {
protected:
    explicit ToolFixture(auto... arguments) : tool(arguments...) { Use(tool); }

    ToolType tool;
};

} // namespace Orvanto::Testing
