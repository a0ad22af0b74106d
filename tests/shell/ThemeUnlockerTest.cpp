/*
 * Checks how the player's level picks the current theme from the theme table. Each case sets
 * curLevel first and then calls Init on the shared instance. The index, bounds and progress read
 * afterwards have to describe the stretch between the theme reached and the next.
 */
#include "shell/ThemeUnlocker.h"

#include "PlayerFixture.h"

#include <limits>
#include <optional>

using namespace merrowin;
using namespace merrowin::test;

namespace {

class ThemeUnlockerTest : public PlayerFixture {};

} // namespace

TEST_F(ThemeUnlockerTest, TheThemeIndexFollowsTheUnlockLevels) {
    nlohmann::json tables = BaseTables();
    tables["themeconfig"] = {
        {{"Id", 1}, {"UnLockLevel", 1}}, {{"Id", 2}, {"UnLockLevel", 30}}, {{"Id", 3}, {"UnLockLevel", 60}}};
    LoadTables(tables);
    UserProxy& user = StartUser();
    constexpr int32_t OPEN = std::numeric_limits<int32_t>::max();
    struct Case {
        int32_t level, index, lo, hi, done, span;
    };
    // A theme counts as reached only above its unlock level: 30 still gives index 0, 31 gives 1.
    // Progress counts the levels already won past the lower bound, so 45 gives 45 - 30 - 1 = 14,
    // and level 1 stays at 0 instead of -1. The last theme has no next one, hence the open upper
    // bound.
    for (const Case& c : {Case{1, 0, 1, 30, 0, 29}, Case{30, 0, 1, 30, 28, 29}, Case{31, 1, 30, 60, 0, 30},
                          Case{45, 1, 30, 60, 14, 30}, Case{70, 2, 60, OPEN, 9, OPEN - 60}}) {
        user.GetUserData().curLevel = c.level;
        ThemeUnlocker& themes = ThemeUnlocker::Instance();
        themes.Init();
        EXPECT_EQ(themes.CurUnlockIndex(), c.index) << c.level;
        EXPECT_EQ(themes.GetCurrentIndexBounds(), std::make_optional(std::make_pair(c.lo, c.hi))) << c.level;
        EXPECT_EQ(themes.GetCurrentProgressInWinLevel(), std::make_pair(c.done, c.span)) << c.level;
    }
}

// A table file without themes is a content fault the start-up logs; nothing reads past the empty list.
TEST_F(ThemeUnlockerTest, WithoutThemesThereAreNoBounds) {
    nlohmann::json tables = BaseTables();
    tables["themeconfig"] = nlohmann::json::array();
    LoadTables(tables);
    StartUser().GetUserData().curLevel = 12;
    ThemeUnlocker& themes = ThemeUnlocker::Instance();
    themes.Init();
    EXPECT_TRUE(themes.UnlockBgList().empty());
    EXPECT_EQ(themes.CurUnlockIndex(), 0);
    EXPECT_EQ(themes.ComputeCurrentBgIndex(), 0);
    EXPECT_EQ(themes.GetCurrentIndexBounds(), std::nullopt);
    EXPECT_EQ(themes.GetCurrentProgressInWinLevel(), std::make_pair(0, 0));
}
