/*
 * Stages the ladder, winning-streak, space-treasure and rise-up windows for the gallery by writing
 * the arguments into the event's live record and then opening the window on it. Events with rounds
 * first go through Unlock, which raises the player's level and tries to start a round; the two
 * winning-streak windows need no round and write their record directly. Since Unlock reports
 * nothing back, the code after it asks the proxy whether the event is running. Animations are
 * started after the opening, and only when "play" is set.
 */
#include "features/events/EventWindowsGallery.h"

#include "engine/ui/UIView.h"
#include "features/events/KeyChallengeProxy.h"
#include "features/events/PassengerClubProxy.h"
#include "features/events/RiseUpProxy.h"
#include "features/events/SpaceTreasureProxy.h"
#include "features/events/SpaceTreasureView.h"
#include "features/events/TaskLadderWindows.h"
#include "features/events/UIRiseUpView.h"
#include "features/events/WinningStreakBonus.h"
#include "features/events/WinningStreakProxy.h"
#include "features/events/WinningStreakRestore.h"
#include "shell/ActivityExclusiveProxy.h"
#include "shell/UnlockHelper.h"
#include "shell/UserProxy.h"
#include "tables/TableManager.h"
#include "ui/framework/UIManager.h"

#include <algorithm>
#include <string>

namespace merrowin {
namespace {

// The gallery's fresh player sits below the event's level: lift it there, as play would, give the
// event its group's turn and start a round of it.
void Unlock(ActivityProxyCore& proxy, const char* unlockId) {
    // Without a user proxy nothing is changed, not even Init is run.
    UserProxy* user = UserProxy::Instance();
    if (!user) return;
    user->SetCurLevel(std::max(user->CurLevel(), UnlockHelper::GetUnlockLevel(unlockId)));
    if (!proxy.IsRunning()) {
        if (ActivityExclusiveProxy* exclusive = ActivityExclusiveProxy::Instance())
            if (const auto* row = TableManager::GetActivityExclusiveByID(
                    exclusive->GetActivityInWhichTabId(proxy.ActivityId())))
                if (ActivityGroupVo* group = exclusive->GetActivityGroup(row->Id)) {
                    // The group's loop is an index into LoopOrder, so the event's position there
                    // becomes the current turn: for {A, B, C} and event B, loop is set to 1.
                    const auto turn = std::ranges::find(row->LoopOrder, proxy.ActivityId());
                    group->loop = static_cast<int32_t>(turn - row->LoopOrder.begin());
                    group->nextStart = 0;
                }
        if (ActivityVo* vo = proxy.GetActivityVo()) {
            // Marks the old round as over, so that the Init below does not take it for one still
            // in progress.
            vo->endAt = 0;
            vo->closed = true;
        }
    }
    // Runs for an event that was already running too, after the level has been raised.
    proxy.Init();
}

void StageLadder(PaidTaskLadderProxy& proxy, KeyChallengeVo& vo, const nlohmann::json& args) {
    if (!proxy.IsRunning()) return;
    // Clamped to what the ladder can hold; without "keys" the present count stays.
    vo.collected = std::clamp(args.value("keys", vo.collected), 0, proxy.CollectedUpLimit());
    // Both counts are made equal, so the record holds no gain still to be shown.
    vo.lastCollected = vo.collected;
    vo.claimedIds.clear();
    // An empty "claimed" list differs from a missing one: the first leaves every task unpaid, the
    // second marks all completed tasks as paid.
    if (args.contains("claimed")) {
        vo.claimedIds = args["claimed"].get<std::vector<int32_t>>();
    } else {
        // Tasks are asked about only now, with the staged count already in the record; both end
        // ids are included.
        for (int32_t id = proxy.MinTaskId(); id <= proxy.MaxTaskId(); ++id)
            if (proxy.IsTaskCompleted(id)) vo.claimedIds.push_back(id);
    }
}

template <class P> void ShowLadder(engine::UIView& view, const nlohmann::json& args, const char* unlockId) {
    P* proxy = P::Instance();
    if (!proxy) return;
    Unlock(*proxy, unlockId);
    StageLadder(*proxy, *proxy->GetActivityVo(), args);
    // One staging serves both the ladder and its welcome window, told apart by the view's actual
    // type. Scrolling follows OnOpen, and a view of neither type is left untouched.
    if (auto* ladder = dynamic_cast<UITaskLadderView*>(&view)) {
        ladder->OnOpen();
        ladder->ScrollToCurrent();
    } else if (auto* welcome = dynamic_cast<UITaskLadderWelcome*>(&view)) {
        welcome->OnOpen();
    }
}

} // namespace

void EventWindowsGallery::ShowKeyChallenge(engine::UIView& view, const nlohmann::json& args) {
    ShowLadder<KeyChallengeProxy>(view, args, "key_challenge");
}

void EventWindowsGallery::ShowPassengerClub(engine::UIView& view, const nlohmann::json& args) {
    ShowLadder<PassengerClubProxy>(view, args, "passenger_club");
}

void EventWindowsGallery::ShowWinningStreakBonus(engine::UIView& view, const nlohmann::json& args) {
    WinningStreakProxy* streak = WinningStreakProxy::Instance();
    if (!streak) return;
    // The default is the first threshold and the upper limit the second, so no larger streak can
    // be staged.
    streak->GetActivityVo().winningStreakNumber =
        std::clamp(args.value("streak", streak->WinningStreakStep1), 0, streak->WinningStreakStep2);
    static_cast<WinningStreakBonus&>(view).OnOpen();
}

void EventWindowsGallery::ShowWinningStreakRestore(engine::UIView& view, const nlohmann::json& args) {
    WinningStreakProxy* streak = WinningStreakProxy::Instance();
    if (!streak) return;
    WinningStreakVo& vo = streak->GetActivityVo();
    // A restore needs a lost streak beside a current one of zero: by default 7 was lost and 0 is
    // left.
    vo.lastWinningStreakNumber = std::clamp(args.value("lost", 7), 0, streak->WinningStreakStep2);
    vo.winningStreakNumber = 0;
    // The argument is the flag's opposite; leaving out "restored" shows the first restore.
    vo.firstRestore = !args.value("restored", false);
    static_cast<WinningStreakRestore&>(view).OnOpen();
}

void EventWindowsGallery::ShowSpaceTreasure(engine::UIView& view, const nlohmann::json& args) {
    SpaceTreasureProxy* proxy = SpaceTreasureProxy::Instance();
    if (!proxy) return;
    Unlock(*proxy, "space_treasure");
    SpaceTreasureVo* vo = proxy->GetActivityVo();
    if (!proxy->IsRunning() || !vo) return;
    vo->helpPop = true;
    vo->levelId = std::max(1, args.value("level", vo->levelId));
    const bool broken = args.value("broken", false);
    // Read before lastWinStreak is overwritten, because that field is its default.
    const int32_t shown = args.value("shown", vo->lastWinStreak);
    vo->lastWinStreak = broken ? 0 : shown;
    vo->dropWinStreak = broken ? shown : 0;
    vo->winStreak = args.value("wins", 0);
    // The sign tells how the tower moves: -1 for a drop, 1 for wins to climb, 0 for neither. With
    // "shown" 3 and "wins" 2 the record gets last 3, drop 0 and 1 here; adding "broken" gives last
    // 0, drop 3 and -1.
    vo->mCurrentCachedWinStreak = broken ? -1 : (vo->winStreak > 0 ? 1 : 0);
    // The opening before the staging showed the first-time help; the gallery shows the tower alone.
    UIManager::Instance().CloseUIWindow(std::string_view(SpaceTreasureHelpView::CLASS_NAME), false);
    auto& window = static_cast<SpaceTreasureView&>(view);
    window.OnOpen();
    if (args.value("play", false)) window.PlayWinStreak();
}

void EventWindowsGallery::ShowRiseUp(engine::UIView& view, const nlohmann::json& args) {
    RiseUpProxy* proxy = RiseUpProxy::Instance();
    if (!proxy) return;
    Unlock(*proxy, "rise_up");
    RiseUpVo* vo = proxy->GetActivityVo();
    // A round that no longer runs is still staged while its icon is shown.
    if (!vo || (!proxy->IsRunning() && !proxy->IsShowIcon())) return;
    const int32_t wins = std::clamp(args.value("wins", vo->collected), 0, proxy->CollectedUpLimit());
    // The count shown earlier goes in first. With "wins" 5 and "shown" 3 the first OnOpen sees 3
    // and the second sees 5, which leaves the window two wins to move through; without "shown"
    // both openings see the same count.
    vo->collected = args.value("shown", wins);
    auto& window = static_cast<UIRiseUpView&>(view);
    // The window remembers the count it showed: open it on that, then let the round move on.
    window.ForgetShown();
    window.OnOpen();
    vo->collected = wins;
    // Replaces the whole list before the second opening; without the argument no task is paid.
    vo->claimedIds = args.value("claimed", std::vector<int32_t>{});
    window.OnOpen();
    if (args.value("play", false)) window.DoAnimation();
}

} // namespace merrowin
