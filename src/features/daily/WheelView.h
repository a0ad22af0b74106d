#pragma once

#include "engine/Disposable.h"
#include "engine/Lifetime.h"
#include "engine/Mediator.h"
#include "engine/tween/Tween.h"
#include "engine/ui/UIView.h"
#include "framework/AnimationParam.h"
#include "ui/framework/UIWindowBase.h"

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace merrowin {

namespace engine {
class Button;
class FontText;
class Image;
} // namespace engine

struct Tab_Luckyspin;

// One reward slot of a wheel disc: its sector, icon and count, the special-reward flag and the win
// highlight.
class WheelItem final : public engine::UIView {
public:
    static constexpr const char* PREFAB_PATH = "Assets/Game/GameRes/Prefabs/UI/Widgets/WheelItem.prefab";
    // The slot on `node` (an instance of the slot layout).
    static WheelItem& On(engine::GameObject& node);

    engine::WeakRef<engine::Image> fanBg, rewardBg, itemImage, spRewardFlag;
    engine::WeakRef<engine::FontText> itemCountText, itemSpCountText;
    engine::WeakRef<engine::GameObject> vfxAnimator;

    const Tab_Luckyspin* Info() const { return mInfo; }
    // [item id, count] the slot grants.
    std::vector<int32_t> RewardNum;

    // Lays the slot out for the table row `spinId`; an unknown id leaves it as it is.
    void Init(int32_t spinId);
    void PlayRewardVfx();
    void HideRewardVfx();
    void SetRewardBgVisible(bool visible);
    bool RewardVfxShown() const;

    std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<WheelItem>(); }

protected:
    void OnBind() override;

private:
    const Tab_Luckyspin* mInfo = nullptr;
};

// The lucky wheel: a normal disc spun for tickets and a super disc spun after a purchase, each with
// eight slots under a pointer. The winning slot is drawn by weight first; the disc then turns to it.
class WheelView final : public UIWindowBase {
public:
    static constexpr const char* CLASS_NAME = "Vantorel.UI.WheelView";
    static constexpr const char* ATLAS = "Assets/Game/GameRes/Atlas/atlas_spin.spriteatlas";
    static constexpr const char* SOUND_SPINNING = "Assets/Game/GameRes/Audios/sound_spinning.mp3";
    static constexpr const char* SOUND_COMPLETED = "Assets/Game/GameRes/Audios/sound_spinning_completed.mp3";
    static constexpr const char* TAG_FREE_ITEM = "wheel_reward_free_item";
    static constexpr const char* TAG_FREE_RV = "wheel_reward_free_rv";
    static constexpr const char* TAG_SUPER = "wheel_reward_super";
    static constexpr int SLOTS = 8;
    static constexpr float ANGLE_PER_ITEM = 45.0f;
    static constexpr int SUPER_SHOP_ID = 14;
    static constexpr float TITLE_Y = -219.0f;
    // The turn's last half second blinks every lamp, with tweens sped up.
    static constexpr float BLINK_FROM = 7.5f;

    enum class WheelType { None = 0, Normal = 1, Rv = 2, Super = 3 };

    WheelView() { uiType = UIType::PopUp; }

    std::array<WheelItem*, SLOTS> items{}, itemsSuper{};
    engine::WeakRef<engine::GameObject> wheel, wheelSuper, normalNode, superNode, normalTitle, superTitle,
        normalBottom, superBottom, closeBtn, closeBtnSuper, normalIndicator, normalCenter, superIndicator,
        superCenter, superCircle, left, right;
    engine::WeakRef<engine::Button> spinBtn, spinBtnSuper, btnRv, switchSuperBtn, switchNormalBtn;
    engine::WeakRef<engine::FontText> txtSpinProgress, txtSpinPrice;
    engine::WeakRef<engine::Image> spinProgressSp, spinBtnImage;
    // The lamps of each page; the Close lists hold the unlit images of the same lamps.
    std::vector<engine::WeakRef<engine::Image>> yellowLights, yellowCloseLights, grayLights, grayCloseLights,
        yellowLightsSuper, yellowLightsCloseSuper, grayLightsSuper, grayLightsCloseSuper;
    // The turn's curve and duration; whole seconds keep the winning slot under the pointer.
    AnimationParam wheelAnimParam{{}, 8.0f}; // no curve: ease out, quartic

    // ---- what the window does, by the names its mediator and tests use ----
    void OnOpen() override;
    void OnCompleteEnterAnim() override;
    void OnClose() override;
    void OnBackPressed() override;
    void Update() override;

    void LoadSpinConfig();
    void InitItem();
    // Lifts the pointers, the hubs and the super circle over the slots (call after InitItem).
    void ChangeUIOrder();
    void ResetSuperNodePos();
    bool IsSuperNodeShow() const;
    void UpdateWeights();
    void UpdateButtonState();
    void UpdateRvFree();
    bool SpinHandler();
    // A bought super spin: at once on the super page, else after sliding there.
    void RequestSuperSpin();
    void SpinSuperHandler();
    void SpinAgainHandler();
    void RewardVideoFinishHandler();
    int32_t RandomReward() const;
    int32_t RandomRewardSuper() const;
    void UpdateFanBgWhenReward();
    void HideItemEffect();
    void SwitchNormalWheel();
    void SwitchSuperWheel();
    void OnSpinSuperButton();
    void OnCloseButton();

    bool Spinning() const { return mSpinning; }
    WheelType RunningType() const { return mWheelType; }
    int32_t RewardItemIndex() const { return mRewardItemIndex; }
    const std::vector<int32_t>& NormalWeights() const { return mNormalWeights; }
    const std::vector<int32_t>& SuperWeights() const { return mSuperWeights; }
    float DiscAngle(bool super) const { return super ? mSuperAngle : mAngle; }
    // The reward group whose rows the normal disc shows.
    int32_t ShownGroup() const { return mShownGroup; }
    bool Switching() const { return mSwitchLocked; }
    bool Blinking() const { return mLights == Lights::Blink; }

protected:
    void OnBind() override;

private:
    enum class Lights { Idle, Blink };

    void ExecSpin();
    void ExecRvSpin();
    void ExecSpinSuper();
    void StartTurn();
    void FinishTurn();
    // Grants the slot the turn stopped on (normal or super disc).
    void DispatchReward(bool super);
    void OpenPendingReward();
    void SetAngle(bool super, float degrees);
    void FlashLights(bool super);
    void FlashAllLights(bool super);
    void StopFlashLights();
    void ApplyLights(float dt);
    void SwitchPage(bool toSuper);
    void Lock();
    void Unlock();
    void ReleaseLocks();

    std::map<int32_t, std::vector<int32_t>> mRewardsGroup; // reward group -> its row ids, in table order
    std::vector<int32_t> mNormalWeights, mSuperWeights;
    WheelType mWheelType = WheelType::None;
    bool mSpinning = false;
    bool mSuperRequested = false;
    int32_t mRewardItemIndex = -1;
    int32_t mShownGroup = 0;
    float mSuperTitlePosY = TITLE_Y;
    // The turn in progress.
    bool mTurnSuper = false;
    float mTurnFrom = 0.0f, mTurnBy = 0.0f, mTurnElapsed = 0.0f;
    bool mBlinkStarted = false;
    float mAngle = 0.0f, mSuperAngle = 0.0f;
    // The lamps.
    Lights mLights = Lights::Idle;
    bool mLightsSuper = false;
    float mLightClock = 0.0f;
    // A reward drawn and paid for whose reward window has not opened yet.
    struct PendingReward {
        std::vector<int32_t> reward;
        std::string tag;
        bool extra = false;
    };
    std::optional<PendingReward> mPendingReward;
    int mLocks = 0;
    bool mSwitchLocked = false;
    std::vector<engine::Tween> mPageTweens;
    engine::LifetimeScope mDelays; // the reward window's 2 s, the effect's 3 s, the page switch's steps
};

class WheelViewMediator final : public engine::Mediator {
public:
    static constexpr const char* NAME = "WheelViewMediator";
    explicit WheelViewMediator(WheelView& view) : engine::Mediator(NAME, &view) {}
    void OnRegister() override;
    std::vector<std::string> ListNotificationInterests() const override;
    void HandleNotification(const engine::INotification& notification) override;
};

} // namespace merrowin
