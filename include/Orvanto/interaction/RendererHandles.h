#pragma once

// Owners of what a widget has from the renderer. Each gives it back exactly once, to the renderer that it came from,
// and does nothing when that renderer is already gone. All accept a null renderer, and are then empty.

#include <Orvanto/interaction/Renderer.h>

#include <memory>
#include <span>
#include <vector>

namespace Orvanto {

struct ORVANTO_API HostIconDeleter {
    std::weak_ptr<Renderer> renderer;

    void operator()(DynamicIcon2D* icon) const;
};

/// An icon that the host made for one owner. Resetting it hands it to `Renderer::DeleteDynamicIcon`.
///
///     thumbnail = OwnIcon(renderer, renderer->CreateThumbnail(width, height, camera));
using HostIcon = std::unique_ptr<DynamicIcon2D, HostIconDeleter>;

ORVANTO_API HostIcon OwnIcon(Renderer* renderer, DynamicIcon2D* icon);

struct ORVANTO_API SharedTextReleaser {
    std::weak_ptr<Renderer> renderer;
    StringID id = ID_STR_NONE;

    void operator()(DynamicIcon2D* icon) const;
};

/// One use of a text icon in the renderer's cache. Others share the icon, so place it each time it is drawn.
///
///     message = ShareText(renderer, ID_STR_GD_HUD_WALK);
///     message.reset();
///     renderer->ApplyTextureUsage();  // deletes the icon if that was its last use
using SharedText = std::unique_ptr<DynamicIcon2D, SharedTextReleaser>;

ORVANTO_API SharedText ShareText(Renderer* renderer, StringID id);

/// One use each of some embedded images. Taking and returning them applies the usage, so the host loads and unloads
/// at once.
///
///     images.Hold(renderer, filmstripImages);
///     images.Release();
class ORVANTO_API TextureUses {
public:
    TextureUses() = default;
    TextureUses(const TextureUses&) = delete;
    TextureUses& operator=(const TextureUses&) = delete;
    ~TextureUses();

    /// Holds these in place of those held before. An image that is in both stays loaded.
    void Hold(Renderer* newRenderer, std::span<const TextureID> newImages);

    /// As `Hold`, but the host hears of it only at the next `Renderer::ApplyTextureUsage`, which is the caller's to
    /// make. So uses that move between several owners at once load and unload nothing in between.
    void Count(Renderer* newRenderer, std::span<const TextureID> newImages);
    void Release();

private:
    std::weak_ptr<Renderer> renderer;
    std::vector<TextureID> images;
};

} // namespace Orvanto
