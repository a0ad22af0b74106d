#pragma once

#include "engine/Lifetime.h"
#include "engine/Mediator.h"
#include "engine/tween/Tween.h"
#include "engine/ui/UIView.h"
#include "features/races/BalloonRacePlayer.h"
#include "ui/framework/UIWindowBase.h"

#include <functional>
#include <string>
#include <vector>

namespace merrowin {

namespace engine {
class FontText;
class Image;
} // namespace engine

// One column of the race window: a participant's balloon rising along its track, the leader's box,
// the name, avatar and progress.
class UIBalloonRacePlayer final : public engine::UIView {
public:
    engine::WeakRef<engine::FontText> txtName, txtProgress, txtPercentProgress;
    engine::WeakRef<engine::Image> txtPercentProgressBg, avatar, avatarFrame, avatarBadge, progressImg;
    // balloonRoot rises with the progress; balloonFloat, inside it, bobs the balloon and its box.
    engine::WeakRef<engine::GameObject> balloonRoot, balloonFloat, balloon, reward1, reward2, claimObj,
        progressObj;
    engine::WeakRef<engine::Image> btnReward1, btnReward2, avatarImg, balloonImage;
    float mInitProgress = 0.2f; // share of the track below the lowest balloon position
    std::string mUserId;
    float mMaxHeight = 0.0f;
    std::function<void(const std::string&)> OnClaimed;
    std::function<void(engine::GameObject&, float)> OnShowSeasonReward;
    bool mDoRewardAnimation = false;

    void SetData(const BalloonRacePlayer& player, int32_t stage, bool seasonCompleted);
    void InitProgress(const BalloonRacePlayer& player, int32_t maxProgress);
    // Rises from progressInUI to curProgress, touch locked meanwhile, then calls back; at once when
    // nothing moved.
    void UpdateProgress(const BalloonRacePlayer& player, int32_t curProgress, int32_t maxProgress,
                        bool playSound, std::function<void()> completedCallback);
    void UpdateUserName(const std::string& name);
    void UpdateAvatarId(int32_t id);
    void UpdateAvatarFrameId(int32_t id);
    void UpdateAvatarBadgeId(int32_t id);
    const std::string& UserId() const { return mUserId; }
    // Kills a running rise and gives back its touch lock: the window closes.
    void StopAnimation();
    bool IsRising() const { return mRiseLocked; }
    // The balloon's height on the track for a progress.
    float HeightOf(int32_t progress, int32_t maxProgress) const;
    // The rate of the balloon's bob, drawn once when the column is first filled so that the balloons
    // do not bob in step; 0 before.
    float BobSpeed() const { return mBobSpeed; }
    static constexpr float BOB_HEIGHT = 12.0f;     // layout units above the balloon's place
    static constexpr float BOB_HALF_PERIOD = 1.0f; // seconds of one way at speed 1
    static constexpr float BOB_SPEED_MIN = 0.5f, BOB_SPEED_MAX = 0.7f;

protected:
    void OnBind() override;
    // The bob plays only while the column shows.
    void OnEnable() override { mBob.Play(); }
    void OnDisable() override { mBob.Pause(); }

private:
    void Measure();
    void DoRewardAnimation();

    void StartBob();

    engine::Tween mRise;
    engine::Tween mBob;
    float mBobSpeed = 0.0f;
    bool mRiseLocked = false;
    bool mButtonsBound = false;
};

// The race screen: a column per participant, the stage's title, levels and timer, the season's end and
// its settlement.
class UIBalloonRaceHelpView;

class UIBalloonRaceView final : public UIWindowBase {
public:
    static constexpr const char* CLASS_NAME = "Vantorel.UI.UIBalloonRaceView";
    static constexpr const char* PREFAB_PATH =
        "Assets/Game/GameRes/Prefabs/UI/BalloonRace/UIBalloonRaceView.prefab";
    static constexpr const char* REWARD_POS = "prefab_balloon_race_view";
    static constexpr const char* WIN_SOUND = "Assets/Game/GameRes/Audios/sound_balloon_win.mp3";
    static constexpr int COLUMNS = 5;

    engine::WeakRef<engine::Image> btnClose, btnHelp, btnRewardBox, btnContinue, topImage;
    engine::WeakRef<engine::FontText> txtFinish, txtTitle, txtLevel, txtTimer;
    engine::WeakRef<engine::GameObject> objFinish, endEffect, stage3Top, stage3Bottom, stage1TopCloud,
        stage2TopCloud, stage3StarObj, endObj, flagHorizontalLayoutGroup;
    std::vector<engine::WeakRef<UIBalloonRacePlayer>> uiPlayers;
    std::vector<engine::WeakRef<engine::GameObject>> topFlagList;

    // On a notched screen the safe area's lower edge rises by the bottom shift and its upper edge
    // drops by the top shift, in place of the shared adaptation.
    void NotchScreenAdpater() override;
    void OnOpen() override;
    void OnCompleteEnterAnim() override;
    void OnClose() override;
    void Update() override;

    void FlushSeasonCompletedTxt();
    void Init(bool seasonCompleted);
    void SetStageTheme(int32_t stage);
    void UpdateTimer();
    void Flush(bool doAnimation);
    void ShowRewardBoxBubble();
    void UpdateUserProfile();
    void DoCheckSeasonCompleted(bool playEndEffect);
    void PlayEndEffect();
    void OnClaimRewards(const std::string&) {}
    void ShowBubbleItems(engine::GameObject& rect, float offsetY);
    // Settles a finished season; a first place opens the reward window. False when nothing waited.
    bool DoSettlement();
    void UpdatePlayerProgress(const std::string& userId, int32_t curProgress);
    // The buttons.
    void OnCloseButton();
    void OnContinueButton();
    void OnHelpButton();
    // The profile window closed: the help follows on a first visit.
    void OnWindowClosed(const std::string& typeName);

    bool IsEndShown() const;
    bool IsEndEffectShown() const;

protected:
    void OnBind() override;

private:
    void OpenSignUpIfWaiting();
};

class UIBalloonRaceViewMediator final : public engine::Mediator {
public:
    static constexpr const char* NAME = "UIBalloonRaceViewMediator";
    explicit UIBalloonRaceViewMediator(UIBalloonRaceView& view) : engine::Mediator(NAME, &view) {}
    std::vector<std::string> ListNotificationInterests() const override;
    void HandleNotification(const engine::INotification& notification) override;
    void OnRegister() override;
};

} // namespace merrowin
