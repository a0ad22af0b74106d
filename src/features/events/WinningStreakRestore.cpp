/*
 * Runs the window that offers a lost streak back for a video or a purchase. OnOpen reads the
 * streak record once to set the marks, the looping bar, the prices and the choice between the two
 * button panels. A watched video returns through OnVideoWatched, which restores the streak through
 * the proxy and closes the window. A purchase is only started here, and the window closes without
 * waiting for its result.
 */
#include "features/events/WinningStreakRestore.h"

#include "engine/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "features/events/WinningStreakBonus.h"
#include "features/events/WinningStreakProxy.h"
#include "shell/ConstDefine.h"
#include "shell/UserProxy.h"
#include "shop/GameAdsManager.h"
#include "shop/OfferWindow.h"
#include "shop/PaymentManager.h"
#include "shop/RvButtonState.h"
#include "shop/ShopManager.h"
#include "tables/TableHelper.h"
#include "ui/framework/I18N.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/WindowButtons.h"

#include <algorithm>

namespace merrowin {
namespace {

// Does nothing when the reference is empty or its object is gone, so callers need no check of
// their own.
void SetActive(const engine::WeakRef<engine::GameObject>& object, bool active) {
    if (engine::GameObject* o = object.Get()) o->SetActive(active);
}

} // namespace

void WinningStreakRestore::OnBind() {
    bgMask = &Child<engine::Image>("bgMask");
    uiRoot = &Child("uiRoot");
    btnClose = &Child<engine::Image>("uiRoot/btnClose");
    setp1 = &Child("uiRoot/streak/unlockProgress/setp1");
    setp2 = &Child("uiRoot/streak/unlockProgress/setp2");
    step1Off = &Child("uiRoot/streak/unlockProgress/step1Off");
    unlockProgress = &Child<engine::Slider>("uiRoot/streak/unlockProgress");
    txtUnlockProgress = &Child<engine::FontText>("uiRoot/streak/txtUnlockProgress");
    doubleShow = &Child("uiRoot/doubleShow");
    btnRVBuy = &Child<engine::Image>("uiRoot/doubleShow/btnRVBuy");
    RvButtonState::On(btnRVBuy->GetGameObject());
    rvTicket = &Child("uiRoot/doubleShow/btnRVBuy/rvTicket");
    rvIcon = &Child("uiRoot/doubleShow/btnRVBuy/rvIcon");
    btnNormalBuy = &Child<engine::Image>("uiRoot/doubleShow/btnNormalBuy");
    txtPrice = &Child<engine::FontText>("uiRoot/doubleShow/btnNormalBuy/txtPrice");
    singleShow = &Child("uiRoot/singleShow");
    btnNormalBuy2 = &Child<engine::Image>("uiRoot/singleShow/btnNormalBuy2");
    txtPrice2 = &Child<engine::FontText>("uiRoot/singleShow/btnNormalBuy2/txtPrice2");
}

void WinningStreakRestore::OnOpen() {
    UIWindowBase::OnOpen();
    WinningStreakProxy* streak = WinningStreakProxy::Instance();
    if (!streak) return;
    const WinningStreakVo& vo = streak->GetActivityVo();
    // BreakStreak moves the streak into the last value before setting it to 0, so the lost number
    // is read from there; the current streak would show 0.
    const int32_t lost = vo.lastWinningStreakNumber;
    // Guards the division below against a threshold of 0; the text still prints the threshold as
    // configured.
    const int32_t scale = std::max(1, streak->WinningStreakStep2);
    WinningStreakBonus::PlaceFirstThresholdMarks(scale, setp1.Get(), step1Off.Get());
    SetActive(setp1, lost >= streak->WinningStreakStep1);
    SetActive(setp2, lost >= streak->WinningStreakStep2);
    if (engine::FontText* text = txtUnlockProgress.Get())
        text->SetText(std::to_string(lost) + "/" + std::to_string(streak->WinningStreakStep2));
    const float target = static_cast<float>(lost) / static_cast<float>(scale);
    // Ends the loop of an earlier opening first, so two sequences never drive the same bar.
    seq.Kill();
    if (engine::Slider* slider = unlockProgress.Get()) {
        // The bar starts empty and fills again and again up to the lost streak.
        slider->SetValue(0.0f);
        // The setter runs long after OnOpen has returned, so it holds a weak reference by value
        // and does nothing once the slider is gone.
        const engine::WeakRef<engine::Slider> bar(slider);
        const auto set = [bar](float v) {
            if (engine::Slider* s = bar.Get()) s->SetValue(v);
        };
        // One round sets the bar to 0, fills it evenly for one second and holds it for another. A
        // lost streak of 5 against 10 fills to 0.5 each time. The loop count of -1 repeats this
        // without end, which is why OnDisable has to kill it.
        seq = engine::Tweens::NewSequence(GetGameObject().Token());
        seq.AppendCallback([set] { set(0.0f); })
            .Append(engine::Tweens::Value(slider->Token(), 0.0f, target, FILL_SECONDS, set)
                        .SetEase(engine::Ease::Linear))
            .AppendInterval(HOLD_SECONDS)
            .SetLoops(-1);
    }
    const UserProxy* user = UserProxy::Instance();
    const bool tickets = user && user->RvTicketItemNum() > 0;
    // The ticket and the video icon share the button, and exactly one of them is switched on.
    SetActive(rvTicket, tickets);
    SetActive(rvIcon, !tickets);
    const std::string price = OfferWindow::PriceText(ConstDefine::ShopIdInTable::StreakBooster);
    if (engine::FontText* text = txtPrice.Get()) text->SetText(price);
    if (engine::FontText* text = txtPrice2.Get()) text->SetText(price);
    // RestoreSuccess clears firstRestore, so the panel with the video button appears until the
    // first restore and the purchase-only panel afterwards.
    SetActive(doubleShow, vo.firstRestore);
    SetActive(singleShow, !vo.firstRestore);
}

void WinningStreakRestore::OnDisable() {
    seq.Kill();
}

void WinningStreakRestore::OnCloseButton() {
    UIManager::Instance().CloseUIWindow(this, true);
}

void WinningStreakRestore::OnVideoButton() {
    const UserProxy* user = UserProxy::Instance();
    const int32_t limit = TableHelper::GetFreeRewardRvLimit();
    const int32_t watched = user ? user->RvTodayWatchedControl() : 0;
    // A negative limit means no cap. With a limit of 3, a player who has watched 2 gets the video
    // and one who has watched 3 gets the message; a limit of 0 refuses even the first.
    if (limit >= 0 && watched >= limit) {
        UIManager::Instance().PushMessage(
            I18N::T("UI_RV_LIMIT_TIPS", {{"n", std::to_string(watched)}, {"n", std::to_string(limit)}}));
        return;
    }
    // The video ends later, when the window may no longer exist, so the callback checks a weak
    // reference instead of holding a plain pointer to it.
    const engine::WeakRef<WinningStreakRestore> self(this);
    GameAdsManager::Instance().ShowRvAds(REWARD_POS, [self] {
        if (WinningStreakRestore* window = self.Get()) window->OnVideoWatched();
    });
}

void WinningStreakRestore::OnVideoWatched() {
    // Restoring comes before closing, so the record is saved and its notification sent by the time
    // the window is asked to go.
    if (WinningStreakProxy* streak = WinningStreakProxy::Instance()) streak->RestoreSuccess();
    UIManager::Instance().CloseUIWindow(this, false);
}

void WinningStreakRestore::OnBuyButton() {
    ShopManager::Instance().CurrentRewardPos = REWARD_POS;
    // The purchase's routing gives the streak back when the store reports success.
    PaymentManager::Instance().InitiatePurchase(ConstDefine::ShopIdInTable::StreakBooster, nullptr, nullptr);
    // Nothing of this window is passed to the purchase, so it can close while the store is still
    // working.
    UIManager::Instance().CloseUIWindow(this, true);
}

void WinningStreakRestoreMediator::OnRegister() {
    WinningStreakRestore* view = ViewAs<WinningStreakRestore>();
    if (!view) return;
    BindPress(*view, view->btnClose.Get(), &WinningStreakRestore::OnCloseButton);
    BindPress(*view, view->btnRVBuy.Get(), &WinningStreakRestore::OnVideoButton);
    // The two purchase buttons sit in panels that are never shown together, so one handler serves
    // both.
    BindPress(*view, view->btnNormalBuy.Get(), &WinningStreakRestore::OnBuyButton);
    BindPress(*view, view->btnNormalBuy2.Get(), &WinningStreakRestore::OnBuyButton);
}

} // namespace merrowin
