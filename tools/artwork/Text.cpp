/*
 * Turns a language's text into outlines that fit a given place, straight or bent along a circle.
 * The constructor lays the text out once at a fixed size, then looks for a font size and a
 * condensing factor that fit. These two, with the reach above and below the baselines, are the
 * state that all measuring and tracing rely on afterwards. Curved text is the straight path moved
 * point by point, and filling uses whatever path was added to the context before it.
 */
#include "Text.h"

#include "Canvas.h"
#include "Figure.h"

#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <stdexcept>

namespace Artwork {

namespace {

/// Texts are laid out at this one size and scaled, which keeps hinting and rounding out of their shapes.
constexpr double layoutSize = 100;
// In font sizes, like all vertical measures here. It stands for the height of the first line
// unless the style asks for ink extents.
constexpr double capitalHeight = 0.72;
constexpr double shrinkStep = 0.25;

/// Chinese, Japanese and Korean share characters but draw them differently, so each has a font of its own.
const std::map<std::string, std::string> blockVariants = {{"ja", "JP"}, {"ko", "KR"}, {"zh_CN", "SC"}, {"zh_TW", "TC"}};

// The code must match an entry exactly: "ja" gives "Noto Sans CJK JP", and a code without an entry
// gives "Noto Sans".
std::string FontFamily(const std::string& code)
{
    const auto variant = blockVariants.find(code);
    return variant == blockVariants.end() ? "Noto Sans" : "Noto Sans CJK " + variant->second;
}

// The caller owns the returned layout and must unref it. The context, font description and
// attribute list can be released here because the layout keeps its own reference or copy.
PangoLayout* CreateLayout(const Language& language, const std::string& text, bool bold)
{
    PangoContext* context = pango_font_map_create_context(pango_cairo_font_map_get_default());
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    pango_cairo_context_set_font_options(context, options);
    cairo_font_options_destroy(options);
    pango_context_set_language(context, pango_language_from_string(language.Code().c_str()));
    PangoLayout* layout = pango_layout_new(context);
    g_object_unref(context);

    PangoFontDescription* font = pango_font_description_new();
    pango_font_description_set_family(font, FontFamily(language.Code()).c_str());
    pango_font_description_set_weight(font, bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
    pango_font_description_set_absolute_size(font, layoutSize * PANGO_SCALE);
    pango_layout_set_font_description(layout, font);
    pango_font_description_free(font);

    // A character that the font lacks is to be reported, not borrowed from whatever else is installed.
    PangoAttrList* attributes = pango_attr_list_new();
    pango_attr_list_insert(attributes, pango_attr_fallback_new(false));
    pango_layout_set_attributes(layout, attributes);
    pango_attr_list_unref(attributes);

    pango_layout_set_text(layout, text.c_str(), -1);
    return layout;
}

/// Of the inked part, in layout units.
struct LineSpan {
    double left;
    double width;
};

LineSpan SpanOf(PangoLayoutLine* line)
{
    PangoRectangle ink;
    pango_layout_line_get_extents(line, &ink, nullptr);
    return {pango_units_to_double(ink.x), pango_units_to_double(ink.width)};
}

/// Of the inked part of the first and the last line, in layout units from their baselines, upward and downward.
std::pair<double, double> InkReach(PangoLayout* layout)
{
    // Pango's y grows downward from the baseline, so ink that starts 80 units above it has y =
    // -80, and the sign is turned to give 80. The lower edge, y plus height, is already positive
    // when below the baseline.
    PangoRectangle first;
    PangoRectangle last;
    pango_layout_line_get_extents(pango_layout_get_line_readonly(layout, 0), &first, nullptr);
    pango_layout_line_get_extents(pango_layout_get_line_readonly(layout, pango_layout_get_line_count(layout) - 1),
                                  &last, nullptr);
    return {-pango_units_to_double(first.y), pango_units_to_double(last.y + last.height)};
}

} // namespace

bool WritesInBlocks(const Language& language)
{
    return blockVariants.contains(language.Code());
}

FittedText::FittedText(const Language& language, const std::string& key, const TextStyle& style, double width,
                       double height)
    : layout(CreateLayout(language, language.Text(key), style.bold), g_object_unref),
      size(style.size),
      lineSpacing(style.lineSpacing),
      flushLeft(style.flushLeft),
      extraWeight(style.extraWeight),
      rigidCharacters(style.rigidCharacters),
      top(capitalHeight),
      bottom(0)
{
    const std::string entry = language.Code() + ".txt: " + key;
    if (pango_layout_get_unknown_glyphs_count(layout.get()) > 0) {
        throw std::runtime_error(entry + " has a character that " + FontFamily(language.Code()) + " lacks");
    }
    // Each failed try takes a quarter unit off the font size. From 30 with a smallest size of 18
    // it tries 30, 29.75 and so on down to 18 itself, then throws. With a smallest size of 0 the
    // first failure is final.
    while (!TryToFit(style, width, height)) {
        size -= shrinkStep;
        if (style.smallestSize <= 0 || size < style.smallestSize) {
            throw std::runtime_error(entry + " does not fit its place");
        }
    }
}

bool FittedText::TryToFit(const TextStyle& style, double width, double height)
{
    // The layout stays at its fixed size, so the place is scaled instead: a width of 116 at size
    // 30 becomes 116 * 100 / 30, about 387 layout units. This must precede the measuring below,
    // because it decides the line breaks and so which line is the last.
    if (style.wrap) {
        pango_layout_set_width(layout.get(), pango_units_from_double(width * layoutSize / size));
    }
    if (style.inkExtents) {
        const auto [above, below] = InkReach(layout.get());
        top = above / layoutSize;
        bottom = below / layoutSize;
    }
    // Width() multiplies by this member, so it has to be 1 while the natural width is measured.
    condensing = 1;
    // Only the letters are condensed, not the pen around them, so the pen is taken off both
    // widths. With a place of 90, a natural width of 100 and a pen of 2, the factor is 88 / 98,
    // about 0.9. Text that is narrow enough is never stretched.
    condensing = std::min(1.0, (width - extraWeight * size) / (Width() - extraWeight * size));
    return condensing >= style.narrowest && Height() <= height;
}

double FittedText::Width() const
{
    double widest = 0;
    for (int line = 0; line < pango_layout_get_line_count(layout.get()); ++line) {
        widest = std::max(widest, SpanOf(pango_layout_get_line_readonly(layout.get(), line)).width);
    }
    return widest * condensing * size / layoutSize + extraWeight * size;
}

double FittedText::Height() const
{
    // The pen adds half its width above and half below. Two lines at size 20 with the default
    // style take 20 * (0.72 + 1.3) = 40.4.
    return size * (top + bottom + extraWeight + lineSpacing * (pango_layout_get_line_count(layout.get()) - 1));
}

void FittedText::AddPath(cairo_t* cr, double x, double y) const
{
    for (int index = 0; index < pango_layout_get_line_count(layout.get()); ++index) {
        PangoLayoutLine* line = pango_layout_get_line_readonly(layout.get(), index);
        const LineSpan span = SpanOf(line);

        // A baseline between two rows of pixels would blur the foot of every letter.
        double originX = flushLeft ? x - Width() / 2 : x;
        // Counts down from the top edge of the centred text: half the pen, the reach of the first
        // line, then one line spacing for each line before this one.
        double baseline = y - Height() / 2 + size * (top + extraWeight / 2 + lineSpacing * index);
        cairo_user_to_device(cr, &originX, &baseline);
        baseline = std::round(baseline);
        cairo_device_to_user(cr, &originX, &baseline);

        const SavedState saved(cr);
        cairo_translate(cr, originX, baseline);
        cairo_scale(cr, condensing * size / layoutSize, size / layoutSize);
        // Still in layout units, as the scale is already set. Subtracting the left end of the ink
        // centres what is visible, not the advance width with its side bearings.
        cairo_move_to(cr, -span.left - (flushLeft ? 0 : span.width / 2), 0);
        pango_cairo_layout_line_path(cr, line);
    }
}

double FittedText::MiddleOfCharacterAt(double along) const
{
    // Along the single line that a curved text has, in the units of `AddPath`.
    PangoLayoutLine* line = pango_layout_get_line_readonly(layout.get(), 0);
    const LineSpan span = SpanOf(line);
    const double unit = condensing * size / layoutSize;
    const auto toUser = [&](double layoutX) { return (layoutX - span.left - span.width / 2) * unit; };

    double middle = along;
    double nearest = std::numeric_limits<double>::infinity();
    PangoLayoutIter* iter = pango_layout_get_iter(layout.get());
    do {
        // Logical extents include the space beside the ink, so a stroke near a character's edge
        // still finds its own character. A position outside all clusters takes the nearest one.
        PangoRectangle logical;
        pango_layout_iter_get_cluster_extents(iter, nullptr, &logical);
        const double left = toUser(pango_units_to_double(logical.x));
        const double right = toUser(pango_units_to_double(logical.x + logical.width));
        const double distance = along < left ? left - along : along > right ? along - right : 0;
        if (distance < nearest) {
            nearest = distance;
            middle = (left + right) / 2;
        }
    } while (pango_layout_iter_next_cluster(iter));
    pango_layout_iter_free(iter);
    return middle;
}

void FittedText::AddCurvedPath(cairo_t* cr, double x, double y, double radius, double angle) const
{
    // Traced large, so that curves are flattened finely and the baseline is not moved onto a pixel row.
    constexpr double magnification = 16;
    const Canvas scratch(1, 1);
    cairo_scale(scratch, magnification, magnification);
    AddPath(scratch, 0, 0);
    // Nothing is drawn on the scratch canvas; it only collects the path, so its size does not
    // matter. The copy comes back in user units, with the magnification undone.
    const std::unique_ptr<cairo_path_t, decltype(&cairo_path_destroy)> straight(cairo_copy_path_flat(scratch),
                                                                                cairo_path_destroy);
    const double middle = angle * std::numbers::pi / 180;
    // With y pointing down, a positive sine is the lower half. There the text runs
    // counterclockwise, so that it still reads from left to right.
    const double clockwise = std::sin(middle) > 0 ? -1 : 1;

    // Where a point of the straight text lands: on the circle at the turn of its character's middle, or of its own.
    const auto place = [&](double along, double down, double pivot) {
        // An arc length divided by the radius is an angle: 10 units along a radius of 50 turn by
        // 0.2 radians. What remains between the point and its pivot is laid off straight along the
        // tangent. When the pivot is the point itself, nothing remains and the outline bends with
        // the circle.
        const double turn = middle + clockwise * pivot / radius;
        const double tangentX = -clockwise * std::sin(turn);
        const double tangentY = clockwise * std::cos(turn);
        const double outward = -clockwise * down + radius;
        cairo_line_to(cr, x + outward * std::cos(turn) + (along - pivot) * tangentX,
                      y + outward * std::sin(turn) + (along - pivot) * tangentY);
    };
    for (int start = 0; start < straight->num_data;) {
        // One closed contour: a move, its lines and a close.
        int end = start;
        double leftmost = std::numeric_limits<double>::infinity();
        double rightmost = -leftmost;
        // An element's length counts its header and its points, so this steps from header to
        // header. A flattened path has just one point after each move or line, at the next index.
        for (; end < straight->num_data && straight->data[end].header.type != CAIRO_PATH_CLOSE_PATH;
             end += straight->data[end].header.length) {
            leftmost = std::min(leftmost, straight->data[end + 1].point.x);
            rightmost = std::max(rightmost, straight->data[end + 1].point.x);
        }
        // Every contour looks up the character it belongs to, so separate strokes and inner holes
        // of one sign share a pivot and turn together.
        const double pivot = rigidCharacters ? MiddleOfCharacterAt((leftmost + rightmost) / 2) : 0;
        // Leaves no current point, so the first line_to of the contour acts as a move and does not
        // join it to the previous one.
        cairo_new_sub_path(cr);
        for (int index = start; index < end; index += straight->data[index].header.length) {
            const auto [along, down] = straight->data[index + 1].point;
            place(along, down, rigidCharacters ? pivot : along);
        }
        if (end < straight->num_data) {
            cairo_close_path(cr);
            end += straight->data[end].header.length;
        }
        start = end;
    }
}

void FittedText::Fill(cairo_t* cr, const Color& color) const
{
    if (extraWeight <= 0) {
        FillPath(cr, color);
        return;
    }
    // Drawn as one, so that where the pen overlaps the letters a translucent colour does not add up.
    const SavedState saved(cr);
    cairo_push_group(cr);
    cairo_set_source_rgb(cr, color.red, color.green, color.blue);
    // The pen is centred on the outline, so half of it lies outside: at size 30 an extra weight of
    // 0.04 gives a pen of 1.2 and grows the letters by 0.6 on each side. Width() and Height()
    // allow for this.
    cairo_set_line_width(cr, extraWeight * size);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke_preserve(cr);
    cairo_fill(cr);
    cairo_pop_group_to_source(cr);
    cairo_paint_with_alpha(cr, color.alpha);
}

} // namespace Artwork
