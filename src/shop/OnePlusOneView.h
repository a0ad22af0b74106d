/*
 * Declares the one-plus-one window and the mediator that connects its buttons. The window answers
 * the base class through small overrides that give the row sold, the reward tags, the time left
 * and the place of the free-part debt.
 */
#pragma once

#include "shop/FreePartOfferView.h"

#include <glm/vec2.hpp>
#include <vector>

namespace merrowin {

class CommonItem1;

namespace engine {
class Button;
class GridLayoutGroup;
class Image;
} // namespace engine

// The one-plus-one offer: the paid part of the current price step beside its locked free part.
class OnePlusOneView final : public FreePartOfferView {
public:
    static constexpr const char* CLASS_NAME = "Vantorel.UI.OnePlusOneView";
    static constexpr const char* PREFAB_PATH = "Assets/Game/GameRes/Prefabs/UI/Shop/OnePlusOneView.prefab";
    static constexpr int32_t SMALL_FREE_FROM = 5; // free entries from which the grid shrinks

    // Weak references, so Get() gives null once a widget is gone.
    engine::WeakRef<engine::Button> btnClose, btnPurchase, btnFree;
    engine::WeakRef<engine::FontText> txtPurchasePrice;
    engine::WeakRef<engine::GameObject> onlyOnceTag, purchaseLayoutGroup, purchasedLayoutGroup2;
    engine::WeakRef<engine::GridLayoutGroup> freeLayoutGroup;
    engine::WeakRef<engine::GameObject> lock, lockOpenEffect;
    // Gathered in OnBind; the first two lists belong to the alternative paid layouts, and OnOpen
    // fills just one of them.
    std::vector<CommonItem1*> purchaseItems, purchaseItems2, freeItems;
    // Set again by each OnOpen; until then it is the first price step.
    int32_t onePlusOne = 104001;
    // The grid's unshrunk measures, from which OnOpen works out both the normal and the small
    // layout.
    glm::vec2 mRightCellSize{0.0f}, mRightSpace{0.0f};

    void OnOpen() override;
    void PlayLockOpen() override;
    void OnBuyPressed() { Purchase(onePlusOne); }
    void OnClosePressed();

protected:
    void OnBind() override;
    int32_t SoldShopId() const override { return onePlusOne; }
    const char* RewardTag() const override { return "prefab_one_plus_one_view"; }
    // The same text as OnePlusOneActivityProxy::FREE_TAG, so a free part paid late at start
    // carries the tag it has here.
    const char* FreeRewardTag() const override { return "prefab_one_plus_one_view_free"; }
    const char* FreeRewardTextKey() const override { return "UI_ACTIVITY_ONEPLUSONE_REWARD"; }
    int64_t OfferRemainingSeconds() const override;
    int32_t* OwedFreePart() const override;
};

class OnePlusOneViewMediator final : public FreePartOfferMediator {
public:
    static constexpr const char* NAME = "OnePlusOneViewMediator";
    explicit OnePlusOneViewMediator(OnePlusOneView& view) : FreePartOfferMediator(NAME, view) {}
    void OnRegister() override;
};

} // namespace merrowin
