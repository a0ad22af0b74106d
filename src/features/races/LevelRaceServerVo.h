#pragma once

#include "features/races/LevelRacePlayer.h"
#include "shell/ActivityVo.h"

#include <cstdint>
#include <string>
#include <vector>

namespace merrowin {

// The simulated server's record of the level race: the round and its race of five cars. Saved in its
// own file by ServerProxy.
struct LevelRaceServerVo : ActivityVo {
    static constexpr int32_t FIRST_RACE_ID = 202;
    static constexpr int32_t CARS = 5;

    int32_t version = 0;      // rounds started
    int32_t seasonRaceId = 0; // stage row of the current or last race; hundreds: the difficulty
    int32_t startedLevel = 0; // the player's main level at sign-up
    bool signup = false;
    std::vector<LevelRacePlayer> lastVersionPlayers; // the decided race, ranked
    std::vector<LevelRacePlayer> players;            // the current race, ranked
    bool completed = false;
    bool joined = false;

    // LevelNum of the current stage; 0 without its row.
    int32_t MaxProgress() const;
    // The stage after the decided race: FirstWinNext for the winner, WinNext for the other finishers,
    // else LoseNext; the first stage before any race.
    int32_t GetNextRaceId(const std::string& userId) const;
    // By progress, highest first; ties by the earlier stamp, then the lower aiId (the player first).
    void Sort();
    std::vector<LevelRacePlayer>& GetRacePlayers(int32_t sVersion) {
        return sVersion == version ? players : lastVersionPlayers;
    }
    const std::vector<LevelRacePlayer>& GetRacePlayers(int32_t sVersion) const {
        return sVersion == version ? players : lastVersionPlayers;
    }

    // The shape a stored record must have to be used: a known stage, cars in lanes 1..5 with known
    // behaviour rows and progress within the goal. Empty when it holds, else what breaks it.
    std::string ShapeError() const;

    template <class Self, class Visit> static void VisitFields(Self& self, Visit&& visit) {
        ActivityVo::VisitFields(self, visit);
        visit("version", self.version);
        visit("seasonRaceId", self.seasonRaceId);
        visit("startedLevel", self.startedLevel);
        visit("signup", self.signup);
        visit("lastVersionPlayers", self.lastVersionPlayers);
        visit("players", self.players);
        visit("completed", self.completed);
        visit("joined", self.joined);
    }
};

} // namespace merrowin
