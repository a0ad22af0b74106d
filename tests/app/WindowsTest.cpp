// Every shipped prefab instantiates, and every registered window's view binds its prefab.
#include "../../app/merrowin/gallery/Windows.h"

#include "../../app/merrowin/gallery/Gallery.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/assets/AssetBundleManager.h"
#include "engine/assets/PrefabAsset.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/PoolManager.h"
#include "framework/UIAssetPathConfig.h"
#include "support/TableContent.h"
#include "support/TempDir.h"
#include "tables/TableManager.h"
#include "ui/framework/UIWindowRegistry.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace fs = std::filesystem;
using namespace merrowin;

namespace {

// Both folders come from the build's definitions: assets are loaded from the first, and the second
// holds the sources that say which prefabs must exist.
const fs::path ASSETS = MERROWIN_ASSET_DIR;
const fs::path SOURCES = fs::path(MERROWIN_SOURCE_DIR) / "content/ui";

// Lists the prefab sources under the paths the game loads them by:
// Prefabs/UI/prefab_common_float_tips.prefab below content/ui becomes
// Assets/Game/GameRes/Prefabs/UI/prefab_common_float_tips.prefab. generic_string keeps forward
// slashes on every platform, which those paths need to match.
std::vector<std::string> ShippedPrefabs() {
    std::vector<std::string> paths;
    for (const auto& entry : fs::recursive_directory_iterator(SOURCES / "Prefabs"))
        if (entry.path().extension() == ".prefab")
            paths.push_back("Assets/Game/GameRes/" + fs::relative(entry.path(), SOURCES).generic_string());
    // Directory iteration has no specified order; sorting makes the tests visit the prefabs alike
    // on every run.
    std::sort(paths.begin(), paths.end());
    return paths;
}

// Points the shared asset manager at the built assets for one test. The old root is read before it
// is replaced and put back in TearDown, which also runs after a failed assertion, so later tests
// find the manager as it was.
class WindowsTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto& assets = engine::AssetBundleManager::Instance();
        mOldRoot = assets.GetAssetRoot();
        assets.SetAssetRoot(ASSETS);
    }
    void TearDown() override { engine::AssetBundleManager::Instance().SetAssetRoot(mOldRoot); }
    fs::path mOldRoot;
};

TEST_F(WindowsTest, EveryShippedPrefabInstantiatesWithItsSprites) {
    engine::Engine engine;
    const auto prefabs = ShippedPrefabs();
    // An empty list would let the loop below pass without checking anything.
    ASSERT_FALSE(prefabs.empty());
    auto& assets = engine::AssetBundleManager::Instance();
    for (const std::string& path : prefabs) {
        SCOPED_TRACE(path);
        engine::AssetRequest* request = assets.LoadAsset(path, engine::AssetType::Of<engine::PrefabAsset>());
        const auto* prefab = request->GetAsset<engine::PrefabAsset>();
        ASSERT_NE(prefab, nullptr) << request->Error();
        engine::GameObject& copy = prefab->Instantiate();
        // The copy is named after the file without its extension: prefab_common_float_tips.prefab
        // gives "prefab_common_float_tips(Clone)".
        EXPECT_EQ(copy.Name(), fs::path(path).stem().string() + "(Clone)");
        EXPECT_NE(engine::RectTransform::Of(copy.GetTransform()), nullptr);
        // Every image names a sprite the atlases hold, drawn from its PNG.
        for (const engine::Image* image : copy.GetComponentsInChildren<engine::Image>(true)) {
            // An image may have no sprite, which leaves no file to check.
            if (!image->GetSprite()) continue;
            EXPECT_TRUE(fs::is_regular_file(image->GetSprite()->ImageFile())) << image->GetSprite()->Name();
        }
        // The prefab was obtained through this request, so the release waits until the checks are
        // done.
        assets.Release(request);
    }
}

TEST_F(WindowsTest, EveryRegisteredWindowBindsItsPrefab) {
    engine::Engine engine;
    // The item widgets show rows of the item table; the bubbles read the card packs of the global row.
    test::LoadTablesFromJson({{"globalconfig", {{{"VipDailyCoins", "[[1,100]]"}}}},
                              {"item",
                               {{{"Id", 2},
                                 {"ItemType", 2},
                                 {"ItemName", "undo"},
                                 {"ItemImage", "ui_item_undo"},
                                 {"EffectType", 0},
                                 {"Value1", 0},
                                 {"Price", 0},
                                 {"Price1", 0}}}}});
    // A registry of this test's own, filled by the gallery; the second loop below walks the shared
    // one instead.
    engine::ViewRegistry registry;
    app::RegisterWindows(registry);
    ASSERT_GT(registry.Count(), 0u);
    const auto prefabs = ShippedPrefabs();
    engine::GameObject& canvas = engine::GameObject::Create("Canvas");
    canvas.AddComponent<engine::Canvas>();
    canvas.AddComponent<engine::RectTransform>();
    for (const engine::ViewEntry* entry : registry.Entries()) {
        SCOPED_TRACE(entry->name);
        // Checked before opening and without ending the test, so a missing source is reported by
        // its path even if the opening then fails.
        EXPECT_NE(std::find(prefabs.begin(), prefabs.end(), entry->prefabPath), prefabs.end())
            << "no source in content/ui for " << entry->prefabPath;
        engine::UIView& view = app::WindowOpener::Open(*entry, canvas);
        EXPECT_TRUE(view.IsBound());
        // An opened window bears its entry's name, not the "(Clone)" name a bare Instantiate
        // gives.
        EXPECT_EQ(view.GetGameObject().Name(), entry->name);
        // Showing arguments is optional for an entry. The same set goes to each view that takes
        // them, so it carries the keys of several kinds of window at once.
        if (entry->showArgs)
            entry->showArgs(
                view, {{"title", "T"}, {"content", "C"}, {"text", "X"}, {"count", 3}, {"rewards", {{2, 3}}}});
    }
    // The game's window classes whose layouts ship bind them too (their gallery arguments need a booted
    // game: the gallery's run test shows each).
    for (const engine::ViewEntry* entry : engine::ViewRegistry::Instance().Entries()) {
        // A class whose layout has no source here is passed over before Open, which would have no
        // prefab to bind.
        if (std::find(prefabs.begin(), prefabs.end(), entry->prefabPath) == prefabs.end()) continue;
        SCOPED_TRACE(entry->name);
        engine::UIView& view = app::WindowOpener::Open(*entry, canvas);
        EXPECT_TRUE(view.IsBound());
    }
    // The tables loaded above are shared by the whole program, so they are dropped here and do not
    // reach the next test.
    TableManager::Unload();
}

// Windows are made from the registry of classes; where their templates live is content. Every
// registered window has its row, with the path it is registered with, and every row a window.
TEST(WindowPathTable, EveryRegisteredWindowHasItsRowAndEveryRowAWindow) {
    // Read from the source tree and not through the asset manager, so this test needs neither the
    // fixture nor an engine.
    const UIAssetPathConfig table = ParseUIAssetPathConfig(
        test::ReadFile(fs::path(MERROWIN_SOURCE_DIR) / "content/configs/UIAssetPathConfig.json"));
    const auto& windows = UIWindowRegistry::Instance().Entries();
    ASSERT_FALSE(windows.empty());
    // The first direction: a window without a row, or with a row holding another path, fails here
    // under its class name.
    for (const auto& [name, entry] : windows) {
        SCOPED_TRACE(name);
        EXPECT_EQ(table.GetUIPathByClassName(name), entry.prefabPath)
            << "content/configs/UIAssetPathConfig.json needs the row of this window";
    }
    // The other direction catches a row left behind after its class was renamed or removed, which
    // the loop above cannot see.
    for (const UIPathPair& row : table.pathList)
        EXPECT_TRUE(windows.contains(row.uiBaseClassName)) << row.uiBaseClassName << " is no window class";
}

TEST_F(WindowsTest, APrefabSourceIsPooledWhereThePoolsTakeIt) {
    engine::TestEngine engine;
    // The window manager takes its toasts from a pool of two.
    const std::string toast = "Assets/Game/GameRes/Prefabs/UI/prefab_common_float_tips.prefab";
    PoolManager& pools = *PoolManager::Instance();
    engine::GameObject* first = pools.Take(toast, 2);
    ASSERT_NE(first, nullptr);
    // Fatal, because the next line follows this pointer.
    ASSERT_NE(first->GetTransform().Find("msgText"), nullptr);
    // The toast is changed as in real use before it goes back, so the pool is tried with a used
    // object.
    first->GetTransform().Find("msgText")->GetGameObject().GetComponent<engine::FontText>()->SetText("one");
    ASSERT_TRUE(pools.Return(toast, *first));
    EXPECT_EQ(pools.GetCachedItemCount(toast), 1);
    // Comparing addresses proves reuse: a fresh copy would have the right name and children too,
    // but not be the same object.
    EXPECT_EQ(pools.Take(toast, 2), first); // the same toast again, not a new copy
}

TEST_F(WindowsTest, AViewMissingAChildFailsWithThePrefabAndTheChild) {
    engine::Engine engine;
    engine::GameObject& canvas = engine::GameObject::Create("Canvas");
    // The item widget's view against the toast's prefab, which has no icon.
    engine::ViewRegistry widgets;
    app::RegisterWidgets(widgets);
    // A copy of the entry, so the wrong prefab path set next stays out of the registry. Taking a
    // real view with a foreign prefab makes the binding fail at a known child.
    engine::ViewEntry entry = *widgets.Find("CommonItem1");
    entry.prefabPath = "Assets/Game/GameRes/Prefabs/UI/prefab_common_float_tips.prefab";
    try {
        app::WindowOpener::Open(entry, canvas);
        // Reached only if the window opened in spite of the missing child.
        FAIL();
    } catch (const app::GalleryError& error) {
        // The whole text is compared, so the window, the prefab and the child must all be named,
        // in this order.
        EXPECT_STREQ(error.what(),
                     "window CommonItem1: Assets/Game/GameRes/Prefabs/UI/prefab_common_float_tips.prefab: "
                     "child 'icon' is missing");
    }
}

} // namespace
