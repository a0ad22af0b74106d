#pragma once

#include "engine/Color.h"
#include "engine/Component.h"

#include <cstddef>
#include <memory>
#include <vector>

namespace merrowin::engine {

// One live particle of a system: its start colour and how long it has left.
struct Particle {
    Color startColor;
    float remainingLifetime = 1.0f; // seconds of game time

    bool operator==(const Particle&) const = default;
};

// Our stand-in for a particle effect: nothing is drawn; it keeps the play state the game reads and the
// live particles emitted into it. A system plays from when it is enabled (with playOnAwake) until its
// duration has run down, or for ever when it loops; Stop ends it at once. Particles age while the system
// is not paused, whether it plays or not, and go when their lifetime is over.
class ParticleSystem : public Component {
public:
    float duration = 1.0f; // seconds of game time one play lasts
    bool loop = false;
    bool playOnAwake = true;
    Color startColor;
    float startLifetime = 1.0f;

    // Restarts this system (and those on the children, active or not); a paused one resumes.
    void Play(bool withChildren = true);
    void Stop(bool withChildren = true);
    // Freezes the play and the particles where they are, until the next Play.
    void Pause(bool withChildren = true);
    bool IsStopped() const { return !mPlaying; }
    bool IsPlaying() const { return mPlaying && !mPaused; }
    bool IsPaused() const { return mPaused; }
    float PlayedTime() const { return mTime; }

    // Adds `count` particles of the start colour and lifetime.
    void Emit(int count);
    std::size_t ParticleCount() const { return mParticles.size(); }
    // A copy of the live particles; SetParticles replaces them all.
    std::vector<Particle> GetParticles() const { return mParticles; }
    void SetParticles(std::vector<Particle> particles) { mParticles = std::move(particles); }

    std::unique_ptr<Component> Clone() const override { return std::make_unique<ParticleSystem>(*this); }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    template <class F> void ForSystems(bool withChildren, F&& each);

    bool mPlaying = false;
    bool mPaused = false;
    float mTime = 0;
    std::vector<Particle> mParticles;
};

} // namespace merrowin::engine
