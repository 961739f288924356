// Where a toolbar stands in the viewport, beside the ribbon and the cube, and where it goes when it is dropped.

#include "camera/EngineCalls.h"
#include "interaction/Viewport.h"
#include "navbar/ToolbarGeometry.h"

namespace Orvanto {
namespace {

using enum Toolbar::Position;

/// From the middle of the viewport to each position.
constexpr Vector2 towardPosition[] = {
    {-1, 0}, {0, 1}, {1, 0}, {0, -1}, towardTopLeft, towardTopRight, towardBottomRight, towardBottomLeft,
};

constexpr bool IsCorner(Toolbar::Position position)
{
    return position >= POSITION_TOP_LEFT;
}

constexpr bool IsRow(Toolbar::Position position)
{
    return position == POSITION_TOP || position == POSITION_BOTTOM;
}

constexpr Toolbar::Orientation OrientationAt(Toolbar::Position position)
{
    return IsRow(position) ? Toolbar::ORIENTATION_HORIZONTAL : Toolbar::ORIENTATION_VERTICAL;
}

constexpr bool IsOnLeft(FacetboxParameters::Location location)
{
    return location == FacetboxParameters::LOCATION_TOP_LEFT || location == FacetboxParameters::LOCATION_BOTTOM_LEFT;
}

constexpr bool IsAtBottom(FacetboxParameters::Location location)
{
    return location == FacetboxParameters::LOCATION_BOTTOM_RIGHT ||
           location == FacetboxParameters::LOCATION_BOTTOM_LEFT;
}

constexpr bool ReachesBottom(const Box2& box)
{
    return box.Min().y < epsilon;
}

Vector2 WholeSizeOf(const Box2& box)
{
    return Truncated(box.halfSize) * 2;
}

bool Touch(const Box2& a, const Box2& b)
{
    const Vector2 apart = a.center - b.center;
    const Vector2 reach = a.halfSize + b.halfSize;
    return std::abs(std::floor(apart.x)) <= reach.x && std::abs(std::floor(apart.y)) <= reach.y;
}

/// Takes `amount` off one end of a range, and pushes the other end along if they meet.
void Narrow(double& min, double& max, double amount, bool fromMin)
{
    if (fromMin) {
        min += amount;
        max = std::max(max, min);
    } else {
        max -= amount;
        min = std::min(min, max);
    }
}

/// `distances` are indexed by position. Between a side and a row's edge that are equally near, a toolbar takes the side
/// unless it is at that edge already. Between opposite edges it takes the right or the top.
Toolbar::Position NearestEdge(const std::array<double, 4>& distances, Toolbar::Position present)
{
    struct Tie {
        Toolbar::Position winner;
        Toolbar::Position loser;
    };
    constexpr Tie ties[] = {
        {POSITION_LEFT, POSITION_TOP},  {POSITION_RIGHT, POSITION_LEFT}, {POSITION_LEFT, POSITION_BOTTOM},
        {POSITION_RIGHT, POSITION_TOP}, {POSITION_TOP, POSITION_BOTTOM}, {POSITION_RIGHT, POSITION_BOTTOM},
    };

    const auto nearest = std::ranges::min_element(distances);
    for (const auto [winner, loser] : ties) {
        if (distances[winner] == *nearest && distances[loser] == *nearest) {
            return loser == present && IsRow(loser) != IsRow(winner) ? loser : winner;
        }
    }
    return static_cast<Toolbar::Position>(nearest - distances.begin());
}

} // namespace

void Toolbar::SetPosition(Position newPosition)
{
    if (newPosition == position || newPosition < POSITION_LEFT || newPosition > POSITION_BOTTOM_LEFT) {
        return;
    }
    const auto alive = KeepAlive();
    position = newPosition;
    orientation = OrientationAt(position);
    OnPositionChanged();
    PostRefresh();
}

bool Toolbar::ConvertToEdgePosition()
{
    if (!IsCorner(position)) {
        return false;
    }
    const Vector2 toward = towardPosition[position];
    const double fromMiddle = viewportHeight / 2.0 - toolbarBounds.halfSize.y.GetValue() - cornerOffset.y;
    edgeOffset = {-toward.x * cornerOffset.x, toward.y * fromMiddle};
    position = toward.x < 0 ? POSITION_LEFT : POSITION_RIGHT;
    return true;
}

Vector2 Toolbar::DockedCenter(const Vector2& size) const
{
    const Box2 viewport = Viewport(viewportWidth, viewportHeight).Box();
    if (IsCorner(position)) {
        return Aligned(viewport, towardPosition[position], size, cornerOffset).center;
    }
    Vector2 center = Aligned(viewport, towardPosition[position], size).center + edgeOffset;
    double& alongEdge = IsRow(position) ? center.x : center.y;
    alongEdge = std::floor(alongEdge);
    return center;
}

int Toolbar::GetAvailableHeight(int width) const
{
    const Vector2 cube = WholeSizeOf(facetboxBounds);
    const auto ribbonReaches = [this](double column) { return viewportWidth - column < ribbonWidth; };
    const bool cubeReaches = viewportWidth - cube.x < width;

    bool belowRibbon = false;
    bool besideCube = false;
    if (position == POSITION_LEFT) {
        belowRibbon = true;
        besideCube = IsOnLeft(facetboxLocation) || cubeReaches;
    } else if (position == POSITION_RIGHT || position == POSITION_BOTTOM_RIGHT) {
        // A cube in the top right corner is itself pushed down by a ribbon that reaches it.
        belowRibbon = ribbonReaches(IsOnLeft(facetboxLocation) || IsAtBottom(facetboxLocation) ? width : cube.x);
        besideCube = !IsOnLeft(facetboxLocation) || cubeReaches;
    }
    return SaturateToInt(viewportHeight - (besideCube ? cube.y : 0) - (belowRibbon ? ribbonHeight : 0));
}

int Toolbar::GetAvailableWidth(int) const
{
    const Vector2 cube = WholeSizeOf(facetboxBounds);
    const bool cubeFillsHeight = viewportHeight - cube.y < ribbonHeight;
    const bool cubeOnThisEdge = ReachesBottom(facetboxBounds) == (position == POSITION_BOTTOM);
    return SaturateToInt(viewportWidth - (IsRow(position) && (cubeOnThisEdge || cubeFillsHeight) ? cube.x : 0));
}

/// Whether a toolbar of this width has to stay below the ribbon, at its present offset.
bool Toolbar::IsUnderRibbon(double width) const
{
    if (ribbonWidth <= 0 || ribbonHeight <= 0 || IsCorner(position)) {
        return false;
    }
    const double takenAtTop = ribbonWidth + (ReachesBottom(facetboxBounds) ? 0 : WholeSizeOf(facetboxBounds).x);
    const double left = (viewportWidth - width) * (towardPosition[position].x + 1) / 2 + edgeOffset.x;
    return width >= viewportWidth - takenAtTop || left <= ribbonWidth;
}

void Toolbar::ConstrainToViewport()
{
    if (!HasViewport()) {
        return;
    }
    if (IsCorner(position)) {
        edgeOffset = {};
        return;
    }

    // The toolbar may be anywhere in the viewport, and its offset counts from its place at the middle of the edge.
    const Vector2 toward = towardPosition[position];
    const Vector2 halfSize = toolbarBounds.halfSize.GetValue();
    const Vector2 play = Viewport(viewportWidth, viewportHeight).Center() - halfSize;
    const Box2 range({-toward.x * play.x, -toward.y * play.y}, play);
    Vector2 min = range.Min();
    Vector2 max = range.Max();

    edgeOffset.x = std::max(std::min(edgeOffset.x, max.x), min.x);
    if (IsUnderRibbon(2 * halfSize.x)) {
        max.y -= ribbonHeight;
    }

    // One that is too long keeps its head in view.
    if (IsRow(position)) {
        max.x = std::max(min.x, max.x);
    } else {
        min.y = std::min(min.y, max.y);
    }

    // The cube may push it out of the viewport. Judged from there it would return, and be pushed out again, for ever.
    const int along = IsRow(position) ? 0 : 1;
    edgeOffset[along] = Math::Clamp(edgeOffset[along], min[along], max[along]);
    AdjustToFacetbox(min.x, max.x, min.y, max.y);

    for (const int axis : {0, 1}) {
        if (toward[axis] == 0 || mouseDownOnGripHandle) {
            edgeOffset[axis] = Math::Clamp(edgeOffset[axis], min[axis], max[axis]);
        } else {
            edgeOffset[axis] = toward[axis] < 0 ? min[axis] : max[axis];
        }
    }
}

void Toolbar::AdjustToFacetbox(double& minX, double& maxX, double& minY, double& maxY)
{
    const Vector2 halfSize = toolbarBounds.halfSize.GetValue();
    if (mouseDown || IsCorner(position) || !Touch(facetboxBounds, {DockedCenter(halfSize * 2), halfSize})) {
        return;
    }
    if (IsRow(position)) {
        Narrow(minX, maxX, 2 * facetboxBounds.halfSize.x, IsOnLeft(facetboxLocation));
    } else {
        Narrow(minY, maxY, 2 * facetboxBounds.halfSize.y, IsAtBottom(facetboxLocation));
    }
}

/// Lays out at an offset that keeps to the constraints. They depend on the bounds, and the bounds on them.
void Toolbar::SettleInViewport()
{
    // Moving into the viewport may land the toolbar on the cube, and moving off the cube under the ribbon.
    constexpr int mostCorrections = 3;

    for (int corrections = 0; corrections <= mostCorrections; ++corrections) {
        if (CanLayOut()) {
            RecalculateLayout();
        }
        const Vector2 before = edgeOffset;
        ConstrainToViewport();
        if (edgeOffset == before) {
            return;
        }
    }
}

void Toolbar::Drop()
{
    const Box2 dropped = toolbarBounds.GetValue();
    const Viewport viewport(viewportWidth, viewportHeight);
    const Vector2 pixel(std::floor(dropped.center.x + 0.5), std::floor(dropped.center.y + 0.5));
    const double top = viewport.Size().y - (dropped.Min().x <= ribbonWidth ? ribbonHeight : 0);

    position = NearestEdge({pixel.x, top - pixel.y, viewport.width - pixel.x, pixel.y}, position);
    orientation = OrientationAt(position);
    const ToolbarAxes axes(orientation);
    edgeOffset = axes.Size(axes.Along(dropped.center - viewport.Center()), 0);
    mouseDownOnGripHandle = slide.wanted = growth.wanted = false;
    SettleInViewport();
    OnToolbarDragged();

    // The observers have seen the toolbar docked. The user sees it slide there, or with the next layout.
    slide.wanted = true;
    if (CanLayOut()) {
        toolbarBounds.center = {dropped.center.x, dropped.center.y};
        RecalculateLayout();
    }
    if (renderer) {
        renderer->SetCursorID(ID_CUR_DEFAULT);
    }
    RequestRedraw(orvanto);
}

} // namespace Orvanto
