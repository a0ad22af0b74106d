/*
 * Checks how sprites, atlases and other assets are found, cached and delivered, and how the table
 * of window prefab paths is read and edited. Atlases are registered once with the engine's bundle
 * manager; lookups then go through AssetLoader and leave what they load in ResPool, which keeps it
 * between tests. Asynchronous loads deliver their results on an engine frame, so those tests check
 * that nothing has arrived, step the frame, then check again. The path table and naming tests need
 * neither engine nor atlases.
 */
#include "framework/AssetLoader.h"

#include "engine/Engine.h"
#include "engine/Log.h"
#include "framework/BatchAssetLoader.h"
#include "framework/Res.h"
#include "framework/ResPool.h"
#include "framework/UIAssetPathConfig.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

using namespace merrowin;
using engine::AssetBundleManager;
using engine::LogLevel;
using engine::ScopedLogCapture;
using engine::Sprite;
using engine::SpriteAtlas;

namespace {

// Builds an atlas whose sprites differ by name alone, so tests identify a sprite by its name or by
// the atlas that owns its pointer. An empty list gives a valid atlas with no sprites.
std::shared_ptr<SpriteAtlas> AtlasOf(std::initializer_list<const char*> names) {
    std::vector<Sprite> sprites;
    for (const char* name : names)
        sprites.emplace_back(name, glm::vec2{16, 16}, glm::vec4{1, 1, 1, 1});
    return std::make_shared<SpriteAtlas>(std::move(sprites));
}

// The common atlases are cached in ResPool for the whole run, so every test sees this one set.
class AssetLoaderTest : public ::testing::Test {
protected:
    // Runs once for the suite, before the first test. Registering per test would not help, because
    // atlases already in ResPool would go on being served from there.
    static void SetUpTestSuite() {
        auto& manager = AssetBundleManager::Instance();
        // ui_coin_3 is put into three atlases on purpose: common, pass and the shop test atlas.
        // That makes the search order visible.
        manager.Register(std::string(MerrowinConst::Res::ATLAS_COMMON), AtlasOf({"ui_coin_3", "avatar_2"}));
        manager.Register(std::string(MerrowinConst::Res::ATLAS_PASS), AtlasOf({"pass_star", "ui_coin_3"}));
        // atlas_tiles_1 and atlas_background do not exist: skipped.
        manager.Register(std::string(MerrowinConst::Res::ATLAS_BALLOON), AtlasOf({"profile_frame4"}));
        manager.Register(std::string(MerrowinConst::Res::ATLAS_LEVELRACE),
                         AtlasOf({"profile_badge1", "raceflag"}));
        // This atlas is not among the common ones, so shop_only can be found just by naming it.
        manager.Register("Assets/Game/GameRes/Atlas/atlas_shop_test.spriteatlas",
                         AtlasOf({"shop_only", "ui_coin_3"}));
    }

    // Built anew for each test; asynchronous loads complete when its frames are stepped.
    engine::TestEngine engine;
};

} // namespace

TEST_F(AssetLoaderTest, LoadSpriteSearchesTheNamedAtlasThenTheCommonOnes) {
    const Sprite* fromNamed =
        AssetLoader::LoadSprite("ui_coin_3", "Assets/Game/GameRes/Atlas/atlas_shop_test.spriteatlas");
    ASSERT_NE(fromNamed, nullptr);
    // Compares pointers, not names, because a ui_coin_3 from a common atlas would carry the same
    // name.
    EXPECT_EQ(fromNamed, ResPool::Get<SpriteAtlas>("Assets/Game/GameRes/Atlas/atlas_shop_test.spriteatlas")
                             ->GetSprite("ui_coin_3"));

    // The shop atlas has no pass_star, so the search falls through to the common atlases. The
    // ".png" ending is dropped before the lookup.
    const Sprite* common =
        AssetLoader::LoadSprite("pass_star.png", "Assets/Game/GameRes/Atlas/atlas_shop_test.spriteatlas");
    ASSERT_NE(common, nullptr);
    EXPECT_EQ(common->Name(), "pass_star");
    // Same name in two common atlases: the first in order wins.
    EXPECT_EQ(AssetLoader::LoadSprite("ui_coin_3"),
              ResPool::Get<SpriteAtlas>(MerrowinConst::Res::ATLAS_COMMON)->GetSprite("ui_coin_3"));
    // Both occurrences go, turning "race.pngflag.png" into "raceflag", which sits in the level
    // race atlas.
    EXPECT_NE(AssetLoader::LoadSprite("race.pngflag.png"), nullptr); // ".png" removed wherever it stands
    EXPECT_NE(AssetLoader::LoadSprite("shop_only", "Assets/Game/GameRes/Atlas/atlas_shop_test.spriteatlas"),
              nullptr);
    // The number becomes part of the sprite name: 2 finds avatar_2, 4 finds profile_frame4 and 1
    // finds profile_badge1. The three lie in different common atlases, so no atlas needs to be
    // named.
    EXPECT_NE(AssetLoader::GetAvatarSprite(2), nullptr);
    EXPECT_NE(AssetLoader::GetAvatarFrameSprite(4), nullptr);
    EXPECT_NE(AssetLoader::GetAvatarBadgeSprite(1), nullptr);
}

TEST_F(AssetLoaderTest, SpriteFoundNowhereGivesNullAndOneErrorLine) {
    ScopedLogCapture capture;
    EXPECT_EQ(
        AssetLoader::LoadSprite("no_such_sprite.png", "Assets/Game/GameRes/Atlas/atlas_missing.spriteatlas"),
        nullptr);
    // One line for the whole search: neither the missing named atlas nor the absent common ones
    // add a line of their own.
    ASSERT_EQ(capture.Lines().size(), 1u);
    EXPECT_EQ(capture.Lines()[0].level, LogLevel::Error);
    // The message carries the name as searched, with ".png" already removed.
    EXPECT_EQ(capture.Lines()[0].text, "没有找到名为no_such_sprite的图片...");
}

TEST_F(AssetLoaderTest, PreloadCallsBackAtOnceWhenCachedLaterOtherwiseNeverForNothing) {
    // The search stops at the pass atlas, where the sprite is found, so the other two atlases of
    // the preload list must be put into the pool by hand. With all four cached, the callback comes
    // inside the call, before any frame.
    AssetLoader::LoadSprite("pass_star"); // caches atlas_common and atlas_pass on the way
    ResPool::Push(MerrowinConst::Res::ATLAS_TILES_1, AtlasOf({}));
    ResPool::Push(MerrowinConst::Res::ATLAS_BACKGROUND, AtlasOf({}));
    int calls = 0;
    AssetLoader::PreloadSpriteAtlas([&] { ++calls; }, AssetLoader::AtlasSpritesPreload);
    EXPECT_EQ(calls, 1);

    // An empty list does not count as already loaded: the callback is not called at once, nor on a
    // later frame.
    AssetLoader::PreloadSpriteAtlas([&] { ++calls; }, {});
    engine.Frames(2);
    EXPECT_EQ(calls, 1);

    // A missing atlas is stored as an empty entry and still counted.
    const std::string fresh = "Assets/Game/GameRes/Atlas/atlas_preload_test.spriteatlas";
    // A path no other test touches, so it cannot be in ResPool yet and the load has to wait for a
    // frame.
    AssetBundleManager::Instance().Register(fresh, AtlasOf({"late"}));
    AssetLoader::PreloadSpriteAtlas([&] { ++calls; },
                                    {fresh, "Assets/Game/GameRes/Atlas/atlas_gone.spriteatlas"});
    EXPECT_EQ(calls, 1);
    // One frame settles both paths. Were the missing atlas not counted, the callback would wait
    // for it forever.
    engine.Frame();
    EXPECT_EQ(calls, 2);
    EXPECT_NE(ResPool::Get<SpriteAtlas>(fresh), nullptr);
}

TEST_F(AssetLoaderTest, LoadsByPathThroughTheManager) {
    test::TempDir root;
    root.Write("Assets/Game/GameRes/Texts/t.json", "[1]");
    // The manager is a singleton, so this root stays in force until the reset at the end of the
    // test; the temporary folder is removed when the test returns.
    AssetBundleManager::Instance().SetAssetRoot(root.Path());

    EXPECT_TRUE(AssetLoader::IsExistPath("Assets/Game/GameRes/Texts/t.json"));
    EXPECT_FALSE(AssetLoader::IsExistPath("Assets/Game/GameRes/Texts/u.json"));
    const auto* text = AssetLoader::LoadAsset<engine::TextAsset>("Assets/Game/GameRes/Texts/t.json");
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->Text(), "[1]");
    // The file exists but is a text asset; asking for another type gives null, not a wrongly typed
    // object.
    EXPECT_EQ(AssetLoader::LoadAsset<SpriteAtlas>("Assets/Game/GameRes/Texts/t.json"), nullptr);

    std::vector<std::string> seen;
    AssetLoader::LoadAssetAsync<engine::TextAsset>(
        "Assets/Game/GameRes/Texts/t.json",
        [&](engine::TextAsset* asset) { seen.push_back(asset ? asset->Text() : "null"); });
    // A missing file still calls back, with null, so a caller waiting for the answer is not left
    // hanging.
    AssetLoader::LoadAssetAsync<engine::TextAsset>(
        "Assets/Game/GameRes/Texts/u.json",
        [&](engine::TextAsset* asset) { seen.push_back(asset ? asset->Text() : "null"); });
    // A null callback is accepted: the load runs and adds nothing to `seen`.
    AssetLoader::LoadAssetAsync("Assets/Game/GameRes/Texts/t.json", engine::AssetType::Any(), nullptr);
    // Even the failed load does not answer inside the call. Both answers come on the next frame,
    // in the order of the requests.
    EXPECT_TRUE(seen.empty());
    engine.Frame();
    EXPECT_EQ(seen, (std::vector<std::string>{"[1]", "null"}));

    // This form returns the request itself, and the caller gives it back through UnloadAsset. The
    // live count is taken after the request exists, so releasing it must lower the count by
    // exactly one.
    engine::AssetRequest* request =
        AssetLoader::LoadAsset("Assets/Game/GameRes/Texts/t.json", engine::AssetType::Any());
    const size_t live = AssetBundleManager::Instance().LiveRequestCount();
    AssetLoader::UnloadAsset(request);
    EXPECT_EQ(AssetBundleManager::Instance().LiveRequestCount(), live - 1);
    AssetBundleManager::Instance().SetAssetRoot({});
}

TEST_F(AssetLoaderTest, BatchReportsProgressEachAssetAndTheEnd) {
    // Two registered atlases and one absent, with the absent one last so that the final progress
    // step depends on a failed load.
    const std::vector<std::string> paths{"Assets/Game/GameRes/Atlas/atlas_shop_test.spriteatlas",
                                         std::string(MerrowinConst::Res::ATLAS_COMMON),
                                         "Assets/Game/GameRes/Atlas/atlas_absent.spriteatlas"};
    std::vector<float> progress;
    std::vector<std::string> assets;
    int completed = 0;
    {
        BatchAssetLoader loader;
        // The callbacks are attached after LoadAsync has started the batch. That works because
        // nothing is reported before the next frame.
        loader.LoadAsync(paths)
            .SetOnProgress([&](float value) { progress.push_back(value); })
            .SetAssetLoadComplete([&](const std::string& path, const std::shared_ptr<engine::Asset>& asset) {
                assets.push_back(path + (asset ? "" : " (missing)"));
            })
            .SetOnComplete([&] { ++completed; });
    } // the batch outlives its loader object
    EXPECT_TRUE(progress.empty());
    engine.Frames(2);
    // Each asset moves the progress by a third, and the missing one counts like the others, so the
    // batch still reaches 1.
    EXPECT_EQ(progress, (std::vector<float>{1.0f / 3.0f, 2.0f / 3.0f, 1.0f}));
    EXPECT_EQ(assets.back(), paths[2] + " (missing)");
    EXPECT_EQ(completed, 1);

    // An empty batch does not report completion, so code that waits for the callback must handle
    // an empty list itself.
    BatchAssetLoader empty;
    empty.LoadAsync({}).SetOnComplete([&] { ++completed; });
    engine.Frames(2);
    EXPECT_EQ(completed, 1);
}

// Traces six calls down to two rows. The second ShopView replaces the path of the first; StoreView
// then matches that path and takes over the row's name; MenuView matches nothing and is appended.
// The last two have an empty name or an empty path and are ignored.
TEST(UIAssetPathConfig, AddUpdatesByClassNameThenByPathElseAppends) {
    UIAssetPathConfig config;
    config.AddUIPath({"ShopView", "Assets/Game/GameRes/Prefabs/UI/ShopView.prefab"});
    config.AddUIPath({"ShopView", "Assets/Game/GameRes/Prefabs/UI/ShopViewNew.prefab"});
    config.AddUIPath({"StoreView", "Assets/Game/GameRes/Prefabs/UI/ShopViewNew.prefab"});
    config.AddUIPath({"MenuView", "Assets/Game/GameRes/Prefabs/UI/MenuView.prefab"});
    config.AddUIPath({"", "Assets/Game/GameRes/Prefabs/UI/X.prefab"});
    config.AddUIPath({"XView", ""});
    // The renamed row keeps its place at the front, so the order is that of first insertion.
    EXPECT_EQ(config.pathList,
              (std::vector<UIPathPair>{{"StoreView", "Assets/Game/GameRes/Prefabs/UI/ShopViewNew.prefab"},
                                       {"MenuView", "Assets/Game/GameRes/Prefabs/UI/MenuView.prefab"}}));
    EXPECT_EQ(config.GetUIPathByClassName("MenuView"), "Assets/Game/GameRes/Prefabs/UI/MenuView.prefab");
    // Names are compared with case, and an unknown or empty name gives an empty path instead of an
    // error.
    EXPECT_EQ(config.GetUIPathByClassName("menuview"), "");
    EXPECT_EQ(config.GetUIPathByClassName(""), "");
}

TEST(UIAssetPathConfig, TheFileReadsItsRowsAndRefusesWhatIsNoPathTable) {
    const UIAssetPathConfig config = ParseUIAssetPathConfig(
        R"({"pathList": [{"uiBaseClassName": "Vantorel.UI.ShopView", "uiPrefabPath": "Assets/A.prefab"},
                         {"uiBaseClassName": "Vantorel.UI.MenuView", "uiPrefabPath": "Assets/B.prefab"}]})");
    EXPECT_EQ(config.pathList, (std::vector<UIPathPair>{{"Vantorel.UI.ShopView", "Assets/A.prefab"},
                                                        {"Vantorel.UI.MenuView", "Assets/B.prefab"}}));
    // A table without rows is valid; what gets refused is a missing or wrongly typed list.
    EXPECT_TRUE(ParseUIAssetPathConfig(R"({"pathList": []})").pathList.empty());

    // Each text is paired with a fragment its error must contain. The row errors name the row by
    // its index from 0, so the duplicate in the last case is reported at pathList[1], the second
    // of the two.
    const std::pair<const char*, const char*> bad[] = {
        {"[", "not JSON"},
        {R"([])", "a \"pathList\" array"},
        {R"({"pathList": {}})", "a \"pathList\" array"},
        {R"({"pathList": [], "extra": 1})", "unknown field \"extra\""},
        {R"({"pathList": [{"uiBaseClassName": "A"}]})", "pathList[0]: expected"},
        {R"({"pathList": [{"uiBaseClassName": "A", "uiPrefabPath": 3}]})", "pathList[0]: expected"},
        {R"({"pathList": [{"uiBaseClassName": "A", "uiPrefabPath": "p", "x": 1}]})", "pathList[0]: expected"},
        {R"({"pathList": [{"uiBaseClassName": "", "uiPrefabPath": "p"}]})", "pathList[0]: an empty"},
        {R"({"pathList": [{"uiBaseClassName": "A", "uiPrefabPath": "p"},
                          {"uiBaseClassName": "A", "uiPrefabPath": "q"}]})",
         "pathList[1]: A has a row already"},
    };
    for (const auto& [text, message] : bad) {
        SCOPED_TRACE(text);
        try {
            ParseUIAssetPathConfig(text);
            // Reached just when the parser returns without throwing. An exception of another type
            // is not caught here and fails the test as well.
            ADD_FAILURE() << "accepted";
        } catch (const UIAssetPathConfigError& error) {
            // Searches for a fragment, so the rest of the message may be reworded freely.
            EXPECT_NE(std::string(error.what()).find(message), std::string::npos) << error.what();
        }
    }
}

// For most constants the path is the constant's name in lower case, with its prefix choosing the
// folder and extension. The names pinned one by one below include those that keep capitals.
TEST(Res, PathsFollowTheNamingRule) {
    namespace Res = MerrowinConst::Res;
    EXPECT_EQ(Res::ATLAS_COMMON, "Assets/Game/GameRes/Atlas/atlas_common.spriteatlas");
    EXPECT_EQ(Res::PREFAB_COIN, "Assets/Game/GameRes/Prefabs/UI/prefab_coin.prefab");
    EXPECT_EQ(Res::SOUND_UI_CLICK, "Assets/Game/GameRes/Audios/sound_ui_click.wav");
    // The upper-case extension is deliberate in this check: on a file system that tells case
    // apart, ".wav" would be another file.
    EXPECT_EQ(Res::SOUND_UI_CROWN, "Assets/Game/GameRes/Audios/sound_ui_crown.WAV");
    EXPECT_EQ(Res::MUSIC_BG_MAIN, "Assets/Game/GameRes/Audios/music_bg_main.mp3");
    EXPECT_EQ(Res::PREFAB_VFX_VEHICLE_HIT,
              "Assets/Game/GameRes/Prefabs/Particle/prefab_vfx_vehicle_hit.prefab");
    EXPECT_EQ(Res::UIMANAGER, "Assets/Game/GameRes/Prefabs/UI/UIManager.prefab");
    EXPECT_EQ(Res::MERROWINTABLE, "Assets/Game/GameRes/Texts/TableBytes/MerrowinTable.bytes");
    EXPECT_EQ(Res::UIASSETPATHCONFIG, "Assets/Game/GameRes/Configs/UIAssetPathConfig.asset");
    EXPECT_EQ(AssetLoader::AtlasSpritesPreload.size(), 4u);
    EXPECT_EQ(AssetLoader::AtlasSprites[5], Res::ATLAS_LEVELRACE);
}
