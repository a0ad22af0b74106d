#pragma once

#include "features/races/LevelRaceServerVo.h"
#include "features/races/ServerData.h"
#include "features/races/ServerProxy.h"
#include "shell/ActivityBaseProxy.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace merrowin {

// The simulated server of the level race (activity 16): five cars race to win a stage's number of main
// levels; the opponents follow the player or climb on timers. A decided race ends the round at once.
// Its record lives in the simulated-server store.
class LevelRaceServerProxy : public ActivityBaseProxy<LevelRaceServerProxy, LevelRaceServerVo> {
public:
    static constexpr const char* NAME = "LevelRaceServerProxy";
    static constexpr int32_t ACTIVITY_ID = 16;

    LevelRaceServerProxy() : ActivityBaseProxy(ACTIVITY_ID, NAME) {}

    LevelRaceServerVo* GetActivityVo() override {
        return &RegisteredProxy<ServerProxy>().ServerVo.levelRaceServerVo;
    }
    bool IsUnlock() override;
    bool IsCompleted() override { return Record().completed; }
    // Starts a round: the player must sign up again; saves.
    void UpdateActivityVo() override;
    // Ranks a race that ran out of time by the progress reached; saves the server record.
    void Close() override;
    void Tick() override;

    // Starts the player's race of this round with four opponents of the next stage; saves.
    void SignUp(const std::string& userId, const std::string& userName, int32_t avatarId, int32_t curLevel,
                int32_t avatarFrameId, int32_t avatarBadgeId);
    // Adds won levels to the player's car; 0 without a sign-up, the goal once the race is decided, else
    // the car's new progress.
    int32_t SubmitProgress(const std::string& userId, int32_t progress);

    int32_t GetVersion() const { return Record().version; }
    int32_t GetRaceId() const { return Record().seasonRaceId; }
    int32_t GetStageIndex() const { return Record().seasonRaceId % 100; }
    int32_t GetCurRaceMaxProgress() const { return Record().MaxProgress(); }
    int32_t GetStartedLevel() const { return Record().startedLevel; }
    int32_t GetEndLevel() const { return Record().startedLevel + Record().MaxProgress() - 1; }
    int32_t GetNextRaceId() const;
    bool IsCompleted(int32_t version) const { return Record().completed || version != Record().version; }
    bool NeedAutoSignUp() const { return false; }

    // The current race for the current version, else the decided one kept for the settlement.
    const std::vector<LevelRacePlayer>& GetRacePlayers(int32_t version) const;
    const LevelRacePlayer* GetRacePlayer(int32_t version, const std::string& userId) const;
    const LevelRacePlayer* GetRacePlayerByPosition(int32_t version, int32_t position) const;
    const LevelRacePlayer* GetRacePlayerByRanking(int32_t version, int32_t ranking) const;
    void ResetProgressInUI(int32_t version, const std::string& userId, bool save);
    // A car of the current race is at the goal and the race window has not shown it yet.
    bool IsHavePlayerReachedTarget() const;

    void UpdateUserName(const std::string& userId, const std::string& userName);
    void UpdateAvatarId(const std::string& userId, int32_t avatarId, int32_t avatarFrameId,
                        int32_t avatarBadgeId);

    void Save();

private:
    LevelRaceServerVo& Record() const;
    void AddUserProgress(const std::string& userId, int32_t progress);
    // Ends the race when three cars or the player are at the goal.
    void CheckCompleted();
    // Decides the race once: ranks it, keeps it for the settlement and hands the next stage's
    // difficulty to the activity group.
    void EndRace();
    void TickAiFollow(int32_t userProgress);
    void TickAiDt();
    // Sort, then "levelrace_progress_update" for each car that rose.
    void AnnounceRises();
    void UpdateEntries(const std::string& userId, const std::function<void(LevelRacePlayer&)>& change);

    std::vector<std::string> mRecordProgressChangedUserId; // cars that rose in this update
};

} // namespace merrowin
