/*
 * Tests how the provider answers at the edges: locales and identifiers out of range, names that
 * nearly match, and texts held across a change of language. The fixture sets English before each
 * test, and the expected values rest on that.
 */
#include "ResourcesFixture.h"
#include "support/Allocations.h"

#include <climits>

namespace Orvanto::Testing {
namespace {

using ResourceProviderTest = ResourcesFixture;

TEST_F(ResourceProviderTest, AnUnknownLocaleGivesEnglish)
{
    const ResourceData english = resources.getTexture(ID_TEX_FBfacetext);
    for (const int locale : {localeCount, -1, INT_MAX, INT_MIN}) {
        // Starting from German tells a fall back to English from a locale that was simply left
        // unchanged.
        resources.setLocale(LOCALE_DE);
        resources.setLocale(Locale(locale));
        EXPECT_EQ(Text(ID_STR_GD_TIP_FULL_CLOSE), L"Close the Wheel") << locale;
        EXPECT_EQ(resources.getTexture(ID_TEX_FBfacetext).data, english.data) << locale;
    }
}

TEST_F(ResourceProviderTest, ATextOutlivesAChangeOfLanguage)
{
    const wchar_t* english = resources.getString(ID_STR_GD_TIP_FULL_CLOSE);
    resources.setLocale(LOCALE_DE);
    EXPECT_EQ(Text(ID_STR_GD_TIP_FULL_CLOSE), L"Rad schließen");
    EXPECT_STREQ(english, L"Close the Wheel");
}

TEST_F(ResourceProviderTest, IdentifiersWithoutAnEntryGiveNothing)
{
    // This text is empty in every language. The pointers are compared, so each bad identifier has
    // to give this very string.
    const wchar_t* emptyText = resources.getString(ID_STR_GD_TIP_FULL_FLY);
    // The unary plus turns the enumerators into int, so that the list has a single type.
    for (const int id : {stringCount, +ID_STR_NONE, -1, INT_MAX, INT_MIN}) {
        EXPECT_EQ(resources.getString(StringID(id)), emptyText) << id;
    }
    for (const int id : {textureCount, +ID_TEX_NONE, -1, INT_MAX, INT_MIN}) {
        EXPECT_THAT(resources.getTexture(TextureID(id)), IsNothing()) << id;
    }
    for (const int id : {cursorCount, +ID_CUR_DEFAULT, +ID_CUR_NONE, -1, INT_MAX, INT_MIN}) {
        EXPECT_THAT(resources.getCursor(CursorID(id)), IsNothing()) << id;
    }
}

TEST_F(ResourceProviderTest, OnlyAWholeExactNameIsFound)
{
    EXPECT_THAT(resources.getTextureByName(nullptr), IsNothing());
    // Several are one step away from FBhome.png: other case, no extension, a trailing space, a
    // folder in front.
    for (const char* name : {"", "fbhome.png", "FBhome", "FBhome.png ", "common/FBhome.png", "zzz", "\xff"}) {
        EXPECT_THAT(resources.getTextureByName(name), IsNothing()) << name;
    }
}

TEST_F(ResourceProviderTest, LookUpsAllocateNothing)
{
    if (!canCountAllocations) {
        GTEST_SKIP();
    }
    const auto lookUp = [&] {
        resources.setLocale(LOCALE_JA);
        resources.getString(ID_STR_GD_TIP_FULL_ZOOM);
        resources.getTexture(ID_TEX_familiarw3d_tourbuilding);
        resources.getTextureByName("sequence-target-highlight.png");
        resources.getCursor(ID_CUR_GDLookSurface);
    };
    EXPECT_EQ(CountAllocations(lookUp), 0);
}

} // namespace
} // namespace Orvanto::Testing
