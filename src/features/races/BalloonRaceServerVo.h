#pragma once

#include "features/races/BalloonRacePlayer.h"
#include "shell/ActivityVo.h"

#include <cstdint>
#include <string>
#include <vector>

namespace merrowin {

// The simulated server's record of the balloon race: the round (the activity cycle), its seasons and
// their participants. Saved in its own file by ServerProxy.
struct BalloonRaceServerVo : ActivityVo {
    int32_t version = 0;       // rounds started
    int32_t seasonVersion = 0; // version * 100 at a round's start, +1 per completed season
    int32_t seasonRaceId = 0;  // stage row of the current or last season; hundreds: the tier
    int32_t startedLevel = 0;  // the player's main level at sign-up
    bool signup = false;       // in a season that has not ended
    std::vector<BalloonRacePlayer> lastVersionPlayers; // the last completed season, ranked
    std::vector<BalloonRacePlayer> players;            // the current season
    bool seasonCompleted = false;
    bool joined = false; // signed up at least once in this round
    int32_t completeCount = 0;

    // LevelNum of the current stage; 0 without its row.
    int32_t MaxProgress() const;
    int32_t GetStageIndex() const { return seasonRaceId % 100; }
    int32_t EndedLevel() const { return startedLevel + MaxProgress() - 1; }
    // The stage after the last season: WinNext when `userId` reached that season's goal, else FailNext.
    int32_t GetNextRaceId(const std::string& userId) const;
    // The stage the next sign-up uses: stage 1 at first, stage 1 of the next tier at a round's start.
    int32_t GetNextSeasonRaceId(const std::string& userId) const;
    // By progress, highest first; ties by lower aiId (the player first). Sets the rankings.
    void Sort();
    void AddPlayer(BalloonRacePlayer player) { players.push_back(std::move(player)); }
    // The current season's list for the current season version, else the last season's.
    std::vector<BalloonRacePlayer>& GetRacePlayers(int32_t sVersion);
    const std::vector<BalloonRacePlayer>& GetRacePlayers(int32_t sVersion) const;
    BalloonRacePlayer* GetPlayerInfoByUserId(const std::string& userId);
    BalloonRacePlayer* GetPlayerInfoInLastByUserId(const std::string& userId);
    const BalloonRacePlayer* GetPlayerInfoInLastByUserId(const std::string& userId) const;
    BalloonRacePlayer* GetPlayerInfoByPosition(int32_t position);
    // Whether some participant of the current season is at the goal.
    bool CheckCurSeasonCompleted() const;
    static bool NeedAutoSignUp() { return false; }

    // The shape a stored record must have to be used: known stage and behaviour rows, participants in
    // range at distinct positions. Empty when it holds, else what breaks it.
    std::string ShapeError() const;

    template <class Self, class Visit> static void VisitFields(Self& self, Visit&& visit) {
        ActivityVo::VisitFields(self, visit);
        visit("version", self.version);
        visit("seasonVersion", self.seasonVersion);
        visit("seasonRaceId", self.seasonRaceId);
        visit("startedLevel", self.startedLevel);
        visit("signup", self.signup);
        visit("lastVersionPlayers", self.lastVersionPlayers);
        visit("players", self.players);
        visit("seasonCompleted", self.seasonCompleted);
        visit("joined", self.joined);
        visit("completeCount", self.completeCount);
    }
};

} // namespace merrowin
