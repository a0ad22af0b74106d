/*
 * Remembers what a level start took from the player and gives it back if the app ended during that
 * play. SetSnapData fills the record in memory only; Save must follow for it to survive a restart.
 * At start-up Init loads the record, compares its play id with the player record, refunds hearts
 * and streaks, then stores a cleared record. A write that fails is logged and otherwise ignored.
 */
#include "shell/SaveGameProxy.h"

#include "engine/Log.h"
#include "engine/save/JsonRecord.h"
#include "engine/save/SaveFile.h"
#include "engine/save/SavePasswords.h"
#include "features/events/WinStreakProxy.h"
#include "features/events/WinningStreakProxy.h"
#include "features/races/TrophyRushActivityProxy.h"
#include "services/GameLogManager.h"
#include "shell/ItemManager.h"
#include "shell/PowerProxy.h"
#include "shell/UserProxy.h"

namespace merrowin {

// Not the same as a default record: the play id becomes -1, which Init rejects, while a default
// record has 0 and is told apart by mStored.
void RecoverSnapData::Clear() {
    playingId = CLEARED_PLAYING_ID;
    consumeHeartCount = 0;
    winStreakId = -1;
    winStreakLast = 0;
    trophyVersion = -1;
    trophyWinStreakLast = 0;
    templeGoldId = -1;
    templeGoldWinStreakLast = 0;
    spaceTreasureId = -1;
    spaceTreasureWinStreakLast = 0;
    winningStreakLast = 0;
}

// Shared by the constructor and PrepareSnapKey, so the key prepared in advance belongs to the same
// settings Load uses.
engine::SaveSettings SaveGameProxy::SnapSettings() {
    return engine::SaveSettings::Encrypted(SNAP_FILE, engine::SavePasswords::Shared());
}

SaveGameProxy::SaveGameProxy() : mSettings(SnapSettings()) {}

void SaveGameProxy::PrepareSnapKey() {
    try {
        engine::SaveFile::PrepareKey(SnapSettings());
    } catch (const std::exception&) {
        // No data folder or no thread: Load derives the key itself.
    }
}

void SaveGameProxy::Init() {
    Load();
    UserProxy& user = RegisteredProxy<UserProxy>();
    // Despite its name, this value counts down: it holds the recoveries still left, and at 0
    // nothing is given back.
    const int32_t chances = user.SnapDataTodayRecovered();
    if (chances <= 0) return;
    // A snapshot never written or already used belongs to no play, whatever the player record's id.
    if (!mStored || mSnapData.playingId == RecoverSnapData::CLEARED_PLAYING_ID) return;
    if (user.GetUserData().playingId != mSnapData.playingId) return;

    if (mSnapData.consumeHeartCount > 0)
        ItemManager::Instance().AddItem(PowerProxy::POWER_ITEM_ID,
                                        static_cast<uint16_t>(mSnapData.consumeHeartCount));
    // The id must match as well, so a streak from one run of the event is not restored into a
    // later one. The trophy rush compares its version for the same reason.
    if (WinStreakProxy* winStreak = WinStreakProxy::Instance();
        winStreak != nullptr && winStreak->IsRunning() && winStreak->GetId() == mSnapData.winStreakId)
        winStreak->FetchWinStreak(mSnapData.winStreakLast);
    if (TrophyRushActivityProxy* trophyRush = TrophyRushActivityProxy::Instance();
        trophyRush != nullptr && trophyRush->IsRunning() &&
        trophyRush->GetVersion() == mSnapData.trophyVersion)
        trophyRush->FetchWinStreak(mSnapData.trophyWinStreakLast);
    // There is no id to compare here; the test for a positive value also rules out the -1 stored
    // when the bonus was locked.
    if (WinningStreakProxy* winningStreak = WinningStreakProxy::Instance();
        winningStreak != nullptr && winningStreak->IsUnlock() && mSnapData.winningStreakLast > 0)
        winningStreak->ProcessRecover(mSnapData.winningStreakLast);

    // The cleared record has to reach the file, otherwise the next start would find the same play
    // id and refund it again.
    mSnapData.Clear();
    user.SetSnapDataTodayRecovered(chances - 1);
    SaveGameSnapData();
    // Gives the number of this recovery: with MaxChances 3, chances of 3, 2 and 1 report 1, 2 and
    // 3.
    GameLogManager::Instance().ProcessRecover(MaxChances + 1 - chances);
}

void SaveGameProxy::Load() {
    // Reset first, so every early exit below leaves a zero record and mStored false.
    mSnapData = RecoverSnapData{};
    mStored = false;
    try {
        const auto stored = engine::SaveFile::Load(SNAP_SAVE_KEY, mSettings);
        if (!stored) return;
        // Filled as a local, so an exception halfway through the merge leaves no partly read
        // snapshot in mSnapData.
        RecoverSnapData record;
        engine::MergeFromJson(*stored, record);
        mSnapData = record;
        mStored = true;
    } catch (const engine::SaveFileError& error) {
        engine::Log::Error(std::string("level snapshot not loaded: ") + error.what());
    } catch (const engine::RecordError& error) {
        // Only content that does not fit the record sets the file aside; a SaveFileError is just
        // logged.
        engine::SaveFile::KeepAside(mSettings);
        engine::Log::Error(std::string("level snapshot not loaded: ") + error.what());
    }
}

void SaveGameProxy::SetSnapData(int32_t playingId, int32_t consumeHeart, int32_t winStreakId,
                                int32_t lastWinStreak, int32_t trophyVersion, int32_t lastTrophyWinStreak,
                                int32_t templeGoldId, int32_t templeLastWinStreak, int32_t spaceTreasureId,
                                int32_t spaceTreasureWinStreakLast, int32_t lastWinningStreak) {
    // Filled by position, so the order must follow the fields of RecoverSnapData. All eleven are
    // int32_t, and two swapped values would compile without complaint.
    mSnapData = {
        playingId,           consumeHeart, winStreakId,         lastWinStreak,   trophyVersion,
        lastTrophyWinStreak, templeGoldId, templeLastWinStreak, spaceTreasureId, spaceTreasureWinStreakLast,
        lastWinningStreak};
}

void SaveGameProxy::Save() {
    SaveGameSnapData();
}

void SaveGameProxy::SaveGameSnapData() {
    // A snapshot that cannot be written costs at most a recovery; the level goes on.
    try {
        engine::SaveFile::Save(SNAP_SAVE_KEY, engine::ToJson(mSnapData), mSettings);
    } catch (const engine::SaveFileError& error) {
        engine::Log::Error(std::string("level snapshot not saved: ") + error.what());
    }
}

} // namespace merrowin
