/*
 * Keeps the player's side of the race as a state that Tick recomputes from the unlock check, the
 * server proxy and the saved record. Sign-up copies the server's round and season numbers into
 * that record, and the copies later tell a running season from a finished one. Wins are submitted
 * to the server, whose answer becomes the stored progress. Settlement clears the sign-up, so the
 * next Tick can move on.
 */
#include "features/races/BalloonRaceActivityProxy.h"

#include "features/races/BalloonRaceServerProxy.h"
#include "framework/StringTool.h"
#include "services/GameLogManager.h"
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

BalloonRaceActivityVo& BalloonRaceActivityProxy::Vo() const {
    // The player record is read afresh: a failed server file replaces it as a whole.
    return mVo != nullptr ? *mVo : User().GetUserData().balloonRaceVo;
}

void BalloonRaceActivityProxy::Init() {
    mVo = &User().GetUserData().balloonRaceVo;
    Tick();
}

void BalloonRaceActivityProxy::Tick() {
    if (!IsUnlock()) {
        mState = BalloonRaceState::Locked;
        return;
    }
    BalloonRaceServerProxy* server = BalloonRaceServerProxy::Instance();
    BalloonRaceActivityVo& vo = Vo();
    if (server != nullptr && server->IsRunning()) {
        if (!vo.signup) {
            mState = BalloonRaceState::SignUp;
            if (server->NeedAutoSignUp()) {
                // Set before the sign-up, so the save at the end of SignUp stores the flag too.
                // The state stays SignUp until the next Tick finds the player signed up.
                vo.autoSignUp = true;
                AutoSignUp();
            }
        } else {
            // The server raises its season number when a season completes, so a stored 300 against
            // the server's 301 means the player's season is over and waits for settlement.
            mState = vo.seasonVersion == server->GetSeasonVersion() ? BalloonRaceState::Running
                                                                    : BalloonRaceState::Settlement;
        }
        return;
    }
    // An unsettled sign-up leads to Settlement even with no round running, so the result can still
    // be collected after the round closes.
    mState = vo.signup && !vo.rewardsClaimed ? BalloonRaceState::Settlement : BalloonRaceState::Closed;
}

bool BalloonRaceActivityProxy::IsUnlock() const {
    return UnlockHelper::IsBalloonRaceUnlock();
}

bool BalloonRaceActivityProxy::IsShowIcon() const {
    switch (mState) {
    case BalloonRaceState::Running:
    case BalloonRaceState::SignUp:
    case BalloonRaceState::Settlement:
        return true;
    case BalloonRaceState::Locked:
        return UnlockHelper::IsBalloonRaceShowWhenUnlocked();
    default:
        return false;
    }
}

bool BalloonRaceActivityProxy::ShowRedPoint() const {
    return IsUnlock() && !Vo().signup;
}

bool BalloonRaceActivityProxy::NeedWarningWhenExitGame() const {
    return Vo().signup && IsRunning();
}

void BalloonRaceActivityProxy::SetHelpPop() {
    Vo().helpPop = true;
    User().SaveUserData2Local();
}

void BalloonRaceActivityProxy::SignUp(const std::string& userId, const std::string& userName,
                                      int32_t avatarId, int32_t curLevel, int32_t avatarFrameId,
                                      int32_t avatarBadgeId) {
    BalloonRaceActivityVo& vo = Vo();
    vo.progress = 0;
    vo.lasProgress = 0;
    vo.signup = true;
    vo.rewardsClaimed = false;
    BalloonRaceServerProxy& server = RegisteredProxy<BalloonRaceServerProxy>();
    server.SignUp(userId, userName, avatarId, curLevel, avatarFrameId, avatarBadgeId);
    vo.version = server.GetVersion();
    vo.seasonVersion = server.GetSeasonVersion();
    vo.rewardGroup = ActivityVo::GetRewardGroup();
    User().SaveUserData2Local();
}

void BalloonRaceActivityProxy::AutoSignUp() {
    UserProxy& user = User();
    SignUp(user.UserId(), user.UserName(), user.AvatarId(), user.CurLevel(), user.AvatarFrameId(),
           user.AvatarBadgeId());
}

void BalloonRaceActivityProxy::CompletedLevel() {
    if (!IsRunning()) return;
    BalloonRaceActivityVo& vo = Vo();
    // Keeping the value from before this win makes HasCollected true until ResetLastProgress:
    // going from 4 to 5 leaves 4 here and 5 in progress.
    vo.lasProgress = vo.progress;
    // The server's answer is stored instead of a local sum because the server clamps at the goal.
    // The win that ends a season still returns its final progress.
    vo.progress = RegisteredProxy<BalloonRaceServerProxy>().SubmitProgress(User().UserId(), 1);
}

int32_t BalloonRaceActivityProxy::GetRanking() const {
    const BalloonRaceServerProxy* server = BalloonRaceServerProxy::Instance();
    if (server == nullptr) return -1;
    // Looks in the season stored at sign-up, not the server's current one, which has already moved
    // on once the season completes.
    const BalloonRacePlayer* player = server->GetRacePlayer(Vo().seasonVersion, User().UserId());
    return player != nullptr ? player->ranking : -1;
}

int32_t BalloonRaceActivityProxy::GetStageIndex() const {
    const BalloonRaceServerProxy* server = BalloonRaceServerProxy::Instance();
    return server != nullptr ? server->GetStageIndex() : 0;
}

int64_t BalloonRaceActivityProxy::GetRemainingSeconds() const {
    const BalloonRaceServerProxy* server = BalloonRaceServerProxy::Instance();
    if (server == nullptr) return 0;
    // A settlement left over from an earlier round has no time left, as the server's clock now
    // belongs to another round.
    if (Vo().version != server->GetVersion() && mState == BalloonRaceState::Settlement) return 0;
    return std::max<int64_t>(0, server->GetRemainingSeconds());
}

std::vector<std::vector<int32_t>> BalloonRaceActivityProxy::GetRewardsById(int32_t id) const {
    return TryGetRewardsById(id).value_or(std::vector<std::vector<int32_t>>{});
}

std::optional<std::vector<std::vector<int32_t>>> BalloonRaceActivityProxy::TryGetRewardsById(int32_t id) const {
    const Tab_BalloonRace* row = TableManager::GetBalloonRaceByID(id);
    // An unknown stage gives an empty list, not nullopt, which keeps it apart from a list that
    // fails to parse.
    if (row == nullptr) return std::vector<std::vector<int32_t>>{};
    const bool newGroup = Vo().rewardGroup == ActivityRewardGroup::GroupNew;
    return StringTool::TryParseItemList(newGroup ? row->RewardControl1 : row->Reward,
                                        "balloon race: stage " + std::to_string(id) +
                                            (newGroup ? " RewardControl1" : " Reward"));
}

// Clearing signup takes the next Tick out of Settlement, to SignUp while the server runs and to
// Closed otherwise. The version and season numbers stay, because the log call at the end still
// needs them for the round and the ranking.
void BalloonRaceActivityProxy::DoSettlement() {
    BalloonRaceActivityVo& vo = Vo();
    vo.signup = false;
    vo.rewardsClaimed = true;
    vo.autoSignUp = false;
    vo.autoSignUpPop = false;
    User().SaveUserData2Local();
    GameLogManager::Instance().SendActivityCompleted(EVENT_NAME, GetStageIndex(), vo.version, GetRanking());
}

void BalloonRaceActivityProxy::SetAutoSignUpPopFlag() {
    BalloonRaceActivityVo& vo = Vo();
    if (!vo.autoSignUp) return;
    vo.autoSignUpPop = true;
    User().SaveUserData2Local();
}

} // namespace merrowin
