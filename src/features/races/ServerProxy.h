#pragma once

#include "engine/save/SaveSettings.h"
#include "features/races/ServerData.h"
#include "shell/GameProxy.h"

#include <cstdint>
#include <string>

namespace merrowin {

// The store of the simulated races and leaderboards: six enciphered files, one per race or board,
// loaded once at start-up and written when the race that owns one asks.
class ServerProxy : public GameProxy<ServerProxy> {
public:
    static constexpr const char* NAME = "ServerProxy";

    static constexpr const char* SERVER_BALLOON_SAVE_KEY = "server_balloon_save_data";
    static constexpr const char* SERVER_TROPHYRUSH_SAVE_KEY = "server_trophyrush_save_data";
    static constexpr const char* SERVER_LEADERBOARD_WEEKLY_KEY = "server_leaderboard_weekly";
    static constexpr const char* SERVER_LEADERBOARD_TOTAL_KEY = "server_leaderboard_total";
    static constexpr const char* SERVER_LEVELRACE_SAVE_KEY = "server_levelrace_save_data";
    static constexpr const char* SERVER_SUPER_MOVER_SAVE_KEY = "server_supermover_save_data";

    static constexpr const char* BALLOON_FILE = "/BalloonRaceData";
    static constexpr const char* TROPHY_RUSH_FILE = "/TrophyRushData";
    static constexpr const char* LEADERBOARD_WEEKLY_FILE = "/LeaderboardWeekly";
    static constexpr const char* LEADERBOARD_TOTAL_FILE = "/LeaderboardTotal";
    static constexpr const char* LEVEL_RACE_FILE = "/LevelRaceData";
    static constexpr const char* SUPER_MOVER_FILE = "/SuperMoverData";

    ServerProxy();

    // Once, by the main scene, after the player record and before the first race server.
    void Init() { Load(); }
    // Replaces ServerVo's records by the stored ones. A file that does not read, or holds a record
    // that does not fit, is kept aside and its race starts empty, together with the player's record of
    // that race (written with the player's next save).
    void Load();

    void SaveBalloonRaceData();
    void SaveTrophyRushData();
    void SaveLeaderboardWeeklyData();
    void SaveLeaderboardTotalData();
    void SaveLevelRaceData();
    void SaveSuperMoverData();

    // A robot name for slot `index` of `playerNum` robots, drawn from that slot's share of the name
    // table, so robots of one race never share a name row.
    static std::string RandomName(int32_t index, int32_t playerNum);

    // The player's new profile, carried into every running race.
    void UpdateUserName(const std::string& userName);
    void UpdateAvatarId(int32_t avatarId, int32_t avatarFrameId, int32_t avatarBadgeId);

    const engine::SaveSettings& BalloonDataSettings() const { return mBalloonDataSettings; }

    ServerData ServerVo;

private:
    engine::SaveSettings mBalloonDataSettings;
    engine::SaveSettings mTrophyRushDataSettings;
    engine::SaveSettings mLeaderboardWeeklySettings;
    engine::SaveSettings mLeaderboardTotalSettings;
    engine::SaveSettings mLevelRaceDataSettings;
    engine::SaveSettings mSuperMoverDataSettings;
};

} // namespace merrowin
