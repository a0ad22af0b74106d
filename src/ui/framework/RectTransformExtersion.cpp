/*
 * Measures rectangles through their world corners, so that pieces under different parents can be
 * compared, and builds a tween for a single axis of a position.
 */
#include "ui/framework/RectTransformExtersion.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"

#include <glm/common.hpp>
#include <limits>

namespace merrowin::RectTransformExtersion {

engine::Bounds CalculateRelativeRectTransformBounds(const engine::Transform& root,
                                                    const engine::Transform& child) {
    // The box starts inside out, so the first corner replaces both limits; if no rectangle is
    // counted it stays so and must not be returned.
    glm::vec3 min(std::numeric_limits<float>::max()), max(std::numeric_limits<float>::lowest());
    bool any = false;
    for (engine::RectTransform* rect :
         child.GetGameObject().GetComponentsInChildren<engine::RectTransform>()) {
        // Passes over the tagged rectangle alone; untagged ones beneath it still count.
        if (rect->GetGameObject().CompareTag(INGORE_TAG)) continue;
        for (const glm::vec3& corner : rect->WorldCorners()) {
            const glm::vec3 local = root.InverseTransformPoint(corner);
            min = glm::min(min, local);
            max = glm::max(max, local);
        }
        any = true;
    }
    return any ? engine::Bounds::FromMinMax(min, max) : engine::Bounds{};
}

glm::vec3 EdgeMiddle(const engine::RectTransform& rect, float side) {
    const auto corners = rect.WorldCorners(); // bottom-left, top-left, top-right, bottom-right
    // A side of exactly 0 takes the bottom edge.
    return side > 0.0f ? (corners[1] + corners[2]) * 0.5f : (corners[0] + corners[3]) * 0.5f;
}

engine::Tween TweenAnchoredAxis(engine::RectTransform& rect, int axis, float end, float duration,
                                const engine::LivenessToken& owner) {
    engine::Tween tween = engine::Tweens::To<float>(
        owner, [&rect, axis] { return rect.AnchoredPosition()[axis]; },
        [&rect, axis](const float& value) {
            // The position is read afresh at each step and one axis replaced, so another tween can
            // move the other axis meanwhile.
            glm::vec2 position = rect.AnchoredPosition();
            position[axis] = value;
            rect.SetAnchoredPosition(position);
        },
        end, duration);
    // Both lambdas hold the rectangle by reference, so the tween must not outlive it, whoever the
    // owner is.
    tween.SetLink(rect.Token());
    tween.SetTarget(&rect);
    return tween;
}

} // namespace merrowin::RectTransformExtersion
