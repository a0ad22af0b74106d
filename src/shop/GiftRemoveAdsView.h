#pragma once

#include "engine/Mediator.h"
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
} // namespace engine

// The twin gift windows that sell no-ads with coins and items: the remove-ads gift (for good) and the
// ice-break gift (timed). After the purchase's reward window closes they show the purchase notice and
// close.
class GiftNoAdsViewBase : public UIWindowBase {
public:
    GiftNoAdsViewBase() { uiType = UIType::PopUp; }

    engine::WeakRef<engine::Button> btnClose, btnPurchase;
    engine::WeakRef<engine::FontText> txtTimer, txtPrice, txtDiscountOff, txtCoins;
    engine::WeakRef<engine::GameObject> itemsRoot;
    std::vector<CommonItem1*> mCommonItems; // every item widget under itemsRoot, hidden ones included

    void OnOpen() override;
    // The countdown while the offer runs; hidden otherwise.
    void Tick();
    void OnPurchasePressed();
    void OnClosePressed();
    // A window closed while the gift's window is open; with ads removed the gift is done.
    void OnWindowClosed(const std::string& closedWindow);

    virtual int32_t ShopId() const = 0;
    virtual const char* RewardTag() const = 0;
    virtual int32_t LeftOutItem() const = 0;
    // The content and the discount to show.
    virtual std::pair<ItemList, int32_t> Content() const = 0;
    virtual bool OfferRunning() const = 0;
    virtual int64_t OfferRemainingSeconds() const = 0;

protected:
    void OnBind() override;
};

class GiftRemoveAdsView final : public GiftNoAdsViewBase {
public:
    static constexpr const char* CLASS_NAME = "Vantorel.UI.GiftRemoveAdsView";
    static constexpr const char* PREFAB_PATH = "Assets/Game/GameRes/Prefabs/UI/Shop/GiftRemoveAdsView.prefab";

    int32_t ShopId() const override { return 19; }
    const char* RewardTag() const override { return "prefab_gift_remove_ads_view"; }
    int32_t LeftOutItem() const override { return 20; }
    std::pair<ItemList, int32_t> Content() const override;
    bool OfferRunning() const override;
    int64_t OfferRemainingSeconds() const override;
};

class GiftIceBreakNoAdsView final : public GiftNoAdsViewBase {
public:
    static constexpr const char* CLASS_NAME = "Vantorel.UI.GiftIceBreakNoAdsView";
    static constexpr const char* PREFAB_PATH =
        "Assets/Game/GameRes/Prefabs/UI/Shop/GiftIceBreakNoAdsView.prefab";

    int32_t ShopId() const override { return 106001; }
    const char* RewardTag() const override { return "prefab_gift_icebreak_noads_view"; }
    int32_t LeftOutItem() const override { return 26; }
    std::pair<ItemList, int32_t> Content() const override;
    bool OfferRunning() const override;
    int64_t OfferRemainingSeconds() const override;
};

// Both twins: the buttons, the countdown and the closing after the purchase.
class GiftNoAdsViewMediator : public engine::Mediator {
public:
    GiftNoAdsViewMediator(std::string name, GiftNoAdsViewBase& view)
        : engine::Mediator(std::move(name), &view) {}

    std::vector<std::string> ListNotificationInterests() const override;
    void HandleNotification(const engine::INotification& notification) override;
    void OnRegister() override;
};

class GiftRemoveAdsViewMediator final : public GiftNoAdsViewMediator {
public:
    static constexpr const char* NAME = "GiftRemoveAdsViewMediator";
    explicit GiftRemoveAdsViewMediator(GiftRemoveAdsView& view) : GiftNoAdsViewMediator(NAME, view) {}
};

class GiftIceBreakNoAdsViewMediator final : public GiftNoAdsViewMediator {
public:
    static constexpr const char* NAME = "GiftIceBreakNoAdsViewMediator";
    explicit GiftIceBreakNoAdsViewMediator(GiftIceBreakNoAdsView& view) : GiftNoAdsViewMediator(NAME, view) {}
};

} // namespace merrowin
