/*
 * Declares the daily offer window, its deal view and the mediator that connects them to input and
 * the clock. A deal does not buy anything itself: it reports the tap through its callback, and the
 * window starts the purchase. OnBind has to fill the references before the mediator registers,
 * since presses are bound through them.
 */
#pragma once

#include "engine/Lifetime.h"
#include "engine/Mediator.h"
#include "engine/ui/UIView.h"
#include "ui/framework/UIWindowBase.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace merrowin {

namespace engine {
class FontText;
class Image;
} // namespace engine

class CommonItem1;

// One deal of the daily offer: its price, discount, coins and other items, greyed once bought.
class UIDailyOfferItem final : public engine::UIView {
public:
    using OnPurchase = std::function<void(UIDailyOfferItem&, int32_t)>;

    engine::WeakRef<engine::Image> btnPurchase;
    engine::WeakRef<engine::FontText> txtPrice, txtCoins, txtDiscount; // txtDiscount may be absent
    // In the child order of the prefab's "items" node; the coins have their own label and take no
    // widget.
    std::vector<engine::WeakRef<CommonItem1>> mCommonItems;

    void Init(int32_t shopIdInTable, OnPurchase onPurchase);
    // Reads the bought state afresh, so call it after anything that may change it.
    void UpdatePurchaseButton();
    void OnPurchaseButton();
    int32_t ShopId() const { return mShopId; }

protected:
    void OnBind() override;

private:
    OnPurchase mOnPurchase;
    // Stays 0 until Init gives the deal its shop id.
    int32_t mShopId = 0;
};

// The three deals of the running daily-offer round and the time left in it.
class UIDailyOfferView final : public UIWindowBase {
public:
    static constexpr const char* CLASS_NAME = "Vantorel.UI.UIDailyOfferView";
    // Passed to OfferWindow::Purchase with every purchase made from this window.
    static constexpr const char* REWARD_POS = "prefab_daily_offer_view";

    UIDailyOfferView() { uiType = UIType::PopUp; }

    engine::WeakRef<engine::Image> btnClose;
    engine::WeakRef<engine::FontText> txtTimer;
    // A reference may be empty; OnOpen and the mediator skip such a deal.
    engine::WeakRef<UIDailyOfferItem> item1, item2, item3;

    void OnOpen() override;
    void OnBackPressed() override;
    void UpdateTimer();
    void Purchase(UIDailyOfferItem& offerItem, int32_t shopIdInTable);

protected:
    void OnBind() override;
};

class UIDailyOfferViewMediator final : public engine::Mediator {
public:
    static constexpr const char* NAME = "UIDailyOfferViewMediator";
    explicit UIDailyOfferViewMediator(UIDailyOfferView& view) : engine::Mediator(NAME, &view) {}
    std::vector<std::string> ListNotificationInterests() const override;
    void HandleNotification(const engine::INotification& notification) override;
    void OnRegister() override;
};

} // namespace merrowin
