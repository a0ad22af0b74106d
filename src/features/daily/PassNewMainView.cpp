/*
 * Shows the running pass as a header, one row for each task and a loop chest at the end of the
 * scrolled list. Opening fills all of it from the proxy and scrolls to the current task one frame
 * later. After a claim or a purchase the widgets are read again from the proxy rather than patched
 * one by one. Two notifications drive the open window: the one-second tick, which also closes it
 * when the round ends, and the gold unlock. The claimable count and closed flag taken on opening
 * decide what happens later.
 */
#include "features/daily/PassNewMainView.h"

#include "engine/GameObject.h"
#include "engine/Notification.h"
#include "engine/render/Animator.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UILayout.h"
#include "features/daily/PassNewBuyView.h"
#include "features/daily/PassNewItem.h"
#include "features/daily/PassProxy.h"
#include "features/daily/PassWidgets.h"
#include "framework/AssetLoader.h"
#include "framework/CommonUtils.h"
#include "framework/PoolManager.h"
#include "framework/StringTool.h"
#include "framework/VantorelAPIExtension.h"
#include "services/GameLogManager.h"
#include "shell/GameFacade.h"
#include "shell/NotiName.h"
#include "shell/UserProxy.h"
#include "tables/TableManager.h"
#include "ui/framework/ChapRewardUI.h"
#include "ui/framework/CommonBubbleItems.h"
#include "ui/framework/I18N.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/WindowButtons.h"

#include <algorithm>
#include <glm/gtc/quaternion.hpp>

namespace merrowin {
namespace {

using pass_widgets::SetActive;
using pass_widgets::SetText;

constexpr engine::Color UNREACHED_TEXT{0.64f, 0.39f, 0.15f, 1.0f};
constexpr engine::Color WHITE{1.0f, 1.0f, 1.0f, 1.0f};

// Accepts null, so an optional widget can be passed on without a check.
engine::RectTransform* RectOf(engine::GameObject* object) {
    return object ? engine::RectTransform::Of(object->GetTransform()) : nullptr;
}

PassProxy* Pass() {
    return PassProxy::Instance();
}

} // namespace

// ---- loop chest ----

void PassNewLoopItem::OnBind() {
    txtTaskId = &Child<engine::FontText>("stageBg/txtTaskId");
    stageBg = &Child<engine::Image>("stageBg");
    curTaskLine = &Child("curTaskLine");
    lockMask = &Child("lockMask");
    box = &Child("box");
    // The chest object is also its own button, so box and btnClaim refer to the same child.
    btnClaim = &Child<engine::Image>("box");
    boxMask = &Child("box/boxMask");
    lockObj = &Child("box/lockObj");
    txtClaimableCount = &Child<engine::FontText>("box/badge/txtClaimableCount");
    engine::GameObject& chest = Child("box");
    // A chest without an animator gets one, so that UpdateClaimableCountShow has something to play
    // on.
    boxAnimator = chest.GetComponent<engine::Animator>() ? chest.GetComponent<engine::Animator>()
                                                         : &chest.AddComponent<engine::Animator>();
    BindPress(*this, btnClaim.Get(), &PassNewLoopItem::OnClickClaim);
}

void PassNewLoopItem::SetData(int32_t currentTaskId) {
    // Kept so that a claim can redraw the chest without asking the window for the task id.
    mCurrentTaskId = currentTaskId;
    const int32_t maxId = PassProxy::MaxId();
    SetText(txtTaskId, std::to_string(maxId));
    // The chest follows the last normal task, so it counts as reached from that id on: with a last
    // id of 30, tasks 30 and 31 both qualify.
    const bool reached = currentTaskId >= maxId;
    if (engine::FontText* text = txtTaskId.Get()) text->SetColor(reached ? WHITE : UNREACHED_TEXT);
    if (engine::Image* bg = stageBg.Get())
        bg->SetSprite(AssetLoader::LoadSprite(reached ? "tex_pass_main_reach" : "tex_pass_main_unreach",
                                              PassNewMainView::ATLAS));
    SetActive(curTaskLine, false);
    UpdateClaimableCountShow();
    PassProxy* pass = Pass();
    // The chest opens only when the gold track is bought and the last task is reached.
    const bool open = pass && pass->IsGoldPassUnlock() && reached;
    SetActive(lockObj, !open);
    SetActive(boxMask, !open);
    // This mask follows progress alone: a player at the end without the gold track sees the row
    // unmasked and the chest still locked.
    SetActive(lockMask, currentTaskId < maxId);
}

void PassNewLoopItem::UpdateClaimableCountShow() {
    PassProxy* pass = Pass();
    const int32_t n = pass ? pass->GetClaimLoopCount() : 0;
    if (engine::FontText* text = txtClaimableCount.Get()) {
        // The badge is the text's parent, so hiding it at zero takes the number with it.
        if (engine::Transform* badge = text->GetGameObject().GetTransform().Parent())
            badge->GetGameObject().SetActive(n > 0);
        text->SetText(std::to_string(n));
    }
    // A missing proxy gives a count of zero, so the pass pointer is not touched in that case.
    if (engine::Animator* animator = boxAnimator.Get())
        animator->Play(n > 0 && pass->IsGoldPassUnlock() ? "Appear_loop" : "box_idle");
}

void PassNewLoopItem::OnClickClaim() {
    PassProxy* pass = Pass();
    if (!pass) return;
    // Read before the claim, because the log below needs the number of rounds taken and not what
    // is left afterwards.
    const int32_t n = pass->GetClaimLoopCount();
    if (n > 0) {
        ItemList rewards = pass->ClaimLoopRewards();
        // An empty result falls through to the preview, so the press still gets an answer.
        if (!rewards.empty()) {
            ChapRewardUI::Show(RewardDataWrapper(std::move(rewards), false), PassNewMainView::LOOP_POS);
            // Here 2 stands for the chest beside the two tracks of the rows, and the count takes
            // the place of the task id.
            GameLogManager::Instance().SendGetPassRewardLog(2, n);
            SetData(mCurrentTaskId);
            return;
        }
    }
    // Nothing to take: a preview of what the chest pays with the gold track.
    engine::GameObject* chest = box.Get();
    if (!chest) return;
    // The preview reads the gold rewards of the loop task, shows them at the chest and dismisses
    // itself after 2 seconds.
    GameFacade::Instance().SendNotification(
        NotiName::SHOW_ITEM_BUBBLES_UP,
        CommonBubbleItemsVo(
            PassProxy::RewardsOf(TableManager::GetPassNewByID(PassProxy::LoopTaskId()), false),
            PassBubblePoint(*chest), true, 2.0f));
}

// ---- window ----

void PassNewMainView::OnBind() {
    bgMask = &Child<engine::Image>("bgMask");
    uiRoot = &Child("uiRoot");
    topRectTrans = &Child("uiRoot/safeArea");
    const std::string top = "uiRoot/safeArea/top/";
    btnClose = &Child<engine::Image>(top + "btnClose");
    btnHelp = &Child<engine::Image>(top + "btnHelp");
    txtTimer = &Child<engine::FontText>(top + "timer/txtTimer");
    txtTaskId = &Child<engine::FontText>(top + "current/stage/txtTaskId");
    loopTaskStar = &Child(top + "current/stage/loopTaskStar");
    curProgressImage = &Child<engine::Image>(top + "current/progressBg/curProgressImage");
    txtCurrentProgress = &Child<engine::FontText>(top + "current/progressBg/txtCurrentProgress");
    const std::string list = "uiRoot/safeArea/scrollRect";
    scrollRect = &Child<engine::ScrollRect>(list);
    contentRoot = &Child(list + "/viewport/contentRoot");
    firstElement = &Child(list + "/viewport/contentRoot/firstElement");
    btnGoldFlag = &Child<engine::Image>(list + "/viewport/contentRoot/firstElement/btnGoldFlag");
    loopItem = &engine::UIView::AttachTo<PassNewLoopItem>(Child(list + "/viewport/contentRoot/loopItem"),
                                                          std::string(PREFAB_PATH) + ":loopItem");
    btnUnlockPass = &Child<engine::Image>("uiRoot/safeArea/bottom/btnUnlockPass");
    btnClaimAll = &Child<engine::Image>("uiRoot/safeArea/bottom/btnClaimAll");
}

void PassNewMainView::OnOpen() {
    UIWindowBase::OnOpen();
    PassProxy* pass = Pass();
    // Without a proxy the window stays open with its widgets as they were.
    if (!pass) return;
    // Kept for OnCloseButton, which compares it with the count at that time.
    ClaimableCount = pass->GetClaimableCount();
    UpdateTimer();
    UpdateButtonShow();
    UpdateItems();
    const int32_t current = pass->GetCurrentTaskId();
    // One below the task id, the same numbering as the rows use, so the header and the list agree.
    SetText(txtTaskId, std::to_string(current - 1));
    const auto [progress, need] = pass->GetTaskIdProgress(current);
    SetText(txtCurrentProgress, std::to_string(progress) + "/" + std::to_string(need));
    if (engine::Image* fill = curProgressImage.Get())
        fill->SetFillAmount(need == 0 ? 1.0f : static_cast<float>(progress) / static_cast<float>(need));
    // On the loop task the star replaces the number.
    const bool loop = current == PassProxy::LoopTaskId();
    SetActive(loopTaskStar, loop);
    SetActive(txtTaskId, !loop);
    // If the round is already over on opening, the flag starts true and OnSecond leaves the window
    // open; only a round that ends while it is shown closes it.
    PassClosed = !pass->IsRunning();
    const engine::WeakRef<PassNewMainView> self(this);
    // The rows were only just added, so the scroll waits a frame for their layout. The handle is
    // kept for OnClose, and the weak reference covers a window destroyed in between.
    mScrollDelay = CommonUtils::DelayFrame(1, [self, current] {
        PassNewMainView* view = self.Get();
        engine::ScrollRect* scroll = view ? view->scrollRect.Get() : nullptr;
        if (!scroll) return;
        // ScrollPos measures the content and the viewport, so their sizes must be up to date
        // first.
        engine::UILayout::ForceUpdateCanvases();
        // A normalized position of 1 is the top and ScrollPos counts from the top down, hence the
        // subtraction. Up to task 3 the list stays at the top; later tasks keep the rows just
        // before them in view.
        const float y = current - 2 <= 1 ? 1.0f : 1.0f - view->ScrollPos(current - 2);
        scroll->SetNormalizedPosition({scroll->NormalizedPosition().x, y});
    });
}

void PassNewMainView::OnClose() {
    // Cancels a scroll still waiting for its frame when the window closes right after opening.
    mScrollDelay.Dispose();
}

void PassNewMainView::NotchScreenAdpater() {
    InsetForNotch(topRectTrans.Get(), NotchInset::FromAnchors);
}

void PassNewMainView::UpdateTimer() {
    SetText(txtTimer, PassRemainingText());
}

void PassNewMainView::UpdateButtonShow() {
    PassProxy* pass = Pass();
    // No proxy counts as no gold track. One of the two bottom buttons shows at a time, since both
    // follow this flag.
    const bool gold = pass && pass->IsGoldPassUnlock();
    SetActive(btnUnlockPass, !gold);
    SetActive(btnClaimAll, gold);
}

void PassNewMainView::UpdateItems() {
    PassProxy* pass = Pass();
    engine::GameObject* content = contentRoot.Get();
    if (!pass || !content) return;
    // Gathers the rows from an earlier opening, hidden ones included, so they are reused before
    // the pool is asked for new ones.
    normalItemList.clear();
    engine::Transform& root = content->GetTransform();
    for (std::size_t i = 0; i < root.ChildCount(); ++i)
        if (PassNewItem* row = root.GetChild(i)->GetGameObject().GetComponent<PassNewItem>())
            normalItemList.emplace_back(row);
    const int32_t current = pass->GetCurrentTaskId();
    for (int32_t id = PassProxy::MinId(), last = PassProxy::MaxId(); id <= last; ++id) {
        PassNewItem* row = GetNewItem();
        // If no row can be made the list ends early; the clean-up and the chest below still run.
        if (!row) break;
        row->GetGameObject().SetActive(true);
        row->SetTaskId(id, current);
        // Moving each row to the end as it is filled puts them in id order, whatever order they
        // were reused in. The header is never moved and so stays ahead of them.
        row->GetGameObject().GetTransform().SetAsLastSibling();
    }
    // Rows left over from a longer table are not part of the list.
    for (const auto& spare : normalItemList)
        if (PassNewItem* row = spare.Get()) row->GetGameObject().SetActive(false);
    normalItemList.clear();
    if (PassNewLoopItem* loop = loopItem.Get()) {
        // Must come after the rows, which have all been moved to the end, or the chest would stand
        // before them.
        loop->GetGameObject().GetTransform().SetAsLastSibling();
        loop->SetData(current);
    }
}

PassNewItem* PassNewMainView::GetNewItem() {
    // Takes rows from the front and drops those destroyed meanwhile. What it returns is no longer
    // in the list, so UpdateItems can treat the remainder as spare.
    while (!normalItemList.empty()) {
        PassNewItem* row = normalItemList.front().Get();
        normalItemList.erase(normalItemList.begin());
        if (row) return row;
    }
    engine::GameObject* content = contentRoot.Get();
    engine::GameObject* object =
        content ? PoolManager::Instance()->Take(PassNewItem::PREFAB_PATH, ROW_POOL_CAPACITY) : nullptr;
    if (!object) return nullptr;
    engine::Transform& t = object->GetTransform();
    t.SetParent(&content->GetTransform(), false);
    // A pooled object may carry the scale and rotation of its last use, so both are reset under
    // the new parent.
    t.SetLocalScale({1.0f, 1.0f, 1.0f});
    t.SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    return &engine::UIView::AttachTo<PassNewItem>(*object, PassNewItem::PREFAB_PATH);
}

void PassNewMainView::RefreshItems() {
    // Each row redraws with the task ids it was last given, while the chest gets the current id
    // from the proxy.
    for (PassNewItem* row : Rows())
        row->Refresh();
    PassProxy* pass = Pass();
    if (PassNewLoopItem* loop = loopItem.Get(); loop && pass) loop->SetData(pass->GetCurrentTaskId());
}

std::vector<PassNewItem*> PassNewMainView::Rows() const {
    std::vector<PassNewItem*> rows;
    engine::GameObject* content = contentRoot.Get();
    if (!content) return rows;
    engine::Transform& root = content->GetTransform();
    for (std::size_t i = 0; i < root.ChildCount(); ++i) {
        engine::GameObject& child = root.GetChild(i)->GetGameObject();
        // Spare rows stay under the content but are inactive, so they are left out.
        if (PassNewItem* row = child.GetComponent<PassNewItem>(); row && child.ActiveSelf())
            rows.push_back(row);
    }
    return rows;
}

// Gives the distance from the top as a share of the scrollable height, 0 at the top and 1 at the
// bottom; the caller turns it round for the scroll view.
float PassNewMainView::ScrollPos(int32_t currentChildIndex) const {
    const engine::ScrollRect* scroll = scrollRect.Get();
    const engine::RectTransform* content = scroll ? scroll->Content() : nullptr;
    const engine::RectTransform* viewport = scroll ? scroll->Viewport() : nullptr;
    if (!content || !viewport) return 0.0f;
    const float range = content->Size().y - viewport->Size().y;
    // A list that fits its view does not scroll (and must not divide by its slack).
    if (range <= 0.0f) return 0.0f;
    const engine::RectTransform* header = RectOf(firstElement.Get());
    // Index 1 is the first row below the header. With rows of 100, a header of 300, content of
    // 2300 and a viewport of 1300, index 4 gives 3 * 100 + 300 = 600 of a range of 1000, so 0.6.
    const float offset =
        static_cast<float>(currentChildIndex - 1) * ROW_HEIGHT + (header ? header->Size().y : 0.0f);
    // Rows near the end would ask for more than the list can scroll, so the share stops at 1.
    return std::clamp(offset / range, 0.0f, 1.0f);
}

void PassNewMainView::OnCloseButton() {
    PassProxy* pass = Pass();
    // Offers the gold track on the way out when the claimable count changed during the visit:
    // opened with 3 and left with 2, a player without gold sees the purchase window. An unchanged
    // count closes quietly.
    if (pass && !pass->IsGoldPassUnlock() && pass->GetClaimableCount() != ClaimableCount)
        UIManager::Instance().OpenUIWindow<PassNewBuyView>();
    UIManager::Instance().CloseUIWindow(this, true);
}

void PassNewMainView::OnHelpButton() {
    UIManager::Instance().OpenUIWindow<PassNewHelpView>();
}

void PassNewMainView::OnUnlockButton() {
    PassProxy* pass = Pass();
    // The flag in the list header calls this too and is not hidden after the purchase, so the
    // check stops a second sale.
    if (pass && !pass->IsGoldPassUnlock()) UIManager::Instance().OpenUIWindow<PassNewBuyView>();
}

void PassNewMainView::ClaimTotalRewards() {
    PassProxy* pass = Pass();
    if (!pass) return;
    // The proxy marks and returns both tracks together; the lists stay apart so that each can be
    // logged under its own tag.
    auto [freeList, goldList] = pass->ClaimAll();
    if (freeList.empty() && goldList.empty()) {
        UIManager::Instance().PushMessage(I18N::T("UI_PASS_CLAIMED_TIPS"));
        return;
    }
    // Logged before the merge, which joins the tracks and loses where each item came from.
    if (UserProxy* user = UserProxy::Instance()) {
        user->ChapterRewardDataLog(freeList, PassNewItem::FREE_POS);
        user->ChapterRewardDataLog(goldList, PassNewItem::GOLD_POS);
    }
    // The free list is moved from here and must not be read after this line; its log entry is
    // already written.
    ItemList all = std::move(freeList);
    all.insert(all.end(), goldList.begin(), goldList.end());
    StringTool::MergerItems(all);
    RewardDataWrapper reward(std::move(all), false);
    // The items were logged above for each track, so the reward window must not log them again.
    reward.sendLog = false;
    ChapRewardUI::Show(std::move(reward), "");
}

void PassNewMainView::OnClaimAllButton() {
    ClaimTotalRewards();
    // Runs even when nothing was claimed, which does no harm because the rows only read the proxy
    // again.
    RefreshItems();
    SendNotification(NotiName::NEW_PASS_CLAIMED_ONCE);
}

void PassNewMainView::OnSecond() {
    UpdateTimer();
    PassProxy* pass = Pass();
    // A missing proxy counts as a round that is over. The flag lets the closing below run once,
    // even if more ticks arrive before the window is gone.
    if (PassClosed || (pass && pass->IsRunning())) return;
    PassClosed = true;
    UIManager& ui = UIManager::Instance();
    ui.CloseUIWindow(this, true);
    // The purchase and help windows open from this one and belong to the same round, so they close
    // with it.
    ui.CloseUIWindow<PassNewBuyView>(true);
    ui.CloseUIWindow<PassNewHelpView>(true);
}

void PassNewMainView::OnGoldUnlocked() {
    // The proxy already reports the gold track by now: the unlock button gives way to claim all,
    // and gold rewards of finished tasks become claimable.
    UpdateButtonShow();
    RefreshItems();
}

std::vector<std::string> PassNewMainViewMediator::ListNotificationInterests() const {
    return {NotiName::ONE_SECOND_INTERVAL, NotiName::NEW_PASS_GOLD_UNLOCKED};
}

void PassNewMainViewMediator::HandleNotification(const engine::INotification& notification) {
    PassNewMainView* view = ViewAs<PassNewMainView>();
    // A hidden window ignores both notifications; OnOpen reads everything again.
    if (!view || !view->GetGameObject().ActiveInHierarchy()) return;
    // Two names are listed as interests, so anything but the tick is the gold unlock; a third name
    // would need its own branch here.
    if (notification.GetName() == NotiName::ONE_SECOND_INTERVAL)
        view->OnSecond();
    else
        view->OnGoldUnlocked();
}

void PassNewMainViewMediator::OnRegister() {
    PassNewMainView* view = ViewAs<PassNewMainView>();
    if (!view) return;
    BindPress(*view, view->btnClose.Get(), &PassNewMainView::OnCloseButton);
    BindPress(*view, view->btnHelp.Get(), &PassNewMainView::OnHelpButton);
    BindPress(*view, view->btnUnlockPass.Get(), &PassNewMainView::OnUnlockButton);
    // The gold flag scrolls with the list and the unlock button stays at the bottom; both lead to
    // the same purchase window.
    BindPress(*view, view->btnGoldFlag.Get(), &PassNewMainView::OnUnlockButton);
    BindPress(*view, view->btnClaimAll.Get(), &PassNewMainView::OnClaimAllButton);
}

} // namespace merrowin
