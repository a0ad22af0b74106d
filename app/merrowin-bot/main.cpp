// merrowin-bot: plays levels headless with the bot's strategies and checks level data.
#include "../merrowin/Options.h"
#include "BotOptions.h"
#include "bot/AISystem.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/assets/AssetBundleManager.h"
#include "gameplay/GamePlayAnimationParam.h"
#include "shell/PathDefine.h"
#include "tables/TableManager.h"

#include <algorithm>
#include <exception>
#include <filesystem>
#include <iostream>
#include <nlohmann/json.hpp>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

using namespace merrowin;
using merrowin::engine::Log;
using merrowin::engine::LogLevel;

constexpr int32_t NEW_PLAYER_SCORE = 800; // the difficulty score of a new player record

// The difficulty a new player's first levels are played at: the first band of the base scores that
// the new player's score reaches.
int32_t NewPlayerDifficulty() {
    const Tab_Globalconfig* global = TableManager::GetKeyValueGlobalconfig();
    if (!global) return 1;
    const auto& bands = global->LevelDiffficultyControlBasescore;
    const auto band =
        std::find_if(bands.begin(), bands.end(), [](int32_t score) { return score >= NEW_PLAYER_SCORE; });
    return static_cast<int32_t>(band - bands.begin()) + (band == bands.end() ? 0 : 1);
}

void LoadAssets(const std::filesystem::path& assetDir) {
    engine::AssetBundleManager::Instance().SetAssetRoot(assetDir);
    TableManager::LoadTableInEditor(assetDir / PathDefine::TABLE_PATH_PRE / "MerrowinTable.bytes");
    GamePlayAnimationParam::Init();
}

struct PlayOutcome {
    AISystem bot;
    int32_t diff = 0;
    int32_t seed = 0;
    std::string error; // the run stopped with an error
};

// Sets the level up and plays it; a run that stops with an error keeps the message.
void Play(PlayOutcome& outcome, LevelType type, int32_t levelId, std::optional<int32_t> seed,
          std::optional<int32_t> diff, AIStrategy strategy) {
    outcome.diff = diff.value_or(NewPlayerDifficulty());
    const Tab_Levelconfig* row = AISystem::ConfigRow(type, levelId, outcome.diff);
    outcome.seed = seed.value_or(row ? row->LevelSeed : 0);
    // The board's vehicle order and the random picks come from the engine's source: pinned to the
    // seed, a run (and a check in CI) repeats exactly.
    engine::Random::InitState(static_cast<uint32_t>(outcome.seed));
    try {
        outcome.bot.InitLevel(type, strategy, levelId, Level::LoadLevel(type, levelId), outcome.diff, 0, 0, 0,
                              outcome.seed, false, false);
        outcome.bot.Run();
    } catch (const std::exception& e) {
        outcome.error = e.what();
    }
}

std::string_view ResultName(GamePlayResult result) {
    switch (result) {
    case GamePlayResult::Win:
        return "Win";
    case GamePlayResult::Fail:
        return "Fail";
    case GamePlayResult::None:
        break;
    }
    return "None";
}

int RunPlay(const app::BotOptions& options) {
    PlayOutcome outcome;
    const auto quiet = Log::SetSink([](LogLevel level, std::string_view text) {
        if (level != LogLevel::Info) std::cerr << text << '\n';
    });
    Play(outcome, *options.type, options.levels.front(), options.seed, options.diff, options.strategy);
    Log::SetSink(quiet);
    const AISystem& bot = outcome.bot;
    const bool failed = bot.Result() == GamePlayResult::Fail;
    if (options.json) {
        nlohmann::json steps = nlohmann::json::array();
        for (const AiStep& step : bot.Steps())
            steps.push_back({{"id", step.BlockId}, {"specie", step.Specie}});
        nlohmann::json run = {{"type", app::LevelTypeName(*options.type)},
                              {"level", options.levels.front()},
                              {"difficulty", outcome.diff},
                              {"seed", outcome.seed},
                              {"strategy", app::StrategyName(options.strategy)},
                              {"result", ResultName(bot.Result())},
                              {"failReason", failed ? bot.FailReason : ""},
                              {"remainingVehicleCount", failed ? bot.RemainingVehicleCount : 0},
                              {"totalVehicleCount", bot.TotalVehicleCount},
                              {"steps", steps}};
        if (!outcome.error.empty()) run["error"] = outcome.error;
        std::cout << run.dump(2) << '\n';
    } else {
        std::cout << "level " << app::LevelTypeName(*options.type) << ' ' << options.levels.front()
                  << " difficulty " << outcome.diff << " seed " << outcome.seed << " strategy "
                  << app::StrategyName(options.strategy) << '\n'
                  << "result: " << ResultName(bot.Result()) << '\n';
        if (failed) std::cout << "fail reason: " << bot.FailReason << '\n';
        if (!outcome.error.empty()) std::cout << "error: " << outcome.error << '\n';
        std::cout << "remaining vehicles: " << (failed ? bot.RemainingVehicleCount : 0) << '\n'
                  << "steps: " << bot.Steps().size() << '\n';
        for (const AiStep& step : bot.Steps())
            std::cout << "  " << step.BlockId << ' ' << step.Specie << '\n';
    }
    return bot.Result() == GamePlayResult::Win ? 0 : 1;
}

// The level ids shipped for a type: the level files in its folder of the asset tree.
std::vector<int32_t> ShippedLevels(const std::filesystem::path& assetDir, LevelType type) {
    std::vector<int32_t> ids;
    std::error_code error;
    for (const auto& entry :
         std::filesystem::directory_iterator(assetDir / Level::GetLevelDir(type), error)) {
        if (entry.path().extension() != ".json") continue;
        try {
            ids.push_back(app::ParseInt("a level file", entry.path().stem().string()));
        } catch (const app::BotOptionsError&) {
        }
    }
    std::sort(ids.begin(), ids.end());
    return ids;
}

int RunCheck(const app::BotOptions& options) {
    std::vector<std::pair<LevelType, int32_t>> levels;
    for (const auto& [name, type] : app::LEVEL_TYPE_NAMES) {
        if (options.type && *options.type != type) continue;
        const std::vector<int32_t> ids =
            options.levels.empty() ? ShippedLevels(options.assetDir, type) : options.levels;
        for (int32_t id : ids)
            levels.emplace_back(type, id);
        if (!options.type && !options.levels.empty()) break; // given levels without a type are main levels
    }
    const bool progress = isatty(STDERR_FILENO) != 0;
    int faults = 0;
    int faultyLevels = 0;
    for (std::size_t i = 0; i < levels.size(); ++i) {
        const auto [type, id] = levels[i];
        const std::string label = std::string(app::LevelTypeName(type)) + " " + std::to_string(id);
        if (progress)
            std::cerr << "\r\033[K[" << i + 1 << '/' << levels.size() << "] " << label << std::flush;
        std::vector<std::string> faultsOfLevel;
        const auto previous = Log::SetSink([&faultsOfLevel](LogLevel level, std::string_view text) {
            if (level == LogLevel::Error) faultsOfLevel.emplace_back(text);
        });
        try {
            AISystem checker;
            const int32_t diff = NewPlayerDifficulty();
            const Tab_Levelconfig* row = AISystem::ConfigRow(type, id, diff);
            checker.InitLevel(type, AIStrategy::Path, id, Level::LoadLevel(type, id), diff, 0, 0, 0,
                              row ? row->LevelSeed : 0, true, false);
            checker.CheckPathIsRight();
        } catch (const std::exception& e) {
            faultsOfLevel.emplace_back(e.what());
        }
        // The play's own log lines describe its picks, not faults of the data.
        Log::SetSink([](LogLevel, std::string_view) {});
        PlayOutcome outcome;
        Play(outcome, type, id, std::nullopt, std::nullopt, AIStrategy::Slow);
        Log::SetSink(previous);
        if (!outcome.error.empty())
            faultsOfLevel.push_back("play: " + outcome.error);
        else if (outcome.bot.Result() != GamePlayResult::Win)
            faultsOfLevel.push_back("play: " + outcome.bot.FailReason);
        if (!faultsOfLevel.empty()) {
            if (progress) std::cerr << "\r\033[K";
            for (const std::string& fault : faultsOfLevel)
                std::cerr << label << ": " << fault << '\n';
            faults += static_cast<int>(faultsOfLevel.size());
            ++faultyLevels;
        }
    }
    if (progress) std::cerr << "\r\033[K";
    std::cout << "checked " << levels.size() << " levels: " << faultyLevels << " with faults, " << faults
              << " faults\n";
    return faults == 0 && !levels.empty() ? 0 : 1;
}

std::filesystem::path ExecutablePath(const char* argv0) {
    std::error_code error;
    const auto self = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::filesystem::path(argv0) : self;
}

} // namespace

int main(int argc, char** argv) {
    std::vector<std::string_view> args(argv + 1, argv + argc);
    app::BotOptions options;
    try {
        options = app::ParseBotOptions(
            args, app::DefaultAssetDir(MERROWIN_BUILD_ASSET_DIR, ExecutablePath(argv[0])));
    } catch (const app::BotOptionsError& e) {
        std::cerr << "merrowin-bot: " << e.what() << "\n(see merrowin-bot --help)\n";
        return 2;
    }
    if (options.command == app::BotCommand::Help) {
        std::cout << app::BOT_USAGE;
        return 0;
    }
    try {
        LoadAssets(options.assetDir);
    } catch (const std::exception& e) {
        std::cerr << "merrowin-bot: cannot load the asset tree at " << options.assetDir << ": " << e.what()
                  << '\n';
        return 1;
    }
    return options.command == app::BotCommand::Play ? RunPlay(options) : RunCheck(options);
}
