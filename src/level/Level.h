#pragma once

#include "level/LevelCell.h"
#include "shell/LevelType.h" // also which folder a level file comes from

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
    // ignored; absent fields keep their defaults. `source` names the file in error messages.
    static Level FromJson(std::string_view json, std::string_view source);
};

} // namespace merrowin
