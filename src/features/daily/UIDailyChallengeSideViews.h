#pragma once

#include "engine/Mediator.h"
#include "ui/framework/UIWindowBase.h"

namespace merrowin {

namespace engine {
class Image;
} // namespace engine

// The calendar's rules, from its help button.
class UIDailyChallengeHelpView final : public UIWindowBase {
public:
    static constexpr const char* CLASS_NAME = "Vantorel.UI.UIDailyChallengeHelpView";
    static constexpr const char* PREFAB_PATH =
        "Assets/Game/GameRes/Prefabs/UI/DailyChallenge/UIDailyChallengeHelpView.prefab";

    UIDailyChallengeHelpView() { uiType = UIType::PopUp; }
    engine::WeakRef<engine::Image> btnClose;

protected:
    void OnBind() override;
};

class UIDailyChallengeHelpViewMediator final : public engine::Mediator {
public:
    static constexpr const char* NAME = "UIDailyChallengeHelpViewMediator";
    explicit UIDailyChallengeHelpViewMediator(UIDailyChallengeHelpView& view) : engine::Mediator(NAME, &view) {}
    void OnRegister() override;
};

// The calendar tab's page while the feature is locked.
class UIDailyChallengeLockView final : public UIWindowBase {
public:
    static constexpr const char* CLASS_NAME = "Vantorel.UI.UIDailyChallengeLockView";
    static constexpr const char* PREFAB_PATH =
        "Assets/Game/GameRes/Prefabs/UI/DailyChallenge/UIDailyChallengeLockView.prefab";

    // A page of the tab bar: the back key stays with the tab bar.
    void OnBackPressed() override {}

protected:
    void OnBind() override;
};

class UIDailyChallengeLockViewMediator final : public engine::Mediator {
public:
    static constexpr const char* NAME = "UIDailyChallengeLockViewMediator";
    explicit UIDailyChallengeLockViewMediator(UIDailyChallengeLockView& view) : engine::Mediator(NAME, &view) {}
    std::vector<std::string> ListNotificationInterests() const override;
    void HandleNotification(const engine::INotification&) override {}
};

// The collection window opens by its class name: its medals by month are a later step.
inline constexpr const char* DAILY_CHALLENGE_COLLECTION_VIEW = "Vantorel.UI.UIDailyChallengeCollectionView";

} // namespace merrowin
