#pragma once

#include "engine/Component.h"
#include "engine/Lifetime.h"

#include <functional>
#include <glm/vec3.hpp>
#include <memory>

namespace merrowin {

namespace engine {
class RectTransform;
class ScrollRect;
} // namespace engine

// Scrolls a list so that one of its items comes to the middle of the view. On the scroll view's object.
class ScrollViewNavigation final : public engine::Component {
public:
    static constexpr float DURATION = 0.8f;

    engine::WeakRef<engine::ScrollRect> scrollRect;
    engine::WeakRef<engine::RectTransform> viewport, content;

    ScrollViewNavigation() = default;
    ScrollViewNavigation(const ScrollViewNavigation& other)
        : Component(other), scrollRect(other.scrollRect), viewport(other.viewport), content(other.content) {}

    // Fills what is not set: the scroll view on this object, "Viewport" and "Viewport/Content" under it.
    void FillReferences();
    // Tweens the scroll position so that `item` ends in the viewport's centre (as far as the content
    // lets it), then calls `callback`. An axis whose content is no larger than the viewport stays.
    void Navigate(const engine::RectTransform& item, std::function<void()> callback = {});
    // The world position of the centre of a rectangle.
    static glm::vec3 ConvertLocalPosToWorldPos(const engine::RectTransform& target);

    std::unique_ptr<Component> Clone() const override {
        return std::make_unique<ScrollViewNavigation>(*this);
    }
    void OnAfterClone(const engine::CloneMap& map) override;

protected:
    void Start() override { FillReferences(); }
};

} // namespace merrowin
