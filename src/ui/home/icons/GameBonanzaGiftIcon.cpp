/*
 * Binds a gift icon's button and timer label, finishing with AfterBind, and hands the bonanza
 * proxy to ShowActivity on each display update.
 */
#include "ui/home/icons/GameBonanzaGiftIcon.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "shop/BonanzaGiftProxy.h"

namespace merrowin {

void GameBonanzaGiftIcon::OnBind() {
    btnGift = &Child<engine::Button>("btnGift");
    BindTap(*btnGift.Get());
    BindTimer(Child<engine::FontText>(TIMER_PATH));
    AfterBind();
}

void GameBonanzaGiftIcon::UpdateShow() {
    ShowActivity(BonanzaGiftProxy::Instance());
}

} // namespace merrowin
