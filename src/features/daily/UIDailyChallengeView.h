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

class UIDailyChallengeView;

// One day of the calendar grid: empty, locked (a day to come), open (playable) or finished.
class UIDailyChallengeDateCell final : public engine::UIView {
public:
    static constexpr const char* PREFAB_PATH =
        "Assets/Game/GameRes/Prefabs/UI/DailyChallenge/prefab_daily_challenge_date_cell.prefab";

    engine::WeakRef<engine::GameObject> noneBG, select, pass, passRight, passEffect, redPoint;
    engine::WeakRef<engine::Image> btnDay;
    engine::WeakRef<engine::FontText> dayText;
    engine::WeakRef<UIDailyChallengeView> parent;

    int32_t CellDay() const { return cellDay; }
    bool IsOpen() const;

    void initNone();
    void initLockDay(int32_t day);
    void initUnlockDay(int32_t year, int32_t month, int32_t day);
    void playFinishEffect(float addScoreMoveTime, float addScoreDelay);

protected:
    void OnBind() override;

private:
    void Clear();
    int32_t cellDay = 0;
};

// The daily-challenge page of the home tab bar: one month of day cells, the month's progress and four
// reward boxes. Today is free; other open days are played after a video.
class UIDailyChallengeView final : public UIWindowBase {
public:
    static constexpr const char* CLASS_NAME = "Vantorel.UI.UIDailyChallengeView";
    static constexpr const char* PREFAB_PATH =
        "Assets/Game/GameRes/Prefabs/UI/DailyChallenge/UIDailyChallengeView.prefab";
    static constexpr const char* RV_POSITION = "PlayDailyChallenge";

    int32_t year = 0, month = 0, day = 0; // the shown month and the selected day
    std::vector<engine::WeakRef<UIDailyChallengeDateCell>> dateCells;
    float autoDismissTime1 = 2.0f, autoDismissTime2 = 2.0f, autoDismissTime3 = 2.0f, autoDismissTime4 = 2.0f;
    float addScoreDelay = 0.3f, addScoreMoveTime = 0.6f, addScoreFadeTime = 0.5f;

    engine::WeakRef<engine::FontText> dateTitle, score, box4Num, levelName, addScore;
    engine::WeakRef<engine::Image> levelProgress, btnBox1, btnBox2, btnBox3, btnBox4;
    engine::WeakRef<engine::Image> BoxImage1, BoxImage2, BoxImage3, BoxImage4;
    engine::WeakRef<engine::GameObject> BoxGetIcon1, BoxGetIcon2, BoxGetIcon3, BoxGetIcon4;
    engine::WeakRef<engine::Image> btnLevel, btnRvLevel, btnLeft, btnRight, btnTip, btnCollection;
    engine::WeakRef<engine::GameObject> rvTicket, rvIcon, noSelectText, noSelectText1, addScoreEffect,
        dateParent;

    void OnOpen() override;
    void OnClose() override;
    // The back key does nothing on this page.
    void OnBackPressed() override {}

    void InitGridCell();
    void UpdateLevelInfo();
    void UpdateProgressInfo();
    void UpdateButtonInfo();
    void OnCellSecect(UIDailyChallengeDateCell& selectCell);
    void OnAddScore();
    bool GetFinishLevelReward();

    // Buttons.
    void OnLeft();
    void OnRight();
    void OnPlayFree();
    void OnPlayVideo();
    void OnBox(int32_t box);
    // Local midnight passed since the grid was drawn: the grid is drawn again for the new today.
    void OnSecond();

    UIDailyChallengeDateCell* CellOfDay(int32_t cellDay) const;
    bool IsAnimating() const { return mAnimating; }

protected:
    void OnBind() override;

private:
    void CreateCells();
    void StartLevel();
    void EndAnimation();
    engine::Image* BoxButton(int32_t box) const;
    int32_t mDrawnToday = 0; // yyyymmdd of today when the grid was drawn
    bool mAnimating = false;
    bool mTouchLocked = false;
    engine::Tween mMove, mFade;
};

class UIDailyChallengeViewMediator final : public engine::Mediator {
public:
    static constexpr const char* NAME = "UIDailyChallengeViewMediator";
    explicit UIDailyChallengeViewMediator(UIDailyChallengeView& view) : engine::Mediator(NAME, &view) {}
    std::vector<std::string> ListNotificationInterests() const override;
    void HandleNotification(const engine::INotification& notification) override;
    void OnRegister() override;
};

} // namespace merrowin
