#pragma once

#include "gameplay/GamePlayParam.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

namespace merrowin {

enum class LevelLoseType : int32_t {
    Normal = 0,        // every platform slot is taken and nobody can board
    AmbulanceDead = 1, // an active ambulance ran out of steps
    OutOfTimer = 2,    // the timer of a timed level reached 0
};

// The body of "level_failed": why the level was lost, and the play record of the controller.
struct LevelLoseParam {
    LevelLoseType LoseType = LevelLoseType::Normal;
    std::shared_ptr<GamePlayParam> PlayParam;

    LevelLoseParam(LevelLoseType loseType, std::shared_ptr<GamePlayParam> playParam)
        : LoseType(loseType), PlayParam(std::move(playParam)) {}
};

// What the pause window asks the lose window to confirm.
struct LevelPauseParam {
    static constexpr std::string_view REPLAY = "replay";
    static constexpr std::string_view LEAVE = "leave";

    std::string Target;

    explicit LevelPauseParam(std::string target) : Target(std::move(target)) {}
};

} // namespace merrowin
