/*
 * Checks the translated texts: samples for each locale, fixed identifier numbers, and rules that
 * hold over the whole table. Text reads in the provider's current language, so each check depends
 * on the locale set before it, by the fixture, by a loop or by InEveryLanguage. One test reads the
 * English texts before the language changes and uses them as the base for the others.
 */
#include "ResourcesFixture.h"

#include <map>

namespace Orvanto::Testing {
namespace {

using StringsTest = ResourcesFixture;
using testing::HasSubstr;

TEST_F(StringsTest, EachLocaleSpeaksItsOwnLanguage)
{
    // One row for each of the fifteen locales. The name formats are compared as stored, with %d
    // still in place, and its position varies: Hungarian puts the number first.
    constexpr struct {
        Locale locale;
        const wchar_t* sequence;
        const wchar_t* shot;
        const wchar_t* close;
        const wchar_t* hotKey;
    } languages[] = {
        {LOCALE_EN, L"Sequence #%d", L"Shot #%d", L"Close Reelcast", L"Press Shift+W to Show/Hide the Wheel"},
        {LOCALE_CS, L"Série záběrů #%d", L"Záběr #%d", L"Zavřít Reelcast",
         L"Stisknutím kláves Shift+W zobrazíte a opět skryjete kolečko."},
        {LOCALE_DE, L"Bildfolge #%d", L"Aufnahme #%d", L"Reelcast schließen",
         L"UMSCHALTTASTE+W drücken, um Rad anzuzeigen/auszublenden"},
        {LOCALE_ES, L"Secuencia #%d", L"Instantánea #%d", L"Cerrar Reelcast",
         L"Pulse Mayús+W para mostrar o esconder la rueda"},
        {LOCALE_FR, L"Séquence #%d", L"Prise de vue #%d", L"Fermer Reelcast",
         L"Appuyez sur les touches Maj+W pour afficher/masquer le disque de navigation."},
        {LOCALE_HU, L"%d. képsorozat", L"%d. kép", L"Reelcast bezárása",
         L"A Kerék megjelenítéséhez vagy elrejtéséhez nyomja le a Shift+W billentyűkombinációt"},
        {LOCALE_IT, L"Sequenza #%d", L"Inquadratura #%d", L"Chiude Reelcast",
         L"Premere Maiusc+W per mostrare o nascondere il disco."},
        {LOCALE_JA, L"シーケンス #%d", L"ショット #%d", L"Reelcast を閉じる",
         L"ホイールの表示/非表示を切り替えるには Shift+W キーを押してください。"},
        {LOCALE_KO, L"시퀀스 #%d", L"샷 #%d", L"Reelcast 닫기", L"휠을 표시하거나 숨기려면 Shift+W 키를 누릅니다."},
        {LOCALE_PL, L"Sekwencja #%d", L"Ujęcie #%d", L"Zamknij Reelcast",
         L"Wciśnij Shift+W aby wyświetlić/ukryć menu kołowe"},
        {LOCALE_PT, L"Sequência #%d", L"Instantâneo #%d", L"Fechar o Reelcast",
         L"Pressione Shift+W para mostrar/ocultar o círculo"},
        {LOCALE_RU, L"Последовательность #%d", L"Снимок #%d", L"Закрыть Reelcast",
         L"Нажмите Shift+W для показа/скрытия штурвала"},
        {LOCALE_TR, L"Sıra no. %d", L"Çekim no. %d", L"Reelcast'ı kapat",
         L"Tekerleği Göstermek/Gizlemek için Shift+W tuşlarına basın"},
        {LOCALE_ZH_CN, L"序列 #%d", L"快照 #%d", L"关闭 Reelcast", L"按 Shift+W 显示/隐藏控制盘"},
        {LOCALE_ZH_TW, L"連續鏡頭 #%d", L"快照 #%d", L"關閉 Reelcast", L"按 Shift+W 以展示/隱藏操控盤"},
    };
    for (const auto& language : languages) {
        resources.setLocale(language.locale);
        EXPECT_EQ(Text(ID_STR_SEQUENCE_NAME_FORMAT), language.sequence);
        EXPECT_EQ(Text(ID_STR_SHOT_NAME_FORMAT), language.shot);
        EXPECT_EQ(Text(ID_STR_RL_CLOSE), language.close);
        EXPECT_EQ(Text(ID_STR_GD_HUD_REACTIVATE), language.hotKey);
    }
}

TEST_F(StringsTest, TheNumbersThatHostsRelyOnStayPut)
{
    // Literal numbers and not enumerators, since an enumerator would follow a renumbering and the
    // test would still pass.
    EXPECT_EQ(Text(0), L"Set Zoom/Orbit Center");
    EXPECT_EQ(Text(53), L"Up/Down Tool");
    EXPECT_EQ(Text(57), L"Look At Tool");
    EXPECT_EQ(Text(100), L"The Fly Mode requires perspective projection");
}

TEST_F(StringsTest, EveryTextIsTranslatedAndEqualTextsAlike)
{
    // Groups the identifiers by their English text, which is what Text gives while the fixture's
    // locale stands. A group of several identifiers is a text used in several places, and its
    // translations have to stay equal too.
    std::map<std::wstring, std::vector<int>> idsByEnglish;
    for (int id = 0; id < stringCount; ++id) {
        idsByEnglish[Text(id)].push_back(id);
    }
    InEveryLanguage([&](Locale locale) {
        for (const auto& [english, ids] : idsByEnglish) {
            for (const int id : ids) {
                // One identifier is empty in every language; any other empty text is a missing
                // translation.
                EXPECT_EQ(Text(id).empty(), id == ID_STR_GD_TIP_FULL_FLY) << id;
                EXPECT_EQ(Text(id), Text(ids.front())) << id;
            }
            // Languages share single words, such as "Zoom", but no phrases.
            if (locale != LOCALE_EN && english.find(L' ') != english.npos) {
                // The first identifier speaks for its group, as the loop above has compared the
                // rest with it. English is left out because its texts equal their own keys.
                EXPECT_NE(Text(ids.front()), english);
            }
        }
    });
}

TEST_F(StringsTest, FeaturesKeepTheirNamesAndKeysAreNamedAsOnTheKeyboard)
{
    // The defaults serve the languages that the map below doesn't list, such as Polish and
    // Japanese.
    struct KeyNames {
        std::wstring shift = L"Shift";
        std::wstring control = L"Ctrl";
    };
    const std::map<Locale, KeyNames> ownKeyNames = {
        {LOCALE_EN, {L"hift", L"Ctrl"}}, // With a capital or without.
        {LOCALE_DE, {L"UMSCHALT", L"Strg"}}, {LOCALE_ES, {L"Mayúsculas", L"Ctrl"}},
        {LOCALE_FR, {L"Maj", L"Ctrl"}},      {LOCALE_IT, {L"Maiusc", L"CTRL"}},
    };
    InEveryLanguage([&](Locale locale) {
        EXPECT_EQ(Text(ID_STR_NAVBAR_TOOLTIP_FACETBOX), locale == LOCALE_FR ? L"Outil Facetbox" : L"Facetbox");
        EXPECT_EQ(Text(ID_STR_NAVBAR_TOOLTIP_REELCAST), L"Reelcast");

        // operator[] isn't available on a const map, and at() is reached only for a locale that
        // contains() has found.
        const auto [shift, control] = ownKeyNames.contains(locale) ? ownKeyNames.at(locale) : KeyNames{};
        for (const StringID id : {ID_STR_GD_TIP_FULL_ZOOMRECT, ID_STR_GD_TIP_FULL_LOOKAT, ID_STR_GD_TIP_EXT_ZOOMRECT,
                                  ID_STR_GD_HUD_ORBIT_ROLL}) {
            // The search minds upper and lower case, which is also why Italian lists CTRL in
            // capitals.
            EXPECT_THAT(Text(id), HasSubstr(shift));
        }
        for (const StringID id : {ID_STR_GD_TIP_FULL_ORBIT, ID_STR_GD_TIP_FULL_ZOOM}) {
            EXPECT_THAT(Text(id), HasSubstr(control));
        }
    });
}

} // namespace
} // namespace Orvanto::Testing
