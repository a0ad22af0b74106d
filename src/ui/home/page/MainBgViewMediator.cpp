/*
 * Turns three notifications into actions of the background view. A closed window's name decides
 * whether the mask fades or only art and logo return; a start position launches a star or coin
 * flight towards the home page's counters. When the counter to fly to cannot be found, the flight
 * is skipped and the display is notified at once.
 */
#include "ui/home/page/MainBgViewMediator.h"

#include "engine/GameObject.h"
#include "shell/GameFacade.h"
#include "shell/NotiName.h"
#include "shell/UserProxy.h"
#include "ui/framework/UIManager.h"
#include "ui/home/page/HomePageUI.h"
#include "ui/home/page/HomePageUIMediator.h"
#include "ui/home/page/MainBgView.h"
#include "ui/home/widgets/CoinAndTicketBarUI.h"
#include "ui/home/widgets/StarBarUI.h"

#include <any>
#include <memory>

namespace merrowin {
namespace {

HomePageUI* HomePage() {
    // Null covers an unregistered mediator, one of another type, and one without a page, so
    // callers need a single check.
    auto* mediator =
        dynamic_cast<HomePageUIMediator*>(GameFacade::Instance().RetrieveMediator(HomePageUIMediator::NAME));
    return mediator ? mediator->homePage() : nullptr;
}

} // namespace

MainBgViewMediator::MainBgViewMediator(MainBgView& window) : engine::Mediator(NAME, &window) {}

MainBgView* MainBgViewMediator::mainBgView() const {
    return ViewAs<MainBgView>();
}

std::vector<std::string> MainBgViewMediator::ListNotificationInterests() const {
    // HandleNotification gets only the names listed here, so a new branch there needs its name
    // added.
    return {NotiName::CLOSED_UI, NotiName::START_FLY_WIN_STAR, NotiName::START_BONUS_GOLD_FLY};
}

void MainBgViewMediator::HandleNotification(const engine::INotification& notification) {
    engine::Mediator::HandleNotification(notification);
    MainBgView* view = mainBgView();
    // An inactive background ignores all three notifications, so the coin pool is not touched in
    // that case.
    if (!view || !view->GetGameObject().ActiveInHierarchy()) return;
    const std::string& name = notification.GetName();
    if (name == NotiName::CLOSED_UI) {
        // The pointer form of any_cast gives null for a body of another type instead of throwing.
        const auto* closed = std::any_cast<std::string>(&notification.GetBody());
        if (!closed) return;
        if (*closed == "Vantorel.UI.GameWinPorvantaUI" || *closed == "Vantorel.UI.GameWinBonusUI" ||
            *closed == "Vantorel.UI.DecorateUnlockView")
            view->DoMaskFade(*closed);
        else if (*closed == "Vantorel.UI.GameWinDecorateUI" &&
                 !UIManager::Instance().GetUI("Vantorel.UI.DecorateUnlockView"))
            view->DoMaskFade(*closed);
        else if (*closed == "Vantorel.UI.DecorateEndView")
            view->SetShowWhenCloseUI(*closed);
        return;
    }
    const auto* start = std::any_cast<glm::vec3>(&notification.GetBody());
    if (!start) return;
    if (name == NotiName::START_FLY_WIN_STAR)
        StartFlyWinStar(*start);
    else if (name == NotiName::START_BONUS_GOLD_FLY)
        StartBonusGoldFly(*start);
}

void MainBgViewMediator::StartFlyWinStar(const glm::vec3& start) {
    MainBgView* view = mainBgView();
    const HomePageUI* page = HomePage();
    const StarBarUI* stars = page ? page->starBarUI.Get() : nullptr;
    // Without a home page there is no counter to fly to: the count is shown as it is.
    if (!view || !stars) {
        SendNotification(NotiName::UPDATE_STAR_BAR);
        return;
    }
    auto lock = std::make_shared<ScopedTouchLock>();
    // The view holds its own lock during the flight, so this one must be released as well before
    // touches are free. It goes just before the star bar is told to update.
    view->FlyWinStar(start, stars->WorldPos(), [this, lock]() mutable {
        lock.reset();
        SendNotification(NotiName::UPDATE_STAR_BAR);
    });
}

void MainBgViewMediator::StartBonusGoldFly(const glm::vec3& start) {
    UserProxy* user = UserProxy::Instance();
    MainBgView* view = mainBgView();
    // An empty pool ends here without a flight or a notification.
    if (!user || !view || user->CoinInPool() <= 0) return;
    const HomePageUI* page = HomePage();
    const CoinAndTicketBarUI* coins = page ? page->barUI.Get() : nullptr;
    const engine::GameObject* target = coins ? coins->coinImgTransform.Get() : nullptr;
    if (!target) {
        // No home page to fly to: the coins are in the balance at once, and nothing waits for them.
        user->DelCoinsToPool(user->CoinInPool());
        SendNotification(NotiName::UPDATE_COIN_VIEW);
        return;
    }
    auto lock = std::make_shared<ScopedTouchLock>();
    // The whole pool is handed over but not emptied here: each landing removes its share. The
    // target position is read once, at launch. The callback keeps the lock alive until the last
    // landing.
    view->FlyBonusCoins(start, target->GetTransform().Position(), user->CoinInPool(),
                        [lock]() mutable { lock.reset(); });
}

} // namespace merrowin
