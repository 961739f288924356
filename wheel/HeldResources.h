#pragma once

#include <Orvanto/interaction/RendererHandles.h>

#include <utility>
#include <vector>

namespace Orvanto {

/// The images and texts that one part of the wheel draws. They are in use only while that part can be seen.
class HeldResources {
public:
    /// `ID_TEX_NONE` and `ID_STR_NONE` stand for nothing.
    void Need(TextureID image) { images.push_back(image); }
    void Need(StringID text) { texts.emplace_back(text, nullptr); }

    /// Takes them from `renderer`, and returns what was held before. Null only returns. The host hears of it at the
    /// next `Renderer::ApplyTextureUsage`, which the menu makes once all its regions have changed, or the wheel once
    /// it has put away and shown all that a switch changes.
    void Hold(Renderer* renderer)
    {
        for (auto& [id, icon] : texts) {
            icon = ShareText(renderer, id);
        }
        imageUses.Count(renderer, images);
    }

    /// Null unless it is held.
    DynamicIcon2D* Text(StringID wanted) const
    {
        for (const auto& [id, icon] : texts) {
            if (id == wanted) {
                return icon.get();
            }
        }
        return nullptr;
    }

private:
    std::vector<TextureID> images;
    TextureUses imageUses; ///< Goes after the texts, so that applying its usage also deletes their icons.
    std::vector<std::pair<StringID, SharedText>> texts;
};

} // namespace Orvanto
