/*
 * Plays a user of a whole application: pointer, wheel and key events go to the view manager, and a
 * frame follows each. The last pointer place is kept in `pointer`, which presses, releases and
 * wheel turns reuse, so a move has to come first. The lookup functions find pixels to aim at from
 * what is laid out or drawn, and ExpectAtRest checks that nothing was left running. The manager
 * has to exist for any event, though not for drawing or destruction.
 */
#include "support/FacadeHost.h"

#include "support/Violation.h"

namespace Orvanto::Testing {
namespace {

// A null toolbar ends the loop at once and is reported like a missing button. For an item with a
// flyout the centre is that of its icon part, so that a click there doesn't land on the flyout's
// part.
Vector2 CenterOfItem(const Toolbar* toolbar, int tag)
{
    for (std::size_t i = 0; toolbar && i < toolbar->GetItems().GetCount(); ++i) {
        const ToolbarItem& item = toolbar->GetItems().GetAt(i);
        if (item.GetTag() == tag && !item.IsHidden() && !item.IsExcluded()) {
            return (item.HasFlyoutItems() ? item.GetNonFlyoutIconBounds() : item.GetBounds()).center;
        }
    }
    ReportViolation("no button with the tag " + std::to_string(tag) + " is shown");
    return {};
}

/// Whether the region's colour fills a small square about the pixel.
bool IsWellInside(const PixelIcon2D& map, const TrackMenu::Region& region, const Vector2& pixel)
{
    const Vector3 key(region.red, region.green, region.blue);
    for (const Vector2& offset : {Vector2(-3, -3), Vector2(-3, 3), Vector2(3, -3), Vector2(3, 3)}) {
        Vector3 color;
        if (!map.GetColor(pixel + offset, color) || (color - key).Length() > 0.1) {
            return false;
        }
    }
    return true;
}

} // namespace

FacadeHost::FacadeHost(std::unique_ptr<ViewManager> ownManager, ProjectionType projection)
    : TestHost(projection), manager(std::move(ownManager))
{
    // Looks at the manager on every draw, because a test may delete it while the host goes on
    // drawing.
    draw = [this] {
        if (manager) {
            manager->OnDraw();
        }
    };
    Connect(*manager);
    HandTo(*manager);
    Create();
    Resize(width, height);
    Settle();
}

FacadeHost::~FacadeHost()
{
    // Done here while the widgets and the host, which are base classes, are still alive.
    if (manager) {
        manager->Destroy();
    }
}

bool FacadeHost::Create()
{
    const bool created = manager->Create();
    storyboard.SetShotEditor(&editor);
    storyboard.SetStory(NewStory(StandardCamera(Camera().projection)));
    return created;
}

void FacadeHost::Resize(int newWidth, int newHeight)
{
    manager->SetViewportSize(newWidth, newHeight);
    TestHost::Resize(newWidth, newHeight);
}

bool FacadeHost::Send(bool (ViewManager::*event)(int, int))
{
    // The cast drops fractions, so a pointer at 412.5 is sent as 412.
    const bool consumed = (*manager.*event)(static_cast<int>(pointer.x), static_cast<int>(pointer.y));
    Frame();
    return consumed;
}

bool FacadeHost::MoveTo(const Vector2& pixel)
{
    pointer = pixel;
    return Send(&ViewManager::OnMouseMove);
}

bool FacadeHost::Press()
{
    return Send(&ViewManager::OnLeftMouseDown);
}

bool FacadeHost::Release()
{
    return Send(&ViewManager::OnLeftMouseUp);
}

bool FacadeHost::Click(const Vector2& pixel)
{
    MoveTo(pixel);
    Press();
    return Release();
}

bool FacadeHost::RightClick(const Vector2& pixel)
{
    MoveTo(pixel);
    Send(&ViewManager::OnRightMouseDown);
    return Send(&ViewManager::OnRightMouseUp);
}

bool FacadeHost::Roll(int notches)
{
    const bool consumed =
        manager->OnMouseWheel(static_cast<int>(pointer.x), static_cast<int>(pointer.y), 120 * notches);
    Frame();
    return consumed;
}

bool FacadeHost::Type(KeyID key)
{
    // Only the answer to the key's release is returned, and no frame runs between the two events.
    manager->OnKeyDown(key);
    const bool consumed = manager->OnKeyUp(key);
    Frame();
    return consumed;
}

void FacadeHost::Pull(const Vector2& from, const Vector2& to)
{
    constexpr int steps = 4;
    const Vector2 start = from; // It may be `pointer` itself.
    // Worked out before the first move, since `to` may be `pointer` as well. From x 400 to 450 a
    // step is 12.5, and the manager gets 412, 425, 437 and 450.
    const Vector2 step = (to - from) * (1.0 / steps);
    MoveTo(start);
    Press();
    for (int i = 1; i <= steps; ++i) {
        MoveTo(start + step * i);
    }
}

bool FacadeHost::Drag(const Vector2& from, const Vector2& to)
{
    Pull(from, to);
    return Release();
}

void FacadeHost::OpenWheel(Gyrodial::WheelType type)
{
    const int x = manager->GetViewportWidth() / 2;
    const int y = manager->GetViewportHeight() / 2;
    wheel.SetActiveWheel(type);
    MoveTo(Vector2(x, y));
    // Asked for only after the type is set, as the menu is that of the active wheel. Without a
    // menu only the pointer moves.
    if (TrackMenu* const menu = wheel.GetActiveTrackMenu()) {
        menu->SetLocation(x, y);
    }
}

Vector2 FacadeHost::SectorPixel(Sector sector)
{
    TrackMenu* const menu = wheel.GetActiveTrackMenu();
    const PixelIcon2D* const map = menu ? menu->GetRegionMap() : nullptr;
    for (unsigned index = 0; map && menu->GetRegion(index); ++index) {
        const TrackMenu::Region& region = *menu->GetRegion(index);
        const Box2 bounds = map->GetBounds();
        // The id is tested in the loop's condition, so a region of another sector is skipped at
        // its first row. Rows are searched from the top of the bounds' range, and the first pixel
        // well inside wins, which keeps clicks off the sector's edge.
        for (double y = bounds.Min().y; region.id == static_cast<int>(sector) && y < bounds.Max().y; ++y) {
            for (double x = bounds.Min().x; x < bounds.Max().x; ++x) {
                if (IsWellInside(*map, region, {x, y})) {
                    return {x, y};
                }
            }
        }
    }
    ReportViolation("no open wheel has that sector");
    return {};
}

Vector2 FacadeHost::BarButton(int tag)
{
    return CenterOfItem(bar.GetToolbar(), tag);
}

Vector2 FacadeHost::ToolbarButton()
{
    return CenterOfItem(&toolbar, toolbarTag);
}

Vector2 FacadeHost::CubeCenter()
{
    // The cube is recognised by its render mode: the first 3D overlay pass of a fresh drawing
    // counts as the cube's.
    for (const DrawnPass& pass : Draw().passes) {
        if (pass.mode == Renderer::RENDER_MODE_OVERLAY_3D) {
            return pass.viewport.center;
        }
    }
    ReportViolation("the cube is not drawn");
    return {};
}

void FacadeHost::ExpectAtRest()
{
    // One frame runs even if none was asked for, so that the drawing checked below is a current
    // one.
    Frame();
    Settle();
    // Each check reports on its own, so one call can name several things that still run.
    const auto forbid = [](bool happens, const char* what) {
        if (happens) {
            ReportViolation(std::string("at rest, ") + what);
        }
    };
    forbid(engine.IsOperationActive(OPERATION_TYPE_ALL_OPERATIONS), "an operation runs");
    forbid(engine.IsShotActive() || engine.GetActiveShotObserver(), "a shot runs");
    forbid(Settings().mouseNavigationActive, "the mouse still navigates");
    forbid(cube.IsDragActive() || wheel.IsDragActive() || storyboard.DraggingStoryBoardItem(), "a widget is dragged");
    forbid(bar.IsMouseDownOnItem() || toolbar.IsMouseDownOnItem(), "a button is pressed");
    forbid(!renderer.drawn.models.empty(), "the pivot ball shows");
}

} // namespace Orvanto::Testing
