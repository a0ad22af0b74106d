// Every text key the game asks for has an English text in the language table.
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <regex>
#include <set>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;

// The folder comes from the build as a macro, so the test does not depend on the directory it is
// started in.
const fs::path SOURCE_DIR = MERROWIN_SOURCE_DIR;

// A file that cannot be opened gives an empty string and no error.
std::string Read(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Keys are quoted upper-case words joined by underscores that begin with "UI_".
std::set<std::string> KeysIn(const fs::path& folder, const std::set<std::string>& extensions) {
    // Both quotes must enclose the key, and group 1 leaves them out. A bare "UI_" that is
    // completed at run time does not match, as at least one more character is needed.
    static const std::regex key("\"(UI_[A-Z0-9_]+)\"");
    std::set<std::string> keys;
    if (!fs::exists(folder)) return keys;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (!entry.is_regular_file() || !extensions.contains(entry.path().extension().string())) continue;
        // Kept in a variable because the regex iterators point into it while the loop runs.
        const std::string text = Read(entry.path());
        for (auto it = std::sregex_iterator(text.begin(), text.end(), key); it != std::sregex_iterator();
             ++it)
            keys.insert((*it)[1].str());
    }
    return keys;
}

TEST(TextKeys, EveryKeyOfTheCodeAndThePrefabsHasAnEnglishText) {
    const nlohmann::json rows = nlohmann::json::parse(Read(SOURCE_DIR / "content/tables/i18n.json"));
    // A row whose English text is empty counts as missing, just like a key without a row.
    std::set<std::string> known;
    for (const auto& row : rows)
        if (!row.value("En", std::string()).empty()) known.insert(row.at("Id").get<std::string>());

    std::set<std::string> asked = KeysIn(SOURCE_DIR / "src", {".cpp", ".h"});
    // The layouts name their keys in quotes as well, so the same search serves for them.
    const std::set<std::string> prefabs = KeysIn(SOURCE_DIR / "content/ui", {".json"});
    asked.insert(prefabs.begin(), prefabs.end());
    ASSERT_TRUE(asked.contains("UI_TIPS_NOPARKING")) << "the search found the code's keys";
    for (const std::string& key : asked)
        EXPECT_TRUE(known.contains(key)) << key << " has no English text";
}

} // namespace
