/*
 * Shows the current streak on a bar when the window opens and, once it has closed, decides what
 * the level screen does next. OnBind collects the children that OnOpen fills from the streak
 * proxy, and the mediator ties the continue button to OnContinueButton. That handler closes the
 * window with AfterClose as the callback, and the follow-up depends on the proxy's FirstEffect
 * flag.
 */
#include "features/events/WinningStreakBonus.h"

#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "features/events/WinningStreakProxy.h"
#include "shell/GameFacade.h"
#include "shell/NotiName.h"
#include "shell/UserProxy.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/WindowButtons.h"
#include "ui/level/GuideManager.h"

#include <algorithm>
#include <string>

namespace merrowin {

void WinningStreakBonus::OnBind() {
    bgMask = &Child<engine::Image>("bgMask");
    uiRoot = &Child("uiRoot");
    btnContinue = &Child<engine::Image>("uiRoot/btnContinue");
    unlockProgress = &Child<engine::Slider>("uiRoot/streak/unlockProgress");
    setp1 = &Child("uiRoot/streak/unlockProgress/setp1");
    setp2 = &Child("uiRoot/streak/unlockProgress/setp2");
    step1Off = &Child("uiRoot/streak/unlockProgress/step1Off");
    txtUnlockProgress = &Child<engine::FontText>("uiRoot/streak/txtUnlockProgress");
}

void WinningStreakBonus::PlaceFirstThresholdMarks(int32_t scale, engine::GameObject* reached,
                                                  engine::GameObject* unreached) {
    const WinningStreakProxy* streak = WinningStreakProxy::Instance();
    if (!streak) return;
    // The casts keep the fraction that integer division would drop, max(1, scale) avoids dividing
    // by zero, and the clamp keeps the marks on the bar. A threshold of 5 gives 0.5 on a scale of
    // 10 and 1.0, the right end, on a scale of 5.
    const float share = std::clamp(
        static_cast<float>(streak->WinningStreakStep1) / static_cast<float>(std::max(1, scale)), 0.0f, 1.0f);
    for (engine::GameObject* mark : {reached, unreached})
        if (engine::RectTransform* rect = mark ? engine::RectTransform::Of(mark->GetTransform()) : nullptr)
            rect->SetAnchors({share, 0.5f}, {share, 0.5f});
}

void WinningStreakBonus::OnOpen() {
    UIWindowBase::OnOpen();
    const WinningStreakProxy* streak = WinningStreakProxy::Instance();
    if (!streak) return;
    const int32_t number = streak->WinningStreakNumber();
    const int32_t limit = streak->WinningStreakUpLimit();
    // The scale here is the moving limit. With thresholds 5 and 10, a streak of 3 reads 3/5 with
    // the marks at the right end, while a streak of 5 reads 5/10 with the marks in the middle.
    PlaceFirstThresholdMarks(limit, setp1.Get(), step1Off.Get());
    if (engine::GameObject* mark = setp1.Get()) mark->SetActive(number >= streak->WinningStreakStep1);
    if (engine::GameObject* mark = setp2.Get()) mark->SetActive(number >= streak->WinningStreakStep2);
    if (engine::FontText* text = txtUnlockProgress.Get())
        text->SetText(std::to_string(number) + "/" + std::to_string(limit));
    if (engine::Slider* slider = unlockProgress.Get())
        slider->SetValue(
            std::clamp(static_cast<float>(number) / static_cast<float>(std::max(1, limit)), 0.0f, 1.0f));
}

void WinningStreakBonus::OnContinueButton() {
    // The callback captures nothing and AfterClose is static, so the follow-up does not rely on
    // the window still existing.
    UIManager::Instance().CloseUIWindow(this, true, [](UIWindowBase*, const UIArgs&) { AfterClose(); });
}

void WinningStreakBonus::AfterClose() {
    WinningStreakProxy* streak = WinningStreakProxy::Instance();
    if (!streak || !streak->FirstEffect) return;
    // Cleared before the branches below, so one announcement leads to one follow-up at most, and
    // to none while a guide is already running.
    streak->FirstEffect = false;
    GuideManager& guide = GuideManager::Instance();
    if (guide.Guiding()) return;
    const UserProxy* user = UserProxy::Instance();
    const int32_t level = user ? user->CurLevel() : 0;
    if (guide.GuidingId() > 0 && !GuideManager::IsGuideLevel(level)) {
        guide.AfterWinningStreakGuide();
        return;
    }
    GameFacade::Instance().SendNotification(NotiName::SHOW_FREE_ONCE_REWARD_EFFECT);
}

void WinningStreakBonusMediator::OnRegister() {
    WinningStreakBonus* view = ViewAs<WinningStreakBonus>();
    if (!view) return;
    BindPress(*view, view->btnContinue.Get(), &WinningStreakBonus::OnContinueButton);
}

} // namespace merrowin
