/*
 * Switches a figure's animation by clearing all four conditions through Reset and then setting
 * one, so two are never left on together. The calls do nothing until Awake has found an animator.
 */
#include "level/BlockAnimationController.h"

#include "engine/GameObject.h"

namespace merrowin {

std::unique_ptr<engine::Component> BlockAnimationController::Clone() const {
    auto copy = std::make_unique<BlockAnimationController>();
    copy->SetEnabled(Enabled());
    // The animator pointer is not copied: it belongs to this figure's hierarchy, and the copy
    // finds its own in Awake.
    copy->enable = enable;
    return copy;
}

void BlockAnimationController::Awake() {
    // Looked up only if enabled at this moment; enabling later leaves the animator null.
    if (enable) mAnimator = GetGameObject().GetComponentInChildren<engine::Animator>(true);
}

void BlockAnimationController::Reset() {
    if (!enable || !mAnimator) return;
    mAnimator->SetFloat(Speed, 1);
    for (const char* condition : {ConditionIdle, ConditionWalk, ConditionUp, ConditionDown})
        mAnimator->SetBool(condition, false);
}

void BlockAnimationController::ChangeToIdle(bool immediately) {
    if (!enable || !mAnimator) return;
    Reset();
    mAnimator->SetBool(ConditionIdle, true);
    if (immediately) mAnimator->Play("idle", 0, 1);
}

void BlockAnimationController::ChangeToWalk() {
    if (!enable || !mAnimator) return;
    Reset();
    mAnimator->SetFloat(Speed, 1);
    mAnimator->SetBool(ConditionWalk, true);
}

void BlockAnimationController::ChangeToDown() {
    if (!enable || !mAnimator) return;
    Reset();
    mAnimator->SetBool(ConditionDown, true);
}

void BlockAnimationController::ChangeToDownImmediately() {
    // Jumps straight to the state and leaves conditions and speed as they were.
    if (enable && mAnimator) mAnimator->Play("down", 0, 1);
}

void BlockAnimationController::ChangeToUp() {
    if (!enable || !mAnimator) return;
    Reset();
    mAnimator->SetBool(ConditionUp, true);
}

void BlockAnimationController::ChangeToDownForBread() {
    if (!enable || !mAnimator) return;
    Reset();
    // Must follow Reset, which sets the speed to 1; the 10 lasts until the next Reset.
    mAnimator->SetFloat(Speed, 10);
    mAnimator->SetBool(ConditionDown, true);
}

} // namespace merrowin
