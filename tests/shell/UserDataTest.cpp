/*
 * Checks the saved player record without any file: ToJson turns the data into JSON and
 * MergeFromJson lays JSON over an object that already holds its defaults. Fields absent from the
 * JSON keep what the object had, while values of the wrong type or range throw a RecordError with
 * the field's path. FixUpAfterLoad is a separate step on the loaded data, and the privilege rules
 * are tested on their own.
 */
#include "shell/UserData.h"

#include "engine/save/JsonRecord.h"
#include "shell/LogData.h"
#include "shell/SettingData.h"
#include "shell/TaichiData.h"

#include <gtest/gtest.h>

using namespace merrowin;
using engine::MergeFromJson;
using engine::RecordError;
using engine::ToJson;
using nlohmann::json;

namespace {

TEST(UserData, EveryFieldSurvivesASaveAndLoad) {
    // A field left at its default would compare equal even if loading skipped it, so a field is
    // only really covered here once it has a different value.
    UserData data;
    data.curLevel = 151;
    data.lastCompletedType = LevelType::Challenge;
    data.campaign = "Purchase_AdROAS_日本";
    data.regTimeStamp = 1'750'000'000'123;
    data.itemCount = {{1, 500}, {7, 5}, {30001, 2}};
    data.limitedItemAttr = {{ItemType::PowerLimit, 1'750'003'600}, {ItemType::RemoveAds, -1}};
    data.itemUsedCount = {{ItemType::Undo, 3}};
    data.todayRvWatched = {{"2026-06-24", 4}};
    data.totalRevenue = 0.0123456789;
    data.recently3Consumes = {1.99f, 4.99f};
    data.payTotal = 6.98f;
    data.activityGroupVo = {{2, 5, 1'750'000'000}, {3, 0, 0}};
    data.privilegeVo.endAtTimeStamp = PrivilegeVo::FOREVER;
    data.privilegeVo.dailyFreeReward = "[[1,100]]";
    data.winStreakVo.id = 4;
    data.winStreakVo.rewardGroup = ActivityRewardGroup::GroupNew;
    data.luckySpinVo.lastOpenWheelTime = 77;
    data.collectionCardVo.round = 3;
    data.serializeJson["loose"] = 1; // not part of the saved record

    json saved = ToJson(data);
    EXPECT_FALSE(saved.contains("serializeJson"));
    // JSON object keys are strings, so integer and enum keys are written as decimal text and have
    // to be turned back into numbers on loading.
    EXPECT_EQ(saved["itemCount"], (json{{"1", 500}, {"7", 5}, {"30001", 2}}));
    EXPECT_EQ(saved["limitedItemAttr"], (json{{"9", 1'750'003'600}, {"15", -1}}));

    UserData loaded;
    // Going through dump and parse tests the text form as well, including the non-ASCII campaign
    // name and numbers beyond 32 bits.
    MergeFromJson(json::parse(saved.dump()), loaded);
    EXPECT_EQ(ToJson(loaded), saved);
    EXPECT_EQ(loaded.limitedItemAttr.at(ItemType::PowerLimit), 1'750'003'600);
    EXPECT_EQ(loaded.privilegeVo.claimTodayRewardKey, std::nullopt);
    EXPECT_EQ(loaded.privilegeVo.dailyFreeReward, "[[1,100]]");
    EXPECT_FLOAT_EQ(loaded.recently3Consumes[1], 4.99f);
}

TEST(UserData, LoadingMergesIntoTheDefaultsAtEveryDepth) {
    // A record from a build that knew fewer fields, with one field this build no longer has.
    json old = {
        {"curLevel", 40},
        {"levelIndex", 10},
        {"itemCount", {{"2", 1}}},
        {"privilegeVo", {{"maxPowerLimit", 8}}},
        {"collectionCardVo", json::object()},
        {"activityGroupVo", {{{"id", 9}}}},
        {"retiredField", "ignored"},
    };
    UserData data;
    MergeFromJson(old, data);
    EXPECT_EQ(data.curLevel, 40);
    EXPECT_EQ(data.nextLevel, 1);
    EXPECT_EQ(data.rvControlTableID, -1);
    EXPECT_TRUE(data.firstSession);
    // A record without this flag reads as not yet granted. UserProxyTest relies on that for the
    // one-time undo grant.
    EXPECT_FALSE(data.giveUndoItem);
    EXPECT_EQ(data.itemCount, (std::map<int32_t, int32_t>{{2, 1}}));
    EXPECT_EQ(data.privilegeVo.maxPowerLimit, 8);
    EXPECT_EQ(data.privilegeVo.extraVipParking, 0);
    EXPECT_EQ(data.collectionCardVo.round, 1);
    // ASSERT stops the test here if the list is empty, before the element is indexed below. The
    // element itself starts from its own defaults, so nextStart is 0 although only id was stored.
    ASSERT_EQ(data.activityGroupVo.size(), 1u);
    EXPECT_EQ(data.activityGroupVo[0].id, 9);
    EXPECT_EQ(data.activityGroupVo[0].nextStart, 0);

    SettingData settings;
    MergeFromJson(json{{"vibrate", true}, {"guideCompletedList", {3, 5}}}, settings);
    EXPECT_TRUE(settings.vibrate);
    EXPECT_TRUE(settings.soundOpened);
    EXPECT_EQ(settings.guideCompletedList, (std::vector<int32_t>{3, 5}));
}

TEST(UserData, StoredValuesThatDoNotFitAreErrorsNamingTheField) {
    const std::pair<json, const char*> cases[] = {
        {{{"curLevel", "12"}}, "\"curLevel\""},
        {{{"curLevel", 3000000000LL}}, "\"curLevel\""},
        {{{"curLevel", -3000000000LL}}, "\"curLevel\""},
        {{{"curLevel", 1.5}}, "\"curLevel\""},
        {{{"firstSession", 1}}, "\"firstSession\""},
        {{{"campaign", nullptr}}, "\"campaign\""},
        {{{"payTotal", "6.98"}}, "\"payTotal\""},
        {{{"itemCount", {{"coins", 5}}}}, "\"itemCount.coins\""},
        {{{"itemCount", {{"1", "5"}}}}, "\"itemCount.1\""},
        {{{"itemCount", json::array({json::array({1, 5})})}}, "\"itemCount\""},
        {{{"recently3Consumes", {1.99, "x"}}}, "\"recently3Consumes[1]\""},
        {{{"privilegeVo", {{"endAtTimeStamp", true}}}}, "\"privilegeVo.endAtTimeStamp\""},
        {{{"privilegeVo", 5}}, "\"privilegeVo\""},
        {json::array(), "saved record is not an object"},
    };
    // The expected text includes the quotes, so the whole path must match: an error for
    // "itemCount.1" does not pass as one for "itemCount". Numbers are neither cut nor wrapped:
    // 3000000000 is above the 32-bit limit of 2147483647, and 1.5 does not become 1.
    for (const auto& [stored, field] : cases) {
        SCOPED_TRACE(stored.dump());
        UserData data;
        try {
            MergeFromJson(stored, data);
            // Without this a load that throws nothing would pass unnoticed.
            ADD_FAILURE() << "loaded";
        } catch (const RecordError& e) {
            EXPECT_NE(std::string(e.what()).find(field), std::string::npos) << e.what();
        }
    }
}

TEST(UserData, FixUpsRepairRecordsOfEarlierBuilds) {
    struct Case {
        float payTotal;
        std::vector<float> consumes;
        int64_t lastPay;
        int32_t curLevel, levelIndex;
        float wantPayTotal;
        int64_t wantLastPay;
        int32_t wantLevelIndex;
    };
    const int64_t now = 1'750'000'000;
    // A missing total is summed from the recent payments, 1.99 + 4.99. A total with no payment
    // time gets the current time, and an existing time such as 123 stays. levelIndex is raised to
    // at least curLevel - 1: 10 becomes 39 at level 40, but 20 stays at level 10.
    const Case cases[] = {
        {0, {1.99f, 4.99f}, 0, 40, 10, 1.99f + 4.99f, now, 39},
        {0, {}, 0, 1, 0, 0, 0, 0},
        {5, {1.99f}, 123, 10, 20, 5, 123, 20},
        {2.5f, {}, 0, 2, 1, 2.5f, now, 1},
    };
    for (const Case& c : cases) {
        UserData data;
        data.payTotal = c.payTotal;
        data.recently3Consumes = c.consumes;
        data.lastPayTimeStamp = c.lastPay;
        data.curLevel = c.curLevel;
        data.levelIndex = c.levelIndex;
        data.FixUpAfterLoad(now);
        EXPECT_FLOAT_EQ(data.payTotal, c.wantPayTotal);
        EXPECT_EQ(data.lastPayTimeStamp, c.wantLastPay);
        EXPECT_EQ(data.levelIndex, c.wantLevelIndex);
    }
}

TEST(PrivilegeVo, ExpiryAndDailyClaim) {
    PrivilegeVo vo;
    EXPECT_TRUE(vo.IsExpired(1'000)); // never activated
    vo.endAtTimeStamp = PrivilegeVo::FOREVER;
    EXPECT_FALSE(vo.IsExpired(INT64_MAX));
    // The end second itself still belongs to the privilege; it is over one second later.
    vo.endAtTimeStamp = 1'000;
    EXPECT_FALSE(vo.IsExpired(1'000));
    EXPECT_TRUE(vo.IsExpired(1'001));

    EXPECT_FALSE(vo.IsTodayCoinRewards("2026-06-24"));
    vo.SaveClaimTodayRewardsFlag("2026-06-24");
    EXPECT_TRUE(vo.IsTodayCoinRewards("2026-06-24"));
    EXPECT_FALSE(vo.IsTodayCoinRewards("2026-06-25"));
}

} // namespace
