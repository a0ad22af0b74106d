#pragma once

#include "features/races/ServerData.h"
#include "features/races/ServerProxy.h"
#include "shell/ActivityBaseProxy.h"

#include <cstdint>

namespace merrowin {

// The simulated server of the balloon race (activity 5): it opens and closes the rounds on the activity
// schedule. Its opponents come with the race; until then it stays locked.
class BalloonRaceServerProxy : public ActivityBaseProxy<BalloonRaceServerProxy, BalloonRaceServerVo> {
public:
    static constexpr const char* NAME = "BalloonRaceServerProxy";
    static constexpr int32_t ACTIVITY_ID = 5;

    BalloonRaceServerProxy() : ActivityBaseProxy(ACTIVITY_ID, NAME) {}

    BalloonRaceServerVo* GetActivityVo() override {
        return &RegisteredProxy<ServerProxy>().ServerVo.balloonRaceServerVo;
    }
    bool IsUnlock() override { return false; }
    bool IsCompleted() override { return false; }
};

} // namespace merrowin
