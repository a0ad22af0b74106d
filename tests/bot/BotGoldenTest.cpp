// The bot's runs on a sample of shipped levels of every type, two seeds each and every strategy,
// pinned pick by pick: work on the bot's speed must not change a single pick, result or fail reason.
// The runs read the level sources and the built tables; a change of the shipped content changes them
// on purpose, and MERROWIN_UPDATE_GOLDEN=1 writes the new runs into the golden file.
#include "bot/AISystem.h"

#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/assets/AssetBundleManager.h"
#include "gameplay/GamePlayAnimationParam.h"
#include "shell/PathDefine.h"
#include "tables/TableManager.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <sstream>

using namespace merrowin;

namespace {

namespace fs = std::filesystem;

const fs::path GOLDEN = fs::path(MERROWIN_SOURCE_DIR) / "tests/bot/golden_runs.json";

struct Sample {
    LevelType type;
    const char* folder;
    std::vector<int32_t> ids;
};

// Plain levels and one or more of every mechanic, small and large boards.
const std::vector<Sample> SAMPLES = {
    {LevelType::Main, "LevelConfigs", {1, 5, 8, 9, 12, 14, 16, 18, 20, 22, 25, 27, 29, 33, 38, 45, 50, 55, 60}},
    {LevelType::Bonus, "LevelBonus", {1, 2, 3, 4, 5}},
    {LevelType::Challenge, "LevelChallenge", {1, 40, 103, 250, 391, 500, 607}},
};

Level SourceLevel(const char* folder, int32_t id) {
    const fs::path file = fs::path(MERROWIN_SOURCE_DIR) / "content/levels" / folder / (std::to_string(id) + ".json");
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return Level::FromJson(text.str(), file.string());
}

// One run as merrowin-bot play makes it, written down whole.
nlohmann::json RunOf(LevelType type, int32_t id, const Level& level, int32_t seed, AIStrategy strategy) {
    engine::Random::InitState(static_cast<uint32_t>(seed));
    AISystem bot;
    std::string error;
    try {
        bot.InitLevel(type, strategy, id, level, 1, 0, 0, 0, seed, false, false);
        bot.Run();
    } catch (const std::exception& e) {
        error = e.what();
    }
    std::string picks;
    for (const AiStep& step : bot.Steps())
        picks += std::to_string(step.BlockId) + ":" + std::to_string(step.Specie) + " ";
    return {{"result", static_cast<int>(bot.Result())},
            {"failReason", bot.Result() == GamePlayResult::Fail ? bot.FailReason : ""},
            {"remaining", bot.Result() == GamePlayResult::Fail ? bot.RemainingVehicleCount : 0},
            {"error", error},
            {"picks", picks}};
}

TEST(BotGoldenTest, SampledShippedRunsPickAsPinned) {
    engine::AssetBundleManager::Instance().SetAssetRoot(MERROWIN_ASSET_DIR);
    TableManager::LoadTableInEditor(fs::path(MERROWIN_ASSET_DIR) / PathDefine::TABLE_PATH_PRE /
                                    "MerrowinTable.bytes");
    GamePlayAnimationParam::Init();
    const auto quiet = engine::Log::SetSink([](engine::LogLevel, std::string_view) {});

    nlohmann::json runs = nlohmann::json::object();
    for (const Sample& sample : SAMPLES)
        for (int32_t id : sample.ids) {
            const Level level = SourceLevel(sample.folder, id);
            const Tab_Levelconfig* row = AISystem::ConfigRow(sample.type, id, 1);
            ASSERT_NE(row, nullptr) << sample.folder << " " << id;
            for (const int32_t seed : {row->LevelSeed, 4242})
                for (const AIStrategy strategy : {AIStrategy::Slow, AIStrategy::Fast, AIStrategy::Path})
                    runs[std::string(sample.folder) + "/" + std::to_string(id) + "/" + std::to_string(seed) + "/" +
                         std::to_string(static_cast<int>(strategy))] = RunOf(sample.type, id, level, seed, strategy);
        }
    engine::Log::SetSink(quiet);
    engine::AssetBundleManager::Instance().SetAssetRoot({});

    if (const char* update = std::getenv("MERROWIN_UPDATE_GOLDEN"); update && std::string(update) == "1") {
        std::ofstream(GOLDEN) << runs.dump(1) << '\n';
        GTEST_SKIP() << "wrote " << GOLDEN;
    }
    std::ifstream in(GOLDEN);
    ASSERT_TRUE(in) << "no golden file " << GOLDEN << " (MERROWIN_UPDATE_GOLDEN=1 writes it)";
    const nlohmann::json golden = nlohmann::json::parse(in);
    ASSERT_EQ(golden.size(), runs.size());
    for (const auto& [key, run] : runs.items()) {
        ASSERT_TRUE(golden.contains(key)) << key;
        EXPECT_EQ(run, golden[key]) << key;
    }
    // The sample must show the cases it is there for: wins, and runs that end otherwise.
    int wins = 0;
    for (const auto& run : golden)
        wins += run["result"] == static_cast<int>(GamePlayResult::Win);
    EXPECT_GT(wins, 0);
    EXPECT_LT(wins, static_cast<int>(golden.size()));
}

} // namespace
