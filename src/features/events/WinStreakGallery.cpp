#include "features/events/WinStreakGallery.h"

#include "features/events/WinStreakProxy.h"
#include "features/events/WinStreakView.h"
#include "shell/ActivityGroupDiffControllerProxy.h"
#include "shell/UnlockHelper.h"
#include "shell/UserProxy.h"
#include "tables/TableManager.h"

#include <algorithm>

namespace merrowin {

void WinStreakGallery::ShowLadder(engine::UIView& view, const nlohmann::json& args) {
    WinStreakProxy* proxy = WinStreakProxy::Instance();
    UserProxy* user = UserProxy::Instance();
    if (!proxy || !user) return;
    if (args.contains("difficulty"))
        if (auto* groups = ActivityGroupDiffControllerProxy::Instance()) {
            const Tab_Activity* row = TableManager::GetActivityByID(WinStreakProxy::ACTIVITY_ID);
            if (row) groups->SyncDiffLevel(row->Group, args["difficulty"].get<int32_t>());
        }
    // With a streak asked for, a fresh round whatever the player folder held; without, the saved one.
    const bool staged = args.contains("streak");
    if (staged) {
        proxy->GetActivityVo()->endAt = 0;
        proxy->GetActivityVo()->closed = true;
    }
    if (!proxy->IsUnlock()) {
        // The gallery's fresh player is below the event's level: lift it there, as play would.
        user->SetCurLevel(std::max(user->CurLevel(), UnlockHelper::GetWinStreakUnlockLevel()));
    }
    proxy->Init();
    if (!proxy->IsRunning() && !proxy->IsShowIcon()) return;
    if (staged) {
        WinStreakActivityVo& vo = *proxy->GetActivityVo();
        vo.winStreak = std::clamp(args.value("streak", 0), 0, proxy->WinStreakUpLimit());
        vo.lastWinStreak = args.value("shown", vo.winStreak);
        vo.claimedIds.clear();
        if (args.contains("claimed")) {
            vo.claimedIds = args["claimed"].get<std::vector<int32_t>>();
        } else {
            for (int32_t id = proxy->MinTaskId(); id <= proxy->MaxTaskId(); ++id)
                if (proxy->IsTaskCompleted(id)) vo.claimedIds.push_back(id);
        }
    }
    auto& window = static_cast<WinStreakView&>(view);
    window.OnOpen();
    // What the end of the game's entry sets off: the climb, drop or payment.
    if (args.value("play", false)) window.AfterEntry();
}

} // namespace merrowin
