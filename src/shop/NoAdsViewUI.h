#pragma once

#include "engine/Mediator.h"
#include "ui/framework/UIWindowBase.h"

namespace merrowin {

namespace engine {
class Button;
} // namespace engine

// The plain remove-ads offer: a buy button and a close button. Nothing opens it at present (remove-ads
// sells in the shop and the gift windows); the gallery shows it.
class NoAdsViewUI final : public UIWindowBase {
public:
    static constexpr const char* CLASS_NAME = "Vantorel.UI.NoAdsViewUI";
    static constexpr const char* PREFAB_PATH = "Assets/Game/GameRes/Prefabs/UI/Shop/NoAdsViewUI.prefab";
    static constexpr int32_t REMOVE_ADS = 1;

    NoAdsViewUI() { uiType = UIType::PopUp; }

    engine::WeakRef<engine::Button> btnBuy, btnClose;

    void OnBuyPressed();
    void OnClosePressed();

protected:
    void OnBind() override;
};

class NoAdsViewUIMediator final : public engine::Mediator {
public:
    static constexpr const char* NAME = "NoAdsViewUIMediator";
    explicit NoAdsViewUIMediator(NoAdsViewUI& view) : engine::Mediator(NAME, &view) {}
    void OnRegister() override;
};

} // namespace merrowin
