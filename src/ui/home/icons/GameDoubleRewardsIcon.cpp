/*
 * Polls the remaining seconds of the DoubleX2 effect and turns them into visibility, a countdown
 * and a sparkle. Tick does all of it and compares the result with mLastState, so the pooled effect
 * is taken or given back only when visibility flips, while the timer text is rewritten on each
 * shown tick. Without a UserProxy the time counts as 0 and the icon hides.
 */
#include "ui/home/icons/GameDoubleRewardsIcon.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Text.h"
#include "framework/PoolManager.h"
#include "framework/TimeTool.h"
#include "shell/ItemType.h"
#include "shell/UserProxy.h"

#include <glm/gtc/quaternion.hpp>

namespace merrowin {

void GameDoubleRewardsIcon::OnBind() {
    txtTimer = &Child<engine::FontText>("txtTimer");
    effectBg = &Child("effectBg");
    effectRoot = &Child("effectRoot");
}

void GameDoubleRewardsIcon::Tick() {
    const UserProxy* user = UserProxy::Instance();
    const int64_t remaining = user ? user->GetItemEffectRemainingSeconds(ItemType::DoubleX2) : 0;
    const bool shown = remaining > 0;
    GetGameObject().SetActive(shown);
    if (engine::GameObject* bg = effectBg.Get()) bg->SetActive(shown);
    if (shown)
        if (engine::TextGraphic* timer = txtTimer.Get())
            timer->SetText(TimeTool::FormatDHorHMorMS(remaining));
    // Recycling first drops an effect still held and switches the background off; AttackVfx
    // switches it on again once it has an effect.
    if (shown && !mLastState) {
        RecycleVfx();
        AttackVfx();
    } else if (!shown && mLastState) {
        RecycleVfx();
    }
    mLastState = shown;
}

void GameDoubleRewardsIcon::AttackVfx() {
    PoolManager* pools = PoolManager::Instance();
    engine::GameObject* root = effectRoot.Get();
    if (!pools || !root) return;
    engine::GameObject* effect = pools->Take(VFX_PATH, VFX_CAPACITY);
    if (!effect) return;
    engine::Transform& transform = effect->GetTransform();
    transform.SetParent(&root->GetTransform(), false);
    // A pooled object can carry the transform of its last use, so all three local values are reset
    // after the parent is set.
    transform.SetLocalPosition(glm::vec3(0.0f));
    transform.SetLocalScale(glm::vec3(1.0f));
    transform.SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    mAttackEffect = effect;
    effect->SetActive(true);
    if (engine::GameObject* bg = effectBg.Get()) bg->SetActive(true);
}

void GameDoubleRewardsIcon::RecycleVfx() {
    if (engine::GameObject* bg = effectBg.Get()) bg->SetActive(false);
    if (engine::GameObject* effect = mAttackEffect.Get()) {
        effect->SetActive(false);
        if (PoolManager* pools = PoolManager::Instance()) pools->Return(VFX_PATH, *effect);
    }
    // Dropping the reference keeps a later call from returning the same object twice.
    mAttackEffect = nullptr;
}

} // namespace merrowin
