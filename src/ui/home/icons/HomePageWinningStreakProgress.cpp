/*
 * Shows the winning streak as a bar, a count and one of two chests, and plays the step from the
 * first goal to the second. Each showing reads a fresh snapshot from WinningStreakProxy; what
 * lives on between calls is the scope of the running animation and its pending completion. The
 * showings all begin with Prepare, which ends an animation under way, so two of them never drive
 * the bar at once.
 */
#include "ui/home/icons/HomePageWinningStreakProgress.h"

#include "engine/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "features/events/WinningStreakProxy.h"
#include "framework/CommonUtils.h"

#include <string>
#include <utility>

namespace merrowin {
namespace {

struct Streak {
    int32_t n = 0, last = 0, step1 = 0, step2 = 0, goal = 0;
    bool unlocked = false, animationDue = false;
};

// Without a proxy the defaults stand: unlocked is false, so Prepare hides the widget, and the goal
// stays 0, the case Ratio guards against.
Streak Read() {
    Streak s;
    const WinningStreakProxy* proxy = WinningStreakProxy::Instance();
    if (!proxy) return s;
    s.unlocked = proxy->IsUnlock();
    s.step1 = proxy->WinningStreakStep1;
    s.step2 = proxy->WinningStreakStep2;
    s.goal = proxy->WinningStreakUpLimit();
    s.animationDue = proxy->NeedAnimation();
    const WinningStreakVo& vo = proxy->GetActivityVo();
    s.n = vo.winningStreakNumber;
    s.last = vo.lastWinningStreakNumber;
    return s;
}

// A goal of 0 would divide by zero: the bar stands full.
float Ratio(int32_t value, int32_t goal) {
    return goal > 0 ? static_cast<float>(value) / static_cast<float>(goal) : 1.0f;
}

} // namespace

void HomePageWinningStreakProgress::OnBind() {
    unlockRoot = &Child("unlockRoot");
    unlockProgress = &Child<engine::Slider>("unlockRoot/unlockProgress");
    txtUnlockProgress = &Child<engine::FontText>("unlockRoot/txtUnlockProgress");
    reward1 = &Child("reward1");
    reward2 = &Child("reward2");
}

void HomePageWinningStreakProgress::UpdateWinningStreak() {
    GetGameObject().SetActive(Read().unlocked);
}

void HomePageWinningStreakProgress::Cut() {
    // An animation cut short is over now: whoever waits for it hears so once.
    std::function<void()> cut = std::exchange(mPendingCompletion, nullptr);
    // The completion is taken out before the cancel and called after it, so a callback that starts
    // a new showing finds nothing pending and does not lose its fresh tweens.
    mAnimation.Cancel();
    if (cut) cut();
}

void HomePageWinningStreakProgress::OnDisable() {
    Cut();
}

bool HomePageWinningStreakProgress::Prepare() {
    Cut();
    const bool unlocked = Read().unlocked;
    GetGameObject().SetActive(unlocked);
    for (engine::GameObject* chest : {reward1.Get(), reward2.Get()}) {
        if (!chest) continue;
        glm::vec3 angles = chest->GetTransform().LocalEulerAngles();
        // DoAnimation leaves the first chest turned to 270 degrees; without this reset it would
        // stand edge-on the next time it is shown.
        angles.y = 0.0f;
        chest->GetTransform().SetLocalEulerAngles(angles);
    }
    return unlocked;
}

void HomePageWinningStreakProgress::Show(int32_t value, int32_t goal, bool firstChest) {
    if (engine::TextGraphic* text = txtUnlockProgress.Get())
        text->SetText(std::to_string(value) + "/" + std::to_string(goal));
    if (engine::Slider* slider = unlockProgress.Get()) slider->SetValueWithoutNotify(Ratio(value, goal));
    if (engine::GameObject* chest = reward1.Get()) chest->SetActive(firstChest);
    if (engine::GameObject* chest = reward2.Get()) chest->SetActive(!firstChest);
}

void HomePageWinningStreakProgress::RefreshWinningStreakShow() {
    Prepare();
    const Streak s = Read();
    // The chest changes at step1 itself: with step1 at 3, a streak of 2 shows the first chest and
    // a streak of 3 the second.
    Show(s.n, s.goal, s.n < s.step1);
}

void HomePageWinningStreakProgress::Init() {
    Prepare();
    const Streak s = Read();
    if (s.animationDue)
        Show(s.last, s.step1, true);
    else
        Show(s.n, s.goal, s.n < s.step1);
}

void HomePageWinningStreakProgress::TweenBar(float to) {
    engine::Slider* slider = unlockProgress.Get();
    if (!slider) return;
    // The getter starts the tween from the bar's present value, so a second call carries on from
    // where the first ended. The weak reference lets a bar destroyed meanwhile be skipped.
    engine::WeakRef<engine::Slider> target(slider);
    engine::Tweens::To<float>(
        mAnimation.Token(), [target] { return target.Get() ? target->Value() : 0.0f; },
        [target](const float& value) {
            if (engine::Slider* bar = target.Get()) bar->SetValueWithoutNotify(value);
        },
        to, FILL_TIME);
}

void HomePageWinningStreakProgress::TurnChest(engine::GameObject* chest, float y, float duration) {
    if (!chest) return;
    glm::vec3 angles = chest->GetTransform().LocalEulerAngles();
    angles.y = y;
    engine::Tweens::LocalRotate(chest->GetTransform(), angles, duration, engine::RotateMode::FastBeyond360)
        .SetLink(mAnimation.Token());
}

void HomePageWinningStreakProgress::DoAnimation(std::function<void()> /*hitCallback*/,
                                                std::function<void()> completedCallback) {
    Prepare();
    // Stored after Prepare, whose Cut would otherwise call the new completion before anything has
    // played.
    mPendingCompletion = completedCallback ? std::move(completedCallback) : [] {};
    const Streak s = Read();
    Show(s.last, s.step1, true);
    TweenBar(1.0f);
    // The fill ends at 1.0 s, the first chest is edge-on at 1.75 s and the second upright at 2.0
    // s, when the completion runs. That fits because TURN_AWAY_TIME plus TURN_IN_TIME equals
    // FILL_TIME; change them together. The captured snapshot keeps the numbers of the start.
    mAnimation.Add(CommonUtils::DelayExec(FILL_TIME, [this, s] {
        TurnChest(reward1.Get(), 270.0f, TURN_AWAY_TIME);
        if (engine::TextGraphic* text = txtUnlockProgress.Get())
            text->SetText(std::to_string(s.n) + "/" + std::to_string(s.goal));
        // The bar runs back from full: with n at 3 and a goal of 10 it goes from 1.0 to 0.3.
        TweenBar(Ratio(s.n, s.goal));
        mAnimation.Add(CommonUtils::DelayExec(TURN_AWAY_TIME, [this] {
            if (engine::GameObject* chest = reward1.Get()) chest->SetActive(false);
            engine::GameObject* chest = reward2.Get();
            if (!chest) return;
            chest->SetActive(true);
            glm::vec3 angles = chest->GetTransform().LocalEulerAngles();
            // Edge-on, as the first chest ended, so the swap falls where neither picture faces the
            // viewer.
            angles.y = 90.0f;
            chest->GetTransform().SetLocalEulerAngles(angles);
            TurnChest(chest, 0.0f, TURN_IN_TIME);
        }));
        mAnimation.Add(CommonUtils::DelayExec(FILL_TIME, [this] {
            if (std::function<void()> done = std::exchange(mPendingCompletion, nullptr)) done();
        }));
    }));
}

void HomePageWinningStreakProgress::RestoreSuccess() {
    Prepare();
    const Streak s = Read();
    Show(s.last, s.step2, s.last < s.step1);
    // Show has just put the bar at last / step2; it goes back to 0 before the tween reads its
    // starting value, so it fills from empty.
    if (engine::Slider* slider = unlockProgress.Get()) slider->SetValueWithoutNotify(0.0f);
    TweenBar(Ratio(s.n, s.step2));
}

} // namespace merrowin
