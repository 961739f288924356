#pragma once

#include "support/TestEngine.h"
#include "support/TestRenderer.h"

#include <functional>

namespace Orvanto::Testing {

/// A whole host for a widget to live in: the hand-moved clock, an engine, and the strict renderer with its scene, in a
/// viewport of 800 by 600 square pixels. The camera stands at (0, 0, 10); the cube's front face lies at z = 2 and
/// covers the pixels from (300, 200) to (500, 400).
///
///     TestHost host;  // before the widgets, which must go first
///     host.Connect(ball);
///     host.draw = [&] { ball.Draw(); };
///     EXPECT_TRUE(host.Frame().Text(ID_STR_GD_LBL_BALL_PIVOT));
class TestHost {
public:
    static constexpr int width = 800;
    static constexpr int height = 600;

    explicit TestHost(ProjectionType projection = PROJECTION_PERSPECTIVE);

    /// Hands a widget or a tool the engine and the renderer.
    void Connect(auto& widget)
    {
        widget.SetOrvanto(&engine);
        widget.SetRenderer(&renderer);
    }

    /// Sets the engine's viewport and fits the camera's height to it, so that pixels stay square.
    void Resize(int newWidth, int newHeight);

    const CameraParameters& Camera() const { return engine.hostCamera; }

    /// Moves the host's camera, and lets the engine see it.
    void SetCamera(const CameraParameters& camera);

    ApplicationParameters& Settings() { return engine.Settings(); }

    /// Lets time pass, steps the engine and draws.
    const DrawnFrame& Frame(double seconds = frameSeconds);

    /// Draws, with no time passing and no step.
    const DrawnFrame& Draw();

    /// Runs frames for that long, whether they are asked for or not.
    void Run(double seconds);

    /// Runs frames for as long as they are asked for. It is a violation when that doesn't end within a minute.
    void Settle();

    /// From now on the engine and the renderer write what they are asked to `log`.
    void LogCalls()
    {
        engine.log = &log;
        renderer.log = &log;
    }

    /// The pixel that shows a scene point. It is a violation when the point is behind the camera.
    Vector2 Project(const Vector3& point) const;

    /// The scene point that a pixel shows. It is a violation when there is none.
    Vector3 ScenePointAt(const Vector2& pixel) const;

    /// Before the engine and the renderer, which may still write to it as they go.
    CallLog log;
    TestEngine engine;
    TestClock& clock = engine.clock;
    TestRenderer renderer{engine};

    /// The host's paint handler: draws the widgets under test.
    std::function<void()> draw = [] {};
};

} // namespace Orvanto::Testing
