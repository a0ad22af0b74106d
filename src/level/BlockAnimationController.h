#pragma once

#include "engine/Component.h"
#include "engine/render/Animator.h"

#include <memory>

namespace merrowin {

// Drives a passenger figure's animator through its parameters: idle, walk, sit down, stand up.
// Switched off (`enable` false) it does nothing at all.
class BlockAnimationController final : public engine::Component {
public:
    static constexpr const char* ConditionUp = "up";
    static constexpr const char* ConditionDown = "down";
    static constexpr const char* ConditionWalk = "walk";
    static constexpr const char* ConditionIdle = "idle";
    static constexpr const char* Speed = "speed";

    bool enable = true;

    // Speed 1 and every condition off.
    void Reset();
    // Idle; immediately jumps to the end of the idle state, without blending.
    void ChangeToIdle(bool immediately);
    void ChangeToWalk();
    void ChangeToDown();
    void ChangeToDownImmediately();
    void ChangeToUp();
    void ChangeToDownForBread();

    engine::Animator* GetAnimator() const { return mAnimator; }

    std::unique_ptr<engine::Component> Clone() const override;

protected:
    void Awake() override;

private:
    engine::Animator* mAnimator = nullptr;
};

} // namespace merrowin
