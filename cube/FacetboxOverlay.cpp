// The flat buttons around the cube, and the label that names the coordinate system.

#include <Orvanto/cube/Facetbox.h>

#include "camera/EngineCalls.h"
#include "cube/Shapes.h"
#include "interaction/OverlayPass.h"

namespace Orvanto {
namespace {

/// Below this proximity the buttons have faded away.
constexpr float leastProximity = 0.0001f;

struct ButtonLook {
    Facetbox::OverlayPart button;
    TextureID image;
    TextureID activeImage;
};

/// In the order of drawing.
constexpr ButtonLook buttonLooks[] = {
    {Facetbox::OVERLAY_HOME, ID_TEX_FBhome, ID_TEX_FBhomeS},
    {Facetbox::OVERLAY_LOCK, ID_TEX_FBlock, ID_TEX_FBlockS},
    {Facetbox::OVERLAY_CONTEXT_MENU, ID_TEX_FBcontext, ID_TEX_FBcontextS},
    {Facetbox::OVERLAY_ROTATE_COUNTER_CLOCKWISE, ID_TEX_FBarrows, ID_TEX_FBarrowsS0},
    {Facetbox::OVERLAY_ROTATE_CLOCKWISE, ID_TEX_FBarrows, ID_TEX_FBarrowsS1},
};

/// Buttons that share an image also share its highlighted forms.
TextureID ImageOf(const ButtonLook& look, int activeButton)
{
    // Searching by the active button, not by this row, lets the two rotate buttons change
    // together. With the clockwise one active, the counter-clockwise row has the same image,
    // ID_TEX_FBarrows, and so also gets ID_TEX_FBarrowsS1. An id that has no row, such as
    // OVERLAY_UCS_MENU, leaves the plain images in place.
    const ButtonLook* const active = std::ranges::find(buttonLooks, activeButton, &ButtonLook::button);
    return active != std::end(buttonLooks) && active->image == look.image ? active->activeImage : look.image;
}

} // namespace

void Facetbox::DrawOverlay(const Vector3& view, const Vector3& up)
{
    if (!renderer) {
        return;
    }
    Box2 box;
    CameraParameters camera;
    GetOverlayCamera(box, camera, view, up);
    if (const OverlayPass pass{*renderer, box, camera, Renderer::RENDER_MODE_OVERLAY_2D}) {
        // The opacity already grows with proximity, so multiplying by proximity again makes the
        // buttons fade faster than the cube. With an inactive opacity of 0.5 and a proximity of
        // 0.5, the opacity is 0.75 and alpha 0.375.
        const float alpha = parameters.alwaysShowOverlayButtons ? opacity : proximity * opacity;
        for (const ButtonLook& look : buttonLooks) {
            // The menu button lies furthest out, where the others' fading has already begun.
            const TextureID image = ImageOf(look, activeOverlayPart);
            const Material material{.color = {1, 1, 1, image == ID_TEX_FBcontextS ? 1 : alpha},
                                    .texture = image,
                                    .renderFlags = RENDER_FLAGS_OVERLAY_IMAGE};
            DrawOverlayPart(&material, look.button, false);
        }
        const HostIcon& label = activeOverlayPart == OVERLAY_UCS_MENU ? ucsLabelHighlighted : ucsLabel;
        DrawUCSMenu(label.get(), OVERLAY_NONE, false);
    }
}

// DrawOverlayPart asks this for drawing and for picking alike, so a button that is not drawn
// cannot be hit either.
bool Facetbox::IsButtonShown(int button) const
{
    const bool awake = parameters.alwaysShowOverlayButtons || mouseInRegion || proximity >= leastProximity;
    if (!cameraOperations || !parameters.showOverlayButtons || dragActive || !awake) {
        return false;
    }
    switch (button) {
    case OVERLAY_ROTATE_COUNTER_CLOCKWISE:
    case OVERLAY_ROTATE_CLOCKWISE:
        return arrowsDrawn;
    case OVERLAY_HOME:
        return parameters.showHomeButton;
    case OVERLAY_LOCK:
        return IsLockedToSelection();
    case OVERLAY_CONTEXT_MENU:
        return parameters.showMenuButton;
    default:
        return false;
    }
}

void Facetbox::DrawOverlayPart(const Material* material, int button, bool selection)
{
    if (IsButtonShown(button)) {
        DrawShape(material, Cube::Button(parameters, GetCorner(), button, IsLockedToSelection(), selection), selection,
                  button);
    }
}

void Facetbox::DrawUCSMenu(DynamicIcon2D* label, int id, bool selection)
{
    if (!parameters.showUCSMenu || !label || !renderer) {
        return;
    }
    // The position is set ahead of both branches, so that the picked box and the drawn label come
    // from the same placement.
    label->SetPosition(Cube::LabelCenter(parameters, GetCorner(), label->GetHeight()));
    label->SetOpacity(opacity);
    if (selection) {
        DrawShape(nullptr, Cube::FlatBox(label->GetBounds()), true, id);
    } else {
        renderer->RenderDynamicIcon2D(label);
    }
}

bool Facetbox::HasSecondLabelLine() const
{
    return !parameters.simpleUCSMode && activeUCS != worldUCSName;
}

// Drops both labels before any test, so an early return leaves them null. DrawUCSMenu takes null
// as nothing to draw, and SetActiveUCS compares it with the setting.
void Facetbox::UpdateUCSMenuLabel(bool refresh)
{
    ucsLabel.reset();
    ucsLabelHighlighted.reset();
    // Remembers which setting the labels belong to, because WidthWithCompass makes them 1.4 times
    // as wide when the compass is shown.
    ucsLabelForCompass = parameters.showCompass;
    if (!renderer || !parameters.showUCSMenu || stage == Stage::Destroyed) {
        return;
    }

    const auto makeLabel = [&](bool highlighted) {
        const wchar_t* const secondLine = HasSecondLabelLine() ? worldUCSName.c_str() : L"";
        const int width = Cube::WidthWithCompass(parameters, screenSize);
        return OwnIcon(renderer, renderer->CreateMenuLabel(activeUCS.c_str(), secondLine, highlighted, width));
    };
    ucsLabel = makeLabel(false);
    ucsLabelHighlighted = makeLabel(true);
    if (refresh) {
        RequestRedraw(cameraOperations);
    }
}

void Facetbox::SetActiveUCS(const wchar_t* name, bool refresh)
{
    const std::wstring_view newName = name ? name : L"";
    // The second test catches a menu that was switched on or off while the name stayed the same:
    // the setting is then true with no label, or false with one left over. A null name counts as
    // an empty one.
    if (newName != activeUCS || parameters.showUCSMenu != (ucsLabel != nullptr)) {
        activeUCS = newName;
        UpdateUCSMenuLabel(refresh);
    }
}

} // namespace Orvanto
