/*
 * Pins how DistributeEvenly splits a whole number into shares that differ by at most one, larger
 * ones last.
 */
#include "framework/CommonUtils.h"

#include <gtest/gtest.h>
#include <stdexcept>

using merrowin::CommonUtils::DistributeEvenly;

TEST(CommonUtils, DistributeEvenlyGivesTheRemainderToTheLastShares) {
    struct Case {
        int number, parts;
        std::vector<int> shares;
    };
    // For 10 in 3 the quotient is 3 and the remainder 1, so one share, the last, becomes 4. Zero
    // parts give an empty list.
    const Case cases[] = {
        {10, 3, {3, 3, 4}}, {2, 5, {0, 0, 0, 1, 1}}, {5, 0, {}}, {9, 3, {3, 3, 3}}, {7, 1, {7}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DistributeEvenly(c.number, c.parts), c.shares) << c.number << " in " << c.parts;
}

TEST(CommonUtils, DistributeEvenlyRefusesANegativePartCount) {
    EXPECT_THROW(DistributeEvenly(10, -1), std::invalid_argument);
}
