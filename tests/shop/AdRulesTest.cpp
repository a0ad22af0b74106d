/*
 * Checks when ads may be shown, what they pay and what they report, by driving GameAdsManager and
 * AdsManager against a scripted ad service. A test usually loads special tables first if it needs
 * them, starts a user, sets the level, calls StartAds and only then asks for ads. Time moves by
 * hand in two ways: the clock for cool-downs and days, engine seconds for retries and delays. The
 * managers and the service are singletons, so loops reset them or compare with a count taken at
 * the start of the pass.
 */
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIEffect.h"
#include "shell/ConstDefine.h"
#include "shop/AdsManager.h"
#include "shop/GameAdsManager.h"
#include "shop/RvButtonState.h"
#include "shop/ShopFixture.h"
#include "support/RecordingPlatform.h"

#include <fstream>
#include <functional>
#include <iterator>
#include <map>

namespace merrowin::test {
namespace {

using platform::AdFormat;
using AdRulesTest = ShopFixture;

// Writes the level straight into the user data and returns the same user, so it can wrap
// StartUser() in one expression.
UserProxy& AtLevel(UserProxy& user, int32_t level) {
    user.GetUserData().curLevel = level;
    return user;
}

// A running total of the service, not a count per case. Tests that loop take it first and check
// the difference.
int Interstitials() {
    return platform::AdService::Instance().ShownCount(AdFormat::Interstitial);
}

TEST_F(AdRulesTest, InterstitialsWaitForTheirLevelAndCoolDown) {
    struct Case {
        int32_t level;
        int32_t cooldown;
    };
    // The levels sit on the edges: 9 is the last without interstitials, 10 the first with them,
    // and 50 the first where the wait drops from 120 seconds back to 15.
    for (const Case& c : {Case{9, 15}, Case{10, 120}, Case{50, 15}}) {
        SCOPED_TRACE(c.level);
        GameAdsManager::Instance().Reset();
        UserProxy& user = AtLevel(StartUser(), c.level);
        // Cleared so that the check further down proves the flag was turned on during this case,
        // and that it stays off at level 9.
        user.SetCanInterAdsShow(false);
        StartAds();
        int before = Interstitials();
        EXPECT_EQ(GameAdsManager::Instance().GetInterAdsCd(), c.cooldown);
        GameAdsManager::Instance().ShowInterAds("gamestart"); // starts the clock only
        // One second short of the wait, for example 119 of 120. The refused request that follows
        // must not restart the clock, or the one made a second later would be refused too.
        clock->AdvanceSeconds(c.cooldown - 1);
        GameAdsManager::Instance().ShowInterAds("gamestart");
        EXPECT_EQ(Interstitials(), before);
        clock->AdvanceSeconds(1);
        GameAdsManager::Instance().ShowInterAds("gamelose");
        EXPECT_EQ(Interstitials(), before + (c.level >= 10 ? 1 : 0));
        EXPECT_EQ(user.CanInterAdsShow(), c.level >= 10);
        if (c.level >= 10) {
            EXPECT_EQ(user.InterAdWatched(), 1);
            EXPECT_EQ(GameAdsManager::Instance().InterPos(), "gamelose");
            // Shown: the cool-down starts again.
            GameAdsManager::Instance().ShowInterAds("gamestart");
            EXPECT_EQ(Interstitials(), before + 1);
        }
        // Back to zero, so that the next case can expect exactly 1 again.
        user.SetInterAdWatched(0);
    }
}

TEST_F(AdRulesTest, CoolDownTableTakesTheLastMatchingEntryElseTheLast) {
    UserProxy& user = AtLevel(StartUser(), 5);
    StartAds();
    EXPECT_EQ(GameAdsManager::Instance().GetInterAdsCd(), 15);
    // The level changes after StartAds and nothing is restarted, so the new result shows that the
    // cool-down follows the current level.
    AtLevel(user, 49);
    EXPECT_EQ(GameAdsManager::Instance().GetInterAdsCd(), 120);
}

TEST_F(AdRulesTest, EmptyCoolDownColumnKeepsTheBuiltInTable) {
    LoadTables(WithAdControl({{"InterAdsCD", ""}}));
    AtLevel(StartUser(), 60);
    // Only the configuration matters here and no ad has to load, so the test calls InitAdsConfig
    // itself.
    GameAdsManager::Instance().InitAdsConfig();
    EXPECT_EQ(GameAdsManager::Instance().GetInterAdsCd(), 15);
}

TEST_F(AdRulesTest, SessionBanBlocksTheFirstStartsOfTheDay) {
    LoadTables(WithAdControl({{"InterBanSession", {2, 300}}}));
    for (int start = 1; start <= 3; ++start) {
        SCOPED_TRACE(start);
        GameAdsManager::Instance().Reset();
        UserProxy& user = AtLevel(StartUser(), 20);
        // Each StartUser in this loop counts as one more login of the same day, and the ban goes
        // by that number. With a wrong number the results below would mean nothing, so the test
        // stops here.
        ASSERT_EQ(user.LoginTimesToday(), start);
        StartAds();
        int before = Interstitials();
        GameAdsManager::Instance().ShowInterAds("gamestart");
        // 200 seconds outlasts the cool-down at this level, so on starts 1 and 2 only the ban can
        // hold the ad back. On start 3 the same steps show one.
        clock->AdvanceSeconds(200);
        GameAdsManager::Instance().ShowInterAds("gamestart");
        EXPECT_EQ(Interstitials(), before + (start == 3 ? 1 : 0));
    }
}

TEST_F(AdRulesTest, StartDayAndFirstSessionRulesHoldInterstitialsBack) {
    LoadTables(WithAdControl({{"InterAdsShow", "[[1,10],[2,1],[3,1]]"}}));
    // Level 20 is past the level limit and each wait of 200 seconds is past the cool-down. That
    // leaves the start day and the first session as the reasons why nothing is shown on the first
    // day.
    UserProxy& user = AtLevel(StartUser(), 20);
    StartAds();
    EXPECT_TRUE(GameAdsManager::Instance().IsOpenInterFirstSession());
    EXPECT_EQ(GameAdsManager::Instance().InterStartShowDayFromReg(), 1);
    // Registration day: day index 1, blocked by the start day (and the first session).
    clock->AdvanceSeconds(200);
    GameAdsManager::Instance().ShowInterAds("gamestart");
    clock->AdvanceSeconds(200);
    GameAdsManager::Instance().ShowInterAds("gamestart");
    EXPECT_EQ(Interstitials(), 0);
    // The next day, a later session.
    clock->AdvanceSeconds(86400);
    // Moving the clock does not start a new session, so the test writes the session flag and the
    // login time by hand.
    user.GetUserData().firstSession = false;
    user.GetUserData().recentlyLoginTimeStamp = NOW + 86400;
    GameAdsManager::Instance().ShowInterAds("gamestart"); // starts the clock
    clock->AdvanceSeconds(120);
    // No interstitial was loaded on the blocked day: this request only starts the load.
    GameAdsManager::Instance().ShowInterAds("gamestart");
    EXPECT_EQ(Interstitials(), 0);
    // No time has passed since the last request. The ad can show at once only because that request
    // finished the load and did not restart the cool-down.
    GameAdsManager::Instance().ShowInterAds("gamestart");
    EXPECT_EQ(Interstitials(), 1);
}

// The wait doubles with each failure and stops growing at the sixth: 5 failures give 32 seconds, 6
// give 64, and 8 still give 64 rather than 256.
TEST_F(AdRulesTest, FailedLoadsBackOffUpToSixtyFourSeconds) {
    for (int n = 1; n <= 8; ++n)
        EXPECT_EQ(AdsManager::BackoffSeconds(n), n >= 6 ? 64.0f : float(1 << n)) << n;
    // Seven failures are scripted: one for the load at the start and six for the retries after 2,
    // 4, 8, 16, 32 and 64 seconds. The eighth load has no script and succeeds.
    AtLevel(StartUser(), 20);
    for (int i = 0; i < 7; ++i)
        adService.ScriptLoad(AdFormat::Interstitial, false);
    StartAds(); // first load fails
    AdsManager& ads = AdsManager::Instance();
    const float waits[] = {2, 4, 8, 16, 32, 64};
    for (std::size_t i = 0; i < std::size(waits); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(ads.retryAttemptInterstitial, static_cast<int>(i) + 1);
        // A quarter of a second before the wait ends the count must not have moved. The last
        // quarter sets off the retry, which fails and raises it: 1 until 1.75 seconds, then 2 once
        // the 2 seconds are full.
        engine.Seconds(waits[i] - 0.25f);
        EXPECT_EQ(ads.retryAttemptInterstitial, static_cast<int>(i) + 1);
        engine.Seconds(0.25f);
    }
    EXPECT_EQ(ads.retryAttemptInterstitial, 7);
    engine.Seconds(64.0f); // the eighth load succeeds
    // A load that succeeds clears the count, so the next failure would wait 2 seconds again and
    // not 64.
    EXPECT_EQ(ads.retryAttemptInterstitial, 0);
    EXPECT_TRUE(adService.IsReady(AdFormat::Interstitial, ads.interstitialAdUnitId));
}

// Small amounts are added up until they pass 0.01. Two callbacks of 0.004 make 0.008 and send
// nothing; the third makes 0.012 and sends the event.
TEST_F(AdRulesTest, RevenueIsReportedOncePastOneCent) {
    UserProxy& user = StartUser();
    engine::ScopedLogCapture capture;
    for (int i = 0; i < 2; ++i)
        GameAdsManager::Instance().OnTaichiAdRevenueCallback(0.004);
    EXPECT_FALSE(capture.Contains("Total_Ads_Revenue_001"));
    GameAdsManager::Instance().OnTaichiAdRevenueCallback(0.004);
    // The text searched for ends at 0.01, so it also matches a sum that floating point leaves a
    // hair above or below 0.012.
    EXPECT_TRUE(capture.Contains("analytics Total_Ads_Revenue_001 {\"value\":0.01"));
    EXPECT_TRUE(capture.Contains("\"currency\":\"USD\"}"));
    // The pending sum falls to zero and keeps no remainder of 0.002, while the lifetime total
    // keeps the full 0.012.
    EXPECT_FLOAT_EQ(user.TaichiAdsRevenue(), 0.0f);
    EXPECT_NEAR(user.GetUserData().totalRevenue, 0.012, 1e-9);
}

TEST_F(AdRulesTest, EveryPaidImpressionReachesTheAttributionServiceWithItsPlacement) {
    // Declared first, so that the recording attribution service is in place before the ads start
    // and stays until the test ends.
    ScopedRecordingPlatform platform;
    UserProxy& user = AtLevel(StartUser(), 20);
    user.SetCanInterAdsShow(true);
    StartAds();
    adService.SetRevenue(0.02);
    AdsManager& ads = AdsManager::Instance();
    // Each format needs its own preparation before it can show, so a case carries a function and
    // not just a placement.
    struct Case {
        const char* placement;
        std::function<void()> show;
        std::string unit;
    };
    // The unit ids are copied after StartAds, because starting up can replace the default ids with
    // those of the tables or of a low-memory device.
    const Case cases[] = {
        {"free_coins", [] { ASSERT_TRUE(GameAdsManager::Instance().ShowRvAds("free_coins", nullptr)); },
         ads.rewardedAdUnitId},
        {"gamelose",
         [&] {
             GameAdsManager::Instance().ShowInterAds("gamestart"); // starts the cool-down
             // Exactly the current cool-down, so the second request is the first one that may
             // show.
             clock->AdvanceSeconds(GameAdsManager::Instance().GetInterAdsCd());
             GameAdsManager::Instance().ShowInterAds("gamelose");
         },
         ads.interstitialAdUnitId},
        {"bottom_banner",
         [&] {
             // This screen is tall enough for a banner on a phone; at 1080 by 1728 none would
             // appear and no revenue would be recorded.
             engine.GetScreen().SetResolution(1080, 1920);
             ASSERT_TRUE(GameAdsManager::Instance().ShowBanner());
         },
         ads.bannerAdUnitId},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.placement);
        // Emptied before each show, so that entry 0 below belongs to this case. The size check
        // also guards that index.
        platform.attribution.adRevenues.clear();
        c.show();
        ASSERT_EQ(platform.attribution.adRevenues.size(), 1u);
        const platform::AttributionAdRevenue& paid = platform.attribution.adRevenues[0];
        EXPECT_DOUBLE_EQ(paid.revenue, 0.02);
        EXPECT_EQ(paid.currency, "USD");
        EXPECT_EQ(paid.network, "Sandbox");
        EXPECT_EQ(paid.adUnit, c.unit);
        EXPECT_EQ(paid.placement, c.placement);
        EXPECT_FALSE(paid.source.empty());
    }
}

TEST_F(AdRulesTest, RewardedVideoButtonsAreGreyWhileNoVideoIsReady) {
    GameAdsManager::Instance().Reset();
    engine::GameObject& button = engine::GameObject::Create("btnRv");
    button.AddComponent<engine::Image>();
    engine::GameObject& icon = button.CreateChild("rvIcon");
    icon.AddComponent<engine::Image>();
    // The test adds no UIEffect by hand; it expects one on both the button and its icon once On
    // has run.
    RvButtonState::On(button);
    const auto grey = [&] {
        return std::vector<bool>{button.GetComponent<engine::UIEffect>()->IsGrayscale(),
                                 icon.GetComponent<engine::UIEffect>()->IsGrayscale()};
    };
    EXPECT_EQ(grey(), (std::vector<bool>{true, true})) << "no video loaded yet";

    AtLevel(StartUser(), 20);
    StartAds();
    ASSERT_TRUE(GameAdsManager::Instance().RvAdReady());
    // Nothing touches the button between the two checks. The news of the loaded video has to reach
    // it and its icon by itself.
    EXPECT_EQ(grey(), (std::vector<bool>{false, false}));

    // Hidden, it stops following; shown again, it takes the current state.
    button.SetActive(false);
    adService.ScriptLoad(AdFormat::Rewarded, false); // the reload after the show fails
    ASSERT_TRUE(GameAdsManager::Instance().ShowRvAds("free_coins", nullptr));
    ASSERT_FALSE(GameAdsManager::Instance().RvAdReady());
    // No video is ready any more, yet the hidden button keeps its old colour; it catches up only
    // when it is made active.
    EXPECT_EQ(grey(), (std::vector<bool>{false, false}));
    button.SetActive(true);
    EXPECT_EQ(grey(), (std::vector<bool>{true, true}));

    // A button that asks for a video only in some modes stands in colour in the others.
    RvButtonState::Follow(button, false);
    EXPECT_EQ(grey(), (std::vector<bool>{false, false}));
    RvButtonState::Follow(button, true);
    EXPECT_EQ(grey(), (std::vector<bool>{true, true}));
    // The button belongs to no window, so the test removes it itself.
    button.DestroyImmediate();
}

TEST_F(AdRulesTest, ATicketIsSpentInsteadOfAnAd) {
    UserProxy& user = AtLevel(StartUser(), 20);
    StartAds();
    // Item 6 is the one RvTicketItemNum counts. A video is ready as well, so the test shows that
    // the ticket goes first.
    user.UpdateItemCount(6, 1);
    int done = 0;
    EXPECT_TRUE(GameAdsManager::Instance().ShowRvAds("gamelose", [&] { ++done; }));
    // The callback has already run when ShowRvAds returns; no engine time is needed.
    EXPECT_EQ(done, 1);
    EXPECT_EQ(user.RvTicketItemNum(), 0);
    // A ticket counts as a watched video neither in the total nor for the day, but the
    // notification of the position still goes out, so its listeners react as they would after a
    // video.
    EXPECT_EQ(user.RvAdWatched(), 0);
    EXPECT_EQ(user.RvTodayWatched(), 0);
    EXPECT_EQ(adService.ShownCount(AdFormat::Rewarded), 0);
    EXPECT_EQ(Sent("revive.rv.ads").size(), 1u);
}

TEST_F(AdRulesTest, CompletedAdsSendTheirPositionsNotificationBeforeTheCallback) {
    // The field counted tells whether the position also raises RvTodayWatchedControl. Two
    // positions do not, while a position the manager has no notification for still does.
    struct Case {
        const char* position;
        const char* notification; // null: none
        bool counted;
    };
    const Case cases[] = {
        {"gamelose", "revive.rv.ads", true},
        {"dailybonus", "just.receove.by.chap.reward", true},
        {"DT_passDate", "watch.rv.complete.to.caledar", true},
        {"luckyspin", "free.spin.rv", true},
        {"every_day_rv", "rv_completed_everyday", true},
        {"prefab_power_info", "rv_completed_power", true},
        {"prefab_win_game_rv", "rv_completed_win_spin", true},
        {"prefab_chest_rv_extra", "give.reward.extra.rv", true},
        {"prefab_window_lose", nullptr, false},
        {"PlayDailyChallenge", nullptr, false},
        {"somewhere_else", nullptr, true},
    };
    UserProxy& user = AtLevel(StartUser(), 20);
    StartAds();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.position);
        int watched = user.RvTodayWatched();
        int control = user.RvTodayWatchedControl();
        std::size_t before = c.notification ? Sent(c.notification).size() : 0;
        // Filled in from inside the callback. It can equal before + 1 only if the notification was
        // sent first; sent afterwards, it would still equal before.
        std::size_t seenByCallback = 0;
        ASSERT_TRUE(GameAdsManager::Instance().ShowRvAds(
            c.position, [&] { seenByCallback = c.notification ? Sent(c.notification).size() : 0; }));
        EXPECT_EQ(user.RvTodayWatched(), watched + 1);
        EXPECT_EQ(user.RvTodayWatchedControl(), control + (c.counted ? 1 : 0));
        if (c.notification) {
            EXPECT_EQ(seenByCallback, before + 1);
        }
        // The position is cleared after each video, so it cannot leak into the next one.
        EXPECT_EQ(GameAdsManager::Instance().RvPlayPos(), "");
        EXPECT_TRUE(GameAdsManager::Instance().IsRvPlayed());
    }
    EXPECT_EQ(user.RvAdWatched(), static_cast<int>(std::size(cases)));
}

TEST_F(AdRulesTest, FreeCoinVideosPayTheConfiguredCoins) {
    UserProxy& user = AtLevel(StartUser(), 20);
    StartAds();
    // The callback is empty, so the coins come from the manager's own handling of the position.
    // The second video takes the user from 550 to 600, which is 50 coins.
    ASSERT_TRUE(GameAdsManager::Instance().ShowRvAds("shop_get_coins_rv", {}));
    EXPECT_EQ(user.Coins(), 550);
    ASSERT_TRUE(GameAdsManager::Instance().ShowRvAds("free_coins", {}));
    EXPECT_EQ(user.Coins(), 600);
}

TEST_F(AdRulesTest, NoAdReadyToastsAndLogsAtMostEveryThirtySeconds) {
    UserProxy& user = AtLevel(StartUser(), 20);
    // Four failures are enough for the load at the start and one more for each of the three
    // requests below, so no video becomes ready halfway.
    for (int i = 0; i < 4; ++i)
        adService.ScriptLoad(AdFormat::Rewarded, false);
    StartAds();
    engine::ScopedLogCapture capture;
    EXPECT_FALSE(GameAdsManager::Instance().ShowRvAds("gamelose", {}));
    EXPECT_TRUE(Toasted("UI_COMMON_ADFAIL"));
    clock->AdvanceSeconds(10);
    EXPECT_FALSE(GameAdsManager::Instance().ShowRvAds("gamelose", {}));
    clock->AdvanceSeconds(25);
    EXPECT_FALSE(GameAdsManager::Instance().ShowRvAds("gamelose", {}));
    std::size_t logs = 0;
    for (const auto& line : capture.Lines())
        logs += line.text.find("analytics NoAdsLoad_Rv") != std::string::npos;
    // The requests come at 0, 10 and 35 seconds. The first logs, the second falls inside the
    // thirty seconds, and the third is past them: two lines for three refusals.
    EXPECT_EQ(logs, 2u);
    EXPECT_EQ(user.RvAdWatched(), 0);
}

TEST_F(AdRulesTest, DelayedVideoSpendsATicketUpFrontAndUnlocksTouch) {
    UserProxy& user = AtLevel(StartUser(), 20);
    StartAds();
    user.UpdateItemCount(6, 1);
    int done = 0;
    ASSERT_TRUE(GameAdsManager::Instance().ShowRvAdsDelay("gamelose", 0.5f, [&] { ++done; }));
    // The ticket is gone as soon as the call returns, while the callback still waits for the
    // delay. Touch stays locked in between, so the player cannot start something else.
    EXPECT_EQ(user.RvTicketItemNum(), 0);
    EXPECT_TRUE(UIManager::Instance().IsTouchLocked());
    engine.Seconds(0.6f);
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(UIManager::Instance().IsTouchLocked());

    // Without a ticket the ad plays after the delay.
    ASSERT_TRUE(GameAdsManager::Instance().ShowRvAdsDelay("dailybonus", 0.5f, [&] { ++done; }));
    EXPECT_EQ(done, 1);
    engine.Seconds(0.6f);
    EXPECT_EQ(done, 2);
    // One show for two calls: the first was paid with the ticket and played no ad.
    EXPECT_EQ(adService.ShownCount(AdFormat::Rewarded), 1);
    EXPECT_FALSE(UIManager::Instance().IsTouchLocked());
}

TEST_F(AdRulesTest, DelayedVideoCancelledBeforeItPlaysGivesTheTouchBack) {
    AtLevel(StartUser(), 20);
    StartAds();
    int done = 0;
    ASSERT_TRUE(GameAdsManager::Instance().ShowRvAdsDelay("gamelose", 2.0f, [&] { ++done; }));
    EXPECT_TRUE(UIManager::Instance().IsTouchLocked());
    // Reset drops the waiting video and must also release the touch lock, since the step that
    // would have released it never comes.
    GameAdsManager::Instance().Reset();
    EXPECT_FALSE(UIManager::Instance().IsTouchLocked());
    // Runs past the 2 second delay to prove that the callback was dropped and not merely late.
    engine.Seconds(2.5f);
    EXPECT_EQ(done, 0);
}

TEST_F(AdRulesTest, BannerNeedsATallPhoneAndNoRemovedAds) {
    struct Case {
        bool tablet;
        int width, height;
        bool shown;
    };
    // Height over width is 1.6 in the first case and about 1.78 in the second, and only the second
    // shows a banner. The tablet shows one at about 1.33, so the shape limit holds for phones
    // only.
    const Case cases[] = {{false, 1080, 1728, false}, {false, 1080, 1920, true}, {true, 1536, 2048, true}};
    UserProxy& user = AtLevel(StartUser(), 20);
    StartAds();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.height);
        adService.SetDevice(c.tablet, 2.0f, false);
        engine.GetScreen().SetResolution(c.width, c.height);
        // Hidden first, so that a banner left from the case before cannot pass for a new one.
        GameAdsManager::Instance().HideBanner();
        // The result is true even where the screen is too short and nothing appears, so callers
        // cannot read it as "a banner is visible". It turns false once ads are removed.
        EXPECT_TRUE(GameAdsManager::Instance().ShowBanner());
        EXPECT_EQ(adService.IsBannerShown(), c.shown);
    }
    // The last case left a banner on the screen, so this also checks that the purchase takes down
    // one already shown.
    GameAdsManager::Instance().PurchaseRemoveAds();
    EXPECT_FALSE(adService.IsBannerShown());
    EXPECT_FALSE(GameAdsManager::Instance().ShowBanner());
    EXPECT_TRUE(user.GetUserData().hasPurchasedRemoveAds);
}

TEST_F(AdRulesTest, RemoveAdsBoughtEarlierLoadsOnlyRewardedAds) {
    UserProxy& user = AtLevel(StartUser(), 20);
    // Set before StartAds, because the first loads are decided there.
    user.SetHasPurchasedRemoveAds(true);
    StartAds();
    AdsManager& ads = AdsManager::Instance();
    EXPECT_FALSE(adService.IsReady(AdFormat::Interstitial, ads.interstitialAdUnitId));
    EXPECT_TRUE(adService.IsReady(AdFormat::Rewarded, ads.rewardedAdUnitId));
    EXPECT_TRUE(GameAdsManager::Instance().RvAdReady());
    EXPECT_EQ(ads.GetBannerLayout().width, 0.0f); // never created
}

TEST_F(AdRulesTest, BannerRectInUiScalesTheLayout) {
    AtLevel(StartUser(), 20);
    StartAds();
    adService.SetDevice(false, 2.0f, false);
    adService.SetBannerLayout({0, 0, 270, 60});
    engine.GetScreen().SetResolution(1080, 1920);
    engine::Rect rect = GameAdsManager::Instance().GetBannerRectInUI();
    // The position is minus half the screen, 1080 / 2 and 1920 / 2. The size is the layout times
    // the device scale of 2: 270 becomes 540 and 60 becomes 120.
    EXPECT_FLOAT_EQ(rect.x, -540);
    EXPECT_FLOAT_EQ(rect.y, -960);
    EXPECT_FLOAT_EQ(rect.width, 540);
    EXPECT_FLOAT_EQ(rect.height, 120);
    adService.SetBannerLayout({0, 0, 0, 60});
    // A width of 0 makes the whole rect empty, although the height is still 60.
    EXPECT_TRUE(GameAdsManager::Instance().GetBannerRectInUI().IsEmpty());
}

TEST_F(AdRulesTest, UnitIdsAndKeysNeverReachTheCallLog) {
    AtLevel(StartUser(), 20);
    StartAds();
    GameAdsManager::Instance().ShowRvAds("gamelose", {});
    std::ifstream log(engine::SaveFile::DataFolder() / "ad_calls.jsonl");
    std::string all((std::istreambuf_iterator<char>(log)), std::istreambuf_iterator<char>());
    // Proves that the log was written and read. With an empty or unopened file the searches below
    // would pass without testing anything.
    EXPECT_NE(all.find("\"call\":\"Show\""), std::string::npos);
    AdsSettings defaults;
    for (const std::string& secret :
         {defaults.sdkKey, defaults.rewardedAdUnitId, defaults.interstitialAdUnitId})
        EXPECT_EQ(all.find(secret), std::string::npos);
}

} // namespace
} // namespace merrowin::test

namespace merrowin::test {
namespace {

TEST_F(AdRulesTest, ALowMemoryDeviceKeepsItsOwnUnitIdsWhateverTheAdControlRowNames) {
    LoadTables(WithAdControl({{"InterAdsId", "0000aaaa0000aaaa"}, {"RvAdsId", "0000bbbb0000bbbb"}}));
    const AdsSettings defaults;
    for (const bool lowMemory : {true, false}) {
        SCOPED_TRACE(lowMemory ? "below 4 GB" : "ordinary device");
        // Made anew in each pass and before StartAds, so that the memory size is in place when the
        // ads start.
        ScopedRecordingPlatform platform;
        platform.device.memoryMb = lowMemory ? 3072 : 8192;
        // AdsManager outlives the pass, so the default ids are put back before the second device
        // is tried.
        AdsManager::Instance().SetSettings(defaults);
        AtLevel(StartUser(), 20);
        StartAds();
        AdsManager& ads = AdsManager::Instance();
        // Both formats are loaded once more before the ids are checked, so a load that brought the
        // row's ids back on a low-memory device would show here.
        ads.LoadInterstitialAd();
        ads.LoadRewardedAd();
        EXPECT_EQ(ads.isLowerMemory, lowMemory);
        EXPECT_EQ(ads.interstitialAdUnitId,
                  lowMemory ? defaults.lowMemoryInterstitialAdUnitId : std::string("0000aaaa0000aaaa"));
        EXPECT_EQ(ads.rewardedAdUnitId,
                  lowMemory ? defaults.lowMemoryRewardedAdUnitId : std::string("0000bbbb0000bbbb"));
        EXPECT_EQ(ads.bannerAdUnitId, lowMemory ? defaults.lowMemoryBannerAdUnitId : defaults.bannerAdUnitId)
            << "no banner id in the row";
    }
}

TEST_F(AdRulesTest, OnlyTheFirstFullScreenLoadsAskThePreBiddingPartner) {
    AdsSettings settings;
    settings.prebidAppId = "a1b2c3d4-0000-4000-8000-000000000001";
    // Must come before StartAds, which makes the first loads.
    AdsManager::Instance().SetSettings(settings);
    AtLevel(StartUser(), 20);
    StartAds();
    GameAdsManager::Instance().ShowRvAds("gamelose", {}); // reloads after the show
    std::ifstream log(engine::SaveFile::DataFolder() / "ad_calls.jsonl");
    std::map<std::string, int> prebids;
    for (std::string line; std::getline(log, line);) {
        nlohmann::json call = nlohmann::json::parse(line);
        // The log holds one JSON object per line. The format is read only from the pre-bid calls,
        // so other calls need not have one.
        if (call["call"] == "RequestPrebid") ++prebids[call["format"].get<std::string>()];
    }
    EXPECT_EQ(prebids["INTER"], 1);
    EXPECT_EQ(prebids["REWARDED"], 1);
    EXPECT_EQ(prebids["BANNER"], 1);
    // A video must really have been shown, or no second rewarded load would follow and the count
    // of 1 above would prove nothing.
    EXPECT_GE(adService.ShownCount(AdFormat::Rewarded), 1);
}

} // namespace
} // namespace merrowin::test
