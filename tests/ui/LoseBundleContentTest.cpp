#include "ui/level/LoseBundleContent.h"

#include <gtest/gtest.h>
#include <stdexcept>

using namespace merrowin;
using namespace merrowin::LoseBundleContent;

namespace {

TEST(LoseBundleContentTest, ThePagesOfferTheSmallerPacksToAPlayerWhoNeverPaid) {
    EXPECT_EQ(ShopIdOfPage(false, 0.0f), 8);
    EXPECT_EQ(ShopIdOfPage(true, 0.0f), 9);
    EXPECT_EQ(ShopIdOfPage(false, 4.99f), 9);
    EXPECT_EQ(ShopIdOfPage(true, 4.99f), 11);
}

TEST(LoseBundleContentTest, TheRegistrationDayIsDayOne) {
    const int64_t reg = 1'700'000'000;
    EXPECT_EQ(StarterPackDay(reg, reg), 1);
    EXPECT_EQ(StarterPackDay(reg + 86399, reg), 1);
    EXPECT_EQ(StarterPackDay(reg + 86400, reg), 2);
}

TEST(LoseBundleContentTest, StarterPackTextsWhoseDaysHoldAddTheirItemsAndTheLastSetsTheDiscount) {
    const std::array<std::string, 4> texts{"[[1,1,50],[2,1],[3,1]]", "[[1,3,60],[4,2]]", "[[2,-1,70],[5,1]]",
                                           ""};
    struct Case {
        int32_t day;
        ItemRows items;
        std::optional<int32_t> discount;
    };
    for (const Case& c :
         {Case{1, {{2, 1}, {3, 1}, {4, 2}}, 60}, Case{2, {{4, 2}, {5, 1}}, 70}, Case{40, {{5, 1}}, 70}}) {
        const StarterPack pack = StarterPackOnDay(c.day, texts);
        EXPECT_EQ(pack.items, c.items) << "day " << c.day;
        EXPECT_EQ(pack.discount, c.discount) << "day " << c.day;
    }
    const std::array<std::string, 4> closed{"[[1,1,50],[2,1]]", "", "", ""};
    EXPECT_TRUE(StarterPackOnDay(5, closed).items.empty());
    EXPECT_FALSE(StarterPackOnDay(5, closed).discount) << "past every text the table's discount stays";
    EXPECT_THROW(StarterPackOnDay(1, {"[[1,2]]", "", "", ""}), std::invalid_argument);
}

TEST(LoseBundleContentTest, CoinsAreWrittenApartAndTheOtherItemsGoHighestIdFirstWithoutTimedNoAds) {
    const Shown shown = Arrange({{4, 2}, {1, 500}, {26, 86400}, {2, 3}, {5, 1}, {1, 900}});
    EXPECT_EQ(shown.coins, "x500") << "the first coin row is the one shown";
    EXPECT_EQ(shown.items, (ItemRows{{5, 1}, {4, 2}, {2, 3}}));
    EXPECT_FALSE(Arrange({{3, 1}}).coins);
}

} // namespace
