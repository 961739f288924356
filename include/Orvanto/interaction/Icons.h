#pragma once

// What the widgets hand to the host to draw. An icon says what, where and how opaque; it holds no drawing code.

#include <Orvanto/camera/Box.h>
#include <Orvanto/camera/ChangingInTime.h>
#include <Orvanto/resources/ResourceIdentifiers.h>

#include <cstdint>
#include <optional>
#include <vector>

namespace Orvanto {

/// How a shape is meant to be drawn. The values are alternatives, not bits. Every one of them blends by alpha.
enum RenderFlags : std::int32_t {
    /// Filled with the colour, multiplied by the image if there is one.
    RENDER_FLAGS_FILLED = 0,

    /// The cube's face labels: the colour, showing through the image's alpha, on a surface that is already drawn.
    RENDER_FLAGS_LABEL_MASK = 2,

    /// Not filled: a line, or a closed loop around each quadrilateral. An image, if any, runs along the lines.
    RENDER_FLAGS_OUTLINE = 3,

    /// The cube's shadow: the colour, showing through the image's alpha. It hides nothing that is drawn after it.
    RENDER_FLAGS_SHADOW = 4,

    /// Filled, with no regard to depth: a toolbar's body, and the pivot ball showing through the scene.
    RENDER_FLAGS_TRANSLUCENT = 5,

    /// The cube's flat buttons: the image, multiplied by the colour.
    RENDER_FLAGS_OVERLAY_IMAGE = 6,
};

/// The look of a shape or a model. Also known as `Renderer::MaterialParams`.
struct MaterialParams {
    float color[4] = {1, 1, 1, 1}; ///< Red, green, blue and alpha, from 0 to 1, not premultiplied.
    TextureID texture = ID_TEX_NONE;
    int renderFlags = RENDER_FLAGS_FILLED; ///< One of the `RenderFlags`.

    /// The width of an outline in pixels, and of no meaning otherwise. Despite its name it never scales the alpha.
    float opacity = 1;
};

/// A rectangle in the overlay: viewport pixels, y upward from the bottom edge.
class ORVANTO_API Icon2D {
public:
    /// The owner's own mark. Whatever is handed to the renderer is drawn, regardless of it.
    bool shown = false;

    virtual ~Icon2D();

    const Box2& GetBounds() const { return bounds; }
    void SetBounds(const Box2& newBounds) { bounds = newBounds; }

    /// The centre.
    const Vector2& GetPosition() const { return bounds.center; }
    void SetPosition(const Vector2& center) { bounds.center = center; }
    void Move(const Vector2& delta) { bounds.center += delta; }

    void SetSize(double width, double height) { bounds.halfSize = {width / 2, height / 2}; }
    double GetWidth() const { return 2 * bounds.halfSize.x; }
    double GetHeight() const { return 2 * bounds.halfSize.y; }

    /// Writes `point` in coordinates that run from -1 to 1 across the icon.
    void GetIcon2DCoords(const Vector2& point, Vector2& out) const;

    /// The opacity at this moment of its fade. Never negative.
    double GetOpacity() const;
    void SetOpacity(double value);

    /// The opacity as an animation, for fades.
    ChangingInTimeValueChain& GetChangingInTimeOpacity();
    void SetChangingInTimeOpacity(ChangingInTimeValueChain chain) { fade = chain; }

protected:
    Icon2D() = default;
    Icon2D(const Icon2D&) = default;
    Icon2D& operator=(const Icon2D&) = default;

private:
    Box2 bounds;
    double steadyOpacity = 1;

    /// Takes over from `steadyOpacity` once it is asked for, so an icon that never fades is made and copied without
    /// allocating. Reading it moves it on.
    mutable std::optional<ChangingInTimeValueChain> fade;
};

/// One of the library's embedded images.
class ORVANTO_API ResourceIcon2D : public Icon2D {
public:
    explicit ResourceIcon2D(TextureID textureID) : textureID(textureID) {}

    TextureID GetTextureResourceID() const { return textureID; }

private:
    TextureID textureID;
};

/// A picture that the host made: a text or a thumbnail.
///
/// The host knows the picture by its id alone. Widgets also draw plain copies of an icon, so the object that comes back
/// to be drawn need not be the one that the host made.
class ORVANTO_API DynamicIcon2D : public Icon2D {
public:
    /// The host's own mark. The library only copies it.
    bool hostFlag = false;

    explicit DynamicIcon2D(int id) : id(id) {}

    int GetID() const { return id; }

private:
    int id;
};

/// Decoded pixels that can be sampled on screen. The wheels find their sectors in such maps.
class ORVANTO_API PixelIcon2D : public Icon2D {
public:
    /// The order of a pixel's four bytes.
    enum PixelFormat : std::int32_t {
        PIXEL_FORMAT_RGBA = 0,
        PIXEL_FORMAT_BGRA = 1,
    };

    /// Copies `pixels`: tightly packed rows, the top one first. Without pixels or a positive size the icon is empty.
    PixelIcon2D(int width, int height, const unsigned char* pixels, PixelFormat pixelFormat);

    int GetImageWidth() const { return width; }
    int GetImageHeight() const { return height; }
    PixelFormat GetPixelFormat() const { return pixelFormat; }

    /// Null when the icon is empty.
    const unsigned char* GetImagePixels() const { return pixels.empty() ? nullptr : pixels.data(); }

    /// Writes red, green and blue (0 to 1) at an overlay point, the image being stretched over the icon's bounds.
    /// False outside the image and where it is fully transparent.
    bool GetColor(const Vector2& point, Vector3& rgb) const;

private:
    int width;
    int height;
    std::vector<unsigned char> pixels;
    PixelFormat pixelFormat;
};

/// The models that the host draws into its scene.
enum ModelID : std::int32_t {
    MODEL_PIVOT = 0,       ///< The pivot ball.
    MODEL_PIVOT_INNER = 1, ///< Its translucent core.
};

/// A marker in the scene, in scene units.
class ORVANTO_API Icon3D {
public:
    virtual ~Icon3D();

    bool IsVisible() const { return visible; }
    void SetVisible(bool isVisible) { visible = isVisible; }

    const Vector3& GetPosition() const { return position; }
    void SetPosition(const Vector3& newPosition) { position = newPosition; }
    void Move(const Vector3& delta) { position += delta; }

    double GetSize() const { return size; }
    void SetSize(double newSize) { size = newSize; }

    MaterialParams& GetMaterial() { return material; }
    const MaterialParams& GetMaterial() const { return material; }

protected:
    Icon3D() = default;
    Icon3D(const Icon3D&) = default;
    Icon3D& operator=(const Icon3D&) = default;

private:
    bool visible = true;
    Vector3 position;
    double size = 0;
    MaterialParams material;
};

class ORVANTO_API ResourceIcon3D : public Icon3D {
public:
    explicit ResourceIcon3D(ModelID modelID) : modelID(modelID) {}

    ModelID GetModelResourceID() const { return modelID; }

private:
    ModelID modelID;
};

} // namespace Orvanto
