#pragma once

#include "features/races/ServerData.h"
#include "features/races/ServerProxy.h"
#include "shell/ActivityBaseProxy.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace merrowin {

// The simulated server of the balloon race (activity 5): rounds on the activity schedule, seasons of
// a few wins against robots that follow the player or climb on timers. Its record lives in the
// simulated-server store.
class BalloonRaceServerProxy : public ActivityBaseProxy<BalloonRaceServerProxy, BalloonRaceServerVo> {
public:
    static constexpr const char* NAME = "BalloonRaceServerProxy";
    static constexpr int32_t ACTIVITY_ID = 5;

    BalloonRaceServerProxy() : ActivityBaseProxy(ACTIVITY_ID, NAME) {}

    BalloonRaceServerVo* GetActivityVo() override {
        return &RegisteredProxy<ServerProxy>().ServerVo.balloonRaceServerVo;
    }
    bool IsUnlock() override;
    // Starts a round: every season counter of the round starts again; saves.
    void UpdateActivityVo() override;
    bool IsCompleted() override { return false; }
    // A season in progress keeps the server running past the round's end.
    void Tick() override;

    int32_t GetVersion() const { return Record().version; }
    int32_t GetSeasonVersion() const { return Record().seasonVersion; }
    int32_t GetRaceId() const { return Record().seasonRaceId; }
    int32_t GetStartedLevel() const { return Record().startedLevel; }
    int32_t GetCurRaceMaxProgress() const { return Record().MaxProgress(); }
    int32_t GetStageIndex() const { return Record().GetStageIndex(); }
    int32_t GetEndLevel() const { return Record().EndedLevel(); }
    bool IsSeasonCompleted(int32_t seasonVersion) const {
        return Record().seasonCompleted || seasonVersion != Record().seasonVersion;
    }
    int32_t GetNextSeasonRaceId(const std::string& userId) const {
        return Record().GetNextSeasonRaceId(userId);
    }
    bool NeedAutoSignUp() const { return BalloonRaceServerVo::NeedAutoSignUp(); }

    // Starts a season for the player with robots of the next stage; saves.
    void SignUp(const std::string& userId, const std::string& userName, int32_t avatarId, int32_t curLevel,
                int32_t avatarFrameId, int32_t avatarBadgeId);
    // Adds wins to a participant and lets the robots follow; the new progress, or 0 (nothing changed)
    // outside a running season. Saves.
    int32_t SubmitProgress(const std::string& userId, int32_t progress);

    // The current season's participants for the current season version, else the last season's.
    const std::vector<BalloonRacePlayer>& GetRacePlayers(int32_t seasonVersion) const;
    const BalloonRacePlayer* GetRacePlayer(int32_t sVersion, const std::string& userId) const;
    const BalloonRacePlayer* GetRacePlayerByPosition(int32_t sVersion, int32_t position) const;
    const BalloonRacePlayer* GetRacePlayerByRanking(int32_t sVersion, int32_t ranking) const;
    // The race window has shown the participant's progress.
    void ResetProgressInUI(int32_t sVersion, const std::string& userId, bool save);

    void UpdateUserName(const std::string& userId, const std::string& userName);
    void UpdateAvatarId(const std::string& userId, int32_t avatarId, int32_t avatarFrameId,
                        int32_t avatarBadgeId);

    void Save();

private:
    BalloonRaceServerVo& Record() const;
    void AddUserProgress(const std::string& userId, int32_t progress);
    void TickAiFollow(const std::string& followedUserId);
    void TickAiDt();
    // The first time only: closes the round at now at the latest, saves, and passes the group's turn
    // on at the round's end + gap when asked.
    void CloseRound(int64_t now, int64_t gap, bool passTurn);
    // Ends the season when somebody is at the goal.
    void CheckCurSeasonCompleted();
    void DoSeasonCompleted();
    // Changes the participant's entries of the current and the last season while running; saves when
    // one was there.
    void UpdateEntries(const std::string& userId, const std::function<void(BalloonRacePlayer&)>& change);
    // Sort, then "balloon_progress_update" for each id whose progress rose.
    void AnnounceRises();

    std::vector<std::string> mRecordProgressChangedUserId; // working list of one robot update
};

} // namespace merrowin
