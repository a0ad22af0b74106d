// The winning streak's rules on its saved record: the climb and its caps, the free boosters of a
// level, losses, restores and a level the last run left open.
#include "features/events/WinningStreakProxy.h"

#include "EventTablesFixture.h"
#include "shell/ItemType.h"
#include "tables/TableManager.h"

using namespace merrowin;
using namespace merrowin::test;

namespace {

constexpr int32_t SHUFFLE_FREE = static_cast<int32_t>(ItemType::Shuffle_Free_Once);
constexpr int32_t EXPANSION_FREE = static_cast<int32_t>(ItemType::Expansion_Free_Once);

// Thresholds 5 and 10; the streak unlocks at level 5 and the player is past it.
class WinningStreakProxyTest : public EventTablesFixture {
protected:
    WinningStreakProxyTest() {
        // The 20 is the player's level, well above the unlock level 5. Tests for the locked streak
        // or the moment of unlocking set a lower level themselves.
        Boot(EventTables({"winning_streak"}), 20);
        streak = &Start<WinningStreakProxy>();
        platform.analytics.Clear();
    }
    WinningStreakVo& Record() { return user->GetUserData().winningStreakVo; }
    // Both numbers get the same value, which leaves no change waiting to be shown. Nothing is
    // saved here, so a later match in the saved record comes from the proxy's own save.
    void SetStreak(int32_t number) {
        Record().winningStreakNumber = number;
        Record().lastWinningStreakNumber = number;
    }
    int32_t Count(int32_t item) const { return user->GetItemCount(item); }

    WinningStreakProxy* streak = nullptr;
};

// A win adds 1 up to the second threshold: 4 becomes 5, 5 goes on to 6, 9 becomes 10, and 10 stays
// 10. The last number takes the value from before the win, also when the streak no longer moves.
TEST_F(WinningStreakProxyTest, AWinClimbsByOneAndStopsAtTheThresholdItHasNotPassed) {
    struct Case {
        int32_t before, after;
    };
    for (const Case c : {Case{4, 5}, Case{9, 10}, Case{10, 10}, Case{2, 3}, Case{0, 1}, Case{5, 6}}) {
        SCOPED_TRACE(c.before);
        SetStreak(c.before);
        streak->CompletedLevel();
        EXPECT_EQ(Record().winningStreakNumber, c.after);
        EXPECT_EQ(Record().lastWinningStreakNumber, c.before);
        EXPECT_EQ(SavedRecord().winningStreakVo.winningStreakNumber, c.after);
    }
}

TEST_F(WinningStreakProxyTest, TheWinThatUnlocksTheStreakStartsItAtTheFirstThreshold) {
    // The level counter was raised by the win before the streak hears of it.
    user->SetCurLevel(5);
    SetStreak(0);
    streak->CompletedLevel();
    // The last number is 5 too, not the 0 from before the win, so the two numbers show no climb.
    EXPECT_EQ(Record().winningStreakNumber, 5);
    EXPECT_EQ(Record().lastWinningStreakNumber, 5);
}

// The thresholds decide the grant: below 5 nothing, from 5 a free shuffle, at 10 a free expansion
// as well. Winning and losing are both played, because either end of the level has to take back
// what was not used.
TEST_F(WinningStreakProxyTest, ALevelStartGrantsTheFreeBoostersOfTheStreakAndTheLevelsEndTakesThemAway) {
    struct Case {
        int32_t streak, shuffles, expansions;
    };
    for (const bool won : {true, false})
        for (const Case c : {Case{4, 0, 0}, Case{5, 1, 0}, Case{10, 1, 1}}) {
            SCOPED_TRACE(::testing::Message() << c.streak << (won ? " won" : " lost"));
            SetStreak(c.streak);
            // Boosters left from a level the flags never saw end are not carried over.
            user->UpdateItemCount(SHUFFLE_FREE, 3);
            user->UpdateItemCount(EXPANSION_FREE, 2);
            streak->WinningStreakUseItem1 = streak->WinningStreakUseItem2 = true;
            platform.analytics.Clear();

            streak->StartMainLevel();
            EXPECT_EQ(Count(SHUFFLE_FREE), c.shuffles);
            EXPECT_EQ(Count(EXPANSION_FREE), c.expansions);
            EXPECT_FALSE(streak->WinningStreakUseItem1);
            EXPECT_FALSE(streak->WinningStreakUseItem2);
            // The open level is saved at its start. The next start-up relies on this flag to
            // notice a level that never ended.
            EXPECT_TRUE(SavedRecord().winningStreakVo.startMainLevel);
            const auto grants = Logged("GetTools");
            // One GetTools entry is logged for each booster granted: none for a streak of 4, one
            // for 5 and two for 10.
            ASSERT_EQ(grants.size(), static_cast<size_t>(c.shuffles + c.expansions));
            for (const auto& grant : grants)
                EXPECT_EQ(TextParam(grant, "pos"), "winning_streak_proxy");

            won ? streak->CompletedLevel() : streak->LevelLose();
            EXPECT_EQ(Count(SHUFFLE_FREE), 0);
            EXPECT_EQ(Count(EXPANSION_FREE), 0);
            EXPECT_FALSE(SavedRecord().winningStreakVo.startMainLevel);
        }
}

TEST_F(WinningStreakProxyTest, WhileLockedTheLevelFlowChangesNothing) {
    // Level 3 is below the unlock level 5. The streak of 7 would climb or fall if one of the three
    // calls missed the check, and a level start would hand out a shuffle.
    user->SetCurLevel(3);
    SetStreak(7);
    streak->StartMainLevel();
    streak->CompletedLevel();
    streak->LevelLose();
    EXPECT_EQ(Record().winningStreakNumber, 7);
    EXPECT_FALSE(Record().startMainLevel);
    EXPECT_EQ(Count(SHUFFLE_FREE), 0);
    EXPECT_FALSE(streak->NeedWarningWhenExitGame());
}

TEST_F(WinningStreakProxyTest, ALossDropsTheStreakAndARestoreGivesTheLostOneBack) {
    SetStreak(7);
    EXPECT_TRUE(streak->NeedWarningWhenExitGame());
    streak->LevelLose();
    EXPECT_EQ(Record().winningStreakNumber, 0);
    // The lost streak stays readable as the last number while the current one is 0.
    EXPECT_EQ(Record().lastWinningStreakNumber, 7);
    EXPECT_FALSE(streak->NeedWarningWhenExitGame());
    // The home page showing the drop does not take the offer away.
    streak->RestLast();
    EXPECT_TRUE(Record().firstRestore);

    streak->RestoreSuccess();
    EXPECT_EQ(Record().winningStreakNumber, 7);
    EXPECT_FALSE(Record().firstRestore);
    // The notification goes out once, for a restore that really changed the streak. The test after
    // this one expects none when nothing is given back.
    EXPECT_EQ(Sent("streak_restore").size(), 1u);
    const WinningStreakVo saved = SavedRecord().winningStreakVo;
    EXPECT_EQ(saved.winningStreakNumber, 7);
    EXPECT_FALSE(saved.firstRestore);
}

TEST_F(WinningStreakProxyTest, ARestorePaidForAfterANewWinKeepsTheNewStreak) {
    SetStreak(7);
    streak->LevelLose();
    streak->StartMainLevel();
    // This win brings the streak from 0 to 1. The restore that follows must not replace it with
    // the old 7, yet it still uses up the offer.
    streak->CompletedLevel();
    ASSERT_EQ(Record().winningStreakNumber, 1);

    streak->RestoreSuccess();
    EXPECT_EQ(Record().winningStreakNumber, 1);
    EXPECT_FALSE(Record().firstRestore);
    EXPECT_TRUE(Sent("streak_restore").empty());
    // The offer was used up: after a later loss only the streak lost then is on offer.
    streak->CompletedLevel();
    // The streak is 2 when this level is lost, so the restore gives back 2. A value kept from the
    // first loss would bring 7.
    streak->LevelLose();
    streak->RestoreSuccess();
    EXPECT_EQ(Record().winningStreakNumber, 2);
}

TEST_F(WinningStreakProxyTest, StartUpReadsTheThresholdsAndResolvesALevelLeftOpenWhateverTheirShape) {
    struct Case {
        const char* levelWin;
        int32_t step1, step2;
    };
    // The thresholds are the first numbers of the two entries. The first entry needs at least two
    // numbers and the second three, as the cases with [6] and [12,1] show. If one of them is too
    // short, both thresholds fall back to 5 and 10, even when the other entry is complete.
    const Case cases[] = {{"[[6,1],[12,1,1]]", 6, 12}, {"[[6],[12,1,1]]", 5, 10}, {"[[6,1],[12,1]]", 5, 10},
                          {"[[6,1]]", 5, 10},          {"not a list", 5, 10},     {"", 5, 10}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.levelWin);
        nlohmann::json tables = EventTables({"winning_streak"});
        tables["globalconfig"][0]["LevelWin"] = c.levelWin;
        // The tables have to be in place before the proxy starts, since it reads the thresholds at
        // that point.
        LoadTables(tables);
        // The last run ended during a level played at 8 with its free shuffle unspent.
        SetStreak(8);
        Record().startMainLevel = true;
        user->UpdateItemCount(SHUFFLE_FREE, 1);

        // Start-up treats the open level as lost: the streak of 8 moves to the last number, the
        // current one becomes 0, the flag is cleared and the unspent shuffle is taken away.
        streak = &Start<WinningStreakProxy>();
        EXPECT_EQ(streak->WinningStreakStep1, c.step1);
        EXPECT_EQ(streak->WinningStreakStep2, c.step2);
        const WinningStreakVo saved = SavedRecord().winningStreakVo;
        EXPECT_EQ(saved.winningStreakNumber, 0);
        EXPECT_EQ(saved.lastWinningStreakNumber, 8);
        EXPECT_FALSE(saved.startMainLevel);
        EXPECT_EQ(Count(SHUFFLE_FREE), 0);
    }
}

TEST_F(WinningStreakProxyTest, TheRecoveryOfALevelLeftOpenPutsTheStreakBackForGood) {
    SetStreak(6);
    Record().startMainLevel = true;
    streak = &Start<WinningStreakProxy>();
    // Start-up has just dropped the streak to 0 because of the open level. The recovery passes the
    // 6 back in and saves it, so a further restart would find it too.
    streak->ProcessRecover(6);
    EXPECT_EQ(SavedRecord().winningStreakVo.winningStreakNumber, 6);
    // The streak was never lost, so a restore result has nothing to give back.
    streak->RestoreSuccess();
    EXPECT_EQ(Record().winningStreakNumber, 6);
}

TEST_F(WinningStreakProxyTest, OnlyAWinAcrossTheFirstThresholdAsksForTheHomePagesEffect) {
    SetStreak(4);
    // The streak goes from 4 to 5 and crosses the first threshold. RestLast marks the effect as
    // shown, and the next win, from 5 to 6, crosses nothing and asks for none.
    streak->CompletedLevel();
    EXPECT_TRUE(streak->NeedAnimation());
    streak->RestLast();
    EXPECT_FALSE(streak->NeedAnimation());
    streak->CompletedLevel();
    EXPECT_FALSE(streak->NeedAnimation());
}

} // namespace
