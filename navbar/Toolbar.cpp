// A toolbar's lifecycle, settings, items and notifications.

#include <Orvanto/navbar/Toolbar.h>

#include "camera/EngineCalls.h"

#include <Orvanto/camera/CameraOperations.h>

#include <algorithm>

namespace Orvanto {
namespace {

// Looks one level deep and returns the first match, or null. The pointer leads into the flyout's
// own list.
const ToolbarItem* FindChild(const ToolbarItem& flyout, int tag)
{
    const ToolbarItem::List& children = flyout.GetFlyoutItems();
    for (std::size_t i = 0; i < children.GetCount(); ++i) {
        if (children.GetAt(i).GetTag() == tag) {
            return &children.GetAt(i);
        }
    }
    return nullptr;
}

// Gives the flyout the child's tag, icon, tooltip and data. Its size and its enabled, selected and
// excluded states stay its own, and the children stay listed, so their tags still lead to this
// flyout.
void StandFor(ToolbarItem& flyout, const ToolbarItem& child)
{
    flyout.SetTag(child.GetTag());
    flyout.SetIcon(child.GetIcon());
    flyout.SetTooltip(child.GetTooltip());
    flyout.SetData(child.GetData());
}

} // namespace

// Lifecycle

Toolbar::Toolbar() = default;
Toolbar::~Toolbar() = default;

bool Toolbar::Create()
{
    // Stays false until there is a renderer, so Create can be tried again later. Once created,
    // further calls skip the textures.
    created = created || UpdateTextures(false);
    return created;
}

bool Toolbar::Destroy()
{
    const auto alive = KeepAlive();
    // Done even if the toolbar was never created, so a gesture ends in either case.
    CancelGesture();
    if (!created) {
        return false;
    }
    created = laidOut = mouseInBounds = mouseInRegion = false;
    hoveredItem.reset();
    // With releaseOnly set, an empty list goes to Hold, so none of the images is asked for any
    // longer.
    UpdateTextures(true);
    return true;
}

void Toolbar::Refresh()
{
    const auto alive = KeepAlive();
    // Cleared before the layout, so that a PostRefresh during it can ask for another frame instead
    // of being swallowed.
    refreshPosted = false;
    if (CanLayOut()) {
        RecalculateLayout();
    }
    // Tested after the layout and apart from it, so an update still happens when CanLayOut
    // refuses.
    if (created) {
        Update();
    }
}

void Toolbar::ApplyItemChanges()
{
    // Nothing is lost before Create, which gathers the textures of the items present at that time.
    if (created) {
        UpdateTextures(false);
        Refresh();
    }
}

void Toolbar::SetRenderer(Renderer* newRenderer)
{
    renderer = newRenderer;
    if (created) {
        UpdateTextures(false);
    }
}

// Gathers the full set of images each time and hands it to Hold. The result tells only whether
// there is a renderer, not whether the images were loaded.
bool Toolbar::UpdateTextures(bool releaseOnly)
{
    std::vector<TextureID> images;
    if (!releaseOnly) {
        for (const ItemHandle& item : items.entries) {
            images.push_back(item->GetIcon().GetTextureResourceID());
            // Children are included although the flyout shows one face at a time: ChooseFlyoutItem
            // and SetItemSelected swap the icon and post a refresh without coming back here.
            for (const ItemHandle& child : item->GetFlyoutItems().entries) {
                images.push_back(child->GetIcon().GetTextureResourceID());
            }
        }
        for (const Picture& picture :
             {flyoutIcon, gripHandleIcons[ORIENTATION_HORIZONTAL], gripHandleIcons[ORIENTATION_VERTICAL],
              moreControlsIcons[ORIENTATION_HORIZONTAL], moreControlsIcons[ORIENTATION_VERTICAL]}) {
            images.push_back(picture.image);
        }
        for (const Corners& corners : {cornerIcons, cornerHighlightedIcons}) {
            images.insert(images.end(), corners.images.begin(), corners.images.end());
        }
    }
    textures.Hold(renderer, images);
    return renderer != nullptr;
}

void Toolbar::PostRefresh()
{
    // Merges requests: three changes before the next Refresh ask for one redraw. Without an
    // orvanto the flag stays clear, so a later call can still post.
    if (!refreshPosted && orvanto) {
        refreshPosted = true;
        RequestRedraw(orvanto);
    }
}

// Settings

void Toolbar::SetViewportSize(int width, int height)
{
    const auto alive = KeepAlive();
    // An empty viewport ends any gesture before the new size is stored.
    if (width <= 0 || height <= 0) {
        CancelGesture();
    }
    viewportWidth = width;
    viewportHeight = height;
    // The position is settled first, so that the layout in Refresh starts from it.
    SettleInViewport();
    Refresh();
}

void Toolbar::SetRibbonSize(int width, int height)
{
    ribbonWidth = width;
    ribbonHeight = height;
    PostRefresh();
}

void Toolbar::SetSizeLimits(int width, int height)
{
    if (width != maxWidth || height != maxHeight) {
        maxWidth = width;
        maxHeight = height;
        PostRefresh();
    }
}

void Toolbar::SetOrientation(Orientation newOrientation)
{
    const bool known = newOrientation == ORIENTATION_VERTICAL || newOrientation == ORIENTATION_HORIZONTAL;
    if (known && newOrientation != orientation) {
        orientation = newOrientation;
        PostRefresh();
    }
}

// Like the other icon setters, this stores the picture without loading it or asking for a redraw;
// on a created toolbar, ApplyItemChanges has to follow, as in NavigationBar::SetScaleFactor.
void Toolbar::SetFlyoutIcon(TextureID texture, int width, int height)
{
    flyoutIcon = {texture, Vector2(width, height)};
}

void Toolbar::SetGripHandleIcon(Orientation forOrientation, TextureID texture, int width, int height)
{
    // The comparison gives 0 or 1, so even an unknown orientation yields one of two slots.
    gripHandleIcons[forOrientation == ORIENTATION_HORIZONTAL] = {texture, Vector2(width, height)};
}

void Toolbar::SetMoreControlsIcon(Orientation forOrientation, TextureID texture, int width, int height)
{
    moreControlsIcons[forOrientation == ORIENTATION_HORIZONTAL] = {texture, Vector2(width, height)};
}

void Toolbar::SetCornerIcons(TextureID topLeft, TextureID topRight, TextureID bottomLeft, TextureID bottomRight,
                             int width, int height)
{
    cornerIcons = {{topLeft, topRight, bottomLeft, bottomRight}, Vector2(width, height)};
}

void Toolbar::SetCornerHighlightedIcons(TextureID topLeft, TextureID topRight, TextureID bottomLeft,
                                        TextureID bottomRight, int width, int height)
{
    cornerHighlightedIcons = {{topLeft, topRight, bottomLeft, bottomRight}, Vector2(width, height)};
}

// Items

ToolbarItem* Toolbar::FindItem(int tag) const
{
    const auto found = std::ranges::find_if(
        items.entries, [tag](const ItemHandle& item) { return item->GetTag() == tag || FindChild(*item, tag); });
    return found == items.entries.end() ? nullptr : found->get();
}

ToolbarItem* Toolbar::FindTopLevelItem(int tag) const
{
    const auto found = std::ranges::find(items.entries, tag, &ToolbarItem::GetTag);
    return found == items.entries.end() ? nullptr : found->get();
}

bool Toolbar::IsListed(const ItemHandle& item) const
{
    return std::ranges::find(items.entries, item) != items.entries.end();
}

bool Toolbar::IsItemEnabled(int tag) const
{
    const ToolbarItem* item = FindItem(tag);
    return item && item->IsEnabled();
}

bool Toolbar::SetItemEnabled(int tag, bool enabled)
{
    ToolbarItem* item = FindItem(tag);
    if (!item || item->IsEnabled() == enabled) {
        return false;
    }
    item->SetEnabled(enabled);
    PostRefresh();
    return true;
}

bool Toolbar::IsItemExcluded(int tag) const
{
    const ToolbarItem* item = FindItem(tag);
    return item && item->IsExcluded();
}

bool Toolbar::SetItemExcluded(int tag, bool excluded)
{
    ToolbarItem* item = FindItem(tag);
    if (!item || item->IsExcluded() == excluded) {
        return false;
    }
    item->SetExcluded(excluded);
    // Marks the coming change of size as one to animate; AdvanceMotion clears the mark once the
    // motion is at rest.
    growth.wanted = true;
    PostRefresh();
    return true;
}

bool Toolbar::IsItemHidden(int tag) const
{
    const ToolbarItem* item = FindItem(tag);
    return item && item->IsHidden();
}

bool Toolbar::IsItemSelected(int tag) const
{
    const ToolbarItem* item = FindTopLevelItem(tag);
    return item && item->IsSelected();
}

// True only if something changed. Suppose a flyout stands for A and has a child B: selecting B
// gives it B's face and selects it, and deselecting A afterwards finds A among the children and
// deselects the flyout, which keeps B's face.
bool Toolbar::SetItemSelected(int tag, bool selected)
{
    for (const ItemHandle& item : items.entries) {
        const bool hasTag = item->GetTag() == tag;
        // A flyout that already stands for the tag needs no new face, so its children are not
        // searched.
        const ToolbarItem* child = hasTag ? nullptr : FindChild(*item, tag);
        if (child && selected) {
            StandFor(*item, *child);
        } else if (!(hasTag || child) || item->IsSelected() == selected) {
            continue;
        }
        item->SetSelected(selected);
        PostRefresh();
        return true;
    }
    return false;
}

bool Toolbar::ChooseFlyoutItem(int tag)
{
    // A tag found at the top level is already chosen, or belongs to a plain item, so there is
    // nothing to do.
    ToolbarItem* flyout = FindTopLevelItem(tag) ? nullptr : FindItem(tag);
    if (!flyout) {
        return false;
    }
    // FindChild cannot return null here: FindItem matched the tag and no top-level item has it, so
    // it must belong to a child.
    StandFor(*flyout, *FindChild(*flyout, tag));
    PostRefresh();
    return true;
}

bool Toolbar::IsFlyoutItemChosen(int tag) const
{
    // A flyout carries the tag of the child it stands for, so a chosen tag is found at the top
    // level. A plain item's tag gives true as well.
    return FindTopLevelItem(tag) != nullptr;
}

// Notifications

void Toolbar::OnItemClicked(const ToolbarItem& item)
{
    observers.Notify(&ToolbarObserver::OnItemClicked, item);
}

void Toolbar::OnItemMouseDown(const ToolbarItem& item)
{
    if (observers.NotifyUntilHandled(&ToolbarObserver::OnItemMouseDown, item)) {
        PostRefresh();
    }
}

void Toolbar::OnItemMouseEnter(const ToolbarItem& item)
{
    observers.Notify(&ToolbarObserver::OnItemMouseEnter, item);
}

void Toolbar::OnItemMouseExit(const ToolbarItem& item)
{
    observers.Notify(&ToolbarObserver::OnItemMouseExit, item);
}

void Toolbar::OnItemFlyoutOpened(ToolbarItem& item)
{
    if (observers.NotifyUntilHandled(&ToolbarObserver::OnItemFlyoutOpened, item)) {
        PostRefresh();
        // Follows the observers' choice, so the click reports the item with whatever tag they left
        // it. When none of them handles the call, there is no click.
        OnItemClicked(item);
    }
}

void Toolbar::OnItemContextMenu(const ToolbarItem& item)
{
    if (observers.NotifyUntilHandled(&ToolbarObserver::OnItemContextMenu, item)) {
        PostRefresh();
    }
}

void Toolbar::OnItemVisibilityChanged(const ToolbarItem& item)
{
    observers.Notify(&ToolbarObserver::OnItemVisibilityChanged, item);
}

void Toolbar::OnPositionChanged()
{
    observers.Notify(&ToolbarObserver::OnPositionChanged);
}

void Toolbar::OnToolbarDragged()
{
    observers.Notify(&ToolbarObserver::OnToolbarDragged);
}

} // namespace Orvanto
