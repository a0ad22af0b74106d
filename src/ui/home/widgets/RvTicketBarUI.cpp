/*
 * Shows the ticket count and leads to the shop. Becoming active writes the count and starts a
 * timer that rewrites it; DisableUpdateShow ends the timer, on deactivation or when called from
 * outside, and the next activation starts it again.
 */
#include "ui/home/widgets/RvTicketBarUI.h"

#include "engine/GameObject.h"
#include "engine/Reactive.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "features/daily/WatchRvView.h"
#include "features/events/HiddenTreasureBuy.h"
#include "framework/VantorelAPIExtension.h"
#include "shell/GameFacade.h"
#include "shell/NotiName.h"
#include "shell/UserProxy.h"
#include "shop/ShopView.h"
#include "ui/framework/UIManager.h"
#include "ui/home/ChromeType.h"
#include "ui/home/MainChromeView.h"

#include <string>

namespace merrowin {

void RvTicketBarUI::OnBind() {
    addBtn = &Child<engine::Button>("addBtn");
    txtCount = &Child<engine::FontText>("txtCount");
    VantorelAPIExtension::OnPointerWithSoundClickAsObservable(addBtn.Get())
        .Subscribe([this](const engine::Unit&) { ToAddPower(); })
        .AddTo(*this);
    // Bound after it became active: what becoming active does, now.
    if (GetGameObject().ActiveInHierarchy()) Shown();
}

void RvTicketBarUI::OnEnable() {
    if (IsBound()) Shown();
}

// The direct update fills in the count without waiting a second for the first tick.
void RvTicketBarUI::Shown() {
    UpdateShow();
    mTimerDisposal = engine::Interval(1.0f).Subscribe([this](const std::int64_t&) { UpdateShow(); });
}

void RvTicketBarUI::UpdateShow() {
    const UserProxy* user = UserProxy::Instance();
    if (engine::TextGraphic* text = txtCount.Get(); text && user)
        text->SetText(std::to_string(user->RvTicketItemNum()));
}

void RvTicketBarUI::DisableUpdateShow() {
    mTimerDisposal.Dispose();
    mTimerDisposal = {};
}

void RvTicketBarUI::ToAddPower() {
    UIManager& ui = UIManager::Instance();
    GameFacade& facade = GameFacade::Instance();
    // With the main chrome open and no HiddenTreasureBuy over it, the shop is a page to switch to,
    // and WatchRvView is closed to uncover it. Otherwise the shop opens as a window of its own.
    if (ui.GetUI<MainChromeView>() && !ui.GetUI<HiddenTreasureBuy>()) {
        facade.SendNotification(NotiName::CHANGE_CHROME_VIEW, ChromeType::Shop);
        ui.CloseUIWindow<WatchRvView>(false);
    } else if (ShopView* shop = ui.OpenUIWindow<ShopView>({}, false)) {
        shop->Refresh({});
    }
    // Sent last on either path, once the shop has been asked for, since it sets the position
    // within it.
    facade.SendNotification(NotiName::UPDATE_SHOP_POS, 0.0f);
}

} // namespace merrowin
