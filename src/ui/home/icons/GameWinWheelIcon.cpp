/*
 * Shows spin tokens against the cost of the next spin, from two different counts. Init draws the
 * wheel's last recorded count, and UpdateLuckySpinEntry draws the tokens held now. DoAnimation
 * passes the second as a step of the collect, so the count moves on during the flight. ShowBubble
 * runs apart from this, from Init or from outside.
 */
#include "ui/home/icons/GameWinWheelIcon.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "features/daily/LuckySpinProxy.h"
#include "shell/ConstDefine.h"
#include "shell/UnlockHelper.h"
#include "shell/UserProxy.h"
#include "ui/framework/I18N.h"

#include <algorithm>
#include <string>

namespace merrowin {

void GameWinWheelIcon::OnBind() {
    btnWheel = &Child<engine::Button>("btnWheel");
    wheelProgress = &Child<engine::Image>("progress/wheelProgress");
    txtProgress = &Child<engine::TextGraphic>("progress/txtProgress");
    bubbleTransform = &Child("bubble/bubbleTransform");
    txtBubbleTips = &Child<engine::TextGraphic>("bubble/bubbleTransform/txtBubbleTips");
    collectedVfx = &Child("collectedVfx");
    collectedFlyItem = &Child("collectedFlyItem");
    RememberAnchors();
}

void GameWinWheelIcon::Start() {
    BindTap(btnWheel.Get(), [] { OpenWindow(WINDOW); });
}

// Without a wheel proxy the cost is 0, which UpdateProgressShow draws as "0/0" with a full bar.
int32_t GameWinWheelIcon::Need() {
    const LuckySpinProxy* wheel = LuckySpinProxy::Instance();
    return wheel ? wheel->GetCurrentSpinInfo().cost : 0;
}

int32_t GameWinWheelIcon::Held() {
    const UserProxy* user = UserProxy::Instance();
    return user ? user->GetItemCount(ConstDefine::ItemId::Spin) : 0;
}

engine::GameObject* GameWinWheelIcon::BubbleParent() const {
    engine::GameObject* bubble = bubbleTransform.Get();
    engine::Transform* parent = bubble ? bubble->GetTransform().Parent() : nullptr;
    return parent ? &parent->GetGameObject() : nullptr;
}

void GameWinWheelIcon::Init() {
    const UserProxy* user = UserProxy::Instance();
    // A missing user counts as below the unlock level; the icon is hidden and nothing else is
    // touched.
    if (!user || user->CurLevel() < UnlockHelper::GetLuckyWheelUnlockLevel()) {
        SetShown(&GetGameObject(), false);
        return;
    }
    SetShown(&GetGameObject(), true);
    LuckySpinProxy* wheel = LuckySpinProxy::Instance();
    const bool unlockBubble = wheel && wheel->IsNeedShowUnlockBubble();
    SetShown(BubbleParent(), unlockBubble);
    if (unlockBubble) {
        ShowBubble();
        // Marked as soon as the bubble has been started, so that it appears by itself once.
        wheel->SetUnlockBubbleFlag();
    }
    // Held() here would already include the tokens of the won level and leave the flight nothing
    // to add.
    UpdateProgressShow(wheel ? wheel->LastSpinCount() : 0);
    ResetCollectParts();
}

void GameWinWheelIcon::UpdateProgressShow(int32_t spinCount) {
    const int32_t need = Need();
    // Caps a surplus: with a cost of 10, holding 14 shows "10/10" and a full bar, holding 4 shows
    // "4/10" and a fill of 0.4.
    const int32_t shown = std::min(need, spinCount);
    SetLabel(txtProgress.Get(), std::to_string(shown) + "/" + std::to_string(need));
    // A spin that needs nothing is always within reach.
    if (engine::Image* bar = wheelProgress.Get())
        bar->SetFillAmount(need > 0 ? static_cast<float>(shown) / static_cast<float>(need) : 1.0f);
}

void GameWinWheelIcon::UpdateLuckySpinEntry() {
    UpdateProgressShow(Held());
}

void GameWinWheelIcon::OnTokensGranted() {
    if (LuckySpinProxy* wheel = LuckySpinProxy::Instance()) wheel->FetchLastCollected();
    UpdateLuckySpinEntry();
}

void GameWinWheelIcon::ShowBubble() {
    SetShown(BubbleParent(), true);
    // The number is what is still missing: a cost of 10 with 7 held gives 3.
    SetLabel(txtBubbleTips.Get(), I18N::T("UI_LUCKYSPIN_TIPS", {{"n", std::to_string(Need() - Held())}}));
    engine::GameObject* bubble = bubbleTransform.Get();
    if (!bubble) return;
    engine::Transform& transform = bubble->GetTransform();
    // Stops a bubble that is still playing, or two sequences would write the same scale. The scale
    // is then set to 0, since the stopped one may have left it halfway.
    engine::Tweens::Kill(&transform);
    transform.SetLocalScale(glm::vec3(0.0f));
    engine::Sequence pop = engine::Tweens::NewSequence(AnimationScope().Token());
    pop.Append(engine::Tweens::Scale(transform, glm::vec3(1.0f), BUBBLE_IN))
        .AppendInterval(BUBBLE_STAY)
        .Append(engine::Tweens::Scale(transform, glm::vec3(0.0f), BUBBLE_OUT));
    // The target is what lets the Kill above find this sequence on the next call. At the end the
    // bubble is at scale 0, while its parent stays active.
    pop.SetTarget(&transform).SetLink(bubble->Token());
}

void GameWinWheelIcon::DoAnimation(std::function<void()> hitCallback,
                                   std::function<void()> completedCallback) {
    CollectSteps steps;
    steps.afterEffectShown = [this] { UpdateLuckySpinEntry(); };
    PlayCollect(std::move(steps), std::move(hitCallback), std::move(completedCallback));
}

} // namespace merrowin
