#pragma once

#include "engine/Lifetime.h"
#include "engine/Mediator.h"
#include "shell/RewardDataWrapper.h"
#include "ui/framework/UIWindowBase.h"

#include <cstdint>
#include <vector>

namespace merrowin {

namespace engine {
class Button;
class FontText;
} // namespace engine

class CommonItem1;

// Greets a player back after a long absence and hands out the welcome-back reward. When the reward
// window it opens closes, it sends "welcome_back_close", on which the home page plays its entrance.
class WelcomeBack final : public UIWindowBase {
public:
    static constexpr const char* CLASS_NAME = "Vantorel.UI.WelcomeBack";
    static constexpr const char* PREFAB_PATH = "Assets/Game/GameRes/Prefabs/UI/Windows/WelcomeBack.prefab";
    static constexpr const char* REWARD_TAG = "prefab_welcome_back";
    static constexpr int64_t ABSENCE_SECONDS = 30 * 86400;
    static constexpr int ITEM_DISPLAYS = 4;

    WelcomeBack() { uiType = UIType::PopUp; }

    // Whether this login comes more than thirty days after the last logout.
    static bool IsLongAbsence(int64_t recentlyLoginTimeStamp, int64_t lastLogoutTimeStamp) {
        return recentlyLoginTimeStamp - lastLogoutTimeStamp > ABSENCE_SECONDS;
    }

    engine::WeakRef<engine::Button> btnContinue;
    engine::WeakRef<engine::FontText> coinNum;
    std::vector<CommonItem1*> items;

    // Grants the whole reward through the reward window and closes.
    void OnContinue();

protected:
    void OnBind() override;
    void OnOpen() override;
    // The back key takes the reward as the button does, so the home page is not left waiting.
    void OnBackPressed() override { OnContinue(); }

private:
    ItemList mReward;
};

class WelcomeBackMediator final : public engine::Mediator {
public:
    static constexpr const char* NAME = "WelcomeBackMediator";
    explicit WelcomeBackMediator(WelcomeBack& view) : engine::Mediator(NAME, &view) {}
    void OnRegister() override;
};

} // namespace merrowin
