#pragma once

#include "level/LevelCell.h"
#include "shell/LevelType.h" // also which folder a level file comes from

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace merrowin {

// A level file that cannot be found, decoded or read into the model. The message names the file and,
// where one is at fault, the cell.
class LevelLoadError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The level file model: the objects of one parking map, in file order.
class Level {
public:
    // Limits far beyond any real level (the largest has 49 cells on a 15 by 16 grid, nested 6 deep).
    // Past them a level is refused: a board that size would never end, or end the program.
    // Grid coordinates run from -MAX_BOARD_SIDE to MAX_BOARD_SIDE - 1 (the board centres itself, so a
    // level may place its cells either side of 0).
    static constexpr int32_t MAX_BOARD_SIDE = 64;
    static constexpr std::size_t MAX_OBJECTS = 500;        // cells plus the vehicles in garages and tunnels
    static constexpr std::size_t MAX_JSON_DEPTH = 32;      // arrays and objects inside one another
    static constexpr std::size_t MAX_JSON_BYTES = 4 << 20; // level JSON, also the cap on a file's gzip data

    std::vector<LevelCell> cells;

    bool operator==(const Level&) const = default;

    // The level file of that type and id, decoded and parsed. Throws LevelLoadError.
    static Level LoadLevel(LevelType levelType, int32_t levelId);
    static Level LoadLevelDecompress(LevelType levelType, int32_t levelId);
    // The level file of that id in a variant folder under the level texts root.
    static Level LoadLevelForAbTest(const std::string& dirName, int32_t levelId);

    // "<level folder>/<id>.json"; throws LevelLoadError "cannot get level path" for an unknown type.
    static std::string GetLevelPath(LevelType levelType, int32_t levelId);
    // Throws LevelLoadError "cannot get level dir" for an unknown type.
    static std::string GetLevelDir(LevelType levelType);

    // Reads level JSON into a new Level. Keys match field names in any letter case; unknown keys are
    // ignored; absent fields keep their defaults. `source` names the file in error messages. Text over
    // MAX_JSON_BYTES or nested deeper than MAX_JSON_DEPTH is refused before it is parsed.
    static Level FromJson(std::string_view json, std::string_view source);

    // Whether the board can be built from the level and the level can end: every cell an object of the
    // map (categories 1 to 8), on the board (-MAX_BOARD_SIDE <= x, y < MAX_BOARD_SIDE, offsets smaller
    // than the board), no two cells on one grid square, garages and tunnels holding vehicles only (1 to 3),
    // at least one vehicle, at most MAX_OBJECTS objects. The loads check every level with it, and so does the
    // content tool before it writes a level file. Throws LevelLoadError naming `source` and the first cell at
    // fault.
    static void Validate(const Level& level, std::string_view source);
};

} // namespace merrowin
