#pragma once

#include <glm/vec2.hpp>
#include <string>
#include <vector>

namespace merrowin {

// The body of "show.item.bubbles.up" / "show.item.bubbles.down": a bubble of items (or a tip) above or
// below a screen point. Shown by the bubble mediator once the shared bubbles are built.
struct CommonBubbleItemsVo {
    std::vector<std::vector<int32_t>> items;
    std::string tips;
    glm::vec2 screenPos{0.0f};
    bool autoDismiss = true;
    float autoDismissTime = 2.0f;
    bool checkTouch = false;

    CommonBubbleItemsVo(std::vector<std::vector<int32_t>> rewardItems, glm::vec2 pos, bool dismiss,
                        float dismissTime)
        : items(std::move(rewardItems)), screenPos(pos), autoDismiss(dismiss), autoDismissTime(dismissTime) {}
    CommonBubbleItemsVo(std::string tip, glm::vec2 pos, bool dismiss, float dismissTime, bool touch)
        : tips(std::move(tip)), screenPos(pos), autoDismiss(dismiss), autoDismissTime(dismissTime),
          checkTouch(touch) {}
};

} // namespace merrowin
