#pragma once

// The level generator: lays out a parking map from a recipe and a seed and works out its clearing
// order by playing the layout on the real board, the way the level checker does. A tool of ours; the
// game never links it.
#include "level/Level.h"

#include <array>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <string_view>

namespace merrowin::levelgen {

enum class Mechanic : int32_t {
    Garage,
    Tunnel,
    Fence,
    TrafficLight,
    FireTruck,
    Ambulance,
    KeyLock,
    Clock,
    VipSeat,
    Hidden,
    SwitchForward,
    Fast,
};
inline constexpr std::size_t MECHANIC_COUNT = 12;

// The recipe's name of a mechanic ("garage", "tunnel", ...).
std::string_view MechanicName(Mechanic mechanic);

// A recipe or mix the generator cannot work from; the message says what is wrong.
class RecipeError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct LevelRecipe {
    int32_t vehicles = 8; // vehicles of the level, those queued in garages and tunnels included
    // Grid squares (2 by 2 units) the map may use, 4 to 64 each way. A level fits the board's 15 columns
    // and, for the checker, at most 17 rows (34 units deep); larger grids serve benchmarks.
    int32_t columns = 10;
    int32_t rows = 12;
    std::array<int32_t, 3> sizeWeights{5, 3, 2}; // weights of 4-, 6- and 10-seat vehicles
    std::array<int32_t, MECHANIC_COUNT> mix{};   // how many of each mechanic the level shows

    int32_t& operator[](Mechanic mechanic) { return mix[static_cast<std::size_t>(mechanic)]; }
    int32_t operator[](Mechanic mechanic) const { return mix[static_cast<std::size_t>(mechanic)]; }
    // Throws RecipeError for sizes or counts out of range.
    void Validate() const;
};

// Adds "name=count,name=count" (a name alone counts 1) to the recipe's mix. Throws RecipeError.
void ParseMix(std::string_view text, LevelRecipe& recipe);
// The mix in the same form; empty for a plain level.
std::string MixText(const LevelRecipe& recipe);

// The level of a recipe and a seed: the same pair always gives the same level. The board sets its
// colours up from the configuration row of (type, levelId, diff), which the loaded tables must hold.
// Vehicles that the layout leaves stuck are dropped, so a level may hold fewer than asked. Throws
// RecipeError when the recipe is invalid or no layout works out.
Level GenerateLevel(const LevelRecipe& recipe, uint32_t seed, LevelType type, int32_t levelId, int32_t diff);

// How many of each mechanic a level shows: containers, lights, fence groups, and the vehicles (on the map
// or queued) carrying each flag; a key and lock pair counts once.
std::array<int32_t, MECHANIC_COUNT> MechanicCounts(const Level& level);
// Vehicles of the level, those queued in garages and tunnels included.
int32_t VehicleCount(const Level& level);

// The level file's JSON: every cell with the fields that differ from their defaults.
nlohmann::ordered_json LevelToJson(const Level& level);
// The level file's text, one cell per line.
std::string LevelFileText(const Level& level);

} // namespace merrowin::levelgen
