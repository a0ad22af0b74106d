#pragma once

#include "engine/Mediator.h"
#include "ui/framework/UIWindowBase.h"

#include <cstdint>

namespace merrowin {

namespace engine {
class Button;
class FontText;
} // namespace engine

// The VIP privilege for seven days or for good: up to 8 hearts, an extra VIP slot in levels and a
// daily coin reward. A tap on the locked VIP slot opens it without arguments.
class UIPrivilegeView final : public UIWindowBase {
public:
    static constexpr const char* CLASS_NAME = "Vantorel.UI.UIPrivilegeView";
    static constexpr const char* PREFAB_PATH = "Assets/Game/GameRes/Prefabs/UI/Shop/UIPrivilegeView.prefab";
    static constexpr int32_t PRIVILEGE_7 = 20;
    static constexpr int32_t PRIVILEGE_FOREVER = 21;

    UIPrivilegeView() { uiType = UIType::PopUp; }

    engine::WeakRef<engine::Button> btnClose, btn7Days;
    engine::WeakRef<engine::FontText> txtPrice7Days;
    engine::WeakRef<engine::Button> btnForever;
    engine::WeakRef<engine::FontText> txtPriceForever;

    void OnOpen() override;
    void OnForeverPressed() { Purchase(PRIVILEGE_FOREVER); }
    void On7DaysPressed() { Purchase(PRIVILEGE_7); }
    void OnClosePressed();
    // After the routing activated the privilege: the notice, this window's close, the level's VIP
    // slot and "privilege_enable". The window may be gone by then; the rest still follows.
    static void OnPurchaseSucceed(UIPrivilegeView* openWindow, int32_t shopId);

protected:
    void OnBind() override;

private:
    void Purchase(int32_t shopId);
};

class UIPrivilegeViewMediator final : public engine::Mediator {
public:
    static constexpr const char* NAME = "UIPrivilegeViewMediator";
    explicit UIPrivilegeViewMediator(UIPrivilegeView& view) : engine::Mediator(NAME, &view) {}
    void OnRegister() override;
};

} // namespace merrowin
