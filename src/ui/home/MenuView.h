#pragma once

#include "engine/Mediator.h"
#include "ui/framework/UIWindowBase.h"

#include <string>
#include <vector>

namespace merrowin {

namespace engine {
class Button;
class FontText;
class GameObject;
class Image;
class Toggle;
} // namespace engine

// The side menu: a panel that slides in from the right edge over a darkened background, with entries
// home, retry, shop, remove-ads, a task entry, profile, settings, support and help, the remove-ads
// state and an auto-shuffle switch. Refreshed with one flag: whether home and retry are shown. No
// screen opens it yet.
class MenuView final : public UIWindowBase {
public:
    static constexpr const char* CLASS_NAME = "Vantorel.UI.MenuView";
    static constexpr const char* PREFAB_PATH = "Assets/Game/GameRes/Prefabs/UI/Windows/MenuView.prefab";
    static constexpr float SLIDE_SECONDS = 0.3f;
    static constexpr float MASK_ALPHA = 0.8f;
    // The task entry stays locked below this level, that is always.
    static constexpr int32_t TASK_UNLOCK_LEVEL = 99999999;

    MenuView() { uiType = UIType::PopUp; }

    // ---- bound from the template ----
    engine::WeakRef<engine::GameObject> rootTransform;
    engine::WeakRef<engine::Image> home, retry, shop, removeAds;
    engine::WeakRef<engine::Button> removeAdsBtn;
    engine::WeakRef<engine::Image> task, profile, setting, support, help;
    engine::WeakRef<engine::Toggle> autoShuffleToogle;
    engine::WeakRef<engine::FontText> taskUnlockText, taskNameText, removeAdsStateText,
        removeAdsStatePurchasedText;
    engine::WeakRef<engine::GameObject> taskEntryTransform;
    engine::WeakRef<engine::Button> btnClose;

    void UpdateTaskEntryState();
    void UpdateRemoveAdsState();
    void SetAutoShuffleSwtich(bool isOpen);
    // The panel's x: the UI root's width (waiting beyond the right edge) or half of it (in).
    float PanelX() const;
    // The entry's slide: the mask darkens and the panel moves in, then `done`.
    void SlideIn(std::function<void()> done);

    // ---- the mediator's entries ----
    void OnHome();
    void OnShop();
    void OnRemoveAds();

protected:
    void OnBind() override;
    void OnRefresh(const UIArgs& args) override;
    void EnterAnim(const UIAnimCallBack& animComplete, const UICallBack& callBack,
                   const UIArgs& objs) override;
    void ExitAnim(const UIAnimCallBack& animComplete, const UICallBack& callBack,
                  const UIArgs& objs) override;

private:
    void Slide(float maskAlpha, float x, engine::Ease ease, std::function<void()> done);
};

class MenuViewMediator final : public engine::Mediator {
public:
    static constexpr const char* NAME = "MenuViewMediator";
    explicit MenuViewMediator(MenuView& window) : engine::Mediator(NAME, &window) {}

    std::vector<std::string> ListNotificationInterests() const override;
    void HandleNotification(const engine::INotification& notification) override;
    void OnRegister() override;

    int32_t autoShuffleToggleCount = 0;
};

} // namespace merrowin
