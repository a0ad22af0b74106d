/*
 * Checks which shop id a lose page offers for its flag and the amount paid, and how a pack's rows
 * split into a coin text and a sorted item list.
 */
#include "ui/level/LoseBundleContent.h"

#include <gtest/gtest.h>

using namespace merrowin;
using namespace merrowin::LoseBundleContent;

namespace {

TEST(LoseBundleContentTest, ThePagesOfferTheSmallerPacksToAPlayerWhoNeverPaid) {
    EXPECT_EQ(ShopIdOfPage(false, 0.0f), 8);
    EXPECT_EQ(ShopIdOfPage(true, 0.0f), 9);
    EXPECT_EQ(ShopIdOfPage(false, 4.99f), 9);
    EXPECT_EQ(ShopIdOfPage(true, 4.99f), 11);
}

TEST(LoseBundleContentTest, CoinsAreWrittenApartAndTheOtherItemsGoHighestIdFirstWithoutTimedNoAds) {
    // Ids 5, 4 and 2 remain in falling order; 26 is left out, and the second coin row of 900 is
    // ignored.
    const Shown shown = Arrange({{4, 2}, {1, 500}, {26, 86400}, {2, 3}, {5, 1}, {1, 900}});
    EXPECT_EQ(shown.coins, "x500") << "the first coin row is the one shown";
    EXPECT_EQ(shown.items, (ItemRows{{5, 1}, {4, 2}, {2, 3}}));
    EXPECT_FALSE(Arrange({{3, 1}}).coins);
}

} // namespace
