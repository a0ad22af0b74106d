/*
 * Keeps the player's copies of both boards and compares the week joined last, stored in the user
 * data, with the week of the weekly copy. Tick takes new copies once the copied week is over; the
 * two versions then differ, and SettlementLastWeekRewards closes the old week and joins the new
 * one. Scores go straight to the simulated server, so the copies show them only after the next
 * request.
 */
#include "features/races/LeaderboardProxy.h"

#include "features/races/LeaderboardServerProxy.h"
#include "features/races/WeeklyLeaderboardVo.h"
#include "framework/TimeTool.h"
#include "services/GameLogManager.h"
#include "shell/NotiName.h"
#include "shell/UnlockHelper.h"
#include "shell/UserProxy.h"

#include <algorithm>

namespace merrowin {
namespace {

UserProxy& User() {
    return RegisteredProxy<UserProxy>();
}

// Gives WeekPlayers a list to return by reference that outlives the call.
const std::vector<LeaderboardPlayer> NO_PLAYERS;

const LeaderboardPlayer* Find(const std::vector<LeaderboardPlayer>& players, const std::string& userId) {
    const auto found =
        std::ranges::find_if(players, [&](const LeaderboardPlayer& p) { return p.userId == userId; });
    return found != players.end() ? &*found : nullptr;
}

} // namespace

WeeklyLeaderboardVo& LeaderboardProxy::WeeklyVo() const {
    return User().GetUserData().weeklyLeaderboardVo;
}

bool LeaderboardProxy::IsUnlocked() const {
    return UnlockHelper::IsLeaderboardUnlocked();
}

// The server runs each callback before its request returns, so the copies are ready for use as
// soon as this method ends.
void LeaderboardProxy::RequestLeaderboardInfo() {
    LeaderboardServerProxy* server = LeaderboardServerProxy::Instance();
    if (server == nullptr) return;
    server->RequestTotalData([this](LeaderboardServerVo& record) {
        mTotalData.Initialized(record);
        mTotalData.Sort();
        // A remembered score of 0 counts as not taken yet. Any other value survives a refresh, so
        // a window can still compare old and new until FetchTotalLastScore moves it on.
        if (LastTotalScore == 0) LastTotalScore = TotalScore();
    });
    // While locked mHasWeeklyCopy stays false, which makes Tick ask again once the board is
    // unlocked.
    if (!IsUnlocked()) return;
    server->RequestWeeklyData([this](LeaderboardServerVo& record) {
        mWeeklyData.Initialized(record);
        mWeeklyData.Sort();
        mHasWeeklyCopy = true;
        WeeklyLeaderboardVo& vo = WeeklyVo();
        if (LastWeeklyScore == 0 && vo.version != -1) LastWeeklyScore = WeeklyScore(vo.version);
        // Version -1 means that no week was ever joined. The copy's week is adopted as it stands,
        // so IsNeedSettlement finds nothing to settle for it.
        if (vo.version == -1) {
            vo.version = mWeeklyData.version;
            vo.diffLevel = mWeeklyData.diffLevel;
            User().SaveUserData2Local();
        }
    });
}

void LeaderboardProxy::Tick() {
    if (!IsUnlocked()) return;
    if (!mHasWeeklyCopy) {
        RequestLeaderboardInfo();
        return;
    }
    // With endAt 1000 the sum is 1 at time 1001 and the copy is kept; at 1002 it is 0 and the new
    // week is fetched.
    if (mWeeklyData.endAt - TimeTool::GetCurLocalTimeStamp() + WEEK_END_DELAY > 0) return;
    RequestLeaderboardInfo();
    SendNotification(NotiName::LEADERBOARD_NEW_WEEKLY_START);
}

void LeaderboardProxy::SubmitWeeklyScore(int32_t score) {
    if (!IsUnlocked()) return;
    if (LeaderboardServerProxy* server = LeaderboardServerProxy::Instance())
        server->SubmitWeeklyScore(User().UserId(), score, true);
}

// Unlike the weekly score this one needs no unlock, and it replaces the stored score instead of
// adding to it.
void LeaderboardProxy::SubmitTotalScore(int32_t score) {
    if (LeaderboardServerProxy* server = LeaderboardServerProxy::Instance())
        server->UpdateTotalScore(User().UserId(), score, true);
}

bool LeaderboardProxy::IsNeedSettlement() const {
    return IsUnlocked() && mHasWeeklyCopy && mWeeklyData.version != WeeklyVo().version;
}

// With week 4 joined and a copy of week 5, asking for 4 finds the finished week among the kept
// records, while 5 gives the running list.
const std::vector<LeaderboardPlayer>& LeaderboardProxy::WeekPlayers(int32_t version) const {
    if (version == mWeeklyData.version) return mWeeklyData.players;
    for (const LeaderboardRecord& record : mWeeklyData.records)
        if (record.version == version) return record.players;
    return NO_PLAYERS;
}

const std::vector<LeaderboardPlayer>& LeaderboardProxy::GetWeeklyPlayers() const {
    return WeekPlayers(WeeklyVo().version);
}

const LeaderboardPlayer* LeaderboardProxy::GetWeeklySelf(int32_t version) const {
    return Find(WeekPlayers(version), User().UserId());
}

int32_t LeaderboardProxy::GetWeeklySelfIndex(int32_t version) const {
    const LeaderboardPlayer* me = GetWeeklySelf(version);
    return me != nullptr ? me->ranking : -1;
}

const LeaderboardPlayer* LeaderboardProxy::GetTotalSelf() const {
    return Find(mTotalData.players, User().UserId());
}

int32_t LeaderboardProxy::GetTotalSelfIndex() const {
    const LeaderboardPlayer* me = GetTotalSelf();
    return me != nullptr ? me->ranking : -1;
}

int32_t LeaderboardProxy::WeeklyScore(int32_t version) const {
    const LeaderboardPlayer* me = GetWeeklySelf(version);
    return me != nullptr ? me->score : 0;
}

int32_t LeaderboardProxy::TotalScore() const {
    const LeaderboardPlayer* me = GetTotalSelf();
    return me != nullptr ? me->score : 0;
}

void LeaderboardProxy::FetchWeeklyLastScore() {
    LastWeeklyScore = WeeklyScore(WeeklyVo().version);
}

void LeaderboardProxy::FetchTotalLastScore() {
    LastTotalScore = TotalScore();
}

// Uses the same delay as Tick, so the countdown reaches 0 at the moment the new week is fetched.
int64_t LeaderboardProxy::GetWeeklyRemainingSeconds() const {
    if (WeeklyVo().version != mWeeklyData.version) return 0;
    return std::max<int64_t>(0, mWeeklyData.endAt - TimeTool::GetCurLocalTimeStamp() + WEEK_END_DELAY);
}

void LeaderboardProxy::SettlementLastWeekRewards() {
    WeeklyLeaderboardVo& vo = WeeklyVo();
    const int32_t v = mWeeklyData.version;
    if (!mHasWeeklyCopy || vo.version >= v) return;
    // The place, the count and the difficulty must be read before the record moves on, because
    // afterwards vo describes the new week. With week 4 joined, signUpCount 2 and a copy of week
    // 5, the log gets step 2 and the place in week 4, or -1 if the player was not in it; the
    // record then holds week 5 and count 3.
    const int32_t rank = GetWeeklySelfIndex(vo.version);
    const int32_t step = vo.signUpCount;
    const int32_t diff = vo.diffLevel;
    vo.version = v;
    vo.diffLevel = mWeeklyData.diffLevel;
    vo.signUpCount += 1;
    User().SaveUserData2Local();
    LastWeeklyScore = 0;
    GameLogManager::Instance().SendActivityCompleted(EVENT_NAME, diff, step, rank);
    SignUpWeekly();
}

// The copy and the server's board are separate lists, so the player is added to both; otherwise
// the windows would miss the entry until the next request. Neither list is searched for an
// existing entry, so this must run once per week, which the version check in
// SettlementLastWeekRewards ensures.
void LeaderboardProxy::SignUpWeekly() {
    UserProxy& user = User();
    LeaderboardPlayer me;
    me.userId = user.UserId();
    me.userName = user.UserName();
    me.avatarId = user.AvatarId();
    me.score = 0;
    mWeeklyData.players.push_back(std::move(me));
    mWeeklyData.Sort();
    if (LeaderboardServerProxy* server = LeaderboardServerProxy::Instance())
        server->SignUpWeekly(user.UserId(), user.UserName(), user.AvatarId(), 0, user.AvatarFrameId(),
                             user.AvatarBadgeId());
}

void LeaderboardProxy::NewWeeklyStart() {
    SendNotification(NotiName::UPDATE_CHROME_RED_POINT);
}

} // namespace merrowin
