#pragma once

#include "features/races/RaceRobot.h"
#include "features/races/RankingRound.h"

#include <cstdint>
#include <string>

namespace merrowin {

// One participant of a trophy rush round: the player (aiId 0) or a robot.
struct TrophyRushPlayer : RaceParticipant {
    int32_t score = 0;     // trophies held
    int32_t rushCount = 0; // levels played in the round
    int32_t aiId = 0;      // robot: difficulty * 100 + number
    int32_t scoreLimit = 0;
    int32_t ranking = 0;
    int32_t winStreak = 0;
    int64_t lastPlayLevelStamp = 0; // robot: end of its last simulated level
    int32_t nextSpeed = 0;          // robot: seconds its next level takes

    // Robots never hold more than their limit; the player has none.
    void AddScore(int32_t n) {
        score += n;
        if (aiId != 0) score = std::min(score, scoreLimit);
    }
    void CompleteLevel() {
        ++rushCount;
        ++winStreak;
    }
    void FailLevel() {
        ++rushCount;
        winStreak = 0;
    }

    template <class Self, class Visit> static void VisitFields(Self& self, Visit&& visit) {
        RaceParticipant::VisitFields(self, visit);
        visit("score", self.score);
        visit("rushCount", self.rushCount);
        visit("aiId", self.aiId);
        visit("scoreLimit", self.scoreLimit);
        visit("ranking", self.ranking);
        visit("winStreak", self.winStreak);
        visit("lastPlayLevelStamp", self.lastPlayLevelStamp);
        visit("nextSpeed", self.nextSpeed);
    }
};

// The simulated server's record of the trophy rush round. Saved in its own file by ServerProxy.
struct TrophyRushServerVo : RankingRoundVo<TrophyRushPlayer> {
    static constexpr size_t MAX_PLAYERS = 50;

    TrophyRushServerVo() { hardVersion = 1; }

    // The win/loss pattern of a robot row: its win configurations' digits joined in order; empty
    // without the row.
    static std::string Pattern(int32_t aiId);

    // The shape a stored record must have to be used: at most 50 distinct participants, robots of
    // rows with a pattern and a speed of at least one second. Empty when it holds, else what breaks it.
    std::string ShapeError() const;
};

} // namespace merrowin
