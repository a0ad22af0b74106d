/*
 * Wires the button and the countdown label, then leaves the refresh to ShowActivity, which gets
 * the flower craze's proxy each time.
 */
#include "ui/home/icons/GameWinFlowerCrazeIcon.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "features/events/FlowerCrazeProxy.h"

namespace merrowin {

void GameWinFlowerCrazeIcon::OnBind() {
    btnFlowerCraze = &Child<engine::Button>("btnFlowerCraze");
    BindTap(*btnFlowerCraze.Get());
    BindTimer(Child<engine::FontText>(TIMER_PATH));
    AfterBind();
}

void GameWinFlowerCrazeIcon::UpdateShow() {
    ShowActivity(FlowerCrazeProxy::Instance());
}

} // namespace merrowin
