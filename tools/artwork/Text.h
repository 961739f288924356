#pragma once

#include "Language.h"
#include "Palette.h"

#include <cairo.h>
#include <pango/pango.h>

#include <memory>

namespace Artwork {

struct TextStyle {
    double size = 12;        ///< Of the font, in user units.
    double smallestSize = 0; ///< The font may shrink down to this to fit; 0 keeps its size.
    double narrowest = 1;    ///< The letters may be condensed to this part of their width before the font shrinks.
    bool bold = false;
    double extraWeight = 0;   ///< A pen of this many font sizes around each letter, between regular and bold.
    bool wrap = false;        ///< Breaks lines between words.
    bool flushLeft = false;   ///< Starts all lines at the left end of the longest.
    double lineSpacing = 1.3; ///< From baseline to baseline, in font sizes.
    /// Measures and centres the letters' own ink, not the capitals: for scripts without capitals, whose signs fill a
    /// square, and for single letters that are to sit in the middle of their place.
    bool inkExtents = false;
    /// When bent along a circle, each character turns whole about its middle instead of bending: a sign that is
    /// built of many strokes keeps its shape.
    bool rigidCharacters = false;
};

/// Chinese, Japanese and Korean: their signs fill a square block and have no capitals.
bool WritesInBlocks(const Language& language);

/// A language's text, set in that language's font and fitted into a place, its lines centred.
///
///     FittedText(language, "ART_FRONT", {.size = 30, .smallestSize = 18}, 116, 60).AddPath(canvas, 64, 64);
///     cairo_fill(canvas);
class FittedText {
public:
    /// Throws, naming the file and the key, when the text does not fit or the font lacks one of its characters.
    FittedText(const Language& language, const std::string& key, const TextStyle& style, double width, double height);

    /// The font size at which it fitted.
    double Size() const { return size; }
    double Width() const;

    /// From the top of the first line's capitals to the last baseline, or of the ink with `inkExtents`.
    double Height() const;

    /// Adds the letters' outlines to the path, centred on (x, y), ready to be filled or stroked.
    void AddPath(cairo_t* cr, double x, double y) const;

    /// Fills the path that `AddPath` or `AddCurvedPath` made, in the weight of the style.
    void Fill(cairo_t* cr, const Color& color) const;

    /// The same bent along a circle about (x, y), centred on an angle in degrees clockwise from the x axis. The
    /// letters stand on the circle in its upper half and hang in it in its lower half, so they are never upside down.
    void AddCurvedPath(cairo_t* cr, double x, double y, double radius, double angle) const;

private:
    bool TryToFit(const TextStyle& style, double width, double height);

    /// Of a character's middle, in the units of `AddPath` about its x.
    double MiddleOfCharacterAt(double along) const;

    std::unique_ptr<PangoLayout, decltype(&g_object_unref)> layout;
    double size = 0;
    double lineSpacing = 0;
    bool flushLeft = false;
    double condensing = 1;
    double extraWeight = 0;
    bool rigidCharacters = false;
    double top;    ///< Above the first baseline, in font sizes.
    double bottom; ///< Below the last baseline, in font sizes.
};

} // namespace Artwork
