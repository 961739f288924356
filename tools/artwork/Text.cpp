#include "Text.h"

#include "Canvas.h"

#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>

namespace Artwork {

namespace {

/// Texts are laid out at this one size and scaled, which keeps hinting and rounding out of their shapes.
constexpr double layoutSize = 100;
constexpr double capitalHeight = 0.72;
constexpr double shrinkStep = 0.25;

/// Chinese, Japanese and Korean share characters but draw them differently, so each has a font of its own.
std::string FontFamily(const std::string& code)
{
    static const std::map<std::string, std::string> variants = {
        {"ja", "JP"}, {"ko", "KR"}, {"zh_CN", "SC"}, {"zh_TW", "TC"}};
    const auto variant = variants.find(code);
    return variant == variants.end() ? "Noto Sans" : "Noto Sans CJK " + variant->second;
}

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

} // namespace

FittedText::FittedText(const Language& language, const std::string& key, const TextStyle& style, double width,
                       double height)
    : layout(CreateLayout(language, language.Text(key), style.bold), g_object_unref),
      size(style.size),
      lineSpacing(style.lineSpacing),
      flushLeft(style.flushLeft)
{
    const std::string entry = language.Code() + ".txt: " + key;
    if (pango_layout_get_unknown_glyphs_count(layout.get()) > 0) {
        throw std::runtime_error(entry + " has a character that " + FontFamily(language.Code()) + " lacks");
    }
    while (!TryToFit(style, width, height)) {
        size -= shrinkStep;
        if (style.smallestSize <= 0 || size < style.smallestSize) {
            throw std::runtime_error(entry + " does not fit its place");
        }
    }
}

bool FittedText::TryToFit(const TextStyle& style, double width, double height)
{
    if (style.wrap) {
        pango_layout_set_width(layout.get(), pango_units_from_double(width * layoutSize / size));
    }
    condensing = 1;
    condensing = std::min(1.0, width / Width());
    return condensing >= style.narrowest && Height() <= height;
}

double FittedText::Width() const
{
    double widest = 0;
    for (int line = 0; line < pango_layout_get_line_count(layout.get()); ++line) {
        widest = std::max(widest, SpanOf(pango_layout_get_line_readonly(layout.get(), line)).width);
    }
    return widest * condensing * size / layoutSize;
}

double FittedText::Height() const
{
    return size * (capitalHeight + lineSpacing * (pango_layout_get_line_count(layout.get()) - 1));
}

void FittedText::AddPath(cairo_t* cr, double x, double y) const
{
    for (int index = 0; index < pango_layout_get_line_count(layout.get()); ++index) {
        PangoLayoutLine* line = pango_layout_get_line_readonly(layout.get(), index);
        const LineSpan span = SpanOf(line);

        // A baseline between two rows of pixels would blur the foot of every letter.
        double originX = flushLeft ? x - Width() / 2 : x;
        double baseline = y - Height() / 2 + size * (capitalHeight + lineSpacing * index);
        cairo_user_to_device(cr, &originX, &baseline);
        baseline = std::round(baseline);
        cairo_device_to_user(cr, &originX, &baseline);

        const SavedState saved(cr);
        cairo_translate(cr, originX, baseline);
        cairo_scale(cr, condensing * size / layoutSize, size / layoutSize);
        cairo_move_to(cr, -span.left - (flushLeft ? 0 : span.width / 2), 0);
        pango_cairo_layout_line_path(cr, line);
    }
}

void FittedText::AddCurvedPath(cairo_t* cr, double x, double y, double radius, double angle) const
{
    // Traced large, so that curves are flattened finely and the baseline is not moved onto a pixel row.
    constexpr double magnification = 16;
    const Canvas scratch(1, 1);
    cairo_scale(scratch, magnification, magnification);
    AddPath(scratch, 0, 0);
    const std::unique_ptr<cairo_path_t, decltype(&cairo_path_destroy)> straight(cairo_copy_path_flat(scratch),
                                                                                cairo_path_destroy);
    const double middle = angle * std::numbers::pi / 180;
    const double clockwise = std::sin(middle) > 0 ? -1 : 1;
    for (int index = 0; index < straight->num_data; index += straight->data[index].header.length) {
        const cairo_path_data_type_t command = straight->data[index].header.type;
        if (command == CAIRO_PATH_CLOSE_PATH) {
            cairo_close_path(cr);
            continue;
        }
        const auto [along, down] = straight->data[index + 1].point;
        const double turn = middle + clockwise * along / radius;
        const double distance = radius - clockwise * down;
        (command == CAIRO_PATH_MOVE_TO ? cairo_move_to : cairo_line_to)(cr, x + distance * std::cos(turn),
                                                                        y + distance * std::sin(turn));
    }
}

} // namespace Artwork
