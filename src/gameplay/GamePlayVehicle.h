#pragma once

#include "gameplay/GamePlayParam.h"

namespace merrowin {

// The controller of one level in play. Its board, commands and per-frame step join with the level flow.
class GamePlayVehicle {
public:
    GamePlayParam mPlayParam;
};

} // namespace merrowin
