#pragma once

#include <Orvanto/interaction/Icons.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Orvanto {

/// One entry of a `Toolbar`: a button, a flyout of buttons, a separator or one of the toolbar's own controls.
///
///     ToolbarItem pan;
///     pan.SetTag(panTool);
///     pan.SetSize(28, 28);
///     pan.SetIcon(ID_TEX_NavBarPan, 32, 32);
///     pan.SetTooltip(L"Pan");
///     toolbar.GetItems().Append(pan);
///     toolbar.ApplyItemChanges();
///
/// An item is a plain value, and its setters tell nobody. Sizes are in pixels.
class ORVANTO_API ToolbarItem {
public:
    /// A toolbar has at most one close, customize, grip and more item. It excludes any further one.
    enum Type : std::int32_t {
        ITEM_TYPE_BUTTON = 0,
        ITEM_TYPE_FLYOUT = 1,  ///< Stands for the child that was chosen last, and has an arrow that offers the others.
        ITEM_TYPE_SPECIAL = 2, ///< A button in all but name.
        ITEM_TYPE_CLOSE = 3,
        ITEM_TYPE_CUSTOMIZE = 4,
        ITEM_TYPE_GRIP = 5, ///< Drags the toolbar. Its size is that in a column: in a row it is turned.
        ITEM_TYPE_MORE = 6, ///< Shown only while some items don't fit.
        ITEM_TYPE_SEPARATOR = 7,
    };

    enum State : std::int32_t {
        ITEM_STATE_DISABLED = 0, ///< Also that of every separator.
        ITEM_STATE_NORMAL = 1,
        ITEM_STATE_SELECTED = 2,
        ITEM_STATE_HOVER = 3, ///< Also while the pointer has left an item that it pressed.
        ITEM_STATE_HOVER_FLYOUT = 4,
        ITEM_STATE_PRESSED = 5,
        ITEM_STATE_PRESSED_FLYOUT = 6,
    };

    /// Items in order. It keeps copies of what it is given; a reference to one lasts until that one is removed.
    class ORVANTO_API List {
    public:
        List() = default;
        List(const List& other);
        List(List&&) noexcept = default;
        List& operator=(List other) noexcept;

        void Append(const ToolbarItem& item) { InsertAt(GetCount(), item); }

        /// Both do nothing for an index out of range. Inserting at the count appends.
        void InsertAt(std::size_t index, const ToolbarItem& item);
        void RemoveAt(std::size_t index);
        void RemoveAll() { entries.clear(); }

        /// Throws `std::out_of_range`.
        ToolbarItem& GetAt(std::size_t index) { return *entries.at(index); }
        const ToolbarItem& GetAt(std::size_t index) const { return *entries.at(index); }

        std::size_t GetCount() const { return entries.size(); }
        bool IsEmpty() const { return entries.empty(); }

    private:
        friend class Toolbar;

        /// Shared only with the toolbar, which holds on to an item while it reports it or the pointer is on it.
        std::vector<std::shared_ptr<ToolbarItem>> entries;
    };

    int GetWidth() const { return width; }
    int GetHeight() const { return height; }
    void SetSize(int newWidth, int newHeight);

    /// What a flyout's arrow adds to its length along the toolbar.
    int GetFlyoutIconSize() const { return flyoutIconSize; }
    void SetFlyoutIconSize(int size) { flyoutIconSize = size; }

    /// The icon is centred on the item, and has a size of its own.
    ResourceIcon2D& GetIcon() { return icon; }
    const ResourceIcon2D& GetIcon() const { return icon; }
    void SetIcon(TextureID texture, int iconWidth, int iconHeight);
    void SetIcon(const ResourceIcon2D& newIcon) { icon = newIcon; }

    bool IsEnabled() const { return enabled; }
    void SetEnabled(bool isEnabled) { enabled = isEnabled; }

    bool IsSelected() const { return selected; }
    void SetSelected(bool isSelected) { selected = isSelected; }

    /// An excluded item takes no room, and is neither drawn nor hit.
    bool IsExcluded() const { return excluded; }
    void SetExcluded(bool isExcluded) { excluded = isExcluded; }

    /// Whether the layout found no room for the item, or no need for the more item.
    bool IsHidden() const { return hidden; }
    void SetHidden(bool isHidden) { hidden = isHidden; }

    Type GetType() const { return type; }
    void SetType(Type newType) { type = newType; }

    State GetState() const { return state; }
    void SetState(State newState) { state = newState; }

    /// The host's name for the item. A flyout has the tag of its chosen child.
    int GetTag() const { return tag; }
    void SetTag(int newTag) { tag = newTag; }

    const std::wstring& GetTooltip() const { return tooltip; }
    void SetTooltip(const std::wstring& text) { tooltip = text; }

    /// The host's own pointer, which the library only copies.
    void* GetData() const { return data; }
    void SetData(void* newData) { data = newData; }

    /// The item's cell in the overlay, as the layout placed it.
    const Box2& GetBounds() const { return bounds; }
    void SetBounds(const Box2& box) { bounds = box; }

    /// The two parts of a flyout's cell: the arrow, and the rest.
    const Box2& GetFlyoutIconBounds() const { return flyoutIconBounds; }
    void SetFlyoutIconBounds(const Box2& box) { flyoutIconBounds = box; }
    const Box2& GetNonFlyoutIconBounds() const { return nonFlyoutIconBounds; }
    void SetNonFlyoutIconBounds(const Box2& box) { nonFlyoutIconBounds = box; }

    List& GetFlyoutItems() { return flyoutItems; }
    const List& GetFlyoutItems() const { return flyoutItems; }
    bool HasFlyoutItems() const { return !flyoutItems.IsEmpty(); }

private:
    int width = 0;
    int height = 0;
    int flyoutIconSize = 0;
    ResourceIcon2D icon{ID_TEX_NONE};
    bool enabled = true;
    bool selected = false;
    bool excluded = false;
    bool hidden = false;
    Type type = ITEM_TYPE_BUTTON;
    State state = ITEM_STATE_NORMAL;
    int tag = 0;
    std::wstring tooltip;
    void* data = nullptr;
    Box2 bounds;
    Box2 flyoutIconBounds;
    Box2 nonFlyoutIconBounds;
    List flyoutItems;
};

} // namespace Orvanto
