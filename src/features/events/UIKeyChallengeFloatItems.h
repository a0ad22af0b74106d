#pragma once

#include "engine/Lifetime.h"
#include "engine/Mediator.h"
#include "engine/ui/UIView.h"
#include "framework/AnimationParam.h"

#include <cstdint>
#include <glm/vec2.hpp>
#include <memory>
#include <string>
#include <vector>

namespace merrowin {

class CommonItem1;

// The body of "key_challenge_show.item.float.up": the rewards a key-challenge task just paid, and the
// screen point they rise from.
struct KeyChallengeFloatItemsVo {
    KeyChallengeFloatItemsVo() = default;
    KeyChallengeFloatItemsVo(std::vector<std::vector<int32_t>> inRewards, glm::vec2 inScreenPos)
        : rewards(std::move(inRewards)), screenPos(inScreenPos) {}
    std::vector<std::vector<int32_t>> rewards; // [item id, count] each
    glm::vec2 screenPos{0.0f};                 // screen pixels
};

// The key challenge's own floating rewards: one item cell per reward, each appearing `itemDelay` after
// the one before, rising `floatHeight` and fading out after a further `delay`. Binds "contentRoot" and
// the cell "contentRoot/instanceItem" (a cell with a canvas group) of its layout.
class UIKeyChallengeFloatItems final : public engine::UIView {
public:
    static constexpr const char* PREFAB_PATH =
        "Assets/Game/GameRes/Prefabs/UI/KeyChallenge/prefab_keychallenge_float_rewards.prefab";

    engine::WeakRef<engine::GameObject> contentRoot;
    engine::WeakRef<CommonItem1> instanceItem;
    AnimationParamXY animationParam{{}, {}, 1.0f};
    float itemDelay = 0.75f;
    float floatHeight = 30.0f;
    float delay = 0.25f;
    float offsetX = 50.0f;
    std::vector<engine::WeakRef<CommonItem1>> mItemList;      // idle cells, reused in order
    std::vector<engine::WeakRef<CommonItem1>> mFloatingItems; // cells in flight

    // Every cell under the content root becomes idle and hidden.
    void CollectIdleItems();
    void ShowFloat(const std::vector<std::vector<int32_t>>& items, glm::vec2 screenPos);
    // Stops every float, the starts still waiting included: each cell is idle again, once.
    void Hide();

    std::unique_ptr<Component> Clone() const override;
    void OnAfterClone(const engine::CloneMap& map) override;

protected:
    void OnBind() override;

private:
    void Finish(CommonItem1& item);
    // The starts, rises and fades of the cells in flight.
    engine::LifetimeScope mFloats;
};

// Floats the rewards of "key_challenge_show.item.float.up" on the TopBar layer, the overlay made on
// first use; any window that opens hides them. Registered once, by the key challenge's home icon.
class UIKeyChallengeFloatItemsMediator final : public engine::Mediator {
public:
    static constexpr const char* NAME = "UIKeyChallengeFloatItemsMediator";
    UIKeyChallengeFloatItemsMediator() : engine::Mediator(NAME) {}

    // Registers the mediator with the game's facade unless it is there already.
    static void Register();

    std::vector<std::string> ListNotificationInterests() const override;
    void HandleNotification(const engine::INotification& notification) override;

    UIKeyChallengeFloatItems* Overlay() const { return mKeychallengeFloatItems.Get(); }

private:
    engine::WeakRef<UIKeyChallengeFloatItems> mKeychallengeFloatItems;
};

} // namespace merrowin
