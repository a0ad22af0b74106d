#pragma once

#include "engine/Component.h"

#include <memory>

namespace merrowin::engine {

// Our stand-in for a particle effect: nothing is drawn; it only keeps the play state the game reads.
// A system plays from when it is enabled (with playOnAwake) until its duration has run down, or for
// ever when it loops; Stop ends it at once.
class ParticleSystem : public Component {
public:
    float duration = 1.0f; // seconds of game time one play lasts
    bool loop = false;
    bool playOnAwake = true;

    // Restarts this system (and those on the children, active or not).
    void Play(bool withChildren = true);
    void Stop(bool withChildren = true);
    bool IsStopped() const { return !mPlaying; }
    bool IsPlaying() const { return mPlaying; }
    float PlayedTime() const { return mTime; }

    std::unique_ptr<Component> Clone() const override { return std::make_unique<ParticleSystem>(*this); }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    template <class F> void ForSystems(bool withChildren, F&& each);

    bool mPlaying = false;
    float mTime = 0;
};

} // namespace merrowin::engine
