// How large a toolbar is, what it has no room for, and where each item lies in it.

#include "camera/Geometry.h"
#include "navbar/ToolbarGeometry.h"

namespace Orvanto {
namespace {

/// Between the controls at either end and the items.
constexpr double sectionGap = 5;

/// How far outside its bounds the pointer still counts as on the toolbar.
constexpr double regionMargin = 4;

/// What a control in the padding keeps from the border.
constexpr double borderClearance = 1;

/// The room that an item asks for: its size, with a flyout's arrow, and turned for a grip in a row. None for null.
Vector2 RoomFor(const ToolbarItem* item, const ToolbarAxes& axes)
{
    if (!item) {
        return {};
    }
    switch (item->GetType()) {
    case ToolbarItem::ITEM_TYPE_GRIP:
        return axes.Size(item->GetHeight(), item->GetWidth());
    case ToolbarItem::ITEM_TYPE_FLYOUT:
        return SizeOf(*item) + axes.Size(item->GetFlyoutIconSize(), 0);
    default:
        return SizeOf(*item);
    }
}

double LengthOf(const ToolbarItem* item, const ToolbarAxes& axes)
{
    return axes.Along(RoomFor(item, axes));
}

void Place(ToolbarItem& item, const Box2& cell, const ToolbarAxes& axes)
{
    item.SetBounds(cell);
    item.GetIcon().SetPosition(cell.center);
    if (item.GetType() == ToolbarItem::ITEM_TYPE_FLYOUT) {
        const double arrow = item.GetFlyoutIconSize();
        item.SetFlyoutIconBounds(axes.FromTail(cell, 0, arrow));
        item.SetNonFlyoutIconBounds(axes.FromTail(cell, arrow, axes.LengthOf(cell)));
        item.GetIcon().SetPosition(item.GetNonFlyoutIconBounds().center);
    }
}

} // namespace

/// From head to tail a toolbar has a header with the grip and the close item, the run of the other items, and a footer
/// with the customize or the more item.
struct Toolbar::Sections {
    /// Where the control of that type is kept. Null for the items of the run.
    ToolbarItem** SlotFor(ToolbarItem::Type type)
    {
        switch (type) {
        case ToolbarItem::ITEM_TYPE_CLOSE:
            return &close;
        case ToolbarItem::ITEM_TYPE_CUSTOMIZE:
            return &customize;
        case ToolbarItem::ITEM_TYPE_GRIP:
            return &grip;
        case ToolbarItem::ITEM_TYPE_MORE:
            return &more;
        default:
            return nullptr;
        }
    }

    /// The grip and the close item share the header. In a column the close item decides its length, in a row the grip.
    double Header() const { return LengthOf(axes.IsVertical() ? (close ? close : grip) : (grip ? grip : close), axes); }

    /// A row with a grip has the close item's length to spare at its tail, and the customize item stands in that.
    double Footer() const
    {
        return std::max(LengthOf(customize, axes), !axes.IsVertical() && grip ? LengthOf(close, axes) : 0);
    }

    /// What hiding the customize item saves. A row keeps the room that it would share with the close item.
    double SavedWithoutCustomize() const
    {
        if (axes.IsVertical()) {
            return LengthOf(customize, axes);
        }
        return grip ? 0 : std::min(LengthOf(customize, axes), LengthOf(close, axes));
    }

    double Gaps() const { return (grip || close ? sectionGap : 0) + (customize ? sectionGap : 0); }

    ToolbarAxes axes;
    double frame; ///< The border and the padding, on each side.
    ToolbarItem* close = nullptr;
    ToolbarItem* customize = nullptr;
    ToolbarItem* grip = nullptr;
    ToolbarItem* more = nullptr;
    double length = 0; ///< Both with the frame.
    double thickness = 0;
};

void Toolbar::RecalculateLayout()
{
    Sections sections = MeasureSections();
    const std::vector<ItemHandle> changed = HideOverflow(sections);

    const Vector2 size = sections.axes.Size(sections.length, sections.thickness);
    const Vector2 center = DockedCenter(size);
    SetBoundsCenter(center.x, center.y);
    SetBoundsExtent(size.x / 2, size.y / 2);
    toolbarRegion = toolbarBounds;
    toolbarRegion.halfSize += regionMargin;
    PlaceItems(sections);
    if (!laidOut) {
        laidOut = true;
        growth.wanted = false; // The first size is taken at once, and leaves nothing to grow into.
    }

    for (const ItemHandle& item : changed) {
        if (IsListed(item)) {
            OnItemVisibilityChanged(*item);
        }
    }
}

Toolbar::Sections Toolbar::MeasureSections()
{
    const ToolbarAxes axes(orientation);
    Sections sections{.axes = axes, .frame = Math::Max(borderWidth, 0) + Math::Max(padding, 0)};
    for (const ItemHandle& item : items.entries) {
        ToolbarItem** slot = sections.SlotFor(item->GetType());
        if (slot && *slot) {
            item->SetExcluded(true);
        }
        if (item->IsExcluded()) {
            continue;
        }
        if (slot) {
            *slot = item.get();
        } else {
            sections.length += LengthOf(item.get(), axes);
        }
        sections.thickness = std::max(sections.thickness, axes.Across(RoomFor(item.get(), axes)));
    }

    if (!axes.IsVertical()) {
        const Vector2 stacked = RoomFor(sections.close, axes) + RoomFor(sections.customize, axes);
        sections.thickness = std::max(sections.thickness, stacked.y);
    }
    sections.length += sections.Header() + sections.Footer() + sections.Gaps() + 2 * sections.frame;
    sections.thickness += 2 * sections.frame;
    return sections;
}

/// Shortens the toolbar until it fits, from the tail. Gives the items that were hidden or brought back, in order.
std::vector<Toolbar::ItemHandle> Toolbar::HideOverflow(Sections& sections)
{
    const ToolbarAxes& axes = sections.axes;
    const int thickness = SaturateToInt(sections.thickness);
    const int available = axes.IsVertical() ? GetAvailableHeight(thickness) : GetAvailableWidth(thickness);
    const int allowed = axes.IsVertical() ? maxHeight : maxWidth;
    const int limit = allowed >= 0 ? std::min(available, allowed) : available;

    const bool overflows = sections.length > limit;
    if (overflows) {
        sections.length += LengthOf(sections.more, axes) - sections.SavedWithoutCustomize();
    }
    const ToolbarItem* unwantedControl = overflows ? sections.customize : sections.more;

    std::vector<ItemHandle> changed;
    for (auto entry = items.entries.rbegin(); entry != items.entries.rend(); ++entry) {
        ToolbarItem& item = **entry;
        const bool cut = sections.length > limit && !item.IsExcluded() && !sections.SlotFor(item.GetType());
        if (cut) {
            sections.length -= LengthOf(&item, axes);
        }
        const bool hidden = cut || &item == unwantedControl;
        if (hidden != item.IsHidden() && !item.IsExcluded()) {
            changed.insert(changed.begin(), *entry);
        }
        item.SetHidden(hidden);
    }
    return changed;
}

void Toolbar::PlaceItems(const Sections& sections)
{
    const ToolbarAxes& axes = sections.axes;
    const Box2 inner = Inset(toolbarBounds.GetValue(), sections.frame);
    const Vector2 intoPadding(borderClearance - padding);

    // While the toolbar grows or shrinks the items have their final sizes, and keep their distance from the tail.
    Box2 track = inner;
    track.halfSize = axes.Size(axes.Along(inner.halfSize), sections.thickness / 2 - sections.frame);
    double fromTail = sections.length - 2 * sections.frame - sections.Header() - std::min(sections.Gaps(), sectionGap);

    const auto cellOf = [&](const ToolbarItem& item) {
        const double length = LengthOf(&item, axes);
        switch (item.GetType()) {
        case ToolbarItem::ITEM_TYPE_CLOSE:
            return Aligned(inner, axes.IsVertical() ? towardTopRight : towardTopLeft, SizeOf(item),
                           intoPadding - axes.Size(borderClearance, 0));
        case ToolbarItem::ITEM_TYPE_CUSTOMIZE:
            return Aligned(inner, towardBottomRight, SizeOf(item), intoPadding);
        case ToolbarItem::ITEM_TYPE_GRIP:
            return axes.FromHead(track, axes.Along(intoPadding), axes.Along(intoPadding) + length);
        case ToolbarItem::ITEM_TYPE_MORE:
            return axes.FromTail(track, 0, length);
        default:
            fromTail -= length;
            return axes.FromTail(track, fromTail, fromTail + length);
        }
    };
    for (const ItemHandle& item : items.entries) {
        if (IsShown(*item)) {
            Place(*item, cellOf(*item), axes);
        }
    }
}

} // namespace Orvanto
