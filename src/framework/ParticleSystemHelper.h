#pragma once

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Lifetime.h"
#include "engine/ParticleSystem.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace merrowin {

// Sits on a pooled effect and returns it to its pool by itself once its particles have died out or,
// in loop mode, once its duration has run down. Callers take the effect, place and activate it, then
// call Get(instance).SetResPath(path, callback) with the pool path they took it from.
class ParticleSystemHelper : public engine::Component {
public:
    static constexpr float TOLERANCE = 1e-5f;

    // The helper on the object, added when missing.
    static ParticleSystemHelper& Get(engine::GameObject& obj);

    ParticleSystemHelper& SetResPath(std::string path, std::function<void()> completedCallback);
    // Loop mode ends after `duration` seconds of game time; -1 never ends by itself.
    ParticleSystemHelper& SetLoop(bool loop, float duration);
    // Completes at once (callback included) and returns the effect to its pool.
    void ForceRecycle();
    bool Finished() const { return mRecycled; }

    std::unique_ptr<Component> Clone() const override {
        return std::make_unique<ParticleSystemHelper>(*this);
    }

protected:
    void Start() override;
    void Update() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    bool AllParticlesStopped() const;
    void Complete();
    void Recycle();

    std::string mVFXPath;
    std::vector<engine::WeakRef<engine::ParticleSystem>> mParticles;
    bool mRecycled = false;
    bool mLoop = false;
    float mDuration = -1;
    std::function<void()> mCompletedCallback;
    bool mCompleted = false;
};

} // namespace merrowin
