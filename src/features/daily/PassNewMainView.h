#pragma once

#include "engine/Disposable.h"
#include "engine/Lifetime.h"
#include "engine/Mediator.h"
#include "engine/ui/UIView.h"
#include "ui/framework/UIWindowBase.h"

#include <cstdint>
#include <string>
#include <vector>

namespace merrowin {

namespace engine {
class Animator;
class FontText;
class Image;
class ScrollRect;
} // namespace engine

class PassNewItem;

// The end of the pass list: the loop task's chest, which with the gold track pays again for every
// further full amount of its points.
class PassNewLoopItem final : public engine::UIView {
public:
    engine::WeakRef<engine::FontText> txtClaimableCount, txtTaskId;
    engine::WeakRef<engine::Image> btnClaim, stageBg;
    engine::WeakRef<engine::GameObject> lockObj, boxMask, lockMask, curTaskLine, box;
    engine::WeakRef<engine::Animator> boxAnimator;
    int32_t mCurrentTaskId = 0;

    void SetData(int32_t currentTaskId);
    void UpdateClaimableCountShow();
    void OnClickClaim();

protected:
    void OnBind() override;
};

// The season pass window: the current task and its progress, the round's time, one row per task with
// its free and gold rewards, and the loop chest at the end.
class PassNewMainView final : public UIWindowBase {
public:
    static constexpr const char* CLASS_NAME = "Vantorel.UI.PassNewMainView";
    static constexpr const char* PREFAB_PATH =
        "Assets/Game/GameRes/Prefabs/UI/PassNew/PassNewMainView.prefab";
    static constexpr const char* ATLAS = "Assets/Game/GameRes/Atlas/atlas_pass.spriteatlas";
    static constexpr const char* LOOP_POS = "prefab_pass_main_view";
    static constexpr int ROW_POOL_CAPACITY = 25;
    static constexpr float ROW_HEIGHT = 265.0f;

    engine::WeakRef<engine::Image> btnClose, btnHelp, btnUnlockPass, btnClaimAll, btnGoldFlag,
        curProgressImage;
    engine::WeakRef<engine::FontText> txtTimer, txtTaskId, txtCurrentProgress;
    engine::WeakRef<engine::GameObject> loopTaskStar, contentRoot, firstElement;
    engine::WeakRef<engine::ScrollRect> scrollRect;
    std::vector<engine::WeakRef<PassNewItem>> normalItemList;
    engine::WeakRef<PassNewLoopItem> loopItem;
    bool PassClosed = false;
    int32_t ClaimableCount = 0;

    void OnOpen() override;
    void OnClose() override;
    void NotchScreenAdpater() override;
    void UpdateTimer();
    void UpdateButtonShow();
    void UpdateItems();
    void RefreshItems();
    PassNewItem* GetNewItem();
    // How far down the list row `currentChildIndex` starts, 0 (top) to 1 (bottom); 0 when the list
    // fits its view.
    float ScrollPos(int32_t currentChildIndex) const;

    void OnCloseButton();
    void OnHelpButton();
    // The unlock button and the gold-track header: the purchase window while the track is not bought.
    void OnUnlockButton();
    void ClaimTotalRewards();
    void OnClaimAllButton();
    // "one.second.interval": the timer, and the window closes once the round stops running.
    void OnSecond();
    void OnGoldUnlocked();

    // The rows set now, in list order.
    std::vector<PassNewItem*> Rows() const;

protected:
    void OnBind() override;

private:
    engine::Subscription mScrollDelay;
};

class PassNewMainViewMediator final : public engine::Mediator {
public:
    static constexpr const char* NAME = "PassNewMainViewMediator";
    explicit PassNewMainViewMediator(PassNewMainView& view) : engine::Mediator(NAME, &view) {}
    std::vector<std::string> ListNotificationInterests() const override;
    void HandleNotification(const engine::INotification& notification) override;
    void OnRegister() override;
};

} // namespace merrowin
