#pragma once

#include "engine/Lifetime.h"
#include "engine/Mediator.h"
#include "engine/ui/UIView.h"
#include "features/events/EventWindowKit.h"
#include "framework/AnimationParam.h"
#include "ui/framework/UIWindowBase.h"

#include <array>
#include <cstdint>
#include <functional>
#include <glm/vec2.hpp>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace merrowin {

namespace engine {
class FontText;
class Image;
} // namespace engine

class CommonItem1;

// One task card of the chain: its items, free or priced button, the taken mark, its flower and lock.
class FlowerCrazeItem final : public engine::UIView {
public:
    static constexpr const char* ATLAS = "Assets/Game/GameRes/Atlas/atlas_flower.spriteatlas";

    engine::WeakRef<engine::GameObject> freeFlag, tickObject, itemContainer1, itemContainer2, flowerTransform,
        lockRoot;
    engine::WeakRef<engine::Image> btnPurchased, frameBg, lockSpine;
    engine::WeakRef<engine::FontText> txtBtnPurchased;
    std::vector<engine::WeakRef<CommonItem1>> itemList1, itemList2;
    std::function<void(int32_t, FlowerCrazeItem&)> mOnClaimed;

    int32_t Id() const { return mId; }
    void SetData(int32_t taskId, bool active, bool showLockWhenActive,
                 std::function<void(int32_t, FlowerCrazeItem&)> onClick);
    void ShowTick();
    void PlayLockOpen();
    // The shown reward cells, first row first.
    std::vector<CommonItem1*> GetActiveItems() const;
    bool Active() const { return mActive; }
    bool LockShown() const;
    // The cells (0-2 first row, 3-5 second) that hold a reward of `pairs` items, in order.
    static std::vector<int> RewardCells(size_t pairs);

protected:
    void OnBind() override;

private:
    int32_t mId = 0;
    bool mActive = false;
    bool mLockOpening = false; // the lock plays its opening: it is not put back
    glm::vec2 mFlowerLocalAnchorPos{0.0f};
};

// The flower-craze chain: up to four task cards, the score bar with its three stage boxes, the score and
// the countdown. A taken task sends its flower into the bar, a box reached is paid, the cards move up.
class FlowerCrazeView final : public UIWindowBase {
public:
    static constexpr const char* CLASS_NAME = "Vantorel.UI.FlowerCrazeView";
    static constexpr const char* PREFAB_PATH =
        "Assets/Game/GameRes/Prefabs/UI/FlowerCraze/FlowerCrazeView.prefab";
    static constexpr const char* FREE_POS = "prefab_flower_craze_view_free";
    static constexpr const char* BOX_POS = "prefab_flower_craze_view_box";
    static constexpr const char* PURCHASE_POS = "prefab_daily_offer_view";
    static constexpr float BOX_REWARD_DELAY = 0.6f;
    static constexpr float LOCK_OPEN_WAIT = 1.0f;

    enum class RewardSpecie { None = 0, TaskReward = 1, StageReward = 2 };

    FlowerCrazeView();

    engine::WeakRef<engine::Image> btnClose, progress1;
    engine::WeakRef<engine::FontText> txtTimer, txtScore;
    std::array<engine::WeakRef<engine::FontText>, 3> txtScoreStage;
    std::array<engine::WeakRef<engine::Image>, 3> btnBox;
    std::array<engine::WeakRef<engine::GameObject>, 3> tick;
    engine::WeakRef<engine::GameObject> flowerTransform, crazeEnd, riseUpItemContainer;
    AnimationParam itemMoveParam{{}, 0.3f};
    float delay = 0.08f;
    float yOffset = 400.0f;
    AnimationParamXY itemScaleParam{{}, {}, 0.25f};
    AnimationParamXY flowerFlyParam{{}, {}, 0.6f};
    float flowerDelay = 0.3f;
    AnimationParam progressAnimParam{{}, 0.4f};
    AnimationParam itemRiseUpParam{{}, 0.8f};
    AnimationParam itemRiseFadeParam{{}, 0.4f};
    float fadeDelay = 0.4f, riseUpHeight = 160.0f, riseUpScale = 1.0f;

    std::vector<engine::WeakRef<FlowerCrazeItem>> mCrazeItems;
    std::vector<float> mTargetPosYList;
    std::vector<std::pair<int32_t, int32_t>> mStageMaxProgress2Id;
    RewardSpecie mRewardSp = RewardSpecie::None;
    engine::WeakRef<FlowerCrazeItem> mPurchasingItem;

    void OnOpen() override;
    void OnClose() override;
    void OnCompleteEnterAnim() override;

    void Refresh();
    void UpdateTimer();
    // The bar's fill for a score: three sections of 0.3 from 0, 0.333 and 0.667, each ending at a box.
    static float GetPercent(int32_t score, const std::vector<std::pair<int32_t, int32_t>>& boxes);
    void OnClickItemButton(int32_t taskId, FlowerCrazeItem& card);
    void Purchase(int32_t shopId, FlowerCrazeItem& card);
    void PurchasedSucceed();
    void ChapRewardUIClosed();
    bool CheckStageRewardsToClaim();
    void OnBoxButton(size_t index);
    void OnCloseButton();
    int TouchLocksHeld() const { return mLocks.Count(); }
    bool IsAnimating() const { return mLocks.Count() > 0; }

protected:
    void OnBind() override;

private:
    void RefreshBoxMarks();
    void PlayFlowerFly();
    void DoProgressAnimation();
    void RiseUpItems(FlowerCrazeItem& card);
    void ItemUpdateAnimation(std::function<void()> completion);
    void PlayNextItemLockOpen();
    void SetSlot(engine::GameObject& object, size_t slot);
    // The chain is done or the round over: nothing is left to take here.
    bool ChainOver() const;
    void Lock();
    void Unlock();

    EventWindowKit::TouchLocks mLocks;
    engine::LifetimeScope mDelays;
};

class FlowerCrazeViewMediator final : public engine::Mediator {
public:
    static constexpr const char* NAME = "FlowerCrazeViewMediator";
    explicit FlowerCrazeViewMediator(FlowerCrazeView& view) : engine::Mediator(NAME, &view) {}
    std::vector<std::string> ListNotificationInterests() const override;
    void HandleNotification(const engine::INotification& notification) override;
    void OnRegister() override;
};

} // namespace merrowin
