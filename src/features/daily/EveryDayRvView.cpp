/*
 * Shows the daily video meter and turns a watched video into progress and rewards. Opening loads
 * the sorted needs before it draws the bar and ticks, which read them. A press on the watch button
 * asks the ads manager for a video; its completion arrives as a notification at the mediator,
 * which has the view record it, open the reward windows and redraw. When a reward window closes,
 * the mediator has the view point out what the next step holds.
 */
#include "features/daily/EveryDayRvView.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Notification.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "features/daily/EveryDayRvProxy.h"
#include "framework/StringTool.h"
#include "framework/TimeTool.h"
#include "shell/ConstDefine.h"
#include "shell/GameFacade.h"
#include "shell/NotiName.h"
#include "shell/RewardDataWrapper.h"
#include "shop/GameAdsManager.h"
#include "shop/RvButtonState.h"
#include "tables/TableManager.h"
#include "ui/framework/ChapRewardUI.h"
#include "ui/framework/CommonBubbleItems.h"
#include "ui/framework/CommonItem1.h"
#include "ui/framework/I18N.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/WindowButtons.h"

#include <algorithm>
#include <string>

namespace merrowin {
namespace {

// The steps in table order.
std::vector<const Tab_RewardMeterConfig*> Rows() {
    // The pointers refer to the table's own rows, so they hold only while that table stays loaded
    // and unmoved. Without a table the list is empty.
    std::vector<const Tab_RewardMeterConfig*> rows;
    if (const auto* table = TableManager::GetRewardMeterConfig())
        for (const Tab_RewardMeterConfig& row : *table)
            rows.push_back(&row);
    return rows;
}

// A step's reward; a text that is no item list is logged and pays nothing.
ItemList RewardOf(const Tab_RewardMeterConfig& row) {
    try {
        return StringTool::ParseItemList(row.Reward);
    } catch (const std::exception& e) {
        engine::Log::Error("reward_meter_config " + std::to_string(row.Id) + ": " + e.what());
        return {};
    }
}

// The share of one step's span reached; a span of nothing is reached at once rather than divided by.
float Share(int32_t done, int32_t span) {
    return span <= 0 ? 1.0f : static_cast<float>(done) / static_cast<float>(span);
}

} // namespace

void EveryDayRvView::OnBind() {
    uiRoot = &Child("uiRoot");
    bgMask = &Child<engine::Image>("bgMask");
    btnClose = &Child<engine::Button>("uiRoot/btnClose");
    btnRv = &Child<engine::Button>("uiRoot/btnRv");
    RvButtonState::On(btnRv->GetGameObject());
    txtRvLoading = &Child<engine::FontText>("uiRoot/txtRvLoading");
    txtTimer = &Child<engine::FontText>("uiRoot/timer/txtTimer");
    progress = &Child<engine::Slider>("uiRoot/meter/progress");
    // Paths count from 1 while the arrays count from 0: j = 0 binds step1/need/txtProgress1 and
    // step1/tick1.
    for (int j = 0; j < STEPS; ++j) {
        const std::string step = "uiRoot/meter/step" + std::to_string(j + 1) + "/";
        txtProgress[j] = &Child<engine::FontText>(step + "need/txtProgress" + std::to_string(j + 1));
        ticks[j] = &Child(step + "tick" + std::to_string(j + 1));
        btnBoxList[j] = &Child<engine::Button>(step + "btnBox");
        itemList[j] = &CommonItem1::On(Child(step + "item"));
    }
}

void EveryDayRvView::OnOpen() {
    UIWindowBase::OnOpen();
    // Cleared first because the needs would otherwise pile up when the same view is opened again.
    mRvNeedList.clear();
    for (const Tab_RewardMeterConfig* row : Rows())
        mRvNeedList.push_back(row->RvNeed);
    // GetPercent takes the first three entries as rising thresholds, so the sort must come before
    // UpdateProgress.
    std::sort(mRvNeedList.begin(), mRvNeedList.end());
    for (int j = 0; j < STEPS; ++j)
        if (txtProgress[j])
            txtProgress[j]->SetText(j < static_cast<int>(mRvNeedList.size()) ? std::to_string(mRvNeedList[j])
                                                                             : "");
    UpdateTimer();
    UpdateProgress();
    UpdateRewardsShow();
    UpdateRvState();
    // The callback holds the view weakly, so a change in ad readiness that arrives after the view
    // is gone does nothing.
    const engine::WeakRef<EveryDayRvView> ref(this);
    mRvListener = GameAdsManager::Instance().RvAdReadyChanges().Subscribe([ref](const bool&) {
        if (EveryDayRvView* view = ref.Get()) view->UpdateRvState();
    });
}

void EveryDayRvView::OnClose() {
    // Stops the ad readiness updates for a closed window; OnOpen subscribes anew.
    mRvListener.Dispose();
}

void EveryDayRvView::UpdateTimer() {
    const EveryDayRvProxy* proxy = EveryDayRvProxy::Instance();
    if (txtTimer && proxy) txtTimer->SetText(TimeTool::FormatDHorHMorMS(proxy->GetRemainingSeconds()));
}

void EveryDayRvView::UpdateProgress() {
    const EveryDayRvProxy* proxy = EveryDayRvProxy::Instance();
    if (progress && proxy) progress->SetValue(GetPercent(proxy->WatchedCount()));
}

float EveryDayRvView::GetPercent(int32_t w) const {
    // Fewer than three needs give no full scale, so the bar stays empty and the indexing below is
    // not reached.
    if (mRvNeedList.size() < static_cast<std::size_t>(STEPS)) return 0.0f;
    const int32_t a = mRvNeedList[0], b = mRvNeedList[1], c = mRvNeedList[2];
    // Each step's span fills 0.3 of the bar, and the next span starts about 0.033 further on, past
    // the step's mark. With needs 2, 5 and 10, one video gives 0.3 * 1/2 = 0.15, two give 0.3,
    // three give 0.333 + 0.3 * 1/3 = 0.433, and ten give 0.967.
    if (w <= a) return 0.3f * Share(w, a);
    if (w <= b) return 0.333f + 0.3f * Share(w - a, b - a);
    return 0.667f + 0.3f * Share(w - b, c - b);
}

void EveryDayRvView::UpdateRewardsShow() {
    const EveryDayRvProxy* proxy = EveryDayRvProxy::Instance();
    const int32_t watched = proxy ? proxy->WatchedCount() : 0;
    for (int j = 0; j < STEPS; ++j)
        if (ticks[j])
            ticks[j]->SetActive(j < static_cast<int>(mRvNeedList.size()) && watched >= mRvNeedList[j]);
    // Rewards follow table order while the ticks above follow the sorted needs, so a tick and its
    // reward belong together only if the needs rise from row to row.
    const auto rows = Rows();
    for (int j = 0; j < STEPS; ++j) {
        const ItemList reward = j < static_cast<int>(rows.size()) ? RewardOf(*rows[j]) : ItemList{};
        // Two or more items show the box button, whose press opens a bubble with the contents; a
        // single item is shown directly as an icon. An empty reward, or a single entry without
        // both of its numbers, hides both.
        if (btnBoxList[j]) btnBoxList[j]->GetGameObject().SetActive(reward.size() > 1);
        CommonItem1* item = itemList[j];
        if (!item) continue;
        const bool single = reward.size() == 1 && reward[0].size() >= 2;
        item->GetGameObject().SetActive(single);
        if (!single) continue;
        // Caught inside the loop, so an item that cannot be shown is logged and the remaining
        // steps are still drawn.
        try {
            item->SetData(reward[0][0], reward[0][1]);
        } catch (const std::exception& e) {
            engine::Log::Error(std::string("EveryDayRvView: ") + e.what());
        }
    }
}

void EveryDayRvView::UpdateRvState() {
    const EveryDayRvProxy* proxy = EveryDayRvProxy::Instance();
    std::string state;
    bool showButton = false;
    // Completion is tested before ad readiness, so a finished meter reads as claimed even when no
    // ad is ready.
    if (proxy && proxy->Completed())
        state = I18N::T("UI_REWARD_RV_CLAIMED");
    else if (!GameAdsManager::Instance().IsRewardedAdReady())
        state = I18N::T("UI_REWARD_RV_NOADS");
    else
        showButton = true;
    if (txtRvLoading) txtRvLoading->SetText(state);
    if (btnRv) btnRv->GetGameObject().SetActive(showButton);
}

void EveryDayRvView::ClaimRewards() {
    const EveryDayRvProxy* proxy = EveryDayRvProxy::Instance();
    if (!proxy) return;
    // The need must equal the count exactly, so a step opens its window on the video that reaches
    // it and not on later ones: with needs 2, 5 and 10, a count of 3 opens nothing. Calling this
    // twice for one count would open the same reward twice.
    for (const Tab_RewardMeterConfig* row : Rows())
        if (row->RvNeed == proxy->WatchedCount())
            ChapRewardUI::Show(RewardDataWrapper(RewardOf(*row), false), REWARD_TAG);
}

void EveryDayRvView::ShowRewardBubble(int32_t id, const engine::RectTransform& rect) {
    const Tab_RewardMeterConfig* row = TableManager::GetRewardMeterConfigByID(id);
    if (!row) return;
    GameFacade::Instance().SendNotification(
        NotiName::SHOW_ITEM_BUBBLES_UP,
        CommonBubbleItemsVo(RewardOf(*row), UIManager::Instance().ScreenPointAbove(rect), true, 2.0f));
}

void EveryDayRvView::ShowNextRewardBubble() {
    const EveryDayRvProxy* proxy = EveryDayRvProxy::Instance();
    if (!proxy) return;
    for (const Tab_RewardMeterConfig* row : Rows()) {
        // Skips the steps already reached. With needs 2, 5 and 10 and two videos watched, the row
        // that needs 5 is the first to pass. The return below ends the search at that row even if
        // it has no bubble to show, so a later step is not announced in its place.
        if (row->RvNeed <= proxy->WatchedCount()) continue;
        if (RewardOf(*row).size() > 1 && row->Id >= 1 && row->Id <= STEPS && btnBoxList[row->Id - 1])
            if (auto* rect = btnBoxList[row->Id - 1]->GetGameObject().GetComponent<engine::RectTransform>())
                ShowRewardBubble(row->Id, *rect);
        return;
    }
}

void EveryDayRvView::OnVideoWatched() {
    // The count must go up first: ClaimRewards compares the needs with the new count, and the
    // redraws after it show that count.
    if (EveryDayRvProxy* proxy = EveryDayRvProxy::Instance()) proxy->RecordWatched();
    ClaimRewards();
    UpdateTimer();
    UpdateProgress();
    UpdateRewardsShow();
    UpdateRvState();
}

void EveryDayRvView::OnWatchButton() {
    // Only asks for the video; the meter moves when RV_COMPLETED_EVERYDAY reaches the mediator.
    GameAdsManager::Instance().ShowRvAds(std::string(ConstDefine::RV_POS_EVERYDAY));
}

void EveryDayRvView::OnCloseButton() {
    UIManager::Instance().CloseUIWindow(this, true);
}

void EveryDayRvViewMediator::OnRegister() {
    EveryDayRvView* view = ViewAs<EveryDayRvView>();
    if (!view) return;
    BindPress(*view, view->btnClose.Get(), &EveryDayRvView::OnCloseButton);
    BindPress(*view, view->btnRv.Get(), &EveryDayRvView::OnWatchButton);
    const engine::WeakRef<EveryDayRvView> ref(view);
    for (int j = 0; j < EveryDayRvView::STEPS; ++j) {
        if (!view->btnBoxList[j]) continue;
        VantorelAPIExtension::OnPointerWithSoundClickAsObservable(view->btnBoxList[j].Get())
            .Subscribe([ref, j](const engine::Unit&) {
                // The view and the button are looked up again on each press, since either may be
                // gone by then. Step ids start at 1, so the box at j = 1 asks for row 2.
                EveryDayRvView* window = ref.Get();
                if (!window || !window->btnBoxList[j]) return;
                if (auto* rect = window->btnBoxList[j]->GetGameObject().GetComponent<engine::RectTransform>())
                    window->ShowRewardBubble(j + 1, *rect);
            })
            .AddTo(view->GetGameObject());
    }
}

std::vector<std::string> EveryDayRvViewMediator::ListNotificationInterests() const {
    return {NotiName::RV_COMPLETED_EVERYDAY, NotiName::CLOSED_UI};
}

void EveryDayRvViewMediator::HandleNotification(const engine::INotification& notification) {
    EveryDayRvView* view = ViewAs<EveryDayRvView>();
    if (!view || !view->GetGameObject().ActiveInHierarchy()) return;
    if (notification.GetName() == NotiName::RV_COMPLETED_EVERYDAY) {
        view->OnVideoWatched();
    } else if (notification.GetName() == NotiName::CLOSED_UI) {
        // The pointer form of any_cast gives null instead of throwing when the body is not a
        // string, so such a notification is ignored.
        const auto* closed = std::any_cast<std::string>(&notification.GetBody());
        if (closed && *closed == ChapRewardUI::CLASS_NAME) view->ShowNextRewardBubble();
    }
}

} // namespace merrowin
