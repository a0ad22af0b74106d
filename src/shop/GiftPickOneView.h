#pragma once

#include "engine/Component.h"
#include "engine/Mediator.h"
#include "engine/ui/UIView.h"
#include "shell/RewardDataWrapper.h"
#include "ui/framework/UIWindowBase.h"

#include <cstdint>
#include <string>
#include <vector>

namespace merrowin {

class CommonItem1;

namespace engine {
class Button;
class FontText;
class HorizontalLayoutGroup;
} // namespace engine

// Two item widgets side by side in a pack of the pick-one gift; the second may be absent.
class GiftPickOneItemPair final : public engine::UIView {
public:
    engine::WeakRef<engine::HorizontalLayoutGroup> horizontalLayoutGroup;
    CommonItem1* commonItem1 = nullptr;
    CommonItem1* commonItem2 = nullptr;

    // One entry, or two when item2 holds one; the count text sits further left for timed items.
    void SetItems(const std::vector<int32_t>& item1, const std::vector<int32_t>* item2, float twoSizeX = 0);
    void SetForIcon(const std::vector<int32_t>& item1, const std::string& iconName);

    std::unique_ptr<Component> Clone() const override { return std::make_unique<GiftPickOneItemPair>(*this); }

protected:
    void OnBind() override;
};

// The items of one pack: the coin amount on its own pair, the other entries dealt over the pairs.
class GiftPickItemsPosController final : public engine::UIView {
public:
    std::vector<GiftPickOneItemPair*> itemPairs; // without the coin pair
    GiftPickOneItemPair* coinItemPair = nullptr;
    float twoWidth = 0;

    // Coins to the coin pair (with `iconSpriteName`), remove-ads left out, the rest dealt round-robin
    // over at most `maxPairs` pairs, the last group on the first pair. Pairs left without an entry are
    // hidden.
    void SetItems(ItemList items, int maxPairs, const std::string& iconSpriteName);

    std::unique_ptr<Component> Clone() const override {
        return std::make_unique<GiftPickItemsPosController>(*this);
    }

protected:
    void OnBind() override;
};

// The pick-one gift: three packs, or all of them at a discount.
class GiftPickOneView final : public UIWindowBase {
public:
    static constexpr const char* CLASS_NAME = "Vantorel.UI.GiftPickOneView";
    static constexpr const char* PREFAB_PATH = "Assets/Game/GameRes/Prefabs/UI/Shop/GiftPickOneView.prefab";
    static constexpr const char* REWARD_TAG = "prefab_pick_one_view";

    GiftPickOneView() { uiType = UIType::PopUp; }

    engine::WeakRef<engine::Button> btnClose, btnPurchaseAll, btnPurchaseA, btnPurchaseB, btnPurchaseC;
    engine::WeakRef<engine::FontText> txtPriceAll, txtPriceA, txtPriceB, txtPriceC, txtTimer;
    GiftPickItemsPosController* packAPosController = nullptr;
    GiftPickItemsPosController* packBPosController = nullptr;
    GiftPickItemsPosController* packCPosController = nullptr;
    engine::WeakRef<engine::GameObject> adsRemoveObj;
    engine::WeakRef<engine::FontText> txtDiscountOff;
    engine::WeakRef<engine::GameObject> pickOneImage, onlyOnceTag;
    float scale = 1.08f;
    float duration = 0.8f;
    int32_t pickOneAll = 103004, pickOneA = 103001, pickOneB = 103002, pickOneC = 103003;

    void OnOpen() override;
    void UpdateTimer();
    void Purchase(int32_t id);
    void OnBuyAll() { Purchase(pickOneAll); }
    void OnBuyA() { Purchase(pickOneA); }
    void OnBuyB() { Purchase(pickOneB); }
    void OnBuyC() { Purchase(pickOneC); }
    void OnClosePressed();

protected:
    void OnBind() override;
};

class GiftPickOneViewMediator final : public engine::Mediator {
public:
    static constexpr const char* NAME = "GiftPickOneViewMediator";
    explicit GiftPickOneViewMediator(GiftPickOneView& view) : engine::Mediator(NAME, &view) {}

    std::vector<std::string> ListNotificationInterests() const override;
    void HandleNotification(const engine::INotification& notification) override;
    void OnRegister() override;
};

} // namespace merrowin
