#pragma once

#include "interaction/Viewport.h"

#include <Orvanto/interaction/Renderer.h>

namespace Orvanto {

/// Overlay points as the renderer takes them.
template <std::size_t count>
std::array<float, 3 * count> Vertices(const Vector2 (&points)[count])
{
    std::array<float, 3 * count> vertices{};
    for (std::size_t i = 0; i < count; ++i) {
        points[i].ToArray(&vertices[3 * i]);
    }
    return vertices;
}

// For code that draws within a pass that somebody else has opened. `OverlayPass` tells what each does.
void RenderImage(Renderer& renderer, TextureID image, const Box2& bounds, double opacity);
void RenderBox(Renderer& renderer, const Box2& bounds, const MaterialParams& material);
void RenderLine(Renderer& renderer, const Vector2& from, const Vector2& to, const MaterialParams& material);

/// A drawing pass that is open for as long as this object lives. It is false when the host refused it, and its drawing
/// functions then do nothing; so do they for a null icon and for `ID_TEX_NONE`.
///
///     if (const OverlayPass pass{renderer, engine}) {
///         pass.DrawImage(ID_TEX_GDheight, {anchor, Vector2(64)});
///         pass.DrawMessage(message.get());
///     }
class OverlayPass {
public:
    /// The 2D overlay with the engine's viewport and camera. False when either is null.
    OverlayPass(Renderer* renderer, const CameraOperations* engine);

    /// The 2D overlay of a widget that keeps its own viewport size.
    OverlayPass(Renderer& renderer, const Viewport& viewport, const CameraParameters& camera);

    /// Any other kind of pass.
    OverlayPass(Renderer& renderer, const Box2& box, const CameraParameters& camera, Renderer::RenderMode mode);

    OverlayPass(const OverlayPass&) = delete;
    OverlayPass& operator=(const OverlayPass&) = delete;
    ~OverlayPass();

    explicit operator bool() const { return renderer != nullptr; }

    /// Stretches an embedded image, which must be in use, over `bounds`.
    void DrawImage(TextureID image, const Box2& bounds, double opacity = 1) const;

    /// Moves a host-made icon to `center` and draws it.
    void DrawIcon(DynamicIcon2D* icon, const Vector2& center) const;

    /// Draws a text where messages go: in the middle, its own height above the bottom edge.
    void DrawMessage(DynamicIcon2D* message, const Vector2& offset = {}) const;

    /// Draws a text below the pointer, clear of the cursor.
    void DrawCursorLabel(DynamicIcon2D* label, const Vector2& pointer) const;

    /// Filled or outlined, as the material says.
    void DrawBox(const Box2& bounds, const MaterialParams& material) const;

private:
    void Open(Renderer& host, const CameraParameters& camera, Renderer::RenderMode mode);

    Renderer* renderer = nullptr; ///< Null unless the pass is open.
    Box2 box;
};

} // namespace Orvanto
