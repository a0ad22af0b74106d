/*
 * Registers assets under their paths and checks that ScriptableObjectManager fetches the current
 * one on each call, leaves no request alive and returns null when the asset is absent or of
 * another type. Both managers are reached through process-wide instances, so the fixture empties
 * the four paths after each test. The last two tests follow the animation assets into the Init
 * calls of their own classes, whose static state outlives a test.
 */
#include "framework/ScriptableObjectManager.h"

#include "engine/Engine.h"
#include "engine/assets/AssetBundleManager.h"
#include "framework/Res.h"
#include "framework/UIAssetPathConfig.h"
#include "gameplay/GamePlayAnimationParam.h"
#include "shell/GameBaseConfig.h"
#include "ui/framework/GameAnimationParam.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>

using namespace merrowin;
using engine::AssetBundleManager;

namespace {

const std::string UI_PATHS(MerrowinConst::Res::UIASSETPATHCONFIG);
const std::string GAMEPLAY(MerrowinConst::Res::GAMEPLAYANIMATIONCONFIG);
const std::string ANIMATION(MerrowinConst::Res::GAMEANIMATIONPARAM);
const std::string SERVERS(ScriptableObjectManager::SERVER_CONFIG_PATH);

class ScriptableObjectManagerTest : public ::testing::Test {
protected:
    // A null registration makes a path count as missing again. Without it an asset from one test
    // would still be found by the next, and the tests that expect null would depend on the run
    // order.
    void TearDown() override {
        for (const std::string& path : {UI_PATHS, GAMEPLAY, ANIMATION, SERVERS})
            assets.Register(path, nullptr);
    }

    // Members are built in this order, so the engine exists before either manager is fetched.
    engine::TestEngine engine;
    AssetBundleManager& assets = AssetBundleManager::Instance();
    ScriptableObjectManager& manager = ScriptableObjectManager::Instance();
};

} // namespace

TEST_F(ScriptableObjectManagerTest, EachGetterLoadsItsAssetAndReleasesTheRequest) {
    auto paths = std::make_shared<UIAssetPathConfig>();
    auto gameplay = std::make_shared<GamePlayAnimationParam>();
    auto animation = std::make_shared<GameAnimationParam>();
    auto servers = std::make_shared<GameProductionConfig>();
    assets.Register(UI_PATHS, paths);
    assets.Register(GAMEPLAY, gameplay);
    assets.Register(ANIMATION, animation);
    assets.Register(SERVERS, servers);
    // The baseline is taken after the registrations, so a difference at the end can come only from
    // the getters.
    const std::size_t requests = assets.LiveRequestCount();

    // Comparing shared pointers compares addresses: each getter must hand out the registered
    // object itself, not an equal copy.
    EXPECT_EQ(manager.GetUIPathConfig(), paths);
    EXPECT_EQ(manager.GetGamePlayAnimationParam(), gameplay);
    EXPECT_EQ(manager.GetGameAnimationParam(), animation);
    EXPECT_EQ(manager.GetServerConfig(), servers);
    EXPECT_EQ(assets.LiveRequestCount(), requests);
}

TEST_F(ScriptableObjectManagerTest, AMissingAssetOrOneOfAnotherTypeIsNull) {
    EXPECT_EQ(manager.GetUIPathConfig(), nullptr);
    EXPECT_EQ(manager.GetServerConfig(), nullptr);
    // Both paths now hold an asset, but of a class the getter does not ask for. The getter must
    // check the type and return null rather than a wrongly cast pointer.
    assets.Register(GAMEPLAY, std::make_shared<GameAnimationParam>());
    assets.Register(SERVERS, std::make_shared<GameBetaConfig>());
    EXPECT_EQ(manager.GetGamePlayAnimationParam(), nullptr);
    EXPECT_EQ(manager.GetServerConfig(), nullptr);
}

TEST_F(ScriptableObjectManagerTest, NothingIsCachedSoAReplacedAssetIsSeenAtOnce) {
    assets.Register(UI_PATHS, std::make_shared<UIAssetPathConfig>());
    // Holding the first asset keeps its address in use, so the replacement cannot be allocated
    // there and compare equal by accident.
    const auto first = manager.GetUIPathConfig();
    auto replacement = std::make_shared<UIAssetPathConfig>();
    assets.Register(UI_PATHS, replacement);
    EXPECT_EQ(manager.GetUIPathConfig(), replacement);
    EXPECT_NE(first, replacement);
}

TEST_F(ScriptableObjectManagerTest, AddedWindowPathsChangeTheLoadedMapInMemory) {
    manager.AddUIPathConfig("ShopView", "Assets/Game/GameRes/Prefabs/UI/ShopView.prefab"); // no map: nothing
    auto paths = std::make_shared<UIAssetPathConfig>();
    assets.Register(UI_PATHS, paths);
    manager.AddUIPathConfig("ShopView", "Assets/Game/GameRes/Prefabs/UI/ShopView.prefab");
    // The map is fetched anew here, so the added path is found only because the registered object
    // itself was changed.
    EXPECT_EQ(manager.GetUIPathConfig()->GetUIPathByClassName("ShopView"),
              "Assets/Game/GameRes/Prefabs/UI/ShopView.prefab");
}

TEST_F(ScriptableObjectManagerTest, TheWindowAnimationsAreLoadedOnceTheyAreThere) {
    GameAnimationParam::Init();
    // Once loaded, the static instance stays, as the end of this test shows, so this check needs
    // to come before the first successful Init of the process.
    EXPECT_EQ(GameAnimationParam::Instance(), nullptr);

    auto animation = std::make_shared<GameAnimationParam>();
    assets.Register(ANIMATION, animation);
    GameAnimationParam::Init();
    EXPECT_EQ(GameAnimationParam::Instance(), animation.get());

    assets.Register(ANIMATION, std::make_shared<GameAnimationParam>());
    GameAnimationParam::Init();
    EXPECT_EQ(GameAnimationParam::Instance(), animation.get()) << "the first one stays";
}

TEST_F(ScriptableObjectManagerTest, TheBoardTuningTakesTheAssetsValuesWhenThereIsOne) {
    GamePlayAnimationParam& shared = GamePlayAnimationParam::Instance();
    // A full copy, used both to compare against and to restore the shared object at the end.
    const GamePlayAnimationParam builtIn = shared;
    GamePlayAnimationParam::Init();
    EXPECT_EQ(shared.VehicleRayCastPointScale, builtIn.VehicleRayCastPointScale)
        << "no asset: built-in values";

    auto tuned = std::make_shared<GamePlayAnimationParam>();
    tuned->VehicleRayCastPointScale = 0.75f;
    tuned->Themes = {{3, {}, {}}};
    assets.Register(GAMEPLAY, tuned);
    GamePlayAnimationParam::Init();
    // Init copies the asset's values into the existing object instead of replacing it, so
    // references taken earlier, such as the one above, stay valid and see the new values.
    EXPECT_EQ(&GamePlayAnimationParam::Instance(), &shared);
    EXPECT_EQ(shared.VehicleRayCastPointScale, 0.75f);
    // ASSERT ends the test here if the list is empty, before the next line would read its first
    // element.
    ASSERT_EQ(shared.Themes.size(), 1u);
    EXPECT_EQ(shared.Themes[0].id, 3);
    // The tuning is shared by the whole process, so the built-in values are put back for tests
    // that run later.
    shared = builtIn;
}
