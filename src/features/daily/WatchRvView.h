#pragma once

#include "engine/Lifetime.h"
#include "engine/Mediator.h"
#include "ui/framework/UIWindowBase.h"

namespace merrowin {

namespace engine {
class Button;
class FontText;
} // namespace engine

// The free-coins offer: a video (or an owned ad ticket) for a fixed number of coins. The ad rules pay
// the coins when the video completes.
class WatchRvView final : public UIWindowBase {
public:
    static constexpr const char* CLASS_NAME = "Vantorel.UI.WatchRvView";
    static constexpr const char* PREFAB_PATH = "Assets/Game/GameRes/Prefabs/UI/Windows/WatchRvView.prefab";
    static constexpr const char* RV_POSITION = "free_coins";

    WatchRvView() { uiType = UIType::PopUp; }

    engine::WeakRef<engine::Button> watchRvButton, closeButton;
    engine::WeakRef<engine::FontText> txtRewardCoin;
    engine::WeakRef<engine::GameObject> rvTicket, rvIcon;

    void OnWatchButton();
    void OnCloseButton();

protected:
    void OnBind() override;
    void OnOpen() override;
    void OnClose() override;
};

class WatchRvViewMediator final : public engine::Mediator {
public:
    static constexpr const char* NAME = "WatchRvViewMediator";
    explicit WatchRvViewMediator(WatchRvView& view) : engine::Mediator(NAME, &view) {}
    void OnRegister() override;
};

} // namespace merrowin
