// The day's video meter, the free-coins offer and the welcome-back greeting, headless on the manual clock.
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "features/daily/EveryDayRvProxy.h"
#include "features/daily/EveryDayRvView.h"
#include "features/daily/EveryDayRvVo.h"
#include "features/daily/WatchRvView.h"
#include "features/daily/WelcomeBack.h"
#include "framework/PointerClickTrigger.h"
#include "framework/TimeTool.h"
#include "platform/AdService.h"
#include "shell/ConstDefine.h"
#include "shell/GameFacade.h"
#include "shell/NotiName.h"
#include "shell/PlayerFixture.h"
#include "shell/UserProxy.h"
#include "shop/AdsManager.h"
#include "shop/GameAdsManager.h"
#include "ui/ShippedAssets.h"
#include "ui/framework/ChapRewardUI.h"
#include "ui/framework/CommonBubbleItems.h"
#include "ui/framework/CommonItem1.h"
#include "ui/framework/I18N.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UIOrderedPopupHelper.h"

#include <gtest/gtest.h>

using namespace merrowin;
using namespace merrowin::test;

namespace {

// The assertions return from this helper alone: with a missing control or trigger the failure is
// recorded, but the calling test runs on to its next line.
void Click(engine::Component* control) {
    ASSERT_NE(control, nullptr);
    auto* trigger = control->GetGameObject().GetComponent<PointerClickTrigger>();
    ASSERT_NE(trigger, nullptr);
    trigger->OnPointerClick();
}

// Reads the object's own flag, so a control under a hidden parent still counts as shown. A null
// control counts as not shown, which means EXPECT_FALSE(Shown(x)) passes for an unbound field too.
bool Shown(const engine::Component* control) {
    return control && control->GetGameObject().ActiveSelf();
}

// These singletons outlive a test, so the fixture resets them at both ends, and a test that calls
// Start repeatedly can reset them between rounds. The level is put back to 1, well under the 20
// that Start gives the player.
void ResetAds() {
    platform::AdService::Instance().Reset();
    AdsManager::Instance().Reset();
    GameAdsManager::Instance().Reset();
    ConstDefine::RV_ENABLE_LEVEL = 1;
}

// The reward is a string that itself holds JSON: a list of [item id, count] pairs. "[[2,1],[3,1]]"
// pays one of item 2 and one of item 3.
nlohmann::json Step(int32_t id, int32_t need, const char* reward) {
    return {{"Id", id}, {"RvNeed", need}, {"Reward", reward}};
}

// Tests follow a fixed order: tables first, then Start, which registers the meter, then Offer,
// then Open. A test that needs other tables loads them again before calling Start.
class DailyVideosTest : public ShippedAssets, public PlayerFixture {
protected:
    DailyVideosTest() {
        ResetAds();
        LoadTables(Tables());
        I18N::SetSystemLanguage(SystemLanguage::English);
    }
    // Tests that pay a reward may leave its window open. UIManager is shared, so a leftover would
    // be found by the next test's GetUI<ChapRewardUI>() and spoil checks that no reward appeared.
    ~DailyVideosTest() override {
        UIManager::Instance().CloseUIWindow<ChapRewardUI>();
        ResetAds();
        I18N::SetSystemLanguage(std::nullopt);
    }

    // The default needs 3, 6 and 10 make ten videos a full meter. The first step pays a single
    // pair and the others two, so both displays, plain item and box, occur.
    static nlohmann::json Tables(nlohmann::json steps = {Step(1, 3, "[[1,50]]"), Step(2, 6, "[[2,1],[3,1]]"),
                                                         Step(3, 10, "[[1,200],[5,1]]")}) {
        nlohmann::json tables = BaseTables();
        // Every item row names the same image, so whichever reward a test shows, its cells ask for
        // one picture.
        for (auto& row : tables["item"])
            row["ItemImage"] = "ui_item_coin";
        tables["reward_meter_config"] = std::move(steps);
        nlohmann::json& global = tables["globalconfig"][0];
        global["RewardvideoFreeCoin"] = 50;
        // Item 1, the coins, stands in the list twice on purpose: the welcome-back window shows
        // the first 500 apart and leaves the later 100 among the items, yet both are paid, 600 in
        // all.
        global["BackReward"] = "[[1,500],[2,1],[1,100]]";
        // array() forces a list of rows; with bare braces the JSON library has to guess between
        // array and object. For the same reason the last field uses array(), as empty braces would
        // give null instead of an empty list.
        tables["ad_control"] = nlohmann::json::array({{{"Id", 1},
                                                       {"InterAdsId", ""},
                                                       {"RvAdsId", ""},
                                                       {"BannerAdsId", ""},
                                                       {"BannerAdsShow", "[[1,1]]"},
                                                       {"InterAdsShow", "[[1,10]]"},
                                                       {"InterAdsCD", "[[10,120],[50,15]]"},
                                                       {"RvAdsLoad", "[[1,1]]"},
                                                       {"InterBanSession", nlohmann::json::array()}}});
        return tables;
    }

    // A player at level 20 with the meter registered; `adsReady`: the ads set up and loaded.
    UserProxy& Start(bool adsReady = true) {
        // StartUser may be called repeatedly in one test. The loops use that to begin each round
        // with a newly started user, and other tests use it to read back what was saved.
        UserProxy& user = StartUser();
        user.SetCurLevel(20);
        GameFacade::Instance().RegisterProxy(std::make_unique<EveryDayRvProxy>());
        // The failed loads are scripted before the two Init calls below, so that the loading these
        // start meets failures and no rewarded ad becomes ready.
        if (!adsReady)
            for (int i = 0; i < 8; ++i)
                platform::AdService::Instance().ScriptLoad(platform::AdFormat::Rewarded, false);
        GameAdsManager::Instance().InitAdsConfig();
        GameAdsManager::Instance().InitAdsManager();
        return user;
    }
    // Dereferences the registered proxy, so it is valid only after Start. Vo gives the live
    // record, and writing through it changes the meter directly.
    EveryDayRvProxy& Meter() { return *EveryDayRvProxy::Instance(); }
    EveryDayRvVo& Vo() { return *Meter().Vo(); }
    // An offer running for another hour with `watched` videos on it.
    void Offer(int32_t watched) {
        Meter().StartOffer("20260624", NOW + 3600);
        // Written past RecordWatched, so setting the count neither pays a step nor marks the meter
        // completed. A test can thus begin just below a step and let one video cross it.
        Vo().watched = watched;
    }
    // Opened with false, the window can be read and clicked right away, without running the engine
    // first.
    template <class T> T* Open() { return UIManager::Instance().OpenUIWindow<T>({}, false); }
    // Sent keeps collecting through the whole test, so a test that repeats an action must compare
    // with a count taken beforehand.
    int SentCount(const char* name) const { return static_cast<int>(Sent(name).size()); }
    // Compares whole messages; a text that is only part of a queued message does not count.
    bool Toasted(const std::string& text) const {
        const auto& queue = UIManager::Instance().FloatMessageQueue();
        return std::find(queue.begin(), queue.end(), text) != queue.end();
    }
    // Lets the reward window on top finish closing.
    void CloseRewardWindow() {
        // The reward's close action runs at the end of the exit animation, not when closing is
        // asked for. The two seconds give that exit time to finish.
        ChapRewardUI* reward = UIManager::Instance().GetUI<ChapRewardUI>();
        ASSERT_NE(reward, nullptr);
        UIManager::Instance().CloseUIWindow(reward, true);
        engine.Seconds(2.0f);
    }
};

// The pop-up queue's conditions of the video offers, met: each trigger opens its window.
TEST_F(DailyVideosTest, TheVideoOffersPopUpsOpenTheirWindowsWhenDue) {
    Start();
    Offer(0);
    UIOrderedPopupHelper& popups = UIOrderedPopupHelper::Instance();
    popups.Init();
    const struct {
        int32_t id;
        const char* window;
    } cases[] = {{11001, "Vantorel.UI.EveryDayRvView"}, {10401, "Vantorel.UI.WatchRvView"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        EXPECT_TRUE(popups.FireTrigger(c.id));
        EXPECT_NE(UIManager::Instance().GetUI(c.window), nullptr);
        // The first window is closed without animation before the second trigger fires, so the two
        // offers never stand open together.
        UIManager::Instance().CloseUIWindow(std::string_view(c.window), false);
    }
}

// The free-coins pop-up against the day's two counts: more than four videos today always refuses it;
// the table's limit (-1: none) counts the videos of its own control.
TEST_F(DailyVideosTest, TheFreeCoinsPopUpKeepsTheFourVideoRuleWhateverTheTableLimit) {
    struct Case {
        int32_t limit, watched, watchedControl;
        bool offered;
    } cases[] = {
        {10, 5, 0, false}, // the table allows more, the day does not
        {10, 4, 9, true},  {10, 4, 10, false}, {-1, 4, 50, true}, {-1, 5, 0, false},
    };
    UIOrderedPopupHelper& popups = UIOrderedPopupHelper::Instance();
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "limit " << c.limit << ", watched " << c.watched << "/"
                                        << c.watchedControl);
        // Tables are rebuilt for each case and loaded before Start, so the user and ad setup of
        // that round begin with the new limit.
        nlohmann::json tables = Tables();
        tables["rewardvideo_limit_control"] = {
            {{"Id", 1}, {"FreeRewardRvLimit", "[[-1," + std::to_string(c.limit) + "]]"}}};
        LoadTables(tables);
        UserProxy& user = Start();
        popups.Init();
        // Both counts have to pass. With limit 10, four videos today and 9 on the control are
        // offered, while 10 on the control has reached the limit. With -1 even 50 is accepted, but
        // a fifth video today still refuses.
        user.SetRvTodayWatched(c.watched);
        user.SetRvTodayWatchedControl(c.watchedControl);
        EXPECT_EQ(popups.FireTrigger(10401), c.offered);
        EXPECT_EQ(UIManager::Instance().GetUI<WatchRvView>() != nullptr, c.offered);
        UIManager::Instance().CloseUIWindow<WatchRvView>(false);
        // Clears the ad services so that Start in the next round sets them up from nothing.
        ResetAds();
    }
}

TEST_F(DailyVideosTest, TheOfferEndsAtItsEndTimeAndIsSaved) {
    Start();
    Meter().Tick();
    EXPECT_FALSE(Meter().ShowToday()) << "a new record offers nothing";
    Meter().StartOffer("20260624", NOW + 2);
    // Raised by hand so that the check below can see Init drop it, while the unexpired offer
    // itself must survive Init.
    Vo().running = true;
    Meter().Init();
    EXPECT_TRUE(Meter().ShowToday());
    EXPECT_FALSE(Meter().Running()) << "cleared by every tick";
    EXPECT_EQ(Meter().GetRemainingSeconds(), 2);
    // Lands exactly on the end time. The offer must already be over with zero seconds left, not
    // one second later.
    clock->AdvanceSeconds(2);
    Meter().Tick();
    EXPECT_FALSE(Meter().ShowToday());
    // A second StartUser brings the user back from the saved data, so this reads what was stored
    // and not the live record changed by Tick.
    EXPECT_FALSE(StartUser().GetUserData().everyDayRvVo.showToday) << "the end was saved";
}

TEST_F(DailyVideosTest, TheLastStepCompletesTheMeter) {
    Start();
    EXPECT_EQ(Meter().MaxCount(), 10);
    // Two videos short of the largest need: the first RecordWatched gives 9 and leaves the meter
    // open, the second gives 10 and completes it.
    Offer(8);
    Meter().RecordWatched();
    EXPECT_FALSE(Meter().Completed());
    Meter().RecordWatched();
    EXPECT_TRUE(Meter().Completed());
    // Copied from a newly started user, which shows that RecordWatched saved both the count and
    // the completed flag without any further call.
    const EveryDayRvVo saved = StartUser().GetUserData().everyDayRvVo;
    EXPECT_EQ(saved.watched, 10);
    EXPECT_TRUE(saved.completed);
}

TEST_F(DailyVideosTest, TheBarPlacesTheStepsAndCountsAStepOfNoSpanAsReached) {
    struct Case {
        std::vector<int32_t> needs;
        int32_t watched;
        float percent;
    };
    // Segments start at 0, 0.333 and 0.667, and each fills by 0.3. For needs 3, 6, 10 a count of 4
    // is one third through the second: 0.333 + 0.3 / 3 = 0.433. A count equal to a need still
    // belongs to the segment ending there, so 6 gives 0.633. A segment of no span counts as full,
    // which also avoids dividing by zero; a count past the last need stays at 0.967.
    const Case cases[] = {
        {{3, 6, 10}, 0, 0.0f},    {{3, 6, 10}, 3, 0.3f},   {{3, 6, 10}, 4, 0.433f}, {{3, 6, 10}, 6, 0.633f},
        {{3, 6, 10}, 10, 0.967f}, {{6, 3, 10}, 4, 0.433f}, // sorted first
        {{2, 2, 2}, 2, 0.3f},     {{2, 2, 2}, 3, 0.967f},  {{0, 4, 4}, 0, 0.3f},    {{1, 4, 4}, 5, 0.967f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.needs) + " at " + std::to_string(c.watched));
        LoadTables(Tables({Step(1, c.needs[0], "[[1,50]]"), Step(2, c.needs[1], "[[2,1]]"),
                           Step(3, c.needs[2], "[[3,1]]")}));
        Start();
        Offer(c.watched);
        auto* view = Open<EveryDayRvView>();
        ASSERT_NE(view, nullptr);
        EXPECT_NEAR(view->GetPercent(c.watched), c.percent, 1e-5f);
        // The slider is checked beside the calculation, since opening the window must also apply
        // the value it computes.
        EXPECT_NEAR(view->progress->Value(), c.percent, 1e-5f);
        UIManager::Instance().CloseUIWindow(view, false);
    }
}

TEST_F(DailyVideosTest, OpeningShowsTheStepsTheirRewardsAndTheTimeLeft) {
    Start();
    // Four lies between the needs 3 and 6, so the first step alone is ticked.
    Offer(4);
    auto* view = Open<EveryDayRvView>();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->txtProgress[0]->GetText(), "3");
    EXPECT_EQ(view->txtProgress[2]->GetText(), "10");
    // No time passes between Offer and Open, so the full hour is still left.
    EXPECT_EQ(view->txtTimer->GetText(), TimeTool::FormatDHorHMorMS(3600));
    EXPECT_TRUE(view->ticks[0]->ActiveSelf());
    EXPECT_FALSE(view->ticks[1]->ActiveSelf());
    EXPECT_FALSE(view->ticks[2]->ActiveSelf());
    // One pair: the item itself; more: the box.
    EXPECT_TRUE(view->itemList[0]->GetGameObject().ActiveSelf());
    EXPECT_EQ(view->itemList[0]->ItemId, 1);
    EXPECT_EQ(view->itemList[0]->Count, 50);
    EXPECT_FALSE(Shown(view->btnBoxList[0].Get()));
    EXPECT_TRUE(Shown(view->btnBoxList[1].Get()));
    EXPECT_FALSE(view->itemList[1]->GetGameObject().ActiveSelf());
    EXPECT_TRUE(Shown(view->btnRv.Get()));
    EXPECT_EQ(view->txtRvLoading->GetText(), "");
}

TEST_F(DailyVideosTest, AWatchedVideoMovesTheMeterAndPaysTheStepItReaches) {
    UserProxy& user = Start();
    Offer(4);
    auto* view = Open<EveryDayRvView>();
    ASSERT_NE(view, nullptr);
    // Taken before the clicks, because a started player may already own some of these items; the
    // checks below look at the gain.
    const int32_t undo = user.GetItemCount(2), exchange = user.GetItemCount(3);
    // The ad double finishes its video within the click, so count, bar and reward can be checked
    // on the next lines without running frames.
    Click(view->btnRv.Get());
    EXPECT_EQ(Meter().WatchedCount(), 5);
    EXPECT_EQ(UIManager::Instance().GetUI<ChapRewardUI>(), nullptr) << "no step at 5";
    Click(view->btnRv.Get());
    EXPECT_EQ(Meter().WatchedCount(), 6);
    EXPECT_NEAR(view->progress->Value(), 0.633f, 1e-5f);
    EXPECT_TRUE(view->ticks[1]->ActiveSelf());
    ChapRewardUI* reward = UIManager::Instance().GetUI<ChapRewardUI>();
    ASSERT_NE(reward, nullptr);
    EXPECT_EQ(reward->rewardPos, "prefab_video_meter");
    EXPECT_EQ(user.GetItemCount(2), undo + 1);
    EXPECT_EQ(user.GetItemCount(3), exchange + 1);
}

TEST_F(DailyVideosTest, StepsOfTheSameNeedPayTogether) {
    // One video takes the count from 1 to 2 and reaches steps 2 and 3 at once. Paying just the
    // first match would lose the two of item 3; paying everything up to the count would grant step
    // 1's 50 coins again.
    LoadTables(Tables({Step(1, 1, "[[1,50]]"), Step(2, 2, "[[2,1]]"), Step(3, 2, "[[3,2]]")}));
    UserProxy& user = Start();
    Offer(1);
    auto* view = Open<EveryDayRvView>();
    ASSERT_NE(view, nullptr);
    const int32_t coins = user.Coins(), undo = user.GetItemCount(2), exchange = user.GetItemCount(3);
    Click(view->btnRv.Get());
    EXPECT_EQ(user.GetItemCount(2), undo + 1);
    EXPECT_EQ(user.GetItemCount(3), exchange + 2);
    EXPECT_EQ(user.Coins(), coins) << "the step already passed pays nothing again";
    EXPECT_TRUE(Meter().Completed());
    // With the last need met there is nothing more to watch for, so the button goes although an ad
    // is ready, and the text says claimed instead of loading.
    EXPECT_FALSE(Shown(view->btnRv.Get()));
    EXPECT_EQ(view->txtRvLoading->GetText(), I18N::T("UI_REWARD_RV_CLAIMED"));
}

TEST_F(DailyVideosTest, WithoutAReadyAdTheButtonGivesWayToTheLoadingText) {
    // Nothing but the missing ad differs from a normal opening: the offer runs and the meter is
    // not complete.
    Start(false);
    Offer(0);
    auto* view = Open<EveryDayRvView>();
    ASSERT_NE(view, nullptr);
    EXPECT_FALSE(Shown(view->btnRv.Get()));
    EXPECT_EQ(view->txtRvLoading->GetText(), I18N::T("UI_REWARD_RV_NOADS"));
}

TEST_F(DailyVideosTest, OnlyTheRewardWindowClosingShowsTheNextStepsBubble) {
    Start();
    Offer(4);
    auto* view = Open<EveryDayRvView>();
    ASSERT_NE(view, nullptr);
    GameFacade& facade = GameFacade::Instance();
    // CLOSED_UI carries the name of the window that closed. Another window's name must be ignored,
    // or the bubble would pop up after unrelated windows.
    facade.SendNotification(NotiName::CLOSED_UI, std::string("Vantorel.UI.ShopView"));
    EXPECT_EQ(SentCount(NotiName::SHOW_ITEM_BUBBLES_UP), 0);
    // Sent by hand, with no reward window open, so the name alone triggers the bubble. At 4 videos
    // the next step is the one at 6, whose two items the bubble lists.
    facade.SendNotification(NotiName::CLOSED_UI, std::string(ChapRewardUI::CLASS_NAME));
    const auto bubbles = Sent(NotiName::SHOW_ITEM_BUBBLES_UP);
    ASSERT_EQ(bubbles.size(), 1u);
    const auto& vo = std::any_cast<const CommonBubbleItemsVo&>(bubbles[0]);
    ASSERT_TRUE(vo.rewards.has_value());
    EXPECT_EQ(*vo.rewards, (CommonBubbleItemsVo::Items{{2, 1}, {3, 1}}));
    EXPECT_TRUE(vo.autoDismiss);
    EXPECT_FLOAT_EQ(vo.autoDismissTime, 2.0f);
    // A tap on a box shows its own step.
    Click(view->btnBoxList[2].Get());
    const auto all = Sent(NotiName::SHOW_ITEM_BUBBLES_UP);
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(*std::any_cast<const CommonBubbleItemsVo&>(all[1]).rewards,
              (CommonBubbleItemsVo::Items{{1, 200}, {5, 1}}));
}

TEST_F(DailyVideosTest, AClosedMeterNeitherCountsNorListensToTheAds) {
    Start();
    Offer(0);
    auto* view = Open<EveryDayRvView>();
    ASSERT_NE(view, nullptr);
    UIManager::Instance().CloseUIWindow(view, true);
    // The close is animated, so the exit must finish before the completion message is sent; after
    // that the message has to find no listener that would count it.
    engine.Seconds(1.0f);
    GameFacade::Instance().SendNotification(NotiName::RV_COMPLETED_EVERYDAY);
    EXPECT_EQ(Meter().WatchedCount(), 0);
    // The ads go away and come back: the closed window is not touched (its state stays as left).
    view->btnRv->GetGameObject().SetActive(true);
    GameAdsManager::Instance().Reset();
    EXPECT_TRUE(view->btnRv->GetGameObject().ActiveSelf());
}

TEST_F(DailyVideosTest, TheFreeCoinsOfferMarksItsButtonWithATicketWhenOneIsOwned) {
    for (const int tickets : {0, 2}) {
        SCOPED_TRACE(tickets);
        UserProxy& user = Start();
        // Item 6 is the ticket. Owning at least one swaps the video icon for the ticket mark, so
        // exactly one of the two is visible in either round.
        user.UpdateItemCount(6, tickets);
        auto* view = Open<WatchRvView>();
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(view->txtRewardCoin->GetText(), "x50");
        EXPECT_EQ(view->rvTicket->ActiveSelf(), tickets > 0);
        EXPECT_EQ(view->rvIcon->ActiveSelf(), tickets == 0);
        UIManager::Instance().CloseUIWindow(view, false);
    }
}

TEST_F(DailyVideosTest, AWatchedFreeCoinsVideoClosesTheOfferAndPaysTheCoins) {
    UserProxy& user = Start();
    const int32_t coins = user.Coins();
    auto* view = Open<WatchRvView>();
    ASSERT_NE(view, nullptr);
    // No Offer call is needed: this window pays the fixed 50 coins from the tables and does not
    // depend on the meter's offer.
    Click(view->watchRvButton.Get());
    EXPECT_EQ(UIManager::Instance().GetUI<WatchRvView>(), nullptr);
    EXPECT_EQ(user.Coins(), coins + 50);
    ChapRewardUI* reward = UIManager::Instance().GetUI<ChapRewardUI>();
    ASSERT_NE(reward, nullptr);
    EXPECT_EQ(reward->rewardPos, "prefab_watch_rv");
    // The window is already gone for GetUI and the coins are paid; the extra second lets pending
    // closing work finish, so a second banner refresh would be noticed.
    engine.Seconds(1.0f);
    EXPECT_EQ(SentCount(NotiName::REFRESH_BANNER), 1) << "sent on closing";
}

TEST_F(DailyVideosTest, WithoutAVideoTheFreeCoinsOfferStaysOpen) {
    UserProxy& user = Start(false);
    const int32_t coins = user.Coins();
    auto* view = Open<WatchRvView>();
    ASSERT_NE(view, nullptr);
    Click(view->watchRvButton.Get());
    // The same pointer must come back: the window was kept, not closed and opened anew.
    EXPECT_EQ(UIManager::Instance().GetUI<WatchRvView>(), view);
    EXPECT_TRUE(Toasted("UI_COMMON_ADFAIL"));
    EXPECT_EQ(user.Coins(), coins);
    Click(view->closeButton.Get());
    engine.Seconds(1.0f);
    EXPECT_EQ(UIManager::Instance().GetUI<WatchRvView>(), nullptr);
    // Counted over the whole test, so the single refresh belongs to the close button and the
    // failed attempt sent none.
    EXPECT_EQ(SentCount(NotiName::REFRESH_BANNER), 1);
}

TEST(WelcomeBackAbsence, MoreThanThirtyDaysAwayCounts) {
    // Thirty days are 30 * 86400 = 2592000 seconds. Exactly that long does not count yet; one
    // second more does.
    EXPECT_FALSE(WelcomeBack::IsLongAbsence(NOW, NOW - 2592000));
    EXPECT_TRUE(WelcomeBack::IsLongAbsence(NOW, NOW - 2592001));
    EXPECT_FALSE(WelcomeBack::IsLongAbsence(NOW, NOW));
}

TEST_F(DailyVideosTest, WelcomeBackShowsTheFirstCoinsApartAndTheRestAsItems) {
    Start();
    auto* view = Open<WelcomeBack>();
    ASSERT_NE(view, nullptr);
    // From [[1,500],[2,1],[1,100]] the first coin pair goes to the large number. The rest keep
    // their order, so item 2 fills the first cell and the 100 coins the second, and the two unused
    // cells are hidden.
    EXPECT_EQ(view->coinNum->GetText(), "500");
    ASSERT_EQ(view->items.size(), 4u);
    EXPECT_TRUE(view->items[0]->GetGameObject().ActiveSelf());
    EXPECT_EQ(view->items[0]->ItemId, 2);
    EXPECT_EQ(view->items[0]->Count, 1);
    EXPECT_TRUE(view->items[1]->GetGameObject().ActiveSelf());
    EXPECT_EQ(view->items[1]->ItemId, 1);
    EXPECT_EQ(view->items[1]->Count, 100);
    EXPECT_FALSE(view->items[2]->GetGameObject().ActiveSelf());
    EXPECT_FALSE(view->items[3]->GetGameObject().ActiveSelf());
}

// The back key takes the reward too: otherwise the home page would wait for "welcome_back_close" forever.
TEST_F(DailyVideosTest, ContinueOrTheBackKeyGrantsEverythingAndSignalsWhenTheRewardCloses) {
    for (const bool back : {false, true}) {
        SCOPED_TRACE(back ? "back key" : "continue");
        UserProxy& user = Start();
        const int32_t coins = user.Coins();
        const int32_t undo = user.GetItemCount(2);
        // Messages from the first round are still in the list during the second, so the signal is
        // measured against this count.
        const int before = SentCount(NotiName::WELCOME_BACK_CLOSE);
        auto* view = Open<WelcomeBack>();
        ASSERT_NE(view, nullptr);
        if (back)
            view->Back();
        else
            Click(view->btnContinue.Get());
        EXPECT_EQ(UIManager::Instance().GetUI<WelcomeBack>(), nullptr);
        EXPECT_EQ(user.Coins(), coins + 600);
        EXPECT_EQ(user.GetItemCount(2), undo + 1);
        ChapRewardUI* reward = UIManager::Instance().GetUI<ChapRewardUI>();
        ASSERT_NE(reward, nullptr);
        EXPECT_EQ(reward->rewardPos, "prefab_welcome_back");
        // The reward is granted at once, but the signal waits for the reward window; sent earlier,
        // it would let the home page go on while the reward is still showing.
        EXPECT_EQ(SentCount(NotiName::WELCOME_BACK_CLOSE), before);
        CloseRewardWindow();
        EXPECT_EQ(SentCount(NotiName::WELCOME_BACK_CLOSE), before + 1);
    }
}

} // namespace
