#pragma once

#include "features/races/ServerData.h"
#include "features/races/ServerProxy.h"
#include "shell/ActivityBaseProxy.h"

#include <cstdint>
#include <string>

namespace merrowin {

// The simulated server of the level race (activity 16): it opens and closes the rounds on the activity
// schedule. Its opponents come with the race; until then it stays locked.
class LevelRaceServerProxy : public ActivityBaseProxy<LevelRaceServerProxy, LevelRaceServerVo> {
public:
    static constexpr const char* NAME = "LevelRaceServerProxy";
    static constexpr int32_t ACTIVITY_ID = 16;

    LevelRaceServerProxy() : ActivityBaseProxy(ACTIVITY_ID, NAME) {}

    LevelRaceServerVo* GetActivityVo() override {
        return &RegisteredProxy<ServerProxy>().ServerVo.levelRaceServerVo;
    }
    bool IsUnlock() override { return false; }
    bool IsCompleted() override { return false; }

    // Some racer reached the goal and that was not shown yet.
    bool IsHavePlayerReachedTarget() const { return false; }
    // Profile changes of the player, carried in by ServerProxy; this race keeps no entries yet.
    void UpdateUserName(const std::string&, const std::string&) {}
    void UpdateAvatarId(const std::string&, int32_t, int32_t, int32_t) {}
};

} // namespace merrowin
