/*
 * Keeps the player's record of the level race in step with the simulated server's round. Tick
 * derives the state from signup, version and endAt, SignUp copies the round's version, goal and
 * end into the record, CompletedLevel passes a won level on, and DoSettlement closes the record
 * again. The stored version ties the player to one field of cars, which is how places are looked
 * up after the race has ended. The server has to tick first, since Tick reads its state.
 */
#include "features/races/LevelRaceActivityProxy.h"

#include "engine/Log.h"
#include "features/races/LevelRaceServerProxy.h"
#include "framework/StringTool.h"
#include "framework/TimeTool.h"
#include "services/GameLogManager.h"
#include "shell/NotiName.h"
#include "shell/UnlockHelper.h"
#include "shell/UserProxy.h"
#include "tables/TableManager.h"

#include <algorithm>

namespace merrowin {
namespace {

UserProxy& User() {
    return RegisteredProxy<UserProxy>();
}

} // namespace

LevelRaceActivityVo& LevelRaceActivityProxy::Vo() const {
    // Read afresh before Init: a failed server file replaces the player's record as a whole.
    return mVo != nullptr ? *mVo : User().GetUserData().levelRaceVo;
}

void LevelRaceActivityProxy::Init() {
    mVo = &User().GetUserData().levelRaceVo;
    Tick();
}

void LevelRaceActivityProxy::Tick() {
    if (!IsUnlock()) {
        mState = LevelRaceState::Locked;
        return;
    }
    LevelRaceServerProxy* server = LevelRaceServerProxy::Instance();
    LevelRaceActivityVo& vo = Vo();
    // A running round of another version falls through: a player who joined version 4 while the
    // server runs 5 has to settle the old race before signing up again.
    if (server != nullptr && server->IsRunning()) {
        if (!vo.signup) {
            mState = LevelRaceState::SignUp;
            return;
        }
        if (vo.version == server->GetVersion()) {
            mState = LevelRaceState::Running;
            return;
        }
    }
    if (!vo.signup) {
        mState = LevelRaceState::Closed;
        return;
    }
    // endAt is the copy made at sign-up, so when the server closes early, a player without a
    // reward still goes to Settlement until that time has passed.
    if (!IsInRewardRanking() && TimeTool::GetCurTimeStamp() >= vo.endAt) {
        // Nothing is due: the race is over for the player without a window.
        mState = LevelRaceState::Closed;
        DoSettlement();
        return;
    }
    // Tick runs every second; the state already held keeps the notification from being sent again.
    if (mState == LevelRaceState::Settlement) return;
    mState = LevelRaceState::Settlement;
    SendNotification(NotiName::LEVEL_RACE_DOSETTLEMENT);
}

bool LevelRaceActivityProxy::IsShowIcon() const {
    return mState == LevelRaceState::Running || mState == LevelRaceState::SignUp ||
           mState == LevelRaceState::Settlement;
}

bool LevelRaceActivityProxy::IsUnlock() const {
    return UnlockHelper::IsLevelRaceUnlock();
}

int32_t LevelRaceActivityProxy::GetStageIndex() const {
    const LevelRaceServerProxy* server = LevelRaceServerProxy::Instance();
    return server != nullptr ? server->GetStageIndex() : 0;
}

void LevelRaceActivityProxy::SetHelpPop() {
    Vo().helpPop = true;
    User().SaveUserData2Local();
}

void LevelRaceActivityProxy::SignUp(const std::string& userId, const std::string& userName, int32_t avatarId,
                                    int32_t curLevel, int32_t avatarFrameId, int32_t avatarBadgeId) {
    LevelRaceActivityVo& vo = Vo();
    vo.progress = 0;
    vo.lasProgress = 0;
    vo.signup = true;
    vo.rewardsClaimed = false;
    LevelRaceServerProxy& server = RegisteredProxy<LevelRaceServerProxy>();
    server.SignUp(userId, userName, avatarId, curLevel, avatarFrameId, avatarBadgeId);
    // Read only after server.SignUp, which chooses the stage and fills the field. mState is left
    // alone, so wins count from the next Tick on.
    vo.maxProgress = server.GetCurRaceMaxProgress();
    vo.version = server.GetVersion();
    vo.rewardGroup = ActivityVo::GetRewardGroup();
    vo.endAt = server.GetEndAt();
    User().SaveUserData2Local();
}

void LevelRaceActivityProxy::AutoSignUp() {
    UserProxy& user = User();
    SignUp(user.UserId(), user.UserName(), user.AvatarId(), user.CurLevel(), user.AvatarFrameId(),
           user.AvatarBadgeId());
}

void LevelRaceActivityProxy::SetAutoSignUpPopFlag() {
    LevelRaceActivityVo& vo = Vo();
    if (!vo.autoSignUp) return;
    vo.autoSignUpPop = true;
    User().SaveUserData2Local();
}

void LevelRaceActivityProxy::CompletedLevel() {
    if (!IsRunning()) return;
    LevelRaceActivityVo& vo = Vo();
    // Going from 3 to 4 leaves lasProgress at 3, so HasCollected holds. SubmitProgress returns the
    // car's total, not the step.
    vo.lasProgress = vo.progress;
    vo.progress = RegisteredProxy<LevelRaceServerProxy>().SubmitProgress(User().UserId(), 1);
}

void LevelRaceActivityProxy::DoSettlement() {
    LevelRaceActivityVo& vo = Vo();
    // version is left as it is, because GetRanking below finds the car through it.
    vo.signup = false;
    vo.rewardsClaimed = true;
    vo.autoSignUp = false;
    vo.autoSignUpPop = false;
    User().SaveUserData2Local();
    if (!HasPlayerEntry())
        engine::Log::Warning("level race " + std::to_string(vo.version) +
                             ": the player has no car in the field; settled as last place, no reward");
    GameLogManager::Instance().SendActivityCompleted(EVENT_NAME, GetStageIndex(), vo.version, GetRanking());
}

bool LevelRaceActivityProxy::HasPlayerEntry() const {
    const LevelRaceServerProxy* server = LevelRaceServerProxy::Instance();
    return server != nullptr && server->GetRacePlayer(Vo().version, User().UserId()) != nullptr;
}

int32_t LevelRaceActivityProxy::GetRanking() const {
    const LevelRaceServerProxy* server = LevelRaceServerProxy::Instance();
    if (server == nullptr) return 1;
    if (const LevelRacePlayer* car = server->GetRacePlayer(Vo().version, User().UserId()))
        return car->ranking;
    // Five cars without the player's give place 6. An empty field gives 1, which is why
    // IsInRewardRanking asks HasPlayerEntry first.
    return static_cast<int32_t>(server->GetRacePlayers(Vo().version).size()) + 1;
}

bool LevelRaceActivityProxy::IsInRewardRanking() const {
    // The place alone is not enough, since a race out of time ranks unfinished cars too. Nor is
    // the progress, since SubmitProgress answers with the goal once the race is over.
    return HasPlayerEntry() && GetRanking() <= 3 && Vo().progress == Vo().maxProgress;
}

std::vector<std::vector<int32_t>> LevelRaceActivityProxy::GetRewardsById(int32_t id,
                                                                         int32_t rankIndex) const {
    return TryGetRewardsById(id, rankIndex).value_or(std::vector<std::vector<int32_t>>{});
}

std::optional<std::vector<std::vector<int32_t>>> LevelRaceActivityProxy::TryGetRewardsById(
    int32_t id, int32_t rankIndex) const {
    const Tab_LevelRace* row = TableManager::GetLevelRaceByID(id);
    // A missing row gives an empty list; nullopt is left for a list that does not parse.
    if (row == nullptr) return std::vector<std::vector<int32_t>>{};
    // A place other than 2 or 3 reads Reward1, so 0 or 5 does too.
    const int32_t column = rankIndex == 3 || rankIndex == 2 ? rankIndex : 1;
    return StringTool::TryParseItemList(column == 3   ? row->Reward3
                                        : column == 2 ? row->Reward2
                                                      : row->Reward1,
                                        "level race: stage " + std::to_string(id) + " Reward" +
                                            std::to_string(column));
}

int64_t LevelRaceActivityProxy::GetRemainingSeconds() const {
    const LevelRaceServerProxy* server = LevelRaceServerProxy::Instance();
    if (server == nullptr) return 0;
    // The server's clock belongs to a newer round here, not to the race being settled.
    if (mState == LevelRaceState::Settlement && Vo().version != server->GetVersion()) return 0;
    return std::max<int64_t>(0, server->GetRemainingSeconds());
}

} // namespace merrowin
