/*
 * Ties host icons, shared texts and image counts to the lifetime of their holders. Each handle
 * refers to its renderer weakly, so one that outlives the renderer releases nothing.
 */
#include <Orvanto/interaction/RendererHandles.h>

namespace Orvanto {

void HostIconDeleter::operator()(DynamicIcon2D* icon) const
{
    if (const auto maker = renderer.lock()) {
        maker->DeleteDynamicIcon(icon);
    }
}

HostIcon OwnIcon(Renderer* renderer, DynamicIcon2D* icon)
{
    // Without a renderer the handle is empty and does not take over the icon.
    return {renderer ? icon : nullptr, {Renderer::WeakReference(renderer)}};
}

void SharedTextReleaser::operator()(DynamicIcon2D*) const
{
    if (const auto lender = renderer.lock()) {
        // This only lowers the count; the icon goes at the renderer's next ApplyTextureUsage.
        lender->ReleaseStringTexture(id);
    }
}

SharedText ShareText(Renderer* renderer, StringID id)
{
    return {renderer ? renderer->GetStringTexture(id) : nullptr, {Renderer::WeakReference(renderer), id}};
}

TextureUses::~TextureUses()
{
    Release();
}

void TextureUses::Hold(Renderer* newRenderer, std::span<const TextureID> newImages)
{
    // Must come before Count, which replaces the stored renderer.
    const auto oldRenderer = renderer.lock();
    // Counting comes before applying, so an image in both the old and new lists goes from 1 to 0
    // to 1 and stays loaded.
    Count(newRenderer, newImages);
    if (newRenderer) {
        newRenderer->ApplyTextureUsage();
    }
    if (oldRenderer && oldRenderer.get() != newRenderer) {
        oldRenderer->ApplyTextureUsage();
    }
}

void TextureUses::Count(Renderer* newRenderer, std::span<const TextureID> newImages)
{
    if (const auto oldRenderer = renderer.lock()) {
        for (const TextureID image : images) {
            oldRenderer->DecrementTextureUsage(image);
        }
    }

    renderer = Renderer::WeakReference(newRenderer);
    images.assign(newImages.begin(), newImages.end());
    if (newRenderer) {
        for (const TextureID image : images) {
            newRenderer->IncrementTextureUsage(image);
        }
    }
}

void TextureUses::Release()
{
    Hold(nullptr, {});
}

} // namespace Orvanto
