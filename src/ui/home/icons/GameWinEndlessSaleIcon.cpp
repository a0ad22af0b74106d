/*
 * Passes the endless sale's proxy to ShowActivity on each refresh and sets the red point from the
 * activity it returns.
 */
#include "ui/home/icons/GameWinEndlessSaleIcon.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "shop/EndlessSaleProxy.h"

namespace merrowin {

void GameWinEndlessSaleIcon::OnBind() {
    btnEndlessSale = &Child<engine::Button>("btnEndlessSale");
    BindTap(*btnEndlessSale.Get());
    BindTimer(Child<engine::FontText>(TIMER_PATH));
    redPoint = &Child("redPoint");
    AfterBind();
}

void GameWinEndlessSaleIcon::UpdateShow() {
    // A null result leaves the red point untouched.
    if (ActivityProxyCore* sale = ShowActivity(EndlessSaleProxy::Instance()))
        SetObjectActive(redPoint, sale->ShowRedPoint());
}

} // namespace merrowin
