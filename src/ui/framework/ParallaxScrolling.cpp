/*
 * Shifts a background against a scrolling list, using the position and axis that Start records
 * once.
 */
#include "ui/framework/ParallaxScrolling.h"

#include "engine/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

namespace merrowin {

void ParallaxScrolling::Awake() {
    rectTransform = engine::RectTransform::Of(GetTransform());
}

void ParallaxScrolling::Start() {
    if (const engine::RectTransform* rect = rectTransform.Get()) initialAnchorPos = rect->AnchoredPosition();
    if (const engine::ScrollRect* scroll = scrollRect.Get()) mHorizontal = scroll->Horizontal();
}

void ParallaxScrolling::Update() {
    engine::RectTransform* rect = rectTransform.Get();
    const engine::ScrollRect* scroll = scrollRect.Get();
    if (!rect || !scroll) return;
    // The vertical position drives both axes, as the lists it sits behind scroll one way only.
    const float shift = (scroll->NormalizedPosition().y - 1.0f) * parallaxSpeed;
    // Built from the starting position each frame, so shifts never add up.
    rect->SetAnchoredPosition(initialAnchorPos +
                              (mHorizontal ? glm::vec2(shift, 0.0f) : glm::vec2(0.0f, shift)));
}

} // namespace merrowin
