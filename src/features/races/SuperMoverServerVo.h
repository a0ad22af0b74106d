#pragma once

#include "features/races/RaceRobot.h"
#include "features/races/RankingRound.h"

#include <cstdint>
#include <string>

namespace merrowin {

// One participant of a super mover round: the player (aiId 0) or a robot.
struct SuperMoverPlayer : RaceParticipant {
    int32_t score = 0;
    int32_t aiId = 0;       // robot: difficulty * 100 + slot
    int32_t scoreLimit = 0; // robot: its final score
    int32_t ranking = 0;
    int64_t lastPlayLevelStamp = 0; // robot: its last scoring step
    int32_t nextSpeed = 0;          // robot: seconds to its next step
    int32_t addScoreIndex = 0;      // robot: its next entry of the score plan

    template <class Self, class Visit> static void VisitFields(Self& self, Visit&& visit) {
        RaceParticipant::VisitFields(self, visit);
        visit("score", self.score);
        visit("aiId", self.aiId);
        visit("scoreLimit", self.scoreLimit);
        visit("ranking", self.ranking);
        visit("lastPlayLevelStamp", self.lastPlayLevelStamp);
        visit("nextSpeed", self.nextSpeed);
        visit("addScoreIndex", self.addScoreIndex);
    }
};

// The simulated server's record of the super mover round. Saved in its own file by ServerProxy.
struct SuperMoverServerVo : RankingRoundVo<SuperMoverPlayer> {
    static constexpr size_t MAX_PLAYERS = 5;

    SuperMoverServerVo() { hardVersion = 3; }

    // The shape a stored record must have to be used: at most five distinct participants, robots of
    // known rows with a score plan, a step of at least one second, a plan index within the plan and a
    // score within their limit. Empty when it holds, else what breaks it.
    std::string ShapeError() const;
};

} // namespace merrowin
