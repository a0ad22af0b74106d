#pragma once

#include "engine/Lifetime.h"
#include "engine/Mediator.h"
#include "features/events/EventWindowKit.h"
#include "framework/AnimationParam.h"
#include "ui/framework/UIWindowBase.h"

#include <array>
#include <cstdint>
#include <glm/vec2.hpp>
#include <string>
#include <vector>

namespace merrowin {

namespace engine {
class FontText;
class Image;
class CanvasGroup;
} // namespace engine

// The invitation to the current stage: how many wins in a row it takes.
class JungleAdventureSignUpView final : public UIWindowBase {
public:
    static constexpr const char* CLASS_NAME = "Vantorel.UI.JungleAdventureSignUpView";
    static constexpr const char* PREFAB_PATH =
        "Assets/Game/GameRes/Prefabs/UI/JungleAdventure/JungleAdventureSignUpView.prefab";

    JungleAdventureSignUpView() { uiType = UIType::PopUp; }

    engine::WeakRef<engine::Image> btnClose, btnContinue, selectBG;
    engine::WeakRef<engine::FontText> txtTimer, txtContent;
    std::array<glm::vec2, 3> selectPos{};
    std::array<int32_t, 3> showNum{5, 7, 10};

    void OnOpen() override;
    void UpdateTimer();
    void OnCloseButton();
    void OnContinueButton();

protected:
    void OnBind() override;
};

// The stage's lake: the avatar on the lotus of the wins so far, jumping one further after a win or
// falling into the water after a loss; a completed stage leads to its reward.
class JungleAdventureView final : public UIWindowBase {
public:
    static constexpr const char* CLASS_NAME = "Vantorel.UI.JungleAdventureView";
    static constexpr const char* PREFAB_PATH =
        "Assets/Game/GameRes/Prefabs/UI/JungleAdventure/JungleAdventureView.prefab";
    static constexpr const char* ATLAS = "Assets/Game/GameRes/Atlas/atlas_jungle_adventure.spriteatlas";
    static constexpr float FALL_WAIT = 0.25f;
    static constexpr float FALL_DISTANCE = 6.0f;
    static constexpr int PATH_RESOLUTION = 10;

    JungleAdventureView() { uiType = UIType::PopUp; }

    // One stage's lake: its stands (0 the shore, n the stand after n wins) and its lotuses (lotus i
    // carries stand i + 1) with their number labels.
    struct Lake {
        engine::WeakRef<engine::GameObject> root;
        std::vector<engine::WeakRef<engine::GameObject>> stands;
        std::vector<engine::WeakRef<engine::Image>> lotus;
        std::vector<engine::WeakRef<engine::GameObject>> nums;
    };

    engine::WeakRef<engine::Image> btnClose, btnHelp, btnBG, avatar, avatarFrame, avatarBadge, treasureIcon;
    engine::WeakRef<engine::FontText> txtTimer, txtStage, txtLevel, coinNum;
    engine::WeakRef<engine::GameObject> avatarObj, winShow, loseShow;
    std::array<Lake, 3> lakes;
    AnimationParamXY jumpAnim{{}, {}, 0.6f};
    float height = 1.8f;
    float animDelay = 1.8f;
    AnimationParamXY selfDismissParam{{}, {}, 0.8f};
    float delayRewardTime = 0.6f;
    engine::Color grayColor{0.55f, 0.6f, 0.55f, 1.0f};

    void OnOpen() override;
    void OnClose() override;
    void NotchScreenAdpater() override;
    void UpdateTimer();
    void OnCloseButton();
    void OnHelpButton();
    // The reward window has paid the stage's coins: the lake is done with.
    void OnCoinsCollected();

    // The jump's middle point: the midpoint of o and t, raised by `arc` across the line between them.
    static glm::vec3 JumpMiddle(const glm::vec3& o, const glm::vec3& t, float arc);
    const Lake& CurrentLake() const;
    glm::vec3 StandPosition(int32_t stand) const;
    glm::vec3 AvatarPosition() const;
    bool IsAnimating() const { return mLocks.Count() > 0; }

    int TouchLocksHeld() const { return mLocks.Count(); }

protected:
    void OnBind() override;

private:
    void PlayFall(int32_t last);
    void PlayJump(int32_t last, int32_t wins);
    void ShowLabels(int32_t from);
    void GreyLotusUnder(int32_t last);
    void OpenRewardLater(bool unlockThen);

    int32_t mStage = 0;
    EventWindowKit::TouchLocks mLocks;
    engine::LifetimeScope mDelays;
};

// The stage's treasure: closing it settles the stage and pays its coins.
class JungleAdventureRewardView final : public UIWindowBase {
public:
    static constexpr const char* CLASS_NAME = "Vantorel.UI.JungleAdventureRewardView";
    static constexpr const char* PREFAB_PATH =
        "Assets/Game/GameRes/Prefabs/UI/JungleAdventure/JungleAdventureRewardView.prefab";

    JungleAdventureRewardView() { uiType = UIType::PopUp; }

    engine::WeakRef<engine::Image> btnClose, treasureIcon;
    engine::WeakRef<engine::FontText> coinNum;

    void OnOpen() override;
    void NotchScreenAdpater() override;
    void OnCloseButton();

protected:
    void OnBind() override;
};

// How the jungle adventure goes.
class JungleAdventureHelpView final : public UIWindowBase {
public:
    static constexpr const char* CLASS_NAME = "Vantorel.UI.JungleAdventureHelpView";
    static constexpr const char* PREFAB_PATH =
        "Assets/Game/GameRes/Prefabs/UI/JungleAdventure/JungleAdventureHelpView.prefab";

    JungleAdventureHelpView() { uiType = UIType::PopUp; }
    engine::WeakRef<engine::Image> btnClose;

protected:
    void OnBind() override;
};

// The timer of the sign-up and adventure windows, refreshed every second while they show.
template <class W> class JungleAdventureTimerMediator : public engine::Mediator {
public:
    JungleAdventureTimerMediator(const std::string& name, W& view) : engine::Mediator(name, &view) {}
    std::vector<std::string> ListNotificationInterests() const override;
    void HandleNotification(const engine::INotification& notification) override;
};

class JungleAdventureSignUpViewMediator final
    : public JungleAdventureTimerMediator<JungleAdventureSignUpView> {
public:
    static constexpr const char* NAME = "JungleAdventureSignUpViewMediator";
    explicit JungleAdventureSignUpViewMediator(JungleAdventureSignUpView& view)
        : JungleAdventureTimerMediator(NAME, view) {}
    void OnRegister() override;
};

class JungleAdventureViewMediator final : public JungleAdventureTimerMediator<JungleAdventureView> {
public:
    static constexpr const char* NAME = "JungleAdventureViewMediator";
    explicit JungleAdventureViewMediator(JungleAdventureView& view)
        : JungleAdventureTimerMediator(NAME, view) {}
    std::vector<std::string> ListNotificationInterests() const override;
    void HandleNotification(const engine::INotification& notification) override;
    void OnRegister() override;
};

class JungleAdventureRewardViewMediator final : public engine::Mediator {
public:
    static constexpr const char* NAME = "JungleAdventureRewardViewMediator";
    explicit JungleAdventureRewardViewMediator(JungleAdventureRewardView& view)
        : engine::Mediator(NAME, &view) {}
    void OnRegister() override;
};

class JungleAdventureHelpViewMediator final : public engine::Mediator {
public:
    static constexpr const char* NAME = "JungleAdventureHelpViewMediator";
    explicit JungleAdventureHelpViewMediator(JungleAdventureHelpView& view) : engine::Mediator(NAME, &view) {}
    void OnRegister() override;
};

} // namespace merrowin
