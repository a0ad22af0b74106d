#pragma once

#include "engine/Component.h"
#include "engine/Lifetime.h"

#include <glm/vec2.hpp>
#include <memory>

namespace merrowin {

namespace engine {
class RectTransform;
class ScrollRect;
} // namespace engine

// A background that moves slower than the list over it: each frame it is shifted from where it
// started by how far the list is from its top, times the speed, along the list's axis.
class ParallaxScrolling final : public engine::Component {
public:
    float parallaxSpeed = 200.0f;
    engine::WeakRef<engine::ScrollRect> scrollRect;

    ParallaxScrolling() = default;
    ParallaxScrolling(const ParallaxScrolling& other)
        : Component(other), parallaxSpeed(other.parallaxSpeed), scrollRect(other.scrollRect) {}
    std::unique_ptr<Component> Clone() const override { return std::make_unique<ParallaxScrolling>(*this); }
    void OnAfterClone(const engine::CloneMap& map) override { scrollRect = map.Map(scrollRect.Get()); }

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    glm::vec2 initialAnchorPos{0.0f};
    engine::WeakRef<engine::RectTransform> rectTransform;
    bool mHorizontal = false;
};

} // namespace merrowin
