#pragma once

#include "engine/Mediator.h"

#include <glm/vec3.hpp>
#include <string>
#include <vector>

namespace merrowin {

class MainBgView;

// The background's side of the way home: a closed win window fades it and brings the tab bar back,
// and the two reward flights land in the home page's counters.
class MainBgViewMediator final : public engine::Mediator {
public:
    static constexpr const char* NAME = "MainBgViewMediator";

    explicit MainBgViewMediator(MainBgView& window);

    MainBgView* mainBgView() const;

    std::vector<std::string> ListNotificationInterests() const override;
    void HandleNotification(const engine::INotification& notification) override;

    void StartFlyWinStar(const glm::vec3& start);
    void StartBonusGoldFly(const glm::vec3& start);
};

} // namespace merrowin
