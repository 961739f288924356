#pragma once

#include "support/CallLog.h"
#include "support/NullRenderer.h"
#include "support/TestScene.h"

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <vector>

namespace Orvanto::Testing {

struct DrawnPass {
    Box2 viewport;
    CameraParameters camera;
    Renderer::RenderMode mode;
};

// `order` counts through everything that a frame drew, to tell what lies over what.

struct DrawnImage {
    TextureID image;
    Box2 bounds;
    double opacity;
    int order;
};

struct DrawnIcon : IconRequest {
    int id;
    Box2 bounds;
    double opacity;
    int order;
};

struct DrawnShape {
    std::vector<Vector3> vertices;
    std::vector<Vector2> texCoords;
    MaterialParams material;
    int part; ///< -1 unless it came through `RenderGeometry` with an id.
    Renderer::RenderMode mode;
    int order;

    /// Around its vertices' x and y.
    Box2 Bounds() const;
};

/// What one frame drew, each kind in the order of drawing.
struct DrawnFrame {
    std::vector<DrawnPass> passes;
    std::vector<DrawnImage> images;
    std::vector<DrawnIcon> icons;
    std::vector<DrawnShape> shapes;
    std::vector<ResourceIcon3D> models;

    /// Each finds the first, or gives null.
    const DrawnImage* Image(TextureID image) const;
    const DrawnIcon* Text(const std::wstring& text) const;
    const DrawnIcon* Text(StringID id) const { return Text(TextOf(id)); }
    const DrawnShape* ShapeWith(TextureID image) const;

    std::vector<DrawnImage> Images(TextureID image) const;
    std::vector<DrawnIcon> Icons(IconKind kind) const;

    int Count() const { return static_cast<int>(images.size() + icons.size() + shapes.size() + models.size()); }
    bool IsEmpty() const { return Count() == 0; }
};

/// A host's renderer that remembers what it was asked and holds the library to its side of the bargain. These are
/// violations:
///
/// - drawing an image that is not in use, or drawing or deleting an icon that is not alive;
/// - drawing outside a pass, in the wrong kind of pass, or at coordinates that are not finite;
/// - nesting passes, or leaving one open;
/// - still holding an image or an icon when the renderer goes, so declare the widgets after it.
///
/// With a log, it writes each of the host's operations that the library calls, and `ApplyTextureUsage`.
class TestRenderer : public NullRenderer {
public:
    /// The scene is seen through the engine's host camera and viewport.
    explicit TestRenderer(CameraOperations& engine) : scene(engine) {}
    ~TestRenderer() override;

    /// Forgets the frame before.
    void BeginFrame();
    void EndFrame();

    bool IsLoaded(TextureID id) const { return loadedImages.contains(id); }
    int LoadedImageCount() const { return static_cast<int>(loadedImages.size()); }
    int LiveIconCount() const { return static_cast<int>(liveIcons.size()); }
    bool HoldsNothing() const { return loadedImages.empty() && liveIcons.empty(); }

    /// What a live icon, or a copy of one, shows. Null for any other.
    const IconRequest* Describe(const DynamicIcon2D* icon) const;

    bool Create() override;
    bool Destroy() override;
    void ApplyTextureUsage() override;
    bool LoadTexture(TextureID id) override;
    void UnloadTexture(TextureID id) override;
    void GetString(int id, wchar_t* buffer, int capacity) override;
    bool BeginRender(const Box2& viewport, const CameraParameters& camera, RenderMode mode) override;
    void EndRender() override;
    bool RenderGeometry(unsigned count, const float* vertices, const float* texCoords, const MaterialParams* material,
                        int id) override;
    bool RenderGeometry2D(unsigned count, const float* vertices, const float* texCoords,
                          const MaterialParams* material) override;
    void RenderIcon3D(const ResourceIcon3D* icon) override;
    void RenderDynamicIcon2D(const DynamicIcon2D* icon) override;
    void RenderResourceIcon2D(const ResourceIcon2D* icon) override;
    PixelIcon2D* CreatePixelIcon2D(TextureID id) override;
    void DeleteDynamicIcon(DynamicIcon2D*& icon) override;

    bool QueryRaySceneIntersection(const Vector3& origin, const Vector3& direction, Vector3& hit) override;
    bool QueryScreenRectRaySceneIntersection(int left, int bottom, int right, int top, Vector3& hit) override;
    bool BeginMouseoverComponent(bool highlight) override;
    bool GetMouseoverComponent(Vector2 mouse, Vector3& point, Vector3& normal) override;
    bool EndMouseoverComponent() override;
    bool ProjectToScreen(Vector3 point, Vector2& screen) override;

    void SetCursorPosition(int x, int y) override;
    void OpenMenu(MenuID menu) override;
    void OpenUCSMenu(int x, int y) override;
    bool SetCursorID(CursorID id) override;
    bool ApplyCursor(CursorID id) override;

    TestScene scene;

    // What the host can do.
    bool failCreate = false;
    bool failLoads = false;
    bool failIcons = false; ///< Region maps too.
    bool failPasses = false;
    bool picksRectangles = true;
    bool picksSurfaces = true;
    bool projects = true;
    std::function<void()> whileMenuIsOpen = [] {};

    /// Without it the lists stay as they are and drawing allocates nothing. Violations are still reported.
    bool recording = true;

    // What the library did.
    DrawnFrame drawn;
    CursorID cursor = ID_CUR_DEFAULT;
    std::vector<CursorID> cursors;
    std::vector<Vector2> pointerWarps;
    std::vector<MenuID> menus;
    std::vector<Vector2> ucsMenus;
    bool choosingSurface = false;
    bool highlightingSurface = false;
    int iconsMade = 0;
    CallLog* log = nullptr;

protected:
    DynamicIcon2D* Make(const IconRequest& request) override;

private:
    struct LiveIcon {
        std::unique_ptr<DynamicIcon2D> icon;
        IconRequest request;
    };

    template <typename T>
    void Record(std::vector<T>& list, const T& entry)
    {
        if (recording) {
            list.push_back(entry);
        }
    }

    bool DrawShape(unsigned count, const float* vertices, const float* texCoords, const MaterialParams* material,
                   int id);
    void CheckImage(TextureID id) const;
    void CheckIcon2D(const Icon2D& icon) const;

    std::set<TextureID> loadedImages;
    std::set<TextureID> failedImages; ///< The library can't know that drawing these is in vain.
    std::map<int, LiveIcon> liveIcons;
    std::optional<RenderMode> openPass;
};

} // namespace Orvanto::Testing
