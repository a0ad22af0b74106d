/*
 * Shows the seven-day login calendar and handles the claim of today's reward. On opening, the
 * window fills each cell with its rewards, sets its state from the player's login index and the
 * new-day check, and may point a looping hand at the current cell. A tap on that cell opens the
 * reward window and moves the player record on to the next day. Closing the reward window sends a
 * notification, on which the calendar either shows the next-day bubble and then closes, or closes
 * at once. The mediator connects notifications and clicks to the view, and weak references keep
 * late callbacks from touching a destroyed one.
 */
#include "features/daily/DayLoginView.h"

#include "engine/GameObject.h"
#include "engine/Notification.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "features/daily/DayLoginManager.h"
#include "framework/AssetLoader.h"
#include "framework/StringTool.h"
#include "framework/TimeTool.h"
#include "framework/VantorelAPIExtension.h"
#include "services/GameLogManager.h"
#include "shell/GameFacade.h"
#include "shell/NotiName.h"
#include "shell/RewardDataWrapper.h"
#include "shell/UserProxy.h"
#include "tables/TableManager.h"
#include "ui/framework/ChapRewardUI.h"
#include "ui/framework/CommonItem1.h"
#include "ui/framework/I18N.h"
#include "ui/framework/UIManager.h"

namespace merrowin {
namespace {

constexpr const char* UPDATE_DAILY_LOGIN_VIEW = "update.daily.login.view";
constexpr const char* HIDE_DAILY_LOGIN_HAND = "hide.daily.login.hand";
constexpr const char* CLOSE_DAILY_LOGIN_VIEW = "close.daily.login.view";
constexpr const char* UPDATE_BUY_PASS_NODE = "update.buy.pass.node";
// Differs from the similar name above: this one hides the hand but leaves its animation running,
// so the show notification can bring it back, while the other ends the animation.
constexpr const char* HIDE_DAYLOGIN_HAND = "hide.daylogin.hand";
constexpr const char* SHOW_DAYLOGIN_HAND = "show.daylogin.hand";
constexpr const char* PASS_NEW_BUY_VIEW = "Vantorel.UI.PassNewBuyView";
const engine::Color COUNT_BLUE{0.239f, 0.41f, 0.714f, 1.0f};

// Both overloads do nothing when the object is gone, so callers can switch optional nodes without
// checking each one.
void SetActive(const engine::WeakRef<engine::GameObject>& object, bool active) {
    if (engine::GameObject* o = object.Get()) o->SetActive(active);
}
template <class C> void SetActive(const engine::WeakRef<C>& component, bool active) {
    if (C* c = component.Get()) c->GetGameObject().SetActive(active);
}
engine::RectTransform* RectOf(engine::GameObject* object) {
    return object ? object->GetComponent<engine::RectTransform>() : nullptr;
}

template <class V> V& BindWidget(engine::GameObject& node, const std::string& path) {
    V* widget = node.GetComponent<V>();
    // A node that already carries the widget keeps it, so binding again does not stack a second
    // component.
    if (widget == nullptr) widget = &node.AddComponent<V>();
    widget->Bind(path);
    return *widget;
}

} // namespace

// ---- cell ----

void DayLoginDateItem::OnBind() {
    title = &Child<engine::FontText>("title");
    btnClaim = &Child<engine::Image>("btnClaim");
    claimTag = &Child("btnClaim/claimTag");
    curDayBg = &Child<engine::Image>("curDayBg");
    otherDayBg = &Child<engine::Image>("otherDayBg");
    dailyNumBg = &Child<engine::Image>("dailyNumBg");
    getChecked = &Child("getChecked");
    finishMask = &Child("finishMask");
    finishMask2 = &Child("finishMask2");
    itemsLayout = &Child("items");
    // Clearing first keeps a repeated bind from adding the three item slots twice; the window does
    // the same with its day cells.
    commonItems.clear();
    for (int i = 0; i < 3; ++i)
        commonItems.emplace_back(
            &BindWidget<CommonItem1>(Child("items/item" + std::to_string(i)), CommonItem1::PREFAB_PATH));
}

void DayLoginDateItem::UpdateTitle(int32_t num) {
    if (engine::FontText* t = title.Get())
        t->SetText(I18N::T("UI_DAILY_REWARDS_DAY", {{"n1", std::to_string(num)}}));
}

std::vector<std::vector<int32_t>> DayLoginDateItem::GetRewardList(int32_t day) {
    const Tab_Dailyreward* row = TableManager::GetDailyrewardByID(day);
    // A missing row and an unreadable reward text both end as an empty list, which leaves the cell
    // with its item slots hidden.
    if (!row) return {};
    try {
        return StringTool::ParseItemList(row->Reward);
    } catch (const std::exception&) {
        return {};
    }
}

void DayLoginDateItem::SetRewardShow(int32_t day) {
    mRewards = GetRewardList(day);
    // Day 7 shows up to three items and other days one, never more than the list holds. mRewards
    // keeps the full list, and that is what a claim hands to the reward window.
    const std::size_t shown =
        day == 7 ? std::min<std::size_t>(3, mRewards.size()) : std::min<std::size_t>(1, mRewards.size());
    for (std::size_t i = 0; i < commonItems.size(); ++i) {
        CommonItem1* item = commonItems[i].Get();
        if (!item) continue;
        item->GetGameObject().SetActive(i < shown);
        // The index is within mRewards here because shown is capped by its size.
        if (i < shown) item->SetData(mRewards[i], "ui_coin_4");
    }
    if (day == 7)
        if (engine::GameObject* layout = itemsLayout.Get())
            if (auto* group = layout->GetComponent<engine::HorizontalLayoutGroup>())
                group->SetSpacing(mRewards.size() >= 3 ? 60.0f : 150.0f);
}

void DayLoginDateItem::SetCountColor(bool white) {
    for (const auto& ref : commonItems)
        if (CommonItem1* item = ref.Get())
            if (engine::FontText* count = item->txtCount.Get())
                count->SetColor(white ? engine::Color{1, 1, 1, 1} : COUNT_BLUE);
}

// The three state setters switch the same nodes on and off explicitly, because a cell can move
// from one state to another while the window is open. A node added to one of them needs a value in
// the others too.
void DayLoginDateItem::SetItemGotten() {
    mIsCurDay = false;
    SetActive(claimTag, false);
    SetActive(getChecked, true);
    SetActive(finishMask, true);
    SetActive(finishMask2, true);
    SetActive(otherDayBg, true);
    SetActive(curDayBg, false);
    SetCountColor(false);
}

void DayLoginDateItem::SetCurDay() {
    // This flag is what lets HandleClick claim; the other two states clear it.
    mIsCurDay = true;
    SetActive(claimTag, true);
    SetActive(curDayBg, true);
    SetActive(getChecked, false);
    SetActive(finishMask, false);
    SetActive(finishMask2, false);
    SetActive(otherDayBg, false);
    if (engine::Image* bg = dailyNumBg.Get()) bg->SetSprite(AssetLoader::LoadSprite("ui_dailyrewards_4"));
    SetCountColor(true);
}

void DayLoginDateItem::SetItemUnGet() {
    mIsCurDay = false;
    SetActive(claimTag, false);
    SetActive(getChecked, false);
    SetActive(finishMask, false);
    SetActive(finishMask2, false);
    SetActive(curDayBg, false);
    SetActive(otherDayBg, true);
    if (engine::Image* bg = dailyNumBg.Get()) bg->SetSprite(AssetLoader::LoadSprite("ui_dailyrewards_3"));
    SetCountColor(false);
}

bool DayLoginDateItem::IsClaimed() const {
    // Reads the check mark that SetItemGotten switches on, not the player record, so the answer is
    // as fresh as the last state update.
    return getChecked && getChecked->ActiveSelf();
}

void DayLoginDateItem::HandleClick() {
    UserProxy* user = UserProxy::Instance();
    // The day is checked again at the tap, as the cell may have been drawn a while ago and the
    // record may have changed since.
    if (!mIsCurDay || !user || !DayLoginManager::IsNewDay()) return;
    // Read before the index moves on, so that the log names the day being claimed.
    const int32_t k = user->CurDayLoginIndex();
    ChapRewardUI::Show(RewardDataWrapper(mRewards, true), DayLoginView::REWARD_POS,
                       [] { GameFacade::Instance().SendNotification(CLOSE_DAILY_LOGIN_VIEW); });
    GameLogManager::Instance().SendDayLoginLog(k);
    // Sent while the record still holds the old time and index; a refresh made after the two
    // writes below would compare the cells with k + 1.
    GameFacade::Instance().SendNotification(UPDATE_DAILY_LOGIN_VIEW);
    user->SetLastOpenDayLoginTime(TimeTool::GetCurTimeStamp());
    // From here on the index names the next day to claim, which is where ShowNextDayRewardBubble
    // places the bubble.
    user->SetCurDayLoginIndex(k + 1);
    SetItemGotten();
    GameFacade::Instance().SendNotification(HIDE_DAILY_LOGIN_HAND);
}

// ---- window ----

void DayLoginView::OnBind() {
    bgMask = &Child<engine::Image>("bgMask");
    uiRoot = &Child("uiRoot");
    close = &Child<engine::Image>("uiRoot/close");
    dailyLoginNode = &Child("uiRoot/dailyLoginNode");
    nextDayRewardBubble = &Child("uiRoot/dailyLoginNode/nextDayRewardBubble");
    nextDayRewardBubbleArrow = &Child("uiRoot/dailyLoginNode/nextDayRewardBubble/arrow");
    buyPassNode = &Child("uiRoot/buyPassNode");
    buyPassBtn = &Child<engine::Image>("uiRoot/buyPassNode/buyPassBtn");
    hand = &Child("uiRoot/hand");
    dateItems.clear();
    for (int i = 1; i <= 7; ++i)
        dateItems.emplace_back(
            &BindWidget<DayLoginDateItem>(Child("uiRoot/dailyLoginNode/day" + std::to_string(i)),
                                          PREFAB_PATH + std::string(":day") + std::to_string(i)));
}

void DayLoginView::OnOpen() {
    UIWindowBase::OnOpen();
    // Closing clears this flag through HideHandAnim, so it has to be raised again or the hand
    // would stay hidden in a reopened window.
    mShowHand = true;
    SetActive(nextDayRewardBubble, false);
    SetDayRewards();
    CheckAllDaysState();
    UpdateBuyPassNode();
    // Allows the bubble once for each opening.
    hasShownNextDayBubble = false;
    const UserProxy* user = UserProxy::Instance();
    if (user && user->NeedShowNextDayBubble()) {
        SetUpHand();
        ShowHandAnim();
    } else {
        SetActive(hand, false);
    }
}

void DayLoginView::OnClose() {
    // The hand animation repeats without end, so it has to be stopped when the window closes.
    HideHandAnim();
}

void DayLoginView::SetDayRewards() {
    for (std::size_t i = 0; i < dateItems.size(); ++i)
        if (DayLoginDateItem* item = dateItems[i].Get()) item->SetRewardShow(static_cast<int32_t>(i) + 1);
}

void DayLoginView::CheckAllDaysState() {
    const UserProxy* user = UserProxy::Instance();
    // With index 3 on a new day, cells 1 and 2 are claimed, 3 is today's and 4 to 7 are still to
    // come. Without a user the index is taken as 1.
    const int32_t k = user ? user->CurDayLoginIndex() : 1;
    const bool newDay = DayLoginManager::IsNewDay();
    for (std::size_t i = 0; i < dateItems.size(); ++i) {
        DayLoginDateItem* item = dateItems[i].Get();
        if (!item) continue;
        const int32_t n = static_cast<int32_t>(i) + 1;
        item->UpdateTitle(n);
        if (n < k || (n == k && !newDay))
            item->SetItemGotten();
        else if (n == k)
            item->SetCurDay();
        else
            item->SetItemUnGet();
    }
}

void DayLoginView::UpdateBuyPassNode() {
    // The pass offer is kept hidden, both on opening and on its notification, and the calendar is
    // moved to its fixed place.
    SetActive(buyPassNode, false);
    SetDayRewards();
    if (engine::RectTransform* rect = RectOf(dailyLoginNode.Get())) rect->SetAnchoredPosition({0.0f, -80.0f});
}

void DayLoginView::SetUpHand() {
    engine::GameObject* h = hand.Get();
    const UserProxy* user = UserProxy::Instance();
    if (!h || !user) return;
    const int32_t k = user->CurDayLoginIndex();
    // The index is 1-based and the cells 0-based. An index outside the cells leaves the hand under
    // its present parent.
    if (k >= 1 && k <= static_cast<int32_t>(dateItems.size()))
        if (DayLoginDateItem* item = dateItems[static_cast<std::size_t>(k - 1)].Get()) {
            // Parented to the cell, the hand follows it; the resets that follow drop any offset or
            // scale left from an earlier cell or an interrupted press.
            h->GetTransform().SetParent(&item->GetTransform(), false);
            h->GetTransform().SetLocalPosition(glm::vec3(0.0f));
            h->GetTransform().SetLocalScale(glm::vec3(1.0f));
        }
    // Starts transparent, so the first fade of ShowHandAnim has something to fade in from.
    if (auto* image = h->GetComponent<engine::Image>()) image->SetColor(engine::Color{1, 1, 1, 0});
    h->SetActive(true);
}

void DayLoginView::ShowHandAnim() {
    engine::GameObject* h = hand.Get();
    engine::Image* image = h ? h->GetComponent<engine::Image>() : nullptr;
    if (!image) return;
    // Ends an earlier loop first, so that two sequences never drive the same hand.
    mSeq.Kill();
    const engine::WeakRef<DayLoginView> self(this);
    // One round lasts 0.3 + 0.2 + 0.4 + 0.6 + 0.3 + 2.0 = 3.8 seconds, the last two of them with
    // the hand invisible.
    mSeq = engine::Tweens::NewSequence(image->Token());
    mSeq.AppendCallback([self] {
            DayLoginView* view = self.Get();
            // Runs at the start of the sequence; the flag keeps it from switching on a hand that
            // HideHand has put away.
            if (view && view->mShowHand) SetActive(view->hand, true);
        })
        .Append(engine::Tweens::Fade(*image, 1.0f, 0.3f))
        .AppendInterval(0.2f)
        // The tap: a short press of the hand.
        .Append(engine::Tweens::PunchScale(image->GetTransform(), glm::vec3(-0.15f), 0.4f, 2))
        .AppendInterval(0.6f)
        .Append(engine::Tweens::Fade(*image, 0.0f, 0.3f))
        .AppendInterval(2.0f)
        .SetLoops(-1);
}

void DayLoginView::HideHandAnim() {
    mSeq.Kill();
    if (hand) {
        SetActive(hand, false);
        mShowHand = false;
    }
}

void DayLoginView::HideHand() {
    // The sequence keeps running unseen; clearing the flag is what stops its callback from showing
    // the hand again.
    SetActive(hand, false);
    mShowHand = false;
}

void DayLoginView::ShowHand() {
    SetActive(hand, true);
    mShowHand = true;
}

glm::vec2 DayLoginView::BubblePosition(int32_t nextDay) {
    // The cells stand in rows of days 1 to 3, days 4 to 6 and day 7, and the bubble takes one
    // height for each row.
    if (nextDay <= 3) return {0.0f, 573.0f};
    if (nextDay <= 6) return {0.0f, 181.0f};
    return {0.0f, -181.0f};
}

glm::vec2 DayLoginView::ArrowPosition(int32_t nextDay) {
    if (nextDay == 7) return {0.0f, -99.0f};
    static constexpr float COLUMNS[] = {-304.0f, 0.0f, 310.0f};
    // Picks the column within a row: day 5 gives (5 - 1) % 3 = 1, the middle one. Raising the day
    // to at least 1 keeps the index from going negative.
    return {COLUMNS[(std::max(nextDay, 1) - 1) % 3], -99.0f};
}

void DayLoginView::ShowNextDayRewardBubble() {
    if (hasShownNextDayBubble) return;
    hasShownNextDayBubble = true;
    const UserProxy* user = UserProxy::Instance();
    const int32_t next = user ? user->CurDayLoginIndex() : 1;
    engine::GameObject* bubble = nextDayRewardBubble.Get();
    // The window normally closes when the bubble's animation ends, so without a bubble it has to
    // be closed here or it would stay open.
    if (!bubble) return CloseAndDestroy();
    if (engine::RectTransform* rect = RectOf(bubble)) rect->SetAnchoredPosition(BubblePosition(next));
    if (engine::RectTransform* rect = RectOf(nextDayRewardBubbleArrow.Get()))
        rect->SetAnchoredPosition(ArrowPosition(next));
    // Shrunk to nothing before it is switched on, so the bubble grows from zero instead of
    // flashing at full size.
    bubble->GetTransform().SetLocalScale(glm::vec3(0.0f));
    VantorelAPIExtension::OpaqueChildren(*bubble);
    bubble->SetActive(true);
    const engine::WeakRef<DayLoginView> self(this);
    // The delay of 0.15, the growth of 1.0 and the wait of 2.0 seconds close the window about 3.15
    // seconds after the bubble starts. The view is looked up again at each stage, as it may be
    // gone by then.
    engine::Tweens::Scale(bubble->GetTransform(), 1.0f, 1.0f)
        .SetEase(engine::Ease::OutBounce)
        .SetDelay(0.15f)
        .OnComplete([self] {
            if (DayLoginView* view = self.Get())
                view->Delay(2.0f, [self] {
                    if (DayLoginView* v = self.Get()) v->CloseAndDestroy();
                });
        });
}

void DayLoginView::OnClaimClosed() {
    const UserProxy* user = UserProxy::Instance();
    if (user && user->NeedShowNextDayBubble())
        ShowNextDayRewardBubble();
    else
        CloseAndDestroy();
}

void DayLoginView::CloseAndDestroy() {
    // The window manager finishes a close whose callback destroys its window.
    UIManager::Instance().CloseUIWindow(
        this, true, [](UIWindowBase* window, const UIArgs&) { UIManager::Instance().DestroyUI(window); });
}

// ---- mediator ----

std::vector<std::string> DayLoginViewMediator::ListNotificationInterests() const {
    // A notification handled below must also be listed here to reach this mediator.
    return {UPDATE_BUY_PASS_NODE,    HIDE_DAILY_LOGIN_HAND, CLOSE_DAILY_LOGIN_VIEW,
            UPDATE_DAILY_LOGIN_VIEW, HIDE_DAYLOGIN_HAND,    SHOW_DAYLOGIN_HAND};
}

void DayLoginViewMediator::HandleNotification(const engine::INotification& notification) {
    DayLoginView* view = ViewAs<DayLoginView>();
    if (!view) return;
    const std::string& name = notification.GetName();
    if (name == UPDATE_BUY_PASS_NODE)
        view->UpdateBuyPassNode();
    else if (name == HIDE_DAILY_LOGIN_HAND)
        view->HideHandAnim();
    else if (name == CLOSE_DAILY_LOGIN_VIEW)
        view->OnClaimClosed();
    else if (name == UPDATE_DAILY_LOGIN_VIEW)
        view->CheckAllDaysState();
    else if (name == HIDE_DAYLOGIN_HAND)
        view->HideHand();
    else if (name == SHOW_DAYLOGIN_HAND)
        view->ShowHand();
}

void DayLoginViewMediator::OnRegister() {
    DayLoginView* view = ViewAs<DayLoginView>();
    if (!view) return;
    // The click handlers may outlive the view or a cell, so they hold weak references and do
    // nothing once the target is gone.
    const engine::WeakRef<DayLoginView> ref(view);
    engine::GameObject& owner = view->GetGameObject();
    VantorelAPIExtension::BindClickWithSound(view->close.Get(), owner, [ref] {
        if (DayLoginView* v = ref.Get()) UIManager::Instance().CloseUIWindow(v, true);
    });
    VantorelAPIExtension::BindClickWithSound(view->buyPassBtn.Get(), owner, [] {
        UIManager::Instance().OpenUIWindow(PASS_NEW_BUY_VIEW, true, false, {}, {});
    });
    // Needs the cells from OnBind. Each cell gets a handler whatever its state, and HandleClick
    // decides at the tap whether it claims, so state changes need no rebinding.
    for (const auto& itemRef : view->dateItems) {
        DayLoginDateItem* item = itemRef.Get();
        if (!item) continue;
        const engine::WeakRef<DayLoginDateItem> cell(item);
        VantorelAPIExtension::BindClickWithSound(item->btnClaim.Get(), owner, [cell] {
            if (DayLoginDateItem* c = cell.Get()) c->HandleClick();
        });
    }
}

} // namespace merrowin
