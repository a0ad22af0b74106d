/*
 * Watches a pooled effect and ends it in two steps: Complete reports to the caller, then Recycle
 * switches the object off and returns it. Update starts this when the particles have stopped or
 * the loop time is spent, ForceRecycle at once. The flags mCompleted and mRecycled keep each step
 * from repeating and tell OnDisable who switched the object off.
 */
#include "framework/ParticleSystemHelper.h"

#include "engine/Engine.h"
#include "framework/PoolManager.h"

#include <cmath>

namespace merrowin {

ParticleSystemHelper& ParticleSystemHelper::Get(engine::GameObject& obj) {
    if (auto* helper = obj.GetComponent<ParticleSystemHelper>()) return *helper;
    return obj.AddComponent<ParticleSystemHelper>();
}

// Clearing mCompleted arms the helper again for a reused effect; Update does nothing while it is
// set.
ParticleSystemHelper& ParticleSystemHelper::SetResPath(std::string path,
                                                       std::function<void()> completedCallback) {
    mVFXPath = std::move(path);
    mCompletedCallback = std::move(completedCallback);
    mCompleted = false;
    return *this;
}

ParticleSystemHelper& ParticleSystemHelper::SetLoop(bool loop, float duration) {
    mLoop = loop;
    mDuration = duration;
    return *this;
}

void ParticleSystemHelper::ForceRecycle() {
    Complete();
    Recycle();
}

void ParticleSystemHelper::Start() {
    for (engine::ParticleSystem* system : GetGameObject().GetComponentsInChildren<engine::ParticleSystem>())
        mParticles.emplace_back(system);
}

bool ParticleSystemHelper::AllParticlesStopped() const {
    if (mParticles.empty()) return false; // an effect without particles never ends by itself
    for (const auto& system : mParticles)
        if (system && !system->IsStopped()) return false;
    return true;
}

void ParticleSystemHelper::Update() {
    if (mCompleted) return;
    if (mLoop) {
        // The endless setting is tested before the countdown, as -1 would otherwise count as run
        // down.
        if (std::fabs(mDuration - -1.0f) < TOLERANCE) return;
        mDuration -= engine::Engine::Current().GetTime().DeltaTime();
        if (mDuration > 0) return;
    } else if (!AllParticlesStopped()) {
        return;
    }
    ForceRecycle();
}

void ParticleSystemHelper::OnEnable() {
    mRecycled = false;
}

void ParticleSystemHelper::OnDisable() {
    // Switched off from outside, not by Recycle: finish the effect and let it go.
    if (!mCompleted) Complete();
    if (!mRecycled) GetGameObject().Destroy();
}

void ParticleSystemHelper::Complete() {
    mCompleted = true;
    // The callback is taken out of the member before it runs, so one that calls SetResPath again
    // does not lose its new callback.
    if (auto callback = std::move(mCompletedCallback)) {
        mCompletedCallback = nullptr;
        callback();
    }
}

void ParticleSystemHelper::Recycle() {
    if (mRecycled) return;
    // Set before SetActive, because OnDisable destroys an object that is not yet marked as
    // recycled.
    mRecycled = true;
    engine::GameObject& effect = GetGameObject();
    effect.SetActive(false);
    if (PoolManager* pools = PoolManager::Instance()) pools->Return(mVFXPath, effect);
    mVFXPath.clear();
}

} // namespace merrowin
