// The navigation bar's lifecycle and location, and what it passes on to its toolbar.

#include "camera/EngineCalls.h"
#include "interaction/NoText.h"
#include "navbar/NavigationBarToolbarObserver.h"

#include <Orvanto/camera/CameraOperations.h>

#include <algorithm>
#include <functional>
#include <utility>

namespace Orvanto {
namespace {

// Pairs a bar location with the matching toolbar position, for lookups in both directions. The
// linked location has no pair, so a toolbar position that isn't in the table is read as linked.
struct Edge {
    NavigationBar::Location location;
    Toolbar::Position position;
};

constexpr Edge edges[] = {
    {NavigationBar::NAVBAR_LOCATION_LEFT, Toolbar::POSITION_LEFT},
    {NavigationBar::NAVBAR_LOCATION_TOP, Toolbar::POSITION_TOP},
    {NavigationBar::NAVBAR_LOCATION_RIGHT, Toolbar::POSITION_RIGHT},
    {NavigationBar::NAVBAR_LOCATION_BOTTOM, Toolbar::POSITION_BOTTOM},
};

NavigationBar::Location LocationOf(const Toolbar& toolbar)
{
    const Edge* edge = std::ranges::find(edges, toolbar.GetPosition(), &Edge::position);
    return edge == std::end(edges) ? NavigationBar::NAVBAR_LOCATION_LINKED : edge->location;
}

} // namespace

// Lifecycle

NavigationBar::NavigationBar() = default;
// Defined where the observer's type is complete, which deleting the observer that the bar owns
// requires.
NavigationBar::~NavigationBar() = default;

Toolbar* NavigationBar::InstantiateToolbar()
{
    return new Toolbar;
}

// Needs an engine and a renderer, and returns false without touching anything if a toolbar already
// exists.
bool NavigationBar::Create()
{
    if (toolbar || !orvanto || !renderer) {
        return false;
    }
    // This local share keeps the toolbar alive to the end of the method, even if a callback
    // empties the member.
    const std::shared_ptr<Toolbar> made(InstantiateToolbar());
    if (!made) {
        return false;
    }
    toolbar = made;
    made->self = made;
    made->SetOrvanto(orvanto);
    made->SetRenderer(renderer);
    PopulateControlIcons();
    PlaceToolbar();
    made->SetVisible(visible);
    PopulateItems();
    if (toolbar != made) {
        return false; // An observer destroyed the bar while it was asked for its items.
    }
    ShowActiveWheel();

    const bool created = made->Create();
    if (created) {
        // Added only once the toolbar has been created, so this observer hears nothing of the
        // set-up above.
        toolbarObserver = std::make_unique<NavigationBarToolbarObserver>(*this);
        made->AddObserver(toolbarObserver.get());
    }
    made->SetWantAnimation(true);
    return created;
}

bool NavigationBar::Destroy()
{
    // The member is emptied first, so code called back during the teardown finds no toolbar, and a
    // nested Destroy returns false.
    const std::shared_ptr<Toolbar> old = std::exchange(toolbar, nullptr);
    if (!old) {
        return false;
    }
    // The toolbar has to let go of the observer before the next line deletes it.
    old->RemoveObserver(toolbarObserver.get());
    toolbarObserver.reset();
    const bool destroyed = old->Destroy();

    // Calls that are still running in the toolbar no longer reach the host.
    old->SetOrvanto(nullptr);
    old->SetRenderer(nullptr);
    // The edge and offset are read back so that the next Create puts the bar where this one stood.
    // A linked bar keeps its stored values.
    if (!IsLinkedToFacetbox()) {
        location = LocationOf(*old);
        locationOffset = old->GetEdgeOffset();
    }
    return destroyed;
}

void NavigationBar::SetOrvanto(CameraOperations* engine)
{
    orvanto = engine;
    if (toolbar) {
        toolbar->SetOrvanto(engine);
    }
}

void NavigationBar::SetRenderer(Renderer* newRenderer)
{
    renderer = newRenderer;
    if (toolbar) {
        toolbar->SetRenderer(newRenderer);
    }
}

// Location

NavigationBar::Location NavigationBar::GetLocation()
{
    // While a toolbar exists its own position counts, since a drag can move it; the field is only
    // a copy that outlasts it.
    if (toolbar) {
        location = LocationOf(*toolbar);
    }
    return location;
}

// The reference is to the bar's own field, so later calls can change the value under a caller that
// keeps it.
const Vector2& NavigationBar::GetLocationOffset()
{
    if (toolbar) {
        locationOffset = toolbar->GetEdgeOffset();
    }
    return locationOffset;
}

void NavigationBar::SetLocation(Location newLocation, const Vector2& offset)
{
    // The check relies on the enum's order, with the linked location lowest and the bottom one
    // highest.
    if (newLocation < NAVBAR_LOCATION_LINKED || newLocation > NAVBAR_LOCATION_BOTTOM) {
        return;
    }
    const Vector2 newOffset = offset; // It may be the toolbar's own, which the end of a drag changes.
    EndDrag();
    location = newLocation;
    locationOffset = newOffset;
    PlaceToolbar();
    ShowLocation();
}

void NavigationBar::SetLinkedToFacetbox(bool link)
{
    if (link == IsLinkedToFacetbox()) {
        return;
    }
    EndDrag();
    // Unlinking lets an existing toolbar turn its present place into an edge position and copies
    // the result. Without a toolbar the bar falls back to the right edge with no offset. Linking
    // always clears the offset.
    if (!link && toolbar) {
        toolbar->ConvertToEdgePosition();
        location = LocationOf(*toolbar);
        locationOffset = toolbar->GetEdgeOffset();
    } else {
        location = link ? NAVBAR_LOCATION_LINKED : NAVBAR_LOCATION_RIGHT;
        locationOffset = {};
    }
    ShowLocation();
}

/// A drag that went on would take the bar away from where it is being put.
void NavigationBar::EndDrag()
{
    if (toolbar && toolbar->IsMouseDownOnGripHandle()) {
        toolbar->CancelGesture();
    }
}

void NavigationBar::PlaceToolbar()
{
    const auto held = toolbar;
    if (!held) {
        return;
    }

    // Whoever hears of the new position and reads the offset meanwhile replaces the stored one with the toolbar's.
    const Vector2 offset = locationOffset;
    // A linked location matches no edge, so the toolbar's position is left alone and only its
    // offset is set.
    if (const Edge* edge = std::ranges::find(edges, location, &Edge::location); edge != std::end(edges)) {
        held->SetPosition(edge->position);
    }
    held->SetEdgeOffset(offset);
}

void NavigationBar::ShowLocation()
{
    // A linked bar has no grip, so it can't be dragged away by it.
    SetItemExcluded(NAVBAR_ITEM_GRIP, IsLinkedToFacetbox());
    if (toolbar) {
        toolbar->PostRefresh();
    }
    RequestRedraw(orvanto);
}

// Passed on. A call that the host may have overridden holds the toolbar, in case it ends in `Destroy`.

void NavigationBar::SetViewportSize(int width, int height)
{
    if (toolbar) {
        toolbar->SetViewportSize(width, height);
    }
}

void NavigationBar::SetVisible(bool isVisible)
{
    // Stored even without a toolbar, because Create applies it to the one it makes.
    visible = isVisible;
    if (toolbar) {
        toolbar->SetVisible(isVisible);
    }
}

void NavigationBar::Draw()
{
    if (const auto held = toolbar) {
        held->Draw();
    }
}

bool NavigationBar::PassOn(bool (Toolbar::*handler)(int, int), int x, int y)
{
    const auto held = toolbar;
    // std::invoke accepts the shared pointer directly, and a virtual handler still reaches its
    // override. Without a toolbar the event counts as not consumed.
    return held && std::invoke(handler, held, x, y);
}

bool NavigationBar::OnMouseMove(int x, int y)
{
    return PassOn(&Toolbar::OnMouseMove, x, y);
}

bool NavigationBar::OnLeftMouseDown(int x, int y)
{
    return PassOn(&Toolbar::OnLeftMouseDown, x, y);
}

bool NavigationBar::OnLeftMouseUp(int x, int y)
{
    return PassOn(&Toolbar::OnLeftMouseUp, x, y);
}

bool NavigationBar::OnRightMouseDown(int x, int y)
{
    return PassOn(&Toolbar::OnRightMouseDown, x, y);
}

bool NavigationBar::OnRightMouseUp(int x, int y)
{
    return PassOn(&Toolbar::OnRightMouseUp, x, y);
}

void NavigationBar::CancelGesture()
{
    if (toolbar) {
        toolbar->CancelGesture();
    }
}

const std::wstring& NavigationBar::GetTooltip() const
{
    // The result is a reference, so the text for a missing toolbar has to outlive the call; a
    // temporary would dangle.
    return toolbar ? toolbar->GetTooltip() : NoText();
}

bool NavigationBar::ChooseFlyoutItem(int tag)
{
    return toolbar && toolbar->ChooseFlyoutItem(tag);
}

bool NavigationBar::IsFlyoutItemChosen(int tag) const
{
    return toolbar && toolbar->IsFlyoutItemChosen(tag);
}

// Nothing is remembered here: without a toolbar the call returns false, and the setting is not
// applied to one created later.
bool NavigationBar::SetItemEnabled(int tag, bool enabled)
{
    return toolbar && toolbar->SetItemEnabled(tag, enabled);
}

bool NavigationBar::IsItemEnabled(int tag) const
{
    // False can also mean that there is no toolbar, not just that the item is disabled.
    return toolbar && toolbar->IsItemEnabled(tag);
}

bool NavigationBar::SetItemSelected(int tag, bool selected)
{
    return toolbar && toolbar->SetItemSelected(tag, selected);
}

bool NavigationBar::IsItemSelected(int tag) const
{
    return toolbar && toolbar->IsItemSelected(tag);
}

} // namespace Orvanto
