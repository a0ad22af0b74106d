/*
 * Refreshes through ShowActivity with the pick-one gift's proxy and then sets the red point from
 * the activity it returns.
 */
#include "ui/home/icons/GameWinPickOneIcon.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "shop/PickOneActivityProxy.h"

namespace merrowin {

void GameWinPickOneIcon::OnBind() {
    btnPickOne = &Child<engine::Button>("btnPickOne");
    BindTap(*btnPickOne.Get());
    BindTimer(Child<engine::FontText>(TIMER_PATH));
    pickOneRedPoint = &Child("pickOneRedPoint");
    AfterBind();
}

void GameWinPickOneIcon::UpdatePickOneActivity() {
    // On a null result the red point keeps its last state.
    if (ActivityProxyCore* gift = ShowActivity(PickOneActivityProxy::Instance()))
        SetObjectActive(pickOneRedPoint, gift->ShowRedPoint());
}

} // namespace merrowin
