// A toolbar's frame.

#include "camera/EngineCalls.h"
#include "interaction/OverlayPass.h"
#include "navbar/ToolbarGeometry.h"

namespace Orvanto {
namespace {

using enum ToolbarItem::State;

/// From a pixel's edge to its middle, where a line covers it exactly.
constexpr double halfPixel = 0.5;

/// Makes a line reach its last pixel.
constexpr double lineOvershoot = 0.1;

// Part of the distance from the head to the body, so the rule has a pixel of its own. With a close
// item 16 long and a border of 1, the body starts at 18 and the rule is centred at 17.5.
constexpr double headerLineWidth = 1;

/// From the border to either end of a separator.
constexpr double separatorInset = 3;

// Multiplies the icon's own opacity, and applies only to items that bring a texture.
constexpr double disabledIconStrength = 0.5;

// In the order of `Corners::images`, which DrawBackground walks with the same index. The positions
// in Toolbar::Position run clockwise instead, so the two orders must not be mixed.
constexpr Vector2 towardCorner[] = {towardTopLeft, towardTopRight, towardBottomLeft, towardBottomRight};

} // namespace

// A toolbar that is no longer visible still counts while its opacity is changing, or it would
// vanish instead of fading out.
bool Toolbar::CanDraw() const
{
    return CanLayOut() && orvanto && renderer && (visible || opacityAnimationInProgress) && !items.IsEmpty();
}

void Toolbar::Draw()
{
    if (!HasViewport() || !orvanto || !renderer) {
        return;
    }
    const auto alive = KeepAlive();
    // A posted refresh is carried out now, so that the frame is not painted from an outdated
    // layout.
    if (refreshPosted || !laidOut) {
        Refresh();
    }
    if (!CanDraw()) {
        return;
    }
    // Otherwise the opacity is worked out in Update, which follows input. During steering it is
    // worked out with each frame.
    if (IsCameraBeingSteered()) {
        UpdateOpacity();
    }

    // The bounds move before they are painted, or the items would trail a frame behind their background.
    const bool sliding = DrawPositionAnimation();
    const bool growing = DrawSizeAnimation();
    // The slide ended in this frame. The items have moved under a pointer that may be at rest, so
    // its last position is played again to find what it is over now.
    if (sliding && !slide.inProgress) {
        OnMouseMove(SaturateToInt(mousePosition.x), SaturateToInt(mousePosition.y));
    }

    // The observers may have done anything meanwhile.
    if (CanDraw()) {
        Paint();
        ShowCursor();
    }
    // DrawOpacityAnimation stands first because `||` would skip it during a slide or a growth, and
    // the fade would stall. It follows the painting, so its step shows in the next frame, which is
    // requested here.
    if (DrawOpacityAnimation() || sliding || growing) {
        RequestRedraw(orvanto);
    }
}

void Toolbar::Paint()
{
    // The pass lasts as long as this block, so all the strokes fall within it, and the early
    // return ends it too.
    if (const OverlayPass pass{*renderer, {viewportWidth, viewportHeight}, orvanto->GetCameraParameters()}) {
        DrawBackground();
        // While the toolbar moves and grows at once, only its frame is painted. Either change
        // alone leaves the items in view.
        if (toolbarBounds.center.IsChangingInTime() && toolbarBounds.halfSize.IsChangingInTime()) {
            return;
        }
        for (const ItemHandle& item : items.entries) {
            if (IsShown(*item)) {
                DrawItem(*item);
            }
        }
    }
}

// A held grip keeps its cursor wherever the pointer goes. A press that did not start on an item
// leaves the cursor as it is, even when it crosses the toolbar.
void Toolbar::ShowCursor() const
{
    if (mouseDownOnGripHandle) {
        renderer->SetCursorID(ID_CUR_GDPan);
    } else if (mouseInRegion && (!mouseDown || IsMouseDownOnItem())) {
        renderer->SetCursorID(ID_CUR_DEFAULT);
    }
}

// The background

/// The close item, if it and a grip are in use and so make a header.
const ToolbarItem* Toolbar::HeaderCloseItem() const
{
    // The conditions are tested together, so a hidden or disabled item does not mask a later one
    // of the same type.
    const auto inUse = [this](ToolbarItem::Type type) -> const ToolbarItem* {
        const auto found = std::ranges::find_if(items.entries, [type](const ItemHandle& item) {
            return item->GetType() == type && IsShown(*item) && item->IsEnabled();
        });
        return found == items.entries.end() ? nullptr : found->get();
    };
    return inUse(ToolbarItem::ITEM_TYPE_GRIP) ? inUse(ToolbarItem::ITEM_TYPE_CLOSE) : nullptr;
}

// The pieces meet but do not overlap, since translucent fills would show darker where they did.
// With corners of 8, a border of 1, a length of 200 and no header, the body covers 8 to 192, and
// narrower strips between the corner pictures cover 1 to 8 and 192 to 199.
void Toolbar::DrawBackground()
{
    const ToolbarAxes axes(orientation);
    Box2 bounds = toolbarBounds.GetValue();
    // A slide takes the centre through fractions of a pixel, which would blur the corner pictures.
    bounds.center = {std::floor(bounds.center.x), std::floor(bounds.center.y)};
    const ToolbarItem* close = HeaderCloseItem();
    const Corners& head = close ? cornerHighlightedIcons : cornerIcons;
    const Corners& tail = cornerIcons;

    for (std::size_t i = 0; i < std::size(towardCorner); ++i) {
        // True for the two top corners of a column and the two left corners of a row.
        const bool atHead = axes.Along(towardCorner[i]) == axes.Along(towardTopLeft);
        const Corners& corners = atHead ? head : tail;
        DrawPicture({corners.images[i], corners.size}, Aligned(bounds, towardCorner[i], corners.size).center);
    }

    const MaterialParams body = Material(backgroundColor, RENDER_FLAGS_TRANSLUCENT);
    const MaterialParams header = close ? Material(gripColor) : body;
    const double headLength = axes.Along(head.size);
    const double tailLength = axes.Along(tail.size);
    const double bodyStart = close ? axes.Along(SizeOf(*close)) + borderWidth + headerLineWidth : headLength;

    DrawBox(axes.FromHead(bounds, bodyStart, axes.LengthOf(bounds) - tailLength, borderWidth), body);
    DrawBox(axes.FromTail(bounds, borderWidth, tailLength, axes.Across(tail.size)), body);
    DrawBox(axes.FromHead(bounds, borderWidth, headLength, axes.Across(head.size)), header);
    // The header's colour goes on from the corner pictures to where the body starts, from 8 to 18
    // in the example of a close item 16 long.
    if (close) {
        DrawBox(axes.FromHead(bounds, headLength, bodyStart, borderWidth), header);
    }
    DrawBorders();
}

void Toolbar::DrawHeaderRule(const Box2& bounds)
{
    if (const ToolbarItem* close = HeaderCloseItem()) {
        const ToolbarAxes axes(orientation);
        const double depth = axes.Along(SizeOf(*close)) + borderWidth + headerLineWidth / 2;
        // Both distances are equal, so the box has no thickness and its Min and Max are the two
        // ends of the line.
        const Box2 rule = axes.FromHead(bounds, depth, depth, borderWidth);
        DrawLine(rule.Min(), rule.Max(), Material(separatorColor, RENDER_FLAGS_OUTLINE));
    }
}

void Toolbar::DrawBorders()
{
    // Without a border the header's rule and the highlights are left out as well.
    if (borderWidth < 1) {
        return;
    }
    const Box2 bounds = toolbarBounds.GetValue();
    DrawHeaderRule(bounds);

    const MaterialParams border = Material(borderColor, RENDER_FLAGS_OUTLINE);
    MaterialParams highlight = Material(highlightColor, RENDER_FLAGS_OUTLINE);
    // The width of the highlight is given as the strength of a single line. The toolbar's own
    // opacity is already in the colour's alpha. At a width of 0, DrawLine draws nothing.
    highlight.opacity = static_cast<float>(highlightWidth);

    // Each side runs between two corner pieces: two lines astride the border's middle, and a highlight within.
    const auto side = [&](const ToolbarAxes& axes, double toward, double halfLength, double highlightDepth) {
        // With half a breadth of 20 and a border of 2, the middle is at 19 and the lines at 19.5
        // and 18.5, the middles of the border's two pixels.
        const double middle = toward * (axes.Across(bounds.halfSize) - borderWidth / 2.0);
        const auto lineAt = [&](double offset, const MaterialParams& material) {
            DrawLine(bounds.center + axes.Size(-halfLength, offset),
                     bounds.center + axes.Size(halfLength + lineOvershoot, offset), material);
        };
        lineAt(middle + halfPixel, border);
        lineAt(middle - halfPixel, border);
        lineAt(middle - toward * highlightDepth, highlight);
    };
    // Half of what the corner pictures leave free: a half size of 100 and corners of 8 give 92
    // either way from the centre.
    const Vector2 straight = bounds.halfSize - cornerIcons.size;
    for (const double toward : {-1, 1}) {
        side(ToolbarAxes(ORIENTATION_VERTICAL), toward, straight.y, borderWidth / 2.0 + highlightWidth / 2.0);
    }
    for (const double toward : {1, -1}) {
        side(ToolbarAxes(ORIENTATION_HORIZONTAL), toward, straight.x + 1 - borderWidth / 2.0, highlightWidth);
    }
}

// The items

void Toolbar::DrawItem(const ToolbarItem& item)
{
    // The grip shows no hover or press of its own; its background is the header's.
    if (item.GetType() == ToolbarItem::ITEM_TYPE_GRIP) {
        DrawItemPicture(item);
        return;
    }
    DrawItemFill(item);
    DrawItemPicture(item);
    // Relies on the order of the states. The outline comes last, so that neither fill nor picture
    // covers it.
    if (item.GetState() >= ITEM_STATE_HOVER) {
        const MaterialParams outline = Material(outlineColor, RENDER_FLAGS_OUTLINE);
        DrawBox(Inset(item.GetBounds(), halfPixel), outline);
        if (item.GetType() == ToolbarItem::ITEM_TYPE_FLYOUT) {
            DrawBox(Inset(item.GetFlyoutIconBounds(), halfPixel), outline);
        }
    }
}

void Toolbar::DrawItemFill(const ToolbarItem& item)
{
    const ToolbarItem::State state = item.GetState();
    // The part that is pressed gets the pressed colour and the other part the hover colour, so a
    // press on the arrow looks different from one beside it.
    const auto fill = [&](const Box2& part, ToolbarItem::State pressedState) {
        DrawBox(part, Material(state == pressedState ? mouseDownColor : mouseOverColor));
    };

    if (item.GetType() == ToolbarItem::ITEM_TYPE_FLYOUT) {
        // The higher states must be tested first, because a pressed item would pass the second
        // test too.
        if (state >= ITEM_STATE_PRESSED) {
            fill(item.GetNonFlyoutIconBounds(), ITEM_STATE_PRESSED);
            fill(item.GetFlyoutIconBounds(), ITEM_STATE_PRESSED_FLYOUT);
        } else if (state >= ITEM_STATE_SELECTED) {
            DrawBox(item.GetBounds(), Material(mouseOverColor));
        }
        DrawPicture(flyoutIcon, item.GetFlyoutIconBounds().center - Vector2(halfPixel, 0));
    } else if (state == ITEM_STATE_SELECTED) {
        DrawBox(item.GetBounds(), Material(selectedColor));
    } else if (state == ITEM_STATE_HOVER || state == ITEM_STATE_PRESSED) {
        fill(item.GetBounds(), ITEM_STATE_PRESSED);
    }
}

void Toolbar::DrawItemPicture(const ToolbarItem& item)
{
    const ResourceIcon2D& icon = item.GetIcon();
    const Box2& cell = item.GetBounds();
    // An icon of the item's own comes before the stock pictures, even for a grip. Other types
    // without a texture draw nothing here.
    if (icon.GetTextureResourceID() != ID_TEX_NONE) {
        DrawPicture({icon.GetTextureResourceID(), icon.GetBounds().halfSize * 2}, icon.GetPosition(),
                    icon.GetOpacity() * (item.GetState() == ITEM_STATE_DISABLED ? disabledIconStrength : 1));
    } else if (item.GetType() == ToolbarItem::ITEM_TYPE_GRIP) {
        DrawPicture(gripHandleIcons[orientation], cell.center);
    } else if (item.GetType() == ToolbarItem::ITEM_TYPE_MORE) {
        DrawPicture(moreControlsIcons[orientation], cell.center);
    } else if (item.GetType() == ToolbarItem::ITEM_TYPE_SEPARATOR) {
        const ToolbarAxes axes(orientation);
        // The box has no thickness along the toolbar and so shows as a line, moved to the middle
        // of a pixel: a centre at 10.3 gives 10.5. The padding counts towards the inset, so with a
        // padding of 1 each end is drawn in by 2.
        const Box2 rule(axes.Size(std::floor(axes.Along(cell.center)) + halfPixel, axes.Across(cell.center)),
                        axes.Size(0, axes.Across(cell.halfSize) - (separatorInset - padding)));
        DrawBox(rule, Material(separatorColor, RENDER_FLAGS_OUTLINE));
    }
}

// Strokes, all at the toolbar's opacity

MaterialParams Toolbar::Material(const ColorRGBA& color, RenderFlags flags)
{
    // Takes the opacity of the moment, so a fade reaches every stroke: an alpha of 0.8 at half
    // opacity gives 0.4.
    return {.color = {static_cast<float>(color.red), static_cast<float>(color.green), static_cast<float>(color.blue),
                      static_cast<float>(color.alpha * opacity.GetValue())},
            .renderFlags = flags};
}

void Toolbar::DrawPicture(const Picture& picture, const Vector2& center, double strength)
{
    if (renderer) {
        RenderImage(*renderer, picture.image, {center, picture.size * 0.5}, strength * opacity.GetValue());
    }
}

void Toolbar::DrawBox(const Box2& box, const MaterialParams& material) const
{
    if (renderer) {
        RenderBox(*renderer, box, material);
    }
}

void Toolbar::DrawLine(const Vector2& from, const Vector2& to, const MaterialParams& material) const
{
    DrawLine(from.x, from.y, to.x, to.y, material);
}

void Toolbar::DrawLine(double x0, double y0, double x1, double y1, const Renderer::MaterialParams& material) const
{
    // Tests the material's opacity, not the alpha of its colour.
    if (renderer && material.opacity > 0) {
        RenderLine(*renderer, {x0, y0}, {x1, y1}, material);
    }
}

} // namespace Orvanto
