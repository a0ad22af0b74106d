#pragma once

#include "engine/Lifetime.h"
#include "engine/Mediator.h"
#include "engine/ui/UIView.h"
#include "ui/framework/UIWindowBase.h"

#include <cstdint>
#include <glm/vec2.hpp>
#include <string>
#include <vector>

namespace merrowin {

namespace engine {
class FontText;
class Image;
} // namespace engine

// One step of the endless-sale chain in the window: its items, its price or "free", a padlock while it
// is not the current step, and the claimed mark.
class EndlesssaleRewardItem final : public engine::UIView {
public:
    engine::WeakRef<engine::Image> itemIcon, getBtn;
    engine::WeakRef<engine::FontText> rewardTxt, numTxt;
    engine::WeakRef<engine::GameObject> lockObj, completeImg;
    int32_t taskId = 0;
    int32_t id = 0; // index in the window's widget list
    bool isLock = false;

    void SetItemId(int32_t itemIdx) { id = itemIdx; }
    void SetItemUIByTaskId(int32_t tagTaskId, bool bLock);
    bool IsLock() const { return isLock || mUnlocking; }
    // The padlock opens; the step counts as unlocked once it has.
    void UnLockItem();
    // The claimed mark grows in where the get button was.
    void OnGetReward();
    void OnGetButton();
    void OnIconTap();
    // Opacity of everything under the widget.
    void SetChildrenAlpha(float alpha);
    // Whether the get button shows grey.
    bool ShowsLocked() const;

    // The count line of a single entry: "x3", or for a timed item its duration ("1h", "1.5h", "30min").
    static std::string CountText(int32_t itemId, int32_t count);

protected:
    void OnBind() override;

private:
    void ShowLocked(bool locked);

    bool mUnlocking = false;
};

// The endless sale: the chain as a column of steps, the current one first. Claiming one slides the
// column on by a place and brings the next step in at the end.
class EndlessSaleView final : public UIWindowBase {
public:
    static constexpr const char* CLASS_NAME = "Vantorel.UI.EndlessSaleView";
    static constexpr int TOTAL_ITEM = 6;
    static constexpr int WIDGETS = TOTAL_ITEM + 1; // six places and a spare

    EndlessSaleView() { uiType = UIType::PopUp; }

    engine::WeakRef<engine::Image> btnClose;
    engine::WeakRef<engine::FontText> txtTimer, destTxt;
    std::vector<engine::WeakRef<EndlesssaleRewardItem>> rewardItemList;
    std::vector<glm::vec2> oriItemPosList;
    std::vector<int32_t> showItemList;
    bool isInit = false;
    bool isPlayAmi = false;

    void OnOpen() override;
    void OnClose() override;
    void OnBackPressed() override;
    void NotchScreenAdpater() override;
    void InitAllRewardItem();
    void ResetRewardItem(int32_t id);
    void UpdateTimer();
    void HandleGetReward(int32_t itemId);
    void OnRewardSuccess(int32_t itemId);
    void Purchase(int32_t productionId, int32_t itemId);
    void PlayAnimation();
    void ChapRewardUIClosed();
    // A paid step has been paid out and its row waits for the reward window to close.
    bool IsSlidePending() const { return mSlidePending; }

protected:
    void OnBind() override;
    void OnUIDestroy() override;

private:
    EndlesssaleRewardItem* Widget(int32_t index) const;
    EndlesssaleRewardItem* AtPosition(int32_t position) const;
    void PushItem();
    void OnTopItemPlayAniComplete(int32_t curItemIdx);
    void OnAnimationComplete(int32_t curItemIdx);

    engine::LifetimeScope mDisp;       // the one-second timer of one opening
    engine::LifetimeScope mSlideScope; // the slide's delayed steps
    bool mSlidePending = false;
};

class EndlessSaleViewMediator final : public engine::Mediator {
public:
    static constexpr const char* NAME = "EndlessSaleViewMediator";
    explicit EndlessSaleViewMediator(EndlessSaleView& view) : engine::Mediator(NAME, &view) {}
    std::vector<std::string> ListNotificationInterests() const override;
    void HandleNotification(const engine::INotification& notification) override;
    void OnRegister() override;
};

} // namespace merrowin
