/*
 * Looks up the game's texts by key in the current language and prepares the font and materials
 * they are drawn with. Init registers the built-in assets first, because the loads after it ask
 * for those same paths. Both T overloads are static and ask GetSystemLanguage on each call, so a
 * newly pinned language shows in the next text read. The fallback font is picked inside Init, so
 * pinning a language later does not change it. Material variants are stored by suffix alone, which
 * lets MaterialFor match a name that carries another font's prefix.
 */
#include "ui/framework/I18N.h"

#include "engine/assets/AssetBundleManager.h"
#include "engine/render/Material.h"
#include "engine/ui/Text.h"
#include "framework/AssetLoader.h"
#include "tables/TableManager.h"
#include "ui/framework/FontAsset.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <map>
#include <memory>

namespace merrowin {
namespace {

// Empty means the environment decides; a pinned Unknown still counts as pinned and reads the En
// column.
std::optional<SystemLanguage> gPinnedLanguage;

// The fonts the game ships: the main font and one per script it lacks. They are built in rather than
// read from the asset tree, as the window backend finds the faces itself.
constexpr std::string_view GAME_FONTS[] = {"en_font", "ja_font", "ko_font", "th_font",
                                           "tr_font", "vi_font", "hi_font"};

// FontPath("ja_font") gives "Assets/Game/GameRes/Fonts/ja_font.asset". The result has to equal the
// literals in FallbackFontOf and EN_FONT_PATH, or a font is registered under one path and asked
// for under another.
std::string FontPath(std::string_view name) {
    return std::string(I18N::FONT_FOLDER) + std::string(name) + ".asset";
}

void RegisterGameFonts() {
    auto& assets = engine::AssetBundleManager::Instance();
    // A path that already exists is left alone, so an asset present there beforehand wins over the
    // built-in one.
    for (std::string_view name : GAME_FONTS)
        if (const std::string path = FontPath(name); !assets.Exists(path))
            assets.Register(path, std::make_shared<FontAsset>(std::string(name)));
    // The main font's material variants, built in with it.
    for (std::string_view suffix : I18N::SUFFIX_LIST) {
        const std::string name = "en_font_" + std::string(suffix);
        if (const std::string path = std::string(I18N::FONT_FOLDER) + name + ".mat"; !assets.Exists(path))
            assets.Register(path, std::make_shared<engine::Material>(name));
    }
}

// Returns a view into the caller's characters, so it must not outlive them. Tabs are not in the
// set and stay; a text of blanks alone gives an empty view.
std::string_view Trimmed(std::string_view text) {
    constexpr std::string_view blanks = " \r\n";
    const auto first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos) return {};
    // Both positions are inclusive, hence the + 1: for "  UI_OK\r\n" first is 2 and the last is 6,
    // which makes 5 characters.
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

} // namespace

const std::vector<std::string_view> I18N::SUFFIX_LIST = {"dg_buy_pass_Material",
                                                         "nornal_underlay_Material",
                                                         "outline_material",
                                                         "underlay_material",
                                                         "bold_Material",
                                                         "button_material",
                                                         "golden_rush_outline_Material",
                                                         "outline2_material",
                                                         "outline3_material",
                                                         "outline_material",
                                                         "title_material"};

void I18N::Init() {
    // Texts of the windows that show a key read it here, in the language of the moment.
    engine::TextGraphic::SetLocalizer([](std::string_view key) { return T(key); });
    RegisterGameFonts();
    mFontAsset = AssetLoader::LoadAsset<FontAsset>(EN_FONT_PATH);
    // Runs before the font check, so the variants are loaded even when the main font is not.
    InitMaterials("en_font_");
    if (!mFontAsset) return;
    // Emptied before the push below, so running Init again leaves at most one fallback instead of
    // piling them up.
    mFontAsset->fallbackFontAssetTable.clear();
    const std::string_view fallback = FallbackFontOf(GetSystemLanguage());
    if (fallback.empty()) return;
    if (const FontAsset* font = AssetLoader::LoadAsset<FontAsset>(fallback))
        mFontAsset->fallbackFontAssetTable.push_back(font);
}

// Only a missing row falls back to the key; a row whose column is empty gives an empty text.
std::string I18N::T(std::string_view i18NCode) {
    const std::string_view key = Trimmed(i18NCode);
    const Tab_I18n* row = TableManager::GetI18nByID(std::string(key));
    if (!row) return std::string(key);
    const std::string& text = ColumnOf(*row, GetSystemLanguage());
    std::string result;
    result.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        // The table holds a line break as two characters, a backslash and an n. The bounds check
        // keeps a backslash at the very end as an ordinary character.
        if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == 'n') {
            result += '\n';
            ++i;
        } else {
            result += text[i];
        }
    }
    return result;
}

// The lookup comes first, so a key without a row has its own placeholders filled too.
std::string I18N::T(std::string_view i18NKey, const Param& param) {
    std::string text = T(i18NKey);
    if (param.empty()) return text;
    std::string result;
    result.reserve(text.size());
    // A name given more than once fills its placeholders in turn ("%n%/%n%" with n = 3 then n = 5 reads
    // "3/5"); a name given once fills all of them, and extra placeholders keep the name's last value.
    std::map<std::string, std::size_t> filled;
    for (std::size_t i = 0; i < text.size();) {
        const std::string* name = nullptr;
        // The first pair whose name stands between percent signs here wins. A percent sign that
        // starts no known name is copied like any other character.
        for (const auto& pair : param)
            if (text[i] == '%' && text.compare(i, pair.first.size() + 2, "%" + pair.first + "%") == 0) {
                name = &pair.first;
                break;
            }
        if (name == nullptr) {
            result += text[i++];
            continue;
        }
        std::vector<const std::string*> values;
        for (const auto& pair : param)
            if (pair.first == *name) values.push_back(&pair.second);
        // Counts the uses of this name so far. With two values for n, a third "%n%" has turn 2,
        // and min(2, 1) picks the second value again.
        const std::size_t turn = filled[*name]++;
        result += *values[std::min(turn, values.size() - 1)];
        // Skips the name and its two percent signs, 7 characters for "%level%". The inserted value
        // is never scanned.
        i += name->size() + 2;
    }
    return result;
}

SystemLanguage I18N::GetSystemLanguage() {
    if (gPinnedLanguage) return *gPinnedLanguage;
    // The first of the locale settings that is set and names a language, as the C library reads them.
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        // An empty variable counts as unset. The first one with content ends the search even if
        // its language is Unknown, so LANG is not read once LC_ALL has a value.
        if (value && *value) return LanguageOfLocale(value);
    }
    return SystemLanguage::English;
}

void I18N::SetSystemLanguage(std::optional<SystemLanguage> language) {
    gPinnedLanguage = language;
}

// Cuts at the first separator and compares the whole lowercased code: "pt-BR" gives "pt" and
// Portuguese, "C.UTF-8" gives "c" and English, while "eng" matches nothing and is Unknown.
SystemLanguage I18N::LanguageOfLocale(std::string_view locale) {
    std::string code(locale.substr(0, locale.find_first_of("_.@-")));
    // The unsigned char parameter matters, as std::tolower is undefined for negative values other
    // than EOF.
    std::transform(code.begin(), code.end(), code.begin(), [](unsigned char c) { return std::tolower(c); });
    static const std::pair<std::string_view, SystemLanguage> codes[] = {
        {"en", SystemLanguage::English},    {"c", SystemLanguage::English},
        {"posix", SystemLanguage::English}, {"fr", SystemLanguage::French},
        {"de", SystemLanguage::German},     {"id", SystemLanguage::Indonesian},
        {"it", SystemLanguage::Italian},    {"ja", SystemLanguage::Japanese},
        {"ko", SystemLanguage::Korean},     {"pt", SystemLanguage::Portuguese},
        {"ru", SystemLanguage::Russian},    {"es", SystemLanguage::Spanish},
        {"th", SystemLanguage::Thai},       {"tr", SystemLanguage::Turkish},
        {"vi", SystemLanguage::Vietnamese}, {"hi", SystemLanguage::Hindi},
        {"zh", SystemLanguage::Chinese}};
    for (const auto& [prefix, language] : codes)
        if (code == prefix) return language;
    return SystemLanguage::Unknown;
}

// The result refers into the row, so it is valid only as long as the row is. English, Italian,
// Chinese and Unknown take the default.
const std::string& I18N::ColumnOf(const Tab_I18n& row, SystemLanguage language) {
    switch (language) {
    case SystemLanguage::French:
        return row.Fr;
    case SystemLanguage::German:
        return row.De;
    case SystemLanguage::Indonesian:
        return row.Idn;
    case SystemLanguage::Japanese:
        return row.Ja;
    case SystemLanguage::Korean:
        return row.Ko;
    case SystemLanguage::Portuguese:
        return row.Pt;
    case SystemLanguage::Russian:
        return row.Ru;
    case SystemLanguage::Spanish:
        return row.Es;
    case SystemLanguage::Thai:
        return row.Th;
    case SystemLanguage::Turkish:
        return row.Tr;
    case SystemLanguage::Vietnamese:
        return row.Vi;
    case SystemLanguage::Hindi:
        return row.Hi;
    default:
        return row.En;
    }
}

// Russian shares the Japanese font. The views point at string literals, so they stay valid for the
// whole run.
std::string_view I18N::FallbackFontOf(SystemLanguage language) {
    switch (language) {
    case SystemLanguage::Japanese:
    case SystemLanguage::Russian:
        return "Assets/Game/GameRes/Fonts/ja_font.asset";
    case SystemLanguage::Korean:
        return "Assets/Game/GameRes/Fonts/ko_font.asset";
    case SystemLanguage::Thai:
        return "Assets/Game/GameRes/Fonts/th_font.asset";
    case SystemLanguage::Turkish:
        return "Assets/Game/GameRes/Fonts/tr_font.asset";
    case SystemLanguage::Vietnamese:
        return "Assets/Game/GameRes/Fonts/vi_font.asset";
    case SystemLanguage::Hindi:
        return "Assets/Game/GameRes/Fonts/hi_font.asset";
    default:
        return {};
    }
}

// The prefix is not part of the map key, so a call with a second prefix replaces the entries of
// the same suffix. Variants stored before a failing suffix stay in the map, and the order of
// SUFFIX_LIST decides which ones those are.
void I18N::InitMaterials(std::string_view prefix) {
    if (prefix.empty()) return;
    for (std::string_view suffix : SUFFIX_LIST) {
        if (suffix.empty()) continue;
        const std::string path =
            std::string(FONT_FOLDER) + std::string(prefix) + std::string(suffix) + ".mat";
        if (!AssetLoader::IsExistPath(path)) return;
        const auto* material = AssetLoader::LoadAsset<engine::Material>(path);
        if (!material) return;
        mNameMaterials[std::string(suffix)] = material;
    }
}

const engine::Material* I18N::MaterialFor(std::string_view sharedMaterialName) const {
    constexpr std::size_t FONT_PREFIX_LENGTH = 8; // "en_font_"
    // substr throws when its start lies past the end, so shorter names leave here. A name of
    // exactly 8 characters gives an empty suffix, which InitMaterials never stores.
    if (sharedMaterialName.size() < FONT_PREFIX_LENGTH) return nullptr;
    // "ja_font_title_material" is looked up as "title_material". The map's std::less<> allows the
    // search by view without building a string.
    const auto it = mNameMaterials.find(sharedMaterialName.substr(FONT_PREFIX_LENGTH));
    return it == mNameMaterials.end() ? nullptr : it->second;
}

void I18N::RefreshMaterial(engine::TextGraphic* text, std::string_view sharedMaterialName) const {
    if (!text) return;
    if (const engine::Material* material = MaterialFor(sharedMaterialName))
        text->SetFontSharedMaterial(material);
}

} // namespace merrowin
