/*
 * Fills and drives the ladder, welcome and help windows that two events share. Opening a ladder
 * window reads the task id range and the current id from the event's proxy, fills the current-task
 * panel, then fills one row per id, copying rows when the prefab holds too few. The base classes
 * do this work and reach the event through virtual calls for the proxy, the row type and the help
 * window. OnOpen relies on the references that OnBind fills, and the mediators at the end wire the
 * buttons to the windows' methods.
 */
#include "features/events/TaskLadderWindows.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UILayout.h"
#include "features/events/KeyChallengeProxy.h"
#include "features/events/PassengerClubProxy.h"
#include "framework/AssetLoader.h"
#include "framework/CommonUtils.h"
#include "framework/TimeTool.h"
#include "shell/ItemType.h"
#include "ui/framework/CommonBubbleItems.h"
#include "ui/framework/CommonItem1.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/WindowButtons.h"

#include <algorithm>

namespace merrowin {
namespace {

// Item id that marks a reward as coins; it is compared with the first number of a reward entry.
constexpr int32_t COIN = 1;
constexpr const char* COIN_SPRITE = "ui_coin_6";

// Does nothing when the object is gone, so callers need no check of their own.
void SetActive(const engine::WeakRef<engine::GameObject>& object, bool active) {
    if (engine::GameObject* o = object.Get()) o->SetActive(active);
}

engine::RectTransform* RectOf(engine::GameObject& object) {
    return engine::RectTransform::Of(object.GetTransform());
}

// The chest picture of a task: the grand box for the ladder's last task.
const engine::Sprite* ChestSprite(bool last) {
    return AssetLoader::LoadSprite(last ? "ui_pass_new_box" : "ui_trophy_box_1", UITaskLadderItem::BOX_ATLAS);
}

// The cell shows a chest: no count, the box picture at its own size.
void ShowChest(CommonItem1& cell, bool last) {
    // Clears a count that an earlier reward may have left, since the same cell is filled again on
    // later openings.
    if (engine::FontText* count = cell.txtCount.Get()) count->SetText("");
    if (engine::Image* icon = cell.icon.Get()) {
        icon->SetSprite(ChestSprite(last));
        // Native size follows the sprite just set, so it has to come after SetSprite. Scale 1
        // undoes the shrink a coin reward may have left on this icon.
        icon->SetNativeSize();
        icon->GetGameObject().GetTransform().SetLocalScale(glm::vec3(1.0f));
    }
}

// The cell shows the first reward of the task; coins shrink to `coinScale`. Whether it was coins.
bool ShowFirstReward(CommonItem1& cell, const ItemList& rewards, float coinScale) {
    // With no entry, or a first entry of fewer than two numbers, the cell stays as it was and the
    // result is false, which callers treat like an ordinary item.
    if (rewards.empty() || rewards.front().size() < 2) return false;
    // A reward the cell can't show is logged and the fill goes on, so one bad entry doesn't stop
    // the rest of the window.
    try {
        cell.SetData(rewards.front(), COIN_SPRITE);
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("task ladder: ") + e.what());
    }
    const bool coins = rewards.front()[0] == COIN;
    if (engine::Image* icon = cell.icon.Get()) {
        // The scale is set each time because a reused icon keeps its last one. With a coinScale of
        // 0.6, an entry starting with 1 is drawn at 0.6 and an entry starting with 5 at 1.
        icon->SetNativeSize();
        icon->GetGameObject().GetTransform().SetLocalScale(glm::vec3(coins ? coinScale : 1.0f));
    }
    return coins;
}

void SetCellY(CommonItem1& cell, float y) {
    if (engine::RectTransform* rect = RectOf(cell.GetGameObject()))
        rect->SetAnchoredPosition({rect->AnchoredPosition().x, y});
}

std::string Progress(int32_t done, int32_t need) {
    return std::to_string(done) + "/" + std::to_string(need);
}

} // namespace

// Specie 3 in form 1 gives "ui_pclub_3_1". The club's ladder window asks for form 1 and its
// welcome for form 2.
std::string PassengerClubSpeciePicture(int32_t specie, int32_t form) {
    return "ui_pclub_" + std::to_string(specie) + "_" + std::to_string(form);
}

// ---- row ----

void UITaskLadderItem::OnBind() {
    rewardFrameBg = &Child<engine::Image>("rewardFrameBg");
    txtId = &Child<engine::FontText>("txtId");
    btnRewardBox = &Child<engine::Image>("rewardFrameBg/btnRewardBox");
    commonItem1 = &CommonItem1::On(Child("rewardFrameBg/btnRewardBox/commonItem1"));
    claimFlag = &Child("rewardFrameBg/claimFlag");
    coinFlag = &Child("rewardFrameBg/coinFlag");
    itemFlag = &Child("rewardFrameBg/itemFlag");
    passing = &Child("path/passing");
    passedPoint = &Child("path/passedPoint");
    passPoint = &Child("path/passPoint");
    lockObject = &Child("rewardFrameBg/lockObject");
    lineObject = &Child("path/lineObject");
    // Subscribes once however often OnBind runs; a second subscription would call OnChestPressed
    // twice per press.
    if (!mButtonBound) {
        mButtonBound = true;
        // The handler holds the row weakly and reads mChest and OnChestPressed at the moment of
        // the press, so one subscription stays right when SetData gives the row another task.
        const engine::WeakRef<UITaskLadderItem> self(this);
        VantorelAPIExtension::OnPointerWithSoundClickAsObservable(btnRewardBox.Get())
            .Subscribe([self](const engine::Unit&) {
                UITaskLadderItem* row = self.Get();
                if (row && row->mChest && row->OnChestPressed) row->OnChestPressed(*row);
            })
            .AddTo(GetGameObject());
    }
}

// The flags are written both ways, shown and hidden, because a row may have held another task
// before. currentId splits the ladder into passed, running and locked tasks, and maxId marks the
// top one.
void UITaskLadderItem::SetData(const PaidTaskLadderProxy& proxy, int32_t taskId, int32_t currentId,
                               int32_t maxId) {
    mTaskId = taskId;
    mChest = proxy.IsChestTask(taskId);
    const bool last = taskId == maxId;
    // Keeps the id's last two digits as a number, so id 203 shows "3".
    if (engine::FontText* id = txtId.Get()) id->SetText(std::to_string(taskId % 100));
    if (engine::Image* frame = rewardFrameBg.Get())
        frame->SetSprite(
            AssetLoader::LoadSprite(last && mChest ? "ui_key_reward_bg_2" : "ui_key_reward_bg_1", KEY_ATLAS));
    CommonItem1& cell = *commonItem1.Get();
    if (mChest) {
        ShowChest(cell, last);
        // Has to follow ShowChest, which sets the scale back to 1: the top chest is drawn at 0.8
        // and placed at height 0.
        if (last) {
            if (engine::Image* icon = cell.icon.Get())
                icon->GetGameObject().GetTransform().SetLocalScale(glm::vec3(0.8f));
            SetCellY(cell, 0.0f);
        }
        SetActive(coinFlag, false);
        SetActive(itemFlag, false);
    } else {
        const bool coins = ShowFirstReward(cell, proxy.GetRewardsById(taskId), 0.6f);
        SetActive(coinFlag, coins);
        SetActive(itemFlag, !coins);
        SetCellY(cell, ITEM_CELL_Y);
    }
    // A claimed task shows its flag in place of the reward cell.
    const bool claimed = proxy.IsTaskClaimedById(taskId);
    SetActive(claimFlag, claimed);
    cell.GetGameObject().SetActive(!claimed);
    // With task 203 current, 202 shows passedPoint, 203 shows the turning marker and passPoint,
    // and 204 shows passPoint with the lock.
    SetActive(passing, taskId == currentId);
    SetActive(passedPoint, taskId < currentId);
    SetActive(passPoint, taskId >= currentId);
    SetActive(lockObject, taskId > currentId);
    SetActive(lineObject, !last);
    // Stops the previous turn before a new one starts. Otherwise a row filled twice would have two
    // endless tweens on one marker, and a row no longer current would keep its tween.
    mSpin.Kill();
    if (engine::GameObject* marker = passing.Get(); marker && taskId == currentId) {
        // Starting from no rotation makes each loop one full turn that ends where it began, so the
        // repeat shows no jump. FastBeyond360 lets the tween run the whole -360 degrees, which a
        // shortest-path rotation would treat as no movement.
        marker->GetTransform().SetLocalRotation(glm::identity<glm::quat>());
        mSpin = engine::Tweens::LocalRotate(marker->GetTransform(), {0.0f, 0.0f, -360.0f}, SPIN_SECONDS,
                                            engine::RotateMode::FastBeyond360)
                    .SetEase(engine::Ease::Linear)
                    .SetLoops(-1);
    }
}

// The tween loops without end, so it has to be stopped explicitly. A row enabled again stays still
// until SetData runs, as only that starts the turn.
void UITaskLadderItem::OnDisable() {
    mSpin.Kill();
}

// ---- ladder window ----

void UITaskLadderView::OnBind() {
    bgMask = &Child<engine::Image>("bgMask");
    uiRoot = &Child("uiRoot");
    btnClose = &Child<engine::Image>("uiRoot/btnClose");
    btnHelper = &Child<engine::Image>("uiRoot/btnHelper");
    txtTimer = &Child<engine::FontText>("uiRoot/body/timer/txtTimer");
    progress = &Child<engine::Image>("uiRoot/body/current/progressBg/progress");
    txtProgress = &Child<engine::FontText>("uiRoot/body/current/progressBg/txtProgress");
    btnRewardBox = &Child<engine::Image>("uiRoot/body/current/btnRewardBox");
    commonItem1 = &CommonItem1::On(Child("uiRoot/body/current/btnRewardBox/commonItem1"));
    currentTaskItemFlag = &Child("uiRoot/body/current/btnRewardBox/currentTaskItemFlag");
    currentTaskCoinFlag = &Child("uiRoot/body/current/btnRewardBox/currentTaskCoinFlag");
    scrollRect = &Child<engine::ScrollRect>("uiRoot/body/scrollRect");
    content = &Child("uiRoot/body/scrollRect/viewport/content");
    const std::string rowPath = PrefabPath() + ":uiRoot/body/scrollRect/viewport/content";
    engine::Transform& rows = content->GetTransform();
    // Turns the rows laid out in the prefab into row views. RefreshRows needs at least one, as it
    // copies the first when the ladder is longer.
    for (std::size_t i = 0; i < rows.ChildCount(); ++i)
        RowOn(rows.GetChild(i)->GetGameObject(), rowPath);
}

void UITaskLadderView::OnOpen() {
    UIWindowBase::OnOpen();
    PaidTaskLadderProxy* proxy = Proxy();
    if (!proxy) return;
    // These ids are held for the rows of this opening; the current-task panel and the scroll ask
    // the proxy afresh.
    mMaxId = proxy->MaxTaskId();
    mMinId = proxy->MinTaskId();
    mRunningId = proxy->GetCurrentTaskId();
    // A closing left by an opening on a stopped round is stale once this opening finds one running.
    mPendingClose.Cancel();
    if (!proxy->IsRunning()) {
        // Opened on a round that no longer runs: it goes again once the opening is done.
        const engine::WeakRef<UITaskLadderView> self(this);
        // Waiting a frame keeps the close out of the opening call itself. The weak reference
        // covers a window destroyed in between.
        mPendingClose.Add(CommonUtils::DelayFrame(1, [self] {
            if (UITaskLadderView* view = self.Get()) view->CloseSelf();
        }));
    }
    RefreshTimer();
    RefreshCurrentTask();
    RefreshRows();
}

// Called on opening and by the mediator each second. On a stopped round it closes the window only
// in the Open state; before that, a later tick or the delayed close from OnOpen does it.
void UITaskLadderView::RefreshTimer() {
    PaidTaskLadderProxy* proxy = Proxy();
    if (!proxy) return;
    if (!proxy->IsRunning()) {
        // The round's time ran out while the window showed.
        if (windowStatus == WindowStatus::Open) CloseSelf();
        return;
    }
    if (engine::FontText* timer = txtTimer.Get())
        timer->SetText(TimeTool::FormatDHorHMorMS(proxy->GetRemainingSeconds()));
}

// Expects a proxy: OnOpen checks for one before calling.
void UITaskLadderView::RefreshCurrentTask() {
    PaidTaskLadderProxy* proxy = Proxy();
    const int32_t id = proxy->GetCurrentTaskId();
    const int32_t done = proxy->GetCurrentTaskProgress();
    const int32_t need = proxy->GetTaskNeed(id);
    if (engine::FontText* text = txtProgress.Get()) text->SetText(Progress(done, need));
    // A task that needs nothing gives a full bar and avoids a division by zero; 30 done of 50
    // fills 0.6.
    if (engine::Image* bar = progress.Get())
        bar->SetFillAmount(need > 0 ? static_cast<float>(done) / static_cast<float>(need) : 1.0f);
    CommonItem1& cell = *commonItem1.Get();
    if (proxy->IsChestTask(id)) {
        ShowChest(cell, id == proxy->MaxTaskId());
        SetActive(currentTaskItemFlag, false);
        SetActive(currentTaskCoinFlag, false);
    } else {
        const bool coins = ShowFirstReward(cell, proxy->GetRewardsById(id), CURRENT_COIN_SCALE);
        SetActive(currentTaskCoinFlag, coins);
        SetActive(currentTaskItemFlag, !coins);
    }
}

// Pairs the ids from lowest to highest with the content's rows in child order, so child order is
// task order. Each number between the two ends gets a row, so the ids must run without gaps.
void UITaskLadderView::RefreshRows() {
    PaidTaskLadderProxy* proxy = Proxy();
    engine::GameObject* root = content.Get();
    std::vector<UITaskLadderItem*> rows = Rows();
    if (!root || rows.empty()) return;
    const engine::WeakRef<UITaskLadderView> self(this);
    // One handler serves all rows: the pressed row passes itself in, and its task id is read then.
    const auto pressed = [self](UITaskLadderItem& row) {
        if (UITaskLadderView* view = self.Get())
            if (row.btnRewardBox) view->ShowChestBubble(row.TaskId(), *row.btnRewardBox.Get());
    };
    std::size_t used = 0;
    // Ids 201 to 210 use ten rows; if the prefab holds six, four are copied. With mMaxId at 0 no
    // row is filled and the loop further down hides them all.
    for (int32_t t = mMinId; t <= mMaxId && mMaxId > 0; ++t, ++used) {
        if (used == rows.size()) {
            engine::GameObject& copy =
                engine::GameObject::Instantiate(rows.front()->GetGameObject(), &root->GetTransform());
            copy.GetTransform().SetLocalScale(glm::vec3(1.0f));
            copy.GetTransform().SetLocalRotation(glm::identity<glm::quat>());
            // The copy is bound through RowOn like a prefab row before it is filled. The vector
            // holds pointers to components, so its growth leaves the earlier ones valid.
            rows.push_back(&RowOn(copy, rows.front()->PrefabPath()));
        }
        UITaskLadderItem& row = *rows[used];
        row.GetGameObject().SetActive(true);
        row.OnChestPressed = pressed;
        row.SetData(*proxy, t, mRunningId, mMaxId);
    }
    // Rows left from a longer ladder are hidden, not destroyed, and can serve again on a later
    // opening.
    for (std::size_t i = used; i < rows.size(); ++i)
        rows[i]->GetGameObject().SetActive(false);
    // Applies the new row count to the content's size at once. ScrollToCurrent works from that
    // height, and a layout still waiting for its next pass would give it the old one.
    if (engine::RectTransform* rect = RectOf(*root)) engine::UILayout::ForceRebuildLayoutImmediate(*rect);
}

std::vector<UITaskLadderItem*> UITaskLadderView::Rows() const {
    std::vector<UITaskLadderItem*> rows;
    if (engine::GameObject* root = content.Get()) {
        engine::Transform& children = root->GetTransform();
        for (std::size_t i = 0; i < children.ChildCount(); ++i)
            if (auto* row = children.GetChild(i)->GetGameObject().GetComponent<UITaskLadderItem>())
                rows.push_back(row);
    }
    return rows;
}

// Ten rows of 250 make a content of 2500; in a viewport of 1000 the range is 1500, so index 3
// gives 750 / 1500 = 0.5. From index 6 on the result stays at 1, the top.
float UITaskLadderView::ScrollTarget(int32_t index, float contentHeight, float viewportHeight) {
    const float range = contentHeight - viewportHeight;
    if (range <= 0.0f) return 0.0f;
    return std::clamp(static_cast<float>(index) * ROW_HEIGHT / range, 0.0f, 1.0f);
}

void UITaskLadderView::ScrollToCurrent() {
    PaidTaskLadderProxy* proxy = Proxy();
    engine::ScrollRect* scroll = scrollRect.Get();
    if (!proxy || !scroll || !scroll->Viewport() || !content) return;
    const float contentHeight = RectOf(*content.Get())->GetRect().height;
    // The lowest task has index 0: with ids from 201, the current id 204 gives index 3.
    const float y = ScrollTarget(proxy->GetCurrentTaskId() - proxy->MinTaskId(), contentHeight,
                                 scroll->Viewport()->GetRect().height);
    // Ends leftover scroll speed first, which could carry the list away from the position set
    // next. The horizontal position is written back unchanged.
    scroll->StopMovement();
    scroll->SetNormalizedPosition({scroll->NormalizedPosition().x, y});
}

float UITaskLadderView::ScrollPosition() const {
    const engine::ScrollRect* scroll = scrollRect.Get();
    return scroll ? scroll->NormalizedPosition().y : 0.0f;
}

// Places the list a last time after the entry; from here on the player's own scrolling is not
// overridden.
void UITaskLadderView::OnCompleteEnterAnim() {
    UIWindowBase::OnCompleteEnterAnim();
    ScrollToCurrent();
}

void UITaskLadderView::Update() {
    // The entry zooms the list: keep the current task in view while it plays.
    if (entering) ScrollToCurrent();
}

void UITaskLadderView::ShowChestBubble(int32_t taskId, const engine::Component& box) {
    PaidTaskLadderProxy* proxy = Proxy();
    // Only chests open a bubble, since their cell doesn't show what is inside; pressing a plain
    // reward does nothing.
    if (!proxy || !proxy->IsChestTask(taskId)) return;
    glm::vec3 world = box.GetGameObject().GetTransform().Position();
    // Anchors the bubble half a world unit below the box. Without a UI camera the world x and y
    // serve as the screen point.
    world.y -= 0.5f;
    glm::vec2 screen(world.x, world.y);
    if (const engine::Camera* camera = UIManager::Instance().UICamera())
        screen = engine::RectTransform::WorldToScreenPoint(*camera, world);
    SendNotification(NotiName::SHOW_ITEM_BUBBLES_DOWN,
                     CommonBubbleItemsVo(proxy->GetRewardsById(taskId), screen, true, 2.0f));
}

void UITaskLadderView::PressRewardBox() {
    if (PaidTaskLadderProxy* proxy = Proxy(); proxy && btnRewardBox)
        ShowChestBubble(proxy->GetCurrentTaskId(), *btnRewardBox.Get());
}

void UITaskLadderView::OpenHelp() {
    OpenHelpWindow();
}

// Drops the delayed close that an opening on a stopped round may have left, so it can't act after
// this closing.
void UITaskLadderView::OnClose() {
    mPendingClose.Cancel();
}

// The close button, the countdown and the delayed close can all arrive here. The status check
// ignores a call made when the window is neither open nor opening.
void UITaskLadderView::CloseSelf() {
    if (windowStatus == WindowStatus::Open || windowStatus == WindowStatus::OpenAnim)
        UIManager::Instance().CloseUIWindow(this, true);
}

// ---- welcome and help ----

void UITaskLadderWelcome::OnBind() {
    bgMask = &Child<engine::Image>("bgMask");
    uiRoot = &Child("uiRoot");
    btnClose = &Child<engine::Image>("uiRoot/btnClose");
    btnPlay = &Child<engine::Image>("uiRoot/btnPlay");
    txtTimer = &Child<engine::FontText>("uiRoot/timer/txtTimer");
    progressImage = &Child<engine::Image>("uiRoot/first/progressBg/progressImage");
    txtProgress = &Child<engine::FontText>("uiRoot/first/progressBg/txtProgress");
    commonItem = &CommonItem1::On(Child("uiRoot/first/commonItem"));
}

void UITaskLadderWelcome::OnOpen() {
    UIWindowBase::OnOpen();
    PaidTaskLadderProxy* proxy = Proxy();
    if (!proxy) return;
    const int32_t first = proxy->MinTaskId();
    // The first task is shown from zero, whatever the proxy's current progress is.
    if (engine::FontText* text = txtProgress.Get()) text->SetText(Progress(0, proxy->GetTaskNeed(first)));
    if (engine::Image* bar = progressImage.Get()) bar->SetFillAmount(0.0f);
    // A chest task shows its first reward item here too.
    ShowFirstReward(*commonItem.Get(), proxy->GetRewardsById(first), COIN_SCALE);
    RefreshTimer();
}

// Unlike the ladder window, this one only writes the countdown; a round that stops doesn't close
// it.
void UITaskLadderWelcome::RefreshTimer() {
    if (PaidTaskLadderProxy* proxy = Proxy(); proxy && txtTimer)
        txtTimer->SetText(TimeTool::FormatDHorHMorMS(proxy->GetRemainingSeconds()));
}

void UITaskLadderWelcome::CloseSelf() {
    UIManager::Instance().CloseUIWindow(this, true);
}

void UITaskLadderHelperView::OnBind() {
    bgMask = &Child<engine::Image>("bgMask");
    uiRoot = &Child("uiRoot");
    btnClose = &Child<engine::Image>("uiRoot/btnClose");
}

void UITaskLadderHelperView::CloseSelf() {
    UIManager::Instance().CloseUIWindow(this, true);
}

// ---- the two sets ----

PaidTaskLadderProxy* UIKeyChallengeView::Proxy() const {
    return KeyChallengeProxy::Instance();
}

// Attaches the event's own row type; Rows finds it later through the shared base type.
UITaskLadderItem& UIKeyChallengeView::RowOn(engine::GameObject& row, const std::string& prefabPath) {
    return engine::UIView::AttachTo<UIKeyChallengeItem>(row, prefabPath);
}

void UIKeyChallengeView::OpenHelpWindow() {
    UIManager::Instance().OpenUIWindow<UIKeyChallengeHelperView>({}, true);
}

PaidTaskLadderProxy* UIPassengerClubView::Proxy() const {
    return PassengerClubProxy::Instance();
}

void UIPassengerClubView::OnBind() {
    UITaskLadderView::OnBind();
    targetSpecie = &Child<engine::Image>("uiRoot/targetSpecie");
}

void UIPassengerClubView::OnOpen() {
    // No species while the club shows no round: the picture keeps its layout's.
    if (const PassengerClubProxy* club = PassengerClubProxy::Instance();
        club && targetSpecie && club->TargetSpecie() > 0)
        targetSpecie->SetSprite(AssetLoader::LoadSprite(PassengerClubSpeciePicture(club->TargetSpecie(), 1),
                                                        UITaskLadderItem::KEY_ATLAS));
    UITaskLadderView::OnOpen();
}

UITaskLadderItem& UIPassengerClubView::RowOn(engine::GameObject& row, const std::string& prefabPath) {
    return engine::UIView::AttachTo<UIPassengerClubItem>(row, prefabPath);
}

void UIPassengerClubView::OpenHelpWindow() {
    UIManager::Instance().OpenUIWindow<UIPassengerClubHelperView>({}, true);
}

PaidTaskLadderProxy* UIKeyChallengeWelcome::Proxy() const {
    return KeyChallengeProxy::Instance();
}

PaidTaskLadderProxy* UIPassengerClubWelcome::Proxy() const {
    return PassengerClubProxy::Instance();
}

void UIPassengerClubWelcome::OnBind() {
    UITaskLadderWelcome::OnBind();
    specieImage = &Child<engine::Image>("uiRoot/specieImage");
}

// Follows the same rule as the club's ladder window: without a positive species id the layout's
// picture stays.
void UIPassengerClubWelcome::OnOpen() {
    UITaskLadderWelcome::OnOpen();
    if (const PassengerClubProxy* club = PassengerClubProxy::Instance();
        club && specieImage && club->TargetSpecie() > 0)
        specieImage->SetSprite(AssetLoader::LoadSprite(PassengerClubSpeciePicture(club->TargetSpecie(), 2),
                                                       UITaskLadderItem::KEY_ATLAS));
}

// ---- mediators ----

template <class W> void TaskLadderMediator<W>::OnRegister() {
    W* view = ViewAs<W>();
    if (!view) return;
    if constexpr (std::is_base_of_v<UITaskLadderView, W>) {
        BindPress<UITaskLadderView>(*view, view->btnClose.Get(), &UITaskLadderView::CloseSelf);
        BindPress<UITaskLadderView>(*view, view->btnHelper.Get(), &UITaskLadderView::OpenHelp);
        BindPress<UITaskLadderView>(*view, view->btnRewardBox.Get(), &UITaskLadderView::PressRewardBox);
    } else if constexpr (std::is_base_of_v<UITaskLadderWelcome, W>) {
        BindPress<UITaskLadderWelcome>(*view, view->btnClose.Get(), &UITaskLadderWelcome::CloseSelf);
        // Play only closes the welcome, the same as the close button.
        BindPress<UITaskLadderWelcome>(*view, view->btnPlay.Get(), &UITaskLadderWelcome::CloseSelf);
    } else {
        BindPress<UITaskLadderHelperView>(*view, view->btnClose.Get(), &UITaskLadderHelperView::CloseSelf);
    }
}

// OnRegister is defined in this source file, so each window needs its instantiation here; a
// mediator for a new window would fail to link without one.
template class TaskLadderMediator<UIKeyChallengeView>;
template class TaskLadderMediator<UIKeyChallengeWelcome>;
template class TaskLadderMediator<UIKeyChallengeHelperView>;
template class TaskLadderMediator<UIPassengerClubView>;
template class TaskLadderMediator<UIPassengerClubWelcome>;
template class TaskLadderMediator<UIPassengerClubHelperView>;

} // namespace merrowin
