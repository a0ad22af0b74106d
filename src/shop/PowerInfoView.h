#pragma once

#include "engine/Mediator.h"
#include "ui/framework/UIWindowBase.h"

namespace merrowin {

namespace engine {
class Button;
class FontText;
} // namespace engine

// The heart refill: all missing hearts for coins, one for a video (or an owned ad ticket), or the VIP
// privilege, which raises the maximum.
class PowerInfoView final : public UIWindowBase {
public:
    static constexpr const char* CLASS_NAME = "Vantorel.UI.PowerInfoView";
    static constexpr const char* PREFAB_PATH = "Assets/Game/GameRes/Prefabs/UI/Shop/PowerInfoView.prefab";
    static constexpr const char* USE_COINS_POS = "prefab_power_info_view";

    PowerInfoView() { uiType = UIType::PopUp; }

    engine::WeakRef<engine::Button> btnClose, btnCoin, btnRv;
    engine::WeakRef<engine::GameObject> purchaseGroup, fullGroup, clockGroup;
    engine::WeakRef<engine::FontText> txtTimer, txtPrice, txtBuyCount, txtCurCount;
    engine::WeakRef<engine::GameObject> vipGroup;
    engine::WeakRef<engine::Button> btnVip;
    engine::WeakRef<engine::GameObject> vipFlag, rvTicket, rvIcon;

    void OnOpen() override;
    // The hearts, what the refill costs, the clock to the next heart, VIP and the video button's icon.
    void RefreshDisplay();
    void OnCoinPressed();
    void OnRvPressed();
    void OnVipPressed();
    void OnClosePressed();
    // A watched video's heart.
    void OnRvCompleted();

protected:
    void OnBind() override;
};

class PowerInfoViewMediator final : public engine::Mediator {
public:
    static constexpr const char* NAME = "PowerInfoViewMediator";
    static constexpr const char* RV_POS = "prefab_power_info";
    explicit PowerInfoViewMediator(PowerInfoView& view) : engine::Mediator(NAME, &view) {}

    std::vector<std::string> ListNotificationInterests() const override;
    void HandleNotification(const engine::INotification& notification) override;
    void OnRegister() override;
};

} // namespace merrowin
