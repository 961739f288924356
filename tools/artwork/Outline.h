#pragma once

#include <cairo.h>

#include <string>
#include <vector>

namespace Artwork {

/// Lines and curves kept as data, so that one drawing can go into a PNG and into an SVG document.
/// y grows downward and angles are degrees, clockwise from the positive x axis.
class Outline {
public:
    /// From SVG path data with the absolute commands M, L, C and Z, each spelled out.
    Outline(const char* pathData = "");

    /// Part of an ellipse. `to` may be less than `from`.
    static Outline Arc(double x, double y, double radiusX, double radiusY, double from, double to);
    static Outline Circle(double x, double y, double radius);
    /// The part of a ring between two angles; an inner radius of 0 gives a slice of pie.
    static Outline Wedge(double x, double y, double innerRadius, double outerRadius, double from, double to);
    static Outline Box(double left, double top, double right, double bottom, double cornerRadius = 0);

    Outline operator+(const Outline& other) const;
    /// Goes on to the start of `next` with a straight line, where + lifts the pen.
    Outline Joined(Outline next) const;
    Outline Moved(double dx, double dy) const;
    Outline Scaled(double factorX, double factorY, double aboutX, double aboutY) const;
    Outline Turned(double degrees, double aboutX, double aboutY) const;

    /// A closed triangle whose base is centred on the outline's end and which points the way the outline ran.
    Outline ArrowHead(double length, double width) const;

    /// Adds the outline to the context's current path.
    void Trace(cairo_t* cr) const;
    std::string PathData() const;

private:
    struct Node {
        double x = 0;
        double y = 0;
    };
    struct Segment {
        char command;
        std::vector<Node> nodes;
    };

    Outline Transformed(cairo_matrix_t matrix, double aboutX, double aboutY) const;

    std::vector<Segment> segments;
};

} // namespace Artwork
