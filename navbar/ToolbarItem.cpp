/*
 * Sets the size and icon of toolbar items, and keeps lists that own a separate copy of each item
 * inserted.
 */
#include <Orvanto/navbar/ToolbarItem.h>

namespace Orvanto {

void ToolbarItem::SetSize(int newWidth, int newHeight)
{
    width = newWidth;
    height = newHeight;
}

void ToolbarItem::SetIcon(TextureID texture, int iconWidth, int iconHeight)
{
    icon = ResourceIcon2D(texture);
    icon.SetSize(iconWidth, iconHeight);
    icon.shown = true;
}

ToolbarItem::List::List(const List& other)
{
    entries.reserve(other.GetCount());
    for (const auto& item : other.entries) {
        Append(*item);
    }
}

ToolbarItem::List& ToolbarItem::List::operator=(List other) noexcept
{
    // The parameter is already a copy, so the old entries leave with it, and assigning a list to
    // itself works.
    entries.swap(other.entries);
    return *this;
}

void ToolbarItem::List::InsertAt(std::size_t index, const ToolbarItem& item)
{
    // An index equal to the count appends: with 3 items, 3 adds at the end and 4 is ignored.
    if (index <= GetCount()) {
        entries.insert(entries.begin() + static_cast<std::ptrdiff_t>(index), std::make_shared<ToolbarItem>(item));
    }
}

void ToolbarItem::List::RemoveAt(std::size_t index)
{
    if (index < GetCount()) {
        entries.erase(entries.begin() + static_cast<std::ptrdiff_t>(index));
    }
}

} // namespace Orvanto
