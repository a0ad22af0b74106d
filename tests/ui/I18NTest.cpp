/*
 * Drives the text lookup of I18N and its choice of fonts and materials, working on a small table
 * and on registered assets. Tests built on the fixture load the table first and set English, then
 * read texts through T, which trims the key, picks the column of the current language and fills
 * placeholders. The font tests use no table: they start an engine, run Init or InitMaterials, and
 * look at what the shared I18N instance then holds. The language is static state shared by the
 * tests, so it is set before each read or Init that depends on it and put back afterwards.
 */
#include "ui/framework/I18N.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/assets/AssetBundleManager.h"
#include "engine/render/Material.h"
#include "engine/ui/Text.h"
#include "support/TableContent.h"
#include "tables/TableManager.h"
#include "ui/framework/FontAsset.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

using namespace merrowin;

namespace {

// Fills each language column, so a test names only the texts it cares about. The fillers are
// mostly the lowercase column name, which tells a reader of a failure which column was used;
// Indonesian is the odd one, its column "Idn" holding "id".
nlohmann::json Row(std::string id, std::string en, std::string ru = "ru", std::string ja = "ja") {
    nlohmann::json row = {{"Id", id},   {"En", en},   {"De", "de"},  {"Fr", "fr"}, {"Ja", ja},
                          {"Es", "es"}, {"Pt", "pt"}, {"Ru", ru},    {"Tr", "tr"}, {"Hi", "hi"},
                          {"Th", "th"}, {"Vi", "vi"}, {"Idn", "id"}, {"Ko", "ko"}};
    return row;
}

class I18NTest : public testing::Test {
protected:
    void SetUp() override {
        // LINES is a raw string: its cell holds a backslash followed by the letter n, not a line
        // break, so T has to make the break itself.
        test::LoadTablesFromJson(
            {{"i18n",
              {Row("KEY", "Key text", "Ключ"), Row("EMPTY", "", ""), Row("LEVEL", "Level %n%"),
               Row("TWO", "%n1% and %n2%, %n1%"), Row("LINES", R"(one\ntwo)"), Row("MORE", "+%n%% MORE"),
               Row("NAMED", "Hello %name%, level %n%"), Row("OF", "watched %n%/%n% today, %n%")}}});
        I18N::SetSystemLanguage(SystemLanguage::English);
    }
    void TearDown() override {
        // The language and the tables outlive the fixture, so both are dropped here to keep them
        // from reaching the next test.
        I18N::SetSystemLanguage(std::nullopt);
        TableManager::Unload();
    }
};

TEST_F(I18NTest, KeysAreTrimmedAndUnknownKeysReadAsThemselves) {
    EXPECT_EQ(I18N::T(" KEY\n"), "Key text");
    EXPECT_EQ(I18N::T("\r\nKEY  "), "Key text");
    // An unknown key comes back in its trimmed form, not as it was passed.
    EXPECT_EQ(I18N::T("  UI_NOT_THERE \n"), "UI_NOT_THERE");
    EXPECT_EQ(I18N::T("EMPTY"), "") << "an empty column reads as an empty text, not the key";
}

TEST_F(I18NTest, EachLanguageReadsItsColumnAndTheRestReadEnglish) {
    // Italian and Chinese have no column in Row, and Unknown names no language, so these three
    // fall back to the En text.
    const struct {
        SystemLanguage language;
        std::string expected;
    } cases[] = {{SystemLanguage::English, "Key text"}, {SystemLanguage::Russian, "Ключ"},
                 {SystemLanguage::Italian, "Key text"}, {SystemLanguage::Chinese, "Key text"},
                 {SystemLanguage::German, "de"},        {SystemLanguage::Indonesian, "id"},
                 {SystemLanguage::Korean, "ko"},        {SystemLanguage::Unknown, "Key text"}};
    for (const auto& c : cases) {
        I18N::SetSystemLanguage(c.language);
        EXPECT_EQ(I18N::T("KEY"), c.expected) << static_cast<int>(c.language);
    }
}

TEST_F(I18NTest, TheLocaleNamesTheLanguage) {
    // The codeset after the dot does not matter, and the region may follow an underscore or a
    // hyphen. The bare "C" locale counts as English, while an unlisted language gives Unknown,
    // which T reads as English too.
    EXPECT_EQ(I18N::LanguageOfLocale("ru_RU.UTF-8"), SystemLanguage::Russian);
    EXPECT_EQ(I18N::LanguageOfLocale("it_IT"), SystemLanguage::Italian);
    EXPECT_EQ(I18N::LanguageOfLocale("C.UTF-8"), SystemLanguage::English);
    EXPECT_EQ(I18N::LanguageOfLocale("pt-BR"), SystemLanguage::Portuguese);
    EXPECT_EQ(I18N::LanguageOfLocale("xx_YY"), SystemLanguage::Unknown);
}

TEST_F(I18NTest, PlaceholdersAreFilledAndLineBreaksMade) {
    EXPECT_EQ(I18N::T("LEVEL", {{"n", "7"}}), "Level 7");
    EXPECT_EQ(I18N::T("TWO", {{"n1", "a"}, {"n2", "b"}}), "a and b, a");
    EXPECT_EQ(I18N::T("TWO", {{"n1", "a"}}), "a and %n2%, a") << "a placeholder without a pair stays";
    EXPECT_EQ(I18N::T("LEVEL", {}), "Level %n%");
    // In "+%n%% MORE" the first two percent signs enclose the placeholder and the third is plain
    // text, so 50 gives "+50% MORE".
    EXPECT_EQ(I18N::T("MORE", {{"n", "50"}}), "+50% MORE");
    EXPECT_EQ(I18N::T("LINES"), "one\ntwo");
    // Placeholders are filled even when the key is unknown and stands in for its own text.
    EXPECT_EQ(I18N::T("UNKNOWN %n%", {{"n", "3"}}), "UNKNOWN 3");
}

TEST_F(I18NTest, ANameGivenTwiceFillsItsPlaceholdersInTurn) {
    EXPECT_EQ(I18N::T("OF", {{"n", "4"}, {"n", "3"}}), "watched 4/3 today, 3") << "the last value repeats";
    EXPECT_EQ(I18N::T("OF", {{"n", "4"}}), "watched 4/4 today, 4");
    // Three placeholders take 1, 2 and 3 in order; the fourth value, 9, finds no place and is
    // dropped.
    EXPECT_EQ(I18N::T("OF", {{"n", "1"}, {"n", "2"}, {"n", "3"}, {"n", "9"}}), "watched 1/2 today, 3");
    // Turns are counted per name, so the order between different names is free: the first %n1%
    // takes "a", the second "c", and %n2% takes "b".
    EXPECT_EQ(I18N::T("TWO", {{"n2", "b"}, {"n1", "a"}, {"n1", "c"}}), "a and b, c");
}

// A value is never expanded again, so a player called "%n%" keeps the name.
TEST_F(I18NTest, AValueHoldingAPlaceholderIsShownAsItIs) {
    EXPECT_EQ(I18N::T("NAMED", {{"name", "%n%"}, {"n", "4"}}), "Hello %n%, level 4");
}

TEST_F(I18NTest, TextsShowingAKeyReadItInTheLanguageOfTheMoment) {
    engine::TestEngine engine;
    I18N::Instance().Init();
    auto& text = engine::GameObject::Create("label").AddComponent<engine::FontText>();
    text.SetKey("KEY");
    EXPECT_EQ(text.GetText(), "Key text");
    I18N::SetSystemLanguage(SystemLanguage::Russian);
    // The text remembers its key, and the language switch alone is not relied on to redraw it;
    // Relocalize reads the key again.
    text.Relocalize();
    EXPECT_EQ(text.GetText(), "Ключ");
}

TEST(I18NFonts, TheLanguageChoosesTheOneFallbackFont) {
    engine::TestEngine engine;
    const struct {
        SystemLanguage language;
        std::string fallback; // empty: none
    } cases[] = {{SystemLanguage::Italian, ""},        {SystemLanguage::English, ""},
                 {SystemLanguage::Russian, "ja_font"}, {SystemLanguage::Japanese, "ja_font"},
                 {SystemLanguage::Hindi, "hi_font"},   {SystemLanguage::Korean, "ko_font"},
                 {SystemLanguage::Thai, "th_font"},    {SystemLanguage::French, ""}};
    for (const auto& c : cases) {
        I18N::SetSystemLanguage(c.language);
        // Init picks the fonts for the language set at that moment, so it runs again after each
        // change. The main font stays en_font, and the fallback table must not grow from one case
        // to the next.
        I18N::Instance().Init();
        const FontAsset* font = I18N::Instance().GetFontAsset();
        ASSERT_NE(font, nullptr);
        EXPECT_EQ(font->Name(), "en_font");
        if (c.fallback.empty()) {
            EXPECT_TRUE(font->fallbackFontAssetTable.empty()) << static_cast<int>(c.language);
        } else {
            ASSERT_EQ(font->fallbackFontAssetTable.size(), 1u) << static_cast<int>(c.language);
            EXPECT_EQ(font->fallbackFontAssetTable[0]->Name(), c.fallback);
        }
    }
    // These tests have no fixture to restore the language, so it is done by hand.
    I18N::SetSystemLanguage(std::nullopt);
}

TEST(I18NFonts, MaterialsLoadUpToTheFirstMissingOne) {
    engine::TestEngine engine;
    auto& assets = engine::AssetBundleManager::Instance();
    assets.Register("Assets/Game/GameRes/Fonts/t1_font_dg_buy_pass_Material.mat",
                    std::make_shared<engine::Material>("t1_font_dg_buy_pass_Material"));
    assets.Register("Assets/Game/GameRes/Fonts/t1_font_nornal_underlay_Material.mat",
                    std::make_shared<engine::Material>("t1_font_nornal_underlay_Material"));
    assets.Register("Assets/Game/GameRes/Fonts/t1_font_underlay_material.mat",
                    std::make_shared<engine::Material>("t1_font_underlay_material"));
    // An outline material is left unregistered on purpose. Loading stops there, so the plain
    // underlay material, though registered, is not reached.
    I18N& i18n = I18N::Instance();
    i18n.InitMaterials("t1_font_");
    EXPECT_NE(i18n.MaterialFor("en_font_dg_buy_pass_Material"), nullptr);
    // Lookup goes by what follows the eight-character font prefix, so "xx_font_" finds the same
    // material as "en_font_". A name shorter than the prefix, such as "short", gives null.
    EXPECT_NE(i18n.MaterialFor("xx_font_nornal_underlay_Material"), nullptr);
    const engine::Material* underlay = i18n.MaterialFor("en_font_underlay_material");
    EXPECT_TRUE(!underlay || underlay->Name() != "t1_font_underlay_material")
        << "stopped at the missing outline";
    EXPECT_EQ(i18n.MaterialFor("short"), nullptr);
}

TEST(I18NFonts, ATextTakesTheMaterialVariantOfItsMaterialsSuffix) {
    engine::TestEngine engine;
    I18N& i18n = I18N::Instance();
    i18n.Init();
    engine::FontText& text = engine::GameObject::Create("title").AddComponent<engine::FontText>();
    i18n.RefreshMaterial(&text, "xx_font_title_material");
    ASSERT_NE(text.FontSharedMaterial(), nullptr);
    EXPECT_EQ(text.FontSharedMaterial()->Name(), "en_font_title_material");
    // A name that leads to no material leaves the text with the one it already has.
    for (const char* unchanged : {"short", "", "en_font_no_such_material"}) {
        i18n.RefreshMaterial(&text, unchanged);
        EXPECT_EQ(text.FontSharedMaterial()->Name(), "en_font_title_material") << unchanged;
    }
    // A null text is accepted; the call only has to return.
    i18n.RefreshMaterial(nullptr, "en_font_title_material");
}

} // namespace
