#pragma once

#include "engine/Lifetime.h"
#include "engine/Mediator.h"
#include "engine/tween/Tween.h"
#include "engine/ui/UIView.h"
#include "features/races/RaceWindowParts.h"
#include "ui/framework/UIWindowBase.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace merrowin {

namespace engine {
class Animator;
class FontText;
class Image;
} // namespace engine

class CommonItem1;
struct LevelRacePlayer;

// The box at the end of a track: closed and idle, or opened; its pictures take the rank's colours.
class UILevelRaceRewardBox final : public engine::UIView {
public:
    static constexpr const char* OPEN = "Open_2";
    static constexpr const char* IDLE = "box_idle";

    engine::WeakRef<engine::Animator> animator;
    engine::WeakRef<engine::GameObject> root, closedObj, openedObj;

    // Plays a state from a normalised time on (1: its end, as already played).
    void Play(const char* state, float normalizedTime = 0.0f);
    bool IsOpened() const;
    // Every picture under root takes its sprite named for rank r: its name without "(Clone)", the last
    // character dropped and r appended.
    void SetRank(int32_t rank);

protected:
    void OnBind() override;
};

// One track of the race window: the car driving from start to goal, its owner and the box of a place
// with a reward.
class UILevelRacePlayer final : public engine::UIView {
public:
    static constexpr const char* PREFAB_PATH =
        "Assets/Game/GameRes/Prefabs/UI/LevelRace/prefab_level_race_player.prefab";

    engine::WeakRef<engine::FontText> txtName, txtProgress;
    engine::WeakRef<engine::Image> avatar, avatarFrame, avatarBadge, avatarBg, imageCar, btnReward1;
    engine::WeakRef<engine::GameObject> progressObj, rewardObj;
    engine::WeakRef<UILevelRaceRewardBox> rewardBox;
    float carStartPointX = 80.0f; // car x at progress 0
    float carEndPointX = 500.0f;  // car x at the goal
    std::string mUserId;
    int32_t mRankIndex = 0;
    // The reward button: the button, a y offset and the rank.
    std::function<void(engine::GameObject&, float, int32_t)> OnShowSeasonReward;

    void SetData(const LevelRacePlayer& car, bool decided);
    // Places the car for what was shown last, without animation, and refreshes the box.
    void Place(const LevelRacePlayer& car, int32_t goal);
    void RefreshRewardBox(const LevelRacePlayer& car, int32_t rank, int32_t goal);
    // Drives the car to progress v at constant speed, then calls back; at once when the car has nothing
    // new to show. A step still driving is ended first, its callback run.
    void Step(const LevelRacePlayer& car, int32_t v, int32_t goal, std::function<void()> completed);
    // Ends a drive without its callback (the window closes); the car shows it again next time.
    void StopAnimation();
    bool IsDriving() const { return mDriving; }
    float CarX(int32_t progress, int32_t goal) const;
    float CarPosX() const;
    void UpdateProfile(const std::string& name, int32_t avatarId, int32_t frameId, int32_t badgeId);

protected:
    void OnBind() override;

private:
    void SetCarX(float x);

    engine::Tween mDrive;
    bool mDriving = false;
    std::function<void()> mPending;
};

// The sign-up window of the level race.
class UILevelRaceSignUpView final : public UIWindowBase {
public:
    static constexpr const char* CLASS_NAME = "Vantorel.UI.UILevelRaceSignUpView";
    static constexpr const char* PREFAB_PATH =
        "Assets/Game/GameRes/Prefabs/UI/LevelRace/UILevelRaceSignUpView.prefab";

    UILevelRaceSignUpView() { uiType = UIType::PopUp; }

    engine::WeakRef<engine::Image> btnClose, btnSignUp;
    engine::WeakRef<engine::FontText> txtSignUp;

    void OnOpen() override;
    void OnCompleteEnterAnim() override;
    void OnCloseButton();
    void OnSignUpButton();

protected:
    void OnBind() override;
};

class UILevelRaceSignUpViewMediator final : public engine::Mediator {
public:
    static constexpr const char* NAME = "UILevelRaceSignUpViewMediator";
    explicit UILevelRaceSignUpViewMediator(UILevelRaceSignUpView& view) : engine::Mediator(NAME, &view) {}
    void OnRegister() override;
};

// The short search for opponents after a sign-up; then the race window.
class UILevelRaceLoadingView final : public RaceSearchWindow {
public:
    static constexpr const char* CLASS_NAME = "Vantorel.UI.UILevelRaceLoadingView";
    static constexpr const char* PREFAB_PATH =
        "Assets/Game/GameRes/Prefabs/UI/LevelRace/UILevelRaceLoadingView.prefab";

protected:
    void OnSearchDone() override;
};

class UILevelRaceLoadingViewMediator final : public engine::Mediator {
public:
    static constexpr const char* NAME = "UILevelRaceLoadingViewMediator";
    explicit UILevelRaceLoadingViewMediator(UILevelRaceLoadingView& view) : engine::Mediator(NAME, &view) {}
};

// The race: five tracks, the player's first; progress is driven in and a decided race settled here.
class UILevelRaceView final : public UIWindowBase {
public:
    static constexpr const char* CLASS_NAME = "Vantorel.UI.UILevelRaceView";
    static constexpr const char* PREFAB_PATH =
        "Assets/Game/GameRes/Prefabs/UI/LevelRace/UILevelRaceView.prefab";
    static constexpr const char* WIN_SOUND = "Assets/Game/GameRes/Audios/sound_balloon_win.mp3";
    static constexpr int ROWS = 5;

    UILevelRaceView() { uiType = UIType::PopUp; }

    engine::WeakRef<engine::Image> btnClose, btnHelp;
    engine::WeakRef<engine::FontText> txtFinish, txtLevel, txtTimer;
    engine::WeakRef<engine::GameObject> endEffect;
    std::vector<engine::WeakRef<UILevelRacePlayer>> uiPlayers;
    bool mPlayingProgress = false;

    void OnOpen() override;
    void OnCompleteEnterAnim() override;
    void OnClose() override;
    void Update() override;

    void UpdateTimer();
    // Every shown row drives to its car's progress; the last one settles a decided race.
    void Flush();
    void UpdatePlayerProgress(const std::string& userId, int32_t curProgress);
    // Settles a decided race the player has not settled; places 1-3 get the well-done window, the others
    // the race-over dialog.
    void CheckSettlement(bool playEndEffect);
    void UpdateUserProfile();
    void OnWindowClosed(const std::string& typeName);
    void OnCloseButton();
    void OnHelpButton();
    void ShowRewardBubble(engine::GameObject& button, float offsetY, int32_t rank);
    // The row showing that car, or null.
    UILevelRacePlayer* RowOf(const std::string& userId) const;
    bool IsEndEffectShown() const;

protected:
    void OnBind() override;

private:
    void PlaceRows();
    void PlaceEndEffect();
};

class UILevelRaceViewMediator final : public engine::Mediator {
public:
    static constexpr const char* NAME = "UILevelRaceViewMediator";
    explicit UILevelRaceViewMediator(UILevelRaceView& view) : engine::Mediator(NAME, &view) {}
    std::vector<std::string> ListNotificationInterests() const override;
    void HandleNotification(const engine::INotification& notification) override;
    void OnRegister() override;
};

// Places 1-3 of a decided race: the place's banner and its rewards, collected through the reward
// window.
class UILevelRaceWellDoneView final : public UIWindowBase {
public:
    static constexpr const char* CLASS_NAME = "Vantorel.UI.UILevelRaceWellDoneView";
    static constexpr const char* PREFAB_PATH =
        "Assets/Game/GameRes/Prefabs/UI/LevelRace/UILevelRaceWellDoneView.prefab";
    static constexpr const char* REWARD_POS = "prefab_level_race_weeldone";

    UILevelRaceWellDoneView() { uiType = UIType::PopUp; }

    engine::WeakRef<engine::GameObject> rank1Obj, rank2Obj, rank3Obj;
    engine::WeakRef<engine::Image> btnCollect;
    int32_t RankIndex = 0;
    std::vector<engine::WeakRef<CommonItem1>> items;

    // args[0]: the place, 1..3.
    void OnRefresh(const UIArgs& args) override;
    void OnCollect();
    // The back key collects too, so a settled reward is never lost.
    void OnBackPressed() override;

protected:
    void OnBind() override;

private:
    bool mCollected = true; // until a place is shown there is nothing to collect
};

class UILevelRaceWellDoneViewMediator final : public engine::Mediator {
public:
    static constexpr const char* NAME = "UILevelRaceWellDoneViewMediator";
    explicit UILevelRaceWellDoneViewMediator(UILevelRaceWellDoneView& view) : engine::Mediator(NAME, &view) {}
    void OnRegister() override;
};

// How the level race goes.
class UILevelRaceHelpView final : public UIWindowBase {
public:
    static constexpr const char* CLASS_NAME = "Vantorel.UI.UILevelRaceHelpView";
    static constexpr const char* PREFAB_PATH =
        "Assets/Game/GameRes/Prefabs/UI/LevelRace/UILevelRaceHelpView.prefab";

    UILevelRaceHelpView() { uiType = UIType::PopUp; }
    engine::WeakRef<engine::Image> btnClose;

protected:
    void OnBind() override;
};

class UILevelRaceHelpViewMediator final : public engine::Mediator {
public:
    static constexpr const char* NAME = "UILevelRaceHelpViewMediator";
    explicit UILevelRaceHelpViewMediator(UILevelRaceHelpView& view) : engine::Mediator(NAME, &view) {}
    void OnRegister() override;
};

// One car's line in the lose screen's level race warning.
class UILevelRaceAvatar final : public engine::UIView {
public:
    static constexpr const char* PREFAB_PATH =
        "Assets/Game/GameRes/Prefabs/UI/LevelRace/prefab_level_race_avatar.prefab";

    engine::WeakRef<engine::FontText> txtName, txtProgress;
    engine::WeakRef<engine::Image> avatar, avatarFrame, avatarBadge, avatarBg, progressImage, rankImage;

    void SetData(const LevelRacePlayer& car);

protected:
    void OnBind() override;
};

} // namespace merrowin
