/*
 * Checks the user interface content in two ways: by reading the item table and the common atlas
 * directly, and by running the ui command of merrowin-content through the shell. The direct checks
 * and the first command test use the real source and asset folders, so the common atlas must exist
 * before they run. The other tests build a small content tree in a TempDir, with good and bad
 * parts side by side, and look at the exit status, the error text and the files written.
 */
#include "engine/ui/prefab/SpriteAtlasFile.h"
#include "support/TempDir.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <sys/wait.h>

using merrowin::test::ReadFile;
using merrowin::test::TempDir;

namespace {

namespace fs = std::filesystem;

// There is no field for stdout, which goes to /dev/null. Results are read from stderr and from the
// files the command writes.
struct Result {
    int status;
    std::string err;
};

Result Ui(const TempDir& dir, const std::string& args) {
    const auto err = dir.Path() / "stderr";
    const std::string command =
        "'" MERROWIN_APP_DIR "/merrowin-content' ui " + args + " >/dev/null 2>'" + err.string() + "'";
    const int raw = std::system(command.c_str());
    // The wait status from std::system is unpacked into the exit code. -1 means no normal exit and
    // matches no expected status.
    return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, ReadFile(err)};
}

std::string Quote(const fs::path& path) {
    return "'" + path.string() + "'";
}

// UI holds the sources, such as the SVG drawings and prefabs. RES holds the atlas index and the
// images it names.
const fs::path UI = fs::path(MERROWIN_SOURCE_DIR) / "content/ui";
const fs::path RES = fs::path(MERROWIN_ASSET_DIR) / "Assets/Game/GameRes";

TEST(UiContentTest, EveryItemOfTheItemTableHasAnIconInTheCommonAtlas) {
    const auto items =
        nlohmann::json::parse(ReadFile(fs::path(MERROWIN_SOURCE_DIR) / "content/tables/item.json"));
    const auto index =
        merrowin::engine::atlas::ReadIndex(ReadFile(RES / "Atlas/atlas_common.spriteatlas"), "index");
    // An empty table would let the loop below pass without checking a single item.
    ASSERT_FALSE(items.empty());
    for (const auto& item : items) {
        const std::string sprite = item["ItemImage"].get<std::string>();
        EXPECT_TRUE(fs::is_regular_file(UI / "art/atlas_common" / (sprite + ".svg")))
            << item["Id"] << " " << sprite;
        const auto entry =
            std::find_if(index.begin(), index.end(), [&](const auto& e) { return e.name == sprite; });
        // ASSERT rather than EXPECT, because the next line dereferences the entry.
        ASSERT_NE(entry, index.end()) << sprite;
        // The image path in the index is relative to the folder of the index file.
        EXPECT_TRUE(fs::is_regular_file(RES / "Atlas" / entry->image)) << entry->image;
    }
}

TEST(UiContentTest, TheShippedPrefabsPassTheCheck) {
    TempDir dir;
    const Result result = Ui(dir, "check " + Quote(UI));
    EXPECT_EQ(result.status, 0) << result.err;
}

TEST(UiContentTest, ABadPrefabFailsTheCheckNamingFileAndNode) {
    TempDir dir;
    // The tree has one sprite and one palette colour. Good.prefab uses both, while Bad.prefab asks
    // for a sprite that is not there.
    dir.Write("ui/art/atlas_common/ui_ok.svg", R"(<svg width="10" height="10"></svg>)");
    dir.Write("ui/palette.json", R"({"ink": "#223344"})");
    const fs::path good =
        dir.Write("ui/Prefabs/UI/Good.prefab",
                  R"({"components": [{"type": "image", "sprite": "ui_ok", "color": "ink"}]})");
    dir.Write(
        "ui/Prefabs/UI/Bad.prefab",
        R"({"children": [{"name": "bottom", "children": [{"name": "btnNext", "components": [{"type": "image", "sprite": "ui_gone"}]}]}]})");
    const Result check = Ui(dir, "check " + Quote(dir.Path() / "ui"));
    EXPECT_EQ(check.status, 1);
    // The root node in Bad.prefab has no name, so the node path starts with the file's name, Bad.
    EXPECT_NE(check.err.find("Bad.prefab: node 'Bad/bottom/btnNext': image: missing sprite 'ui_gone'"),
              std::string::npos)
        << check.err;
    // Both prefabs are counted, and the good one adds no problem.
    EXPECT_NE(check.err.find("2 prefabs checked, 1 problems"), std::string::npos) << check.err;

    const fs::path out = dir.Path() / "Bad.out";
    // Converting a single prefab needs --content to find the sprites and the palette. The same
    // missing sprite must stop it before an output file appears.
    const Result bad = Ui(dir, "prefab " + Quote(dir.Path() / "ui/Prefabs/UI/Bad.prefab") + " -o " +
                                   Quote(out) + " --content " + Quote(dir.Path() / "ui"));
    EXPECT_EQ(bad.status, 1);
    EXPECT_FALSE(fs::exists(out));

    const fs::path written = dir.Path() / "Good.out";
    const Result ok =
        Ui(dir, "prefab " + Quote(good) + " -o " + Quote(written) + " --content " + Quote(dir.Path() / "ui"));
    ASSERT_EQ(ok.status, 0) << ok.err;
    // The palette's #223344 gains the opaque alpha ff on the way.
    EXPECT_NE(ReadFile(written).find("#223344ff"), std::string::npos); // palette names resolved
}

TEST(UiContentTest, AnAtlasIndexCarriesTheSidecarBorders) {
    TempDir dir;
    dir.Write("atlas_x/panel.svg", R"(<svg width="64" height="48"></svg>)");
    dir.Write("atlas_x/panel.json", R"({"border": {"left": 20, "bottom": 10, "right": 20, "top": 12}})");
    dir.Write("atlas_x/icon.svg", R"(<svg width="32" height="32"></svg>)");
    const fs::path out = dir.Path() / "atlas_x.spriteatlas";
    ASSERT_EQ(Ui(dir, "atlas " + Quote(dir.Path() / "atlas_x") + " -o " + Quote(out)).status, 0);
    const auto index = merrowin::engine::atlas::ReadIndex(ReadFile(out), "index");
    // Three files give two entries: the JSON sidecar adds its border to panel and is no sprite of
    // its own.
    ASSERT_EQ(index.size(), 2u);
    // panel comes second, after icon, although it was written first.
    EXPECT_EQ(index[1].name, "panel");
    EXPECT_EQ(index[1].image, "atlas_x/panel.png");
    EXPECT_EQ(index[1].size, glm::vec2(64, 48));
    // The vector holds left, bottom, right, top, in that order. Swapping bottom and top would give
    // 12 and 10 here.
    EXPECT_EQ(index[1].border, glm::vec4(20, 10, 20, 12));

    // One stray sidecar fails the whole folder. The output of the first run is still on disk, so
    // its presence says nothing about this run.
    dir.Write("atlas_x/orphan.json", R"({"border": {"left": 1}})");
    const Result orphan = Ui(dir, "atlas " + Quote(dir.Path() / "atlas_x") + " -o " + Quote(out));
    EXPECT_EQ(orphan.status, 1);
    EXPECT_NE(orphan.err.find("orphan.json: a nine-slice sidecar without its SVG"), std::string::npos)
        << orphan.err;
}

} // namespace
