/*
 * Follows the provider from its first use to initialize and checks which step brings texts and
 * which brings files. It needs an instance that nothing has initialized yet, so it can't run after
 * a ResourcesFixture test in the same process.
 */
#include "ResourcesFixture.h"

namespace Orvanto::Testing {
namespace {

void ExpectNoFiles(const ResourceProvider& resources)
{
    EXPECT_THAT(resources.getTexture(ID_TEX_FBhome), IsNothing());
    EXPECT_THAT(resources.getTexture(ID_TEX_FBfacetext), IsNothing());
    EXPECT_THAT(resources.getTextureByName("FBhome.png"), IsNothing());
    EXPECT_THAT(resources.getCursor(ID_CUR_GDOrbit), IsNothing());
}

TEST(StartupTest, TextsComeWithAChangeOfLanguageAndFilesOnlyWithInitialize)
{
    ResourceProvider& resources = ResourceProvider::getInstance();
    EXPECT_STREQ(resources.getString(ID_STR_GD_TIP_FULL_CLOSE), L"");
    ExpectNoFiles(resources);

    // Setting English at this point still brings no texts; German, the next step, does.
    resources.setLocale(LOCALE_EN);
    EXPECT_STREQ(resources.getString(ID_STR_GD_TIP_FULL_CLOSE), L"");

    resources.setLocale(LOCALE_DE);
    EXPECT_STREQ(resources.getString(ID_STR_GD_TIP_FULL_CLOSE), L"Rad schließen");
    ExpectNoFiles(resources);

    ResourceProvider::getInstance().initialize();
    EXPECT_STREQ(resources.getString(ID_STR_GD_TIP_FULL_CLOSE), L"Rad schließen");
}

} // namespace
} // namespace Orvanto::Testing
