#pragma once

#include "engine/Mediator.h"
#include "shell/RewardDataWrapper.h"
#include "ui/framework/UIWindowBase.h"

#include <cstdint>
#include <vector>

namespace merrowin {

class CommonItem1;

namespace engine {
class Button;
class FontText;
} // namespace engine

// The one-time limited gift: its items in one row of four, or two rows for five to eight.
class LimitGiftView final : public UIWindowBase {
public:
    static constexpr const char* CLASS_NAME = "Vantorel.UI.LimitGiftView";
    static constexpr const char* PREFAB_PATH = "Assets/Game/GameRes/Prefabs/UI/Shop/LimitGiftView.prefab";
    static constexpr const char* REWARD_TAG = "prefab_limit_gift_view";

    LimitGiftView() { uiType = UIType::PopUp; }

    engine::WeakRef<engine::Button> btnClose, btnPurchaseAll;
    engine::WeakRef<engine::FontText> txtPriceAll, txtTimer, txtDiscountOff;
    engine::WeakRef<engine::GameObject> group4List, group8ListOne, group8ListTwo, onlyOnceTag;
    std::vector<CommonItem1*> group4Items, group8OneItems, group8TwoItems;
    int32_t limitGift = 107001;

    void OnOpen() override;
    // Widget k shows entry index + k up to maxIndex and while there is one; the others are hidden.
    static void SetRewards(const ItemList& items, size_t index, size_t maxIndex,
                           const std::vector<CommonItem1*>& commonItemList);
    void UpdateTimer();
    void OnBuyPressed();
    void OnClosePressed();

protected:
    void OnBind() override;
};

class LimitGiftViewMediator final : public engine::Mediator {
public:
    static constexpr const char* NAME = "LimitGiftViewMediator";
    explicit LimitGiftViewMediator(LimitGiftView& view) : engine::Mediator(NAME, &view) {}

    std::vector<std::string> ListNotificationInterests() const override;
    void HandleNotification(const engine::INotification& notification) override;
    void OnRegister() override;
};

} // namespace merrowin
