#pragma once

#include "features/races/RaceRobot.h"

#include <cstdint>
#include <string>
#include <vector>

namespace merrowin {

using LevelRaceAIBehavior = RaceAIBehavior;

// One car of a level race: the player (aiId 0) or an opponent.
struct LevelRacePlayer : RaceParticipant {
    int32_t position = 0; // lane 1..5
    int32_t progress = 0;
    int32_t progressInUI = 0; // what the race window last showed
    int32_t ranking = -1;     // from 1 after a sort
    int32_t aiId = 0;         // behaviour row of an opponent
    // When the car last moved, or the clock of its timed behaviour; also breaks ties in the ranking.
    int64_t lastUpdateTimeStamp = 0;

    // Makes the car an opponent of that behaviour row, counting its time from now.
    void SetAiId(int32_t id);
    void ResetProgressInUI() { progressInUI = progress; }
    RaceRobotCar Car() { return {aiId, progress, lastUpdateTimeStamp, mEasy, mHard}; }

    template <class Self, class Visit> static void VisitFields(Self& self, Visit&& visit) {
        RaceParticipant::VisitFields(self, visit);
        visit("position", self.position);
        visit("progress", self.progress);
        visit("progressInUI", self.progressInUI);
        visit("ranking", self.ranking);
        visit("aiId", self.aiId);
        visit("lastUpdateTimeStamp", self.lastUpdateTimeStamp);
    }

private:
    // The behaviour row's parameter lists, parsed on first use (not saved).
    std::vector<std::vector<int32_t>> mEasy;
    std::vector<std::vector<int32_t>> mHard;
};

// Body of "levelrace_progress_update".
struct LevelRacePlayerProgressUpdate {
    std::string userId;
    int32_t curProgress = 0;
};

} // namespace merrowin
