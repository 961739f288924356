// The storyboard: its panel, the buttons of its title bar, and the slides of sequences and shots.
// Everything is drawn at the size at which it is shown, in rows from the top of its image.

#include "Families.h"
#include "Figure.h"

#include <algorithm>

namespace Artwork {

namespace {

// Signs, in a square of 16 pixels.

constexpr int signSize = 16;
constexpr double signMiddle = signSize / 2.0;

Figure Play()
{
    return Soft("M5.5 3.8 L12.3 8 L5.5 12.2 Z");
}

Figure Pause()
{
    return Solid(Outline::Box(4, 4, 7, 12, 0.5) + Outline::Box(9, 4, 12, 12, 0.5));
}

Figure Target()
{
    return Line(Outline::Circle(8, 8, 3.6) + "M8 2.5 L8 4 M8 12 L8 13.5 M2.5 8 L4 8 M12 8 L13.5 8", Tone::Ink, 1.4) +
           Solid(Outline::Circle(8, 8, 1.4));
}

Figure Loop()
{
    const Figure half = Line("M3.5 7.5 C3.5 6 4.5 5 6 5 L10 5", Tone::Ink, 1.6) + Solid("M9.5 2.2 L13.5 5 L9.5 7.8 Z");
    return half + half.Turned(180, signMiddle, signMiddle);
}

// The title bar.

void SaveTitleButtons(const Studio& studio)
{
    const Outline key = Outline::Box(0.5, 0.5, signSize - 0.5, signSize - 0.5, 3);
    const auto saveRaised = [&](const std::string& name, const Figure& sign) {
        const Figure lit = Solid(key, Tone::Wash) + Line(key, Tone::Accent, 1) + sign;
        studio.Save(name + ".png", Picture(signSize, signSize, sign));
        studio.Save(name + "Highlight.png", Picture(signSize, signSize, lit));
    };
    const auto savePressed = [&](const std::string& name, const Figure& sign, Color color) {
        studio.Save(name + ".png", Picture(signSize, signSize, Soft(key, Tone::Accent) + sign,
                                           {.ink = Palette::white, .accent = color}));
    };

    const std::pair<std::string, Figure> buttons[] = {
        {"play", Play()},
        {"pause", Pause()},
        {"stop", Solid(Outline::Box(4, 4, 12, 12, 1))},
        {"closeButton", Line("M4.5 4.5 L11.5 11.5 M11.5 4.5 L4.5 11.5", Tone::Ink, 1.6)},
    };
    for (const auto& [name, sign] : buttons) {
        saveRaised(name, sign);
        savePressed(name + "Press", sign, Palette::accent);
    }

    // The loop switch stays down while it is on.
    saveRaised("shotUiNoLoop", Loop());
    savePressed("shotUiLoop", Loop(), Palette::accent);
    savePressed("shotUiLoopHighlight", Loop(), Palette::accentDeep);
}

/// Lets what is on the canvas fade out between `from` and its right edge. The rows go on past that edge, for as long
/// as the story is.
void FadeOut(const Canvas& canvas, double from)
{
    cairo_pattern_t* fade = cairo_pattern_create_linear(from, 0, canvas.Width() - 1, 0);
    constexpr int stops = 8;
    for (int stop = 0; stop <= stops; ++stop) {
        const double along = static_cast<double>(stop) / stops;
        cairo_pattern_add_color_stop_rgba(fade, along, 0, 0, 0, 1 - along * along * (3 - 2 * along));
    }
    const SavedState saved(canvas);
    cairo_set_operator(canvas, CAIRO_OPERATOR_DEST_IN);
    cairo_set_source(canvas, fade);
    cairo_paint(canvas);
    cairo_pattern_destroy(fade);
}

/// The bar lies under the four buttons, which are centred on row 13 at columns 100, 121, 142 and 175. The tall panel
/// adds a tray behind both rows of slides.
Canvas TitlePanel(bool tall)
{
    constexpr double left = 7.5;
    constexpr double right = 188.5;
    constexpr double barBottom = 25.5;
    constexpr double radius = 5;
    Canvas canvas(512, 256);
    if (tall) {
        const Outline tray = Outline::Box(left, barBottom + 5, canvas.Width() + radius, 248.5, radius);
        Paint(canvas, tray, Palette::panel.WithAlpha(0.5));
        Paint(canvas, tray, Palette::softInk.WithAlpha(0.5), 1);
        FadeOut(canvas, right);
    }

    const Outline bar = Outline::Box(left, 0.5, right, barBottom, radius);
    Paint(canvas, bar, Palette::paper.WithAlpha(0.95));
    Paint(canvas, bar, Palette::softInk, 1);
    Paint(canvas, "M84.5 6.5 L84.5 19.5 M158.5 6.5 L158.5 19.5", Palette::rule, 1);

    // A strip of film names the panel in every language.
    constexpr int frames = 4;
    constexpr double pitch = 15;
    Figure film = Solid(Outline::Box(15, 5, 17 + frames * pitch, 21, 2));
    for (int frame = 0; frame < frames; ++frame) {
        Outline holes;
        for (const double x : {18, 23, 28}) {
            holes = holes + Outline::Box(x, 6, x + 1, 8) + Outline::Box(x, 18, x + 1, 20);
        }
        const Figure picture = Solid(Outline::Box(17, 9, 30, 17), frame == 0 ? Tone::Wash : Tone::Paper);
        film = film + (picture + Solid(holes, Tone::Paper)).Moved(frame * pitch, 0);
    }
    Draw(canvas, film, {.ink = Palette::softInk, .wash = Palette::accentSky});
    return canvas;
}

/// A rim around the open sequence, which covers columns 4 to 132 and rows 122 to 250, and a shelf under its shots.
Canvas OpenSequence()
{
    Canvas canvas(256, 256);
    Paint(canvas, Outline::Box(1, 117, canvas.Width() + 2, 120, 1.5), Palette::accent);
    FadeOut(canvas, 135);
    Paint(canvas, Outline::Box(1, 117, 135, 253, 5) + Outline::Box(6, 124, 130, 248), Palette::accent);
    Paint(canvas, Outline::Box(1, 118, 135, 122), Palette::accent);
    return canvas;
}

// Slides.

struct Spot {
    double x;
    double y;
};

/// Where the storyboard expects the parts of one kind of slide.
struct SlideLayout {
    int size;
    std::string buttonPrefix;
    double buttonRadius;
    Spot playButton; ///< From the slide's centre, y upward, as the hit tests have it.
    Spot targetButton;
};

const SlideLayout sequenceSlide = {128, "sequence-", 10, {47, 46}, {47, -30}};
const SlideLayout shotSlide = {64, "shot-", 8, {20, 20}, {20, -4}};

/// The thumbnail shows above this many rows, and the host writes the name into them, in a dark colour.
constexpr double captionHeight = 19;
constexpr double slideRadius = 3;

struct FrameLook {
    std::string suffix;
    Color rim;
    double rimWidth;
    Color card;
};

const FrameLook frameLooks[] = {
    {"", Palette::softInk, 1, Palette::paper},
    {"Highlight", Palette::accent, 1, Palette::accentWash},
    {"Select", Palette::accent, 2, Palette::accentWash},
    {"SelectHighlight", Palette::accentDeep, 2, Palette::accentSky},
};

Outline SlideBox(int size, double inset)
{
    return Outline::Box(inset, inset, size - inset, size - inset, slideRadius - inset);
}

Canvas Frame(int size, const FrameLook& look)
{
    constexpr double margin = 2;
    Canvas canvas(size, size);
    Paint(canvas, SlideBox(size, 0.5) + Outline::Box(margin, margin, size - margin, size - captionHeight), look.card);
    Paint(canvas, SlideBox(size, look.rimWidth / 2), look.rim, look.rimWidth);
    return canvas;
}

/// An empty card with a plus.
Canvas NewSlide(int size, bool highlighted)
{
    const FrameLook& look = frameLooks[highlighted ? 1 : 0];
    Canvas canvas(size, size);
    Paint(canvas, SlideBox(size, 0.5), look.card.WithAlpha(highlighted ? 0.9 : 0.7));

    const double middle = size / 2.0;
    const double arm = 3 + size / 16.0;
    const Outline plus = Outline("M-1 0 L1 0 M0 -1 L0 1").Scaled(arm, arm, 0, 0).Moved(middle, middle);
    Paint(canvas, Outline::Circle(middle, middle, 2 * arm), highlighted ? Palette::accent : Palette::white);
    Paint(canvas, plus, highlighted ? Palette::white : Palette::accent, 2);

    const double dashes[] = {3, 4};
    cairo_set_dash(canvas, dashes, highlighted ? 0 : std::size(dashes), 0);
    Paint(canvas, SlideBox(size, 0.5), look.rim, 1);
    return canvas;
}

/// A disc that covers its hit circle exactly.
Canvas SlideButton(const SlideLayout& slide, Spot spot, const Figure& sign, bool highlighted)
{
    constexpr double signPerRadius = 0.11;
    const Outline disc = Outline::Circle(signMiddle, signMiddle, slide.buttonRadius - 0.5);
    const Figure button = Solid(disc, Tone::Paper) + Line(disc, Tone::Accent, 1) +
                          sign.Scaled(std::min(1.0, slide.buttonRadius * signPerRadius), signMiddle, signMiddle);
    const FigureStyle plain = {.accent = Palette::softInk, .paper = Palette::paper};
    const FigureStyle lit = {.ink = Palette::white, .accent = Palette::white, .paper = Palette::accent};

    const double toCenter = slide.size / 2.0 - signMiddle;
    return Picture(slide.size, slide.size, button.Moved(toCenter + spot.x, toCenter - spot.y),
                   highlighted ? lit : plain);
}

void SaveSlideButtons(const Studio& studio, const SlideLayout& slide)
{
    const auto save = [&](const std::string& name, Spot spot, const Figure& sign) {
        studio.Save(slide.buttonPrefix + name + ".png", SlideButton(slide, spot, sign, false));
        studio.Save(slide.buttonPrefix + name + "-highlight.png", SlideButton(slide, spot, sign, true));
    };
    save("play", slide.playButton, Play());
    save("pause", slide.playButton, Pause());
    save("target", slide.targetButton, Target());
}

/// Marks the gap into which a dragged slide would drop. The image is twice as high as the slide.
Canvas DropBar(const SlideLayout& slide)
{
    const double top = slide.size / 2.0 - 2;
    const double bottom = 2 * slide.size - top;
    const Figure bar = Solid(Outline::Box(3, top, 5, bottom), Tone::Accent) +
                       Solid(Outline::Circle(4, top, 3), Tone::Accent) +
                       Solid(Outline::Circle(4, bottom, 3), Tone::Accent);
    return Picture(8, 2 * slide.size, bar, {.halo = Palette::white});
}

} // namespace

void DrawStoryboard(const Studio& studio)
{
    studio.Save("titlebar-blank-tall.png", TitlePanel(true));
    studio.Save("titlebar-blank-short.png", TitlePanel(false));
    studio.Save("sequence-open-bg.png", OpenSequence());
    SaveTitleButtons(studio);

    for (const FrameLook& look : frameLooks) {
        studio.Save("slide" + (look.suffix.empty() ? "Normal" : look.suffix) + ".png", Frame(sequenceSlide.size, look));
        studio.Save("overlayItem" + look.suffix + ".png", Frame(shotSlide.size, look));
    }
    for (const bool highlighted : {false, true}) {
        const std::string ending = highlighted ? "Highlight.png" : ".png";
        studio.Save("newSlide" + ending, NewSlide(sequenceSlide.size, highlighted));
        studio.Save("newLittleSlide" + ending, NewSlide(shotSlide.size, highlighted));
    }
    SaveSlideButtons(studio, sequenceSlide);
    SaveSlideButtons(studio, shotSlide);
    studio.Save("SetBar.png", DropBar(sequenceSlide));
    studio.Save("ShotBar.png", DropBar(shotSlide));
}

} // namespace Artwork
