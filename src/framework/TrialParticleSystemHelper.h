#pragma once

#include "engine/Component.h"
#include "engine/GameObject.h"

#include <glm/vec3.hpp>
#include <memory>

namespace merrowin {

// Sits on a pooled trail effect and restarts it at a new place.
class TrialParticleSystemHelper : public engine::Component {
public:
    // The helper on the object, added when missing.
    static TrialParticleSystemHelper& Get(engine::GameObject& obj);

    // Stops the first particle system of the object or its children (with its children), moves it to
    // the world position and plays it again.
    void Reset(const glm::vec3& newPosition);

    std::unique_ptr<Component> Clone() const override {
        return std::make_unique<TrialParticleSystemHelper>(*this);
    }
};

} // namespace merrowin
