/*
 * Plays one animator state on both chains at once; the unlock also restarts the effect and later
 * hides the whole object.
 */
#include "level/ClockChainShow.h"

#include "framework/CommonUtils.h"

namespace merrowin {

void ClockChainShow::OnEnable() {
    if (effectObj) effectObj->SetActive(false);
}

void ClockChainShow::PlayOnBoth(const char* state) {
    for (engine::Animator* chain : {left, right})
        if (chain) chain->Play(state, 0, 0);
}

void ClockChainShow::PlayNormalAnim() {
    PlayOnBoth("normal");
}

void ClockChainShow::PlayUnlockAnim() {
    PlayOnBoth("chain");
    if (effectObj) {
        // Switching off first gives a fresh activation even if the effect is still on.
        effectObj->SetActive(false);
        effectObj->SetActive(true);
    }
    CommonUtils::DelayExec(0.6f, [this] { GetGameObject().SetActive(false); }).AddTo(Lifetime());
}

} // namespace merrowin
