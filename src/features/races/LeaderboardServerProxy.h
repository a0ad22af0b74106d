#pragma once

#include "features/races/LeaderboardServerVo.h"
#include "shell/GameProxy.h"

#include <cstdint>
#include <functional>
#include <string>

namespace merrowin {

// The simulated server of the weekly and all-time leaderboards. The weekly board runs by local calendar
// week against 9 robots whose difficulty follows the player's recent places; the all-time board holds
// 150 robots that gain once a day. Both boards live in the simulated-server store.
class LeaderboardServerProxy : public GameProxy<LeaderboardServerProxy> {
public:
    static constexpr const char* NAME = "LeaderboardServerProxy";
    static constexpr int32_t AddScoreHour = 20;
    static constexpr int32_t MAX_WEEKLY_DIFF_LEVEL = LeaderboardServerVo::MAX_WEEKLY_DIFF_LEVEL;
    static constexpr int32_t RANKING_INTERVAL = 10;
    static constexpr int32_t SAVE_INTERVAL = 300;
    static constexpr int32_t MAX_TOTAL_RANK = LeaderboardServerVo::MAX_TOTAL_RANK;
    static constexpr int32_t MAX_TOTAL_SHOW = 100;

    // Once, by the main scene, after the race servers.
    void Init() { Tick(); }
    // Once a second; also when a won level reaches the boards' unlock level.
    void Tick();

    LeaderboardServerVo& WeeklyData() const;
    LeaderboardServerVo& TotalData() const;
    void RequestWeeklyData(const std::function<void(LeaderboardServerVo&)>& callback) const {
        if (callback) callback(WeeklyData());
    }
    void RequestTotalData(const std::function<void(LeaderboardServerVo&)>& callback) const {
        if (callback) callback(TotalData());
    }

    // The weekly participant gains `score` (only once unlocked); saves the weekly file when asked.
    void SubmitWeeklyScore(const std::string& userId, int32_t score, bool save);
    // Sets the all-time participant's score; saves the all-time file when asked.
    void UpdateTotalScore(const std::string& userId, int32_t score, bool save);
    // The player joins the current week; saves both files.
    void SignUpWeekly(const std::string& userId, const std::string& userName, int32_t avatarId, int32_t score,
                      int32_t avatarFrameId, int32_t avatarBadgeId);

    void SaveWeekly();
    void SaveTotal();
    // Both files, the all-time board first.
    void Save();
    bool IsUnlock() const;
    // Ranks are computed by the boards themselves.
    void Sort() {}

private:
    int32_t mRankingDt = 0;
    int32_t mSavingDt = 0;
};

} // namespace merrowin
