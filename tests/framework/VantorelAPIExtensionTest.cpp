/*
 * Checks the number parsing, float conversion and list walk of VantorelAPIExtension, none of which
 * needs an engine. The parsers return the caller's fallback when a text does not fit, so the
 * tables use fallbacks that no valid row yields.
 */
#include "framework/VantorelAPIExtension.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <string>
#include <vector>

namespace ext = merrowin::VantorelAPIExtension;

TEST(VantorelAPIExtension, ToIntAcceptsSignAndWhitespaceOnly) {
    struct Case {
        const char* text;
        int expected;
    };
    // 2147483648 is one above the largest int and gives the fallback; it is not clamped, unlike
    // the float conversion tested below.
    const Case cases[] = {
        {"42", 42},        {" -17\t", -17}, {"+8", 8},
        {"12a", 7},        {"", 7},         {"+", 7},
        {"+-3", 7},        {"1.5", 7},      {"2147483647", 2147483647},
        {"2147483648", 7}, {"1 2", 7},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ext::ToInt(c.text, 7), c.expected) << '"' << c.text << '"';
    EXPECT_EQ(ext::ToInt("x"), 0);
}

TEST(VantorelAPIExtension, ToFloatReadsDotDecimalsWithThousandsSeparators) {
    struct Case {
        const char* text;
        float expected;
    };
    // Commas are skipped between digits before the dot whatever the group size, so 1,2,3 reads as
    // 123. A leading comma or one after the dot makes the text invalid.
    const Case cases[] = {
        {"1,234.5", 1234.5f}, {" -0.25 ", -0.25f}, {"+3", 3.0f},      {"1.5e3", 1500.0f}, {"2E-2", 0.02f},
        {".5", 0.5f},         {"5.", 5.0f},        {"1,2,3", 123.0f}, {",5", 9.0f},       {"1.2.3", 9.0f},
        {"1e", 9.0f},         {"abc", 9.0f},       {"", 9.0f},        {"1,5.0,0", 9.0f},  {"-", 9.0f},
    };
    for (const auto& c : cases)
        EXPECT_FLOAT_EQ(ext::ToFloat(c.text, 9), c.expected) << '"' << c.text << '"';
}

TEST(VantorelAPIExtension, ToIntOfFloatTruncatesTowardZeroAndSaturates) {
    EXPECT_EQ(ext::ToInt(2.9f), 2);
    EXPECT_EQ(ext::ToInt(-2.9f), -2);
    // A plain cast of a float outside the int range, or of NaN, is undefined in C++, so these
    // results depend on explicit handling.
    EXPECT_EQ(ext::ToInt(1e20f), std::numeric_limits<int>::max());
    EXPECT_EQ(ext::ToInt(-1e20f), std::numeric_limits<int>::min());
    EXPECT_EQ(ext::ToInt(std::nanf("")), 0);
}

TEST(VantorelAPIExtension, ForEachVisitsElementsAppendedDuringTheWalk) {
    std::vector<int> list = {10, 20};
    std::vector<std::pair<int, int>> visited;
    ext::ForEach(list, [&](int index, int value) {
        visited.emplace_back(index, value);
        // The append may reallocate the vector during the walk, so ForEach must not rely on
        // iterators or a size taken at the start. The new element is visited at index 2.
        if (value == 10) list.push_back(30);
    });
    EXPECT_EQ(visited, (std::vector<std::pair<int, int>>{{0, 10}, {1, 20}, {2, 30}}));
}
