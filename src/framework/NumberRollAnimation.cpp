/*
 * Rolls a number on a label by recomputing it from the elapsed time in each engine update and
 * pushing it through a reactive property that writes the text.
 */
#include "framework/NumberRollAnimation.h"

#include "engine/Engine.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace merrowin {

NumberRollAnimation::NumberRollAnimation(engine::Text& text, int start, int end, float duration)
    : mNumberText(text), mStartNum(start), mEndNum(end), mDuration(duration), mDirIsAdd(end >= start),
      mCurNum(start) {
    mBinding = mCurNum.Subscribe([label = mNumberText](const int& value) {
        if (label) label->SetText(std::to_string(value));
    });
    StartRollNumber();
}

void NumberRollAnimation::StartRollNumber() {
    Dispose();
    mElapsed = 0.0f;
    mCurNum.SetValue(mStartNum);
    // Written as a negation so that a NaN duration also goes straight to the end value; Step
    // divides by the duration.
    if (!(mDuration > 0.0f)) {
        mCurNum.SetValue(mEndNum);
        return;
    }
    AddDisposable(engine::EveryUpdate().Subscribe([this](const std::int64_t&) { Step(); }));
}

// From 10 to 20 over 2 seconds, 0.5 seconds in, the step is trunc(2.5) = 2 and the label shows 12;
// from 20 to 10 it shows 18. The difference is taken in 64 bits because it can exceed an int.
void NumberRollAnimation::Step() {
    if (!mNumberText) {
        Dispose();
        return;
    }
    mElapsed += engine::Engine::Current().GetTime().DeltaTime();
    const float v =
        static_cast<float>(mStartNum) +
        std::trunc(mElapsed / mDuration * static_cast<float>(static_cast<std::int64_t>(mEndNum) - mStartNum));
    const float end = static_cast<float>(mEndNum);
    const int value = static_cast<int>(mDirIsAdd ? std::min(v, end) : std::max(v, end));
    mCurNum.SetValue(value);
    if (mDirIsAdd ? value >= mEndNum : value <= mEndNum) Dispose();
}

} // namespace merrowin
