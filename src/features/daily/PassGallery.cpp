/*
 * Puts the season pass into a chosen state for the gallery and opens its window. Both entries
 * first need a running round and do nothing without one. ShowMain writes points, gold and claims
 * into the live player record before it opens the window, so the first drawing already has them.
 */
#include "features/daily/PassGallery.h"

#include "engine/ui/UIView.h"
#include "features/daily/PassNewMainView.h"
#include "features/daily/PassProxy.h"
#include "shell/UnlockHelper.h"
#include "shell/UserProxy.h"
#include "ui/framework/UIWindowBase.h"

#include <algorithm>
#include <nlohmann/json.hpp>

namespace merrowin {
namespace {

// A running round, with the gallery's fresh player lifted to the pass as play would.
PassProxy* RunRound() {
    PassProxy* pass = PassProxy::Instance();
    UserProxy* user = UserProxy::Instance();
    if (!pass || !user) return nullptr;
    if (!pass->IsRunning()) {
        // The max keeps a player who is already past the unlock level from being lowered. Whether
        // the tick brought up a round is checked again below.
        user->SetCurLevel(std::max(user->CurLevel(), UnlockHelper::GetUnlockLevel("pass_new")));
        pass->Tick();
    }
    return pass->IsRunning() ? pass : nullptr;
}

} // namespace

void PassGallery::ShowMain(engine::UIView& view, const nlohmann::json& args) {
    PassProxy* pass = RunRound();
    if (!pass) return;
    PassActivityVo& vo = *pass->GetActivityVo();
    vo.collectedCount = std::max(0, args.value("points", 75));
    vo.goldPassUnlocked = args.value("gold", false);
    vo.freeClaimed.clear();
    vo.goldClaimed.clear();
    std::vector<int32_t> claimed;
    if (args.contains("claimed") && args["claimed"].is_array()) {
        for (const auto& id : args["claimed"])
            if (id.is_number_integer()) claimed.push_back(id.get<int32_t>());
    } else {
        // Without a list in the arguments, claims each id from MinId up to, but not including, the
        // range end for these points.
        for (int32_t id = PassProxy::MinId(), last = PassProxy::ClaimRangeEnd(vo.collectedCount); id < last;
             ++id)
            claimed.push_back(id);
    }
    for (int32_t id : claimed) {
        pass->ClaimFree(id);
        if (vo.goldPassUnlocked) pass->ClaimGold(id);
    }
    auto& window = static_cast<PassNewMainView&>(view);
    window.OnOpen();
}

void PassGallery::ShowRound(engine::UIView& view, const nlohmann::json&) {
    if (!RunRound()) return;
    static_cast<UIWindowBase&>(view).OnOpen();
}

} // namespace merrowin
