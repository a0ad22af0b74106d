/*
 * Reads and writes the encrypted files that stand in for a game server. Load fills a local
 * ServerData one file at a time through LoadOne and then moves it into ServerVo, while each Save
 * method sends one record of ServerVo to its own file through SaveOne. A file that fails costs
 * only its own race, whose record on the player's side is reset with it, so UserProxy has to hold
 * the player's data before Load runs. Profile changes take another way and go straight to the race
 * servers that exist.
 */
#include "features/races/ServerProxy.h"

#include "engine/Log.h"
#include "engine/save/JsonRecord.h"
#include "engine/save/SaveFile.h"
#include "engine/save/SavePasswords.h"
#include "features/races/BalloonRaceServerProxy.h"
#include "features/races/LevelRaceServerProxy.h"
#include "features/races/SuperMoverServerProxy.h"
#include "features/races/TrophyRushServerProxy.h"
#include "framework/CommonUtilsRandom.h"
#include "shell/UserProxy.h"
#include "tables/TableManager.h"

#include <functional>

namespace merrowin {
namespace {

engine::SaveSettings Settings(const char* file) {
    engine::SaveSettings settings = engine::SaveSettings::Encrypted(file, engine::SavePasswords::Shared());
    // The player's record points into the race: an older version of the race would not match it.
    settings.backupStandsIn = false;
    return settings;
}

// An empty text means the record fits. The check is chosen at compile time, so a record type
// without a ShapeError method passes as it is.
template <class Record> std::string ShapeErrorOf(const Record& record) {
    if constexpr (requires { record.ShapeError(); })
        return record.ShapeError();
    else
        return {};
}

// Reads one file into `field`. On any failure the file and its backup are kept aside, the field and the
// player's record of that race (`resetPlayer`) start empty, and false is returned.
template <class Record>
bool LoadOne(const char* key, Record& field, const engine::SaveSettings& settings,
             const std::function<void()>& resetPlayer) {
    std::string error;
    try {
        std::optional<nlohmann::json> stored = engine::SaveFile::Load(key, settings);
        // No stored file is not a failure: the field keeps its default values and the player's
        // record is left alone.
        if (!stored) return true;
        // The stored values go into a fresh record first, and only one that passes the shape check
        // is moved into the field, so the field never holds a half-read race.
        Record fresh;
        engine::MergeFromJson(*stored, fresh);
        error = ShapeErrorOf(fresh);
        if (error.empty()) {
            field = std::move(fresh);
            return true;
        }
        engine::SaveFile::KeepAside(settings);
    } catch (const engine::SaveFileError& e) {
        error = e.what(); // the save layer has kept the file aside
    } catch (const engine::RecordError& e) {
        error = e.what();
        engine::SaveFile::KeepAside(settings);
    }
    // By now the main file has been kept aside on each path that leads here. The field and the
    // player's record must be reset together: a player still signed up for version 5 would
    // otherwise meet a new server round 1, and the super mover would take that mismatch for a
    // round to settle.
    engine::SaveFile::KeepBackupAside(settings);
    engine::SaveFile::DeleteFile(settings);
    field = Record();
    if (resetPlayer) resetPlayer();
    engine::Log::Error("simulated server file \"" + settings.path.substr(1) + "\" not loaded (" + error +
                       "); its race starts anew");
    return false;
}

// Callers get no result: a failed write is only logged, and play goes on with the record in
// memory.
template <class Record>
void SaveOne(const char* key, const Record& record, const engine::SaveSettings& settings) {
    try {
        engine::SaveFile::Save(key, engine::ToJson(record), settings);
    } catch (const engine::SaveFileError& e) {
        // The record stays in memory; the race's next save tries again.
        engine::Log::Error("simulated server file \"" + settings.path.substr(1) +
                           "\" not saved: " + e.what());
    }
}

UserData& Player() {
    return RegisteredProxy<UserProxy>().GetUserData();
}

} // namespace

ServerProxy::ServerProxy()
    : mBalloonDataSettings(Settings(BALLOON_FILE)), mTrophyRushDataSettings(Settings(TROPHY_RUSH_FILE)),
      mLeaderboardWeeklySettings(Settings(LEADERBOARD_WEEKLY_FILE)),
      mLeaderboardTotalSettings(Settings(LEADERBOARD_TOTAL_FILE)),
      mLevelRaceDataSettings(Settings(LEVEL_RACE_FILE)), mSuperMoverDataSettings(Settings(SUPER_MOVER_FILE)) {
}

void ServerProxy::Load() {
    // Starts from defaults, so a race whose file is missing or bad ends up empty in ServerVo too.
    // The results of LoadOne can be ignored because it has already done the resets for its own
    // file.
    ServerData data;
    LoadOne(SERVER_BALLOON_SAVE_KEY, data.balloonRaceServerVo, mBalloonDataSettings,
            [] { Player().balloonRaceVo = BalloonRaceActivityVo(); });
    LoadOne(SERVER_TROPHYRUSH_SAVE_KEY, data.trophyRushServerVo, mTrophyRushDataSettings,
            [] { Player().trophyRushActivityVo = TrophyRushActivityVo(); });
    LoadOne(SERVER_LEADERBOARD_WEEKLY_KEY, data.leaderboardWeeklyVo, mLeaderboardWeeklySettings,
            [] { Player().weeklyLeaderboardVo = WeeklyLeaderboardVo(); });
    // The player keeps no record of the all-time board.
    LoadOne(SERVER_LEADERBOARD_TOTAL_KEY, data.leaderboardTotalVo, mLeaderboardTotalSettings, nullptr);
    LoadOne(SERVER_LEVELRACE_SAVE_KEY, data.levelRaceServerVo, mLevelRaceDataSettings,
            [] { Player().levelRaceVo = LevelRaceActivityVo(); });
    LoadOne(SERVER_SUPER_MOVER_SAVE_KEY, data.superMoverServerVo, mSuperMoverDataSettings,
            [] { Player().superMoverActivityVo = SuperMoverActivityVo(); });
    // The race servers hold pointers into ServerVo: the object stays, its records are replaced.
    ServerVo = std::move(data);
}

// This and the five methods below write the whole record as it stands, under the key and settings
// that Load reads; the pairs must stay equal on both sides.
void ServerProxy::SaveBalloonRaceData() {
    SaveOne(SERVER_BALLOON_SAVE_KEY, ServerVo.balloonRaceServerVo, mBalloonDataSettings);
}

void ServerProxy::SaveTrophyRushData() {
    SaveOne(SERVER_TROPHYRUSH_SAVE_KEY, ServerVo.trophyRushServerVo, mTrophyRushDataSettings);
}

void ServerProxy::SaveLeaderboardWeeklyData() {
    SaveOne(SERVER_LEADERBOARD_WEEKLY_KEY, ServerVo.leaderboardWeeklyVo, mLeaderboardWeeklySettings);
}

void ServerProxy::SaveLeaderboardTotalData() {
    SaveOne(SERVER_LEADERBOARD_TOTAL_KEY, ServerVo.leaderboardTotalVo, mLeaderboardTotalSettings);
}

void ServerProxy::SaveLevelRaceData() {
    SaveOne(SERVER_LEVELRACE_SAVE_KEY, ServerVo.levelRaceServerVo, mLevelRaceDataSettings);
}

void ServerProxy::SaveSuperMoverData() {
    SaveOne(SERVER_SUPER_MOVER_SAVE_KEY, ServerVo.superMoverServerVo, mSuperMoverDataSettings);
}

// Cuts the name table into playerNum slices of b rows and draws within the slice of this index.
// With 100 names and 10 robots b is 10, so index 2 draws from id 21 on and index 3 from id 31 on.
// Row ids are taken to count from 1; an id without a row gives the fallback.
std::string ServerProxy::RandomName(int32_t index, int32_t playerNum) {
    const std::string fallback = "Player" + std::to_string(index + 1);
    const auto* names = TableManager::GetNameBank();
    if (names == nullptr || playerNum < 1 || index < 0) return fallback;
    const int32_t b = static_cast<int32_t>(names->size()) / playerNum;
    // Fewer names than robots leave no row per slot: 5 names for 10 robots make b 0, and index 2
    // is called "Player3".
    if (b < 1) return fallback;
    // A slice of one row has nothing to draw from: its first row.
    const int32_t id = b == 1 ? b * index + 1 : CommonUtils::GetRandom(b * index + 1, b * (index + 1));
    const Tab_NameBank* row = TableManager::GetNameBankByID(id);
    return row != nullptr ? row->Value : fallback;
}

// Servers that have not been created are skipped. In the super mover the change reaches the entry,
// and is saved, only while the round is running.
void ServerProxy::UpdateUserName(const std::string& userName) {
    const std::string userId = RegisteredProxy<UserProxy>().UserId();
    if (auto* balloon = BalloonRaceServerProxy::Instance()) balloon->UpdateUserName(userId, userName);
    if (auto* trophy = TrophyRushServerProxy::Instance()) trophy->UpdateUserName(userId, userName);
    if (auto* levelRace = LevelRaceServerProxy::Instance()) levelRace->UpdateUserName(userId, userName);
    if (auto* superMover = SuperMoverServerProxy::Instance()) superMover->UpdateUserName(userId, userName);
}

void ServerProxy::UpdateAvatarId(int32_t avatarId, int32_t avatarFrameId, int32_t avatarBadgeId) {
    const std::string userId = RegisteredProxy<UserProxy>().UserId();
    if (auto* balloon = BalloonRaceServerProxy::Instance())
        balloon->UpdateAvatarId(userId, avatarId, avatarFrameId, avatarBadgeId);
    if (auto* trophy = TrophyRushServerProxy::Instance())
        trophy->UpdateAvatarId(userId, avatarId, avatarFrameId, avatarBadgeId);
    if (auto* levelRace = LevelRaceServerProxy::Instance())
        levelRace->UpdateAvatarId(userId, avatarId, avatarFrameId, avatarBadgeId);
    if (auto* superMover = SuperMoverServerProxy::Instance())
        superMover->UpdateAvatarId(userId, avatarId, avatarFrameId, avatarBadgeId);
}

} // namespace merrowin
