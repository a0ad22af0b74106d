/*
 * Checks how a player's campaign, experiment groups, payments, inventory and level decide which
 * configuration row, column or limit is answered. A test puts state on the registered user or
 * loads other tables, then calls static lookups that take no user argument and read that shared
 * state. The campaign picks a campaign-control row first, and that row names the variant tables
 * and columns the other lookups follow. Unlock checks run on a second fixture that adds unlock
 * rows to the same tables. The expected numbers come from CampaignTables, so a row changed there
 * can shift several tests.
 */
#include "tables/TableHelper.h"

#include "shell/PlayerFixture.h"
#include "shell/UnlockHelper.h"

namespace merrowin::test {
namespace {

using nlohmann::json;

// Builds one campaign-control row. The fields in more are merged last, so they add columns and
// would also replace one of the four basic columns if given the same key.
json Control(int32_t id, const char* platform, std::vector<std::string> entries, int32_t adControl,
             json more = json::object()) {
    json row = {{"Id", id}, {"Platform", platform}, {"CampaignNameGroup", entries}, {"AdControl", adControl}};
    row.update(more);
    return row;
}

json CampaignTables() {
    json tables = BaseTables();
    // Order matters here, since the first matching row wins. Row 1 has no entries, so it matches
    // no campaign and serves as the fallback. Row 2 differs in platform, and row 4 spells the
    // platform in lower case on purpose.
    tables["campaign_control"] = json::array({
        Control(1, "Android", {}, 1, {{"RewardLimitControl", {3, 2}}}),
        Control(2, "iOS", {"ios_"}, 2),
        Control(3, "Android", {"zz_Purchase_cpi", "AdROAS"}, 30,
                {{"GlobalConfigControl", "globalconfig_control1"}}),
        Control(4, "android", {"Reward"}, 40, {{"UnlockConfigControl2", "unlockValue_2"}}),
        Control(5, "Android", {"BLD"}, 50, {{"LevelConfigControl", "levelconfig_abtest20260624"}}),
        Control(6, "Android", {"organic"}, 60),
    });
    // Reuses Id 1 and matches on "Purchase", so a test must compare row addresses or the value 99
    // to tell it from row 1 of the main table.
    tables["campaign_control_abtest20260520"] = json::array({Control(1, "Android", {"Purchase"}, 99)});
    tables["globalconfig_control1"] = json::array({{{"InitialItemNum", "[[1,9]]"}}});
    tables["levelconfig"] = json::array({{{"Id", 7}, {"LevelSeed", 70}}, {{"Id", 8}, {"LevelSeed", 80}}});
    // Holds Id 8 only, so a lookup of Id 7 has to go on to the main table.
    tables["levelconfig_abtest20260624"] = json::array({{{"Id", 8}, {"LevelSeed", 88}}});
    // Row 1 has no condition. Its limits are pairs of a highest level and a limit, with -1 as the
    // open end: level 25 is past 10 but within 30, which gives 2.
    tables["rewardvideo_limit_control"] = json::array({
        {{"Id", 1}, {"FreeRewardRvLimit", "[[10,3],[30,2],[-1,1]]"}},
        {{"Id", 2}, {"FreeRewardRvLimit", "[[5,9]]"}, {"CurrentItemValue", {0, 1000}}},
        {{"Id", 3}, {"TotalPayRange", {5.0, -1}}},
    });
    return tables;
}

class TableHelperTest : public PlayerFixture {
protected:
    // Initialized before the constructor body runs, so the user is registered by the time the
    // tables are loaded. Loading tables again later in a test keeps this same user.
    UserProxy& user = RegisterUser();
    TableHelperTest() { LoadTables(CampaignTables()); }
};

// An entry matches when it occurs anywhere in the campaign name, whatever the case.
// "Organic_Reward" fits rows 4 and 6, and row 4 wins because it stands earlier.
TEST_F(TableHelperTest, CampaignChoosesItsControlRow) {
    struct Case {
        const char* campaign;
        int32_t row;
    };
    const Case cases[] = {
        {"", 1},                   // no campaign: row 1, not the defaults
        {"nothing_matches", 1},    //
        {"ios_campaign", 1},       // rows of another platform never match
        {"my_zz_PURCHASE_CPI", 3}, // any case
        {"x_adroas_y", 3},         // a later entry of the same row
        {"RewardedVideo", 4},      // "android" counts as the platform
        {"Organic_Reward", 4},     // the first row in table order wins
        {"bld_test", 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.campaign);
        user.SetCampaign(c.campaign);
        const Tab_CampaignControl* row = TableHelper::GetCampaignControl();
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->Id, c.row);
        EXPECT_EQ(row, TableManager::GetCampaignControlByID(c.row)); // the table's own row
    }
}

TEST_F(TableHelperTest, AnEmptyEntryMatchesEveryCampaign) {
    json tables = CampaignTables();
    // Placed right after row 1 and ahead of the other rows, so row 9 is reached first for a named
    // campaign. An empty campaign name still gets row 1, although the empty entry would fit it
    // too.
    tables["campaign_control"].insert(tables["campaign_control"].begin() + 1,
                                      Control(9, "Android", {""}, 90));
    LoadTables(tables);
    user.SetCampaign("anything");
    EXPECT_EQ(TableHelper::GetCampaignControl()->Id, 9);
    user.SetCampaign("");
    EXPECT_EQ(TableHelper::GetCampaignControl()->Id, 1);
}

// The replacement depends on the entry that matched, not on the row: "zz_Purchase_cpi" and
// "AdROAS_x" both select row 3, yet give 111 and 113.
TEST_F(TableHelperTest, AdControlExperimentReplacesTheAdRulesOnACopy) {
    struct Case {
        const char* campaign;
        int32_t adControl;
    };
    const Case cases[] = {
        {"zz_Purchase_cpi", 111}, // the matching entry contains "Pur"
        {"AdROAS_x", 113},        {"Rewarded", 114},
        {"bld_test", 111},        {"organic", 60}, // nothing to replace: the row itself
    };
    SetAbGroups({{"qz_adscontrol_abtest_20250624", 1}});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.campaign);
        user.SetCampaign(c.campaign);
        const Tab_CampaignControl* row = TableHelper::GetCampaignControl();
        EXPECT_EQ(row->AdControl, c.adControl);
        EXPECT_EQ(TableHelper::GetADControl(1), c.adControl);
        // The copy keeps its row's Id, which is how the table's own row is found again.
        const Tab_CampaignControl* own = TableManager::GetCampaignControlByID(row->Id);
        // Both sides must agree: a replaced value comes with a different address, an unchanged one
        // (60 for "organic") with the table's own row.
        EXPECT_EQ(own->AdControl == c.adControl, row == own);
    }
    // The replacement must not leak into the loaded table, which other lookups share.
    EXPECT_EQ(TableManager::GetCampaignControlByID(3)->AdControl, 30);

    // Out of the experiment's group 1, the row itself.
    SetAbGroups({{"qz_adscontrol_abtest_20250624", 0}});
    user.SetCampaign("zz_Purchase_cpi");
    EXPECT_EQ(TableHelper::GetCampaignControl(), TableManager::GetCampaignControlByID(3));
}

TEST_F(TableHelperTest, ExperimentTablesComeFirstAndKeepTheirAdRules) {
    user.SetCampaign("zz_Purchase_cpi");
    EXPECT_EQ(TableHelper::GetCampaignControl()->AdControl, 30);
    // With both experiments on, the experiment table is consulted first. Its entry "Purchase"
    // contains "Pur" as well, but AdControl stays 99 instead of becoming 111.
    SetAbGroups({{"qz_level_abtest_20260520", 1}, {"qz_adscontrol_abtest_20250624", 1}});
    const Tab_CampaignControl* row = TableHelper::GetCampaignControl();
    EXPECT_EQ(row, TableManager::GetCampaignControlAbtest20260520ByID(1));
    EXPECT_EQ(row->AdControl, 99);
    // The choice follows the groups and the campaign as they change.
    SetAbGroups({});
    EXPECT_EQ(TableHelper::GetCampaignControl()->Id, 3);
    user.SetCampaign("bld");
    EXPECT_EQ(TableHelper::GetCampaignControl()->Id, 5);
}

TEST_F(TableHelperTest, VariantColumnsAndTables) {
    user.SetCampaign("AdROAS");
    ASSERT_NE(TableHelper::GetKeyValueGlobalconfig(), nullptr);
    EXPECT_EQ(TableHelper::GetKeyValueGlobalconfig()->InitialItemNum, "[[1,9]]");
    // Falls to row 1, which names no variant, so the value comes from the main table that
    // BaseTables supplies.
    user.SetCampaign("none");
    EXPECT_EQ(TableHelper::GetKeyValueGlobalconfig()->InitialItemNum, "[[1,500],[2,2],[7,5]]");

    user.SetCampaign("bld");
    EXPECT_EQ(TableHelper::GetLevelconfigByID(8)->LevelSeed, 88);
    EXPECT_EQ(TableHelper::GetLevelconfigByID(7)->LevelSeed, 70); // missing from the variant
    // Neither the variant nor the main table has Id 9, so the answer is null.
    EXPECT_EQ(TableHelper::GetLevelconfigByID(9), nullptr);

    Tab_Unlock unlock;
    unlock.UnlockValue = 10;
    unlock.UnlockValue2 = 12;
    unlock.ShowValue = 4;
    // The campaign is still "bld", whose row 5 names no unlock variant, so the plain column is
    // used. Row 4 then switches to UnlockValue2, while the show level stays the same.
    EXPECT_EQ(TableHelper::GetUnlockLevel(unlock), 10);
    user.SetCampaign("Reward");
    EXPECT_EQ(TableHelper::GetUnlockLevel(unlock), 12);
    EXPECT_EQ(TableHelper::GetShowLevel(unlock), 4);
}

TEST_F(TableHelperTest, TheFourShopColumnsFollowTheirVariantNamesExactly) {
    json tables = CampaignTables();
    tables["campaign_control"].push_back(Control(7, "Android", {"shopvar"}, 70,
                                                 {{"ShopConfigControl1", "ProductContent_1"},
                                                  {"ShopConfigControl2", "ProductFreeContent_1"},
                                                  {"ShopConfigControl3", "NoAdsProductContent_1"},
                                                  {"ShopConfigControl4", "Discount_1"}}));
    // Names of another case are no variant.
    tables["campaign_control"].push_back(Control(8, "Android", {"shopcase"}, 80,
                                                 {{"ShopConfigControl1", "productcontent_1"},
                                                  {"ShopConfigControl2", "PRODUCTFREECONTENT_1"},
                                                  {"ShopConfigControl3", "NoAdsProductContent_2"},
                                                  {"ShopConfigControl4", "discount_1"}}));
    LoadTables(tables);
    Tab_Shopconfig shop;
    shop.ProductContent = "[[1,100]]";
    shop.ProductContent1 = "[[1,150]]";
    shop.ProductFreeContent = "[[2,1]]";
    shop.ProductFreeContent1 = "[[2,2]]";
    shop.NoAdsProductContent = "[[3,1]]";
    shop.NoAdsProductContent1 = "[[3,3]]";
    shop.Discount = 20;
    shop.Discount1 = 35;
    // "none" selects row 1 without any shop variant, so it shows the plain columns that "shopcase"
    // must fall back to.
    for (const char* campaign : {"shopvar", "shopcase", "none"}) {
        SCOPED_TRACE(campaign);
        user.SetCampaign(campaign);
        const bool variant = std::string(campaign) == "shopvar";
        EXPECT_EQ(TableHelper::GetProductContent(shop), variant ? "[[1,150]]" : "[[1,100]]");
        EXPECT_EQ(TableHelper::GetProductFreeContent(shop), variant ? "[[2,2]]" : "[[2,1]]");
        EXPECT_EQ(TableHelper::GetNoAdsProductContent(shop), variant ? "[[3,3]]" : "[[3,1]]");
        EXPECT_EQ(TableHelper::GetDiscount(shop), variant ? 35 : 20);
    }
}

TEST_F(TableHelperTest, RewardedVideoLimitsByPaymentsAndInventory) {
    // Row 1 lists [3, 2]; row 3 needs purchases of 5 or more, row 2 an inventory worth at most 1000.
    EXPECT_EQ(TableHelper::GetRvControl()->Id, 2);
    EXPECT_EQ(TableHelper::GetFreeRewardRvLimit(), 9);
    // One above the limit of 1000 rules out row 2. Row 1 then answers although the list [3, 2]
    // does not name it.
    user.GetUserData().itemCount[1] = 1001;
    EXPECT_EQ(TableHelper::GetRvControl()->Id, 1);
    // A total of 4 is still below the 5 that row 3 asks for. The next payment brings it to exactly
    // 5, and row 3 wins because the list names it first.
    user.AddRecentlyConsume(4.0f);
    EXPECT_EQ(TableHelper::GetRvControl()->Id, 1);
    user.AddRecentlyConsume(1.0f); // bounds are inclusive
    EXPECT_EQ(TableHelper::GetRvControl()->Id, 3);

    // Clearing the payments leaves row 3, which has no limit list. The inventory stays at 1001, so
    // row 2 remains out and row 1 supplies the limits.
    user.GetUserData().payTotal = 0;
    user.GetUserData().curLevel = 25;
    EXPECT_EQ(TableHelper::GetFreeRewardRvLimit(), 2);
    user.GetUserData().curLevel = 40;
    EXPECT_EQ(TableHelper::GetFreeRewardRvLimit(), 1);
}

TEST_F(TableHelperTest, WithoutTablesEveryLookupFallsBack) {
    // Drops the tables loaded by the constructor. The next test is unaffected, because googletest
    // builds a new fixture for each test and that loads them again.
    TableManager::Unload();
    EXPECT_EQ(TableHelper::GetCampaignControl(), nullptr);
    EXPECT_EQ(TableHelper::GetKeyValueGlobalconfig(), nullptr);
    EXPECT_EQ(TableHelper::GetADControl(1), 1);
    EXPECT_EQ(TableHelper::GetRvControl(), nullptr);
    EXPECT_EQ(TableHelper::GetFreeRewardRvLimit(), -1);
}

// A campaign row naming a variant table that has no row is a fault of the table file: it is reported,
// naming the table and the row, and never answered from the main table.
TEST_F(TableHelperTest, AnEmptyGlobalConfigurationTableInForceIsReported) {
    json tables = CampaignTables();
    // Index 5 is counted from zero and is the row with Id 6, the one "organic" selects and the
    // message below names.
    tables["campaign_control"][5]["GlobalConfigControl"] = "globalconfig_control2";
    tables["globalconfig_control2"] = json::array();
    LoadTables(tables);
    user.SetCampaign("organic");
    try {
        TableHelper::GetKeyValueGlobalconfig();
        // Reached only when nothing was thrown; without it the test would pass silently in that
        // case.
        FAIL() << "an empty table in force was answered";
    } catch (const std::out_of_range& error) {
        EXPECT_STREQ(error.what(),
                     "the global-configuration table \"globalconfig_control2\" named by campaign-control "
                     "row 6 has no row");
    }
    user.SetCampaign("AdROAS"); // other campaigns are not affected
    EXPECT_EQ(TableHelper::GetKeyValueGlobalconfig()->InitialItemNum, "[[1,9]]");

    // Row 1 names no variant, so the main table is in force, and being loaded but empty it throws.
    // With the tables unloaded the same lookup returns null instead.
    tables["globalconfig"] = json::array();
    LoadTables(tables);
    user.SetCampaign("none");
    EXPECT_THROW(TableHelper::GetKeyValueGlobalconfig(), std::out_of_range);
}

// In these tests only type 1 rows unlock by level. A variant left at 0 matters only under a
// campaign whose row names the second unlock column.
json UnlockRow(const char* id, int32_t type, int32_t unlock, int32_t show, int32_t unlockVariant = 0) {
    return {{"Id", id},
            {"UnlockType", type},
            {"UnlockValue", unlock},
            {"ShowValue", show},
            {"UnlockValue2", unlockVariant}};
}

// The base constructor has already loaded the campaign tables; this one loads them again with the
// unlock rows added. Deriving from the other fixture does not repeat its tests.
class UnlockHelperTest : public TableHelperTest {
protected:
    UnlockHelperTest() {
        json tables = CampaignTables();
        tables["unlock"] = json::array({
            UnlockRow("win_streak", 1, 11, 9, 12),
            UnlockRow("decorate", 0, 3, 2),
            UnlockRow("rise_up", 1, 5, 0),
            UnlockRow("item_undo", 1, 6, 0),
            UnlockRow("item_shuffle", 1, 9, 0),
            UnlockRow("revive_shop", 0, 1, 0),
        });
        LoadTables(tables);
    }
    void AtLevel(int32_t level) { user.GetUserData().curLevel = level; }
};

TEST_F(UnlockHelperTest, FeaturesUnlockAtTheirLevel) {
    user.SetCampaign("Reward"); // its unlock levels are the second variant column
    // One level short of the variant's 12 but already at the plain column's 11, so this fails if
    // the wrong column is read.
    AtLevel(11);
    EXPECT_FALSE(UnlockHelper::IsWinStreakUnlock());
    AtLevel(12);
    EXPECT_TRUE(UnlockHelper::IsWinStreakUnlock());
    EXPECT_EQ(UnlockHelper::GetWinStreakUnlockLevel(), 12);
    EXPECT_TRUE(UnlockHelper::IsWinStreakShowWhenUnlocked());
    user.SetCampaign("");
    EXPECT_EQ(UnlockHelper::GetWinStreakUnlockLevel(), 11);
}

// Decorate and the revive shop both have type 0 and so no unlock level, yet decorate stays locked
// at level 10000 while the revive shop is open from level 1.
TEST_F(UnlockHelperTest, RowsThatDoNotUnlockByLevelAndMissingRows) {
    for (int32_t level : {1, 50, 10000}) {
        AtLevel(level);
        EXPECT_FALSE(UnlockHelper::IsDecorateUnlock());
        EXPECT_FALSE(UnlockHelper::IsRiseUpShowWhenUnlocked()); // show level 0: never shown
        EXPECT_TRUE(UnlockHelper::IsBalloonRaceUnlock());       // no row
        EXPECT_TRUE(UnlockHelper::IsBalloonRaceShowWhenUnlocked());
        EXPECT_TRUE(UnlockHelper::IsReviveShopUnlock()); // its level is -1
    }
    EXPECT_EQ(UnlockHelper::GetDecorateUnlockLevel(), -1);
    // The show level is read from the row even though its type gives no unlock level. Without a
    // row both levels are -1.
    EXPECT_EQ(UnlockHelper::GetShowLevel("decorate"), 2);
    EXPECT_EQ(UnlockHelper::GetBalloonRaceUnlockLevel(), -1);
    EXPECT_EQ(UnlockHelper::GetShowLevel("balloon_race"), -1);
}

TEST_F(UnlockHelperTest, BoostersUnlockByTheirRowsOrFromLevelTwoForAdRevenueCampaigns) {
    // Level 6 is exactly the level of the "item_undo" row, while "item_shuffle" waits for 9.
    AtLevel(6);
    EXPECT_TRUE(UnlockHelper::IsItemUnlocked(2));
    EXPECT_FALSE(UnlockHelper::IsItemUnlocked(4));
    EXPECT_TRUE(UnlockHelper::IsItemUnlocked(3)); // no row
    EXPECT_FALSE(UnlockHelper::IsItemUnlocked(7));
    EXPECT_EQ(UnlockHelper::GetItemUnlockedLevel(ItemType::Shuffle), 9);
    EXPECT_EQ(UnlockHelper::GetItemUnlockedLevel(ItemType::Power), -1);

    // Mixed case and surrounding text still count as an ad-revenue campaign. Level 2 then
    // overrides the rows, so 6 and 9 no longer apply, and items without a row get 2 instead of -1.
    user.SetCampaign("fb_adRoas_2");
    AtLevel(1);
    EXPECT_FALSE(UnlockHelper::IsItemUnlocked(2));
    AtLevel(2);
    for (int32_t id : {2, 3, 4, 5, 7})
        EXPECT_TRUE(UnlockHelper::IsItemUnlocked(id)) << id;
    for (ItemType type : {ItemType::Undo, ItemType::Expansion, ItemType::Power, ItemType::Coin})
        EXPECT_EQ(UnlockHelper::GetItemUnlockedLevel(type), 2);
}

} // namespace
} // namespace merrowin::test
