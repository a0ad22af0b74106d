/*
 * Refreshes the icon from the hidden treasure's proxy and prepares the collect animation played
 * after a won level. OnBind finds the parts the other methods use, and Init refreshes before it
 * resets the collect parts. DoAnimation only describes the steps; PlayCollect runs them and takes
 * over both callbacks.
 */
#include "ui/home/icons/GameWinHiddenTreasureIcon.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "features/events/HiddenTreasureProxy.h"

namespace merrowin {

void GameWinHiddenTreasureIcon::OnBind() {
    btnAct = &Child<engine::Button>("root/btnAct");
    txtTimer = &Child<engine::TextGraphic>("timer/txtTimer");
    redPoint = &Child("root/redPoint");
    root = &Child("root");
    collectedVfx = &Child("collectedVfx");
    collectedFlyItem = &Child("collectedFlyItem");
    txtCollected = &Child<engine::TextGraphic>("collected/txtCollected");
    rewardMultipleObj = &Child<engine::RectTransform>("collected/rewardMultipleObj");
    RememberAnchors();
}

void GameWinHiddenTreasureIcon::Start() {
    BindTap(btnAct.Get(), [] { OpenWindow(WINDOW); });
}

void GameWinHiddenTreasureIcon::Init() {
    UpdateShow();
    ResetCollectParts();
}

void GameWinHiddenTreasureIcon::UpdateShow() {
    HiddenTreasureProxy* proxy = HiddenTreasureProxy::Instance();
    const bool shown = proxy && proxy->IsShowIcon();
    SetShown(&GetGameObject(), shown);
    // Past this return the proxy is known to be non-null, because shown requires it.
    if (!shown) return;
    SetLabel(txtTimer.Get(), FormatTimer(proxy->GetRemainingSeconds()));
    SetShown(redPoint.Get(), proxy->ShowRedPoint());
}

void GameWinHiddenTreasureIcon::DoAnimation(std::function<void()> hitCallback,
                                            std::function<void()> completedCallback) {
    const HiddenTreasureProxy* proxy = HiddenTreasureProxy::Instance();
    CollectSteps steps;
    steps.hideBadge = true;
    // Without a proxy the label falls back to a count of 0 and a multiple of 1, and PlayCollect
    // still receives the callbacks.
    steps.label =
        CollectedLabel{proxy ? proxy->collectedCount : 0, proxy ? proxy->RewardMultiple() : 1, 0.05f, true};
    PlayCollect(std::move(steps), std::move(hitCallback), std::move(completedCallback));
}

} // namespace merrowin
