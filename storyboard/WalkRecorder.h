#pragma once

#include "interaction/Viewport.h"

#include <Orvanto/interaction/Gesture.h>
#include <Orvanto/storyboard/ShotSpecification.h>

#include <optional>

namespace Orvanto {

class Storyboard;

/// Records one walk for a storyboard, whose wiring it uses. It waits for a press, walks while the button is held,
/// rises and sinks while Shift is too, and hands its path to the storyboard at the release. Its viewport is the
/// storyboard's when it was made, so that the walk's start, its marker and its pointer all keep to one.
class WalkRecorder final : private OperationObserver {
public:
    using Path = std::vector<ShotSpecification::RecordedElement>;

    explicit WalkRecorder(Storyboard& storyboard);

    void OnLeftMouseDown(int x, int y);
    void OnMouseMove(int x, int y);
    void OnLeftMouseUp();
    void OnKeyDown(KeyID key);
    void OnKeyUp(KeyID key);
    void Draw();

    bool IsWalking() const { return engine != nullptr; }

    /// Ends the walk and leaves the engine. It must come before the recorder is deleted.
    void Stop();

    /// The camera at the press, then after every frame. Never empty.
    const Path& GetPath() const { return path; }

private:
    struct Pixel {
        int x = 0;
        int y = 0;
    };

    void OnBeginOperation(OperationType, CameraParameters&) override {}
    void OnPerformOperation(OperationType type, double dt, CameraParameters& camera) override;
    void OnEndOperation(OperationType type) override;

    bool IsInHeightMode() const { return gesture.Runs(OPERATION_TYPE_HEIGHT); }
    void SwitchTo(OperationType type, Pixel from);
    std::optional<double> HeightRatio() const;
    void UpdateCursor() const;

    Storyboard& storyboard;
    const Viewport viewport;
    CameraOperations* engine = nullptr; ///< Set while walking.
    std::weak_ptr<Renderer> renderer;
    Gesture gesture;
    Pixel pointer;
    Pixel start;
    Pixel heightAnchor;
    double startHeightRatio = 0;
    Path path{1};
};

} // namespace Orvanto
