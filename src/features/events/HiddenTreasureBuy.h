#pragma once

#include "engine/Lifetime.h"
#include "engine/Mediator.h"
#include "ui/framework/UIWindowBase.h"

#include <cstdint>

namespace merrowin {

namespace engine {
class FontText;
class Image;
} // namespace engine

class CoinAndTicketBarUI;

// Hoes for the dig: one for a rewarded video, ten for coins. The hoes are counted in the event the
// moment the coins are spent or the video completes; the dig window then only shows them.
class HiddenTreasureBuy final : public UIWindowBase {
public:
    static constexpr const char* CLASS_NAME = "Vantorel.UI.HiddenTreasureBuy";
    static constexpr const char* PREFAB_PATH =
        "Assets/Game/GameRes/Prefabs/UI/Windows/HiddenTreasureBuy.prefab";
    static constexpr int32_t HOE_ITEM_ID = 23;
    static constexpr int32_t RV_TICKET_ITEM_ID = 6;

    HiddenTreasureBuy() { uiType = UIType::PopUp; }

    engine::WeakRef<engine::Image> freeBtn, buyBtn, closeBtn;
    engine::WeakRef<engine::GameObject> rvTicket, rvIcon;
    engine::WeakRef<engine::FontText> priceTxt;
    engine::WeakRef<CoinAndTicketBarUI> coinWnd;

    // Ten hoes at the hoe's item price (the campaign's price column).
    static int32_t TenHoesPrice();
    void OnFreeButton();
    void OnBuyButton();
    void RefreshMarks();

protected:
    void OnBind() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::LifetimeScope _mDisp; // the one-second refresh while shown
};

// How the dig goes; it only closes.
class HiddenTreasureHelp final : public UIWindowBase {
public:
    static constexpr const char* CLASS_NAME = "Vantorel.UI.HiddenTreasureHelp";
    static constexpr const char* PREFAB_PATH =
        "Assets/Game/GameRes/Prefabs/UI/HiddenTreasure/HiddenTreasureHelp.prefab";

    HiddenTreasureHelp() { uiType = UIType::PopUp; }
    engine::WeakRef<engine::Image> btnClose;

protected:
    void OnBind() override;
};

} // namespace merrowin
