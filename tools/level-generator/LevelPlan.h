#pragma once

// The shipped level set: which level shows which mechanics, how many vehicles and how much room.
#include "level-generator/LevelGenerator.h"

#include <cstdint>
#include <vector>

namespace merrowin::levelgen {

struct PlannedLevel {
    LevelType type = LevelType::Main;
    int32_t id = 0;
    LevelRecipe recipe;
};

inline constexpr int32_t MAIN_LEVELS = 60;      // the global configuration's last main-line level
inline constexpr int32_t BONUS_LEVELS = 5;      // and its last bonus level
inline constexpr int32_t CHALLENGE_LEVELS = 610; // the days of the daily-challenge calendar

// Main levels 1 to MAIN_LEVELS, bonus levels 1 to BONUS_LEVELS and challenge levels 1 to `challenges`.
std::vector<PlannedLevel> ShippedPlan(int32_t challenges = CHALLENGE_LEVELS);

// The main level on which a mechanic first appears.
int32_t IntroductionLevel(Mechanic mechanic);

} // namespace merrowin::levelgen
