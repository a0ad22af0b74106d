// The win window headless on the manual clock: the box ladder and the feature preview as rules, then the
// window over a won level: its timeline, the box paying once, the buttons' routing, and what closing
// it mid-sequence ends.
#include "../gameplay/BoosterLevel.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/input/PointerClickHandler.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "services/AnalyticsManager.h"
#include "services/GameLogManager.h"
#include "shell/Commands.h"
#include "shell/LevelWinBox.h"
#include "shell/NotiName.h"
#include "shop/GameAdsManager.h"
#include "shop/PowerInfoView.h"
#include "support/RecordingPlatform.h"
#include "support/SharedLayouts.h"
#include "ui/ShippedAssets.h"
#include "ui/framework/ChapRewardUI.h"
#include "ui/framework/I18N.h"
#include "ui/framework/UIHelper.h"
#include "ui/framework/UIManager.h"
#include "ui/level/GameEndSpin.h"
#include "ui/level/GameWinBannerView.h"
#include "ui/level/GameWinBonusUI.h"
#include "ui/level/GameWinCommon.h"
#include "ui/level/GameWinDecorateUI.h"
#include "ui/level/GameWinPiggyBankIcon.h"
#include "ui/level/GameWinPorvantaUI.h"
#include "ui/level/GameWinPorvantaUIMediator.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace merrowin;
using namespace merrowin::test;

namespace {

// ---- the rules ----

TEST(LevelWinBoxTest, StepsWalkTheLadderThenCycleOnItsLastEntry) {
    // Each ladder entry is [need, item id, count]: wins needed to fill the box, then what it pays.
    // Here the first box takes 3 wins and the next 5.
    const std::vector<LevelWinEntry> ladder = LevelWinBox::ParseLadder("[[3,1,50],[5,1,100]]");
    ASSERT_EQ(ladder.size(), 2u);
    // Steps 1 to 3 fill the first entry and 4 to 8 the second. After that the last entry repeats:
    // step 13 is 13 - 3 = 10 steps into it, the end of its second round, so progress is 5. Step 14
    // opens a third round at 1.
    const struct {
        int32_t step, progress, need, count;
    } cases[] = {{1, 1, 3, 50},  {2, 2, 3, 50},   {3, 3, 3, 50},   {4, 1, 5, 100}, {8, 5, 5, 100},
                 {9, 1, 5, 100}, {13, 5, 5, 100}, {14, 1, 5, 100}, {18, 5, 5, 100}};
    for (const auto& c : cases) {
        const LevelWinBoxStep step = LevelWinBox::StepAt(ladder, c.step);
        EXPECT_EQ(step.progress, c.progress) << "step " << c.step;
        EXPECT_EQ(step.entry.need, c.need) << "step " << c.step;
        EXPECT_EQ(step.entry.count, c.count) << "step " << c.step;
        // Full is judged against the table as well, so it has to turn true on the last step of a
        // round (3, 8, 13, 18) and on no other listed step.
        EXPECT_EQ(step.Full(), c.progress == c.need) << "step " << c.step;
    }
}

// ParseLadder drops a bad entry but keeps the good ones around it. A need of 0 must never reach
// StepAt, where the repeating last entry makes the need a divisor.
TEST(LevelWinBoxTest, BadEntriesAreReportedAndLeftOutSoNoneDividesByZero) {
    // The last row drops two of its three entries, one for a negative need and one for having four
    // numbers, and keeps [4,1,20]. An empty list and an empty text hold no bad entry, yet they
    // must still report a problem, because nothing usable is left.
    const struct {
        const char* text;
        size_t valid;
    } cases[] = {{"[]", 0},
                 {"", 0},
                 {"[[0,1,50]]", 0},
                 {"[[3,1]]", 0},
                 {"not json", 0},
                 {"[[0,1,50],[2,1,10]]", 1},
                 {"[[-1,1,5],[3,1,50,9],[4,1,20]]", 1}};
    for (const auto& c : cases) {
        std::vector<std::string> problems;
        const std::vector<LevelWinEntry> ladder = LevelWinBox::ParseLadder(c.text, &problems);
        EXPECT_EQ(ladder.size(), c.valid) << c.text;
        EXPECT_FALSE(problems.empty()) << c.text;
    }
    // The counter-check: a well-formed ladder must leave the problem list empty, otherwise the
    // checks above would pass with a parser that complains about everything.
    std::vector<std::string> none;
    EXPECT_EQ(LevelWinBox::ParseLadder("[[3,1,50]]", &none).size(), 1u);
    EXPECT_TRUE(none.empty());
}

// CheckConfig answers two questions separately: its result says whether a usable entry remains,
// and its log names what was dropped. The fourth case is the one that tells them apart, since it
// is valid and still reports entry 1.
TEST(LevelWinBoxTest, TheLoadTimeCheckReportsEachProblemUnderTheSettingsName) {
    const struct {
        const char* text;
        bool valid;
        const char* report;
    } cases[] = {{"[]", false, "globalconfig LevelWinReward: no entry with a need of at least 1"},
                 {"[[0,1,50]]", false, "globalconfig LevelWinReward: entry 0 needs 0 steps"},
                 {"[[3,1]]", false, "globalconfig LevelWinReward: entry 0 has 2 numbers"},
                 {"[[3,1,50],[2,1]]", true, "globalconfig LevelWinReward: entry 1 has 2 numbers"}};
    for (const auto& c : cases) {
        // The capture is made afresh for each case, so a report logged by an earlier text can't
        // satisfy a later one.
        engine::ScopedLogCapture log;
        EXPECT_EQ(LevelWinBox::CheckConfig(c.text), c.valid) << c.text;
        EXPECT_TRUE(log.Contains(c.report)) << c.text;
    }
    engine::ScopedLogCapture log;
    EXPECT_TRUE(LevelWinBox::CheckConfig("[[3,1,50],[5,1,100]]"));
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}

// A pair is {feature id, level}. The span runs from the previous pair's level to this one's, and
// the first pair counts from level 1, so 101 spans 5 - 1 = 4.
TEST(LevelWinBoxTest, PreviewCountsFromThePreviousPairsLevel) {
    const std::vector<std::vector<int32_t>> pairs{{101, 5}, {102, 10}};
    // Level 5 still belongs to 101, as a pair includes its own level. Level 7 falls to 102: span
    // 10 - 5 = 5, reached 7 - 5 = 2. Level 11 is past the last pair and gives -1 with zero counts.
    const struct {
        int32_t level, feature, span, reached;
    } cases[] = {{1, 101, 4, 0}, {5, 101, 4, 4}, {7, 102, 5, 2}, {10, 102, 5, 5}, {11, -1, 0, 0}};
    for (const auto& c : cases) {
        const FeaturePreview preview = LevelWinBox::PreviewAt(pairs, c.level);
        EXPECT_EQ(preview.featureId, c.feature) << "level " << c.level;
        EXPECT_EQ(preview.span, c.span) << "level " << c.level;
        EXPECT_EQ(preview.reached, c.reached) << "level " << c.level;
    }
    EXPECT_EQ(LevelWinBox::PreviewAt({}, 3).featureId, -1);
}

// ---- the window ----

class GameWinTest : public BoosterLevel {
protected:
    GameWinTest() {
        // The item id 1 in these entries is the coin, so a full box pays 50 coins first and 100
        // from then on. Tests that need another ladder overwrite this cell and load the tables
        // again.
        tables["globalconfig"][0]["LevelWinReward"] = "[[3,1,50],[5,1,100]]";
        // From this next level on, the window swaps Next and Home for Continue. Tests that tap
        // Next or Home therefore keep the next level under 30.
        tables["globalconfig"][0]["WinLayoutNextLevel"] = 30;
        tables["globalconfig"][0]["RewardvideoFreeCoin"] = 40;
        tables["globalconfig"][0]["GameplayPreview"] = "[[101,5],[102,10]]";
        LoadTables(tables);
        // The limit tests write into row 0 of this table, so the row has to exist before they
        // start.
        tables["rewardvideo_limit_control"] =
            nlohmann::json::array({{{"Id", 1}, {"FreeRewardRvLimit", "[[-1,-1]]"}}});
        LoadTables(tables);
        UserProxy::Instance()->GetUserData().firstSession = false;
        GameFacade::Instance().RegisterProxy(std::make_unique<PowerProxy>());
        // Hearts are given by default so that Next passes its heart test. A test about the
        // refusal, or about skipping that test, sets them to 0 itself.
        SetItems(PowerProxy::POWER_ITEM_ID, 5);
        // The box and the spin may open the reward window, and Next without a heart opens the
        // heart window. Both need their layout registered before that happens.
        RegisterShippedLayout(engine.GetPrefabs(), ChapRewardUI::PREFAB_PATH);
        RegisterShippedLayout(engine.GetPrefabs(), PowerInfoView::PREFAB_PATH);
        // The next level's start is the level commands' own business: here only what is asked.
        for (const char* command : {Commands::START_MAIN_LEVEL, Commands::START_BONUS_LEVEL})
            GameFacade::Instance().RemoveCommand(command);
    }
    // UIManager outlives the fixture, so windows left open and touch locks still held would carry
    // over into the next test. The windows close first and the lock count is cleared last.
    ~GameWinTest() override {
        UIManager& ui = UIManager::Instance();
        for (const char* name : {ChapRewardUI::CLASS_NAME, "Vantorel.UI.PowerInfoView"})
            ui.CloseUIWindow(std::string_view(name), false);
        ui.CloseUIWindow<GameWinPorvantaUI>(false);
        ui.ForceUnlockTouch();
    }

    // A won main level: CurLevel already names the next one.
    GameWinPorvantaUI& Win(int32_t nextLevel, GamePlayMode mode = GamePlayMode::MainLevel) {
        // The level must be set before the window opens, because the window works out the won
        // level from it: Win(4) gives mCurrentLevel 3.
        UserProxy::Instance()->SetCurLevel(nextLevel);
        Play({{}}, mode);
        // A bonus board is marked both by its play mode and by its LevelType. The type goes in
        // after Play and before the window opens over the board.
        if (mode == GamePlayMode::BonusLevel)
            gamePlay->PlayParam().LevelType = static_cast<int32_t>(LevelType::Bonus);
        GameWinPorvantaUI* win = UIManager::Instance().OpenUIWindow<GameWinPorvantaUI>({}, false);
        EXPECT_NE(win, nullptr);
        return *win;
    }
    // The window with its content step started now.
    GameWinPorvantaUI& Content(int32_t nextLevel, GamePlayMode mode = GamePlayMode::MainLevel) {
        GameWinPorvantaUI& win = Win(nextLevel, mode);
        // The handler is called directly, which starts the content at low levels too. Real taps
        // are refused below won level 20, so a test of that rule has to go through the input queue
        // instead.
        win.OnDoubleTap();
        return win;
    }
    void Seconds(float s) { engine.Seconds(s); }
    static bool Shown(const engine::WeakRef<engine::GameObject>& object) {
        // Active in the hierarchy, not just in itself: an object under a hidden parent counts as
        // not shown. A dead or unset reference also counts as not shown rather than crashing the
        // check.
        return object.Get() && object->ActiveInHierarchy();
    }
    template <class C> static bool Shown(const engine::WeakRef<C>& component) {
        return component.Get() && component->GetGameObject().ActiveInHierarchy();
    }
    static std::string TextOf(const engine::WeakRef<engine::TextGraphic>& text) { return text->GetText(); }
    // A failed assertion here ends only this helper, and the test carries on. SendPointerClick's
    // result is what shows that something took the click.
    void Tap(engine::Component* button) { ASSERT_TRUE(engine::SendPointerClick(button->GetGameObject())); }
    int Locks() const { return UIManager::Instance().TouchLockCount(); }
    // Returned by reference so that a test can set the starting step. The proxy is looked up on
    // each call, so the value read is the current player's even after the record has been
    // reloaded.
    int32_t& Steps() { return UserProxy::Instance()->GetUserData().levelWinReward; }
    // Counts what has been sent since `sent` was last cleared, so tests clear it just before the
    // action they want to measure.
    size_t Count(const std::string& name) const { return Sent(name).size(); }
};

TEST_F(GameWinTest, TheLogoPlaysThenTheContentComesAndTheBoxTakesOneStep) {
    GameWinPorvantaUI& win = Win(4);
    EXPECT_EQ(win.mCurrentLevel, 3);
    EXPECT_TRUE(win.mPlayingLogoAnimation);
    EXPECT_FALSE(Shown(win.contentRoot));
    EXPECT_EQ(Count(NotiName::PLAY_SOUND), 1u);
    // The logo and the content delay run one after the other; the extra 0.05 s carries the clock
    // past the end of both.
    Seconds(GameWinPorvantaUI::LOGO_DURATION + win.delayShowContent + 0.05f);
    EXPECT_FALSE(win.mPlayingLogoAnimation);
    EXPECT_TRUE(Shown(win.contentRoot));
    EXPECT_FALSE(Shown(win.mLogoObj));
    // The step is booked as the content starts, while the label still shows the count before this
    // win. The two agree again only after the fill, 0.6 s further on.
    EXPECT_EQ(Steps(), 1);
    EXPECT_EQ(TextOf(win.boxProTxt), "0/3");
    EXPECT_EQ(TextOf(win.nextLevelText), I18N::T("UI_LEVEL_NUMBER", {{"n", "4"}}));
    EXPECT_TRUE(Shown(win.nextLevelBtn));
    EXPECT_TRUE(Shown(win.btnHome));
    EXPECT_FALSE(Shown(win.btnContinue));
    EXPECT_FALSE(Shown(win.starIcon));
    Seconds(0.6f);
    EXPECT_EQ(TextOf(win.boxProTxt), "1/3");
    // One win of three leaves the box unfilled, so no payout is announced.
    EXPECT_FALSE(win.getMoneyPop);
}

TEST_F(GameWinTest, ADoubleTapSkipsTheLogoFromLevelTwentyOnly) {
    // The two sides of the threshold: 19 must ignore the double tap and 20 must obey it. Win takes
    // the next level, hence won + 1.
    for (int32_t won : {19, 20}) {
        GameWinPorvantaUI& win = Win(won + 1);
        const glm::vec2 at{10.0f, 10.0f};
        engine.GetInput().PushDown(engine::PointerInput::MOUSE_POINTER_ID, at);
        engine.GetInput().PushUp(engine::PointerInput::MOUSE_POINTER_ID, at);
        engine.Frame();
        // The gap between the two taps. Each press and release is followed by a frame so that the
        // input is dispatched as a tap of its own before the next one is queued.
        Seconds(0.2f);
        engine.GetInput().PushDown(engine::PointerInput::MOUSE_POINTER_ID, at);
        engine.GetInput().PushUp(engine::PointerInput::MOUSE_POINTER_ID, at);
        engine.Frame();
        EXPECT_EQ(Shown(win.contentRoot), won >= 20) << "won level " << won;
        EXPECT_EQ(win.mPlayingLogoAnimation, won < 20) << "won level " << won;
        // Read after the taps, so it means different things in the two rounds. At 20 the content
        // has started and the step is already counted; at 19 the logo is still running and the
        // step is yet to come, hence the + 1 below.
        const int32_t steps = Steps();
        Seconds(GameWinPorvantaUI::LOGO_DURATION + 1.0f);
        EXPECT_TRUE(Shown(win.contentRoot));
        EXPECT_EQ(Steps(), won >= 20 ? steps : steps + 1) << "one box step per win, skipped or not";
        UIManager::Instance().CloseUIWindow<GameWinPorvantaUI>(false);
        // Cleared for the next round of the loop, which opens the same window again and must not
        // inherit locks.
        UIManager::Instance().ForceUnlockTouch();
    }
}

TEST_F(GameWinTest, AFullBoxPaysItsCoinsOnceAndLeavesThemToFlyHome) {
    // Two wins are already in the box, so this win is the third of three and fills it.
    Steps() = 2;
    const int32_t coins = UserProxy::Instance()->Coins();
    GameWinPorvantaUI& win = Content(4);
    // The window knows at once that the box is full, but the coins are credited only when the fill
    // animation has ended, which is why they are checked after 0.55 s.
    EXPECT_TRUE(win.getMoneyPop);
    EXPECT_EQ(Locks(), 2) << "the content step's and the box's";
    Seconds(0.55f);
    EXPECT_EQ(TextOf(win.boxProTxt), "3/3");
    EXPECT_EQ(UserProxy::Instance()->Coins(), coins + 50);
    // The whole ladder entry is left here, need and item id included, not just the amount.
    EXPECT_EQ(UserProxy::Instance()->winFlyCoins, (std::vector<int32_t>{3, 1, 50}));
    // About 1.55 s after the content the box has opened: the money group stands in its place.
    Seconds(1.0f);
    EXPECT_TRUE(Shown(win.moneyGrp));
    EXPECT_EQ(TextOf(win.moneyNum), "50");
    EXPECT_FALSE(Shown(win.winBoxGrp));
    Seconds(1.0f);
    EXPECT_EQ(Locks(), 0) << "every lock released by T + 2.5";
    EXPECT_EQ(UserProxy::Instance()->Coins(), coins + 50) << "paid once";
    // An ordinary player is paid inside the win window; the reward window belongs to the campaign
    // case in the next test.
    EXPECT_EQ(UIManager::Instance().GetUI<ChapRewardUI>(), nullptr);
}

TEST_F(GameWinTest, AnAdRoasPlayerBelowTheContinueLevelGetsTheBoxThroughTheRewardWindow) {
    Steps() = 2;
    // The campaign name only has to contain the ad-ROAS marker; the words around it are made up
    // for the test.
    UserProxy::Instance()->SetCampaign("summer_adroas_3");
    // A value unlike the {3, 1, 50} this box would leave. If the payout took the ordinary path as
    // well, it would be overwritten and the last check would show it.
    const std::vector<int32_t> pending{8, 1, 7};
    UserProxy::Instance()->winFlyCoins = pending;
    Content(4);
    // The reward window comes between 2.4 and 2.6 s after the content, so both sides of that
    // moment are checked.
    Seconds(2.4f);
    EXPECT_EQ(UIManager::Instance().GetUI<ChapRewardUI>(), nullptr);
    Seconds(0.2f);
    EXPECT_NE(UIManager::Instance().GetUI<ChapRewardUI>(), nullptr);
    EXPECT_EQ(UserProxy::Instance()->winFlyCoins, pending);
}

TEST_F(GameWinTest, ABoxEntryOfAnotherItemPaysThatItemAndNoCoins) {
    // A need of 1 fills the box on a single win from step 0, and the payout is 2 of item 4.
    tables["globalconfig"][0]["LevelWinReward"] = "[[1,4,2]]";
    for (auto& row : tables["item"])
        if (row["Id"] == 1 || row["Id"] == 4)
            row["ItemImage"] = row["Id"] == 1 ? "ui_item_coin" : "ui_item_shuffle";
    LoadTables(tables);
    const int32_t coins = UserProxy::Instance()->Coins();
    const int32_t shuffles = Items(4);
    Content(4);
    Seconds(0.6f);
    EXPECT_EQ(Items(4), shuffles + 2);
    EXPECT_EQ(UserProxy::Instance()->Coins(), coins);
    // Nothing is left for the coin flight, since no coins were paid.
    EXPECT_TRUE(UserProxy::Instance()->winFlyCoins.empty());
    // The opened box shows the item it paid, not a coin (the pictures are the shipped art).
    const ShippedAssets art;
    Seconds(1.0f);
    // Looked up again by type instead of keeping Content's result, so the test also shows that the
    // window is still open after the payout.
    GameWinPorvantaUI* win = UIManager::Instance().GetUI<GameWinPorvantaUI>();
    ASSERT_NE(win, nullptr);
    EXPECT_TRUE(Shown(win->moneyGrp));
    // Other items read as a multiple, "x2", where coins show the bare amount, as in "50".
    EXPECT_EQ(TextOf(win->moneyNum), "x2");
    // Without this, two sprites that both failed to load would compare equal and the next check
    // would prove nothing.
    ASSERT_NE(UIHelper::GetItemSprite(4), nullptr);
    EXPECT_EQ(win->moneyImg->GetSprite(), UIHelper::GetItemSprite(4));
    EXPECT_NE(win->moneyImg->GetSprite(), UIHelper::GetItemSprite(1));
}

TEST_F(GameWinTest, NoValidLadderShowsTheStarsAndTakesNoStep) {
    // One ladder is empty and the other has only an entry that gets dropped; both leave no valid
    // entry and must look the same to the player.
    for (const char* ladder : {"[]", "[[0,1,50]]"}) {
        tables["globalconfig"][0]["LevelWinReward"] = ladder;
        LoadTables(tables);
        GameWinPorvantaUI& win = Content(4);
        EXPECT_TRUE(Shown(win.starIcon)) << ladder;
        EXPECT_FALSE(Shown(win.winBoxGrp)) << ladder;
        EXPECT_EQ(Steps(), 0) << ladder;
        Seconds(1.5f);
        // With no box there is no box lock, but the content step's own lock still has to be
        // released.
        EXPECT_EQ(Locks(), 0) << ladder;
        UIManager::Instance().CloseUIWindow<GameWinPorvantaUI>(false);
    }
}

TEST_F(GameWinTest, ABonusLevelShowsStarsAndItsNextStartsTheNextBonusLevelWithoutTheHeartTest) {
    // With no hearts a main level's Next would stop at the heart window. Here it has to go
    // through, which shows that the bonus path never asks.
    SetItems(PowerProxy::POWER_ITEM_ID, 0);
    GameWinPorvantaUI& win = Content(4, GamePlayMode::BonusLevel);
    EXPECT_TRUE(Shown(win.starIcon));
    EXPECT_EQ(Steps(), 0);
    Seconds(1.5f);
    sent.clear();
    Tap(win.nextLevelBtn.Get());
    EXPECT_EQ(Count(Commands::START_BONUS_LEVEL), 1u);
    EXPECT_EQ(Count(Commands::START_MAIN_LEVEL), 0u);
    EXPECT_EQ(UIManager::Instance().GetUI<GameWinPorvantaUI>(), nullptr);
}

TEST_F(GameWinTest, LeavingABonusWinHomeFliesThePoolsCoinsAndGoingOnEmptiesThePool) {
    UserProxy& user = *UserProxy::Instance();
    user.AddCoinsToPool(30);
    GameWinPorvantaUI& win = Content(4, GamePlayMode::BonusLevel);
    Seconds(1.5f);
    sent.clear();
    Tap(win.btnHome.Get());
    ASSERT_EQ(Count(NotiName::START_BONUS_GOLD_FLY), 1u);
    // any_cast throws on any other type, so this pins the flight's argument to a position vector.
    EXPECT_NO_THROW(std::any_cast<glm::vec3>(Sent(NotiName::START_BONUS_GOLD_FLY).at(0)));
    EXPECT_EQ(user.CoinInPool(), 0) << "no home page to fly to: the background credits the pool at once";

    GameWinPorvantaUI& again = Content(4, GamePlayMode::BonusLevel);
    Seconds(1.5f);
    sent.clear();
    Tap(again.nextLevelBtn.Get());
    EXPECT_EQ(user.CoinInPool(), 0);
    // Next gives the pool up without a flight; only leaving for home flies the coins.
    EXPECT_EQ(Count(NotiName::START_BONUS_GOLD_FLY), 0u);

    GameWinPorvantaUI& main = Content(5);
    Seconds(1.5f);
    sent.clear();
    GameManager::Instance().Dispose();
    gamePlay.reset();
    Tap(main.btnHome.Get());
    EXPECT_EQ(Count(NotiName::START_BONUS_GOLD_FLY), 0u) << "no pool flight after a main level";
}

TEST_F(GameWinTest, OnlyMainAndTimerWinsReportTheLevelWon) {
    ScopedRecordingPlatform platform;
    AnalyticsManager::Instance().Init();
    platform.analytics.Answer();
    // The number in the event name is the won level: the window is opened with next level 4, so
    // the win is for level 3.
    tables["log_param"] = nlohmann::json::array({{{"EventName", "ShowWinGameLevel3"}}});
    LoadTables(tables);
    GameLogManager::Instance().Init();
    const auto reported = [&platform] {
        int count = 0;
        for (const auto& event : platform.analytics.Events())
            count += event.name == "ShowWinGameLevel3";
        return count;
    };
    const struct {
        GamePlayMode mode;
        int reports;
    } cases[] = {{GamePlayMode::MainLevel, 1},
                 {GamePlayMode::TimerLevel, 1},
                 {GamePlayMode::BonusLevel, 0},
                 {GamePlayMode::DailyChallengeLevel, 0}};
    for (const auto& c : cases) {
        platform.analytics.Clear();
        // Win and not Content: the report belongs to the opening of the window and must not wait
        // for the content step. One frame is enough for it to arrive.
        Win(4, c.mode);
        engine.Frame();
        EXPECT_EQ(reported(), c.reports) << "mode " << static_cast<int>(c.mode);
        UIManager::Instance().CloseUIWindow<GameWinPorvantaUI>(false);
    }
}

// The refusal has to leave the win window open beneath the heart window and must not send the
// start command.
TEST_F(GameWinTest, NextWithoutAHeartOpensTheHeartWindowAndTheWinWindowStays) {
    SetItems(PowerProxy::POWER_ITEM_ID, 0);
    GameWinPorvantaUI& win = Content(4);
    Seconds(1.5f);
    sent.clear();
    Tap(win.nextLevelBtn.Get());
    EXPECT_NE(UIManager::Instance().GetUI<PowerInfoView>(), nullptr);
    EXPECT_EQ(Count(Commands::START_MAIN_LEVEL), 0u);
    EXPECT_NE(UIManager::Instance().GetUI<GameWinPorvantaUI>(), nullptr);
}

TEST_F(GameWinTest, NextStartsTheNextMainLevelAndHomeShowsTheInterstitialAndCloses) {
    GameWinPorvantaUI& win = Content(4);
    Seconds(1.5f);
    sent.clear();
    Tap(win.nextLevelBtn.Get());
    EXPECT_EQ(Count(Commands::START_MAIN_LEVEL), 1u);
    EXPECT_EQ(UIManager::Instance().GetUI<GameWinPorvantaUI>(), nullptr);

    GameWinPorvantaUI& again = Content(5);
    Seconds(1.5f);
    sent.clear();
    // This board was never played to its end; gone, it books no loss over the win's request.
    GameManager::Instance().Dispose();
    gamePlay.reset();
    Tap(again.btnHome.Get());
    // InterPos holds the position of the last interstitial asked for, so it shows that Home asked
    // for one under its own name.
    EXPECT_EQ(GameAdsManager::Instance().InterPos(), "gamewinhome");
    EXPECT_EQ(Count(Commands::START_MAIN_LEVEL), 0u);
    EXPECT_EQ(UIManager::Instance().GetUI<GameWinPorvantaUI>(), nullptr);
}

TEST_F(GameWinTest, FromTheContinueLevelOnlyContinueShowsAndItGoesHome) {
    // The next level, 30, is what is held against the setting, and equality counts: the won level
    // here is only 29 and Continue already shows.
    GameWinPorvantaUI& win = Content(30);
    EXPECT_FALSE(Shown(win.nextLevelBtn));
    EXPECT_FALSE(Shown(win.btnHome));
    ASSERT_TRUE(Shown(win.btnContinue));
    Seconds(1.5f);
    Tap(win.btnContinue.Get());
    EXPECT_EQ(UIManager::Instance().GetUI<GameWinPorvantaUI>(), nullptr);
}

TEST_F(GameWinTest, PastTheLastLevelTheNextButtonReadsEndless) {
    GameWinPorvantaUI& win = Content(ConstDefine::CUR_MAX_LEVEL + 1);
    EXPECT_EQ(TextOf(win.nextLevelText), I18N::T("UI_ENDLESS_LEVEL"));
    // ActiveSelf looks at the switch on each background itself, so the result doesn't depend on
    // whether the button around them is visible.
    EXPECT_TRUE(win.nextLevelBtnGreenBg->GetGameObject().ActiveSelf());
    EXPECT_FALSE(win.nextLevelBtnRedBg->GetGameObject().ActiveSelf());
}

TEST_F(GameWinTest, ThePreviewFillsAndAnnouncesTheFeatureHalfASecondAfterTheFill) {
    GameWinPorvantaUI& seven = Content(7);
    EXPECT_EQ(seven.featureID, 102);
    // Level 7 is 7 - 5 = 2 levels into the span of 5. The label starts one lower, at the state
    // before this win, and reaches 2/5 when the fill ends after about a second.
    EXPECT_EQ(TextOf(seven.nextFeatureProgressText), "1/5");
    Seconds(1.05f);
    EXPECT_EQ(TextOf(seven.nextFeatureProgressText), "2/5");
    UIManager::Instance().CloseUIWindow<GameWinPorvantaUI>(false);

    GameWinPorvantaUI& ten = Content(10);
    // At level 10 the span is complete: first the label reads 5/5, then, at about 1.55 s, the
    // unlock text takes its place.
    Seconds(1.05f);
    EXPECT_EQ(TextOf(ten.nextFeatureProgressText), "5/5");
    Seconds(0.5f);
    EXPECT_EQ(TextOf(ten.nextFeatureProgressText), I18N::T("UI_NEW_FRETURE_UNLOCK"));
    UIManager::Instance().CloseUIWindow<GameWinPorvantaUI>(false);

    // Past the last pair there is no feature to preview, so the whole group is hidden instead of
    // showing 0/0.
    GameWinPorvantaUI& later = Content(11);
    EXPECT_EQ(later.featureID, -1);
    EXPECT_FALSE(Shown(later.nextFeatureShow));
}

TEST_F(GameWinTest, OverTheVideoLimitFreeCoinsShowsTheLimitToastAndPlaysNoVideo) {
    tables["rewardvideo_limit_control"][0]["FreeRewardRvLimit"] = "[[-1,3]]";
    tables["i18n"] = nlohmann::json::array({{{"Id", "UI_RV_LIMIT_TIPS"}, {"En", "watched %n%/%n% today"}}});
    LoadTables(tables);
    I18N::SetSystemLanguage(SystemLanguage::English);
    UserProxy::Instance()->SetRvTodayWatchedControl(4); // the day's limit lowered after four videos
    GameWinPorvantaUI& win = Content(4);
    EXPECT_FALSE(Shown(win.btnRv)) << "no offer over the limit";
    // The button is hidden over the limit and can't be tapped, so the mediator's handler is called
    // directly to show that it checks the limit for itself.
    auto* mediator = dynamic_cast<GameWinPorvantaUIMediator*>(
        GameFacade::Instance().RetrieveMediator(GameWinPorvantaUIMediator::NAME));
    ASSERT_NE(mediator, nullptr);
    const size_t toasts = ToastCount();
    mediator->OnFreeCoins();
    EXPECT_EQ(ToastCount(), toasts + 1);
    // The two %n% marks are filled in order, first the videos watched (4) and then the limit (3).
    EXPECT_EQ(LastToast(), "watched 4/3 today");
    EXPECT_EQ(UIManager::Instance().GetUI<ChapRewardUI>(), nullptr);
}

TEST_F(GameWinTest, ClosingMidSequenceGivesEveryLockBackAndPaysNothingLater) {
    Steps() = 2;
    tables["globalconfig"][0]["LevelWinReward"] = "[[3,1,50]]";
    LoadTables(tables);
    const int32_t coins = UserProxy::Instance()->Coins();
    Content(4);
    // The fill pays when it ends, by 0.55 s, so 0.2 s is still inside it.
    Seconds(0.2f);
    // Makes sure that there are locks to give back; otherwise the zero after closing would say
    // nothing.
    ASSERT_GT(Locks(), 0);
    UIManager::Instance().CloseUIWindow<GameWinPorvantaUI>(false);
    EXPECT_EQ(Locks(), 0);
    // Runs past 2.5 s, by when an undisturbed sequence would have paid and released everything, so
    // a step left scheduled would show up here.
    Seconds(3.0f);
    EXPECT_EQ(UserProxy::Instance()->Coins(), coins) << "the fill never ended, so the box never paid";
    EXPECT_EQ(Locks(), 0);
}

TEST_F(GameWinTest, TheRewardWindowsClosingRunsTheCollectionStepOnlyOnce) {
    GameWinPorvantaUI& win = Content(4);
    EXPECT_FALSE(win.mDoAnimationCompleted);
    // Sent by hand, without a reward window ever having opened: the win window reacts to the
    // notification and its name alone.
    GameFacade::Instance().SendNotification(NotiName::CLOSED_UI, std::string(ChapRewardUI::CLASS_NAME));
    EXPECT_TRUE(win.mDoAnimationCompleted);
    const int locks = Locks();
    Seconds(0.6f); // the timed collection step finds it done
    GameFacade::Instance().SendNotification(NotiName::CLOSED_UI, std::string(ChapRewardUI::CLASS_NAME));
    // A second run of the collection step would take locks again, so the count may fall but not
    // rise.
    EXPECT_LE(Locks(), locks);
}

TEST_F(GameWinTest, EveryBoxStepIsSavedAtOnce) {
    Content(4);
    EXPECT_EQ(Steps(), 1);
    // One frame is all the save gets before the window closes and the record is read back.
    engine.Frame();
    // A fresh start reads the player record from the data folder, as after the app ended here.
    UIManager::Instance().CloseUIWindow<GameWinPorvantaUI>(false);
    StartUser();
    EXPECT_EQ(Steps(), 1);
}

} // namespace

namespace {

// ---- the coin spin ----

TEST(GameEndSpinTest, TheSlotUnderTheArrowOwnsItsRightBorderAndOutsideCountsAsTheFirst) {
    // Three borders make two slots, and a slot excludes its left border and includes its right:
    // 100 is still slot 0 and 200 is slot 1. The row's own left edge and anything outside fall
    // back to slot 0.
    const std::vector<float> borders{0.0f, 100.0f, 200.0f};
    const struct {
        float x;
        int32_t index;
    } cases[] = {{100.0f, 0}, {150.0f, 1}, {200.0f, 1}, {0.0f, 0}, {-1.0f, 0}, {201.0f, 0}, {0.5f, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(GameEndSpin::SpinIndexAt(borders, c.x, 2), c.index) << "x " << c.x;
    // x 150 lies in slot 1, but with a single reward that slot pays nothing, so the result falls
    // back to 0. With no reward at all it is 0 too, so a caller must not index an empty reward
    // list with it.
    EXPECT_EQ(GameEndSpin::SpinIndexAt(borders, 150.0f, 1), 0) << "limited to the slots with a reward";
    EXPECT_EQ(GameEndSpin::SpinIndexAt(borders, 150.0f, 0), 0);
}

// The leg's time is the distance from the first border, as a share of the row's width, times the
// full sweep: 10 / 200 of 1 s is 0.05 s. A start left of the row counts by its distance, so -2
// gives 0.01 s and not a negative time.
TEST(GameEndSpinTest, TheFirstLegTakesLongerTheFurtherTheStartIsFromTheFirstBorder) {
    const std::vector<float> borders{0.0f, 200.0f};
    const struct {
        float start, seconds;
    } cases[] = {{10.0f, 0.05f}, {190.0f, 0.95f}, {-2.0f, 0.01f}, {0.0f, 0.0f}};
    for (const auto& c : cases)
        EXPECT_FLOAT_EQ(GameEndSpin::FirstLegDuration(borders, c.start, 1.0f), c.seconds)
            << "start " << c.start;
    // A single border has no width to divide by, so the result is 0.
    EXPECT_FLOAT_EQ(GameEndSpin::FirstLegDuration({5.0f}, 3.0f, 1.0f), 0.0f) << "no row, no leg";
}

class GameEndSpinWindowTest : public GameWinTest {
protected:
    GameEndSpinWindowTest() {
        // Seven rewards make seven slots and so eight borders. The values are symmetric: both ends
        // pay 40 and the middle 150.
        tables["globalconfig"][0]["RvGoldReward"] = nlohmann::json::array({40, 60, 80, 150, 80, 60, 40});
        LoadTables(tables);
        // Replaces the random start with a fixed offset from the lower bound, so that the arrow's
        // path is the same on every run. The offset is read on each call.
        GameEndSpin::SetStartSource([this](double min, double) { return min + startOffset; });
    }
    // The start source is static and the one set above captures this fixture, so it must be
    // cleared before the fixture goes.
    ~GameEndSpinWindowTest() override { GameEndSpin::SetStartSource({}); }

    // A won challenge-type level: the offer is the spin, started on the frame after the content.
    GameWinPorvantaUI& ChallengeWin() {
        // Written out instead of calling Win, because the challenge type has to be set between
        // Play and the opening of the window.
        UserProxy::Instance()->SetCurLevel(4);
        Play({{}});
        gamePlay->PlayParam().LevelType = static_cast<int32_t>(LevelType::Challenge);
        GameWinPorvantaUI* win = UIManager::Instance().OpenUIWindow<GameWinPorvantaUI>({}, false);
        EXPECT_NE(win, nullptr);
        win->OnDoubleTap();
        engine.Frame();
        return *win;
    }
    static float ArrowX(const GameEndSpin& spin) {
        // The local x, in the same space as spineElementXPos, which is why the tests can compare
        // the two directly.
        return spin.spinArrowParent->GetTransform().LocalPosition().x;
    }
    double startOffset = 2.0;
};

TEST_F(GameEndSpinWindowTest, AChallengeWinOffersTheSpinWhoseArrowSweepsAndShowsTheSlotUnderIt) {
    GameWinPorvantaUI& win = ChallengeWin();
    ASSERT_TRUE(Shown(win.endSpin));
    EXPECT_FALSE(Shown(win.btnRv));
    GameEndSpin& spin = *win.endSpin.Get();
    ASSERT_EQ(spin.spineElementXPos.size(), 8u);
    // A start on the first border crosses the row at once; then the arrow sweeps back and forth.
    engine.Frame();
    // Beyond border 6 lies the last slot, index 6, whose reward is 40. That is the "x40" expected
    // on the button.
    EXPECT_GT(ArrowX(spin), spin.spineElementXPos[6]);
    EXPECT_TRUE(spin.IsSweeping());
    EXPECT_EQ(TextOf(spin.txtCoinInRvButton), "x40");
    // Started beyond any real position, so that the first sample replaces both.
    float lowest = 1e9f, highest = -1e9f;
    // 120 samples of 1/30 s cover 4 s of sweeping. The label is compared with GetReward at each
    // one, so text and payout can't drift apart during the sweep.
    for (int i = 0; i < 120; ++i) {
        Seconds(1.0f / 30.0f);
        lowest = std::min(lowest, ArrowX(spin));
        highest = std::max(highest, ArrowX(spin));
        EXPECT_EQ(TextOf(spin.txtCoinInRvButton), "x" + std::to_string(spin.GetReward()));
    }
    // The arrow must have entered both the first slot (left of border 1) and the last (right of
    // border 6), so neither end of the row is out of reach.
    EXPECT_LT(lowest, spin.spineElementXPos[1]);
    EXPECT_GT(highest, spin.spineElementXPos[6]);
}

TEST_F(GameEndSpinWindowTest, ATicketStopsTheArrowAndPaysTheSlotUnderItThroughTheRewardWindow) {
    // With a ticket in hand the spin pays without an ad; the ticket count at the end shows that it
    // was spent.
    SetItems(ConstDefine::ItemId::RVTicket, 1);
    GameWinPorvantaUI& win = ChallengeWin();
    GameEndSpin& spin = *win.endSpin.Get();
    Seconds(0.37f);
    Tap(spin.btnRv.Get());
    EXPECT_FALSE(spin.IsSweeping());
    // The position is noted right after the tap and compared 0.6 s later, which shows that the
    // arrow stays put while the reward window comes up.
    const float stopped = ArrowX(spin);
    const int32_t reward = spin.GetReward();
    Seconds(0.6f);
    EXPECT_FLOAT_EQ(ArrowX(spin), stopped);
    ChapRewardUI* rewardWindow = UIManager::Instance().GetUI<ChapRewardUI>();
    ASSERT_NE(rewardWindow, nullptr);
    EXPECT_FALSE(Shown(win.endSpin));
    // With the spin gone, the middle group moves to its lower place.
    EXPECT_FLOAT_EQ(engine::RectTransform::Of(win.middleNode->GetTransform())->AnchoredPosition().y, -120.0f);
    EXPECT_EQ(Items(ConstDefine::ItemId::RVTicket), 0);
    EXPECT_GT(reward, 0);
}

// When there is no ad to show, the press must change nothing: the offer stays, the arrow goes on,
// and the player can try again.
TEST_F(GameEndSpinWindowTest, WithNoAdAndNoTicketTheArrowKeepsSweeping) {
    GameWinPorvantaUI& win = ChallengeWin();
    GameEndSpin& spin = *win.endSpin.Get();
    spin.OnRvPressed();
    EXPECT_TRUE(spin.IsSweeping());
    Seconds(1.0f);
    EXPECT_TRUE(Shown(win.endSpin));
    EXPECT_EQ(UIManager::Instance().GetUI<ChapRewardUI>(), nullptr);
}

TEST_F(GameEndSpinWindowTest, OverTheLimitTheSpinShowsTheLimitToastAndPlaysNoAd) {
    SetItems(ConstDefine::ItemId::RVTicket, 1);
    tables["rewardvideo_limit_control"][0]["FreeRewardRvLimit"] = "[[-1,3]]";
    tables["i18n"] = nlohmann::json::array({{{"Id", "UI_RV_LIMIT_TIPS"}, {"En", "watched %n%/%n% today"}}});
    LoadTables(tables);
    I18N::SetSystemLanguage(SystemLanguage::English);
    GameWinPorvantaUI& win = ChallengeWin();
    // Raised only after the window is open, so the spin is still on offer and the limit is met at
    // the tap itself.
    UserProxy::Instance()->SetRvTodayWatchedControl(4);
    const size_t toasts = ToastCount();
    Tap(win.endSpin->btnRv.Get());
    EXPECT_EQ(ToastCount(), toasts + 1);
    EXPECT_EQ(LastToast(), "watched 4/3 today");
    EXPECT_TRUE(win.endSpin->IsSweeping());
    // The limit is checked before the ticket: a refused press costs nothing.
    EXPECT_EQ(Items(ConstDefine::ItemId::RVTicket), 1);
}

TEST_F(GameEndSpinWindowTest, ClosingTheWindowStopsTheSweep) {
    GameWinPorvantaUI& win = ChallengeWin();
    // A weak reference, because closing may destroy the spin. Both outcomes pass below: it is
    // gone, or it is alive and no longer sweeping.
    engine::WeakRef<GameEndSpin> spin = win.endSpin;
    ASSERT_TRUE(spin->IsSweeping());
    UIManager::Instance().CloseUIWindow<GameWinPorvantaUI>(false);
    EXPECT_FALSE(spin.Get() && spin->IsSweeping());
    // Time runs on after closing so that a sweep step still scheduled would run now, with the
    // window closed.
    Seconds(2.0f);
}

TEST_F(GameEndSpinWindowTest, AnOrdinaryLevelOffersThePlainButtonAndNoSpin) {
    GameWinPorvantaUI& win = Content(4);
    // The spin starts on the frame after the content, so its absence means something only once
    // that frame has passed.
    engine.Frame();
    EXPECT_TRUE(Shown(win.btnRv));
    EXPECT_FALSE(Shown(win.endSpin));
}

// ---- the win banner ----

class GameWinBannerTest : public GameWinTest {
protected:
    GameWinBannerTest() { RegisterShippedLayout(engine.GetPrefabs(), GameWinBannerView::PREFAB_PATH); }
    ~GameWinBannerTest() override { UIManager::Instance().CloseUIWindow<GameWinBannerView>(false); }
    GameWinBannerView* Banner(const UIArgs& args) {
        GameWinBannerView* banner = UIManager::Instance().OpenUIWindow<GameWinBannerView>({}, false);
        EXPECT_NE(banner, nullptr);
        // The banner's sequence starts from Refresh with the arguments, not from the opening,
        // which is done without any. The check is needed because EXPECT_NE doesn't stop on null.
        if (banner) banner->Refresh(args);
        return banner;
    }
};

TEST_F(GameWinBannerTest, TheBannerSoundsGrowsHoldsThenClosesCallsBackAndOnlyThenUnlocks) {
    // Filled inside the callback, so it records the window and the lock as they stand at that very
    // moment and not after the frame.
    std::vector<std::string> order;
    std::function<void()> callback = [&] {
        order.push_back(UIManager::Instance().GetUI<GameWinBannerView>() ? "open" : "closed");
        order.push_back(Locks() > 0 ? "locked" : "unlocked");
    };
    sent.clear();
    GameWinBannerView* banner = Banner({callback});
    ASSERT_NE(banner, nullptr);
    EXPECT_EQ(Locks(), 1);
    EXPECT_FLOAT_EQ(banner->bg->GetTransform().LocalScale().x, 0.0f);
    // Times from Refresh: silent at 0.35 s, sound by 0.45 s, burst by 0.85 s, full size by 1.5 s,
    // still open at 2.3 s and closed by 2.5 s.
    Seconds(0.35f);
    EXPECT_EQ(Count(NotiName::PLAY_SOUND), 0u);
    Seconds(0.1f);
    // An assertion, since the next line reads the first entry.
    ASSERT_EQ(Count(NotiName::PLAY_SOUND), 1u);
    EXPECT_EQ(std::any_cast<std::string>(Sent(NotiName::PLAY_SOUND).at(0)), GameWinBannerView::SOUND);
    Seconds(0.4f);
    EXPECT_TRUE(banner->BurstPlayed());
    Seconds(0.65f);
    EXPECT_NEAR(banner->bg->GetTransform().LocalScale().x, 1.0f, 1e-3f);
    Seconds(0.8f);
    EXPECT_TRUE(order.empty()) << "held until 2.4 s";
    Seconds(0.2f);
    // The window is closed before the callback runs and the lock is released only after it, so
    // there is no touch gap while the callback opens whatever comes next.
    EXPECT_EQ(order, (std::vector<std::string>{"closed", "locked"}));
    EXPECT_EQ(Locks(), 0);
}

TEST_F(GameWinBannerTest, WithoutArgumentsNothingRunsAndANonActionCallsNobody) {
    GameWinBannerView* banner = Banner({});
    ASSERT_NE(banner, nullptr);
    // No arguments means no sequence, and therefore no lock that nobody would release.
    EXPECT_EQ(Locks(), 0);
    Seconds(3.0f);
    EXPECT_NE(UIManager::Instance().GetUI<GameWinBannerView>(), nullptr) << "open until someone closes it";

    // An argument of the wrong type still runs the whole sequence on the banner that is already
    // open; it ends with the close, only without a call.
    Banner({std::string("not an action")});
    EXPECT_EQ(Locks(), 1);
    Seconds(2.5f);
    EXPECT_EQ(UIManager::Instance().GetUI<GameWinBannerView>(), nullptr);
    EXPECT_EQ(Locks(), 0);
}

TEST_F(GameWinBannerTest, ClosingMidRunGivesTheTouchBackAndCallsNobody) {
    int calls = 0;
    Banner({std::function<void()>([&calls] { ++calls; })});
    Seconds(1.0f);
    UIManager::Instance().CloseUIWindow<GameWinBannerView>(false);
    EXPECT_EQ(Locks(), 0);
    // Carries the clock to 3.0 s, past the 2.4 s at which the callback was due.
    Seconds(2.0f);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(Locks(), 0);
}

} // namespace

namespace {

// ---- the bonus and decoration win windows ----

class OtherWinWindowsTest : public GameWinTest {
protected:
    OtherWinWindowsTest() {
        RegisterShippedLayout(engine.GetPrefabs(), GameWinBonusUI::PREFAB_PATH);
        RegisterShippedLayout(engine.GetPrefabs(), GameWinDecorateUI::PREFAB_PATH);
        // The same 8 stands in each variant of the unlock and show values, so the result doesn't
        // depend on which of them is read.
        tables["unlock"].push_back({{"Id", "decorate"},
                                    {"UnlockType", 1},
                                    {"UnlockValue", 8},
                                    {"ShowValue", 8},
                                    {"UnlockValue1", 8},
                                    {"ShowValue1", 8},
                                    {"UnlockValue2", 8},
                                    {"ShowValue2", 8},
                                    {"UnlockValue3", 8},
                                    {"ShowValue3", 8}});
        LoadTables(tables);
    }
    ~OtherWinWindowsTest() override {
        // This body runs before the base fixture's, so these windows are closed when the base
        // clears the remaining touch locks.
        UIManager::Instance().CloseUIWindow<GameWinBonusUI>(false);
        UIManager::Instance().CloseUIWindow<GameWinDecorateUI>(false);
    }
    // The window over a won level whose next level is `nextLevel`, its content shown.
    template <class W> W& Open(int32_t nextLevel, GamePlayMode mode, int32_t collected = 0) {
        UserProxy::Instance()->SetCurLevel(nextLevel);
        Play({{}}, mode);
        // Set after Play has made the board and before the window opens and reads it.
        gamePlay->PlayParam().CollectedCoin = collected;
        W* window = UIManager::Instance().OpenUIWindow<W>({}, false);
        EXPECT_NE(window, nullptr);
        // Waits out the logo and the window's own delay instead of skipping them. The small 0.02 s
        // margin leaves the content's animations barely begun, so tests can still read their
        // starting values.
        Seconds(GameWinCommon::LOGO_DURATION + window->delayShowContent + 0.02f);
        EXPECT_TRUE(Shown(window->contentRoot));
        return *window;
    }
};

TEST_F(OtherWinWindowsTest, TheBonusWindowShowsTheCoinsThenGoesOnOrHomeWithThem) {
    UserProxy& user = *UserProxy::Instance();
    user.AddCoinsToPool(30);
    // No hearts on purpose: Next is tapped further down and has to go through without them.
    SetItems(PowerProxy::POWER_ITEM_ID, 0);
    GameWinBonusUI& win = Open<GameWinBonusUI>(4, GamePlayMode::BonusLevel, 30);
    EXPECT_EQ(TextOf(win.txtBonusGold), "x30");
    EXPECT_TRUE(Shown(win.nextLevelBtn));
    EXPECT_TRUE(Shown(win.btnHome));
    EXPECT_FALSE(Shown(win.piggyBankIcon)) << "the bank's icon waits for the bank";
    Seconds(1.4f);
    EXPECT_EQ(GameAdsManager::Instance().InterPos(), "gamewin") << "the collection step's interstitial";
    EXPECT_EQ(Locks(), 0);
    sent.clear();
    Tap(win.btnHome.Get());
    ASSERT_EQ(Count(NotiName::START_BONUS_GOLD_FLY), 1u);
    EXPECT_NO_THROW(std::any_cast<glm::vec3>(Sent(NotiName::START_BONUS_GOLD_FLY).at(0)));
    EXPECT_EQ(UIManager::Instance().GetUI<GameWinBonusUI>(), nullptr);

    GameWinBonusUI& again = Open<GameWinBonusUI>(4, GamePlayMode::BonusLevel, 30);
    Seconds(1.4f);
    sent.clear();
    Tap(again.nextLevelBtn.Get());
    // The start command goes out even though the heart count is 0.
    EXPECT_EQ(Count(Commands::START_BONUS_LEVEL), 1u) << "no heart test after a bonus level";
    EXPECT_EQ(user.CoinInPool(), 0);
    EXPECT_EQ(Count(NotiName::START_BONUS_GOLD_FLY), 0u);
}

// Both windows share this rule: the bonus window at level 3 leaves the flag alone, and the
// decoration window at level 2 sets it.
TEST_F(OtherWinWindowsTest, TheFirstWinReachingLevelTwoAsksForNotificationsOnce) {
    UserProxy& user = *UserProxy::Instance();
    user.SetPopNoti(false);
    Open<GameWinBonusUI>(3, GamePlayMode::BonusLevel);
    EXPECT_FALSE(user.PopNoti()) << "level 3 does not ask";
    UIManager::Instance().CloseUIWindow<GameWinBonusUI>(false);
    Open<GameWinDecorateUI>(2, GamePlayMode::MainLevel);
    EXPECT_TRUE(user.PopNoti());
}

TEST_F(OtherWinWindowsTest, FromTheContinueLevelTheBonusWindowShowsOnlyContinue) {
    GameWinBonusUI& win = Open<GameWinBonusUI>(30, GamePlayMode::BonusLevel);
    EXPECT_FALSE(Shown(win.nextLevelBtn));
    EXPECT_FALSE(Shown(win.btnHome));
    EXPECT_TRUE(Shown(win.btnContinue));
    Seconds(1.4f);
    sent.clear();
    Tap(win.btnContinue.Get());
    // Continue goes home here, so it takes the coins along just as Home does.
    EXPECT_EQ(Count(NotiName::START_BONUS_GOLD_FLY), 1u);
}

TEST_F(OtherWinWindowsTest, TheDecorationWindowCountsTowardsItsUnlockAndFliesStarsOnlyAfterIt) {
    // With the unlock at 8 the total is 8 - 1 = 7, and the label goes from level - 2 to level - 1:
    // level 5 shows 3/7, then 4/7. At 8 the bar is full, yet no star flies; that starts at 9,
    // where the progress is no longer shown.
    const struct {
        int32_t level;
        bool progress;
        const char* before;
        const char* after;
        bool nextAndHome;
        bool flight;
    } cases[] = {{5, true, "3/7", "4/7", true, false},
                 {8, true, "6/7", "7/7", false, false},
                 {9, false, "", "", false, true}};
    for (const auto& c : cases) {
        // Overwrites the last interstitial position, so that the "gamewin" found later was set in
        // this round and not left from the one before.
        GameAdsManager::Instance().ShowInterAds("other");
        GameWinDecorateUI& win = Open<GameWinDecorateUI>(c.level, GamePlayMode::MainLevel);
        EXPECT_EQ(Shown(win.unlockRoot), c.progress) << "level " << c.level;
        EXPECT_EQ(Shown(win.nextLevelBtn), c.nextAndHome) << "level " << c.level;
        EXPECT_EQ(Shown(win.btnContinue), !c.nextAndHome) << "level " << c.level;
        if (c.progress) {
            EXPECT_EQ(TextOf(win.txtUnlockProgress), c.before) << "level " << c.level;
            Seconds(GameWinDecorateUI::PROGRESS_DURATION + 0.02f);
            EXPECT_EQ(TextOf(win.txtUnlockProgress), c.after) << "level " << c.level;
        }
        // Holds for level 9 too, where there is no progress to wait for and the collection starts
        // with the content.
        EXPECT_TRUE(win.mDoAnimationCompleted) << "the collection follows the progress";
        Seconds(0.55f);
        EXPECT_EQ(GameAdsManager::Instance().InterPos(), "gamewin") << "level " << c.level;
        Seconds(1.0f);
        EXPECT_EQ(Locks(), 0) << "level " << c.level;
        sent.clear();
        Tap(c.nextAndHome ? win.btnHome.Get() : win.btnContinue.Get());
        EXPECT_EQ(Count(NotiName::START_FLY_WIN_STAR), c.flight ? 1u : 0u) << "level " << c.level;
        EXPECT_EQ(UIManager::Instance().GetUI<GameWinDecorateUI>(), nullptr);
    }
}

// Each win window's fireworks, as the logo starts: on the window's layer, at its order, in every
// opening whatever order the window got.
TEST_F(OtherWinWindowsTest, TheFireworksDrawOnTheWinWindowsLayerAtItsOrderWhenTheLogoStarts) {
    // The pointer parameter only carries the window type into the lambda, which is why the calls
    // below can pass null.
    const auto check = [this]<class W>(W*, const char* name, GamePlayMode mode) {
        for (int opening = 0; opening < 2; ++opening) {
            SCOPED_TRACE(std::string(name) + ", opening " + std::to_string(opening + 1));
            UserProxy::Instance()->SetCurLevel(4);
            Play({{}}, mode);
            // A second opening sits above another window, so at another order.
            if (opening == 1) UIManager::Instance().OpenUIWindow<PowerInfoView>({}, false);
            W* window = UIManager::Instance().OpenUIWindow<W>({}, false);
            ASSERT_NE(window, nullptr);
            const auto* canvas = window->GetGameObject().template GetComponent<engine::Canvas>();
            ASSERT_NE(canvas, nullptr);
            // Inactive children are included, so bursts not yet switched on are checked as well.
            const auto bursts = window->fireWorksRoot->template GetComponentsInChildren<engine::Image>(true);
            // An empty list would let the loop below pass without checking anything.
            ASSERT_FALSE(bursts.empty());
            for (const engine::Image* burst : bursts) {
                EXPECT_EQ(burst->SortingLayerName(), canvas->sortingLayerName);
                EXPECT_EQ(burst->SortingOrder(), canvas->sortingOrder);
            }
            Seconds(GameWinCommon::LOGO_DURATION + 0.1f);
            EXPECT_FALSE(Shown(window->fireWorksRoot)) << "gone with the logo";
            // The loop opens the same window a second time, so this one, the heart window above or
            // below it and their locks all go first.
            UIManager::Instance().CloseUIWindow<W>(false);
            UIManager::Instance().CloseUIWindow(std::string_view("Vantorel.UI.PowerInfoView"), false);
            UIManager::Instance().ForceUnlockTouch();
        }
    };
    check(static_cast<GameWinPorvantaUI*>(nullptr), "main", GamePlayMode::MainLevel);
    check(static_cast<GameWinBonusUI*>(nullptr), "bonus", GamePlayMode::BonusLevel);
    check(static_cast<GameWinDecorateUI*>(nullptr), "decoration", GamePlayMode::MainLevel);
}

TEST_F(OtherWinWindowsTest, ClosingTheDecorationWindowMidProgressEndsItsStepsAndLocks) {
    GameWinDecorateUI& win = Open<GameWinDecorateUI>(5, GamePlayMode::MainLevel);
    // Open returns just 0.02 s into the content, so the progress is still filling and its lock is
    // held.
    ASSERT_GT(Locks(), 0);
    UIManager::Instance().CloseUIWindow<GameWinDecorateUI>(false);
    EXPECT_EQ(Locks(), 0);
    // Longer than the progress and the collection step after it would need, so a step that
    // survived the close would show.
    Seconds(2.0f);
    EXPECT_FALSE(win.mDoAnimationCompleted) << "the fill was stopped, so no collection followed";
    EXPECT_EQ(Locks(), 0);
}

} // namespace
