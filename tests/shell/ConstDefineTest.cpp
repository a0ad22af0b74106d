/*
 * Checks the start values of the shell's constants, the lookup of a server address by name and the
 * result of a guest login, with no engine started and no tables loaded.
 */
#include <gtest/gtest.h>

#include "shell/ConstDefine.h"
#include "shell/GameBaseConfig.h"
#include "shell/GuestLogin.h"

using namespace merrowin;

TEST(ConstDefine, StartValuesAndColourTable) {
    EXPECT_EQ(ConstDefine::CUR_MAX_LEVEL, 150); // until the global configuration is loaded
    EXPECT_EQ(std::size(ConstDefine::VehicleUIColor), 10u);
    EXPECT_EQ(ConstDefine::VehicleUIColor[0], (ConstDefine::VehicleColor{84, 226, 255}));
    EXPECT_EQ(ConstDefine::VehicleUIColor[9], (ConstDefine::VehicleColor{134, 137, 142}));
    EXPECT_EQ(ConstDefine::DailyRewardsList.size(), 7u);
    EXPECT_EQ(ConstDefine::DailyRewardsList[6], (std::vector<std::vector<int32_t>>{{1, 50}, {2, 1}, {3, 1}}));
}

TEST(GameBaseConfig, FirstServerOfANameWins) {
    GameProductionConfig config;
    // The name "main" is listed twice with different addresses, so the lookup has to stop at the
    // earlier entry. "backup" is not listed and must not pick up another entry's address.
    config.ServerList = {{"main", "https://a.example"}, {"", ""}, {"main", "https://b.example"}};
    EXPECT_EQ(config.GetServerAddrByName("main"), "https://a.example");
    EXPECT_EQ(config.GetServerAddrByName("backup"), "");
    GuestLogin guest;
    EXPECT_TRUE(guest.Login());
    EXPECT_FALSE(guest.Retry());
}
