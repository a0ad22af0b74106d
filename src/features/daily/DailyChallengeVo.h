#pragma once

#include <cstdint>
#include <vector>

namespace merrowin {

// One calendar day the player has started or won.
struct ChallengeDayInfo {
    int32_t year = 0;
    int32_t month = 0;
    int32_t day = 0;
    bool bFinish = false;
    int32_t ReviveNum = 0; // revives used since the day's level last started

    template <class Self, class Visit> static void VisitFields(Self& self, Visit&& visit) {
        visit("year", self.year);
        visit("month", self.month);
        visit("day", self.day);
        visit("bFinish", self.bFinish);
        visit("ReviveNum", self.ReviveNum);
    }
};

// One claimed reward box of a month; the record's presence means "claimed".
struct ChallengeRewardInfo {
    int32_t year = 0;
    int32_t month = 0;
    int32_t finishNum = 0; // 7, 14, 21 or the month's days
    bool getReward = true;

    template <class Self, class Visit> static void VisitFields(Self& self, Visit&& visit) {
        visit("year", self.year);
        visit("month", self.month);
        visit("finishNum", self.finishNum);
        visit("getReward", self.getReward);
    }
};

// The daily challenge calendar record, saved inside the player record. Records are only ever appended.
struct DailyChallengeVo {
    std::vector<ChallengeDayInfo> challengeDayInfos;
    std::vector<ChallengeRewardInfo> challengeRewardInfos;

    template <class Self, class Visit> static void VisitFields(Self& self, Visit&& visit) {
        visit("challengeDayInfos", self.challengeDayInfos);
        visit("challengeRewardInfos", self.challengeRewardInfos);
    }
};

} // namespace merrowin
