/*
 * Writes a decoration state described by JSON into the player's record, then calls the window's
 * own handlers to show it. Each Show function stages first and leaves the window untouched when
 * staging fails. The record is shared through the proxies, so one call's state remains until
 * something overwrites it. The casts are unchecked: the view passed in must be of the class its
 * function expects.
 */
#include "ui/home/DecorateGallery.h"

#include "shell/UnlockHelper.h"
#include "shell/UserProxy.h"
#include "tables/TableManager.h"
#include "ui/home/DecoratePopups.h"
#include "ui/home/DecorateProxy.h"
#include "ui/home/DecorateSuitListView.h"
#include "ui/home/DecorateUIView.h"
#include "ui/home/DecorateView.h"

#include <algorithm>

namespace merrowin {
namespace {

// The record the arguments ask for; false when the decoration cannot run in this build.
bool Stage(const nlohmann::json& args) {
    DecorateProxy* proxy = DecorateProxy::Instance();
    UserProxy* user = UserProxy::Instance();
    if (!proxy || !user) return false;
    DecorateVo& vo = *proxy->GetActivityVo();
    vo.groupId = 1;
    // The level is only ever raised: a player at 20 stays there when the arguments ask for 5.
    user->SetCurLevel(
        std::max({user->CurLevel(), UnlockHelper::GetDecorateUnlockLevel(), args.value("level", 1)}));
    // The inner max keeps the upper bound at 1 or more, since std::clamp requires a low bound no
    // greater than the high one.
    const int32_t scene = std::clamp(args.value("scene", 1), 1, std::max(1, DecorateProxy::MaxSceneId()));
    const int32_t restored = args.value("restored", 0);
    vo.sceneBuildingDoneList.clear();
    if (const auto* rows = TableManager::GetDecorateBuildItem())
        for (const Tab_DecorateBuildItem& row : *rows) {
            // The thousands of the id give the scene, so 2003 belongs to scene 2. With scene 2 and
            // restored 1, every row of scene 1 and the first row of scene 2 are taken.
            const int32_t s = row.Id / 1000;
            auto& done = vo.sceneBuildingDoneList[s];
            if (s < scene || (s == scene && static_cast<int32_t>(done.size()) < restored))
                done.push_back(row.Id);
        }
    // Such a player was paid each reward as its threshold was reached.
    vo.rewardListClaimed = proxy->ReachedRewards();
    vo.consumedStar = 0;
    vo.collectedStar = std::max(0, args.value("stars", 6));
    vo.lastCollectedStar = vo.collectedStar;
    proxy->Init();
    return true;
}

} // namespace

void DecorateGallery::ShowWindow(engine::UIView& view, const nlohmann::json& args) {
    if (!Stage(args)) return;
    auto& window = static_cast<DecorateUIView&>(view);
    if (DecorateBgView* bg = window.decorateBgView.Get()) bg->RecycleDecorate();
    window.SetCurSceneId(0);
    window.OnOpen();
}

void DecorateGallery::ShowSceneCompleted(engine::UIView& view, const nlohmann::json& args) {
    nlohmann::json done = args;
    // Replaces any count the caller gave, so up to 99 buildings of the chosen scene count as
    // restored.
    done["restored"] = 99;
    if (!Stage(done)) return;
    auto& window = static_cast<DecorateSceneCompleted&>(view);
    // Wrapped explicitly as int32_t, because std::any hands a value back only under its exact
    // type.
    window.OnRefresh(
        {std::any(static_cast<int32_t>(std::clamp(args.value("scene", 1), 1, DecorateProxy::MaxSceneId())))});
}

void DecorateGallery::ShowSuitList(engine::UIView& view, const nlohmann::json& args) {
    if (!Stage(args)) return;
    auto& window = static_cast<DecorateSuitListView&>(view);
    // A window already showing goes through a whole close and open, after the record is staged.
    window.OnClose();
    window.OnOpen();
}

void DecorateGallery::ShowPopup(engine::UIView& view, const nlohmann::json& args) {
    if (!Stage(args)) return;
    // The virtual call reaches the popup's own override, so one function serves different popup
    // classes.
    static_cast<UIWindowBase&>(view).OnOpen();
}

} // namespace merrowin
