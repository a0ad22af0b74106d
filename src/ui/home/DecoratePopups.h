#pragma once

#include "engine/Lifetime.h"
#include "engine/Mediator.h"
#include "framework/AnimationParam.h"
#include "ui/framework/UIWindowBase.h"

#include <cstdint>
#include <string>
#include <vector>

namespace merrowin {

namespace engine {
class FontText;
class Image;
} // namespace engine

class DecorateView;

// The decoration is open: the stars there are to spend, and the way home to the scene.
class DecorateUnlockView final : public UIWindowBase {
public:
    static constexpr const char* CLASS_NAME = "Vantorel.UI.DecorateUnlockView";
    static constexpr const char* PREFAB_PATH =
        "Assets/Game/GameRes/Prefabs/UI/Decorate/DecorateUnlockView.prefab";
    static constexpr int32_t GUIDE_UNLOCK = 1;

    engine::WeakRef<engine::Image> btnHome, btnContinue;
    engine::WeakRef<engine::FontText> txtStarNum;

    DecorateUnlockView() { uiType = UIType::PopUp; }
    void OnOpen() override;
    void OnCompleteEnterAnim() override;

protected:
    void OnBind() override;
};

class DecorateUnlockViewMediator final : public engine::Mediator {
public:
    static constexpr const char* NAME = "DecorateUnlockViewMediator";
    explicit DecorateUnlockViewMediator(DecorateUnlockView& view) : engine::Mediator(NAME, &view) {}
    void OnRegister() override;
    std::vector<std::string> ListNotificationInterests() const override;
    void HandleNotification(const engine::INotification& notification) override;
};

// A restored scene: its copy grows in and replays, particles follow, and the continue button leads to
// the next scene or, after the last, to the end window.
class DecorateSceneCompleted final : public UIWindowBase {
public:
    static constexpr const char* CLASS_NAME = "Vantorel.UI.DecorateSceneCompleted";
    static constexpr const char* PREFAB_PATH =
        "Assets/Game/GameRes/Prefabs/UI/Decorate/DecorateSceneCompleted.prefab";
    static constexpr const char* PARTICLE_PATH =
        "Assets/Game/GameRes/Prefabs/Particle/prefab_decorate_completed_particle.prefab";
    static constexpr const char* SOUND = "Assets/Game/GameRes/Audios/sound_decorate_suite_complete.mp3";
    static constexpr float BUTTON_DELAY = 1.8f;
    static constexpr float PARTICLE_DELAY = 2.0f;
    static constexpr float MASK_ALPHA = 0.9f; // darker than other pop-ups: the restored scene stands out

    engine::WeakRef<engine::Image> btnContinue;
    engine::WeakRef<engine::FontText> txtButton;
    engine::WeakRef<engine::GameObject> effectNode, decorateNode, mEffectObj;
    engine::WeakRef<DecorateView> mDecorateView;
    AnimationParam scaleParam{{}, 0.45f};
    float initScale = 0.45f;
    float targetScale = 0.8f;
    int32_t SceneId = 0;

    DecorateSceneCompleted() { uiType = UIType::PopUp; }
    // A read-only copy of a scene under `parent`; shared with the scene list.
    static DecorateView* CreateDecorate(engine::GameObject& parent, int32_t sceneId, float initSize,
                                        float offsetY);

    void OnOpen() override;
    void OnClose() override;
    void OnRefresh(const UIArgs& args) override;
    void EnterAnim(const UIAnimCallBack& animComplete, const UICallBack& callBack,
                   const UIArgs& objs) override;

protected:
    void OnBind() override;

private:
    engine::LifetimeScope mScope; // the button and particle waits and the grow tweens of this opening
};

class DecorateSceneCompletedMediator final : public engine::Mediator {
public:
    static constexpr const char* NAME = "DecorateSceneCompletedMediator";
    explicit DecorateSceneCompletedMediator(DecorateSceneCompleted& view) : engine::Mediator(NAME, &view) {}
    void OnRegister() override;
    void OnContinue();
};

// Every scene restored, or the round over: the decoration has ended.
class DecorateEndView final : public UIWindowBase {
public:
    static constexpr const char* CLASS_NAME = "Vantorel.UI.DecorateEndView";
    static constexpr const char* PREFAB_PATH =
        "Assets/Game/GameRes/Prefabs/UI/Decorate/DecorateEndView.prefab";

    engine::WeakRef<engine::Image> btnClose, btnConfirm;

    DecorateEndView() { uiType = UIType::PopUp; }
    void OnOpen() override;

protected:
    void OnBind() override;
};

class DecorateEndViewMediator final : public engine::Mediator {
public:
    static constexpr const char* NAME = "DecorateEndViewMediator";
    explicit DecorateEndViewMediator(DecorateEndView& view) : engine::Mediator(NAME, &view) {}
    void OnRegister() override;
};

} // namespace merrowin
