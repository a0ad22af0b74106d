/*
 * Runs a countdown and an endless icon rotation while the window is open. OnOpen restarts both, a
 * one-second interval drives Tick, and the tick that reaches zero closes the window through
 * UIManager. OnClose ends the rotation and the timer.
 */
#include "ui/framework/WaitLoadingView.h"

#include "engine/GameObject.h"
#include "engine/Reactive.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/framework/UIManager.h"

namespace merrowin {

void WaitLoadingView::OnBind() {
    uiRoot = &Child("uiRoot");
    bgMask = &Child<engine::Image>("bgMask");
    loadingIcon = &Child<engine::Image>("uiRoot/loadingIcon");
    timerText = &Child<engine::FontText>("uiRoot/timerText");
}

void WaitLoadingView::OnOpen() {
    UIWindowBase::OnOpen();
    mTimeoutSecs = TIMEOUT_SECS;
    if (engine::FontText* text = timerText.Get()) text->SetText("00:" + std::to_string(mTimeoutSecs));
    // Drops a countdown left from an earlier opening, so that two intervals never count down the
    // same number.
    StopTimer();
    if (engine::Image* icon = loadingIcon.Get()) {
        engine::Transform& transform = icon->GetGameObject().GetTransform();
        engine::Tweens::Kill(&transform);
        transform.SetLocalEulerAngles(glm::vec3(0.0f));
        // One full turn every two seconds. FastBeyond360 keeps the whole -360 degrees, which as a
        // shortest rotation would be no movement; linear easing avoids a slowdown at each loop's
        // end.
        engine::Tweens::LocalRotate(transform, {0, 0, -360}, 2.0f, engine::RotateMode::FastBeyond360)
            .SetEase(engine::Ease::Linear)
            .SetLoops(-1);
    }
    mTimerDisposal = engine::Interval(1.0f).Subscribe(Token().Guard([this](std::int64_t) { Tick(); }));
}

void WaitLoadingView::Tick() {
    --mTimeoutSecs;
    if (engine::FontText* text = timerText.Get()) text->SetText("00:" + std::to_string(mTimeoutSecs));
    if (mTimeoutSecs > 0) return;
    // Stopped before the close is requested, so no later tick can request it again.
    StopTimer();
    UIManager::Instance().CloseUIWindow(this, false);
}

void WaitLoadingView::OnClose() {
    UIWindowBase::OnClose();
    if (engine::Image* icon = loadingIcon.Get()) engine::Tweens::Kill(&icon->GetGameObject().GetTransform());
    StopTimer();
}

void WaitLoadingView::StopTimer() {
    mTimerDisposal.Dispose();
    mTimerDisposal = {};
}

} // namespace merrowin
