#include "features/races/TempleGoldGallery.h"

#include "features/races/TempleGoldProxy.h"
#include "features/races/UITempleGoldView.h"
#include "shell/UnlockHelper.h"
#include "shell/UserProxy.h"

#include <algorithm>

namespace merrowin {
namespace {

// A running round signed up for, with the run as asked.
bool PlayRound(const nlohmann::json& args) {
    TempleGoldProxy* proxy = TempleGoldProxy::Instance();
    UserProxy* user = UserProxy::Instance();
    if (!proxy || !user) return false;
    // The gallery's fresh player is below the event's level: lift it there, as play would.
    if (!proxy->IsUnlock())
        user->SetCurLevel(std::max(user->CurLevel(), UnlockHelper::GetUnlockLevel("temple_gold")));
    // A level just reached starts its round at the next tick; the gallery does not wait for it.
    if (!proxy->IsRunning()) proxy->Init();
    if (!proxy->IsRunning()) return false;
    TempleGoldVo& vo = *proxy->GetActivityVo();
    vo.signup = args.value("signedUp", true);
    vo.lastWinStreak = std::clamp(args.value("last", 0), 0, TempleGoldProxy::MAX_WIN_STREAK);
    vo.winStreak = std::clamp(args.value("streak", vo.lastWinStreak), 0, TempleGoldProxy::MAX_WIN_STREAK);
    vo.failed = args.value("failed", false);
    vo.rewardToastShowed = !args.value("guide", false);
    vo.rewardsClaimed = args.value("claimed", false);
    proxy->Save();
    return true;
}

} // namespace

void TempleGoldGallery::ShowStage(engine::UIView& view, const nlohmann::json& args) {
    if (!PlayRound(args)) return;
    auto& window = static_cast<UITempleGoldView&>(view);
    window.OnOpen();
    if (args.value("play", false)) window.OnCompleteEnterAnim();
}

void TempleGoldGallery::ShowSide(engine::UIView& view, const nlohmann::json& args) {
    if (!PlayRound(args)) return;
    static_cast<UIWindowBase&>(view).OnOpen();
}

} // namespace merrowin
