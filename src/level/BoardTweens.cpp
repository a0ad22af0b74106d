/*
 * Both motions first kill the tweens already targeting the transform, so a repeated call restarts
 * the motion instead of stacking a second one.
 */
#include "level/BoardTweens.h"

#include "engine/GameObject.h"
#include "engine/tween/Tweens.h"
#include "framework/CommonUtilsRandom.h"

namespace merrowin::BoardTweens {

void Pulse(engine::Transform& transform) {
    engine::Tweens::Kill(&transform);
    engine::Tweens::NewSequence(transform.GetGameObject().Token())
        .Append(engine::Tweens::Scale(transform, 1.5f, 0.5f))
        .Append(engine::Tweens::Scale(transform, 1.0f, 0.5f))
        .SetTarget(&transform);
}

void Bob(engine::Transform& transform, float rise) {
    engine::Tweens::Kill(&transform);
    // The height at the call becomes one end of the swing: from y 1 with a rise of 0.5 it moves
    // between 1 and 1.5.
    engine::Tweens::LocalMoveY(transform, transform.LocalPosition().y + rise, 2.0f)
        .SetEase(engine::Ease::Linear)
        .SetDelay(0.3f + static_cast<float>(CommonUtils::GetRandom()))
        .SetLoops(-1, engine::LoopType::Yoyo);
}

} // namespace merrowin::BoardTweens
