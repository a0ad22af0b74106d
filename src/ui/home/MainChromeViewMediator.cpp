/*
 * Passes three notifications on to the tab bar: a change request selects the tab it carries, the
 * other two redraw the red points. While the bar is inactive in the hierarchy they are dropped,
 * not queued.
 */
#include "ui/home/MainChromeViewMediator.h"

#include "engine/GameObject.h"
#include "shell/NotiName.h"
#include "ui/home/MainChromeView.h"

#include <any>

namespace merrowin {

MainChromeViewMediator::MainChromeViewMediator(MainChromeView& window) : engine::Mediator(NAME, &window) {}

std::vector<std::string> MainChromeViewMediator::ListNotificationInterests() const {
    return {NotiName::UPDATE_CHROME_RED_POINT, NotiName::LEADERBOARD_NEW_WEEKLY_START,
            NotiName::CHANGE_CHROME_VIEW};
}

void MainChromeViewMediator::HandleNotification(const engine::INotification& notification) {
    engine::Mediator::HandleNotification(notification);
    MainChromeView* bar = ViewAs<MainChromeView>();
    if (!bar || !bar->GetGameObject().ActiveInHierarchy()) return;
    const std::string& name = notification.GetName();
    if (name == NotiName::CHANGE_CHROME_VIEW) {
        // The pointer form of any_cast gives null for a body of another type, so such a request is
        // ignored.
        if (const auto* tab = std::any_cast<ChromeType>(&notification.GetBody())) bar->OnSelect(*tab);
    } else {
        bar->ShowRedPoint();
    }
}

} // namespace merrowin
