#include "features/races/TrophyRushGallery.h"

#include "features/races/TrophyRushActivityProxy.h"
#include "features/races/TrophyRushServerProxy.h"
#include "features/races/TrophyRushView.h"
#include "framework/TimeTool.h"
#include "shell/ActivityExclusiveProxy.h"
#include "shell/UnlockHelper.h"
#include "shell/UserProxy.h"
#include "tables/TableManager.h"
#include "ui/framework/UIManager.h"
#include "ui/home/ProfileView.h"

#include <algorithm>

namespace merrowin {
namespace {

// A joined round with `wins` wins in a row, the player at `place` among robots spaced 5 trophies apart.
bool PlayRound(int32_t wins, int32_t place) {
    auto* trophy = TrophyRushActivityProxy::Instance();
    auto* server = TrophyRushServerProxy::Instance();
    auto* user = UserProxy::Instance();
    if (!trophy || !server || !user) return false;
    if (!server->IsUnlock()) {
        // The gallery's fresh player is below the rush's level: lift it there, as play would.
        user->SetCurLevel(std::max(user->CurLevel(), UnlockHelper::GetUnlockLevel("trophy_rush")));
        // Locked at boot, the rush passed its group's turn on: give it back, as a later round would.
        ActivityExclusiveProxy& exclusive = RegisteredProxy<ActivityExclusiveProxy>();
        const Tab_ActivityExclusive* group = TableManager::GetActivityExclusiveByID(
            exclusive.GetActivityInWhichTabId(TrophyRushActivityProxy::ACTIVITY_ID));
        for (size_t i = 0; group && i < group->LoopOrder.size(); ++i) {
            if (exclusive.IsWaitingStart(TrophyRushActivityProxy::ACTIVITY_ID)) break;
            for (int32_t id : group->LoopOrder)
                if (exclusive.IsWaitingStart(id)) {
                    exclusive.CompletedActivity(id, TimeTool::GetCurTimeStamp(), false);
                    break;
                }
        }
        server->Init();
        trophy->Init();
    }
    // The gallery shows the window itself, not the first visit's profile and help.
    user->SetPopProfile(true);
    if (!trophy->IsHelpPop()) trophy->SetHelpPop();
    for (int32_t i = 0; i < std::max(wins, 1); ++i) {
        trophy->Tick();
        trophy->Interrupt(false);
        trophy->CompletedLevel(1, 1);
    }
    std::vector<TrophyRushPlayer>& players = server->GetPlayerList();
    const TrophyRushPlayer* me = server->GetPlayerByUserId(user->UserId());
    if (!me) return false;
    const int32_t mine = me->score;
    int32_t above = std::clamp(place, 1, static_cast<int32_t>(players.size())) - 1;
    int32_t step = 0;
    for (TrophyRushPlayer& p : players) {
        if (p.aiId == 0) continue;
        p.score = above > 0 ? mine + 5 * above-- : std::max(0, mine - 1 - step++ / 4);
    }
    server->Sort();
    trophy->Tick();
    return true;
}

} // namespace

void TrophyRushGallery::ShowRanking(engine::UIView& view, const nlohmann::json& args) {
    if (!PlayRound(args.value("wins", 2), args.value("place", 5))) return;
    // The first opening, before the round was played, showed the first visit's profile or help.
    UIManager::Instance().CloseUIWindow(std::string_view(TrophyRushHelpView::CLASS_NAME), false);
    UIManager::Instance().CloseUIWindow(std::string_view(ProfileView::CLASS_NAME), false);
    static_cast<TrophyRushView&>(view).OnOpen();
}

void TrophyRushGallery::ShowReward(engine::UIView& view, const nlohmann::json& args) {
    if (!PlayRound(3, args.value("place", 2))) return;
    // The round the player joined is over: a newer one runs.
    if (auto* user = UserProxy::Instance()) user->GetUserData().trophyRushActivityVo.version -= 1;
    if (auto* trophy = TrophyRushActivityProxy::Instance()) trophy->Tick();
    static_cast<TrophyRushRewardView&>(view).OnOpen();
}

} // namespace merrowin
