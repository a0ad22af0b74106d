/*
 * Each test plays a short run against the ledger by moving holdings and counters by hand, sending
 * events and notifications, and then asking for a check. The ledger reads the fixture's fields
 * through callbacks and sees each event on its way to the recording service, so its running
 * balance can be compared with what is held. BeforePress opens a press and names it, while
 * AfterPress or Finish checks it and throws LedgerError, which Failure turns into text. SetUp has
 * already opened a first press, so a test may change holdings and check at once. The last test
 * leaves the ledger out and counts requests at the sandbox store.
 */
#include "../../app/merrowin/harness/Ledger.h"

#include "platform/StoreService.h"
#include "shell/Commands.h"
#include "shell/NotiName.h"
#include "support/RecordingPlatform.h"

#include <algorithm>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <map>
#include <optional>
#include <string>

using namespace merrowin;
using ::testing::HasSubstr;

namespace {

using Parameters = std::vector<platform::AnalyticsParameter>;

// The double rewards: an item whose grant is minutes of its effect.
constexpr std::int32_t DOUBLE_REWARDS = 22;

// A player's holdings, a store counter and a window list the test moves by hand; the game's events
// go through the platform's analytics service, in front of which the ledger stands.
class LedgerTest : public ::testing::Test {
protected:
    // Item id to count. Id 1 is the coins; ids 2 to 5 are the boosters that tool events report as
    // res_undo, res_carcolor, res_queueshuffle and res_vip. A test starts with 100 coins and one
    // of item 2.
    std::map<std::int32_t, std::int32_t> held{{1, 100}, {2, 1}};
    std::uint64_t storeRequests = 0;
    std::string windows = "GameViewPorvantaUI";
    // Item id to count of what completing a level grants without an event. Empty unless a test
    // fills it, so by default a level allows no unlogged change.
    std::map<std::int32_t, std::int32_t> levelReward;
    // Declared before the ledger, so the service behind it outlives it.
    test::ScopedRecordingPlatform platform;
    // Optional so that a test can end one ledger and build another, with other sources if it
    // likes, inside a single test body.
    std::optional<app::Ledger> ledger;

    // The callbacks capture the fixture and read its fields at each call, so a later change to a
    // field is what the ledger sees at its next look.
    void SetUp() override {
        app::LedgerSources sources;
        // An id that was never held is inserted with 0, so the ledger gets a count for whatever
        // item it asks about.
        sources.count = [this](std::int32_t id) { return held[id]; };
        sources.storeRequests = [this] { return storeRequests; };
        sources.openWindows = [this] { return windows; };
        sources.eventsFlowing = [] { return true; };
        sources.levelRewardItems = [this] { return levelReward; };
        sources.grantsTime = [](std::int32_t id) { return id == DOUBLE_REWARDS; };
        ledger.emplace(std::move(sources));
        // The first check starts the balance from what the player holds.
        ledger->BeforePress("tap file line 1: vehicle 3");
    }
    // Also called by hand where a test builds a second ledger. Resetting an empty optional does
    // nothing, so the framework's own call afterwards does no harm.
    void TearDown() override { ledger.reset(); }

    // Looks the service up at each call instead of keeping a reference, so the event goes through
    // whatever stands in front at that moment, which is the ledger while one is alive.
    static void Send(const std::string& name, Parameters parameters = {}) {
        platform::Platform::Analytics().LogEvent(name, parameters);
    }
    // The holding changes first, because res_count must be the balance after the grant: from 100,
    // a grant of 20 logs get_count 20 and res_count 120.
    void GetCoins(std::int64_t count) {
        held[1] += static_cast<std::int32_t>(count);
        Send("GetCoins", {{"get_count", count}, {"pos", std::string("level_win")}, {"res_count", std::int64_t{held[1]}}});
    }
    // Takes the coins before logging, for the same reason: 30 spent from 100 logs use_count 30 and
    // res_count 70. Nothing stops the balance from going below zero, so the caller must spend no
    // more than is held.
    void UseCoins(std::int64_t count) {
        held[1] -= static_cast<std::int32_t>(count);
        Send("UseCoins", {{"use_count", count}, {"pos", std::string("prefab_game_view_ui")},
                          {"res_count", std::int64_t{held[1]}}, {"tool_id", std::int64_t{4}}});
    }
    // The mode decides which ending is expected: a won level of mode 1, 2 or 4 owes a "WinGame",
    // one of mode 3 does not.
    void StartLevel(std::int64_t mode = 1) { Send("StartNewGame", {{"level_id", std::int64_t{20}}, {"mode", mode}}); }
    // A win in full: the completion notification, the logged coin reward and the "WinGame" that
    // answers the notification. Leaving out either the first or the last makes the level's check
    // fail.
    void WinLevel() {
        ledger->OnNotification(Commands::LEVEL_COMPLETED);
        GetCoins(20);
        Send("WinGame", {{"mode", std::int64_t{1}}});
    }

    // The message of the check that fails, or "" when it passes.
    std::string Failure(const std::function<void()>& check) {
        // Only LedgerError counts as a failed check; another exception leaves this method and
        // fails the test itself.
        try {
            check();
        } catch (const app::LedgerError& error) {
            return error.what();
        }
        return {};
    }
};

// Coins go from 100 to 70 with the shuffle and to 90 with the reward, each step logged. The last
// press has no AfterPress of its own, so Finish has to check it along with the level.
TEST_F(LedgerTest, APlayedLevelWithItsRewardLoggedPasses) {
    StartLevel();
    ledger->AfterPress();
    ledger->BeforePress("tap file line 2: shuffle");
    UseCoins(30);
    ledger->AfterPress();
    ledger->BeforePress("tap file line 3: vehicle 5");
    WinLevel();
    EXPECT_EQ(Failure([&] { ledger->Finish(); }), "");
    EXPECT_EQ(platform.analytics.Names(),
              (std::vector<std::string>{"StartNewGame", "UseCoins", "GetCoins", "WinGame"}))
        << "every event still reaches the service behind the ledger";
}

// The window list changes between the press and its check, and the message must show the list as
// it stands at the check. The counter's rise from 0 to 4 is what breaks the limit of 1.
TEST_F(LedgerTest, TwoStoreRequestsForOnePressFailNamingThePressAndTheWindows) {
    ledger->BeforePress("tap file line 8: ui bundle_2/btnPurchase");
    storeRequests += 4;
    windows = "GameViewPorvantaUI, GameLoseUI";
    const std::string message = Failure([&] { ledger->AfterPress(); });
    EXPECT_THAT(message, HasSubstr("tap file line 8: ui bundle_2/btnPurchase"));
    EXPECT_THAT(message, HasSubstr("4 store purchase requests for one press (expected at most 1)"));
    EXPECT_THAT(message, HasSubstr("open windows: GameViewPorvantaUI, GameLoseUI"));
}

// The counter runs on from 0 to 1 to 2 and is not set back between presses, so the ledger has to
// measure each press from the count at its start. Comparing the total with 1 would fail the second
// press.
TEST_F(LedgerTest, OneStoreRequestAPressPasses) {
    ledger->BeforePress("ui bundle_2/btnPurchase");
    ++storeRequests;
    ledger->AfterPress();
    ledger->BeforePress("ui bundle_3/btnPurchase");
    ++storeRequests;
    EXPECT_EQ(Failure([&] { ledger->Finish(); }), "");
}

// No press is opened here, so the change falls to the one from SetUp and its name must appear in
// the message.
TEST_F(LedgerTest, ACoinChangeWithNoEventFailsWithExpectedAndSeen) {
    held[1] += 50;
    const std::string message = Failure([&] { ledger->AfterPress(); });
    EXPECT_THAT(message, HasSubstr("tap file line 1: vehicle 3"));
    EXPECT_THAT(message, HasSubstr("coins changed by 50 with no matching event: the events say 100, the player holds 150"));
}

// Item 4 is not in the starting holdings, so its balance starts at 0 and the check finds 2. Items
// other than coins are named by their id.
TEST_F(LedgerTest, AnItemChangeWithNoEventFails) {
    held[4] = 2; // two shuffles from nowhere
    EXPECT_THAT(Failure([&] { ledger->AfterPress(); }), HasSubstr("item 4 changed by 2 with no matching event"));
}

TEST_F(LedgerTest, AnEventWhoseFigureDisagreesWithTheRunningBalanceFailsAtThatEvent) {
    // 30 coins came unlogged before a logged grant of 20: the event's own figure gives it away, even
    // though the totals would not tell which change went unlogged.
    held[1] += 30;
    // Held coins are now 150 and the event says so, while the ledger reckons 100 + 20 = 120. The
    // event is sent outside Failure, so the ledger must keep the fault until the check and not
    // throw from the log call.
    GetCoins(20);
    EXPECT_THAT(Failure([&] { ledger->AfterPress(); }),
                HasSubstr("\"GetCoins\" says coins are 150 after it, the events before say 120"));
}

// Each tool event reports four boosters, not just the one it is about, and each figure is compared
// with its own running balance. In the second event item 2 is right, falling from 2 to 1; only
// res_carcolor, 1 against a balance of 0, gives the unlogged change away.
TEST_F(LedgerTest, ToolEventsCarryTheBoosterCountsInOrder) {
    held[2] += 1;
    Send("GetTools", {{"tool_id", std::int64_t{2}}, {"get_count", std::int64_t{1}}, {"res_undo", std::int64_t{2}},
                      {"res_carcolor", std::int64_t{0}}, {"res_queueshuffle", std::int64_t{0}}, {"res_vip", std::int64_t{0}}});
    EXPECT_EQ(Failure([&] { ledger->AfterPress(); }), "");
    held[3] += 1; // an exchange slipped in unlogged before the next undo was spent
    held[2] -= 1;
    Send("UseTools", {{"tool_id", std::int64_t{2}}, {"use_count", std::int64_t{1}}, {"res_undo", std::int64_t{1}},
                      {"res_carcolor", std::int64_t{1}}, {"res_queueshuffle", std::int64_t{0}}, {"res_vip", std::int64_t{0}}});
    EXPECT_THAT(Failure([&] { ledger->AfterPress(); }), HasSubstr("\"UseTools\" says item 3 are 1 after it"));
}

// Found by the monkey: a festival sale's bundle grants 240 minutes of double rewards, logged as
// "GetTools" of item 22, which the player holds as an end time, never as a count.
TEST_F(LedgerTest, AGrantOfAnEffectsTimeChangesNoCount) {
    // The holding stays as it was. Were the 240 added to the balance, the check would expect 240
    // of item 22 and find none.
    Send("GetTools", {{"tool_id", std::int64_t{DOUBLE_REWARDS}}, {"get_count", std::int64_t{240}}});
    EXPECT_EQ(Failure([&] { ledger->AfterPress(); }), "");
    ASSERT_TRUE(std::find(app::Ledger::KeptItems().begin(), app::Ledger::KeptItems().end(), DOUBLE_REWARDS) !=
                app::Ledger::KeptItems().end())
        << "the ledger keeps the item's count, so the grant must not raise it";
}

// Found by the monkey: the pass's Claim All logs its rewards and then the reward window grants them,
// so the events' holdings are the balance before the grant; anywhere else that is a fault.
TEST_F(LedgerTest, ThePassClaimsLogTheirHoldingsBeforeTheGrant) {
    ledger->BeforePress("claim all");
    // Both claims report 100, the second too, although 50 coins were claimed just before it. The
    // 250 arrive together afterwards and the balance must then agree at 350.
    Send("GetCoins", {{"get_count", std::int64_t{50}}, {"pos", std::string("prefab_new_pass_free")}, {"res_count", std::int64_t{held[1]}}});
    Send("GetCoins", {{"get_count", std::int64_t{200}}, {"pos", std::string("prefab_new_pass_pay")}, {"res_count", std::int64_t{held[1]}}});
    held[1] += 250;
    EXPECT_EQ(Failure([&] { ledger->AfterPress(); }), "") << "both tracks logged before either grant";
    // The same late grant is tried at three places and only pos differs, so pos alone decides
    // whether the figure may be the balance before the grant. The failing place comes last, so no
    // passing case follows a failed check.
    for (const char* pos : {"prefab_new_pass_free", "prefab_new_pass_pay", "level_win"}) {
        ledger->BeforePress(std::string("claim at ") + pos);
        Send("GetCoins", {{"get_count", std::int64_t{200}}, {"pos", std::string(pos)}, {"res_count", std::int64_t{held[1]}}});
        held[1] += 200;
        const std::string failure = Failure([&] { ledger->AfterPress(); });
        if (std::string_view(pos) == "level_win")
            EXPECT_THAT(failure, HasSubstr("\"GetCoins\" says coins are")) << pos;
        else
            EXPECT_EQ(failure, "") << pos;
    }
}

// A booster bought with coins and used at once is logged as got and used; the stock never holds it.
TEST_F(LedgerTest, ABoosterBoughtAndUsedAtOnceKeepsTheStockAsItWas) {
    // Logs one of item 4 got or used, with the stock as it is at the moment of the call. A change
    // to the holdings must therefore come before the call to show in the figures.
    const auto tools = [&](const char* name, const char* countKey) {
        Send(name, {{"tool_id", std::int64_t{4}}, {countKey, std::int64_t{1}}, {"res_undo", std::int64_t{held[2]}},
                    {"res_carcolor", std::int64_t{held[3]}}, {"res_queueshuffle", std::int64_t{held[4]}},
                    {"res_vip", std::int64_t{held[5]}}});
    };
    // Coins fall from 100 to 0 to pay for the booster. Both tool events then report 0 of item 4,
    // which the ledger must accept although one was got in between.
    UseCoins(100);
    tools("GetTools", "get_count");
    tools("UseTools", "use_count");
    EXPECT_EQ(Failure([&] { ledger->AfterPress(); }), "");
    // Got into the stock and then used: the figures must follow.
    held[4] += 1;
    tools("GetTools", "get_count");
    held[4] -= 1;
    tools("UseTools", "use_count");
    ledger->BeforePress("tap file line 2: shuffle");
    EXPECT_EQ(Failure([&] { ledger->AfterPress(); }), "");
}

// The first "FailGame" answers the loss and passes its check. The second comes under another
// press, so the count has to belong to the level and last across presses.
TEST_F(LedgerTest, TwoFailGameForOneLevelFail) {
    StartLevel();
    ledger->OnNotification(Commands::LEVEL_LOSE);
    Send("FailGame");
    ledger->AfterPress();
    ledger->BeforePress("ui GameLose2View/btnClose");
    Send("FailGame");
    EXPECT_THAT(Failure([&] { ledger->AfterPress(); }),
                HasSubstr("a level sent 0 \"WinGame\" and 2 \"FailGame\" (expected one of them, once)"));
}

// Each row pairs the notifications a level gave with the events it logged. The two must agree: a
// completion with a "WinGame" where the mode asks for one, a loss with a "FailGame", and never
// both endings.
TEST_F(LedgerTest, LevelEndingsThatBreakTheRulesFail) {
    const struct {
        const char* name;
        std::int64_t mode;
        bool complete, lose;
        std::vector<std::string> events;
        const char* failure; // "" when the level is in order
    } cases[] = {
        {"won and logged", 1, true, false, {"WinGame"}, ""},
        {"timed level won and logged", 2, true, false, {"WinGame"}, ""},
        {"won with no WinGame", 1, true, false, {}, "sent 0 \"WinGame\" (expected 1)"},
        {"daily challenge won with no WinGame", 4, true, false, {}, "sent 0 \"WinGame\" (expected 1)"},
        {"bonus level won: no WinGame by design", 3, true, false, {}, ""},
        {"won and failed", 1, true, true, {"WinGame", "FailGame"}, "1 \"WinGame\" and 1 \"FailGame\""},
        {"WinGame with no completion", 1, false, false, {"WinGame"}, "\"WinGame\" for a level that was not completed"},
        {"FailGame with no loss", 1, false, false, {"FailGame"}, "\"FailGame\" for a level that was not lost"},
        {"lost, given up", 1, false, true, {"FailGame"}, ""},
        {"left from the pause window", 1, false, false, {"ExitGame"}, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh ledger for each row, so that the level and the faults of one row don't reach the
        // next.
        TearDown();
        SetUp();
        StartLevel(c.mode);
        if (c.complete) ledger->OnNotification(Commands::LEVEL_COMPLETED);
        if (c.lose) ledger->OnNotification(Commands::LEVEL_LOSE);
        for (const std::string& event : c.events)
            Send(event);
        const std::string message = Failure([&] { ledger->Finish(); });
        if (*c.failure)
            EXPECT_THAT(message, HasSubstr(c.failure));
        else
            EXPECT_EQ(message, "");
    }
}

// The second event follows a check without a new BeforePress, so it still belongs to the same
// press and the count must reach 2.
TEST_F(LedgerTest, ARetryExitReviveOrCoinSpendTwiceForOnePressFails) {
    for (const char* name : {"RetryGame", "ExitGame", "ReviveGame"}) {
        SCOPED_TRACE(name);
        ledger->BeforePress(std::string("ui GameLoseUI/") + name);
        Send(name);
        EXPECT_EQ(Failure([&] { ledger->AfterPress(); }), "") << "once is the press's own";
        Send(name);
        EXPECT_THAT(Failure([&] { ledger->AfterPress(); }),
                    HasSubstr(std::string("2 \"") + name + "\" events for one press (expected at most 1)"));
    }
    ledger->BeforePress("tap file line 4: shuffle");
    // Both spends lower the coins and log the right balance, 90 and then 80, so only their number
    // is at fault.
    UseCoins(10);
    UseCoins(10);
    EXPECT_THAT(Failure([&] { ledger->AfterPress(); }), HasSubstr("2 \"UseCoins\" events for one press"));
}

TEST_F(LedgerTest, GrantsThatLogNothingByDesignPassOnlyAsMuchAsTheyGrant) {
    // The level reward's items besides coins, read from the level's row when it completes.
    levelReward = {{3, 1}};
    // The unlogged item 3 is covered by the level's reward, while the 20 coins still need their
    // event.
    StartLevel();
    ledger->OnNotification(Commands::LEVEL_COMPLETED);
    held[3] += 1;
    GetCoins(20);
    Send("WinGame");
    EXPECT_EQ(Failure([&] { ledger->AfterPress(); }), "");
    // The booster introduction's gift of three, known by the notification its window sends.
    ledger->BeforePress("ui GuideItemView/btnContinue");
    ledger->OnNotification(NotiName::FLY_GUIDE_ITEM, 2);
    held[2] += 3;
    EXPECT_EQ(Failure([&] { ledger->AfterPress(); }), "");
    ledger->BeforePress("ui GuideItemView/btnContinue");
    ledger->OnNotification(NotiName::FLY_GUIDE_ITEM, 2);
    // The gift covers three. Going from 4 to 8 is reported as the full change of 4, not as the one
    // left over.
    held[2] += 4;
    EXPECT_THAT(Failure([&] { ledger->AfterPress(); }), HasSubstr("item 2 changed by 4 with no matching event"));
}

TEST_F(LedgerTest, HoldingsAreNotComparedWhileTheEventsAreHeldBack) {
    TearDown();
    bool flowing = false;
    // A ledger whose events can be held back; the window, reward and time sources are left unset,
    // as no level or event takes part.
    app::LedgerSources sources;
    sources.count = [this](std::int32_t id) { return held[id]; };
    sources.storeRequests = [this] { return storeRequests; };
    sources.eventsFlowing = [&flowing] { return flowing; };
    ledger.emplace(std::move(sources));
    ledger->BeforePress("before the service is ready");
    held[1] += 500; // granted, its event waiting for the service
    EXPECT_EQ(Failure([&] { ledger->AfterPress(); }), "");
    // From here on an unlogged change counts again, so the 5 coins below must fail.
    flowing = true;
    ledger->BeforePress("the first press after");
    held[1] += 5;
    EXPECT_THAT(Failure([&] { ledger->AfterPress(); }), HasSubstr("coins changed by 5"));
}

TEST(LedgerStoreTest, TheSandboxStoreCountsEveryPurchaseRequest) {
    // Exists to catch the controller, which the store hands over only through OnInitialized; the
    // other callbacks just have to be there.
    struct Listener final : platform::IStoreListener {
        platform::StoreController* controller = nullptr;
        void OnInitialized(platform::StoreController& c, platform::StoreExtensionProvider&) override { controller = &c; }
        void OnInitializeFailed(platform::StoreInitFailure, const std::optional<std::string>&) override {}
        platform::PurchaseProcessingResult ProcessPurchase(const platform::StoreProduct&) override {
            return platform::PurchaseProcessingResult::Complete;
        }
        void OnPurchaseFailed(const platform::StoreProduct&, platform::StoreFailureReason) override {}
    } listener;
    platform::SandboxStore& store = platform::SandboxStore::Instance();
    store.Reset();
    platform::StoreConfigurationBuilder builder;
    builder.AddProduct("bundle_2", platform::StoreProductType::Consumable, {});
    store.Initialize(listener, builder);
    ASSERT_NE(listener.controller, nullptr);
    // The count outlives Reset and the store is shared by the whole process, so only differences
    // from here mean anything.
    const std::uint64_t before = store.PurchaseRequests();
    listener.controller->InitiatePurchase("bundle_2");
    listener.controller->InitiatePurchase("no_such_product");
    EXPECT_EQ(store.PurchaseRequests() - before, 2u) << "asked for is counted, whatever the answer";
    store.Reset();
    EXPECT_EQ(store.PurchaseRequests() - before, 2u) << "a reset keeps the count";
}

} // namespace
