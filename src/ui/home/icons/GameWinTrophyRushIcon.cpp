/*
 * Adds a skeleton figure and a score text to the ranking icon. OnAnimationStart stores the streak,
 * and Label and OnHit compute from that stored value, so both stay consistent if the proxy's
 * streak moves during the collect. PlayStartAnimation reads the live streak instead. The figure is
 * looked up before each use, and without it the texts and the ranking still update.
 */
#include "ui/home/icons/GameWinTrophyRushIcon.h"

#include "engine/GameObject.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/skeleton/SkeletonData.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"
#include "features/races/TrophyRushActivityProxy.h"
#include "features/races/TrophyRushServerProxy.h"
#include "framework/CommonUtils.h"
#include "framework/SkeletonAnimHelper.h"

#include <string>

namespace merrowin {
namespace {

// Colour channels run from 0 to 1, so the byte values are divided by 255: 0x5F is 95, about 0.37.
constexpr engine::Color SCORE_GREEN{0x5F / 255.0f, 1.0f, 0x20 / 255.0f, 1.0f};

std::string Times(int32_t score) {
    return "x" + std::to_string(score);
}

int32_t Streak() {
    const TrophyRushActivityProxy* rush = TrophyRushActivityProxy::Instance();
    return rush ? rush->WinStreak() : 0;
}

} // namespace

std::shared_ptr<const engine::SkeletonData> GameWinTrophyRushIcon::FigureData() {
    // Built on the first call and then shared by all icons; the data is const, so no icon can
    // change it for the others.
    static const auto data = std::make_shared<const engine::SkeletonData>(engine::SkeletonData(
        {"default"}, {{"start", 0.6f, {}}, {"down", 0.8f, {}}, {"end", 0.6f, {}}, {"idle", 1.2f, {}}}));
    return data;
}

void GameWinTrophyRushIcon::OnBind() {
    engine::GameObject& figure = Child("root/spineHelper");
    // The figure's skeleton comes with the icon when its layout has none.
    if (!figure.GetComponentInChildren<engine::SkeletonAnimation>())
        figure.AddComponent<engine::SkeletonGraphic>(FigureData());
    // A helper from the layout is reused, and one is added only when there is none, so the object
    // does not end up with two.
    spineHelper = figure.GetComponent<SkeletonAnimHelper>() ? figure.GetComponent<SkeletonAnimHelper>()
                                                            : &figure.AddComponent<SkeletonAnimHelper>();
    txtScore = &Child<engine::TextGraphic>("txtScore");
    BindRanking("root/btnTrophyRush");
}

GameRankingIcon::RaceShow GameWinTrophyRushIcon::ReadRace() const {
    const TrophyRushActivityProxy* rush = TrophyRushActivityProxy::Instance();
    if (!rush) return {};
    return {rush->IsShowIcon(), rush->IsRunning(), rush->WaitingSettlement(), rush->IsSignedUp(),
            rush->GetRemainingSeconds()};
}

std::optional<int32_t> GameWinTrophyRushIcon::PlayerRanking() const {
    return RankingIn(TrophyRushServerProxy::Instance());
}

// Uses the streak stored by OnAnimationStart, which is 0 until that has run. A score of 5 at a
// multiple of 2 gives 10; without a server proxy the multiple is 1.
CollectedLabel GameWinTrophyRushIcon::Label() const {
    const TrophyRushServerProxy* server = TrophyRushServerProxy::Instance();
    const int32_t score = TrophyRushServerProxy::GetScoreByWinStreak(mAnimationStreak);
    const int32_t multiple = server ? server->RewardMultiple() : 1;
    return {score * multiple, multiple, MULTIPLIED_FADE_DELAY, false};
}

void GameWinTrophyRushIcon::PlayIdle() {
    if (SkeletonAnimHelper* figure = spineHelper.Get()) figure->Play("idle", 1.0f, {}, true, true);
}

void GameWinTrophyRushIcon::Init() {
    UpdateTrophyRushActivity();
    ResetCollectParts();
    // The score starts out empty; PlayStartAnimation or OnHit fills it.
    if (engine::TextGraphic* score = txtScore.Get()) score->SetText("");
    UpdateRanking();
    PlayIdle();
}

void GameWinTrophyRushIcon::PlayStartAnimation() {
    if (SkeletonAnimHelper* figure = spineHelper.Get())
        figure->PlayAnimationList(
            std::make_shared<PlaySkeletonAnimationList>(PlaySkeletonAnimationList{{"start", {}, false, {}}}));
    if (engine::TextGraphic* score = txtScore.Get()) {
        // Replaces the green and the faded alpha that an earlier OnHit leaves on this text.
        score->SetColor(engine::Color{});
        score->SetText(Times(TrophyRushServerProxy::GetScoreByWinStreak(Streak())));
    }
}

void GameWinTrophyRushIcon::RankingDown() {
    SkeletonAnimHelper* figure = spineHelper.Get();
    if (!figure) {
        UpdateRanking();
        return;
    }
    // The ranking update travels with the "down" entry instead of running here. It captures this,
    // so it is wrapped in the icon's token guard.
    figure->PlayAnimationList(std::make_shared<PlaySkeletonAnimationList>(PlaySkeletonAnimationList{
        {"down", Token().Guard([this] { UpdateRanking(); }), false, {}}, {"idle", {}, true, {}}}));
}

void GameWinTrophyRushIcon::OnAnimationStart() {
    mAnimationStreak = Streak();
}

void GameWinTrophyRushIcon::OnHit() {
    engine::TextGraphic* score = txtScore.Get();
    if (score) {
        // One win past the stored streak: with 2 stored, the text shows the trophies for 3, while
        // Label still counts those for 2.
        score->SetText(Times(TrophyRushServerProxy::GetScoreByWinStreak(mAnimationStreak + 1)));
        score->SetColor(SCORE_GREEN);
    }
    // The figure's closing animation and the fade wait END_DELAY, so the green score can be seen
    // first. The delay is added to the animation scope and so ends with it.
    AnimationScope().Add(CommonUtils::DelayExec(END_DELAY, [this, score] {
        if (SkeletonAnimHelper* figure = spineHelper.Get())
            figure->PlayAnimationList(std::make_shared<PlaySkeletonAnimationList>(
                PlaySkeletonAnimationList{{"end", {}, false, {}}, {"idle", {}, true, {}}}));
        if (score) engine::Tweens::Fade(*score, 0.0f, SCORE_FADE).SetLink(AnimationScope().Token());
    }));
}

} // namespace merrowin
