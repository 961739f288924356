/*
 * Shapes are kept as a list of path commands with their points, which Trace feeds to cairo and
 * PathData writes as SVG text. The constructor parses such text, Arc computes cubic curves, and
 * Circle, Wedge and Box are put together from arcs. The transforms share one matrix step and
 * return changed copies. Because + only appends segments, a part that does not begin with M
 * continues the line before it.
 */
#include "Outline.h"

#include <cmath>
#include <numbers>
#include <sstream>
#include <stdexcept>

namespace Artwork {
namespace {

constexpr double radiansPerDegree = std::numbers::pi / 180;

// The number of points that follow a command, and the only check of the letters: Trace takes
// whatever is not M, L or C for a Z.
size_t NodeCount(char command)
{
    switch (command) {
    case 'M':
    case 'L':
        return 1;
    case 'C':
        return 3;
    case 'Z':
        return 0;
    default:
        throw std::runtime_error(std::string("unknown path command ") + command);
    }
}

/// Adding zero turns a negative zero into a plain one.
double ToHundredths(double value)
{
    return std::round(value * 100) / 100 + 0.0;
}

} // namespace

Outline::Outline(const char* pathData)
{
    std::istringstream text(pathData);
    // Blanks between parts are skipped, but a comma or a second group of numbers without its own
    // letter throws. An empty text gives an outline without segments.
    for (char command = 0; text >> command;) {
        Segment segment{command, std::vector<Node>(NodeCount(command))};
        for (Node& node : segment.nodes) {
            if (!(text >> node.x >> node.y)) {
                throw std::runtime_error(std::string("too few numbers in the path ") + pathData);
            }
        }
        segments.push_back(segment);
    }
}

Outline Outline::Arc(double x, double y, double radiusX, double radiusY, double from, double to)
{
    // A cubic curve follows a circle closely for up to a quarter turn.
    const int pieces = static_cast<int>(std::ceil(std::abs(to - from) / 90));
    const double step = (to - from) * radiansPerDegree / pieces;
    // About 0.552 for a quarter turn of a unit circle. It takes the sign of the step, so arcs can
    // run backwards: 42 to -255 is 297 degrees, which makes 4 pieces of -74.25 each.
    const double handle = 4.0 / 3 * std::tan(step / 4);
    const auto at = [&](double angle, double alongTangent) {
        return Node{x + radiusX * (std::cos(angle) - alongTangent * std::sin(angle)),
                    y + radiusY * (std::sin(angle) + alongTangent * std::cos(angle))};
    };

    Outline arc;
    double angle = from * radiansPerDegree;
    arc.segments.push_back({'M', {at(angle, 0)}});
    for (int piece = 0; piece < pieces; ++piece, angle += step) {
        arc.segments.push_back({'C', {at(angle, handle), at(angle + step, -handle), at(angle + step, 0)}});
    }
    return arc;
}

Outline Outline::Circle(double x, double y, double radius)
{
    return Arc(x, y, radius, radius, 0, 360) + "Z";
}

Outline Outline::Wedge(double x, double y, double innerRadius, double outerRadius, double from, double to)
{
    // Along the outer arc, a straight line to the inner one, back along that in reverse, and Z
    // draws the remaining side.
    return Arc(x, y, outerRadius, outerRadius, from, to).Joined(Arc(x, y, innerRadius, innerRadius, to, from)) + "Z";
}

Outline Outline::Box(double left, double top, double right, double bottom, double cornerRadius)
{
    // With y downward an arc from 0 to 90 rounds the lower right corner, so the centres go
    // clockwise from there and Joined draws the sides between. With a radius of 0 each arc shrinks
    // to the corner point.
    const Node cornerCenters[] = {{right - cornerRadius, bottom - cornerRadius},
                                  {left + cornerRadius, bottom - cornerRadius},
                                  {left + cornerRadius, top + cornerRadius},
                                  {right - cornerRadius, top + cornerRadius}};
    Outline box;
    double angle = 0;
    for (const Node& center : cornerCenters) {
        box = box.Joined(Arc(center.x, center.y, cornerRadius, cornerRadius, angle, angle + 90));
        angle += 90;
    }
    return box + "Z";
}

Outline Outline::operator+(const Outline& other) const
{
    Outline both = *this;
    both.segments.insert(both.segments.end(), other.segments.begin(), other.segments.end());
    return both;
}

Outline Outline::Joined(Outline next) const
{
    // Joined to nothing, the next outline must still begin with M, and Box relies on this for its
    // first corner. An empty next throws here.
    next.segments.at(0).command = segments.empty() ? 'M' : 'L';
    return *this + next;
}

Outline Outline::Moved(double dx, double dy) const
{
    return Transformed({1, 0, 0, 1, dx, dy}, 0, 0);
}

Outline Outline::Scaled(double factorX, double factorY, double aboutX, double aboutY) const
{
    return Transformed({factorX, 0, 0, factorY, 0, 0}, aboutX, aboutY);
}

Outline Outline::Turned(double degrees, double aboutX, double aboutY) const
{
    cairo_matrix_t turn;
    cairo_matrix_init_rotate(&turn, degrees * radiansPerDegree);
    return Transformed(turn, aboutX, aboutY);
}

Outline Outline::Transformed(cairo_matrix_t matrix, double aboutX, double aboutY) const
{
    // Points are shifted so that the fixed point is the origin, transformed, and shifted back:
    // scaled by 0.5 about 16, 20 becomes 4, then 2, then 18. cairo_matrix_translate puts its shift
    // before the matrix, while adding to x0 and y0 puts one after it.
    cairo_matrix_translate(&matrix, -aboutX, -aboutY);
    matrix.x0 += aboutX;
    matrix.y0 += aboutY;

    Outline result = *this;
    for (Segment& segment : result.segments) {
        for (Node& node : segment.nodes) {
            cairo_matrix_transform_point(&matrix, &node.x, &node.y);
        }
    }
    return result;
}

Outline Outline::ArrowHead(double length, double width) const
{
    std::vector<Node> nodes;
    for (const Segment& segment : segments) {
        nodes.insert(nodes.end(), segment.nodes.begin(), segment.nodes.end());
    }
    const Node end = nodes.at(nodes.size() - 1);
    // For a curve this is its last handle, so the heading is the tangent at the end. With fewer
    // than two points the index wraps round and at throws.
    const Node before = nodes.at(nodes.size() - 2);
    const double heading = std::atan2(end.y - before.y, end.x - before.x) / radiansPerDegree;
    return Outline("M0 -.5 L1 0 L0 .5 Z").Scaled(length, width, 0, 0).Turned(heading, 0, 0).Moved(end.x, end.y);
}

void Outline::Trace(cairo_t* cr) const
{
    for (const auto& [command, nodes] : segments) {
        if (command == 'M') {
            cairo_move_to(cr, nodes[0].x, nodes[0].y);
        } else if (command == 'L') {
            cairo_line_to(cr, nodes[0].x, nodes[0].y);
        } else if (command == 'C') {
            cairo_curve_to(cr, nodes[0].x, nodes[0].y, nodes[1].x, nodes[1].y, nodes[2].x, nodes[2].y);
        } else {
            cairo_close_path(cr);
        }
    }
}

std::string Outline::PathData() const
{
    std::ostringstream text;
    for (const auto& [command, nodes] : segments) {
        text << command;
        // Letters need no blank around them, so only the points are separated, as in M1 2L3 4.
        const char* separator = "";
        for (const Node& node : nodes) {
            text << separator << ToHundredths(node.x) << ' ' << ToHundredths(node.y);
            separator = " ";
        }
    }
    return text.str();
}

} // namespace Artwork
