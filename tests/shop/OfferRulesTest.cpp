/*
 * Checks the rules that decide what an offer contains and when it holds: the order of the endless
 * chain, the starter pack's day windows, the festivals' yearly dates and the choice of offer for
 * the lose screen. Most rules are called directly with a day, a date or a list, while the rest
 * read tables that a test edits and loads first. Log captures show that settings which cannot be
 * read are reported and passed over.
 */
#include "shop/OfferRules.h"

#include "engine/Log.h"
#include "shop/OfferFixture.h"
#include "tables/TableManager.h"

namespace merrowin::test {
namespace {

using OfferRulesTest = OfferFixture;

// Counts matching lines, where Contains would only say that there is one; the leap-year test needs
// this to prove a message is not repeated. A line holding the fragment twice counts once.
int LinesWith(const engine::ScopedLogCapture& capture, const std::string& fragment) {
    int count = 0;
    for (const auto& line : capture.Lines())
        count += line.text.find(fragment) != std::string::npos ? 1 : 0;
    return count;
}

TEST_F(OfferRulesTest, EndlessChainRunsToTheLoopEndThenRepeatsTheLoop) {
    StartOffers();
    std::vector<int32_t> chain{1};
    // Twenty entries in all: ten steps up to the loop end, the eight looping steps 3 to 10 once,
    // then 3 and 4 again.
    for (int k = 0; k < 19; ++k)
        chain.push_back(endless->GetNextTaskId(chain.back()));
    EXPECT_EQ(chain, (std::vector<int32_t>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 3, 4, 5, 6, 7, 8, 9, 10, 3, 4}));
}

TEST_F(OfferRulesTest, StarterPackDayWindowsOpenTheGiftAndFixItsItemsAndDiscount) {
    using OfferRules::DayWindow;
    // A window is first day, last day, discount and items; a last day of -1 leaves it open-ended.
    // Both ends count, so day 3 is open and day 4 falls in the gap.
    const std::vector<DayWindow> gapped = {{1, 3, 50, {{1, 100}}}, {5, -1, 30, {{2, 1}}}};
    struct Case {
        int32_t day;
        bool open;
    };
    for (const Case c : {Case{1, true}, Case{3, true}, Case{4, false}, Case{5, true}, Case{400, true}}) {
        SCOPED_TRACE(c.day);
        EXPECT_EQ(OfferRules::StarterPackOnDay(gapped, c.day).open, c.open);
    }
    // Window 1 [1, 3, 50] and window 3 [2, -1, 30] both hold day 2: the items of both, the last discount.
    const std::vector<DayWindow> overlapping = {
        {1, 3, 50, {{1, 1000}, {2, 3}}}, {7, 9, 10, {{4, 1}}}, {2, -1, 30, {{1, 800}}}};
    const OfferRules::DayOffer day2 = OfferRules::StarterPackOnDay(overlapping, 2);
    // Items are joined in window order and not merged, so item 1 appears twice, with 1000 and with
    // 800.
    EXPECT_EQ(day2.items, (OfferRules::ItemList{{1, 1000}, {2, 3}, {1, 800}}));
    EXPECT_EQ(day2.discount, 30);
}

TEST_F(OfferRulesTest, StarterPackSettingsThatDoNotReadAreLeftOut) {
    nlohmann::json tables = OfferTables();
    tables["globalconfig"][0]["PaidActivityControlStarterpack2"] = "[[4,-1],[1,800]]"; // no discount
    tables["globalconfig"][0]["PaidActivityControlStarterpack3"] = "not a list";
    LoadTables(tables);
    StartOffers();
    engine::ScopedLogCapture capture;
    const std::vector<OfferRules::DayWindow> windows = OfferRules::StarterPackWindows();
    // A bad setting drops out alone; the readable ones on either side of it are kept in order.
    ASSERT_EQ(windows.size(), 2u);
    EXPECT_EQ(windows[0].fromDay, 1);
    EXPECT_EQ(windows[1].fromDay, 300);
    EXPECT_TRUE(capture.Contains("PaidActivityControlStarterpack2"));
    EXPECT_TRUE(capture.Contains("PaidActivityControlStarterpack3"));
}

TEST_F(OfferRulesTest, FestivalWindowsHoldBothEndsOfEveryYear) {
    StartOffers();
    const Tab_FestivalSaleConfig* winter = TableManager::GetFestivalSaleConfigByID(1);
    ASSERT_NE(winter, nullptr);
    struct Case {
        DateTime at;
        bool holds;
    };
    const Case cases[] = {{DateTime(2026, 12, 20, 0, 0, 0, DateTimeKind::Local), true},
                          {DateTime(2026, 12, 31, 23, 59, 59, DateTimeKind::Local), true},
                          {DateTime(2031, 12, 25, 12, 0, 0, DateTimeKind::Local), true},
                          {DateTime(2026, 12, 19, 23, 59, 59, DateTimeKind::Local), false},
                          {DateTime(2027, 1, 1, 0, 0, 0, DateTimeKind::Local), false}};
    // The first moment and the last second are inside, one second beyond either is outside, and
    // 2031 shows that the year plays no part.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.at.Year() * 10000 + c.at.Month() * 100 + c.at.Day());
        EXPECT_EQ(OfferRules::FestivalHolds(*winter, c.at), c.holds);
    }
}

// A range is not carried over the new year: December 25 lies after this start and January 2 before
// this end, yet neither date matches.
TEST_F(OfferRulesTest, FestivalEndingBeforeItsStartNeverHolds) {
    nlohmann::json tables = OfferTables();
    tables["festival_sale_config"][0]["StartDate"] = "12-20 00:00:00";
    tables["festival_sale_config"][0]["EndDate"] = "01-05 23:59:59";
    LoadTables(tables);
    StartOffers();
    const Tab_FestivalSaleConfig* row = TableManager::GetFestivalSaleConfigByID(1);
    for (const DateTime& at : {DateTime(2026, 12, 25, 12, 0, 0, DateTimeKind::Local),
                               DateTime(2027, 1, 2, 12, 0, 0, DateTimeKind::Local)})
        EXPECT_FALSE(OfferRules::FestivalHolds(*row, at));
}

TEST_F(OfferRulesTest, FebruaryTwentyNinthMatchesOnlyInLeapYearsAndIsToldOnce) {
    engine::ScopedLogCapture capture;
    StartOffers(); // the festival sale's start-up tick reads every row this year (2026)
    const Tab_FestivalSaleConfig* leap = TableManager::GetFestivalSaleConfigByID(3);
    const DateTime plain(2027, 2, 28, 12, 0, 0, DateTimeKind::Local);
    EXPECT_NO_THROW(EXPECT_FALSE(OfferRules::FestivalHolds(*leap, plain)));
    EXPECT_FALSE(OfferRules::FestivalHolds(*leap, plain));
    // The start-up tick and the two direct calls all met the unreadable date, in 2026 and 2027,
    // yet a single line was logged. That is why the capture opens before StartOffers.
    EXPECT_EQ(LinesWith(capture, "festival sale row 3"), 1);
    EXPECT_TRUE(OfferRules::FestivalHolds(*leap, DateTime(2028, 2, 29, 8, 0, 0, DateTimeKind::Local)));
    // The row that does not read this year does not hide a later one that matches.
    EXPECT_EQ(OfferRules::MatchingFestival(DateTime(2027, 12, 24, 8, 0, 0, DateTimeKind::Local)),
              TableManager::GetFestivalSaleConfigByID(1));
}

TEST_F(OfferRulesTest, LoseScreenOffersTheFirstRunningOfferInItsOrder) {
    StartOffers(4.99f);
    user->SetCurLevel(20);
    // The piggy bank (running once unlocked) comes before the daily offer.
    piggy->Tick();
    Tick();
    ASSERT_TRUE(daily->IsRunning());
    EXPECT_EQ(OfferRules::LoseScreenOffer(), "Vantorel.UI.PiggyBankView");
    nlohmann::json tables = OfferTables();
    tables["unlock"].push_back(
        {{"Id", "piggy_bank"}, {"UnlockType", 1}, {"UnlockValue", 30}, {"ShowValue", 30}});
    LoadTables(tables);
    // Level 20 is now below the bank's unlock level of 30, so the rule skips it and takes the
    // daily offer. No restart is needed after the tables change.
    EXPECT_EQ(OfferRules::LoseScreenOffer(), "Vantorel.UI.UIDailyOfferView");
    daily->Finish();
    // An empty name means there is nothing to offer, and opening then reports false.
    EXPECT_EQ(OfferRules::LoseScreenOffer(), "");
    EXPECT_FALSE(OfferRules::OpenLoseScreenOffer());
}

} // namespace
} // namespace merrowin::test
