#pragma once

#include "engine/Mediator.h"

#include <string>
#include <vector>

namespace merrowin {

class MainChromeView;

// Switches the tab bar's tab on request and refreshes its red points, while the bar is shown.
class MainChromeViewMediator final : public engine::Mediator {
public:
    static constexpr const char* NAME = "MainChromeViewMediator";

    explicit MainChromeViewMediator(MainChromeView& window);

    std::vector<std::string> ListNotificationInterests() const override;
    void HandleNotification(const engine::INotification& notification) override;
};

} // namespace merrowin
