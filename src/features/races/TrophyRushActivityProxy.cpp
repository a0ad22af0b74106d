/*
 * Drives the player's part of a trophy rush round by keeping the saved record and the server
 * proxy's entry for the player in step. Tick derives the state from the unlock check, the running
 * round and the record, and most other methods act on that state. During play Interrupt must run
 * at level start and CompletedLevel at its end, because the streak is parked in mWinStreakRecord
 * between the two. Scores flow one way, from the server entry into the record; streaks flow the
 * other way. DoSettlement closes the round on the record, and the state follows at the next Tick.
 */
#include "features/races/TrophyRushActivityProxy.h"

#include "engine/Log.h"
#include "features/races/TrophyRushServerProxy.h"
#include "framework/StringTool.h"
#include "services/GameLogManager.h"
#include "shell/ActivityGroupDiffControllerProxy.h"
#include "shell/RewardDataWrapper.h"
#include "shell/UnlockHelper.h"
#include "shell/UserProxy.h"
#include "tables/TableManager.h"
#include "ui/framework/ChapRewardUI.h"

#include <algorithm>
#include <optional>

namespace merrowin {
namespace {

UserProxy& User() {
    return RegisteredProxy<UserProxy>();
}

// The reward of a place for the player's reward group; nullopt (logged) when its list is bad.
std::optional<std::vector<std::vector<int32_t>>> RewardsOfPlace(int32_t place, ActivityRewardGroup group) {
    // A place without a table row gives an empty list, which still settles; only a list that fails
    // to parse gives nullopt, which makes DoSettlement stop.
    const Tab_TrophyRush* row = TableManager::GetTrophyRushByID(place);
    if (row == nullptr) return std::vector<std::vector<int32_t>>{};
    const bool newGroup = group == ActivityRewardGroup::GroupNew;
    return StringTool::TryParseItemList(newGroup ? row->RewardControl1 : row->Reward,
                                        "trophy rush: place " + std::to_string(place) +
                                            (newGroup ? " RewardControl1" : " Reward"));
}

} // namespace

TrophyRushActivityVo& TrophyRushActivityProxy::Vo() const {
    // The player record is read afresh before Init: a failed server file replaces it as a whole.
    return mVo != nullptr ? *mVo : User().GetUserData().trophyRushActivityVo;
}

int32_t TrophyRushActivityProxy::Group() {
    const Tab_Activity* row = TableManager::GetActivityByID(ACTIVITY_ID);
    return row != nullptr ? row->Group : 0;
}

bool TrophyRushActivityProxy::IsUnlock() const {
    return UnlockHelper::IsTrophyRushUnlock();
}

void TrophyRushActivityProxy::Init() {
    mVo = &User().GetUserData().trophyRushActivityVo;
    Tick();
    if (!IsRunning()) return;
    FetchScore();
    // Trophies already present at startup count as shown, so HasCollected starts out false.
    mVo->lastScore = mVo->score;
    if (mVo->winStreak == 0) ResetWinStreak();
}

void TrophyRushActivityProxy::Tick() {
    if (!IsUnlock()) {
        mState = TrophyRushState::Locked;
        return;
    }
    const TrophyRushServerProxy* server = TrophyRushServerProxy::Instance();
    const TrophyRushActivityVo& vo = Vo();
    // While a round runs, a signed-up record with another version belongs to an earlier round:
    // joined 7 with 8 running gives Settlement, joined 8 gives Running.
    if (server != nullptr && server->IsRunning()) {
        if (!vo.signup)
            mState = TrophyRushState::SignUp;
        else
            mState =
                vo.version == server->GetVersion() ? TrophyRushState::Running : TrophyRushState::Settlement;
        return;
    }
    // With no round running, a joined round stays in Settlement until DoSettlement clears signup
    // and sets rewardsClaimed.
    mState = vo.signup && !vo.rewardsClaimed ? TrophyRushState::Settlement : TrophyRushState::Closed;
}

bool TrophyRushActivityProxy::NeedWarningWhenExitGame() const {
    // Tests the held streak, since the record's own streak is zero while a level is played.
    return Vo().signup && IsRunning() && mWinStreakRecord > 0;
}

void TrophyRushActivityProxy::ResetLastProgress() {
    Vo().lastScore = Vo().score;
    User().SaveUserData2Local();
}

void TrophyRushActivityProxy::SetHelpPop() {
    Vo().helpPop = true;
    User().SaveUserData2Local();
}

int64_t TrophyRushActivityProxy::GetRemainingSeconds() const {
    const TrophyRushServerProxy* server = TrophyRushServerProxy::Instance();
    if (server == nullptr) return 0;
    if (Vo().version != server->GetVersion() && WaitingSettlement()) return 0;
    return std::max<int64_t>(0, server->GetRemainingSeconds());
}

// Leaves the score at 0 when there is no server proxy or the player has no entry in its round.
void TrophyRushActivityProxy::FetchScore() {
    const TrophyRushServerProxy* server = TrophyRushServerProxy::Instance();
    const TrophyRushPlayer* me = server != nullptr ? server->GetPlayerByUserId(User().UserId()) : nullptr;
    Vo().score = me != nullptr ? me->score : 0;
}

// Copies the record's streak to the server entry, whatever its value, so callers must set the
// record first.
void TrophyRushActivityProxy::ResetWinStreak() {
    if (TrophyRushServerProxy* server = TrophyRushServerProxy::Instance())
        server->SetWinStreak(User().UserId(), Vo().winStreak);
}

// Fills in the player's record only; CompletedLevel adds the player to the server's round. The
// stored version is what Tick later compares to tell this round from a newer one.
void TrophyRushActivityProxy::SignUp() {
    TrophyRushActivityVo& vo = Vo();
    vo.winStreak = 0;
    vo.score = 0;
    vo.lastScore = 0;
    vo.signup = true;
    vo.rewardsClaimed = false;
    vo.version = RegisteredProxy<TrophyRushServerProxy>().GetVersion();
    vo.rewardGroup = ActivityVo::GetRewardGroup();
    mWinStreakRecord = 0;
    User().SaveUserData2Local();
}

void TrophyRushActivityProxy::Interrupt(bool save) {
    if (!IsRunning()) return;
    TrophyRushActivityVo& vo = Vo();
    // Hold before clearing. A second call without a result in between would hold 0 and lose the
    // streak.
    mWinStreakRecord = vo.winStreak;
    vo.winStreak = 0;
    ResetWinStreak();
    if (save) User().SaveUserData2Local();
}

void TrophyRushActivityProxy::CompletedLevel(int32_t win, int32_t scale) {
    if (!IsRunning() && !WaitingSignUp()) return;
    TrophyRushActivityVo& vo = Vo();
    // A loss before joining changes nothing; only a win signs up.
    if (!vo.signup && win == 0) return;
    TrophyRushServerProxy& server = RegisteredProxy<TrophyRushServerProxy>();
    UserProxy& user = User();
    if (!vo.signup) {
        SignUp();
        TrophyRushPlayer player;
        player.userId = user.UserId();
        player.userName = user.UserName();
        player.SetAvatar(user.AvatarId(), user.AvatarFrameId(), user.AvatarBadgeId());
        vo.hardLevel = RegisteredProxy<ActivityGroupDiffControllerProxy>().GetDiffLevel(Group());
        server.SignUp(std::move(player), vo.hardLevel);
    }
    vo.lastScore = vo.score;
    if (win != 0) {
        // The server is given the streak from before this win, and the record then keeps one more:
        // with 2 held, the server gets 2 and the record ends at 3. After a fresh sign-up the held
        // value is 0, so the record ends at 1.
        vo.winStreak = mWinStreakRecord;
        ResetWinStreak();
        vo.winStreak = mWinStreakRecord + 1;
    } else {
        mWinStreakRecord = 0;
        vo.winStreak = 0;
    }
    server.CompleteLevel(user.UserId(), win != 0 ? 1 : 0, scale);
    // Must follow CompleteLevel to pick up the new score; lastScore was set beforehand, so a gain
    // from 10 to 13 makes HasCollected true.
    FetchScore();
    user.SaveUserData2Local();
}

void TrophyRushActivityProxy::FetchWinStreak(int32_t cached) {
    Vo().winStreak = cached;
    ResetWinStreak();
    User().SaveUserData2Local();
}

std::vector<std::vector<int32_t>> TrophyRushActivityProxy::GetRewardsById(int32_t id) const {
    // A missing row and a malformed list both come back as an empty list here.
    return RewardsOfPlace(id, Vo().rewardGroup).value_or(std::vector<std::vector<int32_t>>{});
}

void TrophyRushActivityProxy::DoSettlement() {
    TrophyRushActivityVo& vo = Vo();
    const TrophyRushServerProxy* server = TrophyRushServerProxy::Instance();
    const TrophyRushPlayer* me = server != nullptr ? server->GetPlayerByUserId(User().UserId()) : nullptr;
    // A round that lost the player's entry settles as its last place, which pays nothing.
    const int32_t ranking =
        me != nullptr ? me->ranking : static_cast<int32_t>(TrophyRushServerVo::MAX_PLAYERS);
    // The reward is read before the round is marked settled: a bad list keeps the round to settle.
    std::optional<std::vector<std::vector<int32_t>>> reward;
    if (me != nullptr) {
        reward = RewardsOfPlace(ranking, vo.rewardGroup);
        if (!reward) return;
    }
    vo.signup = false;
    vo.rewardsClaimed = true;
    if (me == nullptr)
        engine::Log::Error("trophy rush: the player is not in round " + std::to_string(vo.version) +
                           "; settled as place " + std::to_string(ranking) + " without a reward");
    const Tab_TrophyRush* row = TableManager::GetTrophyRushByID(ranking);
    const int32_t old = vo.hardLevel;
    // DifficultyTag 1 keeps the level, 2 raises it by one and 0 lowers it, within 1 to 3: level 2
    // with tag 2 becomes 3, and level 3 with tag 2 stays 3. A missing row counts as tag 1.
    vo.hardLevel =
        std::clamp(old + (row != nullptr ? row->DifficultyTag : 1) - 1, MIN_HARD_LEVEL, MAX_HARD_LEVEL);
    // The next sign-up takes its difficulty from this proxy, not from the record, so the new level
    // has to be passed on.
    if (auto* diff = ActivityGroupDiffControllerProxy::Instance()) diff->SyncDiffLevel(Group(), vo.hardLevel);
    if (reward) {
        RewardDataWrapper wrapper(std::move(*reward), false);
        wrapper.isHaveExtra = true;
        ChapRewardUI::Show(std::move(wrapper), REWARD_POS);
    }
    User().SaveUserData2Local();
    // Reports the difficulty from before the adjustment above.
    GameLogManager::Instance().SendActivityCompleted(EVENT_NAME, old, vo.version, ranking);
}

} // namespace merrowin
