/*
 * Turns the screen's safe area into insets in the parent's units and applies them as offsets of a
 * rect transform stretched over that parent.
 */
#include "engine/ui/SafeArea.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace merrowin::engine {

glm::vec4 SafeArea::Insets() const {
    const Engine* engine = Engine::TryCurrent();
    const Transform* parentTransform = GetTransform().Parent();
    const RectTransform* parent = parentTransform ? RectTransform::Of(*parentTransform) : nullptr;
    // With zero insets, ApplyLayout simply fills the parent.
    if (!engine || !parent) return glm::vec4(0.0f);
    const Screen& screen = engine->GetScreen();
    const Rect& safe = screen.SafeArea();
    // Pixels to the parent's units: the parent is taken to cover the screen.
    const glm::vec2 scale = parent->Size() / screen.Size();
    // On a screen 1000 pixels wide with a safe area from 40 to 980 and a parent 500 wide, left is
    // 20 and right is 10.
    return {mLeft ? safe.x * scale.x : 0.0f, mBottom ? safe.y * scale.y : 0.0f,
            mRight ? (screen.Size().x - safe.XMax()) * scale.x : 0.0f,
            mTop ? (screen.Size().y - safe.YMax()) * scale.y : 0.0f};
}

void SafeArea::ApplyLayout() {
    RectTransform* rect = RectTransform::Of(GetTransform());
    if (!rect) return;
    const glm::vec4 insets = Insets();
    rect->SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    // Right and top are negated because offsets from the upper anchors point inwards when
    // negative.
    rect->SetOffsets({insets.x, insets.y}, {-insets.z, -insets.w});
}

} // namespace merrowin::engine
