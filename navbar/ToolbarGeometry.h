#pragma once

// The terms in which a column and a row are laid out and drawn alike.

#include <Orvanto/navbar/Toolbar.h>

namespace Orvanto {

/// Whether an item is laid out, drawn and hit.
inline bool IsShown(const ToolbarItem& item)
{
    return !item.IsExcluded() && !item.IsHidden();
}

inline Vector2 SizeOf(const ToolbarItem& item)
{
    return Vector2(item.GetWidth(), item.GetHeight());
}

constexpr Box2 Inset(const Box2& box, double margin)
{
    return {box.center, box.halfSize - Vector2(margin)};
}

/// A toolbar's own directions. Its *head* is where the items begin: the top of a column, the left of a row.
class ToolbarAxes {
public:
    explicit constexpr ToolbarAxes(Toolbar::Orientation orientation)
        : vertical(orientation == Toolbar::ORIENTATION_VERTICAL)
    {}

    constexpr bool IsVertical() const { return vertical; }

    /// The parts of a size, and a size from its parts.
    constexpr double Along(const Vector2& size) const { return vertical ? size.y : size.x; }
    constexpr double Across(const Vector2& size) const { return vertical ? size.x : size.y; }
    constexpr Vector2 Size(double along, double across) const
    {
        return vertical ? Vector2(across, along) : Vector2(along, across);
    }

    constexpr double LengthOf(const Box2& box) const { return 2 * Along(box.halfSize); }

    /// The part of `box` between two distances from its head, less `margin` on both sides.
    constexpr Box2 FromHead(const Box2& box, double from, double to, double margin = 0) const
    {
        const Vector2 tailward = vertical ? Vector2(0, -1) : Vector2(1, 0);
        return {box.center + tailward * ((from + to - LengthOf(box)) / 2),
                Size((to - from) / 2, Across(box.halfSize) - margin)};
    }

    /// The same, measured from its tail.
    constexpr Box2 FromTail(const Box2& box, double from, double to, double margin = 0) const
    {
        return FromHead(box, LengthOf(box) - to, LengthOf(box) - from, margin);
    }

private:
    bool vertical;
};

/// The directions from a box's centre to its corners.
constexpr Vector2 towardTopLeft(-1, 1);
constexpr Vector2 towardTopRight(1, 1);
constexpr Vector2 towardBottomLeft(-1, -1);
constexpr Vector2 towardBottomRight(1, -1);

/// A box of `size` that lies in a corner of `box`, or against an edge where a part of `toward` is 0, and is then moved
/// `inward`.
constexpr Box2 Aligned(const Box2& box, const Vector2& toward, const Vector2& size, const Vector2& inward = {})
{
    const Vector2 slack = box.halfSize - size * 0.5 - inward;
    return {box.center + Vector2(toward.x * slack.x, toward.y * slack.y), size * 0.5};
}

} // namespace Orvanto
