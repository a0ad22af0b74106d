#pragma once

#include "engine/Mediator.h"
#include "ui/framework/UIWindowBase.h"

#include <cstdint>
#include <string>
#include <vector>

namespace merrowin {

namespace engine {
class Button;
class GameObject;
class TextGraphic;
} // namespace engine

// The pop-up of a tapped locked platform slot: opens one more slot with an Expansion from stock (the
// player's very first one free), with its coin price, or with a rewarded video (a ticket instead
// while the player holds one).
class GameItemExpansionUseView final : public UIWindowBase {
public:
    static constexpr const char* CLASS_NAME = "Vantorel.UI.GameItemExpansionUseView";
    static constexpr const char* PREFAB_PATH =
        "Assets/Game/GameRes/Prefabs/UI/Windows/GameItemExpansionUseView.prefab";
    static constexpr const char* RV_POS = "prefab_item_expansion_use";
    static constexpr int32_t EXPANSION_ITEM = 5;
    static constexpr float BIG_WATCH_Y = 60.0f;
    static constexpr float BIG_WATCH_Y_STACKED = 230.0f;

    GameItemExpansionUseView() { uiType = UIType::PopUp; }

    engine::WeakRef<engine::Button> btnClose, btnUnlock, purchaseRV, purchaseRVBig, purchase;
    engine::WeakRef<engine::TextGraphic> txtItemCount, txtPrice, txtItemCountSmall, txtPriceSmall;
    engine::WeakRef<engine::GameObject> itemRoot, priceRoot, smallGrp, rvTicket, rvIcon, rvTicket2, rvIcon2,
        priceRootSmall, itemRootSmall, rvTicketBar;

    // The ticket or video icon on both watch buttons.
    void RefreshRvIcons();
    void OnUnlockClick();
    void OnWatchClick();

protected:
    void OnBind() override;
    void OnOpen() override;
};

class GameItemExpansionUseViewMediator final : public engine::Mediator {
public:
    static constexpr const char* NAME = "GameItemExpansionUseViewMediator";
    explicit GameItemExpansionUseViewMediator(GameItemExpansionUseView& window)
        : engine::Mediator(NAME, &window) {}

    std::vector<std::string> ListNotificationInterests() const override;
    void HandleNotification(const engine::INotification& notification) override;
    void OnRegister() override;
};

} // namespace merrowin
