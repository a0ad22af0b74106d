#include "level-generator/LevelPlan.h"

#include <algorithm>

namespace merrowin::levelgen {

namespace {

// One mechanic at a time, each on a level of its own after the first-level tutorials; level 5 is the
// first level whose feature guide points the hand, so the garage comes first. The booster unlock
// levels (4, 7, 10, 13) stay free of a new mechanic where they can.
struct Introduction {
    Mechanic mechanic;
    int32_t level;
};
constexpr Introduction INTRODUCTIONS[] = {
    {Mechanic::Garage, 5},   {Mechanic::Tunnel, 8},     {Mechanic::Fence, 11},
    {Mechanic::TrafficLight, 12}, {Mechanic::FireTruck, 14}, {Mechanic::Ambulance, 16},
    {Mechanic::KeyLock, 18}, {Mechanic::Clock, 20},     {Mechanic::VipSeat, 22},
    {Mechanic::Hidden, 25},  {Mechanic::SwitchForward, 27}, {Mechanic::Fast, 29},
};

// How many of a mechanic a level shows once the mechanic is known.
int32_t Amount(Mechanic mechanic, int32_t vehicles) {
    switch (mechanic) {
    case Mechanic::Garage:
    case Mechanic::Tunnel:
    case Mechanic::TrafficLight:
    case Mechanic::Fence:
        return vehicles >= 35 ? 2 : 1;
    case Mechanic::FireTruck:
    case Mechanic::Ambulance:
    case Mechanic::KeyLock:
        return vehicles >= 40 ? 2 : 1;
    case Mechanic::SwitchForward:
        return 1 + vehicles / 30;
    default:
        return std::max(1, vehicles / 12);
    }
}

LevelRecipe MainRecipe(int32_t level) {
    LevelRecipe recipe;
    // Vehicles rise from the three of the first tutorial to fifty, with a harder level every tenth.
    static constexpr int32_t FIRST[] = {0, 3, 5, 6, 8};
    // Dense boards lose some of the vehicles asked for to layouts that would leave them stuck.
    recipe.vehicles = level <= 4 ? FIRST[level] : 8 + (level - 4) * 19 / 20 + (level % 10 == 0 ? 4 : 0);
    recipe.vehicles = std::min(recipe.vehicles, 64);
    recipe.columns = std::min(15, 6 + recipe.vehicles / 5);
    recipe.rows = std::min(16, 7 + recipe.vehicles / 5);
    recipe.sizeWeights = level <= 10 ? std::array<int32_t, 3>{6, 3, 1} : std::array<int32_t, 3>{5, 3, 2};

    std::vector<Mechanic> known;
    for (const Introduction& intro : INTRODUCTIONS) {
        if (intro.level == level) {
            recipe[intro.mechanic] = 1; // a new mechanic comes alone
            return recipe;
        }
        if (intro.level < level) known.push_back(intro.mechanic);
    }
    // Between introductions: the two latest mechanics; from the last one on, a rotating mix of three.
    if (known.empty()) return recipe;
    const std::size_t count = known.size() < MECHANIC_COUNT ? std::min<std::size_t>(2, known.size()) : 3;
    for (std::size_t i = 0; i < count; ++i) {
        const Mechanic mechanic = known.size() < MECHANIC_COUNT
                                      ? known[known.size() - 1 - i]
                                      : known[(static_cast<std::size_t>(level) * 7 + i * 5) % known.size()];
        recipe[mechanic] = Amount(mechanic, recipe.vehicles);
    }
    return recipe;
}

// Bonus levels open after main levels 8, 16 and 24 and later: each shows what the player has met.
LevelRecipe BonusRecipe(int32_t bonus) {
    LevelRecipe recipe;
    recipe.vehicles = 12 + bonus * 3;
    recipe.columns = std::min(15, 6 + recipe.vehicles / 5);
    recipe.rows = std::min(16, 7 + recipe.vehicles / 5);
    static constexpr Mechanic MIXES[][2] = {
        {Mechanic::Garage, Mechanic::Tunnel},       {Mechanic::Tunnel, Mechanic::TrafficLight},
        {Mechanic::Garage, Mechanic::Ambulance},    {Mechanic::FireTruck, Mechanic::KeyLock},
        {Mechanic::TrafficLight, Mechanic::Clock},
    };
    for (Mechanic mechanic : MIXES[(bonus - 1) % 5])
        recipe[mechanic] = 1;
    return recipe;
}

// Daily challenges open at level 24: the mechanics the main line has shown by then, two or three a day.
constexpr int32_t CHALLENGE_UNLOCK_LEVEL = 24;

LevelRecipe ChallengeRecipe(int32_t id) {
    LevelRecipe recipe;
    recipe.vehicles = 18 + (id * 7) % 15;
    recipe.columns = std::min(15, 8 + recipe.vehicles / 5);
    recipe.rows = std::min(16, 9 + recipe.vehicles / 5);
    std::vector<Mechanic> known;
    for (const Introduction& intro : INTRODUCTIONS)
        if (intro.level <= CHALLENGE_UNLOCK_LEVEL) known.push_back(intro.mechanic);
    const std::size_t count = 2 + static_cast<std::size_t>(id % 2);
    for (std::size_t i = 0; i < count; ++i)
        recipe[known[(static_cast<std::size_t>(id) * 7 + i * 5) % known.size()]] = 1;
    return recipe;
}

} // namespace

int32_t IntroductionLevel(Mechanic mechanic) {
    for (const Introduction& intro : INTRODUCTIONS)
        if (intro.mechanic == mechanic) return intro.level;
    return 0;
}

std::vector<PlannedLevel> ShippedPlan(int32_t challenges) {
    std::vector<PlannedLevel> plan;
    for (int32_t level = 1; level <= MAIN_LEVELS; ++level)
        plan.push_back({LevelType::Main, level, MainRecipe(level)});
    for (int32_t bonus = 1; bonus <= BONUS_LEVELS; ++bonus)
        plan.push_back({LevelType::Bonus, bonus, BonusRecipe(bonus)});
    for (int32_t id = 1; id <= challenges; ++id)
        plan.push_back({LevelType::Challenge, id, ChallengeRecipe(id)});
    return plan;
}

} // namespace merrowin::levelgen
