#pragma once

#include <cstdint>
#include <map>
#include <string>

namespace merrowin {

// The dynamic-difficulty state saved inside the player record.
struct DifficultyLevelVo {
    int32_t winStreak = 0;
    int32_t failStreak = 0;
    int32_t score = 800;
    int32_t difficultyLevelSixPassNum = 0;    // main levels started at difficulty 6
    std::map<std::string, int32_t> dayWinNum; // local day key "yyyy-MM-dd" -> wins that day

    template <class Self, class Visit> static void VisitFields(Self& self, Visit&& visit) {
        visit("winStreak", self.winStreak);
        visit("failStreak", self.failStreak);
        visit("score", self.score);
        visit("difficultyLevelSixPassNum", self.difficultyLevelSixPassNum);
        visit("dayWinNum", self.dayWinNum);
    }
};

} // namespace merrowin
