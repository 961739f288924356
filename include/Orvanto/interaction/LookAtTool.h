#pragma once

#include <Orvanto/interaction/Tool.h>

namespace Orvanto {

/// Moves the camera to face the surface under the pointer head-on, when the button is released. The cancel key abandons
/// it, and every key press is consumed.
///
/// The host finds the surface: the tool starts only if it has `Renderer::BeginMouseoverComponent` and its two siblings.
class ORVANTO_API LookAtTool : public Tool {
public:
    LookAtTool();

    void OnDraw() override;
    bool OnMouseMove(int x, int y) override;
    bool OnMouseDown(int x, int y) override;
    bool OnMouseUp(int x, int y) override;
    bool OnKeyDown(KeyID key) override;

    /// Lets the host highlight the surface under the pointer during the drag.
    virtual void EnableFaceHighlighting() { faceHighlighting = true; }
    virtual void DisableFaceHighlighting() { faceHighlighting = false; }

    /// Stops in front of whatever would block the view. Each press takes this anew from the engine's
    /// `useLookAtObstructionDetection`.
    virtual void EnableObstructionDetection() { obstructionDetection = true; }
    virtual void DisableObstructionDetection() { obstructionDetection = false; }

    /// A surface whose normal points away is then viewed from the camera's side, and otherwise from the far one.
    virtual void EnableBackfaceViewing() { backfaceViewing = true; }
    virtual void DisableBackfaceViewing() { backfaceViewing = false; }

private:
    void BeginFlight(const Vector3& point, const Vector3& surfaceNormal);

    bool faceHighlighting = true;
    bool obstructionDetection = false;
    bool backfaceViewing = true;
};

} // namespace Orvanto
