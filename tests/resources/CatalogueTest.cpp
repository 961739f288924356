/*
 * Checks the image and cursor files that the provider serves against lists of names kept here and
 * against the folders on disk. The lists hold bare names in one long string, which FileNames
 * splits and completes with an extension; each name is then looked up, and the bytes are judged by
 * their PNG header, their SVG text or the source file. In the two by-value lists the position of a
 * name is its identifier, so their order matters as much as their content. Most tests run through
 * InEveryLanguage, which sets the provider's locale before each round, so a lookup answers for the
 * language under test.
 */
#include "ResourcesFixture.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <vector>

namespace Orvanto::Testing {
namespace {

using CatalogueTest = ResourcesFixture;
using testing::HasSubstr;

// Images that share one size in pixels. The stems are file names without their extension, parted
// by spaces, so a stem can't hold a space itself.
struct ImagesOfSize {
    unsigned width;
    unsigned height;
    const char* stems;
};

// Images that every language shares, 191 stems in all. The byte-for-byte test below expects the
// same number, so a new image needs a stem here and a higher number there.
constexpr ImagesOfSize commonImages[] = {
    {4, 32, "NavBarGripHorizontal"},
    {8, 8,
     "FBhome_8 FBhomeS_8 FBlock_8 FBlockS_8 FBcontext_8 FBcontextS_8 NavBarClose NavBarCustomize NavBarFlyout "
     "NavBarMoreHorizontal NavBarMoreVertical NavBarCornerTL NavBarCornerTR NavBarCornerBL NavBarCornerBR "
     "NavBarCornerTLS NavBarCornerTRS NavBarCornerBLS NavBarCornerBRS"},
    {8, 128, "ShotBar"},
    {8, 256, "SetBar"},
    {16, 16,
     "FBhome_16 FBhomeS_16 FBlock_16 FBlockS_16 FBcontext_16 FBcontextS_16 FBarrows_16 FBarrowsS0_16 FBarrowsS1_16 "
     "closeButton closeButtonHighlight closeButtonPress pause pauseHighlight pausePress play playHighlight "
     "playPress stop stopHighlight stopPress shotUiLoop shotUiLoopHighlight shotUiNoLoop shotUiNoLoopHighlight"},
    {32, 4, "NavBarGripVertical"},
    {32, 32,
     "FBhome FBhomeS FBlock FBlockS FBcontext FBcontextS FBarrows_32 FBarrowsS0_32 FBarrowsS1_32 FBcompass_32 "
     "FBcompassS_32 GDheighthandleI GDheighthandleA NavBar2D NavBar2DWheel NavBarCenter NavBarEasyBuilding "
     "NavBarEasyObject NavBarFacetbox NavBarFly NavBarFullNav NavBarLookAt NavBarMiniBuilding NavBarMiniFullNav "
     "NavBarMiniObject NavBarObject NavBarOrbit NavBarOrbitCon NavBarPan NavBarReelcast NavBarWalk NavBarZoom "
     "NavBarZoomAll NavBarZoomSel NavBarZoomWin"},
    {64, 1, "FBedge"},
    {64, 64,
     "FBshadow FBarrows_64 FBarrowsS0_64 FBarrowsS1_64 FBcompass_64 FBcompassS_64 MMGDDisabled MMGDO MMGDP MMGDR "
     "MMGDRegions MMGDZ MM2GDDisabled MM2GDH MM2GDL MM2GDR MM2GDRegions MM2GDW MMEGDC MMEGDDisabled MMEGDH MMEGDL "
     "MMEGDO MMEGDP MMEGDR MMEGDRegions MMEGDW MMEGDZ GDborderI GDborderA GDrewind GDwalkI GDwalkA shot-play "
     "shot-play-highlight shot-pause shot-pause-highlight shot-target shot-target-highlight overlayItem "
     "overlayItemHighlight overlayItemSelect overlayItemSelectHighlight newLittleSlide newLittleSlideHighlight"},
    {128, 128,
     "FBcompass FBcompassS FBarrows FBarrowsS0 FBarrowsS1 2DGDDisabled 2DGDM 2DGDP 2DGDR 2DGDRegions 2DGDX 2DGDZ "
     "EGDC EGDDisabled EGDM EGDO EGDR EGDRegions EGDX EGDZ FGDC FGDDisabled FGDH FGDL FGDM FGDO FGDP FGDR "
     "FGDRegions FGDW FGDX FGDZ IGDDisabled IGDF IGDH IGDL IGDM IGDR IGDRegions IGDX GDbracket GDbracketS "
     "GDforwardhandle GDrollTicks sequence-play sequence-play-highlight sequence-pause sequence-pause-highlight "
     "sequence-target sequence-target-highlight slideNormal slideHighlight slideSelect slideSelectHighlight "
     "newSlide newSlideHighlight"},
    {128, 1024, "FBfacemap"},
    {256, 256, "FBcompass_256 FBcompassS_256 sequence-open-bg"},
    {512, 256, "titlebar-blank-tall titlebar-blank-short"},
};

// Images that each language has its own file for, 20 stems in all. The name and the size are the
// same in every language; the locale decides which folder the bytes come from.
constexpr ImagesOfSize localizedImages[] = {
    {32, 128, "FBcompasstext"},
    {128, 128, "2DGDWords EGDWords FGDWords IGDWords GDheight"},
    {128, 256, "GDforward"},
    {128, 1024, "FBfacetext"},
    {512, 512,
     "familiarw3d_default familiarw3d_fullnav familiarw3d_largewheel familiarw3d_regions familiarw3d_tourbuilding "
     "familiarw3d_viewobject familiarw3d_wheelonly newto3d_default newto3d_regions newto3d_tourbuilding "
     "newto3d_viewobject newto3d_wheelonly"},
};

// The texture identifiers in numeric order: FBfacemap is 0, FBfacetext is 1, and so on to 183. A
// stem inserted anywhere but at the end shifts all that follow it. Stems that end in a size, such
// as FBhome_8, are left out, as those images are reached by name alone.
constexpr char texturesByValue[] =
    "FBfacemap FBfacetext FBedge FBshadow FBcompass FBcompassS FBcompasstext FBhome FBhomeS FBlock FBlockS "
    "FBcontext FBcontextS FBarrows FBarrowsS0 FBarrowsS1 EGDWords EGDRegions EGDDisabled EGDX EGDM EGDR EGDC EGDO "
    "EGDZ IGDWords IGDRegions IGDDisabled IGDX IGDM IGDR IGDF IGDL IGDH FGDWords FGDRegions FGDDisabled FGDX FGDM "
    "FGDR FGDO FGDZ FGDP FGDL FGDW FGDH FGDC MMGDRegions MMGDDisabled MMGDR MMGDO MMGDZ MMGDP MM2GDRegions "
    "MM2GDDisabled MM2GDW MM2GDH MM2GDL MM2GDR MMEGDRegions MMEGDDisabled MMEGDR MMEGDO MMEGDZ MMEGDP MMEGDC "
    "MMEGDW MMEGDL MMEGDH 2DGDWords 2DGDRegions 2DGDDisabled 2DGDP 2DGDR 2DGDZ 2DGDX 2DGDM familiarw3d_wheelonly "
    "familiarw3d_default familiarw3d_viewobject familiarw3d_tourbuilding familiarw3d_fullnav "
    "familiarw3d_largewheel familiarw3d_regions newto3d_wheelonly newto3d_default newto3d_viewobject "
    "newto3d_tourbuilding newto3d_regions GDborderI GDborderA GDbracket GDbracketS GDwalkI GDwalkA GDheight "
    "GDheighthandleI GDheighthandleA GDforward GDforwardhandle GDrewind GDrollTicks slideNormal slideHighlight "
    "slideSelect slideSelectHighlight newSlide newSlideHighlight overlayItem overlayItemHighlight "
    "overlayItemSelect overlayItemSelectHighlight newLittleSlide newLittleSlideHighlight titlebar-blank-tall "
    "titlebar-blank-short sequence-open-bg shot-target shot-target-highlight shot-pause shot-pause-highlight "
    "shot-play shot-play-highlight sequence-target sequence-target-highlight sequence-pause "
    "sequence-pause-highlight sequence-play sequence-play-highlight closeButton closeButtonHighlight "
    "closeButtonPress pause pauseHighlight pausePress play playHighlight playPress shotUiLoop shotUiLoopHighlight "
    "shotUiNoLoop shotUiNoLoopHighlight stop stopHighlight stopPress ShotBar SetBar NavBarClose NavBarCustomize "
    "NavBarFlyout NavBarGripHorizontal NavBarGripVertical NavBarMoreHorizontal NavBarMoreVertical NavBarFacetbox "
    "NavBarFullNav NavBarMiniFullNav NavBarMiniObject NavBarMiniBuilding NavBarEasyObject NavBarEasyBuilding "
    "NavBar2DWheel NavBarLookAt NavBarOrbit NavBarOrbitCon NavBarPan NavBarZoom NavBarZoomWin NavBarZoomSel "
    "NavBarZoomAll NavBarReelcast NavBarCornerTL NavBarCornerTR NavBarCornerBL NavBarCornerBR NavBarCornerTLS "
    "NavBarCornerTRS NavBarCornerBLS NavBarCornerBRS NavBar2D NavBarCenter NavBarFly NavBarObject NavBarWalk";

// The cursor identifiers in the same manner, from GDBlank as 0 to FBPointer as 24.
constexpr char cursorsByValue[] =
    "GDBlank GDOrbit GDZoom GDPan GDLook GDLookSurface GDWalk GDWalkF GDWalkB GDWalkR GDWalkL GDWalkFR GDWalkFL "
    "GDWalkBR GDWalkBL GDWalkFastF GDWalkFastB GDWalkFastR GDWalkFastL GDWalkFastFR GDWalkFastFL GDWalkFastBR "
    "GDWalkFastBL GDInvalidArea FBPointer";

// Cursor files that are looked up by name alone. With the 25 above they make the 27 files of the
// cursors folder.
constexpr char cursorsWithoutValue[] = "GDRewind FBPointerMac";

// In the order of the locales.
constexpr const char* languageFolders[] = {"en", "cs", "de", "es", "fr", "hu",    "it",   "ja",
                                           "ko", "pl", "pt", "ru", "tr", "zh_CN", "zh_TW"};

// Splits the stems at white space and appends the extension to each, keeping their order, so that
// an index into the result is the place in the list. "pause play" with ".png" gives pause.png and
// play.png; an empty string gives an empty vector.
std::vector<std::string> FileNames(const char* stems, const char* extension)
{
    std::vector<std::string> names;
    std::istringstream words(stems);
    for (std::string stem; words >> stem;) {
        names.push_back(stem + extension);
    }
    return names;
}

// A view of the provider's own bytes, without a copy. A missing file, which is null with size 0,
// becomes an empty view that can still be compared.
std::string_view Bytes(ResourceData file)
{
    return {reinterpret_cast<const char*>(file.data), file.size};
}

std::string ReadFile(const std::filesystem::path& path)
{
    std::ostringstream bytes;
    // Binary mode keeps line ends as they are on disk, where text mode would change them on
    // Windows. The temporary stream lives until the end of the statement, long enough for its
    // buffer to be read. A file that can't be opened gives an empty string.
    bytes << std::ifstream(path, std::ios::binary).rdbuf();
    return bytes.str();
}

/// The files that a language is served from.
std::vector<std::filesystem::path> FilesOf(Locale locale)
{
    const std::filesystem::path root = RESOURCES_FOLDER;
    std::vector<std::filesystem::path> files;
    // Two folders serve all languages and the third is the language's own: a locale of value 2
    // adds images/de.
    for (const auto& folder : {root / "cursors", root / "images/common", root / "images" / languageFolders[locale]}) {
        // The empty braces stand for the end iterator. Only direct entries of the folder are
        // taken, in no set order, and a missing folder throws.
        files.insert(files.end(), std::filesystem::directory_iterator(folder), {});
    }
    return files;
}

// How a PNG stores its pixels: the colour type in its header. All images are RGBA but these.
constexpr int rgb = 2;
constexpr int palette = 3;
constexpr int rgba = 6;

struct ColorTypeException {
    const char* name;
    int colorType;
    const char* language = nullptr; ///< In every language when null.
};

constexpr ColorTypeException colorTypeExceptions[] = {
    {"NavBarFlyout.png", palette},         {"NavBarGripHorizontal.png", palette}, {"NavBarGripVertical.png", palette},
    {"NavBarMoreHorizontal.png", palette}, {"newto3d_default.png", rgb, "tr"},
};

// Takes the first exception that fits and falls back to RGBA. newto3d_default.png gives 2 in
// Turkish but 6 in German, as its entry is bound to "tr", while NavBarFlyout.png gives 3 in both.
int ColorTypeOf(const std::string& name, Locale locale)
{
    const auto exception = std::ranges::find_if(colorTypeExceptions, [&](const ColorTypeException& image) {
        // The string_view makes this a comparison of characters; two plain pointers would be
        // compared by address.
        return image.name == name && (!image.language || image.language == std::string_view(languageFolders[locale]));
    });
    return exception != std::end(colorTypeExceptions) ? exception->colorType : rgba;
}

// Checks the named images in the language that is set at the moment. The locale passed in only
// selects the expected colour type and doesn't change the provider.
void ExpectPngs(const ResourceProvider& resources, const ImagesOfSize& images, Locale locale)
{
    // Offsets in the header, which every PNG file begins with.
    constexpr int width = 16;
    constexpr int height = 20;
    constexpr int bitDepth = 24;
    constexpr int colorType = 25;

    for (const std::string& name : FileNames(images.stems, ".png")) {
        SCOPED_TRACE(name);
        const ResourceData png = resources.getTextureByName(name.c_str());
        // Has to hold before the header is read: a name without a file gives a null pointer, and
        // the failed assertion leaves the function here.
        ASSERT_TRUE(Bytes(png).starts_with("\x89PNG"));
        // A PNG stores these numbers in four bytes, the highest first, and the last two are enough
        // for sizes up to 65535. A height of 1024 is stored as 0, 0, 4, 0, which gives 4 * 256 +
        // 0.
        const auto numberAt = [&](int offset) { return png.data[offset + 2] * 256u + png.data[offset + 3]; };
        EXPECT_EQ(numberAt(width), images.width);
        EXPECT_EQ(numberAt(height), images.height);
        // Eight bits for each channel, or for each index into the palette.
        EXPECT_EQ(png.data[bitDepth], 8);
        EXPECT_EQ(png.data[colorType], ColorTypeOf(name, locale));
    }
}

TEST_F(CatalogueTest, EveryImageHasItsSizeAndItsKindOfPixelsInEveryLanguage)
{
    InEveryLanguage([&](Locale locale) {
        // The shared images are looked up again for each language, which shows that no locale
        // hides them or puts an image of another size in their place.
        for (const ImagesOfSize& images : commonImages) {
            ExpectPngs(resources, images, locale);
        }
        for (const ImagesOfSize& images : localizedImages) {
            ExpectPngs(resources, images, locale);
        }
    });
}

TEST_F(CatalogueTest, EveryCursorIsADocumentOf32By32)
{
    for (const char* stems : {cursorsByValue, cursorsWithoutValue}) {
        for (const std::string& name : FileNames(stems, ".svg")) {
            // The cursors are SVG text, so the size is searched for just as the file spells it.
            EXPECT_THAT(Bytes(resources.getTextureByName(name.c_str())), HasSubstr(R"(viewBox="0 0 32 32")")) << name;
        }
    }
}

TEST_F(CatalogueTest, EveryIdentifierGivesItsFile)
{
    const auto textures = FileNames(texturesByValue, ".png");
    const auto cursors = FileNames(cursorsByValue, ".svg");
    const auto expectFile = [&](ResourceData file, const std::string& name) {
        // Checked apart, since two failed lookups would both give null and count as equal below.
        EXPECT_NE(file.data, nullptr) << name;
        // Compares addresses and not bytes: the identifier and the name have to lead to the same
        // stored copy.
        EXPECT_EQ(file.data, resources.getTextureByName(name.c_str()).data) << name;
    };
    InEveryLanguage([&](Locale) {
        for (int id = 0; id < textureCount; ++id) {
            // at() throws if the list is shorter than the number of identifiers.
            expectFile(resources.getTexture(TextureID(id)), textures.at(id));
        }
        for (int id = 0; id < cursorCount; ++id) {
            expectFile(resources.getCursor(CursorID(id)), cursors.at(id));
        }
    });
}

TEST_F(CatalogueTest, EachLanguageGetsExactlyItsFilesByteForByte)
{
    InEveryLanguage([&](Locale locale) {
        const auto files = FilesOf(locale);
        // Cursors, shared images and the language's own images, 238 files together. A file added
        // on disk but not counted here is noticed by this line.
        EXPECT_EQ(files.size(), 27u + 191 + 20);
        for (const auto& path : files) {
            // A plain comparison keeps the bytes of an image out of the failure message, which
            // then shows just the path.
            EXPECT_TRUE(Bytes(resources.getTextureByName(path.filename().string().c_str())) == ReadFile(path)) << path;
        }
    });
}

TEST_F(CatalogueTest, IdenticalFilesAreStoredOnceAndAllFitInSevenMegabytes)
{
    // The keys view the provider's memory and copy nothing, so they rely on those bytes staying in
    // place while the locale changes.
    std::map<std::string_view, const std::uint8_t*> addressByContent;
    std::uint64_t total = 0;
    InEveryLanguage([&](Locale locale) {
        for (const auto& path : FilesOf(locale)) {
            const ResourceData file = resources.getTextureByName(path.filename().string().c_str());
            // emplace leaves an existing entry as it is, so `first` leads to the first file met
            // with this content, whichever folder or language it came from. A second stored copy
            // would have another address and fail the check.
            const auto [first, isNew] = addressByContent.emplace(Bytes(file), file.data);
            EXPECT_EQ(first->second, file.data) << path;
            // A size counts when its content is first met, so a shared image adds to the total
            // once and not fifteen times.
            total += isNew ? file.size : 0;
        }
    });
    EXPECT_LE(total, 7'000'000u);
}

} // namespace
} // namespace Orvanto::Testing
