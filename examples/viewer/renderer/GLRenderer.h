/*
 * Declares the renderer that the library calls to draw, to make pictures and to ask about the
 * scene and the window. `Create` has to succeed before anything is drawn, and drawing calls belong
 * between a successful `BeginRender` and `EndRender`. The open pass, the textures and the
 * highlight flag are the state that the calls share.
 */
#pragma once

#include "renderer/Links.h"
#include "renderer/QuadPainter.h"

#include <map>

namespace Viewer {

/// A complete `Orvanto::Renderer` for Qt and OpenGL 3.3. It knows the scene and the window only through their links,
/// which must outlive it.
class GLRenderer : public Orvanto::Renderer {
public:
    using Box2 = Orvanto::Box2;
    using CameraParameters = Orvanto::CameraParameters;
    using DynamicIcon2D = Orvanto::DynamicIcon2D;
    using TextureID = Orvanto::TextureID;
    using Vector2 = Orvanto::Vector2;
    using Vector3 = Orvanto::Vector3;

    // Only keeps the links and touches no OpenGL, so it can run before a context exists.
    GLRenderer(SceneLink& scene, WindowLink& window) : scene(scene), window(window) {}

    bool Create() override;
    // Must be called while the context can still be made current. The destructor does not do that
    // for the textures it frees.
    bool Destroy() override;

    // Drawing
    bool BeginRender(const Box2& viewport, const CameraParameters& camera, RenderMode mode) override;
    void EndRender() override;
    // Two vertices mean a line, otherwise each four make a quad. `texCoords` may be null,
    // `material` may not.
    bool RenderGeometry2D(unsigned count, const float* vertices, const float* texCoords,
                          const MaterialParams* material) override;
    void RenderIcon3D(const Orvanto::ResourceIcon3D* icon) override;
    void RenderDynamicIcon2D(const DynamicIcon2D* icon) override;
    void RenderResourceIcon2D(const Orvanto::ResourceIcon2D* icon) override;

    // Images and texts
    bool LoadTexture(TextureID id) override;
    void UnloadTexture(TextureID id) override;
    void GetString(int id, wchar_t* buffer, int capacity) override;
    Orvanto::PixelIcon2D* CreatePixelIcon2D(TextureID id) override;
    DynamicIcon2D* CreateThumbnail(int width, int height, const CameraParameters& camera) override;
    DynamicIcon2D* CreateTextLabel(const wchar_t* text, float fontSize, int width, int height) override;
    DynamicIcon2D* CreateTooltip(const wchar_t* text) override;
    DynamicIcon2D* CreateTooltipHUD(const wchar_t* text) override;
    DynamicIcon2D* CreateMessageHUD(const wchar_t* text) override;
    DynamicIcon2D* CreatePivotLabel(const wchar_t* text) override;
    DynamicIcon2D* CreateMiniWheelLabel(const wchar_t* text) override;
    DynamicIcon2D* CreateMenuLabel(const wchar_t* text, const wchar_t* secondText, bool highlighted, int size) override;
    // Takes the pointer by reference and sets it to null, so the caller is left with nothing
    // dangling.
    void DeleteDynamicIcon(DynamicIcon2D*& icon) override;

    /// For showing one of this renderer's icons outside the viewport. Null for null.
    QImage ImageOf(const DynamicIcon2D* icon);

    // The scene
    bool QueryRaySceneIntersection(const Vector3& origin, const Vector3& direction, Vector3& hit) override;
    bool QueryScreenRectRaySceneIntersection(int left, int bottom, int right, int top, Vector3& hit) override;
    bool BeginMouseoverComponent(bool highlight) override;
    bool GetMouseoverComponent(Vector2 mouse, Vector3& point, Vector3& normal) override;
    bool EndMouseoverComponent() override;
    bool ProjectToScreen(Vector3 point, Vector2& screen) override;

    // The window
    bool ApplyCursor(Orvanto::CursorID id) override;
    void SetCursorPosition(int x, int y) override;
    void OpenMenu(Orvanto::MenuID menu) override;
    void OpenUCSMenu(int x, int y) override;

private:
    // What `BeginRender` settled for the drawing calls that follow. `camera` is the one really
    // looked through, which can differ from the one passed in.
    struct Pass {
        RenderMode mode;
        CameraParameters camera;
        QuadPainter::Space space;
    };

    QuadPainter::Paint PaintOf(const MaterialParams& material) const;
    void DrawPicture(QOpenGLTexture* texture, const Orvanto::Icon2D& icon);
    DynamicIcon2D* MakeIcon(const QImage& image);
    // `pixel` is in device pixels with y upward, and the ray uses the window's camera, not that of
    // the pass.
    std::optional<SurfaceHit> PickAt(QPointF pixel) const;

    SceneLink& scene;
    WindowLink& window;

    std::unique_ptr<QuadPainter> painter;
    // Empty outside a pass, and the drawing calls test it for that reason.
    std::optional<Pass> pass;

    // An entry may be null after a failed load.
    std::map<TextureID, std::unique_ptr<QOpenGLTexture>> libraryTextures;
    // Keyed by the ID inside the `DynamicIcon2D`, which holds no texture itself.
    std::map<int, std::unique_ptr<QOpenGLTexture>> iconTextures;
    std::unique_ptr<QOpenGLTexture> ballTexture;
    // The last ID given out, so 0 never belongs to an icon.
    int lastIconID = 0;

    // True only between a `BeginMouseoverComponent` that asked for highlights and its end.
    bool highlightsSurfaces = false;
};

} // namespace Viewer
