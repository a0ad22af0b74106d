/*
 * Stages the dig, flower-craze and jungle windows for the gallery: each Show function gets its
 * event running, writes the requested state into the event's proxy or record, then calls OnOpen on
 * the window so that it reads that state. The order matters, since values written after OnOpen
 * would miss that opening. Steps that act on an opened window, such as digging blocks or taking a
 * card, therefore come last. Arguments left out mostly fall back to what the record already holds.
 */
#include "features/events/EventWindowsGallery.h"

#include "features/events/FlowerCrazeProxy.h"
#include "features/events/FlowerCrazeView.h"
#include "features/events/HiddenTreasureBuy.h"
#include "features/events/HiddenTreasureProxy.h"
#include "features/events/HiddenTreasureView.h"
#include "features/events/JungleAdventureProxy.h"
#include "features/events/JungleAdventureView.h"
#include "framework/TimeTool.h"
#include "shell/ActivityExclusiveProxy.h"
#include "shell/UnlockHelper.h"
#include "shell/UserProxy.h"
#include "tables/TableManager.h"
#include "ui/framework/UIManager.h"

#include <algorithm>
#include <string>

namespace merrowin {
namespace {

// The gallery's fresh player stands below the event: lifted to its level, as play would, and the
// event started (a round the schedule has not begun yet is begun now). The help each window opens by
// itself on a first visit is left out of the picture.
template <class P> P* Running(const char* unlockRow) {
    P* proxy = P::Instance();
    UserProxy* user = UserProxy::Instance();
    if (!proxy || !user) return nullptr;
    // The level is only ever raised: a player already above the unlock level keeps it.
    user->SetCurLevel(std::max(user->CurLevel(), UnlockHelper::GetUnlockLevel(unlockRow)));
    proxy->Init();
    // A round that is already running is kept as it is, so staging a second time does not start
    // the event over.
    if (proxy->IsRunning()) return proxy;
    // Locked at boot, the event passed its group's turn on: give it back, as a later round would.
    if (auto* exclusive = ActivityExclusiveProxy::Instance()) {
        const Tab_ActivityExclusive* group =
            TableManager::GetActivityExclusiveByID(exclusive->GetActivityInWhichTabId(P::ACTIVITY_ID));
        // Each pass completes the first group member that is waiting to start, until this event is
        // the one waiting. With LoopOrder {A, B, C}, this event C and A waiting, the first pass
        // completes A, the next completes B if the turn went there, and the third finds C waiting
        // and stops. The bound of one pass per member ends the loop even if the turn never
        // arrives; a null group skips it.
        for (size_t i = 0; group && i < group->LoopOrder.size(); ++i) {
            if (exclusive->IsWaitingStart(P::ACTIVITY_ID)) break;
            for (int32_t id : group->LoopOrder)
                if (exclusive->IsWaitingStart(id)) {
                    exclusive->CompletedActivity(id, TimeTool::GetCurTimeStamp(), false);
                    break;
                }
        }
    }
    // The stored round is marked as over before the second Init, so that Init does not take it for
    // one still in progress.
    proxy->GetActivityVo()->endAt = 0;
    proxy->GetActivityVo()->closed = true;
    proxy->Init();
    return proxy;
}

// Does nothing when no window of type W is open, so callers need not check first.
template <class W> void CloseHelp() {
    if (W* help = UIManager::Instance().GetUI<W>()) UIManager::Instance().CloseUIWindow(help, false);
}

} // namespace

void EventWindowsGallery::ShowDig(engine::UIView& view, const nlohmann::json& args) {
    HiddenTreasureProxy* proxy = Running<HiddenTreasureProxy>("hidden_treasure");
    if (!proxy) return;
    proxy->SetHelpShown();
    CloseHelp<HiddenTreasureHelp>();
    const int32_t map = args.value("map", proxy->GetCurTaskId());
    // An unknown map id is ignored and the current map stays. Asking for the current map also
    // skips the clearing, which keeps its stage data.
    if (map != proxy->GetCurTaskId() && TableManager::GetHiddenTreasureRewardByID(map)) {
        proxy->ClearStageData();
        proxy->UpdateCurTaskId(map);
    }
    if (args.contains("hoes")) proxy->UpdateHoe(args["hoes"].get<int32_t>());
    auto& window = static_cast<HiddenTreasureView&>(view);
    window.OnOpen();
    if (args.contains("dug"))
        for (const int32_t block : args["dug"].get<std::vector<int32_t>>()) {
            // Cleared again before each block, so every DigBlock starts with it false whatever the
            // call before left there.
            window.bPlayDigAni = false;
            window.DigBlock(block, 0);
        }
}

void EventWindowsGallery::ShowFlowerCraze(engine::UIView& view, const nlohmann::json& args) {
    FlowerCrazeProxy* proxy = Running<FlowerCrazeProxy>("flower_craze");
    if (!proxy) return;
    FlowerCrazeVo& vo = *proxy->GetActivityVo();
    if (args.contains("task")) {
        // The fields are set together as a played chain would leave them. Task 5 gives a last
        // completed task of 4 and, without a "score", a score of 4, because CompletedTaskById adds
        // one point per task.
        vo.currentTaskId = std::clamp(args["task"].get<int32_t>(), 1, FlowerCrazeProxy::GetMaxId());
        vo.lastCompletedTaskId = vo.currentTaskId - 1;
        vo.scores = args.value("score", vo.currentTaskId - 1);
        // Rebuilt from nothing so that claims of an earlier staging don't linger; the boxes of all
        // tasks already completed count as claimed.
        vo.stageClaimList.clear();
        for (const auto& [score, id] : FlowerCrazeProxy::GetStageScores())
            if (id <= vo.lastCompletedTaskId) vo.stageClaimList.push_back(id);
    }
    auto& window = static_cast<FlowerCrazeView&>(view);
    window.OnOpen();
    // Takes the current card, as a tap would, so its whole round plays.
    if (args.value("take", false) && !window.mCrazeItems.empty())
        if (FlowerCrazeItem* card = window.mCrazeItems.front().Get())
            window.OnClickItemButton(card->Id(), *card);
}

void EventWindowsGallery::ShowJungle(engine::UIView& view, const nlohmann::json& args) {
    JungleAdventureProxy* proxy = Running<JungleAdventureProxy>("jungle_adventure");
    if (!proxy) return;
    proxy->SetHelpShown();
    CloseHelp<JungleAdventureHelpView>();
    JungleAdventureVo& vo = *proxy->GetActivityVo();
    // The stage indexes STAGE_TARGETS just below, so it is clamped before use.
    vo.stage = std::clamp(args.value("stage", vo.stage), 0, 2);
    vo.totalWinningStreakNumber = JungleAdventureProxy::STAGE_TARGETS[static_cast<size_t>(vo.stage)];
    vo.signup = true;
    vo.winningStreakNumber =
        std::clamp(args.value("wins", vo.winningStreakNumber), 0, vo.totalWinningStreakNumber);
    // Defaults to the wins just staged, which leaves no difference to show; a smaller "shown"
    // leaves one.
    vo.lastWinningStreakNumber =
        std::clamp(args.value("shown", vo.winningStreakNumber), 0, vo.totalWinningStreakNumber);
    vo.levelFail = args.value("lost", false);
    // Zeroed only after the shown count has taken its default from it: with a target of at least
    // 3, "wins" 3 and "lost" true end as 3 last shown and 0 now.
    if (vo.levelFail) vo.winningStreakNumber = 0;
    static_cast<JungleAdventureView&>(view).OnOpen();
}

void EventWindowsGallery::ShowJungleSignUp(engine::UIView& view, const nlohmann::json& args) {
    JungleAdventureProxy* proxy = Running<JungleAdventureProxy>("jungle_adventure");
    if (!proxy) return;
    // Only the stage is staged here; the signup flag and the win counts keep their values.
    proxy->GetActivityVo()->stage = std::clamp(args.value("stage", proxy->Stage()), 0, 2);
    static_cast<JungleAdventureSignUpView&>(view).OnOpen();
}

} // namespace merrowin
