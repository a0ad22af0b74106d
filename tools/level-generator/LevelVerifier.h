#pragma once

// Proving a generated level: the level-data checker's findings and bot runs, the way merrowin-bot
// check judges a shipped level.
#include "bot/AISystem.h"
#include "level/Level.h"

#include <cstdint>
#include <string>
#include <vector>

namespace merrowin::levelgen {

// The checker's error lines for the level; empty when it passes.
std::vector<std::string> CheckerFaults(LevelType type, int32_t levelId, const Level& level, int32_t diff);

struct BotRun {
    bool won = false;
    std::string failure; // the fail reason or the error that stopped the run
    std::vector<AiStep> steps;
};

// One Slow run with the queue seed; the engine's random source (the board's vehicle order and the
// strategy's random picks) is pinned to `shuffleSeed`.
BotRun PlayBot(LevelType type, int32_t levelId, const Level& level, int32_t diff, int32_t seed,
               uint32_t shuffleSeed);

// Whether the bot wins with this queue seed the way merrowin-bot plays it (the engine's random source
// pinned to the seed) and in at least `others - 1` of `others` further vehicle orders, so that the win
// does not hang on one lucky order.
bool WinsReliably(LevelType type, int32_t levelId, const Level& level, int32_t diff, int32_t seed, int32_t others);

} // namespace merrowin::levelgen
