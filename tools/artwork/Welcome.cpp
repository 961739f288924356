// The welcome screen: a wheel in the corner that unfolds, under the pointer, into a panel with two pages of choices.

#include "Families.h"
#include "KeyColors.h"
#include "Text.h"
#include "Wheel.h"

#include <algorithm>
#include <utility>

namespace Artwork {

namespace {

// Draws the welcome screen's pictures and, for each page, a map in flat key colours of the parts
// that the pointer can meet. DrawWelcome hands every language and page to SavePage, which saves
// the folded wheel, the unfolded panel, the panel once more for each button lit, and the map.
// Pictures and map read the same page table and the same ButtonArea, so a button moves in both at
// once. Later paint covers earlier, so the order of drawing counts. Pages and choices are told
// apart by address, so pass the table's own elements, not copies.
struct Area {
    double left;
    double top;
    double right;
    double bottom;

    double Width() const { return right - left; }
    double Height() const { return bottom - top; }
    double MiddleX() const { return (left + right) / 2; }
    double MiddleY() const { return (top + bottom) / 2; }
    Area Grown(double by) const { return {left - by, top - by, right + by, bottom + by}; }
    Outline Shape(double cornerRadius = 0) const { return Outline::Box(left, top, right, bottom, cornerRadius); }
};

/// A button that opens a wheel.
struct Choice {
    std::string image; ///< In which it is lit.
    Color key;
    // A reference, because this table and the wheels are initialised in different source files, in
    // no fixed order. Binding it reads nothing; copying a wheel here could read one that is not
    // built yet.
    const Wheel& wheel;
    const char* name;
    const char* explanation;
};

struct Page {
    std::string prefix; ///< Of its file names.
    const char* tabText;
    Color tabKey;
    Area tab;
    const Wheel& cornerWheel; ///< The one that a click beside the buttons opens.
    double portraitSize;
    std::vector<Choice> choices;
};

constexpr int screenSize = 512;
constexpr double cornerRadius = 8;
constexpr double choiceGap = 4;
constexpr double textMargin = 14;

constexpr Area panel = {4, 4, 508, 508};
constexpr Area title = {20, 14, 492, 42};
constexpr Area tabBar = {16, 48, 496, 78};
constexpr Area choiceList = {16, 88, 496, 368};
// 128 wide, the size of a large wheel's own image, so the corner wheel is drawn at a scale of 1.
constexpr Area corner = {16, 374, 144, 502};
constexpr Area advice = {162, 378, 492, 498};

/// The pointer unfolds the panel on the corner wheel and around the buttons; the rest of it only keeps it unfolded.
constexpr Color cornerKey = Key::red;
constexpr Color surroundKey = Key::darkBlue;
constexpr Color panelKey = Key::cyan;

// Both tabs are on every page's map, so a choice's key must differ from both tab keys, from the
// three keys above and from the other choices of its page. Two pages may share a choice key, since
// each has its own map.
const Page pages[] = {
    {.prefix = "newto3d_",
     .tabText = "ART_WELCOME_NEW",
     .tabKey = Key::darkGreen,
     .tab = {tabBar.left, tabBar.top, screenSize / 2, tabBar.bottom},
     .cornerWheel = Wheels::viewObject,
     .portraitSize = 128,
     .choices = {{"viewobject", Key::olive, Wheels::viewObject, "ID_STR_NAVBAR_TOOLTIP_EASYVIEWOBJECT",
                  "ART_WELCOME_OBJECT"},
                 {"tourbuilding", Key::purple, Wheels::tourBuilding, "ID_STR_NAVBAR_TOOLTIP_EASYTOURBUILDING",
                  "ART_WELCOME_BUILDING"}}},
    {.prefix = "familiarw3d_",
     .tabText = "ART_WELCOME_FAMILIAR",
     .tabKey = Key::darkRed,
     .tab = {screenSize / 2, tabBar.top, tabBar.right, tabBar.bottom},
     .cornerWheel = Wheels::fullNavigation,
     .portraitSize = 60,
     .choices = {{"viewobject", Key::yellow, Wheels::miniViewObject, "ID_STR_NAVBAR_TOOLTIP_MINIVIEWOBJECT",
                  "ART_WELCOME_MINI_OBJECT"},
                 {"tourbuilding", Key::green, Wheels::miniTourBuilding, "ID_STR_NAVBAR_TOOLTIP_MINITOURBUILDING",
                  "ART_WELCOME_MINI_BUILDING"},
                 {"fullnav", Key::magenta, Wheels::miniFullNavigation, "ID_STR_NAVBAR_TOOLTIP_MINFULLNAVWHEEL",
                  "ART_WELCOME_MINI_FULL"},
                 {"largewheel", Key::blue, Wheels::fullNavigation, "ID_STR_NAVBAR_TOOLTIP_FULLNAVWHEEL",
                  "ART_WELCOME_FULL"}}},
};

/// The pictures stored without alpha, by language and file. They are paper to the edge, where the others are
/// transparent around the panel's rounded corners.
const std::pair<std::string, std::string> opaquePictures[] = {{"tr", "newto3d_default.png"}};

// Finds the row from the choice's position in the page's own vector, so a copied Choice would give
// a meaningless place. One gap is added to the height before dividing, as the last button has none
// below it: two choices give a pitch of (280 + 4) / 2 = 142 and buttons 138 high, four give 71 and
// 67. Either way the last one ends at 368, the bottom of the list.
Area ButtonArea(const Page& page, const Choice& choice)
{
    const double pitch = (choiceList.Height() + choiceGap) / static_cast<double>(page.choices.size());
    const double top = choiceList.top + pitch * static_cast<double>(&choice - page.choices.data());
    return {choiceList.left, top, choiceList.right, top + pitch - choiceGap};
}

void DrawPlate(cairo_t* cr, const Area& area, const Color& inside, const Color& edge)
{
    Paint(cr, area.Shape(cornerRadius), inside);
    // The line is 1 wide and centred on its path, so moving the path in by half a pixel keeps the
    // line within the area. The radius shrinks by as much, to keep the corners concentric.
    Paint(cr, area.Grown(-0.5).Shape(cornerRadius - 0.5), edge, 1);
}

void DrawCaption(cairo_t* cr, const Language& language, const char* key, const Area& area, double size,
                 const Color& color)
{
    FittedText(language, key, {.size = size, .smallestSize = size - 2, .bold = true}, area.Width() - 2 * textMargin,
               area.Height())
        .AddPath(cr, area.MiddleX(), area.MiddleY());
    FillPath(cr, color);
}

/// Two paragraphs, the first in `leadStyle`, together centred on the area's height.
void DrawParagraphs(cairo_t* cr, const Language& language, const Area& area, const char* leadKey,
                    const TextStyle& leadStyle, const char* detailKey)
{
    constexpr double gap = 12;
    constexpr TextStyle detailStyle = {.size = 12.5, .smallestSize = 11, .wrap = true, .flushLeft = true};
    // The lead may take half the height at most; the detail is then fitted into what the lead
    // really left, so the lead has to be measured first.
    const FittedText lead(language, leadKey, leadStyle, area.Width(), area.Height() / 2);
    const FittedText detail(language, detailKey, detailStyle, area.Width(), area.Height() - lead.Height() - gap);
    // Half of the whole block. With a lead of 20 and a detail of 30 it is 31: the lead runs from
    // 31 to 11 above the middle, the detail from 1 to 31 below it, which leaves the gap of 12.
    const double half = (lead.Height() + gap + detail.Height()) / 2;

    lead.AddPath(cr, area.left + lead.Width() / 2, area.MiddleY() - half + lead.Height() / 2);
    FillPath(cr, Palette::ink);
    detail.AddPath(cr, area.left + detail.Width() / 2, area.MiddleY() + half - detail.Height() / 2);
    FillPath(cr, Palette::softInk);
}

void DrawTabs(cairo_t* cr, const Language& language, const Page& shown)
{
    Paint(cr, tabBar.Shape(cornerRadius), Palette::panel);
    // Goes over the bar but under the captions, whose colour depends on it: white on the accent,
    // ink elsewhere.
    Paint(cr, shown.tab.Shape(cornerRadius), Palette::accent);
    for (const Page& page : pages) {
        DrawCaption(cr, language, page.tabText, page.tab, 13, &page == &shown ? Palette::white : Palette::ink);
    }
}

void DrawButton(cairo_t* cr, const Language& language, const Page& page, const Choice& choice, bool lit)
{
    constexpr TextStyle nameStyle = {.size = 14.5, .smallestSize = 13, .bold = true, .flushLeft = true};
    constexpr Color litColor = Palette::accentWash.WithAlpha(0.6);
    constexpr double inset = 8;
    const Area button = ButtonArea(page, choice);
    DrawPlate(cr, button, lit ? litColor : Palette::white, lit ? Palette::accent : Palette::panel);

    Area content = button.Grown(-inset);
    // The portrait is centred on the height and may exceed the inset: 128 on the first page
    // against a content height of 138 - 16 = 122, which still leaves 5 on either side within the
    // button.
    DrawWheelPortrait(cr, choice.wheel, language, content.left + page.portraitSize / 2, content.MiddleY(),
                      page.portraitSize);
    // From here on the content is only the text's room. With a portrait of 60 its width falls from
    // 464 to 390.
    content.left += page.portraitSize + textMargin;
    DrawParagraphs(cr, language, content, choice.name, nameStyle, choice.explanation);
}

// Lights the choice whose image name equals `image`. A name that no choice has, such as "default",
// leaves all of them unlit.
void DrawPanel(cairo_t* cr, const Language& language, const Page& page, const std::string& image)
{
    constexpr TextStyle adviceStyle = {.size = 13, .smallestSize = 12, .wrap = true, .flushLeft = true};
    DrawPlate(cr, panel, Palette::paper, Palette::softInk);
    DrawCaption(cr, language, "ART_WELCOME_TITLE", title, 18, Palette::ink);
    DrawTabs(cr, language, page);
    for (const Choice& choice : page.choices) {
        DrawButton(cr, language, page, choice, choice.image == image);
    }
    DrawParagraphs(cr, language, advice, "ART_WELCOME_ADVICE", adviceStyle, "ID_STR_GD_HUD_REACTIVATE");
}

void DrawRegions(cairo_t* cr, const Page& page)
{
    // Smoothed edges would blend two keys into a colour that stands for neither.
    cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
    Paint(cr, panel.Shape(cornerRadius), panelKey);
    // Spans the panel's full width from the tabs down to the advice, so the pointer can cross the
    // margins around the buttons. The corner, tabs and buttons must come after it, or it would
    // hide parts of them.
    Paint(cr, Area{panel.left, tabBar.bottom, panel.right, advice.top}.Shape(), surroundKey);
    Paint(cr, corner.Shape(), cornerKey);
    // Both tabs, not just the shown page's, since a click on the other one has to be recognised
    // too.
    for (const Page& other : pages) {
        Paint(cr, other.tab.Shape(), other.tabKey);
    }
    // Neighbours meet in the gap between them: a click there must not open a wheel that neither shows.
    for (const Choice& choice : page.choices) {
        Paint(cr, ButtonArea(page, choice).Grown(choiceGap / 2).Shape(), choice.key);
    }
}

void SavePage(const Studio& studio, const Language& language, const Page& page)
{
    const auto save = [&](const std::string& image, bool unfolded) {
        const std::string name = page.prefix + image + ".png";
        // Matches language and file name together, so the same file in another language keeps its
        // transparency.
        const bool opaque = std::ranges::count(opaquePictures, std::pair{language.Code(), name}) > 0;
        const Canvas canvas(screenSize, screenSize);
        // Must come before the panel: it fills the corners that the panel's rounded plate leaves
        // empty.
        if (opaque) {
            Paint(canvas, Area{0, 0, screenSize, screenSize}.Shape(), Palette::paper);
        }
        if (unfolded) {
            DrawPanel(canvas, language, page, image);
        }
        // Drawn last, over the panel, and at the same place whether folded or not, so the wheel
        // stays put when the panel opens.
        DrawWheelPortrait(canvas, page.cornerWheel, language, corner.MiddleX(), corner.MiddleY(), corner.Width());
        studio.Save(language, name, canvas, opaque ? PngKind::OpaquePoster : PngKind::Poster);
    };
    save("wheelonly", false);
    save("default", true);
    for (const Choice& choice : page.choices) {
        save(choice.image, true);
    }

    // Takes no language: the map holds no words, and its areas do not depend on the length of a
    // text.
    const Canvas regions(screenSize, screenSize);
    DrawRegions(regions, page);
    studio.Save(language, page.prefix + "regions.png", regions, PngKind::KeyMap);
}

} // namespace

// Each language gets 5 files for the first page and 7 for the second: one per choice, plus the
// folded, default and region images.
void DrawWelcome(const Studio& studio)
{
    for (const Language& language : studio.Languages()) {
        for (const Page& page : pages) {
            SavePage(studio, language, page);
        }
    }
}

} // namespace Artwork
