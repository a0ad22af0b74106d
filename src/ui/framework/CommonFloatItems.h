#pragma once

#include "engine/Lifetime.h"
#include "engine/Mediator.h"
#include "engine/ui/UIView.h"

#include <cstdint>
#include <glm/vec2.hpp>
#include <memory>
#include <vector>

namespace merrowin {

class CommonItem1;

// The body of "show.item.float.up": items granted outside the reward window, floated up from a point.
struct CommonFloatItemsVo {
    std::vector<std::vector<int32_t>> rewards; // [item id, count] each, in display order
    glm::vec2 screenPos{0.0f};                 // screen pixels
};

// The item cells a floating-items overlay reuses: idle ones first, then copies of its model cell.
namespace FloatCells {
// Every cell under `root` (inactive ones included) joins `idle`, hidden.
void CollectIdle(engine::GameObject& root, std::vector<engine::WeakRef<CommonItem1>>& idle);
// The first idle cell still alive, else a copy of `model` under `parent` (scale 1, at 0, not turned).
CommonItem1& Take(std::vector<engine::WeakRef<CommonItem1>>& idle, CommonItem1& model,
                  engine::GameObject& parent);
// A cell whose float ended leaves `floating` for `idle`; false when it was not in flight.
bool Finish(CommonItem1& item, std::vector<engine::WeakRef<CommonItem1>>& floating,
            std::vector<engine::WeakRef<CommonItem1>>& idle);
} // namespace FloatCells

// A row of item widgets that rise from a screen point and fade out, one after another. Binds
// "contentRoot" and the item layout "contentRoot/instanceItem" of its layout.
class CommonFloatItems final : public engine::UIView {
public:
    static constexpr const char* PREFAB_PATH =
        "Assets/Game/GameRes/Prefabs/UI/Common/prefab_float_rewards.prefab";

    std::vector<engine::WeakRef<CommonItem1>> mItemList; // idle, reused first in first out
    engine::WeakRef<engine::GameObject> contentRoot;
    engine::WeakRef<CommonItem1> instanceItem;
    float floatHeight = 30.0f;
    float offsetX = 50.0f;
    std::vector<engine::WeakRef<CommonItem1>> mFloatingItems;

    // Every item widget under the content root becomes idle.
    void CollectIdleItems();
    void ShowFloat(const std::vector<std::vector<int32_t>>& items, glm::vec2 screenPos);
    // Stops every float at once, starts still waiting included; the widgets are idle again.
    void Hide();
    CommonItem1& GetNewItem();

    std::unique_ptr<Component> Clone() const override;
    void OnAfterClone(const engine::CloneMap& map) override;

protected:
    void OnBind() override;

private:
    void Finish(CommonItem1& item);
    // The starts and tweens of the floats showing now.
    engine::LifetimeScope mFloats;
};

// App-wide: floats the items of "show.item.float.up", and hides them when a window opens.
class CommonFloatItemsMediator : public engine::Mediator {
public:
    static constexpr const char* NAME = "CommonFloatItemsMediator";
    CommonFloatItemsMediator() : engine::Mediator(NAME) {}

    std::vector<std::string> ListNotificationInterests() const override;
    void HandleNotification(const engine::INotification& notification) override;

    CommonFloatItems* Widget() const { return mCommonFloatItems.Get(); }

private:
    engine::WeakRef<CommonFloatItems> mCommonFloatItems;
};

} // namespace merrowin
