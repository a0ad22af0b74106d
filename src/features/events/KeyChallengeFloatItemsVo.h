#pragma once

#include "engine/Mediator.h"

#include <cstdint>
#include <glm/vec2.hpp>
#include <string>
#include <vector>

namespace merrowin {

// The body of "key_challenge_show.item.float.up": the rewards a key-challenge task paid, and the screen
// point they rise from.
struct KeyChallengeFloatItemsVo {
    std::vector<std::vector<int32_t>> rewards; // [item id, count] each, in display order
    glm::vec2 screenPos{0.0f};                 // screen pixels

    KeyChallengeFloatItemsVo() = default;
    KeyChallengeFloatItemsVo(std::vector<std::vector<int32_t>> items, glm::vec2 pos)
        : rewards(std::move(items)), screenPos(pos) {}
};

// Shows the key challenge's reward floats; registered by the home page's key-challenge icon when it is
// made. Until the key challenge has a float overlay of its own, the rewards rise on the app-wide one.
class UIKeyChallengeFloatItemsMediator : public engine::Mediator {
public:
    static constexpr const char* NAME = "UIKeyChallengeFloatItemsMediator";
    UIKeyChallengeFloatItemsMediator() : engine::Mediator(NAME) {}

    std::vector<std::string> ListNotificationInterests() const override;
    void HandleNotification(const engine::INotification& notification) override;
};

} // namespace merrowin
