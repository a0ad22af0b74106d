/*
 * Runs a win-streak event against a crowd that exists only as numbers. At the start of a round it
 * draws the crowd's size, the finishers and the losses at each step; from then on the streak
 * merely looks up how many are left. Each level is booked as failed when it starts and put right
 * by a win, so a level cut short counts as lost once that state is saved. State lives in the
 * player's record, reached through Record(), except for mPlaying, which the proxy holds itself.
 * Most changes are saved on the spot, but UpdateWinStreak and ResetLastWinStreak leave that to a
 * later save.
 */
#include "features/races/TempleGoldProxy.h"

#include "engine/Log.h"
#include "framework/CommonUtilsRandom.h"
#include "framework/StringTool.h"
#include "services/GameLogManager.h"
#include "shell/GameProxy.h"
#include "shell/UnlockHelper.h"
#include "shell/UserProxy.h"
#include "tables/TableHelper.h"
#include "tables/TableManager.h"

#include <cmath>
#include <string>

namespace merrowin {
namespace {

// Looks are drawn as numbers from 1 up to these counts; 0 is left for an index that is not valid.
constexpr int32_t AVATAR_COUNT = 8;
constexpr int32_t AVATAR_FRAME_COUNT = 3;
constexpr int32_t AVATAR_BADGE = 1;
constexpr int32_t COIN_ITEM_ID = 1;

// With an `error` to fill, the message goes to the caller and is not logged; without one it is
// logged here. The empty result lets Load reject in a single return.
std::optional<TempleGoldConfig> Reject(std::string* error, const std::string& why) {
    const std::string message = "temple gold: " + why + "; no round is drawn";
    if (error)
        *error = message;
    else
        engine::Log::Error(message);
    return std::nullopt;
}

// An entry past the end of one of the looks lists: drawn now, kept, saved.
int32_t LookAt(std::vector<int32_t>& list, int32_t index, int32_t (*draw)()) {
    // A negative index gets 0 and neither draws nor saves.
    if (index < 0) return 0;
    const auto at = static_cast<size_t>(index);
    if (at < list.size()) return list[at];
    // Fills the gap up to the index: with 3 entries stored, index 5 draws three more. The save
    // then keeps each rival's look the same the next time it is asked for.
    while (list.size() <= at)
        list.push_back(draw());
    RegisteredProxy<UserProxy>().SaveUserData2Local();
    return list[at];
}

int32_t DrawAvatar() {
    // The upper bound is one past the last number wanted: 1 and 9 for avatars 1 to 8.
    return CommonUtils::GetRandom(1, AVATAR_COUNT + 1);
}
int32_t DrawFrame() {
    return CommonUtils::GetRandom(1, AVATAR_FRAME_COUNT + 1);
}
int32_t DrawBadge() {
    return AVATAR_BADGE;
}

} // namespace

// Reads the table afresh on each call and stops at the first rule broken, so a caller gets either
// a complete configuration or none. Sizes are tested before any element is read.
std::optional<TempleGoldConfig> TempleGoldConfig::Load(std::string* error) {
    const Tab_Globalconfig* row = TableHelper::GetKeyValueGlobalconfig();
    if (row == nullptr) return Reject(error, "no global configuration");
    TempleGoldConfig config;
    config.totalReward = row->TempleGoldTotalreward;
    if (row->TempleGoldTotalplayer.size() != 2 ||
        row->TempleGoldTotalplayer[0] > row->TempleGoldTotalplayer[1])
        return Reject(error, "TempleGoldTotalplayer must be [min, max]");
    config.totalPlayerMin = row->TempleGoldTotalplayer[0];
    config.totalPlayerMax = row->TempleGoldTotalplayer[1];
    if (row->TempleGoldWinlist.empty()) return Reject(error, "TempleGoldWinlist is empty");
    config.winList = row->TempleGoldWinlist;
    if (row->TempleGoldLose7.size() != 2 || row->TempleGoldLose7[0] > row->TempleGoldLose7[1])
        return Reject(error, "TempleGoldLose7 must be [min, max]");
    config.lose7Min = row->TempleGoldLose7[0];
    config.lose7Max = row->TempleGoldLose7[1];
    std::vector<std::vector<int32_t>> rows;
    // The list is text in the table and parsing may throw; the exception ends here as an ordinary
    // rejection, so a bad table cannot break the tick.
    try {
        rows = StringTool::ParseItemList(row->TempleGoldLose14);
    } catch (const std::exception& e) {
        return Reject(error, std::string("TempleGoldLose14 is not an item list: ") + e.what());
    }
    // The first four rows are used and further ones are ignored.
    if (rows.size() < 4) return Reject(error, "TempleGoldLose14 needs four [pct, dev] rows");
    for (size_t k = 0; k < 4; ++k) {
        // A negative deviation would draw from a reversed range.
        if (rows[k].size() < 2 || rows[k][1] < 0)
            return Reject(error,
                          "TempleGoldLose14 row " + std::to_string(k) + " must be [pct, dev] with dev >= 0");
        config.lose14.emplace_back(rows[k][0], rows[k][1]);
    }
    return config;
}

bool TempleGoldProxy::IsUnlock() {
    return UnlockHelper::IsTempleGoldUnlock();
}

// Gates the start of a round on a usable configuration. It passes its own string to Load, which
// then does not log, and so decides here whether the message is new.
bool TempleGoldProxy::CheckCondition() {
    std::string error;
    if (TempleGoldConfig::Load(&error)) return true;
    // Asked every second while a round is due: said once.
    if (error != mConfigError) engine::Log::Error(error);
    // Remembered for the next call: the same message stays silent, a different one is logged.
    mConfigError = error;
    return false;
}

// Draws the end of the round first and fits the middle to it. Say 100 players with 10 finishers, 1
// lost at the last step and 4 before it: 85 remain to be removed. If the first four steps take 70,
// the other 15 are split over the fifth and sixth. The losses then add up to 90, which leaves the
// 10 finishers.
TempleGoldField TempleGoldProxy::GetRemovedPlayerCountList(const TempleGoldConfig& config,
                                                           int32_t loopCount) {
    using CommonUtils::GetRandom;
    TempleGoldField field;
    const int32_t total = GetRandom(config.totalPlayerMin, config.totalPlayerMax + 1);
    const auto turns = static_cast<int32_t>(config.winList.size());
    // Counts from 1 and wraps round: with three entries, loops 1, 2, 3 and 4 take entries 0, 1, 2
    // and 0. Loop 0 or below takes the first entry, which also keeps the index from going
    // negative.
    const int32_t winners = config.winList[static_cast<size_t>(loopCount <= 0 ? 0 : (loopCount - 1) % turns)];
    const int32_t lost8 = GetRandom(0, 3);
    const int32_t lost7 = GetRandom(config.lose7Min, config.lose7Max + 1);
    const int32_t removable = total - winners - lost8 - lost7;
    int32_t drawn = 0;
    for (const auto& [pct, dev] : config.lose14) {
        // Single precision throughout, as the step's fraction is stored: 40 % of 100 is 39.
        const float fraction = static_cast<float>(pct) * 0.01f;
        const float product = fraction * static_cast<float>(removable);
        const auto base = static_cast<int32_t>(std::floor(product));
        // Base 20 with deviation 3 passes the bounds 17 and 23; no 1 is added to the upper one
        // here, unlike in the draws above.
        const int32_t lost = GetRandom(base - dev, base + dev);
        field.stepLostList.push_back(lost);
        drawn += lost;
    }
    const int32_t rest = removable - drawn;
    int32_t lost6 = 0, lost5 = 0;
    // The split is drawn only if someone is left over; otherwise both steps lose nobody.
    if (rest >= 1) {
        lost6 = GetRandom(0, rest);
        lost5 = rest - lost6;
    }
    // Order matters: entry k holds the losses of step k + 1, as GetRemainingPlayerCount and
    // GetLostCountAtStep read it. The four steps drawn in the loop come first.
    field.stepLostList.insert(field.stepLostList.end(), {lost5, lost6, lost7, lost8});
    field.totalCount = total;
    field.claimRewardsCount = winners;
    return field;
}

// Resets the record for a new round, after the base has done its part.
void TempleGoldProxy::UpdateActivityVo() {
    ActivityProxyCore::UpdateActivityVo();
    TempleGoldVo& vo = Record();
    vo.signup = false;
    vo.winStreak = 0;
    vo.lastWinStreak = 0;
    vo.failed = false;
    // The flag still speaks of the round before, so it must be read before it is cleared. A
    // claimed reward moves on to the next entry of the finishers list; without a claim the same
    // entry is used again.
    if (vo.rewardsClaimed) ++vo.loopCount;
    vo.rewardsClaimed = false;
    // If the table is bad, the crowd numbers stay as they were, while the rest of the record is
    // still reset.
    if (const std::optional<TempleGoldConfig> config = TempleGoldConfig::Load()) {
        TempleGoldField field = GetRemovedPlayerCountList(*config, vo.loopCount);
        vo.totalCount = field.totalCount;
        vo.claimRewardsCount = field.claimRewardsCount;
        vo.stepLostList = std::move(field.stepLostList);
    }
    vo.avatarList.clear();
    vo.avatarFrameList.clear();
    vo.avatarBadgeList.clear();
    vo.showWelcomeAtFirst = false;
    vo.showFailed = false;
    // The stage window's guide shows in the first round ever only.
    vo.rewardToastShowed = vo.id != 1;
    // One look fewer than there are finishers: 10 give 9 entries, 1 or 0 give none. Looks beyond
    // these are drawn when first asked for.
    for (int32_t i = 0; i + 1 < vo.claimRewardsCount; ++i) {
        vo.avatarList.push_back(DrawAvatar());
        vo.avatarFrameList.push_back(DrawFrame());
        vo.avatarBadgeList.push_back(DrawBadge());
    }
    Save();
}

bool TempleGoldProxy::IsCompleted() {
    return Record().winStreak == MAX_WIN_STREAK;
}

bool TempleGoldProxy::IsNeedCloseWhenComplete() {
    return Record().rewardsClaimed;
}

// The icon outlives the round while a completed run still has its reward to claim.
bool TempleGoldProxy::IsShowIcon() {
    return IsRunning() || (mState == ActivityState::Completed && !Record().rewardsClaimed);
}

// Shows until the player has signed up for the round.
bool TempleGoldProxy::ShowRedPoint() {
    return !Record().signup;
}

// Writes the whole user data, of which this record is a part.
void TempleGoldProxy::Save() {
    RegisteredProxy<UserProxy>().SaveUserData2Local();
}

// ---- level events ----

void TempleGoldProxy::OnHomeOpen() {
    // Back at home, a run marked failed is over. A win has cleared the mark by then, so only a
    // lost or broken-off level ends the round here.
    TempleGoldVo& vo = Record();
    if (!IsRunning() || !vo.signup || !vo.failed) return;
    mPlaying = false;
    Finish();
}

// Books the level as failed in advance. With a streak of 3, lastWinStreak becomes 3 and winStreak
// 0; a win of 1 then makes 3 + 1 = 4 in UpdateWinStreak, while a loss needs no further change.
void TempleGoldProxy::Interrupt(bool save) {
    if (!IsRunning()) return;
    TempleGoldVo& vo = Record();
    // Must not run twice: a second pass would copy the zeroed streak over lastWinStreak and lose
    // the 3 to build on.
    if (vo.failed) {
        mPlaying = false;
        return;
    }
    if (!vo.signup) return;
    mPlaying = true;
    vo.failed = true;
    vo.showFailed = false;
    // Kept before the streak is zeroed, as UpdateWinStreak adds to this number.
    vo.lastWinStreak = vo.winStreak;
    vo.winStreak = 0;
    if (save) Save();
}

// Takes back the failure that Interrupt booked. It needs mPlaying, so a win counts once for each
// level started, and a win without a start changes nothing. It does not save.
void TempleGoldProxy::UpdateWinStreak(int32_t count) {
    TempleGoldVo& vo = Record();
    if (!IsRunning() || !vo.signup || !mPlaying) return;
    vo.failed = false;
    vo.winStreak = vo.lastWinStreak + count;
    mPlaying = false;
    GameLogManager::Instance().SendActivityTaskCompleted(EVENT_NAME, 1, vo.id, vo.winStreak);
}

// The failure is already in the record, so only the open level is closed; OnHomeOpen ends the
// round later.
void TempleGoldProxy::LevelLose() {
    if (!IsRunning() || !Record().signup || !mPlaying) return;
    mPlaying = false;
    Save();
}

// Sets both streaks to the same value, so no step is left to animate, and lifts a booked failure.
void TempleGoldProxy::FetchWinStreak(int32_t cached) {
    if (!IsRunning()) return;
    TempleGoldVo& vo = Record();
    vo.winStreak = cached;
    vo.lastWinStreak = cached;
    vo.failed = false;
    Save();
}

// True between Interrupt and the result of the level, when leaving would cost the streak.
bool TempleGoldProxy::NeedWarningWhenExitGame() const {
    return IsRunning() && mPlaying;
}

// ---- player actions ----

void TempleGoldProxy::SignUp() {
    Record().signup = true;
    Save();
}

bool TempleGoldProxy::IsSignUp() const {
    return Record().signup;
}

int32_t TempleGoldProxy::TotalReward() {
    const Tab_Globalconfig* row = TableHelper::GetKeyValueGlobalconfig();
    return row ? row->TempleGoldTotalreward : 0;
}

// Whole coins only, the remainder is dropped: 10000 among 7 gives 1428. Without finishers the
// share is 0 instead of a division by zero.
int32_t TempleGoldProxy::RewardShare() const {
    const int32_t finishers = Record().claimRewardsCount;
    return finishers > 0 ? TotalReward() / finishers : 0;
}

// One row of item id and amount, in the list form used for rewards.
std::vector<std::vector<int32_t>> TempleGoldProxy::GetRewards() const {
    return {{COIN_ITEM_ID, RewardShare()}};
}

// Marks the claim and reports it; no coins are added here. The mark hides the icon of a completed
// round and lets the next round move on in the finishers list.
void TempleGoldProxy::ClaimRewards() {
    Record().rewardsClaimed = true;
    Save();
    SendCompleted();
}

bool TempleGoldProxy::IsRewardClaimed() const {
    return Record().rewardsClaimed;
}

// True only for a step forward not yet shown. A fall from 3 to 0 is false here but true in
// IsHaveIconAnimation below, which asks for any change.
bool TempleGoldProxy::HasCollected() const {
    return Record().lastWinStreak < Record().winStreak;
}

bool TempleGoldProxy::IsHaveIconAnimation() const {
    return Record().winStreak != Record().lastWinStreak;
}

// Call it once the change has been shown: both checks above are false afterwards. Only memory
// changes here.
void TempleGoldProxy::ResetLastWinStreak() {
    Record().lastWinStreak = Record().winStreak;
}

bool TempleGoldProxy::IsFailed() const {
    return Record().failed;
}

// The stored flag says that the failure was shown, hence the negation; it does not tell whether
// there is a failure, which is IsFailed's part.
bool TempleGoldProxy::NeedShowFailed() const {
    return !Record().showFailed;
}

int32_t TempleGoldProxy::LastWinStreak() const {
    return Record().lastWinStreak;
}

int32_t TempleGoldProxy::CurWinStreak() const {
    return Record().winStreak;
}

int32_t TempleGoldProxy::TotalPlayerCount() const {
    return Record().totalCount;
}

int32_t TempleGoldProxy::ClaimRewardsPlayerCount() const {
    return Record().claimRewardsCount;
}

bool TempleGoldProxy::RewardToastShowed() const {
    return Record().rewardToastShowed;
}

void TempleGoldProxy::UpdateRewardToastShowed() {
    Record().rewardToastShowed = true;
    Save();
}

// Takes the losses of the first `winStreak` steps off the total: 100 players with losses 20 and 15
// leave 100, 80 and 65 at streaks 0, 1 and 2. A streak beyond the list stops at its end, and an
// empty list leaves the total.
int32_t TempleGoldProxy::GetRemainingPlayerCount(int32_t winStreak) const {
    const TempleGoldVo& vo = Record();
    int32_t remaining = vo.totalCount;
    for (int32_t i = 0; i < winStreak && i < static_cast<int32_t>(vo.stepLostList.size()); ++i)
        remaining -= vo.stepLostList[static_cast<size_t>(i)];
    return remaining;
}

int32_t TempleGoldProxy::GetRemainingPlayerCountNow() const {
    return GetRemainingPlayerCount(Record().winStreak);
}

// Steps count from 1, so streak 1 reads entry 0. For a streak within the list it is the drop
// between two neighbouring results of GetRemainingPlayerCount; outside it the answer is 0.
int32_t TempleGoldProxy::GetLostCountAtStep(int32_t winStreak) const {
    const std::vector<int32_t>& lost = Record().stepLostList;
    if (winStreak <= 0 || winStreak > static_cast<int32_t>(lost.size())) return 0;
    return lost[static_cast<size_t>(winStreak - 1)];
}

// Not const, as an index past the stored looks draws and saves new ones; the same goes for the
// frame and the badge.
int32_t TempleGoldProxy::GetAvatarId(int32_t index) {
    return LookAt(Record().avatarList, index, DrawAvatar);
}

int32_t TempleGoldProxy::GetAvatarFrameId(int32_t index) {
    return LookAt(Record().avatarFrameList, index, DrawFrame);
}

int32_t TempleGoldProxy::GetAvatarBadgeId(int32_t index) {
    return LookAt(Record().avatarBadgeList, index, DrawBadge);
}

// ---- pop-ups ----

bool TempleGoldProxy::IsNeedPopupWelcomeAtFirst() const {
    return !Record().showWelcomeAtFirst;
}

void TempleGoldProxy::UpdateWelcomeFlag() {
    Record().showWelcomeAtFirst = true;
    Save();
}

// Closes the failed path the way ClaimRewards closes the won one: store the flag first, then
// report the end of the run.
void TempleGoldProxy::UpdateShowFailed() {
    Record().showFailed = true;
    Save();
    SendCompleted();
}

void TempleGoldProxy::SendCompleted() {
    const TempleGoldVo& vo = Record();
    GameLogManager::Instance().SendActivityCompleted(EVENT_NAME, 1, vo.id, vo.winStreak);
}

// Falls back on the player's record when Vo() has nothing, so the getters work at any time. It
// hands out a writable reference although it is const, and whoever changes the record has to see
// to the save.
TempleGoldVo& TempleGoldProxy::Record() const {
    if (TempleGoldVo* vo = Vo()) return *vo;
    return PlayerRecord().templeGoldVo;
}

} // namespace merrowin
