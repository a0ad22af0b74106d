#pragma once

#include "engine/Mediator.h"
#include "ui/framework/UIWindowBase.h"

namespace merrowin {

namespace engine {
class Button;
} // namespace engine

// Asks whether to quit the game; the home page opens it on the back key. Declining destroys it rather
// than keeping it for reuse, so the next back key builds it anew; the back key does nothing on it.
class ExitGameView final : public UIWindowBase {
public:
    static constexpr const char* CLASS_NAME = "Vantorel.UI.ExitGameView";
    static constexpr const char* PREFAB_PATH = "Assets/Game/GameRes/Prefabs/UI/Windows/ExitGameView.prefab";

    ExitGameView() { uiType = UIType::PopUp; }

    engine::WeakRef<engine::Button> yes, no, close;

    void OnBackPressed() override {}
    // Quits the application; the quit handling of the app runs from there.
    void OnYes();
    // Closes with the exit animation, then destroys the dialog.
    void OnNo();

protected:
    void OnBind() override;
};

class ExitGameViewMediator final : public engine::Mediator {
public:
    static constexpr const char* NAME = "ExitGameViewMediator";
    explicit ExitGameViewMediator(ExitGameView& view) : engine::Mediator(NAME, &view) {}
    void OnRegister() override;
};

} // namespace merrowin
