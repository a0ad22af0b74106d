/*
 * Plays through a level cut off by the game's end and the recovery at the next start. A level
 * start leaves a play id in both the player record and the snapshot file; a fresh SaveGameProxy
 * loads the snapshot in Init and compares the two. On a match it gives back the hearts noted in
 * the snapshot, uses one of the day's three chances and clears the snapshot. The remaining tests
 * cover wins, spent allowances and files that cannot be read or written.
 */
#include "shell/SaveGameProxy.h"

#include "PlayerFixture.h"
#include "engine/Log.h"
#include "features/events/WinStreakProxy.h"
#include "features/events/WinningStreakProxy.h"
#include "features/races/TrophyRushActivityProxy.h"

using namespace merrowin;
using namespace merrowin::test;

namespace {

class SaveGameProxyTest : public PlayerFixture {
protected:
    SaveGameProxyTest() : user(StartUser()) {
        auto& facade = GameFacade::Instance();
        facade.RegisterProxy(std::make_unique<WinStreakProxy>());
        facade.RegisterProxy(std::make_unique<TrophyRushActivityProxy>());
        facade.RegisterProxy(std::make_unique<WinningStreakProxy>());
    }

    // What a main-level start leaves behind: a heart spent, a new play id, and its snapshot.
    void InterruptedLevel(int32_t playingId, int32_t heartSpent = 1) {
        user.UpdateItemCount(PowerProxy::POWER_ITEM_ID, user.PowerItemNum() - heartSpent);
        user.SetPlayingId(playingId);
        user.SaveUserData2Local();
        SaveGameProxy snapshot;
        // The -1 arguments stand for no running event, so that the heart is what the recovery has
        // to restore.
        snapshot.SetSnapData(playingId, heartSpent, -1, -1, -1, -1, -1, -1, -1, -1, -1);
        snapshot.Save();
    }

    // The next start of the game: a fresh proxy loads the snapshot and recovers.
    SaveGameProxy& NextStart() {
        // Replaces the registered proxy, so nothing of the earlier snapshot survives in memory and
        // Init must read it from disk.
        GameFacade::Instance().RegisterProxy(std::make_unique<SaveGameProxy>());
        SaveGameProxy::Instance()->Init();
        return *SaveGameProxy::Instance();
    }

    UserProxy& user;
};

} // namespace

TEST_F(SaveGameProxyTest, AnInterruptedLevelGetsItsHeartBackAndUsesOneChance) {
    ASSERT_EQ(user.PowerItemNum(), 5);
    InterruptedLevel(1234);
    ASSERT_EQ(user.PowerItemNum(), 4);
    engine::ScopedLogCapture log;
    const SaveGameProxy& proxy = NextStart();
    EXPECT_EQ(user.PowerItemNum(), 5);
    // The day starts with 3 chances and this recovery takes one.
    EXPECT_EQ(user.SnapDataTodayRecovered(), 2);
    EXPECT_TRUE(log.Contains("analytics ProcessRecover {\"stage\":1}"));
    EXPECT_EQ(proxy.SnapData().playingId, RecoverSnapData::CLEARED_PLAYING_ID);
    // The cleared snapshot is what the file holds now.
    SaveGameProxy reread;
    // A separate proxy reads the file itself, which shows that the clearing was saved and not just
    // made in memory.
    reread.Load();
    EXPECT_EQ(reread.SnapData().playingId, RecoverSnapData::CLEARED_PLAYING_ID);
    EXPECT_EQ(reread.SnapData().winStreakId, -1);
}

TEST_F(SaveGameProxyTest, PlayIdsOfEitherSignAreRecovered) {
    InterruptedLevel(-987654);
    NextStart();
    // A play id may be negative, so a recovery condition such as id > 0 would lose this heart.
    EXPECT_EQ(user.PowerItemNum(), 5);
    EXPECT_EQ(user.SnapDataTodayRecovered(), 2);
}

TEST_F(SaveGameProxyTest, AWonLevelIsNotRecovered) {
    InterruptedLevel(1234);
    // The snapshot still names play 1234, but the player record no longer does, so the heart stays
    // spent.
    user.SetPlayingId(-1); // the win
    NextStart();
    EXPECT_EQ(user.PowerItemNum(), 4);
    EXPECT_EQ(user.SnapDataTodayRecovered(), 3);
}

TEST_F(SaveGameProxyTest, AFreePlayRefundsNoHeartButStillCountsAsARecovery) {
    InterruptedLevel(77, 0);
    NextStart();
    EXPECT_EQ(user.PowerItemNum(), 5);
    EXPECT_EQ(user.SnapDataTodayRecovered(), 2);
}

TEST_F(SaveGameProxyTest, ASnapshotNeverWrittenOrAlreadyUsedIsNoInterruptedLevel) {
    engine::ScopedLogCapture log;
    // Before any main level: the player record's play id is 0 and no snapshot exists.
    ASSERT_EQ(user.GetUserData().playingId, 0);
    // A missing snapshot must not match the player's initial id 0, or a new player would lose a
    // chance here.
    NextStart();
    EXPECT_EQ(user.SnapDataTodayRecovered(), 3);

    // After a recovery and a won level with no new snapshot: both ids read as cleared.
    InterruptedLevel(55);
    NextStart();
    user.SetPlayingId(-1);
    NextStart();
    // Just the first start after play 55 recovered something. The second found two cleared ids,
    // and their being equal does not count as a match.
    EXPECT_EQ(user.SnapDataTodayRecovered(), 2);
    EXPECT_EQ(user.PowerItemNum(), 5);
    EXPECT_FALSE(log.Contains("{\"stage\":2}"));
}

TEST_F(SaveGameProxyTest, ThreeRecoveriesADayAndTheAllowanceComesBackTheNextDay) {
    for (int32_t play = 1; play <= 3; ++play) {
        InterruptedLevel(play);
        NextStart();
        EXPECT_EQ(user.PowerItemNum(), 5) << play;
    }
    EXPECT_EQ(user.SnapDataTodayRecovered(), 0);
    // With no chances left the start refunds nothing, and it leaves the snapshot of play 4
    // uncleared.
    InterruptedLevel(4);
    NextStart();
    EXPECT_EQ(user.PowerItemNum(), 4);

    clock->AdvanceSeconds(86400);
    EXPECT_EQ(user.SnapDataTodayRecovered(), 3);
    // No new level was played: the start recovers play 4 from the day before, now that the
    // allowance is back, and 4 hearts become 5.
    NextStart();
    EXPECT_EQ(user.PowerItemNum(), 5);
}

TEST_F(SaveGameProxyTest, TheSnapshotFileIsEnciphered) {
    InterruptedLevel(424242);
    const std::string bytes = ReadFile(folder.Path() / "GameSnapData");
    EXPECT_FALSE(bytes.empty());
    EXPECT_EQ(bytes.find("playingId"), std::string::npos);
    EXPECT_EQ(bytes.find("424242"), std::string::npos);
}

TEST_F(SaveGameProxyTest, ADamagedSnapshotIsLoggedKeptAsideAndRecoversNothing) {
    InterruptedLevel(1234);
    WriteFileBytes(folder.Path() / "GameSnapData", "not a save file");
    // Removes the backup too, so that no readable snapshot remains beside the damaged one.
    std::filesystem::remove(folder.Path() / "GameSnapData.bak");
    engine::ScopedLogCapture log;
    NextStart();
    EXPECT_EQ(user.PowerItemNum(), 4);
    EXPECT_EQ(user.SnapDataTodayRecovered(), 3);
    EXPECT_TRUE(log.Contains("level snapshot not loaded"));
    EXPECT_EQ(folder.FilesContaining("GameSnapData.unreadable").size(), 1u);
}

// A snapshot that cannot be written used to quit the game from the level start; it is only logged now.
TEST_F(SaveGameProxyTest, ASnapshotThatCannotBeWrittenIsLoggedAndTheLevelGoesOn) {
    // The hook's return value is the error code the write fails with; 0 would let it go through.
    engine::SaveFile::SetWriteFault([](const std::filesystem::path&) { return ENOSPC; });
    engine::ScopedLogCapture log;
    SaveGameProxy snapshot;
    snapshot.SetSnapData(77, 1, -1, -1, -1, -1, -1, -1, -1, -1, -1);
    EXPECT_NO_THROW(snapshot.Save());
    // The hook is shared by the whole process, so it must be taken out before other tests save.
    engine::SaveFile::SetWriteFault(nullptr);
    EXPECT_TRUE(
        log.Contains("level snapshot not saved: cannot write save file \"GameSnapData\": No space left"));
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / "GameSnapData"));
}
