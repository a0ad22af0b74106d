#pragma once

#include "framework/Singleton.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace merrowin {

namespace engine {
class Material;
class TextGraphic;
} // namespace engine
class FontAsset;
struct Tab_I18n;

// The languages a device reports; those without a text column read English.
enum class SystemLanguage {
    English,
    French,
    German,
    Indonesian,
    Italian,
    Japanese,
    Korean,
    Portuguese,
    Russian,
    Spanish,
    Thai,
    Turkish,
    Vietnamese,
    Hindi,
    Chinese,
    Unknown,
};

// Texts by key in the device's language, and the game's text font with the one fallback font for the
// scripts the main font lacks.
class I18N : public Singleton<I18N> {
public:
    static constexpr std::string_view FONT_FOLDER = "Assets/Game/GameRes/Fonts/";
    static constexpr std::string_view EN_FONT_PATH = "Assets/Game/GameRes/Fonts/en_font.asset";
    // The material variants of a font, by the suffix after its prefix ("en_font_").
    static const std::vector<std::string_view> SUFFIX_LIST;

    using Param = std::vector<std::pair<std::string, std::string>>;

    // Loads the font, its materials and the language's fallback font; once, by the main scene.
    void Init() override;

    // The text of a key in the system language: the key trimmed of blanks and line breaks when the
    // table has no row for it; "\n" pairs in the text become line breaks.
    static std::string T(std::string_view i18NCode);
    // The same with every "%name%" of the pairs filled in. Filled in one pass over the text, so a
    // value that holds a placeholder itself (a player's name, say) is shown as it is.
    static std::string T(std::string_view i18NKey, const Param& param);

    // The device's language: the one pinned by SetSystemLanguage, else the environment's locale.
    static SystemLanguage GetSystemLanguage();
    // Pins the language (tests, the debug console); none goes back to the device's.
    static void SetSystemLanguage(std::optional<SystemLanguage> language);
    // The locale name's language ("ru_RU.UTF-8" → Russian); Unknown for anything else.
    static SystemLanguage LanguageOfLocale(std::string_view locale);
    // The row's column for a language (En for the languages without one).
    static const std::string& ColumnOf(const Tab_I18n& row, SystemLanguage language);
    // The fallback font path of a language; empty for those that need none.
    static std::string_view FallbackFontOf(SystemLanguage language);

    // The material variants of a font: "Assets/Game/GameRes/Fonts/" + prefix + suffix + ".mat" for
    // each suffix in order, up to the first that does not load.
    void InitMaterials(std::string_view prefix);
    // The loaded variant matching a material name's suffix after its 8-letter font prefix; null when
    // there is none (then a text keeps its material).
    const engine::Material* MaterialFor(std::string_view sharedMaterialName) const;
    // Gives the text the loaded variant matching that material name (MaterialFor); a missing text,
    // a name shorter than the prefix or an unknown suffix change nothing.
    void RefreshMaterial(engine::TextGraphic* text, std::string_view sharedMaterialName) const;

    FontAsset* GetFontAsset() const { return mFontAsset; }
    const std::map<std::string, const engine::Material*, std::less<>>& NameMaterials() const {
        return mNameMaterials;
    }

private:
    friend class Singleton<I18N>;
    I18N() = default;

    FontAsset* mFontAsset = nullptr;
    std::map<std::string, const engine::Material*, std::less<>> mNameMaterials;
};

} // namespace merrowin
