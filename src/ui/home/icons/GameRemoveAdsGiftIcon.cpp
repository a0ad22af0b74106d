/*
 * Binds the gift's button and timer and leaves visibility and countdown to ShowActivity, which
 * gets the gift's proxy on each update.
 */
#include "ui/home/icons/GameRemoveAdsGiftIcon.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "shop/GiftRemoveAdsProxy.h"

namespace merrowin {

void GameRemoveAdsGiftIcon::OnBind() {
    btnGift = &Child<engine::Button>("btnGift");
    BindTap(*btnGift.Get());
    BindTimer(Child<engine::FontText>(TIMER_PATH));
    AfterBind();
}

void GameRemoveAdsGiftIcon::UpdateShow() {
    ShowActivity(GiftRemoveAdsProxy::Instance());
}

} // namespace merrowin
