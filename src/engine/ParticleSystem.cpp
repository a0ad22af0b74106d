#include "engine/ParticleSystem.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"

namespace merrowin::engine {

template <class F> void ParticleSystem::ForSystems(bool withChildren, F&& each) {
    if (!withChildren) {
        each(*this);
        return;
    }
    for (ParticleSystem* system : GetGameObject().GetComponentsInChildren<ParticleSystem>(true))
        each(*system);
}

void ParticleSystem::Play(bool withChildren) {
    ForSystems(withChildren, [](ParticleSystem& system) {
        system.mPlaying = true;
        system.mTime = 0;
    });
}

void ParticleSystem::Stop(bool withChildren) {
    ForSystems(withChildren, [](ParticleSystem& system) { system.mPlaying = false; });
}

void ParticleSystem::OnEnable() {
    if (playOnAwake) Play(false);
}

void ParticleSystem::OnDisable() {
    mPlaying = false;
}

void ParticleSystem::Update() {
    if (!mPlaying) return;
    mTime += Engine::Current().GetTime().DeltaTime();
    if (!loop && mTime >= duration) mPlaying = false;
}

} // namespace merrowin::engine
