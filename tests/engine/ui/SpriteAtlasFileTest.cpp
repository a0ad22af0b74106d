/*
 * Checks the pieces that turn loose art into a sprite atlas: the size read from an SVG's text, the
 * sidecar that gives a sprite's slice border, and the index that lists an atlas's sprites. The
 * first two work on strings alone. The last test writes index files into a temporary asset root
 * and loads them through AssetBundleManager, so it covers WriteIndex and the loading together.
 */
#include "engine/ui/prefab/SpriteAtlasFile.h"

#include "engine/assets/AssetBundleManager.h"
#include "engine/assets/Sprite.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <unistd.h>

namespace merrowin::engine::atlas {
namespace {

// Width and height may be fractional and may end in "px". A viewBox alone does not count as a size
// and throws, as does text without an svg element.
TEST(SpriteAtlasFileTest, ReadsTheSizeOfAnSvg) {
    EXPECT_EQ(
        ReadSvgSize(
            R"(<?xml version="1.0"?><svg xmlns="http://www.w3.org/2000/svg" width="240" height="112.5px">)",
            "a.svg"),
        glm::vec2(240, 112.5f));
    EXPECT_THROW(ReadSvgSize(R"(<svg viewBox="0 0 10 10">)", "b.svg"), AtlasFileError);
    EXPECT_THROW(ReadSvgSize("no svg here", "c.svg"), AtlasFileError);
}

// The border vector is ordered left, bottom, right, top whatever order the keys have, and an edge
// that is left out is 0.
TEST(SpriteAtlasFileTest, ReadsASidecarAndRefusesABorderWiderThanTheSprite) {
    EXPECT_EQ(ReadSliceSidecar(R"({"border": {"left": 10, "bottom": 4, "right": 12, "top": 6}})", "p.json",
                               {64, 64}),
              glm::vec4(10, 4, 12, 6));
    EXPECT_EQ(ReadSliceSidecar(R"({"border": {"left": 8}})", "p.json", {64, 64}), glm::vec4(8, 0, 0, 0));
    // In the first text each edge fits into the 64 wide sprite, but 40 + 40 = 80 does not. The
    // others have a misspelt edge, a negative edge, an array for the object, a wrong outer key and
    // cut-off JSON.
    for (const char* bad :
         {R"({"border": {"left": 40, "right": 40}})", R"({"border": {"lef": 4}})",
          R"({"border": {"top": -1}})", R"({"border": [1, 2, 3, 4]})", R"({"borders": {}})", "{"}) {
        try {
            ReadSliceSidecar(bad, "art/atlas_common/p.json", {64, 64});
            // This records the failure without ending the test, so the remaining texts are still
            // tried.
            ADD_FAILURE() << bad;
        } catch (const AtlasFileError& error) {
            EXPECT_NE(std::string(error.what()).find("art/atlas_common/p.json"), std::string::npos);
        }
    }
}

TEST(SpriteAtlasFileTest, TheAssetLayerLoadsAnIndexAsAnAtlasOfImages) {
    namespace fs = std::filesystem;
    // The process id keeps test processes that run at the same time out of each other's directory.
    const fs::path root = fs::path(testing::TempDir()) / ("atlas_file_test-" + std::to_string(::getpid()));
    fs::create_directories(root / "Assets/Game/GameRes/Atlas");
    const std::vector<Entry> entries = {{"ui_panel", "atlas_t/ui_panel.png", {176, 176}, {64, 64, 64, 64}},
                                        {"ui_icon", "atlas_t/ui_icon.png", {128, 128}, {0, 0, 0, 0}}};
    // The stream is a temporary that closes at the end of the statement, so the file is complete
    // before the manager reads it.
    std::ofstream(root / "Assets/Game/GameRes/Atlas/atlas_t.spriteatlas") << WriteIndex(entries);
    std::ofstream(root / "Assets/Game/GameRes/Atlas/atlas_bad.spriteatlas")
        << R"({"sprites": [{"name": 3}]})";

    AssetBundleManager manager;
    manager.SetAssetRoot(root);
    AssetRequest* request =
        manager.LoadAsset("Assets/Game/GameRes/Atlas/atlas_t.spriteatlas", AssetType::Of<SpriteAtlas>());
    const auto* atlas = request->GetAsset<SpriteAtlas>();
    ASSERT_NE(atlas, nullptr);
    const Sprite* panel = atlas->GetSprite("ui_panel");
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->Size(), glm::vec2(176, 176));
    // Image paths in the index are relative to the directory of the index file. No PNG is written
    // here, so loading the atlas must not depend on the images being there.
    EXPECT_EQ(panel->ImageFile(), root / "Assets/Game/GameRes/Atlas/atlas_t/ui_panel.png");
    EXPECT_EQ(panel->Color(), glm::vec4(1, 1, 1, 1));
    EXPECT_EQ(panel->Border(), glm::vec4(64, 64, 64, 64)); // nine-sliced
    EXPECT_FALSE(atlas->GetSprite("ui_icon")->HasBorder());
    manager.Release(request);
    // Sprites are borrowed for the run: the atlas stays after its last request is gone.
    AssetRequest* again =
        manager.LoadAsset("Assets/Game/GameRes/Atlas/atlas_t.spriteatlas", AssetType::Of<SpriteAtlas>());
    EXPECT_EQ(again->GetAsset<SpriteAtlas>(), atlas);
    manager.Release(again);

    AssetRequest* bad =
        manager.LoadAsset("Assets/Game/GameRes/Atlas/atlas_bad.spriteatlas", AssetType::Of<SpriteAtlas>());
    // A failed load still hands back a request, with a null asset and an error that names the
    // file, and it is released like any other.
    EXPECT_EQ(bad->GetAsset(), nullptr);
    EXPECT_NE(bad->Error().find("atlas_bad.spriteatlas"), std::string::npos);
    manager.Release(bad);
    fs::remove_all(root);
}

} // namespace
} // namespace merrowin::engine::atlas
