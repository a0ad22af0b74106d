#pragma once

#include "features/races/ServerData.h"
#include "features/races/ServerProxy.h"
#include "shell/ActivityBaseProxy.h"

#include <cstdint>
#include <string>

namespace merrowin {

// The simulated server of the trophy rush (activity 6): it opens and closes the rounds on the activity
// schedule. Its opponents come with the race; until then it stays locked.
class TrophyRushServerProxy : public ActivityBaseProxy<TrophyRushServerProxy, TrophyRushServerVo> {
public:
    // Registered under the empty name, and found under it.
    static constexpr const char* NAME = "";
    static constexpr int32_t ACTIVITY_ID = 6;

    TrophyRushServerProxy() : ActivityBaseProxy(ACTIVITY_ID, NAME) {}

    TrophyRushServerVo* GetActivityVo() override {
        return &RegisteredProxy<ServerProxy>().ServerVo.trophyRushServerVo;
    }
    bool IsUnlock() override { return false; }
    bool IsCompleted() override { return false; }

    // Profile changes of the player, carried in by ServerProxy; this race keeps no entries yet.
    void UpdateUserName(const std::string&, const std::string&) {}
    void UpdateAvatarId(const std::string&, int32_t, int32_t, int32_t) {}
};

} // namespace merrowin
