#pragma once

#include "engine/Lifetime.h"
#include "engine/Mediator.h"
#include "engine/tween/Tween.h"
#include "engine/ui/UIView.h"
#include "ui/framework/UIWindowBase.h"

#include <cstdint>
#include <string>
#include <vector>

namespace merrowin {

namespace engine {
class FontText;
class Image;
} // namespace engine

class CommonItem1;

// One day of the seven-day login calendar: claimed, today's (claimable) or still to come.
class DayLoginDateItem final : public engine::UIView {
public:
    engine::WeakRef<engine::FontText> title;
    engine::WeakRef<engine::Image> btnClaim, curDayBg, otherDayBg, dailyNumBg;
    engine::WeakRef<engine::GameObject> getChecked, finishMask, finishMask2, itemsLayout;
    // The claim label on today's cell, so the cell reads as the button it is.
    engine::WeakRef<engine::GameObject> claimTag;
    std::vector<engine::WeakRef<CommonItem1>> commonItems;
    bool mIsCurDay = false;
    std::vector<std::vector<int32_t>> mRewards;

    void UpdateTitle(int32_t num);
    void SetRewardShow(int32_t day);
    static std::vector<std::vector<int32_t>> GetRewardList(int32_t day);
    void SetItemGotten();
    void SetCurDay();
    void SetItemUnGet();
    // A tap on the cell: claims while it is today's and a new day has begun.
    void HandleClick();
    bool IsClaimed() const;

protected:
    void OnBind() override;

private:
    void SetCountColor(bool white);
};

// The seven-day login calendar, opened by the pop-up queue on a new local day.
class DayLoginView final : public UIWindowBase {
public:
    static constexpr const char* CLASS_NAME = "Vantorel.UI.DayLoginView";
    static constexpr const char* PREFAB_PATH = "Assets/Game/GameRes/Prefabs/UI/DayLogin/DayLoginView.prefab";
    static constexpr const char* REWARD_POS = "prefab_daily_gift_view";
    static constexpr int32_t POPUP_ID = 10001;

    DayLoginView() { uiType = UIType::PopUp; }

    engine::WeakRef<engine::Image> close, buyPassBtn;
    std::vector<engine::WeakRef<DayLoginDateItem>> dateItems;
    engine::WeakRef<engine::GameObject> nextDayRewardBubble, nextDayRewardBubbleArrow, dailyLoginNode,
        buyPassNode, hand;
    bool hasShownNextDayBubble = false;
    bool mShowHand = true;

    void OnOpen() override;
    void OnClose() override;
    // The back key does not close the calendar.
    void OnBackPressed() override {}

    void CheckAllDaysState();
    void SetDayRewards();
    void UpdateBuyPassNode();
    void ShowHandAnim();
    void HideHandAnim();
    void HideHand();
    void ShowHand();
    void ShowNextDayRewardBubble();
    // The reward window of a claim closed: the bubble for tomorrow, then away.
    void OnClaimClosed();
    bool IsHandLooping() const { return mSeq.IsActive(); }

    // Where the next-day bubble and its arrow stand for the next day to claim (1..7).
    static glm::vec2 BubblePosition(int32_t nextDay);
    static glm::vec2 ArrowPosition(int32_t nextDay);

protected:
    void OnBind() override;

private:
    void SetUpHand();
    void CloseAndDestroy();
    engine::Sequence mSeq;
};

class DayLoginViewMediator final : public engine::Mediator {
public:
    static constexpr const char* NAME = "DayLoginViewMediator";
    explicit DayLoginViewMediator(DayLoginView& view) : engine::Mediator(NAME, &view) {}
    std::vector<std::string> ListNotificationInterests() const override;
    void HandleNotification(const engine::INotification& notification) override;
    void OnRegister() override;
};

} // namespace merrowin
