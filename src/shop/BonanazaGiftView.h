/*
 * Declares the bonanza gift window and its mediator, supplying the shop row, reward tags and
 * owed-part record that the shared free-part offer flow asks for.
 */
#pragma once

#include "shop/FreePartOfferView.h"

#include <vector>

namespace merrowin {

class CommonItem1;

namespace engine {
class Button;
class Image;
} // namespace engine

// The bonanza gift: its paid content beside the locked free content.
class BonanazaGiftView final : public FreePartOfferView {
public:
    static constexpr const char* CLASS_NAME = "Vantorel.UI.BonanazaGiftView";
    static constexpr const char* PREFAB_PATH = "Assets/Game/GameRes/Prefabs/UI/Shop/BonanazaGiftView.prefab";

    engine::WeakRef<engine::Button> btnClose, btnPurchase, btnFreeLeft, btnFreeRight;
    engine::WeakRef<engine::FontText> txtPrice;
    // Plain pointers, null until OnBind and valid only as long as the window's child objects
    // exist.
    CommonItem1* coin = nullptr;
    CommonItem1* freeCoin = nullptr;
    std::vector<CommonItem1*> items, freeItems;
    engine::WeakRef<engine::GameObject> lockLeft, lockRight, lockOpenEffectLeft, lockOpenEffectRight;
    // Starts with the value of BonanzaGiftProxy::SHOP_ID, which OnOpen assigns again. Purchase and
    // SoldShopId both read it, so they cannot name different rows.
    int32_t BonanazaId = 102001;

    void OnOpen() override;
    void PlayLockOpen() override;
    void OnBuyPressed() { Purchase(BonanazaId); }
    void OnClosePressed();

protected:
    void OnBind() override;
    int32_t SoldShopId() const override { return BonanazaId; }
    const char* RewardTag() const override { return "prefab_bonanaza_gift_view"; }
    // Differs from BonanzaGiftProxy::FREE_TAG, so a free part paid through the window can be told
    // from one paid at start.
    const char* FreeRewardTag() const override { return "prefab_bonanaza_gift_view_free"; }
    const char* FreeRewardTextKey() const override { return "UI_ACTIVITY_BONANZA_REWARD"; }
    int64_t OfferRemainingSeconds() const override;
    int32_t* OwedFreePart() const override;
};

class BonanazaGiftViewMediator final : public FreePartOfferMediator {
public:
    static constexpr const char* NAME = "BonanazaGiftViewMediator";
    explicit BonanazaGiftViewMediator(BonanazaGiftView& view) : FreePartOfferMediator(NAME, view) {}
    void OnRegister() override;
};

} // namespace merrowin
