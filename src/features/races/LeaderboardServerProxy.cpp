/*
 * Drives both simulated boards from one tick: it opens a new week when the calendar moves on,
 * fills the all-time board once, lets the robots gain, and saves at intervals. The boards' data
 * belongs to ServerProxy and is reached by reference, so changes made here are changes to the
 * stored record itself.
 */
#include "features/races/LeaderboardServerProxy.h"

#include "features/races/ServerProxy.h"
#include "framework/TimeTool.h"
#include "shell/UnlockHelper.h"

namespace merrowin {

LeaderboardServerVo& LeaderboardServerProxy::WeeklyData() const {
    return RegisteredProxy<ServerProxy>().ServerVo.leaderboardWeeklyVo;
}

LeaderboardServerVo& LeaderboardServerProxy::TotalData() const {
    return RegisteredProxy<ServerProxy>().ServerVo.leaderboardTotalVo;
}

bool LeaderboardServerProxy::IsUnlock() const {
    return UnlockHelper::IsLeaderboardUnlocked();
}

void LeaderboardServerProxy::Tick() {
    LeaderboardServerVo& weekly = WeeklyData();
    LeaderboardServerVo& total = TotalData();
    const bool unlocked = IsUnlock();
    const auto [monday, sunday] = TimeTool::GetWeekRange(TimeTool::GetLocalNow());
    const int64_t start = TimeTool::GetLocalTimeStampDays(monday);
    const int64_t end = TimeTool::GetLocalTimeStampDays(sunday);
    if (start != weekly.startUnixDay && end != weekly.endUnixDay && unlocked) {
        // The finished week's robots reach their full quotas before its places are taken.
        weekly.TickWeeklyAIRobots();
        // UpdateVo archives the old week, sets the new difficulty and empties the list.
        // InitWeeklyRobots has to follow it, since the robots' rows are chosen by that difficulty.
        weekly.UpdateVo(start, end, TimeTool::GetTimeStamp(sunday));
        weekly.InitWeeklyRobots();
        // Filling the counter makes the check at the end of this tick save again, which also
        // stores what the robots gain below.
        mSavingDt = SAVE_INTERVAL;
        SaveWeekly();
    }
    // Days of -1 mark a board never opened. Setting them to 0 keeps this block from running again
    // and marks the board as not weekly for ShapeError.
    if (total.startUnixDay == -1 && total.endUnixDay == -1) {
        total.startUnixDay = 0;
        total.endUnixDay = 0;
        total.InitTotalRobots();
        mRankingDt = RANKING_INTERVAL;
        SaveTotal();
    }
    if (unlocked) weekly.TickWeeklyAIRobots();
    total.TickTotalAIRobots();
    ++mRankingDt;
    if (++mSavingDt >= SAVE_INTERVAL) Save();
}

void LeaderboardServerProxy::SubmitWeeklyScore(const std::string& userId, int32_t score, bool save) {
    if (!IsUnlock()) return;
    WeeklyData().SubmitScore(userId, score);
    if (save) SaveWeekly();
}

void LeaderboardServerProxy::UpdateTotalScore(const std::string& userId, int32_t score, bool save) {
    TotalData().UpdateScore(userId, score);
    if (save) SaveTotal();
}

void LeaderboardServerProxy::SignUpWeekly(const std::string& userId, const std::string& userName,
                                          int32_t avatarId, int32_t score, int32_t avatarFrameId,
                                          int32_t avatarBadgeId) {
    LeaderboardPlayer me;
    me.userId = userId;
    me.userName = userName;
    me.SetAvatar(avatarId, avatarFrameId, avatarBadgeId);
    me.score = score;
    // The entry gets its place at the next sort, either in the player's copy or when the week is
    // closed.
    WeeklyData().players.push_back(std::move(me));
    Save();
}

void LeaderboardServerProxy::SaveWeekly() {
    RegisteredProxy<ServerProxy>().SaveLeaderboardWeeklyData();
}

void LeaderboardServerProxy::SaveTotal() {
    RegisteredProxy<ServerProxy>().SaveLeaderboardTotalData();
}

void LeaderboardServerProxy::Save() {
    // Every full save restarts the interval, so the next periodic one comes 300 ticks later.
    mSavingDt = 0;
    SaveTotal();
    SaveWeekly();
}

} // namespace merrowin
