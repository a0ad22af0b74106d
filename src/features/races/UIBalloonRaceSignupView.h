#pragma once

#include "engine/Lifetime.h"
#include "engine/Mediator.h"
#include "engine/ui/UIView.h"
#include "features/races/RaceWindowParts.h"
#include "ui/framework/UIWindowBase.h"

#include <cstdint>
#include <string>

namespace merrowin {

namespace engine {
class FontText;
class Image;
class Slider;
} // namespace engine

// One stage of a tier on the sign-up window: completed, current or locked against the next stage.
class UIBalloonRaceStageItem final : public engine::UIView {
public:
    engine::WeakRef<engine::FontText> txtStageName, txtLevelNums;
    engine::WeakRef<engine::GameObject> lockObj, completedObj, maskObj;
    engine::WeakRef<engine::Image> runningObj;

    void SetStage(int32_t raceId, int32_t currentRaceId);
    bool IsLocked() const;
    bool IsCompleted() const;

protected:
    void OnBind() override;
};

// The sign-up window: the three stages of the tier the next season belongs to, and the join button
// with the race's tutorial step.
class UIBalloonRaceSignupView final : public UIWindowBase {
public:
    static constexpr const char* CLASS_NAME = "Vantorel.UI.UIBalloonRaceSignupView";
    static constexpr const char* PREFAB_PATH =
        "Assets/Game/GameRes/Prefabs/UI/BalloonRace/UIBalloonRaceSignupView.prefab";

    UIBalloonRaceSignupView() { uiType = UIType::PopUp; }

    engine::WeakRef<engine::Image> btnClose, btnSignup;
    engine::WeakRef<engine::FontText> txtSignUp;
    engine::WeakRef<UIBalloonRaceStageItem> stage1, stage2, stage3;
    engine::WeakRef<engine::Slider> progress;
    bool FirstGuide = false; // the race's tutorial step is still open

    void OnOpen() override;
    void OnCompleteEnterAnim() override;
    void ShowGuideOnButton(engine::GameObject& btnRect, float alpha = 0.0f) override;

    void OnCloseButton();
    void OnSignupButton();
    // Signs up while the server runs a round; false (nothing done) otherwise.
    static bool SignUp();

protected:
    void OnBind() override;

private:
    void DropGuide();
};

class UIBalloonRaceSignupViewMediator final : public engine::Mediator {
public:
    static constexpr const char* NAME = "UIBalloonRaceSignupViewMediator";
    explicit UIBalloonRaceSignupViewMediator(UIBalloonRaceSignupView& view) : engine::Mediator(NAME, &view) {}
    std::vector<std::string> ListNotificationInterests() const override;
    void HandleNotification(const engine::INotification& notification) override;
    void OnRegister() override;
};

// The short opponent search after a sign-up; then the race window.
class UIBalloonRaceLoading final : public RaceSearchWindow {
public:
    static constexpr const char* CLASS_NAME = "Vantorel.UI.UIBalloonRaceLoading";
    static constexpr const char* PREFAB_PATH =
        "Assets/Game/GameRes/Prefabs/UI/BalloonRace/UIBalloonRaceLoading.prefab";

protected:
    void OnSearchDone() override;
};

class UIBalloonRaceLoadingMediator final : public engine::Mediator {
public:
    static constexpr const char* NAME = "UIBalloonRaceLoadingMediator";
    explicit UIBalloonRaceLoadingMediator(UIBalloonRaceLoading& view) : engine::Mediator(NAME, &view) {}
};

// How the race goes, shown once on the first visit and from the race window's help button.
class UIBalloonRaceHelpView final : public UIWindowBase {
public:
    static constexpr const char* CLASS_NAME = "Vantorel.UI.UIBalloonRaceHelpView";
    static constexpr const char* PREFAB_PATH =
        "Assets/Game/GameRes/Prefabs/UI/BalloonRace/UIBalloonRaceHelpView.prefab";

    UIBalloonRaceHelpView() { uiType = UIType::PopUp; }
    engine::WeakRef<engine::Image> btnClose;

protected:
    void OnBind() override;
};

class UIBalloonRaceHelpViewMediator final : public engine::Mediator {
public:
    static constexpr const char* NAME = "UIBalloonRaceHelpViewMediator";
    explicit UIBalloonRaceHelpViewMediator(UIBalloonRaceHelpView& view) : engine::Mediator(NAME, &view) {}
    void OnRegister() override;
};

struct BalloonRacePlayer;

// One participant's line on the lose screen's balloon race warning.
class UIBalloonRaceAvatar final : public engine::UIView {
public:
    static constexpr const char* PREFAB_PATH =
        "Assets/Game/GameRes/Prefabs/UI/BalloonRace/prefab_balloon_race_avatar.prefab";

    engine::WeakRef<engine::FontText> txtName, txtProgress;
    engine::WeakRef<engine::Image> avatar, avatarFrame, avatarBadge, avatarBg, progressImage;

    void SetData(const BalloonRacePlayer& player);

protected:
    void OnBind() override;
};

// The balloon race's pop-ups of the ordered queue: each opens its window and answers true when due.
namespace BalloonRacePopups {
inline constexpr int32_t SIGN_UP = 40201;
inline constexpr int32_t RUNNING = 40202;
inline constexpr int32_t SETTLEMENT = 40203;
inline constexpr int32_t AUTO_SIGN_UP = 40204;
bool Show(int32_t popupId);
} // namespace BalloonRacePopups

} // namespace merrowin
