/*
 * Keeps a video button's colour in step with ad readiness: enabling applies the current state and
 * subscribes to changes, and disabling ends the subscription.
 */
#include "shop/RvButtonState.h"

#include "engine/GameObject.h"
#include "framework/VantorelAPIExtension.h"
#include "shop/GameAdsManager.h"
#include "ui/framework/UIEffectGroup.h"

namespace merrowin {

RvButtonState& RvButtonState::On(engine::GameObject& button) {
    return VantorelAPIExtension::GetComponentExt<RvButtonState>(button);
}

void RvButtonState::Follow(engine::GameObject& button, bool asksForVideo) {
    if (asksForVideo) {
        On(button).SetEnabled(true);
    } else if (RvButtonState* state = button.GetComponent<RvButtonState>()) {
        // Disabled first, which drops the subscription, so no later readiness change can grey the
        // button after it is put in colour.
        state->SetEnabled(false);
        state->Apply(true);
    }
}

void RvButtonState::Awake() {
    mEffectGroup = &VantorelAPIExtension::GetComponentExt<UIEffectGroup>(GetGameObject());
}

void RvButtonState::OnEnable() {
    GameAdsManager& ads = GameAdsManager::Instance();
    // Applied directly as well, so the colour is right before any change is reported.
    Apply(ads.RvAdReady());
    mReady = ads.RvAdReadyChanges().Subscribe([this](const bool& ready) { Apply(ready); });
}

void RvButtonState::Apply(bool ready) {
    if (UIEffectGroup* group = mEffectGroup.Get())
        group->SetEffect(ready ? engine::UIEffect::EffectMode::None
                               : engine::UIEffect::EffectMode::Grayscale);
}

} // namespace merrowin
