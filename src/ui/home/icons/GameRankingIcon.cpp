/*
 * Draws a ranking race's countdown and place from what the subclass reads, and plays the collect
 * animation with the win's score as its label. RefreshActivity and UpdateRanking are separate, so
 * the place changes only when UpdateRanking is called. DoAnimation defers its work to a timer in
 * the animation scope, then chooses between the family's label and a plain one before it hands
 * over to PlayCollect.
 */
#include "ui/home/icons/GameRankingIcon.h"

#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/CommonUtils.h"
#include "ui/framework/I18N.h"

#include <string>

namespace merrowin {

void GameRankingIcon::BindRanking(std::string_view buttonPath) {
    btnRace = &Child<engine::Button>(buttonPath);
    txtTimer = &Child<engine::TextGraphic>("timerBg/txtTimer");
    redPoint = &Child("redPoint");
    collectedVfx = &Child("collectedVfx");
    collectedFlyItem = &Child("collectedFlyItem");
    txtRanking = &Child<engine::TextGraphic>("rankBg/txtRanking");
    txtCollected = &Child<engine::TextGraphic>("txtCollected");
    root = &Child("root");
    rewardMultipleObj = &Child<engine::RectTransform>("rewardMultipleObj");
    RememberAnchors();
}

void GameRankingIcon::Start() {
    BindTap(btnRace.Get(), [this] { OpenWindow(TapWindow()); });
}

std::string_view GameRankingIcon::TapWindow() const {
    const RaceShow race = ReadRace();
    // Settlement outranks the sign-up, so a waiting reward is what opens whether or not the player
    // is signed up.
    if (race.settlement) return RewardView();
    return race.signedUp ? RaceView() : SignUpView();
}

void GameRankingIcon::RefreshActivity() {
    const RaceShow race = ReadRace();
    GetGameObject().SetActive(race.shown);
    SetLabel(txtTimer.Get(), race.remainingSeconds != 0 ? FormatTimer(race.remainingSeconds)
                                                        : I18N::T("UI_ACTIVITY_FINISHED"));
    SetShown(redPoint.Get(), false);
}

void GameRankingIcon::UpdateRanking() {
    engine::TextGraphic* text = txtRanking.Get();
    if (!text) return;
    // A race that shows no ranks and a player without an entry both end as an empty text, which
    // clears a place left from before.
    const std::optional<int32_t> ranking = ShowsRankIn(ReadRace()) ? PlayerRanking() : std::nullopt;
    text->SetText(ranking ? std::to_string(*ranking) : std::string());
}

void GameRankingIcon::DoAnimation(std::function<void()> hitCallback,
                                  std::function<void()> completedCallback) {
    // Starts on the next tick, as the whole animation does.
    AnimationScope().Add(CommonUtils::DelayExec(
        0.0f, [this, hitCallback = std::move(hitCallback), completedCallback = std::move(completedCallback)] {
            // The hook runs before Label is read, so whatever a subclass updates there is already
            // in the label.
            OnAnimationStart();
            const CollectedLabel label = Label();
            CollectSteps steps;
            steps.afterEffectShown = [this] { OnHit(); };
            // A multiple above 1 always goes through PlayCollect's label; a multiple of 1 does so
            // only if the subclass wants the plain label reset.
            if (label.multiple > 1 || ResetsPlainLabel()) {
                steps.label = label;
            } else {
                // The plain label fades where it stands.
                AnimationScope().Add(CommonUtils::DelayExec(LABEL_DELAY, [this, label] {
                    auto* rect = txtCollected.Get()
                                     ? txtCollected->GetGameObject().GetComponent<engine::RectTransform>()
                                     : nullptr;
                    // The position is read before DoCollectedAnimation and written back after it,
                    // so a move made by that call does not show.
                    const glm::vec2 at = rect ? rect->AnchoredPosition() : glm::vec2(0.0f);
                    DoCollectedAnimation(label);
                    if (rect) rect->SetAnchoredPosition(at);
                }));
            }
            // The callbacks are passed as copies because the enclosing lambda is not mutable;
            // steps is a local and can be moved.
            PlayCollect(std::move(steps), hitCallback, completedCallback);
        }));
}

} // namespace merrowin
