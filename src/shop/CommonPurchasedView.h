#pragma once

#include "engine/Mediator.h"
#include "ui/framework/UIWindowBase.h"

#include <cstdint>
#include <string>

namespace merrowin {

namespace engine {
class FontText;
class Image;
} // namespace engine

// Confirms that remove-ads, the season pass or the VIP privilege is active, with the end date of timed
// products; closed after a VIP purchase it pays the privilege's first daily reward.
class CommonPurchasedView : public UIWindowBase {
public:
    static constexpr const char* CLASS_NAME = "Vantorel.UI.CommonPurchasedView";
    static constexpr const char* PREFAB_PATH =
        "Assets/Game/GameRes/Prefabs/UI/Shop/CommonPurchasedView.prefab";
    static constexpr const char* VIP_REWARD_POS = "prefab_privilege_daily_reward";

    CommonPurchasedView() { uiType = UIType::PopUp; }

    // Opens the notice with animation and refreshes it with the shop id.
    static CommonPurchasedView* Open(int32_t shopId);
    // A stamp as the local date "yyyy/MM/dd".
    static std::string FormatDate(int64_t stamp);

    engine::WeakRef<engine::Image> closeBtn;
    engine::WeakRef<engine::GameObject> removeAdsIcon, bonanzaPassIcon, seasonPassIcon, vipIcon;
    engine::WeakRef<engine::FontText> titleText;
    int32_t ShopId = 0;
    engine::WeakRef<engine::FontText> noAdsLimitText, limitText2, vipLimitText;

    void OnRefresh(const UIArgs& args) override;
    void OnClosePressed();

protected:
    void OnBind() override;

private:
    bool mPaid = false;
};

// Tells the player that a timed product ran out; closing it offers that product again.
class CommonPurchasedTimeOutView : public UIWindowBase {
public:
    static constexpr const char* CLASS_NAME = "Vantorel.UI.CommonPurchasedTimeOutView";
    static constexpr const char* PREFAB_PATH =
        "Assets/Game/GameRes/Prefabs/UI/Shop/CommonPurchasedTimeOutView.prefab";

    CommonPurchasedTimeOutView() { uiType = UIType::PopUp; }

    engine::WeakRef<engine::Image> closeBtn;
    engine::WeakRef<engine::GameObject> removeAdsIcon, vipIcon;
    engine::WeakRef<engine::FontText> titleText;
    int32_t ShopId = 0;

    void OnRefresh(const UIArgs& args) override;
    void OnClosePressed();

protected:
    void OnBind() override;
};

class CommonPurchasedViewMediator final : public engine::Mediator {
public:
    static constexpr const char* NAME = "CommonPurchasedViewMediator";
    explicit CommonPurchasedViewMediator(CommonPurchasedView& view) : engine::Mediator(NAME, &view) {}
    void OnRegister() override;
};

class CommonPurchasedTimeOutViewMediator final : public engine::Mediator {
public:
    static constexpr const char* NAME = "CommonPurchasedTimeOutViewMediator";
    explicit CommonPurchasedTimeOutViewMediator(CommonPurchasedTimeOutView& view)
        : engine::Mediator(NAME, &view) {}
    void OnRegister() override;
};

} // namespace merrowin
