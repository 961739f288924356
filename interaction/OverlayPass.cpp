/*
 * Draws overlay images, boxes, lines and texts between the host's BeginRender and EndRender. The
 * constructors end in Open, which keeps the renderer only if the host accepts the pass. That
 * pointer is then the one sign of an open pass: the drawing methods test it, and the destructor
 * closes by it. The free functions make no such test and need a pass that is already open.
 */
#include "interaction/OverlayPass.h"

namespace Orvanto {
namespace {

constexpr double cursorLabelDrop = 64;

} // namespace

void RenderImage(Renderer& renderer, TextureID image, const Box2& bounds, double opacity)
{
    if (image != ID_TEX_NONE) {
        ResourceIcon2D icon(image);
        icon.SetBounds(bounds);
        icon.SetOpacity(opacity);
        renderer.RenderResourceIcon2D(&icon);
    }
}

void RenderBox(Renderer& renderer, const Box2& bounds, const MaterialParams& material)
{
    // Four corners of three floats each.
    float vertices[12];
    bounds.ToArray(vertices, 0);
    renderer.RenderGeometry2D(4, vertices, nullptr, &material);
}

void RenderLine(Renderer& renderer, const Vector2& from, const Vector2& to, const MaterialParams& material)
{
    float vertices[6] = {};
    from.ToArray(&vertices[0]);
    to.ToArray(&vertices[3]);
    renderer.RenderGeometry2D(2, vertices, nullptr, &material);
}

OverlayPass::OverlayPass(Renderer* host, const CameraOperations* engine)
{
    if (host && engine) {
        // The box must be set before Open, which hands it to BeginRender.
        box = Viewport(*engine).Box();
        Open(*host, engine->GetCameraParameters(), Renderer::RENDER_MODE_OVERLAY_2D);
    }
}

OverlayPass::OverlayPass(Renderer& host, const Viewport& viewport, const CameraParameters& camera)
    : OverlayPass(host, viewport.Box(), camera, Renderer::RENDER_MODE_OVERLAY_2D)
{}

OverlayPass::OverlayPass(Renderer& host, const Box2& box, const CameraParameters& camera, Renderer::RenderMode mode)
    : box(box)
{
    Open(host, camera, mode);
}

OverlayPass::~OverlayPass()
{
    // A refused pass was not begun, so it must not be ended either.
    if (renderer) {
        renderer->EndRender();
    }
}

void OverlayPass::Open(Renderer& host, const CameraParameters& camera, Renderer::RenderMode mode)
{
    if (host.BeginRender(box, camera, mode)) {
        renderer = &host;
    }
}

void OverlayPass::DrawImage(TextureID image, const Box2& bounds, double opacity) const
{
    if (renderer) {
        RenderImage(*renderer, image, bounds, opacity);
    }
}

void OverlayPass::DrawIcon(DynamicIcon2D* icon, const Vector2& center) const
{
    if (renderer && icon) {
        icon->SetPosition(center);
        renderer->RenderDynamicIcon2D(icon);
    }
}

void OverlayPass::DrawMessage(DynamicIcon2D* message, const Vector2& offset) const
{
    if (message) {
        // The height serves as the y of the centre: a message 40 high spans 20 to 60 before the
        // offset is added.
        DrawIcon(message, Vector2(box.center.x, message->GetHeight()) + offset);
    }
}

void OverlayPass::DrawCursorLabel(DynamicIcon2D* label, const Vector2& pointer) const
{
    // Overlay y grows upwards, so a pointer at (300, 200) puts the label's centre at (300, 136).
    DrawIcon(label, pointer - Vector2(0, cursorLabelDrop));
}

void OverlayPass::DrawBox(const Box2& bounds, const MaterialParams& material) const
{
    if (renderer) {
        RenderBox(*renderer, bounds, material);
    }
}

} // namespace Orvanto
