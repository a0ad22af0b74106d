/*
 * Play state lives in two separate flags, one for playing and one for paused, and Update advances
 * the particles and the play time from them. Play, Stop and Pause change the flags through
 * ForSystems, on this system alone or on the whole branch.
 */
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
        system.mPaused = false;
        system.mTime = 0;
    });
}

// Leaves the paused flag and the live particles alone; a system stopped while paused keeps its
// particles frozen until Play clears the flag.
void ParticleSystem::Stop(bool withChildren) {
    ForSystems(withChildren, [](ParticleSystem& system) { system.mPlaying = false; });
}

void ParticleSystem::Pause(bool withChildren) {
    ForSystems(withChildren, [](ParticleSystem& system) { system.mPaused = true; });
}

void ParticleSystem::Emit(int count) {
    for (int i = 0; i < count; ++i)
        mParticles.push_back({startColor, startLifetime});
}

void ParticleSystem::OnEnable() {
    // Starts this system only, so enabling a parent does not restart its children.
    if (playOnAwake) Play(false);
}

void ParticleSystem::OnDisable() {
    mPlaying = false;
}

void ParticleSystem::Update() {
    if (mPaused) return;
    const float delta = Engine::Current().GetTime().DeltaTime();
    for (Particle& particle : mParticles)
        particle.remainingLifetime -= delta;
    // Ageing and removal come before the playing check, so particles still run out after a stop.
    std::erase_if(mParticles, [](const Particle& particle) { return particle.remainingLifetime <= 0; });
    if (!mPlaying) return;
    mTime += delta;
    // With a duration of 1 and steps of 0.4 the time reads 0.4, 0.8, 1.2, and the third update
    // ends the play.
    if (!loop && mTime >= duration) mPlaying = false;
}

} // namespace merrowin::engine
