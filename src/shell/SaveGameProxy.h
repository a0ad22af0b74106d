#pragma once

#include "engine/save/SaveSettings.h"
#include "shell/GameProxy.h"

#include <cstdint>

namespace merrowin {

// What the last main-level start took away, kept so that a level cut off by the end of the app can be
// given back at the next start.
struct RecoverSnapData {
    static constexpr int32_t CLEARED_PLAYING_ID = -1;

    int32_t playingId = 0; // the level play the snapshot belongs to
    int32_t consumeHeartCount = 0;
    int32_t winStreakId = 0; // -1 when the win streak did not run
    int32_t winStreakLast = 0;
    int32_t trophyVersion = 0; // -1 when the trophy rush did not run
    int32_t trophyWinStreakLast = 0;
    int32_t templeGoldId = 0;
    int32_t templeGoldWinStreakLast = 0;
    int32_t spaceTreasureId = 0;
    int32_t spaceTreasureWinStreakLast = 0;
    int32_t winningStreakLast = 0; // -1 when the winning-streak bonus was locked

    void Clear();

    template <class Self, class Visit> static void VisitFields(Self& self, Visit&& visit) {
        visit("playingId", self.playingId);
        visit("consumeHeartCount", self.consumeHeartCount);
        visit("winStreakId", self.winStreakId);
        visit("winStreakLast", self.winStreakLast);
        visit("trophyVersion", self.trophyVersion);
        visit("trophyWinStreakLast", self.trophyWinStreakLast);
        visit("templeGoldId", self.templeGoldId);
        visit("templeGoldWinStreakLast", self.templeGoldWinStreakLast);
        visit("spaceTreasureId", self.spaceTreasureId);
        visit("spaceTreasureWinStreakLast", self.spaceTreasureWinStreakLast);
        visit("winningStreakLast", self.winningStreakLast);
    }
};

// The interrupted-level snapshot in its own enciphered file, and its recovery at start-up, at most
// MaxChances times per local day.
class SaveGameProxy : public GameProxy<SaveGameProxy> {
public:
    static constexpr const char* NAME = "SaveGameProxy";
    static constexpr const char* SNAP_FILE = "/GameSnapData";
    static constexpr const char* SNAP_SAVE_KEY = "game_snap_save_data";
    static constexpr int32_t MaxChances = 3;

    SaveGameProxy();

    // The snapshot file is read late in the start-up: its key derivation starts in the background at
    // the beginning (a file that cannot be read is left to Load).
    static void PrepareSnapKey();

    // Loads the snapshot and gives back what an interrupted play took.
    void Init();
    // The stored snapshot, or a record of zeros when there is none (a damaged file is logged and kept
    // aside).
    void Load();
    void SetSnapData(int32_t playingId, int32_t consumeHeart, int32_t winStreakId, int32_t lastWinStreak,
                     int32_t trophyVersion, int32_t lastTrophyWinStreak, int32_t templeGoldId,
                     int32_t templeLastWinStreak, int32_t spaceTreasureId, int32_t spaceTreasureWinStreakLast,
                     int32_t lastWinningStreak);
    void Save();
    void SaveGameSnapData();

    const RecoverSnapData& SnapData() const { return mSnapData; }

private:
    static engine::SaveSettings SnapSettings();

    engine::SaveSettings mSettings;
    RecoverSnapData mSnapData;
    bool mStored = false; // the file held a snapshot at the last Load
};

} // namespace merrowin
