/*
 * Shows either the heart count with its countdown or the time left of unlimited hearts. UpdateShow
 * rewrites the texts on each call, but has StateChanged redo the icon, count and add button only
 * when the free or full state differs from the one remembered in mIsFree and mPowerFull.
 */
#include "ui/home/widgets/PowerBarUI.h"

#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/AssetLoader.h"
#include "framework/TimeTool.h"
#include "framework/VantorelAPIExtension.h"
#include "shell/PowerProxy.h"
#include "shell/UserProxy.h"
#include "shop/PowerInfoView.h"
#include "ui/framework/I18N.h"
#include "ui/framework/UIAnimationHelper.h"
#include "ui/framework/UIManager.h"

namespace merrowin {

void PowerBarUI::OnBind() {
    addBtn = &Child<engine::Button>("addBtn");
    txtCount = &Child<engine::FontText>("powerIcon/txtCount");
    txtHeartCd = &Child<engine::FontText>("txtHeartCd");
    powerIcon = &Child<engine::Image>("powerIcon");
    VantorelAPIExtension::OnPointerWithSoundClickAsObservable(addBtn.Get())
        .Subscribe([this](const engine::Unit&) { ToAddPower(); })
        .AddTo(*this);
    // Bound after it became active: what becoming active does, now.
    if (GetGameObject().ActiveInHierarchy()) Shown();
}

// Activation can come before binding, when the references are still empty; OnBind then calls Shown
// itself.
void PowerBarUI::OnEnable() {
    if (IsBound()) Shown();
}

// StateChanged is called outright at the end because UpdateShow skips it when the state matches
// the remembered one, and the look must be set even then.
void PowerBarUI::Shown() {
    const PowerProxy* power = PowerProxy::Instance();
    mIsFree = power && power->IsPowerFree();
    UpdateShow();
    StateChanged(mIsFree);
}

void PowerBarUI::UpdateShow() {
    const PowerProxy* power = PowerProxy::Instance();
    const UserProxy* user = UserProxy::Instance();
    if (!power || !user) return;
    const bool isFree = power->IsPowerFree();
    const bool full = power->IsFull();
    if (isFree) {
        if (engine::TextGraphic* text = txtHeartCd.Get())
            text->SetText(TimeTool::FormatDHorHMorMS(power->GetRemainingFreeSeconds()));
    } else {
        if (engine::TextGraphic* text = txtCount.Get())
            text->SetText(UIAnimationHelper::WithSeparators(user->PowerItemNum()));
        // The cast comes before the multiplication, so the milliseconds are worked out in 64 bits:
        // 90 seconds become 90000.
        if (engine::TextGraphic* text = txtHeartCd.Get())
            text->SetText(
                full ? I18N::T("UI_HEARTS_FULL")
                     : TimeTool::FormatMS2MS(static_cast<int64_t>(power->GetRemainingSeconds()) * 1000));
    }
    // The comparison needs the values of the last update, so both fields are overwritten only
    // after it.
    if (isFree != mIsFree || full != mPowerFull) StateChanged(isFree);
    mPowerFull = full;
    mIsFree = isFree;
}

void PowerBarUI::StateChanged(bool isFree) {
    if (engine::Image* icon = powerIcon.Get())
        icon->SetSprite(AssetLoader::LoadSprite(isFree ? "ui_bar_power_free" : "ui_bar_power"));
    if (engine::TextGraphic* text = txtCount.Get()) text->GetGameObject().SetActive(!isFree);
    const PowerProxy* power = PowerProxy::Instance();
    // UpdateShow calls this before it stores the new full state, so the proxy is asked afresh; the
    // remembered value serves only when there is no proxy.
    const bool full = power ? power->IsFull() : mPowerFull;
    if (engine::Button* button = addBtn.Get())
        button->GetGameObject().SetActive(!isFree && !full && showAddBtn);
}

void PowerBarUI::ToAddPower() {
    UIManager::Instance().OpenUIWindow<PowerInfoView>({}, true);
}

} // namespace merrowin
