#pragma once

#include <Orvanto/interaction/ZoomTool.h>

#include <array>

namespace Orvanto {

/// Lets the user drag a rectangle, and then flies in until it fills the view. The rectangle spans from the press to the
/// pointer; while Ctrl is held it is centred on the press and has the viewport's shape. The cancel key abandons it.
///
/// It zooms to the point that `Renderer::QueryScreenRectRaySceneIntersection` gives, or else to the one under its
/// centre, and is drawn during the flight if the host has `Renderer::ProjectToScreen`. Every key is consumed.
class ORVANTO_API RectZoomTool : public ZoomTool {
public:
    RectZoomTool() { SetWrapCursor(false); }

    void OnDraw() override;
    bool OnMouseMove(int x, int y) override;
    bool OnMouseDown(int x, int y) override;
    bool OnMouseUp(int x, int y) override;
    bool OnKeyDown(KeyID key) override;
    bool OnKeyUp(KeyID key) override;

    /// A message that the tool keeps for its owner and doesn't draw. Borrowed.
    DynamicIcon2D* GetDrawRectHUD() const { return drawRectHUD; }
    void SetDrawRectHUD(DynamicIcon2D* icon) { ReplaceMessage(drawRectHUD, icon); }

protected:
    /// Lays out the rectangle and its crosshair for a pointer position, and asks for a redraw.
    void UpdateRectangle(int x, int y);

    /// The crosshair shrinks with the rectangle, and is hidden when it would crowd it.
    void UpdateCrosshairSize();
    void UpdateCrosshairPosition(int x, int y);

    /// Brings a position onto the viewport, edges included.
    void CheckCursorBounds(int& x, int& y) const;

    /// The black shadows that keep the white lines visible on any scene. Two vertices and four, of three floats each.
    static void ConvertLineWhiteToBlack(const float* white, float* black);
    static void ConvertRectWhiteToBlack(const float* white, float* black);

private:
    using Line = std::array<float, 6>;

    bool IsCentred() const { return IsCtrlKeyDown(); }
    void FollowModeKey(KeyID key);
    Vector3 PickRectangle(const CameraParameters& camera) const;
    void BeginFlight();
    void DrawFlight() const;
    void DrawRectangle(const Box2& box, bool withCrosshair) const;

    DynamicIcon2D* drawRectHUD = nullptr;
    Box2 rectangle;
    Line crosshairVertical{};
    Line crosshairHorizontal{};
    int crosshairSize = 0; ///< The length of an arm in pixels; 0 hides it.
};

} // namespace Orvanto
