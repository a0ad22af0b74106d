/*
 * Shows a win-streak ladder of 8, 9 or 10 tasks, with a character that climbs it, reward boxes and
 * a countdown. `OnOpen` picks the layout and draws it at `mLastWinLevels`, the count last shown,
 * not the proxy's current count. After the entry animation, `DoAnimation` walks the character
 * through the wins gained since and then brings the two counts together. Positions, scrolling and
 * line fills are derived from the same point lists, so those lists must be built first. Claims go
 * through the proxy, after which the affected point and box are redrawn.
 */
#include "features/events/UIRiseUpView.h"

#include "engine/GameObject.h"
#include "engine/Notification.h"
#include "engine/ParticleSystem.h"
#include "engine/render/Animator.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "features/events/RiseUpProxy.h"
#include "framework/AssetLoader.h"
#include "framework/CommonUtils.h"
#include "framework/TimeTool.h"
#include "framework/VantorelAPIExtension.h"
#include "shell/NotiName.h"
#include "shell/RewardDataWrapper.h"
#include "ui/framework/ChapRewardUI.h"
#include "ui/framework/CommonBubbleItems.h"
#include "ui/framework/RectTransformExtersion.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/WindowButtons.h"

#include <algorithm>
#include <cmath>

namespace merrowin {
namespace {

// May return null; callers test the result before using it.
RiseUpProxy* Proxy() {
    return RiseUpProxy::Instance();
}

void SetActive(const engine::WeakRef<engine::GameObject>& object, bool active) {
    if (engine::GameObject* o = object.Get()) o->SetActive(active);
}

engine::RectTransform* RectOf(engine::GameObject& object) {
    return engine::RectTransform::Of(object.GetTransform());
}

const engine::Color GREY{0.6f, 0.6f, 0.6f, 1.0f};
const engine::Color WHITE{1.0f, 1.0f, 1.0f, 1.0f};
constexpr const char* CONTENT = "uiRoot/scrollRect/viewport/content/";

} // namespace

// ---- point, box, line ----

void UIRiseUpPoint::OnBind() {
    stageBg = &Child<engine::Image>("stageBg");
    lightFlag = &Child("lightFlag");
    startFlag = &Child("startFlag");
    txtNeedLevel = &Child<engine::FontText>("txtNeedLevel");
}

// The background compares the target with the count passed in, so during a climb it follows the
// character. A target of 5 turns light at exactly 5. The light flag follows the claim state
// instead, and the task id is not used.
void UIRiseUpPoint::SetData(int32_t, int32_t taskNeed, int32_t curWinLevel, bool claimed, bool completed) {
    SetActive(startFlag, false);
    if (engine::FontText* text = txtNeedLevel.Get()) text->SetText(std::to_string(taskNeed));
    Refresh(claimed, completed);
    if (engine::Image* bg = stageBg.Get())
        bg->SetSprite(AssetLoader::LoadSprite(curWinLevel < taskNeed ? "ui_win_streak_point_gray"
                                                                     : "ui_win_streak_point_light",
                                              UIRiseUpView::ATLAS));
}

// The foot of the ladder belongs to no task, so it shows no number and is lit from the outset.
void UIRiseUpPoint::SetFirstData() {
    SetActive(startFlag, true);
    SetActive(lightFlag, false);
    if (engine::FontText* text = txtNeedLevel.Get()) text->SetText("");
    if (engine::Image* bg = stageBg.Get())
        bg->SetSprite(AssetLoader::LoadSprite("ui_win_streak_point_light", UIRiseUpView::ATLAS));
}

void UIRiseUpPoint::Refresh(bool claimed, bool completed) {
    SetActive(lightFlag, completed && !claimed);
}

// Recognises the state by sprite name, so this string has to match the one set in `SetData` and
// `SetFirstData`.
bool UIRiseUpPoint::Lit() const {
    const engine::Image* bg = stageBg.Get();
    return bg && bg->GetSprite() && bg->GetSprite()->Name() == "ui_win_streak_point_light";
}

void UIRiseUpRewardBox::OnBind() {
    btnBox = &Child<engine::Image>("btnBox");
    rewardBox = &Child<engine::Image>("btnBox/rewardBox");
    tickImage = &Child("btnBox/tickImage");
    rewardBoxLight = &Child("rewardBoxLight");
    vfxStar = &Child("vfxStar");
    // Binding a second time would otherwise add a second subscription, and one tap would be
    // reported twice.
    if (!mButtonBound) {
        mButtonBound = true;
        const engine::WeakRef<UIRiseUpRewardBox> self(this);
        VantorelAPIExtension::OnPointerWithSoundClickAsObservable(btnBox.Get())
            .Subscribe([self](const engine::Unit&) {
                // The task id is read at the moment of the tap, so a box given another task on a
                // later opening reports its current one.
                UIRiseUpRewardBox* box = self.Get();
                if (box && box->OnClickBox && box->btnBox) box->OnClickBox(box->mTaskId, *box->btnBox.Get());
            })
            .AddTo(GetGameObject());
    }
}

// The final task's box has its own picture; the other boxes share one.
void UIRiseUpRewardBox::SetData(int32_t taskId, bool claimed, bool completed, int32_t maxTaskId) {
    mTaskId = taskId;
    if (engine::Image* box = rewardBox.Get())
        box->SetSprite(AssetLoader::LoadSprite(
            taskId == maxTaskId ? "ui_win_streak_box_13" : "ui_win_streak_box_2", UIRiseUpView::ATLAS));
    Refresh(claimed, completed);
}

// Grey and ticked means claimed. The glow and the star mark the stage between completion and
// claim, so they are never shown together with the tick.
void UIRiseUpRewardBox::Refresh(bool claimed, bool completed) {
    if (engine::Image* box = rewardBox.Get()) box->SetColor(claimed ? GREY : WHITE);
    SetActive(tickImage, claimed);
    SetActive(rewardBoxLight, completed && !claimed);
    SetActive(vfxStar, completed && !claimed);
}

void UIRiseUPLine::OnBind() {
    image = &Child<engine::Image>("fill");
}

float UIRiseUPLine::Fill() const {
    return image ? image->GetFillAmount() : 0.0f;
}

void UIRiseUPLine::SetFill(float fill) {
    if (engine::Image* i = image.Get()) i->SetFillAmount(fill);
}

// ---- window ----

void UIRiseUpView::OnBind() {
    bgMask = &Child<engine::Image>("bgMask");
    uiRoot = &Child("uiRoot");
    btnClose = &Child<engine::Image>("uiRoot/top/btnClose");
    btnHelp = &Child<engine::Image>("uiRoot/top/btnHelp");
    btnClaim = &Child<engine::Image>("uiRoot/btnClaim");
    txtCurWinLevels = &Child<engine::FontText>("uiRoot/top/winsPill/txtCurWinLevels");
    txtTimer = &Child<engine::FontText>("uiRoot/top/timer/txtTimer");
    scrollRect = &Child<engine::ScrollRect>("uiRoot/scrollRect");
    const std::string content = CONTENT;
    contentRect = RectOf(Child("uiRoot/scrollRect/viewport/content"));
    bottomItem1 = &Child(content + "bottomItem1");
    bottomItem2 = &Child(content + "bottomItem2");
    empty8 = &Child(content + "empty8");
    empty9 = &Child(content + "empty9");
    engine::GameObject& role = Child(content + "playRole");
    playRole = RectOf(role);
    playRoleAnimator = role.GetComponent<engine::Animator>() ? role.GetComponent<engine::Animator>()
                                                             : &role.AddComponent<engine::Animator>();
    // The view and its rect are appended together, which keeps the two lists in step: one index
    // gives both a point and its place on the path.
    const auto point = [&](const std::string& name, std::vector<engine::WeakRef<UIRiseUpPoint>>& into,
                           std::vector<engine::WeakRef<engine::RectTransform>>& anchors) {
        engine::GameObject& node = Child(content + "path/" + name);
        into.emplace_back(&engine::UIView::AttachTo<UIRiseUpPoint>(node, PrefabPath() + ":" + name));
        anchors.emplace_back(RectOf(node));
    };
    // Each layout has its own lower points in front of eight shared ones. Ten tasks use 3 + 8 = 11
    // points, nine use 2 + 8 = 10 and eight use 1 + 8 = 9: one per task plus the start.
    for (int i = 0; i < 3; ++i)
        point("p10_" + std::to_string(i), length10Points, length10Lights);
    for (int i = 0; i < 2; ++i)
        point("p9_" + std::to_string(i), length9Points, length9Lights);
    point("p8_0", length8Points, length8Lights);
    for (int i = 0; i < 8; ++i)
        point("p" + std::to_string(i), points, lights);
    // Ten boxes and ten lines cover the longest ladder; `OnOpen` hides what a shorter one leaves
    // over.
    for (int k = 0; k < 10; ++k) {
        const std::string box = "box" + std::to_string(k);
        rewardBoxes.emplace_back(
            &engine::UIView::AttachTo<UIRiseUpRewardBox>(Child(content + box), PrefabPath() + ":" + box));
        const std::string line = "line" + std::to_string(k);
        linePoints.emplace_back(
            &engine::UIView::AttachTo<UIRiseUPLine>(Child(content + line), PrefabPath() + ":" + line));
    }
}

void UIRiseUpView::OnOpen() {
    UIWindowBase::OnOpen();
    RiseUpProxy* proxy = Proxy();
    if (!proxy) return;
    mBuilt = false;
    const int32_t count = proxy->GetCollectedCount();
    // The shown count jumps straight to the record on the first opening, for another activity, or
    // when the record has dropped. Otherwise the old value stays, leaving a difference to animate:
    // last shown 4 and now 7 draws the ladder at 4 and then climbs to 7.
    if (mLastWinLevels == -1 || mLastActivityId != proxy->GetId() || count < mLastWinLevels) {
        mLastWinLevels = count;
        mLastActivityId = proxy->GetId();
    }
    // An earlier opening may have used another length, so the points of all three layouts are
    // hidden before one set is shown.
    for (auto* list : {&length8Points, &length9Points, &length10Points})
        for (auto& p : *list)
            if (UIRiseUpPoint* point = p.Get()) point->GetGameObject().SetActive(false);
    mPointsTempList.clear();
    mLightsTempList.clear();
    // Begins with all ten lines; shorter layouts drop theirs from the front, at the foot of the
    // ladder.
    mLineTempList = linePoints;
    const auto use = [this](auto& own, auto& anchors) {
        for (auto& p : own) {
            if (UIRiseUpPoint* point = p.Get()) point->GetGameObject().SetActive(true);
            mPointsTempList.push_back(p);
        }
        mLightsTempList.insert(mLightsTempList.end(), anchors.begin(), anchors.end());
    };
    // Returning here leaves `mBuilt` false, which keeps `Update` and the end of the entry
    // animation from working on empty lists.
    if (proxy->MaxTaskId() == 0) {
        // No round has started: there is no ladder to lay out.
        for (auto& b : rewardBoxes)
            if (UIRiseUpRewardBox* box = b.Get()) box->GetGameObject().SetActive(false);
        RefreshClaimButton();
        return;
    }
    // The span is one less than the number of tasks: ids 1 to 8 give 7, the eight-task layout,
    // which keeps 10 - 2 = 8 lines.
    const int32_t span = proxy->MaxTaskId() - proxy->MinTaskId();
    switch (span) {
    case 7:
        SetActive(bottomItem1, false);
        SetActive(bottomItem2, false);
        SetActive(empty8, true);
        SetActive(empty9, false);
        use(length8Points, length8Lights);
        mLineTempList.erase(mLineTempList.begin(), mLineTempList.begin() + 2);
        break;
    case 8:
        SetActive(bottomItem1, true);
        SetActive(bottomItem2, false);
        SetActive(empty8, false);
        SetActive(empty9, true);
        use(length9Points, length9Lights);
        mLineTempList.erase(mLineTempList.begin());
        break;
    case 9:
        SetActive(bottomItem1, true);
        SetActive(bottomItem2, true);
        SetActive(empty8, false);
        SetActive(empty9, false);
        use(length10Points, length10Lights);
        break;
    // Other lengths have no layout. `mBuilt` is still false when this throws.
    default:
        throw std::runtime_error("{task count is error, only it is 8, 9, or 10}");
    }
    // The shared points come after the layout's own, so the list runs from the start upwards. The
    // anchors below must be added in the same order.
    for (auto& p : points)
        mPointsTempList.push_back(p);
    mLightsTempList.insert(mLightsTempList.end(), lights.begin(), lights.end());
    // Lines outside the layout stay out of sight.
    for (auto& l : linePoints)
        if (UIRiseUPLine* line = l.Get())
            line->GetGameObject().SetActive(
                std::ranges::any_of(mLineTempList, [line](const engine::WeakRef<UIRiseUPLine>& used) {
                    return used.Get() == line;
                }));
    for (int32_t t = proxy->MinTaskId(); t <= proxy->MaxTaskId(); ++t)
        if (UIRiseUpPoint* point = PointOf(t))
            point->SetData(t, proxy->GetTaskTarget(t), mLastWinLevels, proxy->IsTaskClaimedById(t),
                           proxy->IsTaskCompleted(t));
    // The first entry is the start. The loop above does not touch it, because `PointOf` gives the
    // lowest task index 1.
    if (!mPointsTempList.empty())
        if (UIRiseUpPoint* start = mPointsTempList.front().Get()) start->SetFirstData();
    for (auto& b : rewardBoxes)
        if (UIRiseUpRewardBox* box = b.Get()) box->GetGameObject().SetActive(false);
    const engine::WeakRef<UIRiseUpView> self(this);
    int32_t task = proxy->MaxTaskId();
    // Boxes are handed out from the top down. With eight tasks, `box9` gets the highest id and
    // `box2` the lowest, while `box0` and `box1` stay hidden.
    for (auto it = rewardBoxes.rbegin(); it != rewardBoxes.rend() && task >= proxy->MinTaskId();
         ++it, --task) {
        UIRiseUpRewardBox* box = it->Get();
        if (!box) continue;
        box->GetGameObject().SetActive(true);
        box->SetData(task, proxy->IsTaskClaimedById(task), proxy->IsTaskCompleted(task), proxy->MaxTaskId());
        box->OnClickBox = [self](int32_t id, engine::Image& pressed) {
            if (UIRiseUpView* view = self.Get()) view->OnClickRewardBox(id, pressed);
        };
    }
    mBuilt = true;
    if (engine::FontText* text = txtCurWinLevels.Get()) text->SetText(std::to_string(mLastWinLevels));
    RefreshClaimButton();
    // This call sets the scroll limits as well as the position, so it comes before anything else
    // that relies on `TargetScroll`.
    JumpPosition();
    RefreshLine();
    PlaceRole(RolePosition(mLastWinLevels));
    RefreshTimer();
}

// Index 0 is the start, so tasks are shifted by one: with a lowest id of 11, task 11 is at index 1
// and id 10 yields the start. Ids outside the list give null.
UIRiseUpPoint* UIRiseUpView::PointOf(int32_t taskId) const {
    const RiseUpProxy* proxy = Proxy();
    if (!proxy) return nullptr;
    const int32_t index = taskId - proxy->MinTaskId() + 1;
    if (index < 0 || static_cast<size_t>(index) >= mPointsTempList.size()) return nullptr;
    return mPointsTempList[static_cast<size_t>(index)].Get();
}

// A task's line is the one leading up to its point. The start has no line, so there is no shift by
// one here.
UIRiseUPLine* UIRiseUpView::LineOf(int32_t taskId) const {
    const RiseUpProxy* proxy = Proxy();
    if (!proxy) return nullptr;
    const int32_t index = taskId - proxy->MinTaskId();
    if (index < 0 || static_cast<size_t>(index) >= mLineTempList.size()) return nullptr;
    return mLineTempList[static_cast<size_t>(index)].Get();
}

// Hidden boxes may still carry an id from an earlier, longer ladder, so they are skipped even when
// the id matches.
UIRiseUpRewardBox* UIRiseUpView::BoxOf(int32_t taskId) const {
    for (const auto& b : rewardBoxes)
        if (UIRiseUpRewardBox* box = b.Get();
            box && box->GetGameObject().ActiveSelf() && box->mTaskId == taskId)
            return box;
    return nullptr;
}

void UIRiseUpView::RefreshTimer() {
    if (RiseUpProxy* proxy = Proxy(); proxy && txtTimer)
        txtTimer->SetText(TimeTool::FormatDHorHMorMS(proxy->GetRemainingSeconds()));
}

void UIRiseUpView::RefreshClaimButton() {
    RiseUpProxy* proxy = Proxy();
    if (engine::Image* claim = btnClaim.Get())
        claim->GetGameObject().SetActive(proxy && proxy->IsCompleted() && proxy->HasRewardsToClaim());
}

// For example, an anchor at (40, 300) with a span centred on x = 10 and reaching down to y = -50
// gives (50, 250). An unknown index or a lost anchor gives the origin.
glm::vec2 UIRiseUpView::PointPosition(size_t index) const {
    if (index >= mLightsTempList.size()) return glm::vec2(0.0f);
    const engine::RectTransform* anchor = mLightsTempList[index].Get();
    if (!anchor) return glm::vec2(0.0f);
    // The anchor stands on the bottom middle of what its path spans, in the space the character
    // moves in; effects on the path are left out of the span.
    const engine::Transform* path = anchor->GetTransform().Parent();
    const engine::Transform* space = path ? path->Parent() : nullptr;
    if (!space) return anchor->AnchoredPosition();
    const engine::Bounds span = RectTransformExtersion::CalculateRelativeRectTransformBounds(*space, *path);
    return anchor->AnchoredPosition() + glm::vec2(span.center.x, span.Min().y);
}

void UIRiseUpView::OnEnable() {
    UIWindowBase::OnEnable();
    // Effects that start with the window would widen the path's span; they are marked once they are
    // there, a frame later.
    const engine::WeakRef<UIRiseUpView> self(this);
    mIgnoreEffects = CommonUtils::DelayFrame(1, [self] {
        if (UIRiseUpView* view = self.Get()) view->IgnoreEffectsInBounds();
    });
}

// Tags the effect's own object and its direct children. Deeper objects are tagged if they, or
// their parent, carry an effect themselves.
void UIRiseUpView::IgnoreEffectsInBounds() {
    for (engine::ParticleSystem* effect :
         GetGameObject().GetComponentsInChildren<engine::ParticleSystem>(true)) {
        engine::Transform& transform = effect->GetTransform();
        transform.GetGameObject().SetTag(std::string(RectTransformExtersion::INGORE_TAG));
        for (std::size_t i = 0; i < transform.ChildCount(); ++i)
            transform.GetChild(i)->GetGameObject().SetTag(std::string(RectTransformExtersion::INGORE_TAG));
    }
}

// Places the character between the previous point and the task's own. With a need of 4, progress 0
// stands on the previous point, 1 to 3 stand halfway, and 4 stands on the task's point. A need of
// 0 counts as arrived.
glm::vec2 UIRiseUpView::RolePosition(int32_t winLevels) const {
    const RiseUpProxy* proxy = Proxy();
    if (!proxy || mPointsTempList.empty()) return glm::vec2(0.0f);
    const int32_t task = proxy->GetTaskIdByWinLevels(winLevels);
    const int32_t need = proxy->GetTaskNeed(task);
    float x =
        need > 0 ? static_cast<float>(proxy->GetTaskProgress(winLevels)) / static_cast<float>(need) : 1.0f;
    // Inside a task the character waits halfway, whatever the exact share.
    if (x > 0.0f && x < 1.0f) x = 0.5f;
    // A task below the first is clamped to index 0. Both ends are then the start, so the character
    // stays there.
    const size_t to = static_cast<size_t>(std::max(0, task - proxy->MinTaskId() + 1));
    const size_t from = to > 0 ? to - 1 : 0;
    const glm::vec2 a = PointPosition(from);
    return a + x * (PointPosition(to) - a);
}

glm::vec2 UIRiseUpView::RoleAt() const {
    const engine::RectTransform* role = playRole.Get();
    return role ? role->AnchoredPosition() : glm::vec2(0.0f);
}

void UIRiseUpView::PlaceRole(glm::vec2 position) {
    if (engine::RectTransform* role = playRole.Get()) role->SetAnchoredPosition(position);
}

// Turns the height of the task's point into a scroll position from 0 at the bottom to 1 at the
// top. If `OffsetViewportP` were 0.3, content 3000 high in a viewport of 1000 has h = 2000, and a
// height of 1200 gives 0.6 - 0.15 = 0.45. Progress within the task lowers the height by a share of
// `ROLE_LIFT`.
float UIRiseUpView::TargetScroll(int32_t winLevels) const {
    const RiseUpProxy* proxy = Proxy();
    const engine::ScrollRect* scroll = scrollRect.Get();
    const engine::RectTransform* content = contentRect.Get();
    if (!proxy || !scroll || !scroll->Viewport() || !content) return 0.0f;
    const float viewport = scroll->Viewport()->GetRect().height;
    const float h = content->GetRect().height - viewport;
    // Content that fits the viewport has nothing to scroll.
    if (h <= 0.0f) return 0.0f;
    const int32_t task = proxy->GetTaskIdByWinLevels(winLevels);
    const int32_t need = proxy->GetTaskNeed(task);
    const float p =
        need > 0 ? static_cast<float>(proxy->GetTaskProgress(winLevels)) / static_cast<float>(need) : 0.0f;
    const size_t index = static_cast<size_t>(std::max(0, task - proxy->MinTaskId() + 1));
    const float y = PointPosition(index).y - ROLE_LIFT * p;
    const float g = y / h - viewport * OffsetViewportP / h;
    // Close to either end the view snaps to that end instead of stopping just short of it.
    // `JumpPosition` sets both limits.
    if (g < mMinNormalizedY) return 0.0f;
    if (g > mMaxNormalizedY) return 1.0f;
    return g;
}

void UIRiseUpView::JumpPosition() {
    engine::ScrollRect* scroll = scrollRect.Get();
    const engine::RectTransform* content = contentRect.Get();
    if (!scroll || !scroll->Viewport() || !content) return;
    mNormalYChangeStep = 200.0f;
    const float viewport = scroll->Viewport()->GetRect().height;
    const float h = content->GetRect().height - viewport;
    // The limits depend on the current sizes, so they are worked out on each call. With h = 2000,
    // the upper limit is (2000 - 200) / 2000 = 0.9. Without scrollable height the division is
    // skipped, and `TargetScroll` returns 0 without using the limits.
    if (h > 0.0f) {
        mMinNormalizedY = viewport * OffsetViewportP / h;
        mMaxNormalizedY = (h - mNormalYChangeStep) / h;
    }
    // Leftover scroll momentum would otherwise carry the content away from the position set next.
    scroll->StopMovement();
    scroll->SetNormalizedPosition({scroll->NormalizedPosition().x, TargetScroll(mLastWinLevels)});
}

float UIRiseUpView::ScrollPosition() const {
    const engine::ScrollRect* scroll = scrollRect.Get();
    return scroll ? scroll->NormalizedPosition().y : 0.0f;
}

// A line of a task in progress stops at a fixed fill, matching the character's halfway stop; the
// first line has its own value.
float UIRiseUpView::PartialFill(int32_t taskId) const {
    const RiseUpProxy* proxy = Proxy();
    UIRiseUPLine* line = LineOf(taskId);
    if (!proxy || !line) return 0.0f;
    return taskId == proxy->MinTaskId() ? line->firstValue : line->normalValue;
}

void UIRiseUpView::RefreshLine() {
    RiseUpProxy* proxy = Proxy();
    if (!proxy) return;
    const int32_t current = proxy->GetTaskIdByWinLevels(mLastWinLevels);
    const int32_t g = proxy->GetTaskProgress(mLastWinLevels);
    const int32_t n = proxy->GetTaskNeed(current);
    for (int32_t t = proxy->MinTaskId(); t <= proxy->MaxTaskId(); ++t) {
        UIRiseUPLine* line = LineOf(t);
        if (!line) continue;
        // Lines below the current task are full and those above it are empty. The last task has no
        // later one that would make its line count as passed, so it is filled once its progress
        // equals its need.
        if (t < current)
            line->SetFill(1.0f);
        else if (t > current)
            line->SetFill(0.0f);
        else if (t == proxy->MaxTaskId() && g == n)
            line->SetFill(1.0f);
        else if (g == 0)
            line->SetFill(0.0f);
        else
            line->SetFill(PartialFill(t));
    }
}

// Ids below the first task are ignored, because a climb inside the first task passes the id before
// it. The count is a parameter since `mLastWinLevels` does not advance until the climb ends.
void UIRiseUpView::RefreshTask(int32_t taskId, int32_t curWinLevel) {
    RiseUpProxy* proxy = Proxy();
    if (!proxy || taskId < proxy->MinTaskId()) return;
    const bool claimed = proxy->IsTaskClaimedById(taskId);
    const bool completed = proxy->IsTaskCompleted(taskId);
    if (UIRiseUpPoint* point = PointOf(taskId))
        point->SetData(taskId, proxy->GetTaskTarget(taskId), curWinLevel, claimed, completed);
    if (UIRiseUpRewardBox* box = BoxOf(taskId)) box->Refresh(claimed, completed);
}

// Counts this window's own touch locks, so that `OnClose` can release exactly as many as were
// taken.
void UIRiseUpView::Lock() {
    ++mLocks;
    UIManager::Instance().LockTouch();
}

void UIRiseUpView::Unlock() {
    // Nothing is released at zero, so this window cannot undo a lock held by another.
    if (mLocks == 0) return;
    --mLocks;
    UIManager::Instance().UnlockTouch();
}

void UIRiseUpView::EnterAnim(const UIAnimCallBack& animComplete, const UICallBack& callBack,
                             const UIArgs& objs) {
    // Set before the base call: if that finished the entry at once, the flag would be cleared
    // first and then set again, and `Update` would go on repositioning everything each frame.
    mEntering = true;
    UIWindowBase::EnterAnim(animComplete, callBack, objs);
}

void UIRiseUpView::Update() {
    // The entry zooms the window: the path and the character follow it.
    if (mEntering && mBuilt) {
        JumpPosition();
        PlaceRole(RolePosition(mLastWinLevels));
    }
}

void UIRiseUpView::OnCompleteEnterAnim() {
    UIWindowBase::OnCompleteEnterAnim();
    mEntering = false;
    RiseUpProxy* proxy = Proxy();
    if (!proxy || !mBuilt) return;
    // Place and scroll are settled once more after the zoom, because `DoAnimation` computes all
    // its stops from the positions as they are now.
    PlaceRole(RolePosition(mLastWinLevels));
    JumpPosition();
    if (mLastWinLevels < proxy->GetCollectedCount()) DoAnimation();
}

void UIRiseUpView::DoAnimation() {
    RiseUpProxy* proxy = Proxy();
    if (!proxy) return;
    const int32_t count = proxy->GetCollectedCount();
    if (count == mLastWinLevels) {
        if (txtCurWinLevels) txtCurWinLevels->SetText(std::to_string(count));
        return;
    }
    // Touch stays locked for the whole climb. The lock is released when the sequence completes,
    // when there turns out to be nothing to move, or by `OnClose`.
    Lock();
    if (txtCurWinLevels) txtCurWinLevels->SetText(std::to_string(count));
    const engine::LivenessToken token = GetGameObject().Token();
    const engine::WeakRef<UIRiseUpView> self(this);
    const engine::WeakRef<engine::RectTransform> role(playRole.Get());
    mClimb.Kill();
    mClimb = engine::Tweens::NewSequence(token);
    // `a` is the task whose line the next step fills, and `previous` is where the character will
    // stand by then.
    int32_t a = proxy->GetTaskIdByWinLevels(mLastWinLevels);
    glm::vec2 previous = RolePosition(mLastWinLevels);
    float total = 0.0f;
    int steps = 0;
    for (int32_t w = mLastWinLevels + 1; w <= count; ++w) {
        const glm::vec2 target = RolePosition(w);
        const int32_t task = proxy->GetTaskIdByWinLevels(w);
        // Wins that leave the character in place add no step. With a need of 4, going from 1 to 2
        // or 3 keeps it halfway, so the next jump comes with the fourth win.
        if (glm::length(target - previous) < 0.1f) {
            a = task;
            continue;
        }
        ++steps;
        float lineTo = 1.0f;
        // A step that crosses into another task fills the old line completely. One that stays
        // inside a task stops at the partial fill, except on the last task once the round is
        // complete.
        if (task == a) {
            if (a == proxy->MinTaskId())
                lineTo = LineOf(a) ? LineOf(a)->firstValue : 1.0f;
            else if (a == proxy->MaxTaskId())
                lineTo = proxy->IsCompleted() ? 1.0f : (LineOf(a) ? LineOf(a)->normalValue : 1.0f);
            else
                lineTo = LineOf(a) ? LineOf(a)->normalValue : 1.0f;
        }
        // The task to redraw on landing is the one below the current task: reaching task 5 redraws
        // task 4. At the upper limit no task follows, so the last one is redrawn itself.
        const int32_t passed = w == proxy->CollectedUpLimit() ? task : task - 1;
        // Copied because `previous` moves on in this loop, while the tween runs later.
        const glm::vec2 from = previous;
        engine::Tween move =
            engine::Tweens::Value(token, 0.0f, 1.0f, jumpDuration, [role, from, target](float t) {
                if (engine::RectTransform* r = role.Get()) r->SetAnchoredPosition(from + t * (target - from));
            }).SetEase(engine::Ease::Linear);
        move.OnStart([self] {
                if (UIRiseUpView* view = self.Get(); view && view->playRoleAnimator)
                    view->playRoleAnimator->Play("Jump");
            })
            .OnComplete([self, passed, w] {
                if (UIRiseUpView* view = self.Get()) view->RefreshTask(passed, w);
            });
        mClimb.Append(move);
        // Joined to the jump, so the line fills while the character moves; the pause comes after
        // both.
        if (UIRiseUPLine* line = LineOf(a); line && line->image)
            mClimb.Join(engine::Tweens::FillAmount(*line->image.Get(), lineTo, jumpDuration)
                            .SetEase(engine::Ease::Linear));
        mClimb.AppendInterval(STEP_PAUSE);
        // Counts the jumps without their pauses, so a scroll lasting `total` ends before the final
        // pause does.
        total += jumpDuration;
        previous = target;
        a = task;
    }
    if (steps > 0) {
        engine::ScrollRect* scroll = scrollRect.Get();
        const engine::RectTransform* content = contentRect.Get();
        const float h = scroll && scroll->Viewport() && content
                            ? content->GetRect().height - scroll->Viewport()->GetRect().height
                            : 0.0f;
        const float target = TargetScroll(count);
        const float step = h > 0.0f ? mNormalYChangeStep / h : 0.0f;
        // Short distances are not worth a scroll. With h = 2000 and a step of 200, the share is
        // 0.1: the target must lie more than 0.15 above the present position and more than 0.1
        // above the lower limit.
        if (h > 0.0f && target - ScrollPosition() > 1.5f * step && target > step + mMinNormalizedY) {
            const engine::WeakRef<engine::ScrollRect> scrollRef(scroll);
            // Inserted at time zero, the scroll runs alongside the jumps instead of after them.
            mClimb.Insert(0.0f,
                          engine::Tweens::Value(token, ScrollPosition(), target, total, [scrollRef](float y) {
                              if (engine::ScrollRect* s = scrollRef.Get()) {
                                  s->StopMovement();
                                  s->SetNormalizedPosition({s->NormalizedPosition().x, y});
                              }
                          }).SetEase(engine::Ease::Linear));
        }
        // The shown count catches up with the record at this point, so point and box updates
        // during the climb use each step's own count.
        mClimb.OnComplete([self, count] {
            UIRiseUpView* view = self.Get();
            if (!view) return;
            if (view->txtCurWinLevels) view->txtCurWinLevels->SetText(std::to_string(count));
            view->mLastWinLevels = count;
            if (view->playRoleAnimator) view->playRoleAnimator->Play("Idle");
            view->RefreshClaimButton();
            view->Unlock();
        });
    } else {
        // None of the new wins moved the character, so the empty sequence is dropped. Its
        // completion callback will not do the work, so the count and the lock are settled here.
        mClimb.Kill();
        mLastWinLevels = count;
        Unlock();
    }
}

// A claimed box ignores the tap, a completed one pays out, and one still to be earned shows its
// contents in a bubble.
void UIRiseUpView::OnClickRewardBox(int32_t taskId, engine::Image& box) {
    RiseUpProxy* proxy = Proxy();
    if (!proxy || proxy->IsTaskClaimedById(taskId)) return;
    if (proxy->IsTaskCompleted(taskId)) {
        RewardDataWrapper wrapper(proxy->GetRewardsById(taskId), false);
        wrapper.isHaveExtra = true;
        ChapRewardUI::Show(std::move(wrapper), REWARD_POS);
        proxy->ClaimRewardById(taskId);
        // Has to follow the claim, because the redraw reads the claimed state back from the proxy.
        RefreshTask(taskId, mLastWinLevels);
        RefreshClaimButton();
        return;
    }
    const engine::RectTransform* rect = RectOf(box.GetGameObject());
    if (!rect) return;
    const glm::vec2 screen = UIManager::Instance().ScreenPointAbove(*rect);
    SendNotification(NotiName::SHOW_ITEM_BUBBLES_UP,
                     CommonBubbleItemsVo(proxy->GetRewardsById(taskId), screen, true, 2.0f));
}

// Collects every completed, unclaimed task first, so that their rewards appear in one window
// instead of one for each task.
void UIRiseUpView::ClaimAll() {
    RiseUpProxy* proxy = Proxy();
    if (!proxy) return;
    ItemList total;
    std::vector<int32_t> due;
    for (int32_t t = proxy->MinTaskId(); t <= proxy->MaxTaskId(); ++t) {
        if (!proxy->IsTaskCompleted(t) || proxy->IsTaskClaimedById(t)) continue;
        due.push_back(t);
        for (const auto& pair : proxy->GetRewardsById(t)) {
            if (pair.size() < 2) continue;
            // Rewards of the same item are added up: [7, 50] from one task and [7, 30] from
            // another become [7, 80]. Entries without both an id and a count are skipped.
            const auto same = std::ranges::find_if(total, [&](const auto& r) { return r[0] == pair[0]; });
            if (same != total.end())
                (*same)[1] += pair[1];
            else
                total.push_back({pair[0], pair[1]});
        }
    }
    if (!total.empty()) {
        RewardDataWrapper wrapper(total, false);
        wrapper.isHaveExtra = true;
        ChapRewardUI::Show(std::move(wrapper), REWARD_POS);
    }
    // Tasks are claimed even when their rewards gave nothing to show, so this loop stands outside
    // the check above.
    for (int32_t t : due) {
        proxy->ClaimRewardById(t);
        RefreshTask(t, mLastWinLevels);
    }
    RefreshClaimButton();
}

void UIRiseUpView::OnClose() {
    // A climb cut short ends where the record stands; the next opening shows it from there.
    if (mClimb.IsActive()) {
        mClimb.Kill();
        if (RiseUpProxy* proxy = Proxy()) mLastWinLevels = proxy->GetCollectedCount();
    }
    mEntering = false;
    // A climb that was cut short still holds its lock; leaving it would keep touch blocked after
    // the window has closed.
    while (mLocks > 0)
        Unlock();
}

void UIRiseUpView::OpenHelp() {
    UIManager::Instance().OpenUIWindow<UIRiseUpInfoView>({}, true);
}

void UIRiseUpView::CloseSelf() {
    UIManager::Instance().CloseUIWindow(this, true);
}

void UIRiseUpInfoView::OnBind() {
    bgMask = &Child<engine::Image>("bgMask");
    uiRoot = &Child("uiRoot");
    btnClose = &Child<engine::Image>("uiRoot/btnClose");
}

void UIRiseUpInfoView::CloseSelf() {
    UIManager::Instance().CloseUIWindow(this, true);
}

// ---- mediators ----

std::vector<std::string> UIRiseUpViewMediator::ListNotificationInterests() const {
    return {NotiName::ONE_SECOND_INTERVAL};
}

// The timer tick is the one notification this mediator asks for, so the name is not checked. A
// window that is not active is not refreshed.
void UIRiseUpViewMediator::HandleNotification(const engine::INotification&) {
    UIRiseUpView* view = ViewAs<UIRiseUpView>();
    if (view && view->GetGameObject().ActiveInHierarchy()) view->RefreshTimer();
}

void UIRiseUpViewMediator::OnRegister() {
    UIRiseUpView* view = ViewAs<UIRiseUpView>();
    // Without its view there are no buttons to bind, so registration ends here.
    if (!view) return;
    BindPress(*view, view->btnClose.Get(), &UIRiseUpView::CloseSelf);
    BindPress(*view, view->btnHelp.Get(), &UIRiseUpView::OpenHelp);
    BindPress(*view, view->btnClaim.Get(), &UIRiseUpView::ClaimAll);
}

void UIRiseUpInfoViewMediator::OnRegister() {
    UIRiseUpInfoView* view = ViewAs<UIRiseUpInfoView>();
    if (view) BindPress(*view, view->btnClose.Get(), &UIRiseUpInfoView::CloseSelf);
}

} // namespace merrowin
