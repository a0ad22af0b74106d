#pragma once

#include "features/races/LeaderboardServerVo.h"
#include "features/races/WeeklyLeaderboardVo.h"
#include "shell/GameProxy.h"

#include <cstdint>
#include <vector>

namespace merrowin {

// The player's side of the leaderboards: sorted copies of the weekly and all-time boards for the
// windows, the player's weekly record, the end of a week, the settlement of a finished week (which
// joins the new one), and the scores passed on to the simulated server.
class LeaderboardProxy : public GameProxy<LeaderboardProxy> {
public:
    static constexpr const char* NAME = "LeaderboardProxy";
    static constexpr const char* EVENT_NAME = "Leaderboard";
    // Seconds after the copy's end of week at which the new week is fetched: the server opens it one
    // second after the end, and the copy is re-taken one second later.
    static constexpr int64_t WEEK_END_DELAY = 2;

    // Once, by the main scene, right after the server's Init.
    void Init() { RequestLeaderboardInfo(); }
    // Once a second, right after the server's Tick.
    void Tick();

    // Takes new sorted copies of the boards (the weekly one only while unlocked).
    void RequestLeaderboardInfo();
    virtual void SubmitWeeklyScore(int32_t score);
    virtual void SubmitTotalScore(int32_t score);
    bool IsUnlocked() const;
    bool IsUnlock() const { return IsUnlocked(); }
    // Unlocked, and the week joined last is not the copy's week.
    virtual bool IsNeedSettlement() const;
    // Settles the finished week and joins the new one; nothing when there is none to settle.
    void SettlementLastWeekRewards();
    void SignUpWeekly();
    // 0 while a finished week waits; never below 0.
    int64_t GetWeeklyRemainingSeconds() const;
    // Sends "update_chrome_redpoint".
    void NewWeeklyStart();

    WeeklyLeaderboardVo& WeeklyVo() const;
    const LeaderboardServerVo& WeeklyData() const { return mWeeklyData; }
    const LeaderboardServerVo& TotalData() const { return mTotalData; }
    bool HasWeeklyCopy() const { return mHasWeeklyCopy; }

    // The weekly list to show: the week joined last (the current week, or the finished week awaiting
    // settlement); empty when no kept week matches.
    const std::vector<LeaderboardPlayer>& GetWeeklyPlayers() const;
    const std::vector<LeaderboardPlayer>& GetTotalPlayers() const { return mTotalData.players; }
    // The player's entry and place in the week of that version; null and -1 when absent.
    const LeaderboardPlayer* GetWeeklySelf(int32_t version) const;
    int32_t GetWeeklySelfIndex(int32_t version) const;
    const LeaderboardPlayer* GetTotalSelf() const;
    int32_t GetTotalSelfIndex() const;
    void FetchWeeklyLastScore();
    void FetchTotalLastScore();

    int32_t LastWeeklyScore = 0;
    int32_t LastTotalScore = 0;

private:
    const std::vector<LeaderboardPlayer>& WeekPlayers(int32_t version) const;
    int32_t WeeklyScore(int32_t version) const;
    int32_t TotalScore() const;

    LeaderboardServerVo mWeeklyData;
    LeaderboardServerVo mTotalData;
    bool mHasWeeklyCopy = false;
};

} // namespace merrowin
