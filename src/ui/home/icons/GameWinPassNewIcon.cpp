/*
 * Shows the pass's timer, claimable count and task bar, and animates the bar after points are
 * collected. UpdateClaimableLastShow draws the state for CollectedLast, and UpdateClaimableShow
 * draws or runs to the current one. DoAnimation joins the two by starting that run from a step of
 * the collect animation. Every fill goes through ScaleProgress, so the bar stays within its
 * visible range.
 */
#include "ui/home/icons/GameWinPassNewIcon.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "features/daily/PassProxy.h"

#include <cmath>
#include <string>
#include <utility>
#include <vector>

namespace merrowin {
namespace {

// The pair is progress and goal: 3 of 12 gives 0.25, and a goal of 0 gives 0 instead of a division
// by zero.
float Ratio(const std::pair<int32_t, int32_t>& progress) {
    return progress.second > 0 ? static_cast<float>(progress.first) / static_cast<float>(progress.second)
                               : 0.0f;
}

} // namespace

float GameWinPassNewIcon::ScaleProgress(float originProgress) {
    // A ratio of 0.25 becomes 0.25 * 0.8 + 0.1 = 0.3.
    return originProgress * (MAX_PROGRESS - MIN_PROGRESS) + MIN_PROGRESS;
}

void GameWinPassNewIcon::OnBind() {
    root = &Child("root");
    btnPassNew = &Child<engine::Button>("root/btnPassNew");
    progress = &Child<engine::Image>("root/bar/progress");
    txtRewardClaimCount = &Child<engine::TextGraphic>("root/claimBadge/txtRewardClaimCount");
    txtPassNewTimer = &Child<engine::TextGraphic>("timer/txtPassNewTimer");
    collectedVfx = &Child("collectedVfx");
    collectedFlyItem = &Child("collectedFlyItem");
    txtCollected = &Child<engine::TextGraphic>("collected/txtCollected");
    rewardMultipleObj = &Child<engine::RectTransform>("collected/rewardMultipleObj");
    RememberAnchors();
}

void GameWinPassNewIcon::Start() {
    BindTap(btnPassNew.Get(), [] { OpenWindow(WINDOW); });
}

void GameWinPassNewIcon::UpdateShow() {
    PassProxy* pass = PassProxy::Instance();
    const bool visible = pass && pass->IsShowIcon();
    SetShown(&GetGameObject(), visible);
    if (visible) SetLabel(txtPassNewTimer.Get(), FormatTimer(pass->GetRemainingSeconds()));
    // Only the change from hidden to visible redraws the badge and the bar. Later refreshes touch
    // the timer alone, so they don't cut into a running fill.
    if (visible && !mShowLast) UpdateClaimableShow(false);
    mShowLast = visible;
}

void GameWinPassNewIcon::Init() {
    UpdateClaimableLastShow();
    UpdateShow();
    ResetCollectParts();
}

void GameWinPassNewIcon::ShowClaimable(int32_t count) {
    engine::TextGraphic* text = txtRewardClaimCount.Get();
    if (!text) return;
    SetLabel(text, std::to_string(count));
    // The badge is the label's parent object, so a count of 0 hides the number together with its
    // background.
    if (engine::Transform* badge = text->GetTransform().Parent())
        SetShown(&badge->GetGameObject(), count > 0);
}

void GameWinPassNewIcon::UpdateClaimableLastShow() {
    PassProxy* pass = PassProxy::Instance();
    if (!pass) return;
    const int32_t last = pass->CollectedLast;
    ShowClaimable(pass->GetClaimableCountByCollected(last));
    // The task is the one the old count falls in, which may differ from the current task.
    const int32_t task = PassProxy::GetTaskIdByCollected(last);
    if (engine::Image* bar = progress.Get())
        bar->SetFillAmount(ScaleProgress(Ratio(PassProxy::GetTaskIdProgressByCollected(task, last))));
}

void GameWinPassNewIcon::UpdateClaimableShow(bool doProgress) {
    PassProxy* pass = PassProxy::Instance();
    engine::Image* bar = progress.Get();
    if (!pass || !bar) return;
    const int32_t current = pass->GetCurrentTaskId();
    const float ratio = Ratio(pass->GetTaskIdProgress(current));
    const float target = ScaleProgress(ratio);
    if (!doProgress) {
        ShowClaimable(pass->GetClaimableCount());
        bar->SetFillAmount(target);
        return;
    }
    std::vector<float> segments;
    // Still on the same task, one run to the target is enough. Otherwise the bar fills up first,
    // then grows to the new task's ratio: at 3 of 12 the ends are 0.9 and 0.3. However many tasks
    // were finished, there is one full run.
    if (current == PassProxy::GetTaskIdByCollected(pass->CollectedLast)) {
        segments.push_back(target);
    } else {
        segments.push_back(MAX_PROGRESS);
        // At ratio 0 no second run is needed, as the first one's completion already puts the bar
        // at MIN_PROGRESS.
        if (ratio > 0.0f) segments.push_back(target);
    }
    // The completion runs later, when the bar may be gone and the local segments certainly are;
    // hence a weak reference and a copied end value.
    const engine::WeakRef<engine::Image> weakBar(bar);
    const float firstEnd = segments.front();
    engine::Sequence run = engine::Tweens::NewSequence(AnimationScope().Token());
    for (size_t i = 0; i < segments.size(); ++i) {
        engine::Tween segment = engine::Tweens::FillAmount(*bar, segments[i], SEGMENT_DURATION);
        if (i == 0)
            segment.OnComplete([this, weakBar, firstEnd] {
                // The badge waits for the first run to end, and the proxy is fetched again because
                // time has passed.
                if (PassProxy* now = PassProxy::Instance()) ShowClaimable(now->GetClaimableCount());
                // A finished task: the next one's bar grows from empty.
                engine::Image* image = weakBar.Get();
                if (image && std::abs(firstEnd - MAX_PROGRESS) < 1e-4f) image->SetFillAmount(MIN_PROGRESS);
            });
        run.Append(segment);
    }
    run.SetLink(bar->Token());
}

void GameWinPassNewIcon::DoAnimation(std::function<void()> hitCallback,
                                     std::function<void()> completedCallback) {
    PassProxy* pass = PassProxy::Instance();
    CollectSteps steps;
    steps.hideBadge = true;
    if (pass) steps.label = CollectedLabel{pass->GetCollectedCount(), pass->RewardMultiple(), 0.05f, true};
    // The bar starts only at this step, so until then it keeps the fill it had.
    steps.afterTokenHidden = [this] { UpdateClaimableShow(true); };
    PlayCollect(std::move(steps), std::move(hitCallback), std::move(completedCallback));
}

} // namespace merrowin
