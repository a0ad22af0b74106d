/*
 * Runs the player proxy against real save files in a test folder, with a clock and random numbers
 * the tests control. StartUser stands for a start of the game: it loads the stored player or makes
 * a new one, so calling it again shows what really reached the disk. The first half covers
 * starting, repairing old records and recovering from damaged files; the rest covers level
 * advance, items, privilege, counters and ad revenue. The clock only moves when a test advances
 * it, so expected times are written as NOW plus the seconds added so far.
 */
#include "engine/Log.h"
#include "engine/save/SaveCodec.h"
#include "shell/ItemManager.h"
#include "shell/NotiName.h"
#include "shell/PlayerFixture.h"

#include <climits>
#include <functional>

namespace merrowin::test {
namespace {

using engine::SaveFile;
using nlohmann::json;

using UserProxyTest = PlayerFixture;

TEST_F(UserProxyTest, FirstRunMakesANewPlayerWithExactlyTheInitialItems) {
    UserProxy& user = StartUser();
    const UserData& data = user.GetUserData();
    EXPECT_EQ(data.curLevel, 1);
    EXPECT_TRUE(data.firstEnterGame);
    EXPECT_TRUE(data.firstSession);
    EXPECT_TRUE(data.giveUndoItem);
    // Coins, undo items and hearts. The undo grant for older records must not come on top: the
    // flag is already set and the count is 2, not 5.
    EXPECT_EQ(data.itemCount, (std::map<int32_t, int32_t>{{1, 500}, {2, 2}, {7, 5}}));
    EXPECT_EQ(data.regTimeStamp, NOW);
    EXPECT_EQ(data.loginTimesToday, 1);
    EXPECT_EQ(data.lastLoginTimeStamp, NOW);
    // The name uses the last four characters of the id; with a shorter id the subtraction below
    // would wrap around.
    ASSERT_GE(data.userId.size(), 4u);
    EXPECT_EQ(data.userId.find_first_not_of("0123456789abcdef"), std::string::npos);
    EXPECT_EQ(data.userName, "Player" + data.userId.substr(data.userId.size() - 4));

    // The next run finds the same player.
    const UserData before = data;
    // The comparison uses a copy of the first run's data, so it does not depend on what this start
    // does to the object behind the earlier reference.
    UserProxy& again = StartUser();
    EXPECT_EQ(again.UserId(), before.userId);
    EXPECT_EQ(again.GetUserData().itemCount, before.itemCount);
}

TEST_F(UserProxyTest, RecordOfAnEarlierBuildIsRepairedAndGetsTheUndoGrantOnce) {
    SaveFile::Save(UserProxy::USER_DATA_SAVE_KEY, json{{"curLevel", 40},
                                                       {"levelIndex", 10},
                                                       {"itemCount", {{"2", 1}, {"1", 300}}},
                                                       {"recently3Consumes", {1.99, 4.99}},
                                                       {"timeOffset", 3600},
                                                       {"userId", "device-1234"}});
    UserProxy& user = StartUser();
    // The one stored undo item plus a grant of three.
    EXPECT_EQ(user.UndoItemNum(), 4);
    EXPECT_EQ(user.Coins(), 300);
    EXPECT_TRUE(user.GetUserData().giveUndoItem);
    EXPECT_EQ(user.CurLevelIndex(), 39);
    EXPECT_FLOAT_EQ(user.PayTotal(), 1.99f + 4.99f);
    // The stored time offset has to be in force before the fix-up reads the clock, otherwise the
    // payment time would be NOW without the hour.
    EXPECT_EQ(user.GetUserData().lastPayTimeStamp, NOW + 3600);
    EXPECT_EQ(TimeTool::GetCurTimeStamp(), NOW + 3600);
    EXPECT_EQ(user.UserName(), "Player1234");
    EXPECT_EQ(user.GetUserData().rvControlTableID, -1); // a field the old record lacked keeps its default

    // The flag was saved along with the grant; if it were not, this start would add three more and
    // give 7.
    EXPECT_EQ(StartUser().UndoItemNum(), 4);
}

TEST_F(UserProxyTest, LoginCountsStartsOfTheLocalDay) {
    StartUser();
    clock->AdvanceSeconds(3600);
    UserProxy& second = StartUser();
    EXPECT_EQ(second.LoginTimesToday(), 2);
    // The last login is the start before this one, while recentlyLoginTimeStamp is the current
    // start.
    EXPECT_EQ(second.LastLoginTimeStamp(), NOW);
    EXPECT_EQ(second.GetUserData().recentlyLoginTimeStamp, NOW + 3600);

    // 12:00 UTC is 14:00 local; ten hours later the local day has turned.
    clock->AdvanceSeconds(9 * 3600);
    EXPECT_EQ(StartUser().LoginTimesToday(), 1);
}

TEST_F(UserProxyTest, EveryRecordSurvivesARestart) {
    UserProxy& user = StartUser();
    user.SetCurLevel(12);
    user.SetSoundOpened(false);
    user.CompletedGuide(5);
    user.AddGuideLog("NewRegister");
    user.AddTaichiRevenue(0.0042);
    user.SaveTaichiData();
    user.GetUserData().luckySpinVo.lastOpenWheelTime = 77;
    // Writing a field through GetUserData saves nothing by itself, so the change needs this call
    // to outlast the run.
    user.SaveUserData2Local();

    UserProxy& next = StartUser();
    EXPECT_EQ(next.CurLevel(), 12);
    EXPECT_FALSE(next.SoundOpened());
    EXPECT_TRUE(next.IsGuideCompletedById(5));
    EXPECT_TRUE(next.HasGuideLog("NewRegister"));
    EXPECT_FLOAT_EQ(next.TaichiAdsRevenue(), 0.0042f);
    EXPECT_EQ(next.LastOpenWheelTime(), 77);
    // Ad revenue has a file of its own, which is why damage to the main save file leaves it
    // intact.
    EXPECT_TRUE(SaveFile::KeyExists(UserProxy::NEW_TAICHI_DATA_SAVE_KEY,
                                    engine::SaveSettings::File("/NewTaichiData")));
}

// A record that cannot be read used to stop every start. Now the start goes on with a new player, the
// unreadable file is kept aside and the other files are untouched.
TEST_F(UserProxyTest, UnreadablePlayerRecordStartsANewPlayerAndKeepsTheFileAside) {
    const std::pair<const char*, std::function<void()>> damages[] = {
        {"garbage", [] { WriteFileBytes(SaveFile::PathOf({}), std::string(4000, '\x5a')); }},
        {"truncated",
         [] {
             std::string bytes = ReadFile(SaveFile::PathOf({}));
             WriteFileBytes(SaveFile::PathOf({}), bytes.substr(0, bytes.size() / 2));
         }},
        {"record of the wrong shape",
         [] {
             // This file decodes without trouble and fails only when the record is merged, so it
             // takes a different path from the two broken files above.
             SaveFile::Save(UserProxy::USER_DATA_SAVE_KEY, json{{"curLevel", "forty"}, {"itemCount", 7}});
             std::filesystem::remove(SaveFile::PathOf({}).string() + ".bak"); // the write made one
         }},
    };
    for (const auto& [name, damage] : damages) {
        SCOPED_TRACE(name);
        // Each case needs a clean folder. Leftover revenue would make the second case read 1.0
        // instead of 0.5, and a file set aside earlier would spoil the count of one below.
        SaveFile::DeleteFile({});
        SaveFile::DeleteFile(engine::SaveSettings::File("/NewTaichiData"));
        for (const auto& aside : folder.FilesContaining(".unreadable-"))
            std::filesystem::remove(folder.Path() / aside);

        UserProxy& first = StartUser();
        first.SetCurLevel(30);
        first.AddTaichiRevenue(0.5);
        first.SaveTaichiData();
        // Without a backup the damaged file cannot be replaced by an earlier version.
        std::filesystem::remove(SaveFile::PathOf({}).string() + ".bak");
        damage();

        engine::ScopedLogCapture capture;
        UserProxy& next = StartUser();
        // Starting over must leave an error in the log, not happen silently.
        EXPECT_GE(capture.Count(engine::LogLevel::Error), 1);
        EXPECT_EQ(next.CurLevel(), 1);
        EXPECT_EQ(next.GetUserData().itemCount, (std::map<int32_t, int32_t>{{1, 500}, {2, 2}, {7, 5}}));
        EXPECT_EQ(folder.FilesContaining("SaveFile.unreadable-").size(), 1u);
        EXPECT_FLOAT_EQ(next.TaichiAdsRevenue(), 0.5f);
        // The new player is saved over the damaged one.
        EXPECT_EQ(StartUser().CurLevel(), 1);
    }
}

TEST_F(UserProxyTest, DamagedSaveFileIsReplacedByItsPreviousVersion) {
    UserProxy& first = StartUser();
    first.SetCurLevel(30);
    // Each direct write keeps the version before it as the backup, so after this one the file
    // holds level 31 and the backup 30.
    first.SetCurLevel(31);
    std::string bytes = ReadFile(SaveFile::PathOf({}));
    WriteFileBytes(SaveFile::PathOf({}), bytes.substr(0, bytes.size() - 10));

    engine::ScopedLogCapture capture;
    UserProxy& next = StartUser();
    EXPECT_EQ(next.CurLevel(), 30); // the version before the last write
    EXPECT_EQ(next.GetUserData().itemCount.at(1), 500);
    // The damaged file is kept aside even though the backup could replace it.
    EXPECT_EQ(folder.FilesContaining("SaveFile.unreadable-").size(), 1u);
}

// The player record goes missing, or holds a field of the wrong type, while the backup is good: the
// player comes back from the backup instead of starting anew over it.
TEST_F(UserProxyTest, AMissingOrMistypedPlayerRecordComesBackFromItsBackup) {
    const std::pair<const char*, std::function<void()>> damages[] = {
        {"file deleted", [] { std::filesystem::remove(SaveFile::PathOf({})); }},
        {"field of the wrong type",
         [] {
             // Written as the record would be, without touching the backup.
             json values = engine::SaveCodec::Decode(ReadFile(SaveFile::PathOf({})), nullptr).values;
             values[UserProxy::USER_DATA_SAVE_KEY]["curLevel"] = "seven";
             WriteFileBytes(SaveFile::PathOf({}), engine::SaveCodec::EncodePlain(values));
         }},
    };
    // The direct pass has to come first, because write-behind stays on for the rest of the test
    // once it is switched on.
    for (const bool writeBehind : {false, true}) {
        if (writeBehind) SaveFile::WriteBehind(engine); // as the game saves, from here on
        for (const auto& [name, damage] : damages) {
            SCOPED_TRACE(std::string(name) + (writeBehind ? ", written behind" : ", written directly"));
            SaveFile::DeleteFile({});
            UserProxy& first = StartUser();
            first.SetCurLevel(7);
            // In the write-behind pass a save waits until it is committed. Without a commit
            // between the two levels, both could end up in one write and the backup would not hold
            // level 7.
            SaveFile::Commit();
            first.SetCurLevel(8); // the backup holds level 7
            SaveFile::Commit();
            damage();
            SaveFile::SetDataFolder(folder.Path()); // a new run reads the disk

            engine::ScopedLogCapture capture;
            UserProxy& next = StartUser();
            EXPECT_EQ(next.CurLevel(), 7);
            // A second start shows that the recovered player lasts beyond the run that recovered
            // it.
            EXPECT_EQ(StartUser().CurLevel(), 7);
        }
    }
}

// Record and backup both unusable: a new player starts, and the backup is kept aside before the new
// record's first save could replace it.
TEST_F(UserProxyTest, ANewPlayerMadeAfterAnUnusableRecordKeepsTheOldBackupAside) {
    UserProxy& first = StartUser();
    first.SetCurLevel(7);
    first.SetCurLevel(8);
    // Both files get the same bytes, which decode correctly but hold text where the level number
    // belongs, so neither of them can give the player back.
    json values = engine::SaveCodec::Decode(ReadFile(SaveFile::PathOf({})), nullptr).values;
    values[UserProxy::USER_DATA_SAVE_KEY]["curLevel"] = "seven";
    const std::string bad = engine::SaveCodec::EncodePlain(values);
    WriteFileBytes(SaveFile::PathOf({}), bad);
    WriteFileBytes(SaveFile::PathOf({}).string() + ".bak", bad);

    engine::ScopedLogCapture capture;
    UserProxy& next = StartUser();
    EXPECT_EQ(next.CurLevel(), 1);
    // The two name patterns do not overlap: the one for the backup has .bak before .unreadable-,
    // so a set-aside record cannot be counted as a backup.
    const std::vector<std::string> keptBackups = folder.FilesContaining("SaveFile.bak.unreadable-");
    ASSERT_EQ(keptBackups.size(), 1u);
    // Equal bytes show that the old backup was kept and not the new player's first save.
    EXPECT_EQ(ReadFile(folder.Path() / keptBackups[0]), bad);
    EXPECT_FALSE(folder.FilesContaining("SaveFile.unreadable-").empty()); // and the record itself
}

// Saves are written behind the frames; a purchase is on disk before the call returns, so a kill right
// after it keeps it.
TEST_F(UserProxyTest, APurchaseIsOnDiskBeforeItsCallReturns) {
    UserProxy& user = StartUser();
    SaveFile::WriteBehind(engine);
    user.SetCurLevel(9); // written at the end of the frame
    user.AddRecentlyConsume(4.99f);
    // Decodes the file itself instead of asking SaveFile, which could answer with values not yet
    // written. No frame has ended, so level 9 can only be there because the purchase wrote the
    // whole pending record.
    const json stored = engine::SaveCodec::Decode(ReadFile(SaveFile::PathOf({})), nullptr)
                            .values.at(UserProxy::USER_DATA_SAVE_KEY);
    EXPECT_FLOAT_EQ(stored["payTotal"].get<float>(), 4.99f);
    EXPECT_EQ(stored["curLevel"], 9);
}

// One win: the state before it, the random numbers handed out during it, and the state expected
// after it.
struct Advance {
    const char* name;
    int32_t curLevel, nextLevel, passedLevel;
    std::vector<int32_t> draws;
    int32_t wantCurLevel, wantNextLevel, wantPassedLevel;
};

TEST_F(UserProxyTest, WinningAdvancesTheMainLevelAndRepeatsPastTheLast) {
    // The rows below are worked out for 150 authored levels; if that number changes, the test
    // stops here instead of failing row by row.
    ASSERT_EQ(ConstDefine::CUR_MAX_LEVEL, 150);
    // Up to level 150 the next layout is simply the next level. After that curLevel stays at 151,
    // passedLevel goes on counting, and the layout is drawn. A draw equal to the layout just
    // played moves down by one: 52 after 52 gives 51, and 150 after 150 gives 149.
    const Advance cases[] = {
        {"an authored level", 149, 149, 148, {}, 150, 150, 149},
        {"the last authored level", 150, 150, 149, {100}, 151, 100, 150},
        {"a repeat", 151, 100, 150, {77}, 151, 77, 151},
        {"the same layout twice", 151, 52, 160, {52}, 151, 51, 161},
        {"the highest layout twice", 151, 150, 160, {150}, 151, 149, 161},
    };
    for (const Advance& c : cases) {
        SCOPED_TRACE(c.name);
        UserProxy& user = RegisterUser();
        UserData& data = user.GetUserData();
        data.curLevel = c.curLevel;
        data.nextLevel = c.nextLevel;
        data.passedLevel = c.passedLevel;
        random->ints.assign(c.draws.begin(), c.draws.end());
        random->draws = 0;

        user.SetCurLevel(user.CurLevel() + 1);
        EXPECT_EQ(data.curLevel, c.wantCurLevel);
        EXPECT_EQ(data.nextLevel, c.wantNextLevel);
        EXPECT_EQ(data.passedLevel, c.wantPassedLevel);
        // An authored level draws nothing and a repeat draws exactly once, so a clash is settled
        // by moving down and not by drawing again.
        EXPECT_EQ(random->draws, static_cast<int>(c.draws.size()));
        EXPECT_EQ(StartUser().GetUserData().nextLevel, c.wantNextLevel); // saved
    }
}

TEST_F(UserProxyTest, RepeatDrawsComeFromTheLaterLayoutsAndNeverRepeatTheLastOne) {
    UserProxy& user = RegisterUser();
    user.GetUserData().curLevel = 151;
    // A real generator replaces the scripted one, with a fixed seed so that each run sees the same
    // sequence. SetSource hands back the source it replaces, which is put back at the end.
    auto previous = std::make_unique<engine::DefaultRandomSource>(20250624);
    auto before = engine::Random::SetSource(std::move(previous));
    for (int win = 0; win < 2000; ++win) {
        int32_t last = user.NextLevel();
        // A win at 151 asks for 152, and the level has to come back to 151 each time.
        user.SetCurLevel(152);
        ASSERT_GE(user.NextLevel(), 51);
        ASSERT_LE(user.NextLevel(), 150);
        ASSERT_NE(user.NextLevel(), last);
        ASSERT_EQ(user.CurLevel(), 151);
    }
    engine::Random::SetSource(std::move(before));
}

TEST_F(UserProxyTest, BonusLevelsRepeatPastTheLast) {
    ASSERT_EQ(ConstDefine::CUR_MAX_BONUS_LEVEL, 100);
    UserProxy& user = RegisterUser();
    user.SetCurBonusLevel(100);
    EXPECT_EQ(user.NextBonusLevel(), 100);
    // Bonus layouts are drawn from the whole range, not just the later ones. A draw of 100 after
    // 100 gives 99, a 1 is then taken as it is, and another 1 has nothing below it and goes round
    // to 100.
    random->ints = {100, 1, 1};
    user.SetCurBonusLevel(101);
    EXPECT_EQ(user.CurBonusLevel(), 101);
    EXPECT_EQ(user.NextBonusLevel(), 99);
    user.SetCurBonusLevel(102);
    EXPECT_EQ(user.NextBonusLevel(), 1);
    user.SetCurBonusLevel(102);
    EXPECT_EQ(user.NextBonusLevel(), 100); // a draw of 1 after 1
}

TEST_F(UserProxyTest, BonusScheduleFollowsTheListThenTheCycle) {
    UserProxy& user = RegisterUser();
    // [[3,8,15],[4,9]]: after levels 3, 8 and 15, then 4 and 9 levels into every cycle of 9 after 15.
    std::vector<int32_t> bonus;
    for (int32_t level = 1; level <= 40; ++level)
        if (user.IsNextBonusLevel(level)) bonus.push_back(level);
    // A bonus level comes right after the listed one, so 3, 8 and 15 give 4, 9 and 16. The cycles
    // then start at 15: 15 + 4 = 19 gives 20, 15 + 9 = 24 gives 25, and the next cycle from 24
    // gives 29 and 34.
    EXPECT_EQ(bonus, (std::vector<int32_t>{4, 9, 16, 20, 25, 29, 34, 38}));
}

TEST_F(UserProxyTest, HeartsAreCappedByTheMaximumInForce) {
    struct Case {
        const char* name;
        int64_t privilegeEnd;
        int32_t held, added, want;
    };
    // The cap is 5 without the privilege and maxPowerLimit, here 8, while it runs: 4 + 3 stays 7
    // under it but is cut to 5 otherwise. An expired privilege no longer counts even though its
    // limit of 8 is still stored. Taking more than is held stops at 0.
    const Case cases[] = {
        {"no privilege", 0, 4, 3, 5},
        {"privilege running", NOW + 60, 4, 3, 7},
        {"privilege forever", PrivilegeVo::FOREVER, 7, 5, 8},
        {"privilege over", NOW - 1, 4, 3, 5},
        {"taking more than held", 0, 2, -5, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UserProxy& user = RegisterUser();
        user.GetUserData().privilegeVo.endAtTimeStamp = c.privilegeEnd;
        user.GetUserData().privilegeVo.maxPowerLimit = 8;
        user.GetUserData().itemCount[7] = c.held;
        user.AddItem(7, c.added);
        EXPECT_EQ(user.PowerItemNum(), c.want);
    }
}

TEST_F(UserProxyTest, ActivatingThePrivilegeFillsTheHeartsToEight) {
    for (int32_t held : {0, 3, 5}) {
        UserProxy& user = RegisterUser();
        user.GetUserData().itemCount[7] = held;
        user.ActivePrivilege(PrivilegeVo::FOREVER);
        // Activation fills up to the new maximum instead of adding a fixed number, so 0, 3 and 5
        // all end at 8.
        EXPECT_EQ(user.PowerItemNum(), 8);
        EXPECT_FALSE(user.IsPrivilegeExpired());
        EXPECT_TRUE(user.IsPrivilegeForever());
        EXPECT_EQ(user.GetMaxPowerCount(), 8);
        EXPECT_EQ(user.VipParkingCount(), 1);
        EXPECT_EQ(user.GetUserData().privilegeVo.dailyFreeReward, "[[1,100]]");
        EXPECT_EQ(user.GetUserData().privilegeVo.claimTodayRewardKey, "");
        EXPECT_EQ(user.VipDailyRewards(), (ItemList{{1, 100}}));
    }
    // The LL matters: 100 years are 3153600000 seconds, more than a 32-bit int can hold.
    clock->AdvanceSeconds(100LL * 365 * 86400);
    EXPECT_EQ(UserProxy::Instance()->GetMaxPowerCount(), 8);

    UserProxy& timed = RegisterUser();
    // The clock already stands 100 years after NOW, so this end lies 10 seconds ahead and the 11
    // seconds below pass it by one.
    timed.ActivePrivilege(NOW + 100LL * 365 * 86400 + 10);
    clock->AdvanceSeconds(11);
    EXPECT_TRUE(timed.IsPrivilegeExpired());
    EXPECT_EQ(timed.GetMaxPowerCount(), 5);
    EXPECT_EQ(timed.VipDailyRewards(), std::nullopt);
}

TEST_F(UserProxyTest, TimedItemsExtendTheirEffect) {
    UserProxy& user = RegisterUser();
    // One item 9 is worth 1800 seconds. Two run to NOW + 3600; a third, added 600 seconds later,
    // moves the end to NOW + 5400, which leaves 4800.
    user.AddItem(9, 2);
    EXPECT_EQ(user.GetLimitedItemEndStamp(ItemType::PowerLimit), NOW + 3600);
    clock->AdvanceSeconds(600);
    user.AddItem(9, 1); // before the first expired: on top of its end
    EXPECT_EQ(user.GetLimitedItemEndStamp(ItemType::PowerLimit), NOW + 5400);
    EXPECT_TRUE(user.IsInItemEffect(ItemType::PowerLimit));
    EXPECT_EQ(user.GetItemEffectRemainingSeconds(ItemType::PowerLimit), 4800);
    clock->AdvanceSeconds(10000);
    // The end lies 5200 seconds back by now, and the remaining time is reported as 0, not as a
    // negative number.
    EXPECT_EQ(user.GetItemEffectRemainingSeconds(ItemType::PowerLimit), 0);
    user.AddItem(9, 1); // after expiry: from now
    EXPECT_EQ(user.GetLimitedItemEndStamp(ItemType::PowerLimit), NOW + 10600 + 1800);
    // Timed items turn into time as they are added and are not kept as a count.
    EXPECT_EQ(user.GetItemCount(9), 0);

    // A long no-ads period lasts beyond what 32-bit seconds could hold.
    user.AddItem(20, 65535);
    // 65535 days are 5662224000 seconds, above even the unsigned 32-bit limit of 4294967296.
    EXPECT_EQ(user.GetLimitedItemEndStamp(ItemType::RemoveAds), NOW + 10600 + 65535LL * 86400);
    EXPECT_TRUE(user.HasPurchasedRemoveAds());
}

TEST_F(UserProxyTest, CountsSaturateInsteadOfWrapping) {
    UserProxy& user = RegisterUser();
    user.AddItem(1, INT_MAX);
    // The second addition would overflow whatever the player held at first.
    user.AddItem(1, INT_MAX);
    EXPECT_EQ(user.Coins(), INT_MAX);
    // Counts are held to 0 to 65535. Plain narrowing to 16 bits would turn 70000 into 4464 and -5
    // into 65531.
    EXPECT_EQ(ItemManager::ToCount(70000), 65535);
    EXPECT_EQ(ItemManager::ToCount(-5), 0);
    EXPECT_EQ(ItemManager::ToCount(65535), 65535);
}

TEST_F(UserProxyTest, ItemQueriesAndUseCounts) {
    UserProxy& user = RegisterUser();
    user.UpdateItemCount(1, 299);
    // With 299 coins two undo items are affordable and three are not. An unknown item id counts as
    // not purchasable.
    EXPECT_TRUE(user.IsPurchasable(2, 2));
    EXPECT_FALSE(user.IsPurchasable(2, 3));
    EXPECT_FALSE(user.IsPurchasable(999, 1));
    user.SetCampaign("Purchase_x");
    // The campaign Purchase_x matches the group name purchase regardless of case. At 150 each, two
    // items cost 300, one coin more than the player has.
    LoadTables([] {
        json tables = BaseTables();
        tables["campaign_control"].push_back({{"Id", 2},
                                              {"Platform", "Android"},
                                              {"CampaignNameGroup", {"purchase"}},
                                              {"ItemConfigControl", "price_1"}});
        return tables;
    }());
    EXPECT_FALSE(user.IsPurchasable(2, 2)); // now at the campaign's price of 150

    user.ConsumeItem(1, 300); // too few: nothing happens
    EXPECT_EQ(user.Coins(), 299);
    user.ConsumeItem(1, 299);
    EXPECT_EQ(user.Coins(), 0);
    // One message for setting 299 and one for spending it; the refused spend sends none.
    EXPECT_EQ(Sent(NotiName::UPDATE_COIN_VIEW).size(), 2u);

    user.RecordItemUsedCount(2);
    user.RecordItemUsedCount(2);
    user.RecordItemUsedCount(7);
    EXPECT_EQ(user.GetItemUsedCount(ItemType::Undo), 2);
    // Uses are kept for the undo item but not for item 7, so the map has a single entry.
    EXPECT_EQ(user.GetUserData().itemUsedCount.size(), 1u);
}

TEST_F(UserProxyTest, CountersAndSettings) {
    UserProxy& user = StartUser();
    user.SetCurDayLoginIndex(7);
    EXPECT_EQ(user.CurDayLoginIndex(), 7);
    // The login index runs from 1 to 7 and then starts again at 1.
    user.SetCurDayLoginIndex(8);
    EXPECT_EQ(user.CurDayLoginIndex(), 1);

    EXPECT_EQ(user.SnapDataTodayRecovered(), 3);
    user.SetSnapDataTodayRecovered(1);
    EXPECT_EQ(user.SnapDataTodayRecovered(), 1);
    clock->AdvanceSeconds(86400);
    // The allowance of 3 is per day: the 1 stored yesterday no longer applies.
    EXPECT_EQ(user.SnapDataTodayRecovered(), 3);
    user.SetRvTodayWatched(4);
    EXPECT_EQ(user.RvTodayWatched(), 4);
    EXPECT_EQ(user.RvTodayWatchedControl(), 0);

    for (float amount : {1.0f, 2.0f, 3.0f, 4.0f})
        user.AddRecentlyConsume(amount);
    // Only the last three payments are kept, but the total still includes the dropped first one.
    EXPECT_EQ(user.Recently3Consume(), (std::vector<float>{2, 3, 4}));
    EXPECT_FLOAT_EQ(user.PayTotal(), 10);
    EXPECT_EQ(user.LastPaySinceDays(), 0);
    clock->AdvanceSeconds(2 * 86400 + 5);
    EXPECT_EQ(user.LastPaySinceDays(), 2);

    // Starts at 2 and is held between 1 and 3, so 7 is stored as 3 and 0 as 1.
    EXPECT_EQ(user.GetActivityGroupDiffLevel(4), 2);
    user.UpdateActivityGroupDiffLevel(4, 7);
    EXPECT_EQ(user.GetActivityGroupDiffLevel(4), 3);
    user.UpdateActivityGroupDiffLevel(4, 0);
    EXPECT_EQ(user.GetActivityGroupDiffLevel(4), 1);

    user.CompletedGuide(5);
    user.CompletedGuide(5);
    // Completing the same guide twice leaves one entry.
    EXPECT_EQ(user.GetSettingData().guideCompletedList, (std::vector<int32_t>{5}));

    // Registered 3 days and 5 seconds ago.
    EXPECT_FALSE(user.HasBeenRegisteredInDays(3));
    // After three full days the player counts as registered for 3 days but no longer as within 3
    // days; the two checks complement each other.
    EXPECT_TRUE(user.HasBeenRegisteredForDays(3));
    EXPECT_TRUE(user.HasBeenRegisteredInDays(4));
    clock->AdvanceSeconds(5 * 86400);
    EXPECT_FALSE(user.IsNewBeeForPurchase()); // paid before
    user.SetTimeOffset(-3600);
    // The clock has moved 1, 2 and 5 days plus 5 seconds since NOW, and the offset shifts game
    // time back by an hour.
    EXPECT_EQ(TimeTool::GetCurTimeStamp(), NOW + 8 * 86400 + 5 - 3600);
}

TEST_F(UserProxyTest, AdRevenueAccumulatesAsText) {
    UserProxy& user = RegisterUser();
    user.AddTaichiRevenue(0.004);
    user.AddTaichiRevenue(0.003);
    // The sum is stored as text and parsed again for each addition, so the second amount has to
    // build on the first.
    EXPECT_FLOAT_EQ(user.TaichiAdsRevenue(), 0.007f);
    user.ClearTaichiRevenue();
    EXPECT_EQ(user.GetTaichiData().revenue, "0");

    // An unreadable text reads as 0 and no longer swallows what comes after it.
    user.GetTaichiData().revenue = "1,5";
    EXPECT_EQ(user.TaichiAdsRevenue(), 0);
    engine::ScopedLogCapture capture;
    user.AddTaichiRevenue(0.25);
    // The unreadable text counts as 0, so the new sum is 0 + 0.25 and the field holds a readable
    // number again.
    EXPECT_EQ(user.GetTaichiData().revenue, "0.25");
}

} // namespace
} // namespace merrowin::test
