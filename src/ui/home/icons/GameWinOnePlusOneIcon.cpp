/*
 * Connects the button and the countdown, then hands the offer's proxy to ShowActivity on each
 * refresh; with no red point, its result goes unused.
 */
#include "ui/home/icons/GameWinOnePlusOneIcon.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "shop/OnePlusOneActivityProxy.h"

namespace merrowin {

void GameWinOnePlusOneIcon::OnBind() {
    btnOnePlusOne = &Child<engine::Button>("btnOnePlusOne");
    BindTap(*btnOnePlusOne.Get());
    BindTimer(Child<engine::FontText>(TIMER_PATH));
    AfterBind();
}

void GameWinOnePlusOneIcon::UpdateShow() {
    ShowActivity(OnePlusOneActivityProxy::Instance());
}

} // namespace merrowin
