/*
 * Supplies the parts of the null renderer that need real data: texts and region maps from the
 * library's resource provider, and icons that have an id and a size but no picture. The creators
 * of icons all end in Make, which a derived renderer can override to see every request.
 */
#include "support/NullRenderer.h"

#include <Orvanto/resources/ResourceProvider.h>

#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#include <stb_image.h>

#include <map>
#include <utility>

namespace Orvanto::Testing {
namespace {

const ResourceProvider& Resources()
{
    // The comma expression makes a static's initializer out of the call, so the provider is
    // initialized once, on first use.
    [[maybe_unused]] static const bool initialized = (ResourceProvider::getInstance().initialize(), true);
    return ResourceProvider::getInstance();
}

PixelIcon2D Decode(const ResourceData& png)
{
    int width = 0;
    int height = 0;
    // Asks for four channels whatever the PNG holds, to match the RGBA format named below.
    const std::unique_ptr<stbi_uc, decltype(&stbi_image_free)> pixels(
        stbi_load_from_memory(png.data, static_cast<int>(png.size), &width, &height, nullptr, STBI_rgb_alpha),
        stbi_image_free);
    return {width, height, pixels.get(), PixelIcon2D::PIXEL_FORMAT_RGBA};
}

} // namespace

std::wstring TextOf(StringID id)
{
    return Resources().getString(id);
}

void NullRenderer::GetString(int id, wchar_t* buffer, int capacity)
{
    // `copy` returns how many characters it wrote, which is where the terminator goes. With a
    // capacity of 4, "Zoom" becomes "Zoo" and the null lands at index 3. The capacity must be at
    // least 1.
    buffer[TextOf(static_cast<StringID>(id)).copy(buffer, capacity - 1)] = L'\0';
}

PixelIcon2D* NullRenderer::CreatePixelIcon2D(TextureID id)
{
    const ResourceData png = Resources().getTexture(id);
    if (!png.data) {
        return nullptr;
    }

    // Decoding would take most of the time of a test that creates a wheel.
    static std::map<const void*, PixelIcon2D> decoded;
    if (!decoded.contains(png.data)) {
        decoded.emplace(png.data, Decode(png));
    }
    // The caller gets an object of its own, so deleting it leaves the cached one alone.
    return new PixelIcon2D(decoded.at(png.data));
}

DynamicIcon2D* NullRenderer::CreateThumbnail(int width, int height, const CameraParameters& camera)
{
    return Make({.kind = IconKind::Thumbnail, .size = Vector2(width, height), .camera = camera});
}

DynamicIcon2D* NullRenderer::CreateTextLabel(const wchar_t* text, float, int width, int height)
{
    return Make({IconKind::TextLabel, text, Vector2(width, height)});
}

DynamicIcon2D* NullRenderer::CreateMenuLabel(const wchar_t* text, const wchar_t* secondText, bool highlighted, int size)
{
    return Make({IconKind::MenuLabel, text, Vector2(size, textIconSize.y), secondText, highlighted});
}

DynamicIcon2D* NullRenderer::Make(const IconRequest& request)
{
    // Counts up before use, so the first id is 1.
    auto* icon = new DynamicIcon2D(++lastIconID);
    icon->SetSize(request.size.x, request.size.y);
    return icon;
}

void NullRenderer::DeleteDynamicIcon(DynamicIcon2D*& icon)
{
    delete std::exchange(icon, nullptr);
}

} // namespace Orvanto::Testing
