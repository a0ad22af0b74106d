/*
 * Checks that Init brings a registered tuning asset's values into the one shared parameter object,
 * so references taken earlier stay valid, and that it does so once per run.
 */
#include "gameplay/GamePlayAnimationParam.h"

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/assets/AssetBundleManager.h"
#include "framework/Res.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>

using namespace merrowin;

TEST(GamePlayAnimationParam, TheTuningAssetReplacesTheBuiltInValuesOnceLoaded) {
    engine::TestEngine engine;
    GamePlayAnimationParam& builtIn = GamePlayAnimationParam::Instance();
    // A copy by value, since builtIn refers to the shared object that Init overwrites.
    const GamePlayAnimationParam before = builtIn;
    {
        engine::ScopedLogCapture capture;
        // With no asset registered, Init keeps the built-in values and logs one warning. This does
        // not count as the one load, or the next Init would not take the asset.
        GamePlayAnimationParam::Init();
        EXPECT_EQ(&GamePlayAnimationParam::Instance(), &builtIn);
        EXPECT_EQ(capture.Count(engine::LogLevel::Warning), 1);
    }

    auto asset = std::make_shared<GamePlayAnimationParam>();
    asset->PassengerCountOnX = 7;
    const std::string path(MerrowinConst::Res::GAMEPLAYANIMATIONCONFIG);
    engine::AssetBundleManager::Instance().Register(path, asset);
    GamePlayAnimationParam::Init();
    EXPECT_EQ(&GamePlayAnimationParam::Instance(), &builtIn) << "one shared set, taking the asset's values";
    EXPECT_EQ(builtIn.PassengerCountOnX, 7);

    // Loaded once for the run: a level set-up that calls Init again keeps it.
    engine::AssetBundleManager::Instance().Register(path, std::make_shared<GamePlayAnimationParam>());
    GamePlayAnimationParam::Init();
    EXPECT_EQ(GamePlayAnimationParam::Instance().PassengerCountOnX, 7);
    // Later cases play with the values and the assets they would have alone.
    builtIn = before;
    engine::AssetBundleManager::Instance().Register(path, nullptr);
}
