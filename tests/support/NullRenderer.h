#pragma once

#include <Orvanto/interaction/Renderer.h>

namespace Orvanto::Testing {

/// Which of the host's operations made an icon.
enum class IconKind {
    Thumbnail,
    TextLabel,
    Tooltip,
    TooltipHUD,
    MessageHUD,
    PivotLabel,
    MiniWheelLabel,
    MenuLabel
};

/// The size of every text icon for which the library names none.
constexpr Vector2 textIconSize(120, 20);

/// What the library asked for when it had an icon made.
struct IconRequest {
    IconKind kind;
    std::wstring text;
    Vector2 size = textIconSize;
    std::wstring secondText;  ///< Of a menu label.
    bool highlighted = false; ///< Of a menu label.
    CameraParameters camera;  ///< Of a thumbnail.
};

/// The catalogue's text in the current language.
std::wstring TextOf(StringID id);

/// Draws nothing and has no scene, so that only the library's own time and memory are measured. It does make icons, and
/// has the real texts and region maps, so the widgets do all their work.
class NullRenderer : public Renderer {
public:
    bool Create() override { return true; }
    bool Destroy() override { return true; }
    bool LoadTexture(TextureID) override { return true; }
    void UnloadTexture(TextureID) override {}

    bool BeginRender(const Box2&, const CameraParameters&, RenderMode) override { return true; }
    void EndRender() override {}
    bool RenderGeometry2D(unsigned, const float*, const float*, const MaterialParams*) override { return true; }
    void RenderIcon3D(const ResourceIcon3D*) override {}
    void RenderDynamicIcon2D(const DynamicIcon2D*) override {}
    void RenderResourceIcon2D(const ResourceIcon2D*) override {}

    void GetString(int id, wchar_t* buffer, int capacity) override;
    PixelIcon2D* CreatePixelIcon2D(TextureID id) override;
    DynamicIcon2D* CreateThumbnail(int width, int height, const CameraParameters& camera) override;
    DynamicIcon2D* CreateTextLabel(const wchar_t* text, float fontSize, int width, int height) override;
    DynamicIcon2D* CreateTooltip(const wchar_t* text) override { return Make({IconKind::Tooltip, text}); }
    DynamicIcon2D* CreateTooltipHUD(const wchar_t* text) override { return Make({IconKind::TooltipHUD, text}); }
    DynamicIcon2D* CreateMessageHUD(const wchar_t* text) override { return Make({IconKind::MessageHUD, text}); }
    DynamicIcon2D* CreatePivotLabel(const wchar_t* text) override { return Make({IconKind::PivotLabel, text}); }
    DynamicIcon2D* CreateMiniWheelLabel(const wchar_t* text) override { return Make({IconKind::MiniWheelLabel, text}); }
    DynamicIcon2D* CreateMenuLabel(const wchar_t* text, const wchar_t* secondText, bool highlighted, int size) override;
    void DeleteDynamicIcon(DynamicIcon2D*& icon) override;

    bool QueryRaySceneIntersection(const Vector3&, const Vector3&, Vector3&) override { return false; }
    void SetCursorPosition(int, int) override {}
    void OpenMenu(MenuID) override {}
    void OpenUCSMenu(int, int) override {}
    bool ApplyCursor(CursorID) override { return true; }

protected:
    /// Every icon is made here, with an id that is never used again.
    virtual DynamicIcon2D* Make(const IconRequest& request);

private:
    int lastIconID = 0;
};

} // namespace Orvanto::Testing
