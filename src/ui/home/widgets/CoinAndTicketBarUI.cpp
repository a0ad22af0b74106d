/*
 * Shows an amount of coins or power and leads its add button to the matching window. OnBind and
 * OnEnable can come in either order, and both end in Shown, which refreshes the number and the
 * button. Coins still to be flown in are held back from the number.
 */
#include "ui/home/widgets/CoinAndTicketBarUI.h"

#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/VantorelAPIExtension.h"
#include "shell/GameFacade.h"
#include "shell/NotiName.h"
#include "shell/UserProxy.h"
#include "shop/PowerInfoView.h"
#include "shop/ShopView.h"
#include "ui/framework/UIAnimationHelper.h"
#include "ui/framework/UIManager.h"
#include "ui/home/ChromeType.h"
#include "ui/home/MainChromeView.h"

namespace merrowin {

void CoinAndTicketBarUI::OnBind() {
    addCoinBtn = &Child<engine::Button>("addCoinBtn");
    coinNum = &Child<engine::FontText>("coinNum");
    coinImgTransform = &Child("icon");
    // The subscription is tied to this component because its handler captures `this`.
    VantorelAPIExtension::OnPointerWithSoundClickAsObservable(addCoinBtn.Get())
        .Subscribe([this](const engine::Unit&) { ToAddCoin(); })
        .AddTo(*this);
    // Bound after it became active: what becoming active does, now.
    if (GetGameObject().ActiveInHierarchy()) Shown();
}

void CoinAndTicketBarUI::OnEnable() {
    // Before binding, the child references are not set; OnBind then makes up for the skipped call.
    if (IsBound()) Shown();
}

void CoinAndTicketBarUI::Shown() {
    UpdateCoins();
    JustShowInfo(justShowInfo);
}

int64_t CoinAndTicketBarUI::ShownValue(const UserProxy& user, ItemType type) {
    if (type == ItemType::Power) return user.PowerItemNum();
    // Coins in the pool already belong to the balance but are not shown yet. With 500 coins, 30 in
    // the pool and a third winFlyCoins entry of 20, the bar shows 450. A list shorter than three
    // entries takes nothing off.
    int64_t value = static_cast<int64_t>(user.Coins()) - user.CoinInPool();
    // [need, item id, count] of the box whose coins the home page has still to fly.
    if (!user.winFlyCoins.empty()) value -= user.winFlyCoins.size() >= 3 ? user.winFlyCoins[2] : 0;
    return value;
}

void CoinAndTicketBarUI::UpdateCoins() {
    const UserProxy* user = UserProxy::Instance();
    engine::TextGraphic* text = coinNum.Get();
    if (!user || !text) return;
    text->SetText(UIAnimationHelper::WithSeparators(ShownValue(*user, itemType)));
}

void CoinAndTicketBarUI::JustShowInfo(bool flag) {
    // The flag is stored so that Shown can apply it again each time the bar is enabled.
    justShowInfo = flag;
    if (engine::Button* button = addCoinBtn.Get()) button->GetGameObject().SetActive(!flag);
}

void CoinAndTicketBarUI::ToAddCoin() {
    UIManager& ui = UIManager::Instance();
    if (itemType == ItemType::Power) {
        ui.OpenUIWindow<PowerInfoView>({}, true);
    } else if (ui.GetUI<MainChromeView>()) {
        GameFacade::Instance().SendNotification(NotiName::CHANGE_CHROME_VIEW, ChromeType::Shop);
    } else {
        ui.OpenUIWindow<ShopView>({}, false);
    }
}

} // namespace merrowin
