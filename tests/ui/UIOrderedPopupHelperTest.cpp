// The ordered pop-up queue over real windows of the window manager, on the manual clock.
#include "ui/framework/UIOrderedPopupHelper.h"

#include "engine/Log.h"
#include "engine/assets/AssetBundleManager.h"
#include "platform/AdService.h"
#include "shell/NotiName.h"
#include "shell/PlayerFixture.h"
#include "shop/AdsManager.h"
#include "shop/GiftRemoveAdsView.h"
#include "shop/ShopView.h"
#include "shop/UIPrivilegeView.h"
#include "ui/ShippedAssets.h"
#include "ui/UIWindowFixture.h"
#include "ui/framework/LockViews.h"
#include "ui/framework/UIManager.h"
#include "ui/level/GameViewPorvantaUI.h"
#include "ui/level/GameWinPorvantaUI.h"
#include "ui/level/GuideManager.h"

#include <gtest/gtest.h>

using namespace merrowin;
using namespace merrowin::test;

namespace {

// RATE and RATE_LATE are two ids for one window, which the queue has to treat as one. The ids must
// match those in the registry, as the triggers and table rows are looked up by them.
constexpr int32_t GIFT = 10101, PRIVILEGE = 12001, LOCK = 10901, RATE = 10301, RATE_LATE = 10302;
const std::string HOME = "Vantorel.UI.HomePageUI";
const std::string GIFT_VIEW = "Vantorel.UI.GiftRemoveAdsView";
const std::string PRIVILEGE_VIEW = "Vantorel.UI.UIPrivilegeView";

// Makes one popups_control row. The id picks the screen change: row 1 serves the first home page,
// row 2 the return from the shop. The must ids show first and are not counted; the normal ids
// count towards the cap. For example, cap 1 with normal GIFT, PRIVILEGE and must LOCK shows LOCK,
// then GIFT, and drops PRIVILEGE.
nlohmann::json Row(int id, int cap, std::vector<int> normal, std::vector<int> must) {
    return {{"Id", id}, {"Controlnum", cap}, {"Popupcontrol", normal}, {"PopupcontrolNeed", must}};
}

// Gives each test a started user, a home page that can open and a queue whose triggers record
// their ids. Tests change the tables, load them through SetRows, open the home page and then start
// the series.
class PopupQueueTest : public ShippedAssets, public PlayerFixture {
protected:
    PopupQueueTest() {
        RegisterTestWindows();
        engine.GetPrefabs().Register(TestPath("HomePageUI"), [](engine::GameObject&) {});
        engine.GetPrefabs().Register(TestPath("MainBgView"), [](engine::GameObject&) {});
        tables = BaseTables();
        tables["popups_id"] = nlohmann::json::array();
        // GIFT has to stay first, since the cool-down test changes row 0 of this table. A
        // cool-down of -1 means none, so by default a pop-up can show again at once.
        for (int id : {GIFT, PRIVILEGE, LOCK, RATE, RATE_LATE, 10001})
            tables["popups_id"].push_back({{"Id", id}, {"Resource", ""}, {"Cooldown", -1}});
        SetRows({Row(1, 3, {GIFT, PRIVILEGE, LOCK}, {})});
        StartUser();
        helper().Init();
        // The features are not built: these triggers stand in, opening the window of their id.
        for (const auto& [id, name] : std::vector<std::pair<int32_t, std::string>>{
                 {GIFT, GIFT_VIEW}, {PRIVILEGE, PRIVILEGE_VIEW}, {LOCK, "Vantorel.UI.LockKeyChallengeView"}})
            helper().ReplaceTrigger(id, [this, id = id, name = name] {
                triggered.push_back(id);
                return UIManager::Instance().OpenUIWindow(name, false, false) != nullptr;
            });
        // These answer true without opening a window, so the queue takes the rate prompt as
        // showing. No window close will follow, and a test has to report it by hand.
        for (int32_t id : {RATE, RATE_LATE})
            helper().ReplaceTrigger(id, [this, id] {
                triggered.push_back(id);
                return true;
            });
        GuideManager::Instance().mGuiding = false;
    }
    // The guide is a singleton, so a tutorial flag left on by one test would keep the queue from
    // starting in the next.
    ~PopupQueueTest() override { GuideManager::Instance().mGuiding = false; }

    // Replaces all the rows and reloads every table. Edits made directly to other tables, such as
    // popups_id, take effect only through this call, so they have to come first.
    void SetRows(const std::vector<nlohmann::json>& rows) {
        tables["popups_control"] = rows;
        LoadTables(tables);
    }
    static UIOrderedPopupHelper& helper() { return UIOrderedPopupHelper::Instance(); }
    static UIManager& ui() { return UIManager::Instance(); }
    // The first home page after start-up, its opening recorded.
    void OpenHome() {
        // The two frames are needed: the queue learns of an opened window a little after the open,
        // and the screen change is worked out from what it has recorded.
        ui().OpenUIWindow(HOME, false, false);
        engine.Frames(2);
    }
    void Close(const std::string& name) { ui().CloseUIWindow(std::string_view(name), false); }

    nlohmann::json tables;
    std::vector<int32_t> triggered;
};

TEST_F(PopupQueueTest, TheRegistryHasTheFiftyEightIdsWithTheirWindows) {
    UIOrderedPopupHelper::Instance().Init();
    const auto& names = helper().WindowNames();
    EXPECT_EQ(names.size(), 58u);
    EXPECT_EQ(names.at(10001), "Vantorel.UI.DayLoginView");
    EXPECT_EQ(names.at(40204), "Vantorel.UI.UIBalloonRaceView") << "held until the race window closes";
    EXPECT_EQ(names.at(10703), "Vantorel.UI.DecorateUIView");
    EXPECT_EQ(names.at(12002), "Vantorel.UI.ChapRewardUI");
    for (const auto& [id, name] : names)
        EXPECT_TRUE(helper().HasTrigger(id)) << id;
}

TEST_F(PopupQueueTest, FeaturesThatAreNotBuiltAnswerNotToShow) {
    // The real triggers: every proxy says "not due" (or is absent); nothing opens. The privilege and
    // the daily login, which are built, are locked below level 30 here.
    tables["unlock"].push_back(
        {{"Id", "zelko_vip"}, {"UnlockType", 1}, {"UnlockValue", 30}, {"ShowValue", 30}});
    tables["unlock"].push_back(
        {{"Id", "daily_bonus"}, {"UnlockType", 1}, {"UnlockValue", 30}, {"ShowValue", 30}});
    helper().Init();
    tables["popups_id"] = nlohmann::json::array();
    std::vector<int> all;
    for (const auto& [id, name] : helper().WindowNames()) {
        all.push_back(id);
        tables["popups_id"].push_back({{"Id", id}, {"Resource", ""}, {"Cooldown", -1}});
    }
    // The cap of 100 is above the number of registered ids, so it cannot be the reason that
    // nothing shows.
    SetRows({Row(1, 100, all, {})});
    OpenHome();
    // Counted after the home page is open, so an equal number later means that no pop-up was
    // added.
    const int opened = ui().GetOpenedUIs();
    helper().StartProcessPopups(0);
    EXPECT_EQ(helper().Translation, UITranslation::Loading2Home);
    EXPECT_EQ(helper().ShowingPopup(), "");
    EXPECT_TRUE(helper().Queue().empty());
    EXPECT_EQ(ui().GetOpenedUIs(), opened);
}

TEST_F(PopupQueueTest, TheFirstHomePageShowsTheRowOneByOneUpToTheCap) {
    SetRows({Row(1, 2, {GIFT, PRIVILEGE, LOCK}, {})});
    OpenHome();
    helper().StartProcessPopups(0);
    EXPECT_EQ(helper().Translation, UITranslation::Loading2Home);
    EXPECT_EQ(triggered, std::vector<int32_t>{GIFT});
    EXPECT_EQ(helper().ShowingPopup(), GIFT_VIEW);
    // The next pop-up is started from inside this close; no frame passes before the check. The
    // count is then 2, equal to the cap, so closing the second one empties the queue with LOCK
    // unshown.
    Close(GIFT_VIEW);
    EXPECT_EQ(triggered, (std::vector<int32_t>{GIFT, PRIVILEGE}));
    Close(PRIVILEGE_VIEW);
    EXPECT_EQ(triggered.size(), 2u) << "the cap of two dropped the rest";
    EXPECT_TRUE(helper().Queue().empty());
}

// An interstitial shown on the way home stays on top: the series waits for it to close.
TEST_F(PopupQueueTest, NoPopupOpensOverAPlayingAdAndTheSeriesGoesOnAfterIt) {
    platform::AdService& service = platform::AdService::Instance();
    AdsManager& ads = AdsManager::Instance();
    std::function<void(platform::AdScreenResult)> close;
    service.SetScreen([&](const platform::AdInfo&, std::function<void(platform::AdScreenResult)> done) {
        close = std::move(done);
    });
    ads.InitInterstitialAds();
    service.Load(platform::AdFormat::Interstitial, ads.interstitialAdUnitId);
    ads.ShowInterstitialAd();
    ASSERT_TRUE(ads.IsPlayingAd());
    OpenHome();
    helper().StartProcessPopups(0);
    // Several frames show that the series is put off rather than started late over the ad. It is
    // not lost either: two frames after the ad closes, the first id is triggered.
    engine.Frames(5);
    EXPECT_TRUE(triggered.empty()) << "asked while the ad plays";
    EXPECT_EQ(ui().GetUI(GIFT_VIEW), nullptr);
    ASSERT_TRUE(close);
    close(platform::AdScreenResult::Watched);
    EXPECT_FALSE(ads.IsPlayingAd());
    engine.Frames(2);
    EXPECT_EQ(triggered, std::vector<int32_t>{GIFT});
    EXPECT_EQ(helper().ShowingPopup(), GIFT_VIEW);
    Close(GIFT_VIEW);
    // The screen handler refers to the local variable above, and both objects are singletons, so
    // they are reset before the test ends.
    service.Reset();
    ads.Reset();
}

// Held (the window gallery), the queue opens nothing over the window shown, whatever is due.
TEST_F(PopupQueueTest, AHeldQueueOpensNothing) {
    helper().SetHeld(true);
    OpenHome();
    helper().StartProcessPopups(0);
    engine.Frames(3);
    EXPECT_TRUE(triggered.empty());
    EXPECT_EQ(helper().ShowingPopup(), "");
    // The queue is a singleton; without this release it would stay held for whatever uses it next.
    helper().SetHeld(false);
}

TEST_F(PopupQueueTest, ACapOfZeroStillShowsTheFirstAndDropsTheRestOnItsClose) {
    // The cap is weighed when a pop-up closes, not before the first one opens: GIFT shows under a
    // cap of 0, and its close then drops PRIVILEGE.
    SetRows({Row(1, 0, {GIFT, PRIVILEGE}, {})});
    OpenHome();
    helper().StartProcessPopups(0);
    EXPECT_EQ(triggered, std::vector<int32_t>{GIFT});
    Close(GIFT_VIEW);
    EXPECT_EQ(triggered, std::vector<int32_t>{GIFT});
    EXPECT_FALSE(helper().IsHavePopupUI());
}

TEST_F(PopupQueueTest, MustIdsDoNotCountButTheCapDropsThemToo) {
    SetRows({Row(1, 1, {GIFT, PRIVILEGE}, {LOCK})});
    OpenHome();
    helper().StartProcessPopups(0);
    // Traced with cap 1: LOCK shows and the count stays 0, so its close lets GIFT through. GIFT
    // raises the count to 1, and its close drops PRIVILEGE.
    EXPECT_EQ(triggered, std::vector<int32_t>{LOCK});
    EXPECT_EQ(helper().ShownCount(), 0);
    Close("Vantorel.UI.LockKeyChallengeView");
    EXPECT_EQ(triggered, (std::vector<int32_t>{LOCK, GIFT}));
    EXPECT_EQ(helper().ShownCount(), 1);
    Close(GIFT_VIEW);
    EXPECT_EQ(triggered.size(), 2u);
}

TEST_F(PopupQueueTest, TwoIdsOfOneWindowShowAtMostOnce) {
    SetRows({Row(1, 3, {RATE, RATE_LATE, GIFT}, {})});
    OpenHome();
    helper().StartProcessPopups(0);
    EXPECT_EQ(triggered, std::vector<int32_t>{RATE});
    // The second id leaves the queue as soon as the first is shown, not when its turn comes.
    EXPECT_EQ(helper().Queue(), std::vector<int32_t>{GIFT}) << "10302 stands for the same window";
    helper().CloseUITriggerNextPopup("Vantorel.UI.RateUsView");
    EXPECT_TRUE(helper().ShowingPopup().empty());
    helper().FindNextPopup();
    EXPECT_EQ(triggered, (std::vector<int32_t>{RATE, GIFT}));
}

TEST_F(PopupQueueTest, TheRatePromptOpensAtLevelFiveOrAboveTwentyUntilAnUpVote) {
    helper().Init(); // the real triggers
    SetRows({Row(1, 3, {RATE, RATE_LATE}, {})});
    const std::string rateView = "Vantorel.UI.RateUsView";
    // The cases sit on the edges of the rule: 5 opens while 4 and 6 do not, 20 does not while 21
    // does, and an up-vote stops both levels that would otherwise open.
    const struct {
        int32_t level;
        bool upVoted, opens;
    } cases[] = {{4, false, false}, {5, false, true},  {6, false, false}, {20, false, false},
                 {21, false, true}, {40, false, true}, {5, true, false},  {21, true, false}};
    OpenHome();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        UserProxy::Instance()->SetCurLevel(c.level);
        UserProxy::Instance()->SetPopRate(c.upVoted);
        // Loads the queue again from the row, because the round before has used it up;
        // FindNextPopup then asks the real trigger with the new level and vote.
        helper().UITranslated();
        helper().FindNextPopup();
        EXPECT_EQ(ui().GetUI(rateView) != nullptr, c.opens);
        EXPECT_EQ(helper().ShowingPopup(), c.opens ? rateView : "");
        // Leaves no prompt open for the next case, whose check would otherwise find the old
        // window.
        Close(rateView);
    }
}

TEST_F(PopupQueueTest, TheCoolDownCountsFromTheShowing) {
    // Set before SetRows, which is what carries the change into the loaded tables.
    tables["popups_id"][0]["Cooldown"] = 100; // GIFT
    SetRows({Row(1, 3, {GIFT}, {})});
    OpenHome();
    helper().StartProcessPopups(0);
    ASSERT_EQ(triggered, std::vector<int32_t>{GIFT});
    Close(GIFT_VIEW);
    const auto series = [&] {
        helper().UITranslated();
        helper().FindNextPopup();
    };
    // With the showing at S and a cool-down of 100, S + 99 is still too early and S + 100 is due.
    // The close does not restart the count.
    clock->AdvanceSeconds(99);
    series();
    EXPECT_EQ(triggered.size(), 1u) << "still cooling down at S + C - 1";
    clock->AdvanceSeconds(1);
    series();
    EXPECT_EQ(triggered.size(), 2u) << "due again from S + C";
    // The second showing has to overwrite the stamp of the first. The clock has not moved since,
    // so the stamp equals the current time.
    const PopupIdInfo* info = UserProxy::Instance()->GetUserData().popupInfoList.GetPopupIdInfo(GIFT);
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->stamp, TimeTool::GetCurTimeStamp());
}

TEST_F(PopupQueueTest, NothingStartsWhileATutorialStepShows) {
    OpenHome();
    // Set after the home page has opened, so the tutorial flag is the only thing that keeps the
    // series from starting.
    GuideManager::Instance().mGuiding = true;
    helper().StartProcessPopups(0);
    EXPECT_TRUE(triggered.empty());
    EXPECT_FALSE(helper().IsHavePopupUI()) << "no queue was loaded either";
}

TEST_F(PopupQueueTest, TheShopClosingOverTheHomePageStartsASeriesTwoFramesLater) {
    // Row 1 is empty, so the home page's own series shows nothing and GIFT can only have come from
    // row 2, the return from the shop.
    SetRows({Row(1, 0, {}, {}), Row(2, 1, {GIFT}, {})});
    OpenHome();
    helper().StartProcessPopups(0);
    ui().OpenUIWindow<ShopView>({}, false);
    engine.Frames(2);
    Close("Vantorel.UI.ShopView");
    EXPECT_TRUE(triggered.empty()) << "not inside the shop's own close";
    // The start is put off by two frames: after the first nothing may have run yet, and the second
    // triggers the series without any call from the test.
    engine.Frame();
    EXPECT_TRUE(triggered.empty());
    engine.Frame();
    EXPECT_EQ(triggered, std::vector<int32_t>{GIFT});
    EXPECT_EQ(helper().Translation, UITranslation::Shop2Home);
}

TEST_F(PopupQueueTest, TheDailyChallengeClosingOverTheHomePageLoadsRowSix) {
    // The empty row 1 rules out the first home page as the source, so PRIVILEGE proves that row 6
    // was read.
    SetRows({Row(1, 0, {}, {}), Row(6, 1, {PRIVILEGE}, {})});
    OpenHome();
    // The challenge screen is not built: its closing is told to the queue as the window manager would.
    helper().OnWindowClosing(UIOrderedPopupHelper::DAILY_CHALLENGE, UIType::Normal);
    EXPECT_EQ(helper().GetTranslation(), UITranslation::DailyChallenge2Home);
    helper().StartProcessPopups(0);
    EXPECT_EQ(triggered, std::vector<int32_t>{PRIVILEGE}) << "row 6, the row of Shop2Game";
}

TEST_F(PopupQueueTest, ScreenChangesFollowTheRules) {
    // Before any page has opened there is nothing to compare, so the change is None.
    EXPECT_EQ(helper().GetTranslation(), UITranslation::None);
    OpenHome();
    EXPECT_EQ(helper().GetTranslation(), UITranslation::Loading2Home);
    // Into a level and back.
    ui().OpenUIWindow<GameViewPorvantaUI>({}, false);
    // The level is opened before the home page closes, and the frames then let the queue record it
    // as the current page.
    Close(HOME);
    engine.Frames(2);
    Close("Vantorel.UI.GameViewPorvantaUI");
    EXPECT_EQ(helper().ClosedLast(), "Vantorel.UI.GameViewPorvantaUI");
    ui().OpenUIWindow<GameWinPorvantaUI>({}, false);
    engine.Frames(2);
    EXPECT_EQ(helper().GetTranslation(), UITranslation::Game2Win);
    Close("Vantorel.UI.GameWinPorvantaUI");
    ui().OpenUIWindow(HOME, false, false);
    engine.Frames(2);
    EXPECT_EQ(helper().GetTranslation(), UITranslation::Win2Home);
    // A pop-up that finished opening becomes the current window: the same page later changes nothing.
    ui().OpenUIWindow(GIFT_VIEW, false, false);
    engine.Frames(2);
    EXPECT_EQ(helper().OpenedCurrent(), GIFT_VIEW);
    EXPECT_EQ(helper().GetTranslation(), UITranslation::None);
    Close(GIFT_VIEW);
    ui().OpenUIWindow<ShopView>({}, false);
    // No frame runs between the shop's open and its close; the page still open beneath decides the
    // result. Here that is the home page, and further down, with a level beneath, the same close
    // gives Shop2Game.
    Close("Vantorel.UI.ShopView");
    EXPECT_EQ(helper().GetTranslation(), UITranslation::Shop2Home);
    Close(HOME);
    ui().OpenUIWindow<GameViewPorvantaUI>({}, false);
    ui().OpenUIWindow<ShopView>({}, false);
    Close("Vantorel.UI.ShopView");
    EXPECT_EQ(helper().GetTranslation(), UITranslation::Shop2Game);
    // The value doubles as the id of the popups_control row, so renumbering the enum would make
    // the queue load other rows.
    EXPECT_EQ(static_cast<int>(UITranslation::DailyChallenge2Home), 6);
}

TEST_F(PopupQueueTest, ANoneChangeKeepsTheEarlierSeries) {
    SetRows({Row(1, 3, {GIFT, PRIVILEGE}, {})});
    OpenHome();
    helper().StartProcessPopups(0);
    ui().OpenUIWindow(GIFT_VIEW, false, false); // already open: the pop-up finishes opening
    engine.Frames(2);
    // A second window keeps the close from trying the next pop-up.
    ui().OpenUIWindow<UpperU>({}, false);
    // The home page and the Upper window are both still open after this, which is why the close
    // does not go on to PRIVILEGE.
    Close(GIFT_VIEW);
    EXPECT_EQ(triggered, std::vector<int32_t>{GIFT}) << "two windows stay open";
    ui().CloseUIWindow<UpperU>(false);
    // Starting on a None change loads no row. The queue left from the first series still holds
    // PRIVILEGE, and that is what shows.
    helper().StartProcessPopups(0);
    EXPECT_EQ(helper().Translation, UITranslation::None);
    EXPECT_EQ(triggered, (std::vector<int32_t>{GIFT, PRIVILEGE})) << "the earlier series goes on";
}

TEST_F(PopupQueueTest, RowsThatAreMissingOrEmptyAreReported) {
    engine::ScopedLogCapture log;
    SetRows({Row(1, 3, {}, {})});
    OpenHome();
    helper().StartProcessPopups(0);
    EXPECT_TRUE(log.Contains("popups_control row 1 lists no pop-up ids"));
    EXPECT_TRUE(triggered.empty());
    // With no rows at all, the screen change is still the first home page, so row 1 is asked for
    // again and reported as missing rather than empty.
    SetRows({});
    helper().UITranslated();
    EXPECT_TRUE(log.Contains("popups_control has no row 1"));
    // An id without its pop-up row is skipped.
    tables["popups_id"] = nlohmann::json::array();
    SetRows({Row(1, 3, {GIFT}, {})});
    helper().StartProcessPopups(0);
    EXPECT_TRUE(triggered.empty());
}

TEST(PopupInfoList, CoolDownsAndStamps) {
    PopupInfoList list;
    EXPECT_FALSE(list.IsInCooldown(5, 100)) << "never shown";
    // Shown 10 seconds ago: within a cool-down of 100 it is still waiting, while one of exactly 10
    // has just run out, so the limit itself already counts as due.
    list.popupIdInfos.push_back({5, TimeTool::GetCurTimeStamp() - 10});
    EXPECT_TRUE(list.IsInCooldown(5, 100));
    EXPECT_FALSE(list.IsInCooldown(5, 10));
    EXPECT_FALSE(list.IsInCooldown(5, -1)) << "no cool-down";
}

} // namespace
