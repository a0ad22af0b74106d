/*
 * Relays the key challenge's reward float to the app-wide one, repacking its rewards and screen
 * point.
 */
#include "features/events/KeyChallengeFloatItemsVo.h"

#include "engine/Notification.h"
#include "shell/NotiName.h"
#include "ui/framework/CommonFloatItems.h"

#include <any>

namespace merrowin {

std::vector<std::string> UIKeyChallengeFloatItemsMediator::ListNotificationInterests() const {
    return {NotiName::KEY_CHALLENGE_SHOW_ITEM_FLOAT_UP};
}

void UIKeyChallengeFloatItemsMediator::HandleNotification(const engine::INotification& notification) {
    // The pointer form of any_cast gives null for a body of another type, which is then ignored
    // without throwing.
    const auto* vo = std::any_cast<KeyChallengeFloatItemsVo>(&notification.GetBody());
    if (!vo) return;
    SendNotification(NotiName::SHOW_ITEM_FLOAT_UP, CommonFloatItemsVo{vo->rewards, vo->screenPos});
}

} // namespace merrowin
