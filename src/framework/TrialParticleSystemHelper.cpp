#include "framework/TrialParticleSystemHelper.h"

#include "engine/ParticleSystem.h"

namespace merrowin {

TrialParticleSystemHelper& TrialParticleSystemHelper::Get(engine::GameObject& obj) {
    if (auto* helper = obj.GetComponent<TrialParticleSystemHelper>()) return *helper;
    return obj.AddComponent<TrialParticleSystemHelper>();
}

void TrialParticleSystemHelper::Reset(const glm::vec3& newPosition) {
    auto* trail = GetGameObject().GetComponentInChildren<engine::ParticleSystem>();
    if (!trail) return;
    trail->Stop(true);
    trail->GetTransform().SetPosition(newPosition);
    trail->Play(true);
}

} // namespace merrowin
