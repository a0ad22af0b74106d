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
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <iostream>
#include <nlohmann/json.hpp>
#include <poll.h>
#include <string>
#include <sys/wait.h>
#include <thread>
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
    // With bands 500, 700 and 900 the first score of at least 800 is at index 2, so the difficulty
    // is 3: difficulties count from 1. If no band is that high, the distance to end() is already
    // the number of the last band and nothing is added.
    const Tab_Globalconfig* global = TableManager::GetKeyValueGlobalconfig();
    if (!global) return 1;
    const auto& bands = global->LevelDiffficultyControlBasescore;
    const auto band =
        std::find_if(bands.begin(), bands.end(), [](int32_t score) { return score >= NEW_PLAYER_SCORE; });
    return static_cast<int32_t>(band - bands.begin()) + (band == bands.end() ? 0 : 1);
}

// Must run before any level is played or checked, because the difficulty and the level rows are
// looked up in the tables. It also runs before the workers are forked, so each of them inherits
// the loaded data instead of reading it again.
void LoadAssets(const std::filesystem::path& assetDir) {
    engine::AssetBundleManager::Instance().SetAssetRoot(assetDir);
    TableManager::LoadTableInEditor(assetDir / PathDefine::TABLE_PATH_PRE / "MerrowinTable.bytes");
    GamePlayAnimationParam::Init();
}

// Filled through a reference, so the bot's result and picks up to that point can still be read
// after a run that threw.
struct PlayOutcome {
    AISystem bot;
    int32_t diff = 0;
    int32_t seed = 0;
    std::string error; // the run stopped with an error
};

// Sets the level up and plays it; a run that stops with an error keeps the message.
void Play(PlayOutcome& outcome, LevelType type, int32_t levelId, std::optional<int32_t> seed,
          std::optional<int32_t> diff, AIStrategy strategy) {
    // The difficulty has to be settled first because the level row is looked up with it; another
    // --diff can therefore also change the default seed.
    outcome.diff = diff.value_or(NewPlayerDifficulty());
    const Tab_Levelconfig* row = AISystem::ConfigRow(type, levelId, outcome.diff);
    // A given seed wins, even 0. Without one the row's seed is used, or 0 if there is no row.
    outcome.seed = seed.value_or(row ? row->LevelSeed : 0);
    // The board's vehicle order and the random picks come from the engine's source: pinned to the
    // seed, a run (and a check in CI) repeats exactly.
    engine::Random::InitState(static_cast<uint32_t>(outcome.seed));
    // The level is loaded inside the try too, so an exception while reading it ends up in `error`
    // just like one from the run.
    try {
        outcome.bot.InitLevel(type, strategy, levelId, Level::LoadLevel(type, levelId), outcome.diff, 0, 0, 0,
                              outcome.seed, false, false);
        outcome.bot.Run();
    } catch (const std::exception& e) {
        outcome.error = e.what();
    }
}

// The level checker's findings on a level, with the row's seed at the new player's difficulty.
std::vector<std::string> CheckerFaults(LevelType type, int32_t id) {
    std::vector<std::string> faults;
    // The checker reports its findings as log lines, so the sink collects those of level Error. It
    // holds a reference to the local `faults` and must be replaced before this function returns.
    const auto previous = Log::SetSink([&faults](LogLevel level, std::string_view text) {
        if (level == LogLevel::Error) faults.emplace_back(text);
    });
    try {
        AISystem checker;
        const int32_t diff = NewPlayerDifficulty();
        const Tab_Levelconfig* row = AISystem::ConfigRow(type, id, diff);
        // The strategy and the row's seed are fixed here, so the findings do not depend on the
        // --seed, --diff or --strategy of a play command.
        checker.InitLevel(type, AIStrategy::Path, id, Level::LoadLevel(type, id), diff, 0, 0, 0,
                          row ? row->LevelSeed : 0, true, false);
        checker.CheckPathIsRight();
    } catch (const std::exception& e) {
        // An exception becomes one more finding after those already logged, and control still
        // reaches the line that restores the sink.
        faults.emplace_back(e.what());
    }
    Log::SetSink(previous);
    return faults;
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

// Expects a type and one level, as ParseBotOptions ensures for play. The checker goes first and
// the level is played even if it finds faults, so the report has the steps in either case.
int RunPlay(const app::BotOptions& options) {
    // A win on data the checker rejects proves nothing: such a level is reported by its faults.
    const std::vector<std::string> faults = CheckerFaults(*options.type, options.levels.front());
    PlayOutcome outcome;
    // `quiet` holds the sink that was active before, to be put back after the run. Warnings and
    // errors go to stderr, which leaves stdout to the report so that --json output can be piped
    // into a parser.
    const auto quiet = Log::SetSink([](LogLevel level, std::string_view text) {
        if (level != LogLevel::Info) std::cerr << text << '\n';
    });
    Play(outcome, *options.type, options.levels.front(), options.seed, options.diff, options.strategy);
    Log::SetSink(quiet);
    const AISystem& bot = outcome.bot;
    // Taken from the bot, not from `result`: a level reported as Fault still shows its fail reason
    // if the play failed. For other results the reason is blank and the vehicle count 0.
    const bool failed = bot.Result() == GamePlayResult::Fail;
    const std::string_view result = faults.empty() ? ResultName(bot.Result()) : "Fault";
    if (options.json) {
        nlohmann::json steps = nlohmann::json::array();
        for (const AiStep& step : bot.Steps())
            steps.push_back({{"id", step.BlockId}, {"specie", step.Specie}});
        nlohmann::json run = {{"type", app::LevelTypeName(*options.type)},
                              {"level", options.levels.front()},
                              {"difficulty", outcome.diff},
                              {"seed", outcome.seed},
                              {"strategy", app::StrategyName(options.strategy)},
                              {"result", result},
                              {"faults", faults},
                              {"realPlayFault", bot.RealPlayFault},
                              {"failReason", failed ? bot.FailReason : ""},
                              {"remainingVehicleCount", failed ? bot.RemainingVehicleCount : 0},
                              {"totalVehicleCount", bot.TotalVehicleCount},
                              {"steps", steps}};
        // The key exists only if the run stopped with an exception.
        if (!outcome.error.empty()) run["error"] = outcome.error;
        std::cout << run.dump(2) << '\n';
    } else {
        std::cout << "level " << app::LevelTypeName(*options.type) << ' ' << options.levels.front()
                  << " difficulty " << outcome.diff << " seed " << outcome.seed << " strategy "
                  << app::StrategyName(options.strategy) << '\n'
                  << "result: " << result << '\n';
        for (const std::string& fault : faults)
            std::cout << "fault: " << fault << '\n';
        if (failed) std::cout << "fail reason: " << bot.FailReason << '\n';
        if (!outcome.error.empty()) std::cout << "error: " << outcome.error << '\n';
        std::cout << "remaining vehicles: " << (failed ? bot.RemainingVehicleCount : 0) << '\n'
                  << "steps: " << bot.Steps().size() << '\n';
        for (const AiStep& step : bot.Steps())
            std::cout << "  " << step.BlockId << ' ' << step.Specie << '\n';
    }
    return faults.empty() && bot.Result() == GamePlayResult::Win ? 0 : 1;
}

// The level ids shipped for a type: the level files in its folder of the asset tree.
std::vector<int32_t> ShippedLevels(const std::filesystem::path& assetDir, LevelType type) {
    std::vector<int32_t> ids;
    std::error_code error;
    // With the error_code overload a missing folder gives an empty range instead of an exception,
    // so a type without levels yields an empty list.
    for (const auto& entry :
         std::filesystem::directory_iterator(assetDir / Level::GetLevelDir(type), error)) {
        if (entry.path().extension() != ".json") continue;
        try {
            // The file name without its extension must be a whole number: "12.json" gives 12,
            // while "notes.json" makes ParseInt throw and is passed over.
            ids.push_back(app::ParseInt("a level file", entry.path().stem().string()));
        } catch (const app::BotOptionsError&) {
        }
    }
    // A directory is listed in no particular order; sorting as numbers puts 9 before 10 and keeps
    // reports repeatable.
    std::sort(ids.begin(), ids.end());
    return ids;
}

// What checking one level found: the checker's findings and the play's, and whether the play won.
struct LevelCheck {
    std::vector<std::string> faults;
    bool won = false;
};

LevelCheck CheckLevel(LevelType type, int32_t id) {
    LevelCheck check;
    check.faults = CheckerFaults(type, id);
    // The play's own log lines describe its picks, not faults of the data.
    const auto previous = Log::SetSink([](LogLevel, std::string_view) {});
    PlayOutcome outcome;
    // No seed and no difficulty means the defaults Play works out, the same row and seed the
    // checker has just used.
    Play(outcome, type, id, std::nullopt, std::nullopt, AIStrategy::Slow);
    Log::SetSink(previous);
    check.won = outcome.error.empty() && outcome.bot.Result() == GamePlayResult::Win;
    // The play adds at most one fault, the first that applies. A win that is no real play's keeps
    // `won` true and still adds one, so such a level counts both as a win and as faulty in the
    // summary.
    if (!outcome.error.empty())
        check.faults.push_back("play: " + outcome.error);
    else if (!check.won)
        check.faults.push_back("play: " + outcome.bot.FailReason);
    else if (!outcome.bot.RealPlayFault.empty())
        check.faults.push_back("play: the win is no real play's: " + outcome.bot.RealPlayFault);
    return check;
}

// write may take only part of the text: if 4096 of 10000 bytes go out, the next round starts at
// byte 4096. An interrupted call is repeated; any other failure returns false, and the worker then
// exits.
bool WriteAll(int fd, const std::string& text) {
    for (std::size_t at = 0; at < text.size();) {
        const ssize_t written = write(fd, text.data() + at, text.size() - at);
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        at += static_cast<std::size_t>(written);
    }
    return true;
}

// Checks the levels on every core: levels share nothing, but the board code keeps process-wide
// state (id counters, the seeded generators), so each worker is a process of its own that takes every
// n-th level and sends one JSON line per level back. `done` is called in the parent as results come.
template <class Done>
std::vector<std::optional<LevelCheck>> CheckInWorkers(const std::vector<std::pair<LevelType, int32_t>>& levels,
                                                      Done&& done) {
    // Slot i belongs to levels[i]. A slot stays empty until its result arrives, which is how
    // RunCheck finds levels that were never reported.
    std::vector<std::optional<LevelCheck>> results(levels.size());
    // hardware_concurrency may return 0, hence the lower bound of 1. The upper bound is the number
    // of levels, so 8 cores and 3 levels give 3 workers; it is raised to 1 for an empty list
    // because clamp needs its bounds in order.
    const std::size_t workers =
        std::clamp<std::size_t>(std::thread::hardware_concurrency(), 1, std::max<std::size_t>(levels.size(), 1));
    struct Worker {
        pid_t pid = -1;
        int fd = -1;
        std::string buffer;
    };
    std::vector<Worker> pool;
    // Output still in the stdio buffers would be copied into each child by fork, so it is written
    // out first.
    std::fflush(nullptr);
    for (std::size_t w = 0; w < workers; ++w) {
        int fds[2];
        // The workers already started carry on. Levels in the shares of those not started keep
        // empty slots, which RunCheck turns into faults.
        if (pipe(fds) != 0) break;
        const pid_t pid = fork();
        if (pid < 0) {
            close(fds[0]);
            close(fds[1]);
            break;
        }
        if (pid == 0) {
            close(fds[0]);
            // fork also copied the parent's read ends of the earlier pipes. While a child held
            // one, an earlier worker would not notice that the parent had gone.
            for (const Worker& other : pool)
                close(other.fd);
            // With 3 workers and 8 levels, worker 1 takes levels 1, 4 and 7. The stride spreads
            // neighbouring levels over the workers.
            for (std::size_t i = w; i < levels.size(); i += workers) {
                const LevelCheck check = CheckLevel(levels[i].first, levels[i].second);
                // The index travels with the result because lines from different workers arrive in
                // any order. dump() escapes line breaks inside strings, so a newline ends a record
                // and nothing else.
                const nlohmann::json line = {{"index", i}, {"faults", check.faults}, {"won", check.won}};
                if (!WriteAll(fds[1], line.dump() + "\n")) _exit(1);
            }
            // _exit ends the child here, without running the exit handlers and static destructors
            // it inherited from the parent.
            _exit(0);
        }
        // The parent has to close its copy of the write end, or read would never report the end of
        // the stream once the worker is done.
        close(fds[1]);
        pool.push_back({pid, fds[0], {}});
    }
    if (pool.empty()) { // no process could be started: check here, one level after another
        for (std::size_t i = 0; i < levels.size(); ++i) {
            results[i] = CheckLevel(levels[i].first, levels[i].second);
            done(i, results);
        }
        return results;
    }
    // open[w] and pool[w] describe the same worker, so the two must keep the same order and
    // length.
    std::vector<pollfd> open;
    for (const Worker& worker : pool)
        open.push_back({worker.fd, POLLIN, 0});
    // An fd of -1 marks a finished worker; poll skips negative descriptors, so the entry can stay
    // in place.
    while (std::any_of(open.begin(), open.end(), [](const pollfd& p) { return p.fd >= 0; })) {
        if (poll(open.data(), open.size(), -1) < 0) {
            if (errno == EINTR) continue;
            break;
        }
        for (std::size_t w = 0; w < open.size(); ++w) {
            // Tests for any event, not just POLLIN: a worker that exits may show up as a hang-up
            // alone, and the read below then returns 0 and closes the pipe.
            if (open[w].fd < 0 || open[w].revents == 0) continue;
            char chunk[4096];
            const ssize_t got = read(open[w].fd, chunk, sizeof chunk);
            if (got < 0 && errno == EINTR) continue;
            if (got <= 0) {
                close(open[w].fd);
                open[w].fd = -1;
                continue;
            }
            // A chunk can end in the middle of a line or hold several lines, so the unfinished
            // rest waits in the worker's own buffer for the next read.
            std::string& buffer = pool[w].buffer;
            buffer.append(chunk, static_cast<std::size_t>(got));
            for (std::size_t end; (end = buffer.find('\n')) != std::string::npos; buffer.erase(0, end + 1)) {
                // The last argument turns parse exceptions off; a broken line comes back as a
                // discarded value and is skipped.
                const auto line = nlohmann::json::parse(buffer.substr(0, end), nullptr, false);
                if (line.is_discarded() || !line.contains("index")) continue;
                const auto i = line["index"].get<std::size_t>();
                if (i >= results.size()) continue;
                results[i] = LevelCheck{line["faults"].get<std::vector<std::string>>(), line["won"].get<bool>()};
                // Called after the slot is filled, because the callback prints from `results`.
                done(i, results);
            }
        }
    }
    // Reaped only after the pipes are drained: a worker blocked on a full pipe would never exit
    // while the parent waited for it. The exit status is not needed, since empty slots already
    // show what is missing.
    for (const Worker& worker : pool) {
        int status = 0;
        while (waitpid(worker.pid, &status, 0) < 0 && errno == EINTR) {
        }
    }
    return results;
}

int RunCheck(const app::BotOptions& options) {
    const auto started = std::chrono::steady_clock::now();
    std::vector<std::pair<LevelType, int32_t>> levels;
    for (const auto& [name, type] : app::LEVEL_TYPE_NAMES) {
        if (options.type && *options.type != type) continue;
        // Given ids are taken as typed, without sorting or removing duplicates, and need not be
        // among the shipped ones.
        const std::vector<int32_t> ids =
            options.levels.empty() ? ShippedLevels(options.assetDir, type) : options.levels;
        for (int32_t id : ids)
            levels.emplace_back(type, id);
        if (!options.type && !options.levels.empty()) break; // given levels without a type are main levels
    }
    const auto labelOf = [&levels](std::size_t i) {
        return std::string(app::LevelTypeName(levels[i].first)) + " " + std::to_string(levels[i].second);
    };
    const bool progress = isatty(STDERR_FILENO) != 0;
    std::size_t received = 0;
    std::size_t printed = 0; // fault lines go out in level order, as soon as every earlier level is in
    int faults = 0;
    int faultyLevels = 0;
    int wins = 0;
    // Prints the unbroken run of finished levels from `printed` on. If levels 0 and 2 are in, it
    // handles 0 and stops; when 1 arrives, it handles 1 and 2.
    const auto flush = [&](const std::vector<std::optional<LevelCheck>>& results) {
        for (; printed < results.size() && results[printed]; ++printed) {
            const LevelCheck& check = *results[printed];
            wins += check.won;
            if (check.faults.empty()) continue;
            // Wipes the progress line so that a fault does not start in the middle of it.
            if (progress) std::cerr << "\r\033[K";
            for (const std::string& fault : check.faults)
                std::cerr << labelOf(printed) << ": " << fault << '\n';
            faults += static_cast<int>(check.faults.size());
            ++faultyLevels;
        }
    };
    auto results = CheckInWorkers(levels, [&](std::size_t i, const std::vector<std::optional<LevelCheck>>& all) {
        ++received;
        flush(all);
        if (progress)
            std::cerr << "\r\033[K[" << received << '/' << levels.size() << "] " << labelOf(i) << std::flush;
    });
    // A worker that died took its remaining levels with it: they count as faults, never as passed.
    for (auto& result : results)
        if (!result) result = LevelCheck{{"not checked: its worker stopped"}, false};
    // Every slot is filled now, so this call gets through to the last level and completes the
    // counts.
    flush(results);
    if (progress) std::cerr << "\r\033[K";
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    if (options.json) {
        nlohmann::json list = nlohmann::json::array();
        for (std::size_t i = 0; i < levels.size(); ++i)
            list.push_back({{"type", app::LevelTypeName(levels[i].first)},
                            {"level", levels[i].second},
                            {"won", results[i]->won},
                            {"faults", results[i]->faults}});
        const nlohmann::json report = {{"levels", list},
                                       {"summary",
                                        {{"levels", levels.size()},
                                         {"wins", wins},
                                         {"faultyLevels", faultyLevels},
                                         {"faults", faults},
                                         {"seconds", seconds}}}};
        std::cout << report.dump(2) << '\n';
    } else {
        char time[32];
        std::snprintf(time, sizeof time, "%.2f", seconds);
        std::cout << "checked " << levels.size() << " levels: " << wins << " won, " << faultyLevels
                  << " with faults, " << faults << " faults in " << time << " s\n";
    }
    // An empty list is a failure too: a wrong asset directory, where no level files are found,
    // must not pass as a successful check.
    return faults == 0 && !levels.empty() ? 0 : 1;
}

// /proc/self/exe is Linux's link to the running program and does not depend on the current
// directory. Where it cannot be read, argv[0] is used as typed, which may be a relative path.
std::filesystem::path ExecutablePath(const char* argv0) {
    std::error_code error;
    const auto self = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::filesystem::path(argv0) : self;
}

} // namespace

// Exit status 2 means a bad command line; 1 means the assets did not load, the level was not won
// or the check found faults. The command line is handled before the assets are loaded, so help
// works without an asset tree.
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
