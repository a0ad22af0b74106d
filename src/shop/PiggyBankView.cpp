/*
 * Shows the bank's coins against its threshold and capacity, sells it and plays the breaking after
 * a sale. OnOpen places the threshold marker and calls Fill, which draws the rest from
 * PiggyBankProxy. The purchase button starts a sale or, below the threshold, closes the window.
 * BuySucceed then takes over: it locks touches, runs timed steps held in mBreakScope, opens the
 * reward window and finally fills the view again.
 */
#include "shop/PiggyBankView.h"

#include "engine/GameObject.h"
#include "engine/render/Animator.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "framework/CommonUtils.h"
#include "shell/GameFacade.h"
#include "shell/NotiName.h"
#include "shop/OfferWindow.h"
#include "shop/PiggyBankProxy.h"
#include "shop/ShopManager.h"
#include "tables/TableHelper.h"
#include "tables/TableManager.h"
#include "ui/framework/I18N.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/WindowButtons.h"

namespace merrowin {
namespace {

// The reference is resolved at each call, so a text that is gone is skipped.
void SetText(const engine::WeakRef<engine::FontText>& text, const std::string& value) {
    if (engine::FontText* t = text.Get()) t->SetText(value);
}

void SetShown(const engine::WeakRef<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* o = object.Get()) o->SetActive(shown);
}

} // namespace

PiggyBankView::PiggyBankView() {
    uiType = UIType::PopUp;
}

PiggyBankView::~PiggyBankView() = default;

void PiggyBankView::OnBind() {
    bgMask = &Child<engine::Image>("bgMask");
    uiRoot = &Child("uiRoot");
    btnClose = &Child<engine::Image>("uiRoot/btnClose");
    btnPurchase = &Child<engine::Image>("uiRoot/btnPurchase");
    txtPrice = &Child<engine::FontText>("uiRoot/btnPurchase/txtPrice");
    shine = &Child("uiRoot/shine");
    txtContent = &Child<engine::FontText>("uiRoot/txtContent");
    engine::GameObject& piggy = Child("uiRoot/piggy");
    // An animator already on the object is kept; one is added only when there is none, so the
    // animator reference is set either way.
    animator = piggy.GetComponent<engine::Animator>() ? piggy.GetComponent<engine::Animator>()
                                                      : &piggy.AddComponent<engine::Animator>();
    piggySun = &Child("uiRoot/piggySun");
    fullObj = &Child("uiRoot/fullObj");
    coinEffect = &Child("uiRoot/coinEffect");
    discountText = &Child<engine::FontText>("uiRoot/discount/discountText");
    collectedRoot = &Child("uiRoot/collectedRoot");
    filledImage = &Child<engine::Slider>("uiRoot/collectedRoot/filledImage");
    txtCoinNum = &Child<engine::FontText>("uiRoot/collectedRoot/filledImage/txtCoinNum");
    middleRoot = &Child("uiRoot/collectedRoot/middleRoot");
    txtCoinHalfNum = &Child<engine::FontText>("uiRoot/collectedRoot/middleRoot/txtCoinHalfNum");
    txtCoinFullNum = &Child<engine::FontText>("uiRoot/collectedRoot/fullMark/txtCoinFullNum");
}

void PiggyBankView::OnUIDestroy() {
    // The waiting steps use this window, so they are cancelled before it goes. The lock is
    // released by hand because the step that would have released it no longer runs.
    mBreakScope.Cancel();
    mBreakLock.reset();
    UIWindowBase::OnUIDestroy();
}

void PiggyBankView::OnOpen() {
    UIWindowBase::OnOpen();
    const PiggyBankProxy* bank = PiggyBankProxy::Instance();
    engine::Slider* slider = filledImage.Get();
    engine::GameObject* marker = middleRoot.Get();
    // The capacity test guards the division below, as a missing setting gives a capacity of 0.
    if (bank && slider && marker && bank->GetCapacity() > 0) {
        const engine::RectTransform* bar = engine::RectTransform::Of(slider->GetGameObject().GetTransform());
        engine::RectTransform* mark = engine::RectTransform::Of(marker->GetTransform());
        if (bar && mark) {
            // Falls back to the size delta when the bar's rectangle has no width.
            const float w = bar->GetRect().width > 0.0f ? bar->GetRect().width : bar->SizeDelta().x;
            // The threshold's share of the bar, moved by half a width because the position counts
            // from the bar's middle. With a width of 600, a threshold of 1000 and a capacity of
            // 3000, x is 200 - 300 = -100.
            const float x = w * static_cast<float>(bank->GetCoinsLimitPurchasable()) /
                                static_cast<float>(bank->GetCapacity()) -
                            w / 2.0f;
            mark->SetAnchoredPosition({x, mark->AnchoredPosition().y});
        }
    }
    Fill();
}

// Changes nothing in the bank, so it can be called again whenever the bank has changed; BuySucceed
// relies on this after the break.
void PiggyBankView::Fill() {
    const PiggyBankProxy* bank = PiggyBankProxy::Instance();
    if (!bank) return;
    const int32_t coins = bank->GetCollectedCoinCount();
    const int32_t capacity = bank->GetCapacity();
    SetShown(collectedRoot, true);
    // A capacity of 0 shows an empty bar and avoids dividing by zero.
    if (engine::Slider* slider = filledImage.Get())
        slider->SetValue(capacity > 0 ? static_cast<float>(coins) / static_cast<float>(capacity) : 0.0f);
    SetText(txtCoinNum, std::to_string(coins));
    SetText(txtCoinFullNum, std::to_string(capacity));
    SetText(txtCoinHalfNum, std::to_string(bank->GetCoinsLimitPurchasable()));
    const Tab_Shopconfig* row = TableManager::GetShopconfigByID(bank->GetCurrentLevelShopId());
    // A missing row clears the text, so no discount of an earlier size stays on screen.
    SetText(discountText, row ? std::to_string(TableHelper::GetDiscount(*row)) + "%" : std::string());
    const bool purchasable = bank->IsPurchasable();
    // Below the threshold the button reads OK instead of a price, matching OnPurchaseButton, which
    // then just closes the window.
    SetText(txtPrice, purchasable && row ? ShopManager::Instance().GetProductPriceString(*row)
                                         : I18N::T("UI_COMMON_OK"));
    SetShown(shine, purchasable);
    const bool full = bank->IsFull();
    // Full is tested first because a full bank normally counts as purchasable too. With [1000,
    // 3000], 999 coins give RULE1, 1000 give RULE2 and 3000 give RULE3.
    SetText(txtContent, I18N::T(full          ? "UI_ACTIVITY_PIGGY_BANK_RULE3"
                                : purchasable ? "UI_ACTIVITY_PIGGY_BANK_RULE2"
                                              : "UI_ACTIVITY_PIGGY_BANK_RULE1"));
    SetShown(piggySun, full);
    SetShown(fullObj, full);
    // BuySucceed leaves the broken pose and the coin effect behind, so both are put back here.
    if (engine::Animator* a = animator.Get()) a->Play("anim_normal");
    SetShown(coinEffect, false);
}

void PiggyBankView::OnPurchaseButton() {
    const PiggyBankProxy* bank = PiggyBankProxy::Instance();
    // A missing bank is treated like one below the threshold: the press acts as a close.
    if (!bank || !bank->IsPurchasable()) {
        OnBackPressed();
        return;
    }
    // The routing pays the coins; the window only plays the break once it hears of the success.
    OfferWindow::Purchase(bank->GetCurrentLevelShopId(), "", [](const PaymentInfo&) {});
}

void PiggyBankView::OnBackPressed() {
    if (IsBreaking()) return; // the coins are on their way
    OfferWindow::CloseOverLoseScreen(*this);
}

void PiggyBankView::BuySucceed(const ItemList& reward) {
    // Steps still waiting from an earlier break are dropped, so two sets of steps never run side
    // by side.
    mBreakScope.Cancel();
    // Held until the reward step releases it, so touches cannot disturb the break.
    mBreakLock = std::make_unique<ScopedTouchLock>();
    SetShown(collectedRoot, false);
    if (engine::Animator* a = animator.Get()) a->Play("anim_full");
    mBreakScope.Add(CommonUtils::DelayExec(0.5f, [] {
        GameFacade::Instance().SendNotification(NotiName::PLAY_SOUND, std::string(BREAK_SOUND));
    }));
    mBreakScope.Add(CommonUtils::DelayExec(coinAppearDelay, [this] {
        engine::GameObject* effect = coinEffect.Get();
        if (!effect) return;
        effect->SetActive(true);
        engine::Transform& t = effect->GetTransform();
        // The coins grow from nothing to 1.23, dip to 1.06 and settle at full size, 0.39 seconds
        // in all.
        t.SetLocalScale(glm::vec3(0.0f));
        engine::Tweens::NewSequence(effect->Token())
            .Append(engine::Tweens::Scale(t, 1.23f, 0.25f))
            .Append(engine::Tweens::Scale(t, 1.06f, 0.1f))
            .Append(engine::Tweens::Scale(t, 1.0f, 0.04f));
    }));
    // The reward is captured by value, because the caller's list may be gone by the time this step
    // runs.
    mBreakScope.Add(CommonUtils::DelayExec(delayChapReward, [this, reward] {
        // Released before the reward window opens, so this lock does not block touches on it.
        mBreakLock.reset();
        // The reward window grants the coins as it opens: from here they are no longer owed.
        if (PiggyBankProxy* bank = PiggyBankProxy::Instance()) bank->ClearOwedCoins();
        // Opened after the debt is cleared, so the save that comes with the grant no longer
        // carries it.
        ShopManager::OpenRewardWindow(RewardDataWrapper(reward, false), PiggyBankProxy::REWARD_TAG);
        // Half a second after the reward window is opened, the view is drawn again from the bank's
        // current coins and size.
        mBreakScope.Add(CommonUtils::DelayExec(0.5f, [this] { Fill(); }));
    }));
}

void PiggyBankViewMediator::OnRegister() {
    PiggyBankView* view = ViewAs<PiggyBankView>();
    if (!view) return;
    // Both press targets are plain images, which is how OnBind fetches them.
    BindPress<UIWindowBase>(*view, view->btnClose.Get(), &UIWindowBase::OnBackPressed);
    BindPress(*view, view->btnPurchase.Get(), &PiggyBankView::OnPurchaseButton);
}

} // namespace merrowin
