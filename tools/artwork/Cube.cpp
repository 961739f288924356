// The orientation cube: its atlases, its compass and the buttons around it.
// Texture coordinate (0, 0) is the top left corner of every image.

#include "Families.h"
#include "Figure.h"
#include "Text.h"

#include <cmath>
#include <span>

namespace Artwork {

namespace {

// Atlases. The cube tints them, so they have no hue of their own.

/// One of an atlas's bands, which are stacked from the top. Each lands on a square.
struct Band {
    const char* key;
    bool upsideDown = false;
};

struct Atlas {
    int width;
    int height;
    std::span<const Band> bands;
    TextStyle style;
    TextStyle blockStyle; ///< For Chinese, Japanese and Korean.
    double textWidth;     ///< Of the room for a band's text, in its square.
    double textHeight;
};

// Coming from the front, one sees the top face and the compass with both texture axes reversed.
constexpr Band faceBands[] = {{"ART_CUBE_TOP", true}, {"ART_CUBE_BOTTOM"}, {"ART_CUBE_RIGHT"},
                              {"ART_CUBE_LEFT"},      {"ART_CUBE_BACK"},   {"ART_CUBE_FRONT"}};
constexpr Band compassBands[] = {
    {"ART_COMPASS_SOUTH", true}, {"ART_COMPASS_NORTH", true}, {"ART_COMPASS_EAST", true}, {"ART_COMPASS_WEST", true}};

/// The middle block of a face, of the face's whole width, with the cube's default sizes. It lights up on its own.
constexpr double faceMiddle = 0.06 / 0.095;

/// A face's word keeps to the face's middle, so that it never runs onto the edges, with a margin all round.
constexpr double faceWordRoom = 128 * faceMiddle - 2 * 6;

constexpr Atlas faceAtlas = {128,
                             1024,
                             faceBands,
                             {.size = 50, .smallestSize = 14, .narrowest = 0.8, .bold = true},
                             {.size = 50, .smallestSize = 14, .narrowest = 0.8, .bold = true, .inkExtents = true},
                             faceWordRoom,
                             faceWordRoom};

/// A compass letter stands across the ring and may fill its dark band, 27.6 of the band's 32 pixels, less a margin
/// that keeps it clear of the band's edges on a small cube. Chinese, Japanese and Korean signs are nearly regular,
/// since bold strokes run together in a small sign of many.
constexpr Atlas compassAtlas = {32,
                                128,
                                compassBands,
                                {.size = 30, .smallestSize = 15, .narrowest = 0.9, .bold = true},
                                {.size = 30, .smallestSize = 15, .extraWeight = 0.03, .inkExtents = true},
                                28,
                                22};

/// Makes user space the square that the band lands on, as wide as the atlas and centred on the origin.
void EnterBand(cairo_t* cr, const Atlas& atlas, size_t index)
{
    const double bandHeight = static_cast<double>(atlas.height) / atlas.bands.size();
    cairo_identity_matrix(cr);
    cairo_translate(cr, atlas.width / 2.0, (index + 0.5) * bandHeight);
    cairo_scale(cr, 1, bandHeight / atlas.width);
    if (atlas.bands[index].upsideDown) {
        cairo_scale(cr, -1, -1);
    }
}

Canvas Lettering(const Atlas& atlas, const Language& language)
{
    // Labels of different sizes on one cube would look like a mistake.
    TextStyle style = WritesInBlocks(language) ? atlas.blockStyle : atlas.style;
    for (const Band& band : atlas.bands) {
        style.size = FittedText(language, band.key, style, atlas.textWidth, atlas.textHeight).Size();
    }

    Canvas canvas(atlas.width, atlas.height);
    for (size_t index = 0; index < atlas.bands.size(); ++index) {
        EnterBand(canvas, atlas, index);
        const FittedText text(language, atlas.bands[index].key, style, atlas.textWidth, atlas.textHeight);
        text.AddPath(canvas, 0, 0);
        text.Fill(canvas, Palette::white);
    }
    return canvas;
}

/// Edges and corners are a breath darker than the middle of a face, which shows that they can be clicked.
Canvas Faces()
{
    constexpr Color edgeShade = Rgb(0xF7F7F7);
    constexpr Color cornerShade = Rgb(0xEEEEEE);
    constexpr double half = faceAtlas.width / 2.0;
    constexpr double middle = half * faceMiddle;

    Canvas canvas(faceAtlas.width, faceAtlas.height);
    Paint(canvas, Outline::Box(0, 0, faceAtlas.width, faceAtlas.height), cornerShade);
    Paint(canvas, Outline::Box(half - middle, 0, half + middle, faceAtlas.height), edgeShade);
    for (size_t index = 0; index < faceAtlas.bands.size(); ++index) {
        EnterBand(canvas, faceAtlas, index);
        Paint(canvas, Outline::Box(-half, -middle, half, middle), edgeShade);
        Paint(canvas, Outline::Box(-middle, -middle, middle, middle), Palette::white);
    }
    return canvas;
}

/// White, with the alpha that `opacityAt` gives for x and y from -1 to 1.
template <typename Opacity>
Canvas Veil(int width, int height, Opacity opacityAt)
{
    Canvas canvas(width, height);
    for (int row = 0; row < height; ++row) {
        for (int column = 0; column < width; ++column) {
            cairo_rectangle(canvas, column, row, 1, 1);
            FillPath(canvas,
                     Palette::white.WithAlpha(opacityAt((2.0 * column + 1) / width - 1, (2.0 * row + 1) / height - 1)));
        }
    }
    return canvas;
}

/// Runs along each edge while the view is not aligned: firm at the corners and lighter between them.
Canvas Edge()
{
    return Veil(64, 1, [](double x, double) { return std::lerp(0.6, 1.0, x * x); });
}

/// The cube's footprint, blurred so that nothing is left of it at the image's border.
Canvas Shadow()
{
    const auto blurred = [](double offset) {
        constexpr double footprint = 0.6;
        constexpr double blur = 0.19;
        return std::erfc((std::abs(offset) - footprint) / blur) / 2;
    };
    return Veil(64, 64, [&](double x, double y) { return 0.8 * blurred(x) * blurred(y); });
}

// The compass and the buttons. Each is drawn anew at every size, never resampled.

/// Saves "<name>.png" at `size` and "<name>_<side>.png" for every further side.
template <typename Drawing>
void SaveSizes(const Studio& studio, const std::string& name, int size, std::initializer_list<int> furtherSides,
               Drawing draw)
{
    const auto save = [&](const std::string& suffix, int side) {
        const Canvas canvas(side, side);
        cairo_scale(canvas, static_cast<double>(side) / size, static_cast<double>(side) / size);
        draw(canvas);
        studio.Save(name + suffix + ".png", canvas);
    };
    save("", size);
    for (const int side : furtherSides) {
        save('_' + std::to_string(side), side);
    }
}

/// A dark band under the pale letters, which lie at 0.83 of the image's half size. It has no marks, since the letters
/// can be turned and the ring cannot.
void SaveCompass(const Studio& studio, const std::string& name, Color band, Color rim)
{
    SaveSizes(studio, name, 128, {32, 64, 256}, [&](cairo_t* cr) {
        const Outline ring = Outline::Circle(64, 64, 62.5) + Outline::Circle(64, 64, 43.8);
        Paint(cr, ring, band);
        Paint(cr, ring, rim, 1);
    });
}

/// Buttons are pale silhouettes with a rim, like the cube itself, and light up as its parts do.
constexpr FigureStyle ButtonStyle(bool active)
{
    const Color rim = active ? Palette::accent : Palette::softInk;
    return {.ink = rim, .paper = active ? Palette::accentWash : Palette::paper, .halo = rim, .haloWidth = 2};
}

/// Straight edges lie on even coordinates, which keeps them sharp at the usual half size.
void SaveButtons(const Studio& studio)
{
    const std::pair<std::string, Figure> buttons[] = {
        {"FBhome",
         Solid("M16 3.5 L29 16 L26 16 L26 28 L6 28 L6 16 L3 16 Z", Tone::Paper) + Solid(Outline::Box(12, 18, 20, 29))},
        {"FBlock", Line("M10 14 L10 10 C10 2 22 2 22 10 L22 14", Tone::Ink, 0.1) +
                       Solid(Outline::Box(6, 16, 26, 28, 1), Tone::Paper) + Line("M16 20.5 L16 23.5", Tone::Ink, 4)},
        {"FBcontext", Solid(Outline::Box(4, 4, 28, 28, 3), Tone::Paper) + Soft("M9.5 12.5 L22.5 12.5 L16 21 Z")},
    };
    for (const auto& button : buttons) {
        for (const bool active : {false, true}) {
            SaveSizes(studio, button.first + (active ? "S" : ""), 32, {8, 16},
                      [&](cairo_t* cr) { Draw(cr, button.second, ButtonStyle(active)); });
        }
    }
}

/// Two arrows that curve around the cube's top right corner. The counter-clockwise one keeps to the triangle between
/// the image's top edge and its centre; the clockwise one is its mirror image in the diagonal.
void SaveRollArrows(const Studio& studio, const std::string& name, bool counterClockwiseActive, bool clockwiseActive)
{
    constexpr double pivotX = 52;
    constexpr double pivotY = 128 - pivotX;
    constexpr double radius = 53;
    const Outline shaft = Outline::Arc(pivotX, pivotY, radius, radius, -56, -90);
    const Figure counterClockwise = Line(shaft, Tone::Paper, 7) + Solid(shaft.ArrowHead(17, 21), Tone::Paper);
    const Figure clockwise = counterClockwise.Mirrored(pivotX).Turned(90, pivotX, pivotY);

    SaveSizes(studio, name, 128, {16, 32, 64}, [&](cairo_t* cr) {
        Draw(cr, counterClockwise, ButtonStyle(counterClockwiseActive));
        Draw(cr, clockwise, ButtonStyle(clockwiseActive));
    });
}

} // namespace

void DrawCube(const Studio& studio)
{
    studio.Save("FBfacemap.png", Faces());
    studio.Save("FBedge.png", Edge());
    studio.Save("FBshadow.png", Shadow());
    for (const Language& language : studio.Languages()) {
        studio.Save(language, "FBfacetext.png", Lettering(faceAtlas, language));
        studio.Save(language, "FBcompasstext.png", Lettering(compassAtlas, language));
    }

    SaveCompass(studio, "FBcompass", Palette::softInk.WithAlpha(0.9), Palette::rule);
    SaveCompass(studio, "FBcompassS", Palette::accent.WithAlpha(0.9), Palette::accentSky);
    SaveButtons(studio);
    SaveRollArrows(studio, "FBarrows", false, false);
    SaveRollArrows(studio, "FBarrowsS0", true, false);
    SaveRollArrows(studio, "FBarrowsS1", false, true);
}

} // namespace Artwork
