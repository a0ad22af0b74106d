#pragma once

#include "engine/Lifetime.h"
#include "engine/Mediator.h"
#include "engine/tween/Tween.h"
#include "engine/ui/UIView.h"
#include "framework/AnimationParam.h"
#include "shell/RewardDataWrapper.h"
#include "ui/framework/UIWindowBase.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace merrowin {

namespace engine {
class FontText;
class Image;
class ParticleSystem;
} // namespace engine

class SpaceTreasureProxy;

// One platform of the tower: its cost, its bar towards the next one and its reward box.
class SpaceTreasurePlat final : public engine::UIView {
public:
    engine::WeakRef<engine::Image> levelImg, rewardBox, finishImg, levelProBar;
    engine::WeakRef<engine::FontText> lvTxt;
    bool bOpen = false; // passed
    int32_t level = 0;  // platform number
    int32_t itemId = 0; // index in the window's platform list
    int32_t showIdx = 0;

    // The box was pressed while the platform is not passed.
    std::function<void(SpaceTreasurePlat&)> OnBoxPressed;

    void SetID(int32_t id) { itemId = id; }
    void InitPlatInfo(const SpaceTreasureProxy& proxy, int32_t k);
    std::unique_ptr<engine::Component> Clone() const override {
        return std::make_unique<SpaceTreasurePlat>();
    }

protected:
    void OnBind() override;

private:
    bool mButtonBound = false;
};

// The rocket: its flames, its landing smoke and its idle float.
class SpaceTreasureRole final : public engine::UIView {
public:
    static constexpr float floatHeight = 15.0f;
    static constexpr float floatDuration = 1.0f;

    engine::WeakRef<engine::ParticleSystem> fireLeft, fireCenter, fireRight, smoke;

    void PlayFloatAni(float y);
    void StopFloatAni();
    // From where it stands: a short shake while the smoke plays.
    void PlaySmoke();
    void StopSmoke();
    void StartFireParticle();
    void StopFireParticle();
    bool IsFloating() const { return mFloat.IsActive(); }
    bool IsFireOn() const;
    bool IsSmoking() const;
    float Y() const;
    void SetY(float y);
    void OnDestroy() override { StopFloatAni(); }

protected:
    void OnBind() override;

private:
    engine::Tween mFloat;
    engine::Sequence mShake;
};

// The space treasure's tower: the platforms, the rocket on the platform reached, and at each opening the
// climb (or the drop after a break) since the last one, recorded before it plays.
class SpaceTreasureView final : public UIWindowBase {
public:
    static constexpr const char* CLASS_NAME = "Vantorel.UI.SpaceTreasureView";
    static constexpr const char* PREFAB_PATH =
        "Assets/Game/GameRes/Prefabs/UI/SpaceTreasure/SpaceTreasureView.prefab";
    static constexpr const char* REWARD_POS = "prefab_space_treasure_view";
    static constexpr const char* WINSTREAK_ATLAS = "Assets/Game/GameRes/Atlas/atlas_winstreak.spriteatlas";
    static constexpr const char* ATLAS = "Assets/Game/GameRes/Atlas/atlas_spacetreasure.spriteatlas";
    static constexpr float PlatSpacing = 800.0f;
    static constexpr float AirLandPosY = -900.0f;
    static constexpr float AirIdlePosY = -700.0f;
    static constexpr float FirstFloorPosY = -600.0f;
    static constexpr float SecondFloorPosY = -1300.0f;
    static constexpr float REWARD_DELAY = 0.5f;

    engine::WeakRef<engine::Image> btnHelper, btnClose, actProBar, stageRewardBox, progressBg;
    engine::WeakRef<engine::FontText> ruleTxt, txtTimer, progressTxt;
    engine::WeakRef<engine::GameObject> mainBg, platGrp, topPanel;
    engine::WeakRef<SpaceTreasureRole> airAgent;
    engine::WeakRef<SpaceTreasurePlat> prefabSpaceTreasurePlat;
    AnimationParam airPlaneUpAnimParam{{}, 1.0f};
    AnimationParam airPlaneDropAnimParam{{}, 0.6f};

    SpaceTreasureView() { uiType = UIType::Normal; }

    void NotchScreenAdpater() override;
    void OnOpen() override;
    void OnClose() override;
    void EnterAnim(const UIAnimCallBack& animComplete, const UICallBack& callBack,
                   const UIArgs& objs) override;
    void OnCompleteEnterAnim() override;

    // Plays what changed since the record was last played, and records it at once.
    void PlayWinStreak();
    void RefreshTimer();
    void OpenHelp();
    void CloseSelf();
    void ShowStageRewards();

    // Background height for platform k, and the rocket's base on it.
    static float CalculateAltitudeByLevel(int32_t k);
    static float CalcAirBaseAltitudeByLevel(int32_t k);

    int32_t CurLv() const { return curLv; }
    // The platform of that number; null when the list does not reach it.
    SpaceTreasurePlat* PlatOf(int32_t k) const;
    size_t PlatCount() const { return platList.size(); }
    float BackgroundY() const;
    bool IsPlaying() const { return flySequence.IsActive() || mMoves.IsActive(); }
    bool HasPendingReward() const { return mPendingReward.has_value(); }

protected:
    void OnBind() override;

private:
    void InitTopPanel(int32_t lv, int32_t shown);
    void InitMainView(int32_t lv, int32_t shown);
    void EnsurePlatforms(int32_t lv);
    void LayoutPlatforms();
    void SetBackgroundY(float y);
    void MoveBackground(float y);
    void MoveRocket(float y, std::function<void()> then);
    void ShowPlatRewards(SpaceTreasurePlat& plat);
    void ShowBubble(const ItemList& rewards, const engine::Component& box);
    void ShowPendingReward();
    // The progress the window shows before playing: the wins shown, or after a break the ones lost.
    int32_t ShownProgress() const;
    void Lock();
    void Unlock();

    std::vector<engine::WeakRef<SpaceTreasurePlat>> platList;
    int32_t curLv = 1;
    engine::Sequence flySequence;
    engine::Sequence mMoves; // the rocket's and the background's moves
    engine::LifetimeScope mTimerDisposal;
    engine::LifetimeScope mDelays;
    std::optional<ItemList> mPendingReward;
    int mLocks = 0;
};

class SpaceTreasureHelpView final : public UIWindowBase {
public:
    static constexpr const char* CLASS_NAME = "Vantorel.UI.SpaceTreasureHelpView";
    static constexpr const char* PREFAB_PATH =
        "Assets/Game/GameRes/Prefabs/UI/SpaceTreasure/SpaceTreasureHelpView.prefab";
    engine::WeakRef<engine::Image> btnClose;
    SpaceTreasureHelpView() { uiType = UIType::PopUp; }
    void CloseSelf();

protected:
    void OnBind() override;
};

class SpaceTreasureViewMediator final : public engine::Mediator {
public:
    static constexpr const char* NAME = "SpaceTreasureViewMediator";
    explicit SpaceTreasureViewMediator(SpaceTreasureView& view) : engine::Mediator(NAME, &view) {}
    std::vector<std::string> ListNotificationInterests() const override;
    // The debug console's streak and platform settings.
    void HandleNotification(const engine::INotification& notification) override;
    void OnRegister() override;
};

class SpaceTreasureHelpViewMediator final : public engine::Mediator {
public:
    static constexpr const char* NAME = "SpaceTreasureHelpViewMediator";
    explicit SpaceTreasureHelpViewMediator(SpaceTreasureHelpView& view) : engine::Mediator(NAME, &view) {}
    void OnRegister() override;
};

} // namespace merrowin
