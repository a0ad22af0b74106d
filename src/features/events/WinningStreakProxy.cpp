/*
 * Keeps the winning-streak record in step with main levels and hands out the free boosters it
 * earns. StartMainLevel marks a level as open and grants the boosters; CompletedLevel or LevelLose
 * closes it and removes them. The open mark is saved with the player record, so Init can find a
 * level that was never closed and break the streak for it. BreakStreak sets the lost number aside,
 * and RestoreSuccess later puts it back.
 */
#include "features/events/WinningStreakProxy.h"

#include "framework/StringTool.h"
#include "services/GameLogManager.h"
#include "shell/ItemManager.h"
#include "shell/ItemType.h"
#include "shell/NotiName.h"
#include "shell/UserProxy.h"
#include "tables/TableHelper.h"

#include <algorithm>

namespace merrowin {

namespace {

constexpr int32_t SHUFFLE_FREE = static_cast<int32_t>(ItemType::Shuffle_Free_Once);
constexpr int32_t EXPANSION_FREE = static_cast<int32_t>(ItemType::Expansion_Free_Once);

void GrantFree(int32_t itemId) {
    ItemManager::Instance().AddItem(itemId, 1);
    GameLogManager::Instance().SendGetToolsLog(itemId, 1, WinningStreakProxy::GRANT_POS);
}

} // namespace

// Returns a reference into the player record, so a write through it changes the record at once; it
// reaches local storage only with a later Save.
WinningStreakVo& WinningStreakProxy::GetActivityVo() const {
    return RegisteredProxy<UserProxy>().GetUserData().winningStreakVo;
}

void WinningStreakProxy::Save() {
    RegisteredProxy<UserProxy>().SaveUserData2Local();
}

void WinningStreakProxy::ClearFreeBoosters() {
    UserProxy& user = RegisteredProxy<UserProxy>();
    user.UpdateItemCount(SHUFFLE_FREE, 0);
    user.UpdateItemCount(EXPANSION_FREE, 0);
}

void WinningStreakProxy::Init() {
    mWinningStreakLevelItem.clear();
    if (const Tab_Globalconfig* config = TableHelper::GetKeyValueGlobalconfig()) {
        try {
            mWinningStreakLevelItem = StringTool::ParseItemList(config->LevelWin);
        } catch (const ItemListFormatError&) {
            // A malformed list counts as an empty one, so the size check below fails and the
            // thresholds keep the values they had, 5 and 10 from the header on a first call.
            mWinningStreakLevelItem.clear();
        }
    }
    const auto& levels = mWinningStreakLevelItem;
    // Both rows must have their expected length before either threshold changes, so the two are
    // replaced together or not at all. Only the first value of each row is used here.
    if (levels.size() >= 2 && levels[0].size() >= 2 && levels[1].size() >= 3) {
        WinningStreakStep1 = levels[0][0];
        WinningStreakStep2 = levels[1][0];
    }
    // A level the last run left open counts as lost, whatever the thresholds: the recovery of the
    // interrupted level, later in start-up, may still give the streak back.
    if (GetActivityVo().startMainLevel) BreakStreak();
}

int32_t WinningStreakProxy::WinningStreakNumber() const {
    const UserProxy* user = UserProxy::Instance();
    return user ? user->GetUserData().winningStreakVo.winningStreakNumber : 0;
}

int32_t WinningStreakProxy::WinningStreakUpLimit() const {
    return WinningStreakNumber() < WinningStreakStep1 ? WinningStreakStep1 : WinningStreakStep2;
}

bool WinningStreakProxy::NeedWarningWhenExitGame() const {
    return IsUnlock() && WinningStreakNumber() > 0;
}

void WinningStreakProxy::StartMainLevel() {
    if (!IsUnlock()) return;
    WinningStreakUseItem1 = false;
    WinningStreakUseItem2 = false;
    WinningStreakVo& vo = GetActivityVo();
    vo.startMainLevel = true;
    UserProxy& user = RegisteredProxy<UserProxy>();
    // GrantFree adds one to the count, so each item is set to 0 first; otherwise a leftover
    // booster would add up with the new one. A streak of 7 with thresholds 5 and 10 ends with one
    // shuffle and no expansion.
    user.UpdateItemCount(SHUFFLE_FREE, 0);
    if (vo.winningStreakNumber >= WinningStreakStep1) GrantFree(SHUFFLE_FREE);
    user.UpdateItemCount(EXPANSION_FREE, 0);
    if (vo.winningStreakNumber >= WinningStreakStep2) GrantFree(EXPANSION_FREE);
    Save();
}

void WinningStreakProxy::CompletedLevel() {
    if (!IsUnlock()) return;
    WinningStreakVo& vo = GetActivityVo();
    // Taken before the streak rises, because the limit itself depends on the streak. With
    // thresholds 5 and 10, a win at 4 gives min(5, 5) = 5, the next gives min(6, 10) = 6, and a
    // win at 10 stays at 10.
    const int32_t limit = WinningStreakUpLimit();
    vo.lastWinningStreakNumber = vo.winningStreakNumber;
    vo.winningStreakNumber = std::min(vo.winningStreakNumber + 1, limit);
    // The win that brings the player to the unlock level starts the streak at the first threshold
    // instead of 1. Both numbers get the same value, so NeedAnimation does not take this for a
    // crossing.
    if (RegisteredProxy<UserProxy>().CurLevel() == UnlockHelper::GetWinningStreakUnlockLevel()) {
        vo.winningStreakNumber = WinningStreakStep1;
        vo.lastWinningStreakNumber = WinningStreakStep1;
    }
    vo.startMainLevel = false;
    ClearFreeBoosters();
    Save();
}

void WinningStreakProxy::LevelLose() {
    if (IsUnlock()) BreakStreak();
}

void WinningStreakProxy::BreakStreak() {
    WinningStreakVo& vo = GetActivityVo();
    vo.lastWinningStreakNumber = vo.winningStreakNumber;
    // A loss at 0 must not overwrite the streak on offer. Losing at 7 stores 7; losing again
    // straight after sets the last value to 0 but leaves 7 here.
    if (vo.winningStreakNumber > 0) vo.restoreStreakNumber = vo.winningStreakNumber;
    vo.winningStreakNumber = 0;
    vo.startMainLevel = false;
    ClearFreeBoosters();
    Save();
}

bool WinningStreakProxy::NeedAnimation() const {
    const UserProxy* user = UserProxy::Instance();
    if (!user) return false;
    const WinningStreakVo& vo = user->GetUserData().winningStreakVo;
    // True only between a win that goes from below the first threshold to it or beyond, such as 4
    // to 5, and the next change of the last value. RestLast ends it by making both numbers equal.
    return vo.lastWinningStreakNumber < WinningStreakStep1 && vo.winningStreakNumber >= WinningStreakStep1;
}

void WinningStreakProxy::RestLast() {
    WinningStreakVo& vo = GetActivityVo();
    vo.lastWinningStreakNumber = vo.winningStreakNumber;
}

void WinningStreakProxy::RestoreSuccess() {
    WinningStreakVo& vo = GetActivityVo();
    vo.firstRestore = false;
    // The streak on offer was fixed when it was lost; a result that arrives after the player has won
    // again keeps the new streak rather than wiping it.
    const int32_t offered = vo.restoreStreakNumber > 0 ? vo.restoreStreakNumber : vo.lastWinningStreakNumber;
    // The offer is used up even when a newer streak is kept, so the same loss cannot be paid back
    // twice.
    vo.restoreStreakNumber = 0;
    const bool restored = vo.winningStreakNumber == 0;
    if (restored) {
        vo.winningStreakNumber = offered;
        vo.lastWinningStreakNumber = offered;
    }
    Save();
    // Sent after the save, so a listener reads the restored streak, and not sent when the newer
    // streak was kept.
    if (restored) SendNotification(NotiName::STREAK_RESTORE);
}

void WinningStreakProxy::ProcessRecover(int32_t streak) {
    WinningStreakVo& vo = GetActivityVo();
    vo.winningStreakNumber = streak;
    vo.lastWinningStreakNumber = streak;
    // The streak is back without a purchase or video, so the offer BreakStreak left behind is
    // withdrawn.
    vo.restoreStreakNumber = 0;
    Save();
}

} // namespace merrowin
