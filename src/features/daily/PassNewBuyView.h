#pragma once

#include "engine/Lifetime.h"
#include "engine/Mediator.h"
#include "ui/framework/UIWindowBase.h"

#include <cstdint>
#include <string>
#include <vector>

namespace merrowin {

namespace engine {
class FontText;
class Image;
} // namespace engine

// Sells the gold track of the season pass (shop id 15) and shows the time left in the round.
class PassNewBuyView final : public UIWindowBase {
public:
    static constexpr const char* CLASS_NAME = "Vantorel.UI.PassNewBuyView";
    static constexpr const char* PREFAB_PATH = "Assets/Game/GameRes/Prefabs/UI/PassNew/PassNewBuyView.prefab";

    PassNewBuyView() { uiType = UIType::PopUp; }

    engine::WeakRef<engine::Image> btnClose, btnPurchase;
    engine::WeakRef<engine::FontText> txtPrice, txtTimer;

    void OnOpen() override;
    void UpdateTimer();
    void OnPurchaseButton();
    // The store's success, after the routing has unlocked the gold track: closes the window (when
    // still open), tells the pass window and the home page, and shows the purchase notice.
    static void OnPurchaseSucceed(PassNewBuyView* openWindow);

protected:
    void OnBind() override;
};

class PassNewBuyViewMediator final : public engine::Mediator {
public:
    static constexpr const char* NAME = "PassNewBuyViewMediator";
    explicit PassNewBuyViewMediator(PassNewBuyView& view) : engine::Mediator(NAME, &view) {}
    std::vector<std::string> ListNotificationInterests() const override;
    void HandleNotification(const engine::INotification& notification) override;
    void OnRegister() override;
};

// Announces a new pass round, once per round.
class PassNewWelcomeView final : public UIWindowBase {
public:
    static constexpr const char* CLASS_NAME = "Vantorel.UI.PassNewWelcomeView";
    static constexpr const char* PREFAB_PATH =
        "Assets/Game/GameRes/Prefabs/UI/PassNew/PassNewWelcomeView.prefab";

    PassNewWelcomeView() { uiType = UIType::PopUp; }

    engine::WeakRef<engine::Image> btnContinue, btnClose;
    engine::WeakRef<engine::FontText> txtTimer;

    void OnOpen() override;
    void UpdateTimer();

protected:
    void OnBind() override;
};

class PassNewWelcomeViewMediator final : public engine::Mediator {
public:
    static constexpr const char* NAME = "PassNewWelcomeViewMediator";
    explicit PassNewWelcomeViewMediator(PassNewWelcomeView& view) : engine::Mediator(NAME, &view) {}
    std::vector<std::string> ListNotificationInterests() const override;
    void HandleNotification(const engine::INotification& notification) override;
    void OnRegister() override;
};

// How the pass works.
class PassNewHelpView final : public UIWindowBase {
public:
    static constexpr const char* CLASS_NAME = "Vantorel.UI.PassNewHelpView";
    static constexpr const char* PREFAB_PATH =
        "Assets/Game/GameRes/Prefabs/UI/PassNew/PassNewHelpView.prefab";

    PassNewHelpView() { uiType = UIType::PopUp; }

    engine::WeakRef<engine::Image> btnClose;

protected:
    void OnBind() override;
};

class PassNewHelpViewMediator final : public engine::Mediator {
public:
    static constexpr const char* NAME = "PassNewHelpViewMediator";
    explicit PassNewHelpViewMediator(PassNewHelpView& view) : engine::Mediator(NAME, &view) {}
    void OnRegister() override;
};

// The text of the pass round's remaining time.
std::string PassRemainingText();

} // namespace merrowin
