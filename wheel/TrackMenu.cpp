// The menu's regions, their resources and its drawing.

#include "camera/EngineCalls.h"
#include "camera/ScopedFlag.h"
#include "interaction/OverlayPass.h"
#include "wheel/Regions.h"

namespace Orvanto {
namespace {

constexpr double tooltipGap = 16;

/// A label's picture reaches well past the menu, so that its word can stand outside the ring.
constexpr double labelScale = 2;

// The words never outshine their own alpha, and on a disabled menu they stay faint.
constexpr float strongestWords = 1;
constexpr float strongestDisabledWords = 0.7f;
constexpr float disabledWordsShare = 0.5f;

// A switch that was not supplied counts as on.
bool IsOn(const bool* ownersSwitch)
{
    return !ownersSwitch || *ownersSwitch;
}

void SizeIcon(Icon2D* icon, const Vector2& size)
{
    if (icon) {
        icon->SetSize(size.x, size.y);
    }
}

void FadeIcon(Icon2D* icon, float opacity)
{
    if (icon) {
        icon->SetOpacity(opacity);
    }
}

// The pictures that make up a region, from the bottom up; any of them may be null.
std::array<Icon2D*, 3> FaceOf(const TrackMenu::Region& region)
{
    return {region.image, region.overlayImage, region.labelIcon};
}

void DrawTooltip(const OverlayPass& pass, DynamicIcon2D& tooltip, const Icon2D& wheel)
{
    // Measured between centres: a wheel 150 high and a tooltip 21 high give 75 + 10 + 16 = 101.
    // Halves are rounded down, so that odd heights add no half pixel.
    const double drop = std::floor(wheel.GetHeight() / 2) + std::floor(tooltip.GetHeight() / 2) + tooltipGap;
    tooltip.SetOpacity(wheel.GetOpacity());
    pass.DrawIcon(&tooltip, wheel.GetPosition() - Vector2(0, drop));
}

} // namespace

// Takes ownership of the listener and both images, so the caller must neither delete them nor pass
// them to a second region. The record keeps plain pointers to them.
TrackMenu::OwnedRegion::OwnedRegion(const Region& region)
    : record(region), listener(region.listener), image(region.image), overlayImage(region.overlayImage)
{
    for (const ResourceIcon2D* const picture : {region.image, region.overlayImage}) {
        resources.Need(picture ? picture->GetTextureResourceID() : ID_TEX_NONE);
    }
    for (const StringID text : {region.labelID, region.tooltipID, region.cursorLabelID}) {
        resources.Need(text);
    }
}

void TrackMenu::OwnedRegion::Hold(Renderer* renderer)
{
    resources.Hold(renderer);
    // Looked up again after each change of hold, because the texts have just been taken or
    // returned; returned ones leave null here.
    record.labelIcon = resources.Text(record.labelID);
    record.tooltipIcon = resources.Text(record.tooltipID);
    record.cursorLabelIcon = resources.Text(record.cursorLabelID);
    if (listener) {
        listener->OnTrackMenuActivate(renderer != nullptr);
    }
}

// There is a disabled region from the start, as the loops and lookups dereference it without a
// check.
TrackMenu::TrackMenu() : disabledRegion(std::make_unique<OwnedRegion>(Region())) {}

// Defined where OwnedRegion is complete, which the owning pointers need in order to delete it.
TrackMenu::~TrackMenu() = default;

void TrackMenu::SetOrvanto(CameraOperations* engine)
{
    if (std::exchange(cameraOperations, engine) != engine) {
        CancelGesture();
    }
}

void TrackMenu::SetRenderer(Renderer* newRenderer)
{
    if (std::exchange(renderer, newRenderer) != newRenderer) {
        // Runs with the new renderer already stored, so that what is taken comes from that one.
        HoldResources();
        // Which images are in use has not changed, only who holds them: each renderer hears of it at once.
        if (const auto former = std::exchange(rendererLifetime, Renderer::WeakReference(renderer)).lock()) {
            former->ApplyTextureUsage();
        }
        if (active) {
            ApplyTextureUsage();
        }
        CancelGesture();
    }
}

bool TrackMenu::Create()
{
    return true;
}

bool TrackMenu::Destroy()
{
    // Hiding comes first, because SetActive keeps a visible menu active. The regions go last, so
    // that they can still return their resources, and the active copy is cleared before what it
    // points at is deleted.
    SetVisible(false);
    SetActive(false);
    activeRegion = {};
    regions.clear();
    disabledRegion = std::make_unique<OwnedRegion>(Region());
    return true;
}

void TrackMenu::CancelGesture()
{
    ignoreMouseMovement = suspendUpdateActiveRegion = false;
    // The button is released before the menu is shown, since SetVisible refuses to show it during
    // a press.
    if (std::exchange(leftButtonDown, false) && active) {
        SetVisible(true);
    }
    ForEachRegion([](OwnedRegion& owned) { Tell(owned.listener.get(), &RegionListener::Cancel); });
}

// Maps and regions

bool TrackMenu::SetRegionMap(TextureID id)
{
    const bool made = MakeMap(mainRegionMap, id);
    // A new main map also comes into use, but a failed attempt leaves the choice of map alone.
    alternateMapInUse = alternateMapInUse && !made;
    return made;
}

bool TrackMenu::SetAlternateRegionMap(TextureID id)
{
    return MakeMap(alternateRegionMap, id);
}

bool TrackMenu::MakeMap(std::unique_ptr<PixelIcon2D>& map, TextureID id)
{
    if (!renderer) {
        return false;
    }
    // Once there is a renderer the former map is lost even if the new one cannot be made; without
    // a renderer it stays.
    map.reset(renderer->CreatePixelIcon2D(id));
    if (!map) {
        return false;
    }
    // Until SetSize has been called, each new map sets the menu's size to that of its own image.
    if (!sizeSet) {
        width = map->GetImageWidth();
        height = map->GetImageHeight();
    }
    map->SetSize(width, height);
    RedrawIfVisible();
    return true;
}

void TrackMenu::UseAlternateRegionMap(bool use)
{
    alternateMapInUse = use;
}

PixelIcon2D* TrackMenu::GetRegionMap()
{
    return MapInUse();
}

std::unique_ptr<TrackMenu::OwnedRegion> TrackMenu::Adopt(const Region& region)
{
    // Made before the map is checked, so that the region's listener and images have an owner, and
    // are deleted, even when the region is refused.
    auto owned = std::make_unique<OwnedRegion>(region);
    const PixelIcon2D* const map = MapInUse();
    if (!map) {
        return nullptr;
    }
    owned->Hold(active ? renderer : nullptr);
    if (active) {
        ApplyTextureUsage();
    }
    for (Icon2D* const icon : FaceOf(owned->record)) {
        SizeIcon(icon, Vector2(map->GetImageWidth(), map->GetImageHeight()));
    }
    RedrawIfVisible();
    return owned;
}

bool TrackMenu::AddRegion(Region region)
{
    std::unique_ptr<OwnedRegion> owned = Adopt(region);
    if (!owned) {
        return false;
    }
    // The last region added with an image is therefore the one lit at first, before the pointer
    // has chosen any.
    if (region.image) {
        activeRegion = owned->record;
    }
    // Order matters: FindRegion searches from the end, so of two regions with matching keys the
    // later one wins.
    regions.push_back(std::move(owned));
    return true;
}

bool TrackMenu::SetDisabledRegion(Region region)
{
    std::unique_ptr<OwnedRegion> owned = Adopt(region);
    if (!owned) {
        return false;
    }
    // The active copy may point at what is about to go.
    if (KeyOf(activeRegion) == KeyOf(disabledRegion->record)) {
        activeRegion = owned->record;
    }
    disabledRegion = std::move(owned);
    return true;
}

TrackMenu::Region* TrackMenu::GetRegion(unsigned index)
{
    // The record stays where it is when more regions are added, since each has its own allocation.
    // It is valid until Destroy.
    return index < regions.size() ? &regions[index]->record : nullptr;
}

void TrackMenu::SetActiveRegion(Region region)
{
    activeRegion = region;
}

TrackMenu::Region* TrackMenu::GetActiveRegion()
{
    // Points at the menu's own copy, so changes made through it do not reach the region it came
    // from. Never null.
    return &activeRegion;
}

// The host's menu

bool TrackMenu::SetMenu(MenuID id)
{
    menuID = id;
    return true;
}

bool TrackMenu::OpenMenu()
{
    // Nothing is opened, and the result is false, without a renderer or on a disabled menu.
    if (!renderer || !enabled) {
        return false;
    }
    // The host may paint while its menu is up, and keeps its own cursor then.
    const ScopedFlag inMenu(openingHostMenu);
    renderer->OpenMenu(menuID);
    return true;
}

// State

void TrackMenu::SetEnabled(bool enable)
{
    if (std::exchange(enabled, enable) == enable) {
        return;
    }
    if (!enable && leftButtonDown) {
        CancelGesture();
    }
    // The new state is already stored, so this moves to the disabled region or away from it.
    if (UpdateActiveRegion()) {
        RedrawIfVisible();
    }
}

void TrackMenu::SetVisible(bool show)
{
    // A menu hidden by a drag stays hidden until the button is up, whoever asks for it.
    if (show == visible || (show && leftButtonDown)) {
        return;
    }
    visible = show;
    // Asked for in both directions, as a hidden menu has to be wiped off the screen too.
    RequestRedraw(cameraOperations);
    if (show) {
        // Showing activates the menu, but hiding does not deactivate it, so a drag with the menu
        // hidden keeps its texts and images.
        SetActive(true);
        if (renderer && enabled) {
            renderer->SetCursorID(cursorID);
        }
    }
}

void TrackMenu::SetActive(bool activate)
{
    // A visible menu cannot be deactivated; it has to be hidden first.
    activate = activate || visible;
    if (std::exchange(active, activate) == activate) {
        return;
    }
    if (!activate) {
        // No tool may outlast the texts that it shows.
        CancelGesture();
        downOffset = {};
    }
    hoverTimer.Reset();
    HoldResources();
    // The host is told once, after all regions have changed their hold.
    ApplyTextureUsage();
}

void TrackMenu::HoldResources()
{
    ForEachRegion([this](OwnedRegion& owned) {
        owned.Hold(active ? renderer : nullptr);
        // The label is a newly fetched icon that does not know the menu's size and opacity yet,
        // unlike the images, which the region keeps.
        if (owned.record.labelIcon) {
            Resize(owned);
            Fade(owned);
        }
    });
    HoldSingleIcon();

    // The active copy may still point at texts that were just returned. While the menu is active,
    // UpdateActiveRegion copies the region afresh, finding it by its colour, which is kept.
    activeRegion.labelIcon = activeRegion.tooltipIcon = activeRegion.cursorLabelIcon = nullptr;
    if (active) {
        PlaceIcons();
        UpdateActiveRegion();
    } else {
        activeRegion.image = activeRegion.overlayImage = nullptr;
    }
}

void TrackMenu::ApplyTextureUsage() const
{
    // While the wheel switches menus, it has the host unload all that goes before it loads what comes.
    if (renderer && !(ownerApplies && *ownerApplies)) {
        renderer->ApplyTextureUsage();
    }
}

void TrackMenu::HoldSingleIcon()
{
    const bool drawn = active && useSingleIconForDraw && singleIconForDraw;
    const TextureID image[] = {drawn ? singleIconForDraw->GetTextureResourceID() : ID_TEX_NONE};
    // A null renderer gives back the image that was held, so this also serves for switching the
    // single icon off.
    singleIconUse.Count(drawn ? renderer : nullptr, image);
}

void TrackMenu::SetUseSingleIconForDraw(bool use)
{
    useSingleIconForDraw = use;
    HoldSingleIcon();
    ApplyTextureUsage();
}

void TrackMenu::SetSingleIconForDraw(ResourceIcon2D* icon)
{
    // Not owned: whoever sets the icon must keep it alive for as long as it is set.
    singleIconForDraw = icon;
    HoldSingleIcon();
    ApplyTextureUsage();
    RequestRedraw(cameraOperations);
}

void TrackMenu::SetShowParams(bool* tooltips, bool*, bool* labels)
{
    // Keeps the pointers, not the values, so the switches must outlive their use here, and a
    // change shows at the next paint. The second switch is ignored.
    showTooltipsSwitch = tooltips;
    showLabelsSwitch = labels;
}

// Layout

void TrackMenu::SetViewportSize(int newWidth, int newHeight)
{
    viewportWidth = newWidth;
    viewportHeight = newHeight;
    RedrawIfVisible();
}

void TrackMenu::SetLocation(int x, int y)
{
    // Both maps move together, so that changing from one to the other leaves the menu in place.
    for (PixelIcon2D* const map : {mainRegionMap.get(), alternateRegionMap.get()}) {
        if (map) {
            map->SetPosition(Vector2(x, y));
        }
    }
    PlaceIcons();
    RedrawIfVisible();
}

void TrackMenu::PlaceIcons()
{
    const PixelIcon2D* const map = MapInUse();
    if (!map) {
        return;
    }
    // All regions' pictures are moved, not just the lit one's, so that another region can light up
    // without a jump.
    ForEachRegion([center = map->GetPosition()](OwnedRegion& owned) {
        for (Icon2D* const icon : FaceOf(owned.record)) {
            if (icon) {
                icon->SetPosition(center);
            }
        }
    });
}

void TrackMenu::SetSize(int newWidth, int newHeight)
{
    width = newWidth;
    height = newHeight;
    // From now on a newly made map is stretched to this size and no longer sets its own.
    sizeSet = true;
    SizeIcon(mainRegionMap.get(), Vector2(width, height));
    SizeIcon(alternateRegionMap.get(), Vector2(width, height));
    ForEachRegion([this](OwnedRegion& owned) { Resize(owned); });
    RedrawIfVisible();
}

void TrackMenu::Resize(OwnedRegion& owned) const
{
    const Vector2 size(width, height);
    SizeIcon(owned.record.image, size);
    SizeIcon(owned.record.overlayImage, size);
    // On a menu 200 wide the labels become 400 wide around the same centre, but the disabled
    // region's label stays at 200.
    SizeIcon(owned.record.labelIcon, &owned == disabledRegion.get() ? size : size * labelScale);
}

void TrackMenu::SetOpacity(float level)
{
    opacity = level;
    ForEachRegion([this](OwnedRegion& owned) { Fade(owned); });
    RedrawIfVisible();
}

void TrackMenu::Fade(OwnedRegion& owned) const
{
    // At opacity 0.5 the words get 0.5, or 0.25 when disabled. At 2 the limits apply and they get
    // 1 and 0.7, while the image below receives the full 2.
    const float words = &owned == disabledRegion.get() ? std::min(disabledWordsShare * opacity, strongestDisabledWords)
                                                       : std::min(opacity, strongestWords);
    FadeIcon(owned.record.image, opacity);
    FadeIcon(owned.record.overlayImage, words);
    FadeIcon(owned.record.labelIcon, words);
}

// Drawing

void TrackMenu::Draw()
{
    // A start time of zero means that the timer is not running, as on the first draw.
    if (hoverTimer.startTime == 0) {
        hoverTimer.Start();
    }
    if (cameraOperations && renderer) {
        // Position, region and tooltip are brought up to date first, so that the paint shows the
        // present state of the pointer.
        Update();
        DrawTrackMenu();
    }
}

void TrackMenu::DrawTrackMenu()
{
    Paint();

    // Also in a window with no area, as it is here that a sector sees its move end.
    Tell(activeRegion.listener, &RegionListener::OnDraw);
}

void TrackMenu::Paint()
{
    const Viewport viewport(viewportWidth, viewportHeight);
    if (!cameraOperations || !renderer || viewport.IsEmpty()) {
        return;
    }
    if (const OverlayPass pass{*renderer, viewport, cameraOperations->GetCameraParameters()}) {
        if (visible) {
            DrawFace();
            DynamicIcon2D* const tooltip = activeRegion.tooltipIcon;
            // The tooltip is placed below the region's image and takes its opacity, so a region
            // without an image shows none.
            if (IsOn(showTooltipsSwitch) && activeRegion.image && tooltip && tooltip->shown) {
                DrawTooltip(pass, *tooltip, *activeRegion.image);
            }
        } else if (IsOn(showLabelsSwitch)) {
            // While the menu is hidden, only the active region's label is drawn at the pointer.
            pass.DrawCursorLabel(activeRegion.cursorLabelIcon, activeRegion.wrapsCursor
                                                                   ? viewport.WrapBeyondEdges(mouseX, mouseY)
                                                                   : GetMouseCoords());
        }
    }
    if (enabled && !openingHostMenu) {
        // A visible menu shows its own cursor, a hidden one that of the active region.
        renderer->SetCursorID(visible ? cursorID : activeRegion.cursorID);
    }
}

void TrackMenu::DrawFace()
{
    // A single icon replaces the whole face, so the active region's overlay and label are not
    // drawn either.
    const Region face = useSingleIconForDraw ? Region{.image = singleIconForDraw} : activeRegion;
    for (const ResourceIcon2D* const image : {face.image, face.overlayImage}) {
        if (image) {
            renderer->RenderResourceIcon2D(image);
        }
    }
    if (face.labelIcon) {
        renderer->RenderDynamicIcon2D(face.labelIcon);
    }
}

void TrackMenu::RedrawIfVisible() const
{
    if (visible) {
        RequestRedraw(cameraOperations);
    }
}

} // namespace Orvanto
