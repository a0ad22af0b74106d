/*
 * Draws the treasure from SpaceTreasureProxy, which is looked up anew on each refresh. Init runs
 * UpdateShow, which hides the whole object and stops there when the proxy is missing or wants no
 * icon, and otherwise writes timer, red point and bar. DoAnimation leaves the bar alone at first:
 * it hands PlayCollect a completion step that grows the bar to the streak.
 */
#include "ui/home/icons/GameWinSpaceTreasureIcon.h"

#include "engine/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "features/events/SpaceTreasureProxy.h"

namespace merrowin {

void GameWinSpaceTreasureIcon::OnBind() {
    root = &Child("root");
    btnAct = &Child<engine::Button>("root/btnAct");
    redPoint = &Child("root/redPoint");
    imgProgress = &Child<engine::Image>("progress/imgProgress");
    txtProgress = &Child<engine::TextGraphic>("progress/txtProgress");
    txtTimer = &Child<engine::TextGraphic>("timer/txtTimer");
    collectedVfx = &Child("collectedVfx");
    collectedFlyItem = &Child("collectedFlyItem");
    txtCollected = &Child<engine::TextGraphic>("collected/txtCollected");
    rewardMultipleObj = &Child<engine::RectTransform>("collected/rewardMultipleObj");
    RememberAnchors();
}

void GameWinSpaceTreasureIcon::Start() {
    BindTap(btnAct.Get(), [] { OpenWindow(WINDOW); });
}

void GameWinSpaceTreasureIcon::Init() {
    UpdateShow();
    ResetCollectParts();
}

// The account's streak as a fraction for the bar: 3 of 4 gives 0.75. Without a proxy, or with a
// goal of zero or less, it is 0, so there is no division by zero.
float GameWinSpaceTreasureIcon::Progress() {
    const SpaceTreasureProxy* proxy = SpaceTreasureProxy::Instance();
    if (!proxy) return 0.0f;
    const auto [a, b] = proxy->GetAccountWinStreak();
    return b > 0 ? static_cast<float>(a) / static_cast<float>(b) : 0.0f;
}

void GameWinSpaceTreasureIcon::RefreshProgress() {
    if (engine::Image* bar = imgProgress.Get()) bar->SetFillAmount(Progress());
    SetShown(txtProgress.Get(), false);
}

void GameWinSpaceTreasureIcon::UpdateShow() {
    SpaceTreasureProxy* proxy = SpaceTreasureProxy::Instance();
    const bool shown = proxy && proxy->IsShowIcon();
    SetShown(&GetGameObject(), shown);
    if (!shown) return;
    SetLabel(txtTimer.Get(), FormatTimer(proxy->GetRemainingSeconds()));
    SetShown(redPoint.Get(), proxy->ShowRedPoint());
    RefreshProgress();
}

void GameWinSpaceTreasureIcon::DoAnimation(std::function<void()> hitCallback,
                                           std::function<void()> completedCallback) {
    CollectSteps steps;
    steps.hideBadge = true;
    // Progress() is read when this step runs, not when DoAnimation is called. The tween is linked
    // to the animation scope's token, so it does not outlive that scope.
    steps.atCompletion = [this] {
        engine::Image* bar = imgProgress.Get();
        if (!bar) return;
        engine::Tween grow = engine::Tweens::FillAmount(*bar, Progress(), PROGRESS_DURATION);
        grow.SetEase(engine::Ease::Linear).SetLink(AnimationScope().Token());
    };
    PlayCollect(std::move(steps), std::move(hitCallback), std::move(completedCallback));
}

} // namespace merrowin
