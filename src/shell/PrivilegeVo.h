#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace merrowin {

// The VIP privilege, saved inside the player record.
struct PrivilegeVo {
    static constexpr int64_t FOREVER = -1;

    int32_t maxPowerLimit = 0;   // heart maximum while the privilege runs
    int32_t extraVipParking = 0; // extra VIP platform slots while it runs
    int64_t startAtTimeStamp = 0;
    int64_t endAtTimeStamp = 0;                     // unix seconds; FOREVER for a permanent privilege
    std::optional<std::string> claimTodayRewardKey; // day key of the last daily-reward claim
    std::optional<std::string> dailyFreeReward;     // item-list text of the daily reward
    bool buyLimit = false;

    // A record never activated (end 0) is expired.
    bool IsExpired(int64_t now) const { return endAtTimeStamp != FOREVER && endAtTimeStamp < now; }
    bool IsTodayCoinRewards(const std::string& todayKey) const { return claimTodayRewardKey == todayKey; }
    void SaveClaimTodayRewardsFlag(const std::string& todayKey) { claimTodayRewardKey = todayKey; }

    template <class Self, class Visit> static void VisitFields(Self& self, Visit&& visit) {
        visit("maxPowerLimit", self.maxPowerLimit);
        visit("extraVipParking", self.extraVipParking);
        visit("startAtTimeStamp", self.startAtTimeStamp);
        visit("endAtTimeStamp", self.endAtTimeStamp);
        visit("claimTodayRewardKey", self.claimTodayRewardKey);
        visit("dailyFreeReward", self.dailyFreeReward);
        visit("buyLimit", self.buyLimit);
    }
};

} // namespace merrowin
