/*
 * Plays a finished level on AISystem boards: CheckerFaults gathers the checker's error lines, and
 * PlayBot makes one bot run. WinsReliably repeats PlayBot with other shuffle seeds. The log sink
 * and the random source are shared engine state, so each function swaps the sink in, catches
 * standard exceptions and then puts the previous sink back.
 */
#include "level-generator/LevelVerifier.h"

#include "engine/Log.h"
#include "engine/Random.h"

#include <exception>

namespace merrowin::levelgen {

std::vector<std::string> CheckerFaults(LevelType type, int32_t levelId, const Level& level, int32_t diff) {
    std::vector<std::string> faults;
    // The sink holds a reference to the local list, so it must be replaced before this function
    // returns.
    const auto previous = engine::Log::SetSink([&faults](engine::LogLevel logLevel, std::string_view text) {
        if (logLevel == engine::LogLevel::Error) faults.emplace_back(text);
    });
    try {
        AISystem checker;
        checker.InitLevel(type, AIStrategy::Path, levelId, level, diff, 0, 0, 0, 1, true, false);
        checker.CheckPathIsRight();
    } catch (const std::exception& e) {
        faults.emplace_back(e.what());
    }
    engine::Log::SetSink(previous);
    return faults;
}

BotRun PlayBot(LevelType type, int32_t levelId, const Level& level, int32_t diff, int32_t seed,
               uint32_t shuffleSeed) {
    BotRun run;
    const auto previous = engine::Log::SetSink([](engine::LogLevel, std::string_view) {});
    try {
        // Pinned before InitLevel, since setting up the board already draws the vehicle order from
        // this source.
        engine::Random::InitState(shuffleSeed);
        AISystem bot;
        bot.InitLevel(type, AIStrategy::Slow, levelId, level, diff, 0, 0, 0, seed, false, false);
        bot.Run();
        // A win whose picks a real play would not follow proves nothing.
        run.won = bot.Result() == GamePlayResult::Win && bot.RealPlayFault.empty();
        run.failure = run.won ? "" : bot.RealPlayFault.empty() ? bot.FailReason : bot.RealPlayFault;
        run.steps = bot.Steps();
    } catch (const std::exception& e) {
        run.failure = e.what();
    }
    engine::Log::SetSink(previous);
    return run;
}

bool WinsReliably(LevelType type, int32_t levelId, const Level& level, int32_t diff, int32_t seed, int32_t others) {
    if (!PlayBot(type, levelId, level, diff, seed, static_cast<uint32_t>(seed)).won) return false;
    int32_t lost = 0;
    // A loss counts only when the run is not won; with others = 4 the first loss is let pass and
    // the second ends the search.
    for (int32_t i = 1; i <= others; ++i)
        if (!PlayBot(type, levelId, level, diff, seed, static_cast<uint32_t>(seed) + 7919u * static_cast<uint32_t>(i)).won &&
            ++lost > 1)
            return false;
    return true;
}

} // namespace merrowin::levelgen
