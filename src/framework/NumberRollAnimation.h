#pragma once

#include "engine/Lifetime.h"
#include "engine/Reactive.h"
#include "engine/ui/Text.h"
#include "framework/AnimationTemplateBase.h"

namespace merrowin {

// A number that counts from `start` to `end` over `duration` seconds of game time on a text label,
// never past `end`. It runs while this object lives and its label exists; the label keeps the
// last value shown.
class NumberRollAnimation : public AnimationTemplateBase {
public:
    // Binds the label, shows `start` and starts the roll.
    NumberRollAnimation(engine::Text& text, int start, int end, float duration);

    // Starts the roll (again) from `start`. A duration of 0 or less shows `end` at once.
    void StartRollNumber();

private:
    void Step();

    engine::WeakRef<engine::Text> mNumberText;
    int mStartNum;
    int mEndNum;
    float mDuration;
    bool mDirIsAdd;
    float mElapsed = 0.0f;
    engine::ReactiveProperty<int> mCurNum;
    engine::Subscription mBinding;
};

} // namespace merrowin
