/*
 * Keeps the player's record of the super mover in step with the round held by
 * SuperMoverServerProxy. Tick derives the state from the sign-up flag and from comparing the
 * recorded version with the server's. GetHeart joins a round and has the server build the field,
 * CompletedLevel reports points to the server and reads the total back, and DoSettlement closes
 * the round on the player's side. The server owns scores and rankings; the score kept here is a
 * copy refreshed by FetchScore.
 */
#include "features/races/SuperMoverActivityProxy.h"

#include "engine/Log.h"
#include "features/races/SuperMoverServerProxy.h"
#include "framework/StringTool.h"
#include "services/GameLogManager.h"
#include "shell/ActivityGroupDiffControllerProxy.h"
#include "shell/ItemManager.h"
#include "shell/RewardDataWrapper.h"
#include "shell/UnlockHelper.h"
#include "shell/UserProxy.h"
#include "tables/TableHelper.h"
#include "tables/TableManager.h"
#include "ui/framework/ChapRewardUI.h"

#include <algorithm>
#include <optional>

namespace merrowin {
namespace {

UserProxy& User() {
    return RegisteredProxy<UserProxy>();
}

// A list of the global configuration; nullopt (logged) when its text is bad.
std::optional<std::vector<std::vector<int32_t>>> GlobalItems(std::string Tab_Globalconfig::*column,
                                                             const char* name) {
    // A missing configuration gives an empty list, not nullopt, so signing up and settling still
    // go through without items; only bad text stops them.
    const Tab_Globalconfig* config = TableHelper::GetKeyValueGlobalconfig();
    if (config == nullptr) return std::vector<std::vector<int32_t>>{};
    return StringTool::TryParseItemList(config->*column, std::string("super mover: ") + name);
}

std::optional<std::vector<std::vector<int32_t>>> Gifts() {
    return GlobalItems(&Tab_Globalconfig::SupermoverStart, "SupermoverStart");
}

std::optional<std::vector<std::vector<int32_t>>> Rewards() {
    return GlobalItems(&Tab_Globalconfig::SupermoverReward, "SupermoverReward");
}

} // namespace

SuperMoverActivityVo& SuperMoverActivityProxy::Vo() const {
    // Read afresh before Init: a failed server file replaces the player's record as a whole.
    return mVo != nullptr ? *mVo : User().GetUserData().superMoverActivityVo;
}

void SuperMoverActivityProxy::Init() {
    mVo = &User().GetUserData().superMoverActivityVo;
    // The state has to be worked out first, since the running test below depends on it.
    Tick();
    if (IsRunning()) {
        // Points earned before the restart are not animated again.
        FetchScore();
        mVo->lastScore = mVo->score;
    }
}

void SuperMoverActivityProxy::Tick() {
    if (!IsUnlock()) {
        mState = SuperMoverState::Locked;
        return;
    }
    // With a running server, a player signed up for version 3 is Running while the server is at 3
    // and in Settlement once it reaches 4; without a sign-up the state is SignUp.
    const SuperMoverServerProxy* server = SuperMoverServerProxy::Instance();
    const SuperMoverActivityVo& vo = Vo();
    if (server != nullptr && server->IsRunning()) {
        if (!vo.signup)
            mState = SuperMoverState::SignUp;
        else
            mState =
                vo.version == server->GetVersion() ? SuperMoverState::Running : SuperMoverState::Settlement;
        return;
    }
    // With no running round, a sign-up not yet paid out still waits for its settlement.
    mState = vo.signup && !vo.rewardsClaimed ? SuperMoverState::Settlement : SuperMoverState::Closed;
}

bool SuperMoverActivityProxy::IsShowIcon() const {
    return mState == SuperMoverState::Running || mState == SuperMoverState::SignUp ||
           mState == SuperMoverState::Settlement;
}

bool SuperMoverActivityProxy::IsUnlock() const {
    return UnlockHelper::IsSuperMoverUnlock();
}

// Without an entry in the field the score becomes 0 instead of keeping its old value. Nothing is
// saved here.
void SuperMoverActivityProxy::FetchScore() {
    const SuperMoverServerProxy* server = SuperMoverServerProxy::Instance();
    const SuperMoverPlayer* me = server != nullptr ? server->GetPlayerByUserId(User().UserId()) : nullptr;
    Vo().score = me != nullptr ? me->score : 0;
}

// Changes the player's record only; the field is built by the server's SignUp, which GetHeart
// calls next. The version copied here is what Tick later compares to tell this round from a newer
// one.
void SuperMoverActivityProxy::SignUp() {
    SuperMoverActivityVo& vo = Vo();
    vo.score = 0;
    vo.lastScore = 0;
    vo.signup = true;
    vo.rewardsClaimed = false;
    vo.version = RegisteredProxy<SuperMoverServerProxy>().GetVersion();
    vo.rewardGroup = ActivityVo::GetRewardGroup();
    User().SaveUserData2Local();
}

void SuperMoverActivityProxy::GetHeart() {
    // The gifts are read before anything is recorded: a bad list leaves the player unsigned.
    const std::optional<std::vector<std::vector<int32_t>>> gifts = Gifts();
    if (!gifts) return;
    SignUp();
    UserProxy& user = User();
    SuperMoverPlayer player;
    player.userId = user.UserId();
    player.userName = user.UserName();
    player.SetAvatar(user.AvatarId(), user.AvatarFrameId(), user.AvatarBadgeId());
    SuperMoverActivityVo& vo = Vo();
    // The first round starts at the fixed level whatever the record holds. This must come before
    // the server's SignUp, which picks the robots' rows by this level.
    if (vo.version == 1) vo.hardLevel = FIRST_HARD_LEVEL;
    RegisteredProxy<SuperMoverServerProxy>().SignUp(std::move(player), vo.hardLevel);
    for (const std::vector<int32_t>& item : *gifts) {
        if (item.size() < 2) continue;
        ItemManager::Instance().AddItem(item[0], ItemManager::ToCount(item[1]));
        GameLogManager::Instance().SendGetToolsLog(item[0], item[1], SIGN_UP_POS);
    }
}

void SuperMoverActivityProxy::CompletedLevel(int32_t win, int32_t scale, int32_t lightCollected) {
    (void)win;
    // SignUp does not touch mState, so until the next Tick a player who has just joined may still
    // count as waiting to sign up; the signup flag lets such a win score.
    if (!(IsRunning() || WaitingSignUp()) || !Vo().signup) return;
    SuperMoverActivityVo& vo = Vo();
    // Taken before the server adds the points, so HasCollected sees a difference. From 40 points,
    // a win with 6 lights at scale 2 leaves lastScore at 40, score at 52 and mWinScore at 6.
    vo.lastScore = vo.score;
    mWinScore = lightCollected;
    RegisteredProxy<SuperMoverServerProxy>().CompleteLevel(User().UserId(), scale, lightCollected);
    FetchScore();
    User().SaveUserData2Local();
}

int32_t SuperMoverActivityProxy::GetRanking() const {
    SuperMoverServerProxy* server = SuperMoverServerProxy::Instance();
    // This 1 alone pays nothing: DoSettlement also asks for an entry in the field.
    if (server == nullptr) return 1;
    if (const SuperMoverPlayer* me = server->GetPlayerByUserId(User().UserId())) return me->ranking;
    return static_cast<int32_t>(server->GetPlayerList().size()) + 1;
}

void SuperMoverActivityProxy::DoSettlement() {
    SuperMoverActivityVo& vo = Vo();
    const SuperMoverServerProxy* server = SuperMoverServerProxy::Instance();
    const bool hasEntry = server != nullptr && server->GetPlayerByUserId(User().UserId()) != nullptr;
    // The place comes from the server's last sort.
    const int32_t place = GetRanking();
    // The reward is read before the round is marked settled: a bad list keeps the round to settle.
    std::optional<std::vector<std::vector<int32_t>>> rewards;
    if (hasEntry && place == 1) {
        rewards = Rewards();
        if (!rewards) return;
    }
    // Clearing signup is what ends the round for this player; mState follows at the next Tick.
    vo.signup = false;
    vo.rewardsClaimed = true;
    if (!hasEntry)
        engine::Log::Warning("super mover " + std::to_string(vo.version) +
                             ": the player has no entry in the field; settled as last place, no reward");
    const int32_t before = vo.hardLevel;
    // First place raises the level by 2, second and third keep it, and lower places take 1 off.
    // The clamp holds the ends: 9 with a win gives 10, not 11, and 1 after a fifth place stays 1.
    const int32_t change = place == 1 ? 2 : place <= 3 ? 0 : -1;
    vo.hardLevel = std::clamp(before + change, MIN_HARD_LEVEL, MAX_HARD_LEVEL);
    const Tab_Activity* row = TableManager::GetActivityByID(ACTIVITY_ID);
    if (row != nullptr)
        RegisteredProxy<ActivityGroupDiffControllerProxy>().SyncDiffLevel(row->Group, vo.hardLevel);
    // Set only for a first place with an entry, so other places open no window.
    if (rewards) {
        RewardDataWrapper reward(std::move(*rewards), false);
        reward.isHaveExtra = true;
        ChapRewardUI::Show(std::move(reward), REWARD_POS);
    }
    User().SaveUserData2Local();
    // Reports the level the round was played at, not the new one.
    GameLogManager::Instance().SendActivityCompleted(EVENT_NAME, before, vo.version, place);
}

std::vector<std::vector<int32_t>> SuperMoverActivityProxy::GetRewardsById(int32_t id) const {
    (void)id;
    // Bad text shows as an empty list here, while DoSettlement tells it apart and waits.
    return Rewards().value_or(std::vector<std::vector<int32_t>>{});
}

int64_t SuperMoverActivityProxy::GetRemainingSeconds() const {
    const SuperMoverServerProxy* server = SuperMoverServerProxy::Instance();
    if (server == nullptr) return 0;
    // The server's clock already belongs to a newer round, so the one being settled has no time
    // left.
    if (mState == SuperMoverState::Settlement && Vo().version != server->GetVersion()) return 0;
    return std::max<int64_t>(0, server->GetRemainingSeconds());
}

void SuperMoverActivityProxy::ResetLastProgress() {
    // Makes HasCollected false until the score next rises.
    Vo().lastScore = Vo().score;
    User().SaveUserData2Local();
}

} // namespace merrowin
