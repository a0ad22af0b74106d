#pragma once

#include "features/races/RaceRobot.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace merrowin {

using BalloonRaceAIBehavior = RaceAIBehavior;

// One participant of a balloon race season: the player (aiId 0) or a robot.
struct BalloonRacePlayer : RaceParticipant {
    int32_t position = 0; // fixed column in the race window: 1 the player, then the robots
    int32_t progress = 0;
    int32_t progressInUI = 0;        // what the race window last showed
    int32_t ranking = -1;            // from 1 after a sort
    int32_t aiId = 0;                // behaviour row of a robot
    int64_t lastUpdateTimeStamp = 0; // timed behaviour is counted up to here
    std::vector<std::vector<int32_t>> behaviorValueEasyParam;
    std::vector<std::vector<int32_t>> behaviorValueHardParam;

    void Init(std::string id, std::string name, int32_t avatar, int32_t pos, int32_t frame, int32_t badge);
    // Makes the entry a robot of that behaviour row, counting its time from now.
    void SetAiId(int32_t id);
    void ResetProgressInUI() { progressInUI = progress; }

    // The behaviour of the moment and its stage index; None (index -1) past the last stage or without
    // a behaviour row.
    std::pair<BalloonRaceAIBehavior, int32_t> GetCurrentAIBehavior(int32_t levelStart, int32_t maxProgress);
    // The parameters of the current stage, from the hard or the easy list; empty when the row has none.
    std::vector<int32_t> GetBehaviorParam(int32_t levelStart, int32_t maxProgress);
    // Sets a following robot relative to the player's progress.
    void TickAIBehaviorFollow(int32_t levelStart, int32_t maxProgress, int32_t userProgress);
    // Climbs interval by interval since the last update, at most tickCount levels.
    void TickAIBehaviorDt(int32_t levelStart, int32_t maxProgress, int32_t tickCount);

    template <class Self, class Visit> static void VisitFields(Self& self, Visit&& visit) {
        RaceParticipant::VisitFields(self, visit);
        visit("position", self.position);
        visit("progress", self.progress);
        visit("progressInUI", self.progressInUI);
        visit("ranking", self.ranking);
        visit("aiId", self.aiId);
        visit("lastUpdateTimeStamp", self.lastUpdateTimeStamp);
        visit("behaviorValueEasyParam", self.behaviorValueEasyParam);
        visit("behaviorValueHardParam", self.behaviorValueHardParam);
    }

private:
    RaceRobotCar Car() {
        return {aiId, progress, lastUpdateTimeStamp, behaviorValueEasyParam, behaviorValueHardParam};
    }
};

// Body of "balloon_progress_update".
struct BalloonRacePlayerProgressUpdate {
    std::string userId;
    int32_t curProgress = 0;
};

} // namespace merrowin
