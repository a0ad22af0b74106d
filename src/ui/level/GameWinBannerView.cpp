/*
 * Runs the win banner on timers that share one cancellable scope. A refresh with arguments
 * restarts the run: it takes a touch lock, stores the opener's callback, scales the banner to zero
 * and queues the sound, growth, burst and finish. Finish closes the window and then calls back,
 * while a close from elsewhere goes through OnClose alone and drops the callback.
 */
#include "ui/level/GameWinBannerView.h"

#include "engine/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "framework/CommonUtils.h"
#include "shell/NotiName.h"
#include "ui/framework/UIManager.h"

#include <any>
#include <string>

namespace merrowin {

GameWinBannerView::GameWinBannerView() {
    uiType = UIType::PopUp;
}

GameWinBannerView::~GameWinBannerView() = default;

void GameWinBannerView::OnBind() {
    bgMask = &Child<engine::Image>("bgMask");
    uiRoot = &Child("uiRoot");
    bg = &Child("uiRoot/bg");
    particle = &Child("uiRoot/particle");
}

void GameWinBannerView::OnRefresh(const UIArgs& args) {
    if (args.empty()) return;
    // Must come before the new steps are added: a CLOSE_AT step left from an earlier run would
    // close this one early.
    mRunScope.Cancel();
    mLock = std::make_shared<ScopedTouchLock>();
    // The pointer form gives null on a type mismatch instead of throwing. The argument must hold
    // exactly a std::function<void()>; a bare lambda stored in the std::any would not match, and
    // the run would end without a callback.
    const auto* action = std::any_cast<std::function<void()>>(&args[0]);
    mCallback = action ? *action : std::function<void()>();
    mBurstPlayed = false;
    if (engine::GameObject* burst = particle.Get()) burst->SetActive(false);
    engine::GameObject* banner = bg.Get();
    if (banner) banner->GetTransform().SetLocalScale(glm::vec3(0.0f, 0.0f, 1.0f));
    mRunScope.Add(CommonUtils::DelayExec(
        SOUND_AT, [this] { SendNotification(NotiName::PLAY_SOUND, std::string(SOUND)); }));
    // Growth runs from 0.6 to 1.4 seconds, so the banner stands at full size for 1.0 second before
    // CLOSE_AT at 2.4.
    mRunScope.Add(CommonUtils::DelayExec(GROW_AT, [this] {
        if (engine::GameObject* target = bg.Get())
            engine::Tweens::Scale(target->GetTransform(), 1.0f, GROW_TIME)
                .SetEase(engine::Ease::OutBack)
                .SetLink(mRunScope.Token());
    }));
    mRunScope.Add(CommonUtils::DelayExec(BURST_AT, [this] { PlayBurst(); }));
    mRunScope.Add(CommonUtils::DelayExec(CLOSE_AT, [this] { Finish(); }));
}

void GameWinBannerView::PlayBurst() {
    mBurstPlayed = true;
    engine::GameObject* burst = particle.Get();
    if (!burst) return;
    burst->SetActive(true);
    engine::Transform& transform = burst->GetTransform();
    transform.SetLocalScale(glm::vec3(0.5f, 0.5f, 1.0f));
    engine::Tweens::Scale(transform, 1.15f, 0.6f).SetEase(engine::Ease::OutQuad).SetLink(mRunScope.Token());
}

void GameWinBannerView::ShowHeld() {
    if (engine::GameObject* banner = bg.Get()) banner->GetTransform().SetLocalScale(glm::vec3(1.0f));
    if (engine::GameObject* burst = particle.Get()) burst->SetActive(true);
}

void GameWinBannerView::Finish() {
    // Taken out first: the closing below ends this run's scope, and with it this very step.
    std::shared_ptr<ScopedTouchLock> lock = std::move(mLock);
    // OnClose nulls mCallback during the close, so it has to be moved out beforehand. From the
    // close on, only these locals are used.
    std::function<void()> callback = std::move(mCallback);
    UIManager::Instance().CloseUIWindow<GameWinBannerView>(false);
    if (callback) callback();
    lock.reset();
}

void GameWinBannerView::OnClose() {
    UIWindowBase::OnClose();
    // Closed by someone else mid-run: the run ends here and gives the touch back, calling nobody.
    mRunScope.Cancel();
    mLock.reset();
    mCallback = nullptr;
}

} // namespace merrowin
