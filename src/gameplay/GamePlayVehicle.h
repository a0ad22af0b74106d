#pragma once

#include "gameplay/GamePlayParam.h"
#include "level/VehicleMap.h"

#include <memory>

namespace merrowin {

class GamePlayVehicleObj;
class VehiclePassengerEntity;

// The controller of one level in play. Its board, commands and per-frame step join with the level flow;
// the board's scene objects read the fields below.
class GamePlayVehicle {
public:
    GamePlayParam mPlayParam;
    // The level's scene root, with the map camera; borrowed from its pool for the level's length.
    GamePlayVehicleObj* mGamePlayObj = nullptr;
    std::unique_ptr<VehicleMap> mVehicleMap;
    // The same-colour count label on show, and on whom.
    bool isShowPassengerColorNum = false;
    VehiclePassengerEntity* showColorNumPassengerEntity = nullptr;

    // The per-frame step of the level; the scene root calls it once a frame.
    void Update() {}
};

} // namespace merrowin
