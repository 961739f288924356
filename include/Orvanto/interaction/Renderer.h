#pragma once

#include <Orvanto/camera/CameraParameters.h>
#include <Orvanto/camera/Identifiers.h>
#include <Orvanto/interaction/Icons.h>

#include <cstdint>
#include <map>
#include <memory>
#include <string>

namespace Orvanto {

/// The context menus that the host opens for the widgets.
enum MenuID : std::int32_t {
    ID_MENU_TOUR_BUILDING_WHEEL = 0,
    ID_MENU_VIEW_OBJECT_WHEEL = 1,
    ID_MENU_FULL_NAVIGATION_WHEEL = 2, ///< Also for the three mini wheels.
    ID_MENU_2D_WHEEL = 3,
    ID_MENU_FACETBOX = 4,
    ID_MENU_STORYBOARD_SHOT = 5,
};

/// The library's only road to the host's graphics, scene, fonts, pointer and menus.
///
/// The host derives from it and implements the pure operations; `ResourceProvider` has the images, cursors and texts
/// behind the identifiers. The renderer is made before the widgets are created and taken down after they are destroyed.
/// The library never deletes it, and calls it only from within the host's own calls.
///
///     DynamicIcon2D* MyRenderer::CreateTooltip(const wchar_t* text)
///     {
///         const Picture& picture = pictures[++lastID] = PaintTooltip(text);
///         auto* icon = new DynamicIcon2D(lastID);
///         icon->SetSize(picture.width, picture.height);
///         return icon;
///     }
///
///     void MyRenderer::RenderDynamicIcon2D(const DynamicIcon2D* icon)
///     {
///         Blend(pictures[icon->GetID()], icon->GetBounds(), icon->GetOpacity());
///     }
///
/// **Pixels** are those of the viewport: x from its left edge, y upward from its bottom edge.
///
/// **Images** stand upright in an icon's bounds. The texture coordinates (0, 0) are an image's top left corner: u runs
/// to the right and v downward, in the order in which a PNG stores its rows.
///
/// **Winding.** A quadrilateral's vertices run clockwise as seen from its front. Only `RENDER_MODE_OVERLAY_3D` culls.
///
/// **Materials.** `renderFlags` is one of these `RenderFlags`:
///
///     0  filled          the colour, times the image if there is one
///     2  label mask      the colour through the image's alpha, over a surface at the same depth
///     3  outline         a line, or a loop around each quadrilateral
///     4  shadow          the colour through the image's alpha, writing no depth
///     5  translucent     filled, with no regard to depth
///     6  overlay image   the image times the colour
///
/// All of them blend by `color[3]`. The material's `opacity` field never scales that alpha: it carries the line width
/// of an outline, in pixels.
class ORVANTO_API Renderer {
public:
    using MaterialParams = Orvanto::MaterialParams;

    enum RenderMode : std::int32_t {
        /// Flat, in viewport pixels, each shape over those before it. No depth test, no culling, no use for the camera.
        RENDER_MODE_OVERLAY_2D = 0,

        /// The cube: unlit shapes over the scene, seen in perspective through the given camera, whose view fills the
        /// given box. They hide one another by a depth of their own, the later winning a tie. Quadrilaterals seen from
        /// behind are left out, outlines included. Where an image is fully transparent a shape must write no depth
        /// (discard the fragment): from below, the cube is seen through the hole in the compass ring.
        RENDER_MODE_OVERLAY_3D = 1,

        /// The pivot ball: models in the host's scene, with the host's own camera and depth.
        RENDER_MODE_IN_SCENE = 2,
    };

    /// Unloads no image and deletes no icon. Destroying the widgets first does both.
    virtual ~Renderer();

    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    /// Prepares to draw. `ViewManager::Create` calls it first, and fails if it does.
    virtual bool Create() = 0;

    /// The counterpart of `Create`, for the host to call. The library never does.
    virtual bool Destroy() = 0;

    // Images

    /// Unloads the images and deletes the shared texts that are no longer in use, then loads the images that are.
    virtual void ApplyTextureUsage();

    /// Makes an embedded image drawable. After a failure it is asked for again at the next `ApplyTextureUsage`, and may
    /// meanwhile be named in drawing calls.
    virtual bool LoadTexture(TextureID id) = 0;
    virtual void UnloadTexture(TextureID id) = 0;

    // Drawing

    /// Opens a pass over a box of pixels. Passes don't nest. After a false nothing is drawn and no `EndRender` follows.
    virtual bool BeginRender(const Box2& viewport, const CameraParameters& camera, RenderMode mode) = 0;
    virtual void EndRender() = 0;

    /// As `RenderGeometry2D`, to which it forwards, with the cube's id for the part. -1 is no part.
    virtual bool RenderGeometry(unsigned count, const float* vertices, const float* texCoords,
                                const MaterialParams* material, int id);

    /// Draws `count` vertices, in both overlay modes: two make a line, otherwise every four make a quadrilateral, which
    /// may repeat a vertex to be a triangle. `vertices` holds (x, y, z) for each, `texCoords` (u, v) or is null.
    virtual bool RenderGeometry2D(unsigned count, const float* vertices, const float* texCoords,
                                  const MaterialParams* material) = 0;

    // Picking the widgets' own shapes. This class does it with a ray; a host need not override anything.

    /// Starts a pick at a pixel. The 3D overlay is always taken in perspective. False for `RENDER_MODE_IN_SCENE`.
    virtual bool BeginSelection(const Vector2& mouse, const Box2& viewport, const CameraParameters& camera,
                                RenderMode mode);
    virtual bool EndSelection();

    /// Offers quadrilaterals to the pick. Both of their sides count.
    virtual bool RenderSelectionGeometry(unsigned count, const float* vertices, int id);

    /// The id of the nearest hit, the earliest among equals; -1 for none.
    virtual int GetSelection() const;

    // Drawing icons. They are never null, and are valid only during the call.

    /// Draws the icon's model, a ball, at its position with its material. Its size is the ball's diameter.
    virtual void RenderIcon3D(const ResourceIcon3D* icon) = 0;

    /// Each stretches the picture over the icon's bounds, with its alpha scaled by the icon's `GetOpacity`.
    virtual void RenderDynamicIcon2D(const DynamicIcon2D* icon) = 0;
    virtual void RenderResourceIcon2D(const ResourceIcon2D* icon) = 0;

    // Making icons. Each may fail with null, and may be called while a pass is open. The host gives a `DynamicIcon2D`
    // its size, and gets it back through `DeleteDynamicIcon`.

    /// Writes the text of a `StringID`, empty if it has none. `capacity` counts characters, the terminator included.
    virtual void GetString(int id, wchar_t* buffer, int capacity) = 0;

    /// Decodes an embedded image with exact colours, not premultiplied. The library will `delete` the result.
    virtual PixelIcon2D* CreatePixelIcon2D(TextureID id) = 0;

    /// A picture of the scene, without widgets, through `camera`.
    virtual DynamicIcon2D* CreateThumbnail(int width, int height, const CameraParameters& camera) = 0;

    /// A name on the storyboard, fitted into the given size.
    virtual DynamicIcon2D* CreateTextLabel(const wchar_t* text, float fontSize, int width, int height) = 0;

    /// What a wheel's sector does. The text may have several lines.
    virtual DynamicIcon2D* CreateTooltip(const wchar_t* text) = 0;

    /// The name of a tool, which follows its cursor.
    virtual DynamicIcon2D* CreateTooltipHUD(const wchar_t* text) = 0;

    /// A hint or a warning, shown over the scene. The text may have several lines.
    virtual DynamicIcon2D* CreateMessageHUD(const wchar_t* text) = 0;

    /// The word above the pivot ball.
    virtual DynamicIcon2D* CreatePivotLabel(const wchar_t* text) = 0;

    /// The name of the sector pointed at on a mini wheel. The picture is stretched over a square of twice the wheel's
    /// size about its centre, so make it square and put the word below its middle half.
    virtual DynamicIcon2D* CreateMiniWheelLabel(const wchar_t* text) = 0;

    /// The coordinate-system button of a cube that is `size` pixels wide. `secondText` is a second line, or empty.
    virtual DynamicIcon2D* CreateMenuLabel(const wchar_t* text, const wchar_t* secondText, bool highlighted,
                                           int size) = 0;

    /// Destroys an icon that this renderer made, and sets `icon` to null.
    virtual void DeleteDynamicIcon(DynamicIcon2D*& icon) = 0;

    // Picking the scene

    /// Writes the nearest scene point along a ray. `direction` need not be of unit length. False when nothing is hit.
    virtual bool QueryRaySceneIntersection(const Vector3& origin, const Vector3& direction, Vector3& hit) = 0;

    /// The same for the ray through a pixel, which a host may rather answer from its depth buffer.
    virtual bool QueryMouseRaySceneIntersection(int x, int y, const Vector3& origin, const Vector3& direction,
                                                Vector3& hit);

    /// Optional: the scene point that a zoom to this rectangle of pixels should aim at. Without it the rectangle's
    /// centre is picked.
    virtual bool QueryScreenRectRaySceneIntersection(int left, int bottom, int right, int top, Vector3& hit);

    /// Optional, but the look-at tool starts only when this returns true. From here to `EndMouseoverComponent` the user
    /// is choosing a surface, which the host may `highlight`.
    virtual bool BeginMouseoverComponent(bool highlight);

    /// Writes the surface point under a pixel and its unit normal, which may point away from the viewer.
    virtual bool GetMouseoverComponent(Vector2 mouse, Vector3& point, Vector3& normal);
    virtual bool EndMouseoverComponent();

    // Pointer and menus

    /// Asks for a cursor, through `ApplyCursor`. False while requests are being queued.
    virtual bool SetCursorID(CursorID id);

    /// Moves the system's pointer to a pixel.
    virtual void SetCursorPosition(int x, int y) = 0;

    /// Opens a context menu at the pointer.
    virtual void OpenMenu(MenuID menu) = 0;

    /// Opens the menu of coordinate systems. Here alone `y` counts downward from the top edge.
    virtual void OpenUCSMenu(int x, int y) = 0;

    /// Optional: the pixel that shows a scene point. With it a zoom rectangle stays on screen while the camera moves.
    virtual bool ProjectToScreen(Vector3 point, Vector2& screen);

    /// Shows a cursor. `ID_CUR_NONE` leaves the choice to the host.
    virtual bool ApplyCursor(CursorID id) = 0;

    // The rest serves the widgets.

    /// Count the uses of an image. The host hears of them at the next `ApplyTextureUsage`.
    void IncrementTextureUsage(TextureID id);
    void DecrementTextureUsage(TextureID id);
    void WantTexture(TextureID id, bool want);

    /// Adds a use of the icon of a tooltip, message or label, which all its users share. Null, with no use added, for
    /// any other string and when the host fails.
    DynamicIcon2D* GetStringTexture(StringID id);

    /// Takes a use away and returns null. The icon lasts until the next `ApplyTextureUsage`.
    DynamicIcon2D* ReleaseStringTexture(StringID id);
    DynamicIcon2D* WantStringTexture(StringID id, bool want);

    /// Each makes an icon of a `StringID`'s text that is the caller's alone.
    DynamicIcon2D* CreateTooltipByID(int id);
    DynamicIcon2D* CreateTooltipHUDByID(int id);
    DynamicIcon2D* CreateMessageHUDByID(int id);
    DynamicIcon2D* CreatePivotLabelByID(int id);
    DynamicIcon2D* CreateMiniWheelLabelByID(int id);

    /// The text of a `StringID`, up to 259 characters.
    std::wstring GetStringText(int id);

    /// Between a true and a false, cursor requests are collected. The last of them, or `ID_CUR_NONE`, is then applied
    /// if it differs from the current cursor.
    void QueueSetCursorID(bool queue);
    CursorID GetCursorID() const { return currentCursor; }

    /// Expires with `renderer`, so that whatever outlives it knows there is nothing left to give back. Empty for null.
    static std::weak_ptr<Renderer> WeakReference(Renderer* renderer);

protected:
    Renderer();

private:
    struct TextureUsage {
        std::uint64_t uses = 0;
        bool loaded = false;
    };

    struct StringUsage {
        std::uint64_t uses = 0;
        DynamicIcon2D* icon = nullptr;
    };

    double selectionDistance = Math::MAX_VALUE;
    int selectionId = -1;
    Vector3 selectionRayOrigin;
    Vector3 selectionRayDirection;

    CursorID currentCursor = ID_CUR_DEFAULT;
    bool cursorQueued = false;
    CursorID queuedCursor = ID_CUR_NONE;

    std::map<TextureID, TextureUsage> textureUsage;
    std::map<StringID, StringUsage> stringUsage;

    std::shared_ptr<Renderer> lifetime; ///< Owns nothing.
};

} // namespace Orvanto
