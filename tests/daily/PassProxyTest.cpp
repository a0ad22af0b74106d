// The season pass model: the point chain, claims, card packs, the round and its reports.
#include "PassFixture.h"
#include "engine/Log.h"

namespace merrowin::test {
namespace {

// Drives the pass model without windows. Tests either write points straight into Record(), which
// skips the reporting, or go through Collect when the reports matter. Time moves only by the
// manual clock, and a Tick follows each jump so that the model sees it.
class PassProxyTest : public PassFixture {
protected:
    // The task-reached events logged since the capture began, by task id.
    static std::vector<int32_t> Reached(const engine::ScopedLogCapture& capture, int32_t round = 1) {
        // Expects rather than asserts, because a gtest ASSERT needs a function that returns void.
        // A missing field still stops the test, since at() throws.
        std::vector<int32_t> tasks;
        for (const auto& line : capture.Lines()) {
            const std::string prefix = "analytics EventReached ";
            // With a start position of 0, rfind matches only at the front of the line, so other
            // log lines that merely contain the prefix are skipped.
            if (line.text.rfind(prefix, 0) != 0) continue;
            const auto own = nlohmann::json::parse(line.text.substr(prefix.size()));
            EXPECT_EQ(own.at("pos"), PassProxy::EVENT_NAME);
            EXPECT_EQ(own.at("stage"), 1);
            EXPECT_EQ(own.at("step"), round);
            tasks.push_back(own.at("mode").get<int32_t>());
        }
        return tasks;
    }
};

TEST_F(PassProxyTest, ARoundRunsFromTheStartAndTheTableGivesTheChain) {
    EXPECT_TRUE(pass->IsRunning());
    EXPECT_EQ(Record().id, 1);
    EXPECT_EQ(pass->GetRemainingSeconds(), PASS_PERIOD);
    EXPECT_EQ(PassProxy::MaxId(), 3);
    EXPECT_EQ(PassProxy::LoopTaskId(), 4);
    // The need of the normal tasks is the sum of the chain before the loop: 0 + 10 + 20 = 30
    // points.
    EXPECT_EQ(PassProxy::NormalTaskNeed(), 30);
}

TEST_F(PassProxyTest, PointsFillTheChainInOrderAndTheLoopKeepsTheSignOfItsPoints) {
    struct Case {
        int32_t points, current;
        std::vector<int32_t> complete;
        std::pair<int32_t, int32_t> progress;
        int32_t loopProgress, loops;
    };
    // Each task counts from the end of the one before. At 15 points task 2 has used 10, so task 3
    // stands at 5 of 20 and the loop at 15 - 30 = -15. At 135 points the loop has 105, which is
    // two full rounds of 50 with 5 left over.
    const Case cases[] = {
        {0, 2, {1}, {0, 10}, -30, 0},
        {15, 3, {1, 2}, {5, 20}, -15, 0},
        {30, 4, {1, 2, 3}, {0, 50}, 0, 0},
        {135, 4, {1, 2, 3}, {5, 50}, 5, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.points);
        // Writing the total directly lets one round serve all cases, in any order, without reports
        // or claims.
        Record().collectedCount = c.points;
        EXPECT_EQ(pass->GetCurrentTaskId(), c.current);
        std::vector<int32_t> complete;
        for (int32_t t = 1; t <= PassProxy::MaxId(); ++t)
            if (pass->IsTaskCompleted(t)) complete.push_back(t);
        EXPECT_EQ(complete, c.complete);
        EXPECT_EQ(pass->GetTaskIdProgress(c.current), c.progress);
        EXPECT_EQ(pass->GetTaskIdProgress(4).first, c.loopProgress);
        EXPECT_EQ(pass->GetClaimLoopCount(), c.loops);
    }
    // A task not reached yet has a negative progress.
    Record().collectedCount = 0;
    // Task 3 starts counting at 10 points, so a total of 0 gives 0 - 10 = -10.
    EXPECT_EQ(pass->GetTaskIdProgress(3), std::make_pair(-10, 20));
}

TEST_F(PassProxyTest, WithGoldClaimAllTakesTheTasksAndTheLoopsOnceThenNothing) {
    Record().collectedCount = 135;
    pass->ActivateGoldPass();
    // Three free rewards, three gold ones and two loops, as (135 - 30) / 50 rounds down to 2.
    EXPECT_EQ(pass->GetClaimableCount(), 3 + 3 + 2);
    const auto [free, gold] = pass->ClaimAll();
    // The free half is 60 coins from the three tasks plus 5 for each of the two loops.
    EXPECT_EQ(free, (ItemList{{1, 70}}));
    // Two blue packs become two shuffles while the album hands out none.
    EXPECT_EQ(gold, (ItemList{{2, 1}, {3, 1}, {1, 100}, {5, 2}, {4, 2}}));
    EXPECT_EQ(Record().loopClaimedCount, 2);
    EXPECT_EQ(Record().freeClaimed, (std::vector<int32_t>{1, 2, 3}));
    EXPECT_EQ(Record().goldClaimed, (std::vector<int32_t>{1, 2, 3}));
    EXPECT_EQ(pass->GetClaimableCount(), 0);
    // The second call has to come back empty on both sides, since the claimed lists and the loop
    // count now cover all that was earned.
    const auto [free2, gold2] = pass->ClaimAll();
    EXPECT_TRUE(free2.empty());
    EXPECT_TRUE(gold2.empty());
}

TEST_F(PassProxyTest, WithoutGoldTheLoopIsCountedButNotClaimableUntilTheTrackIsBought) {
    Record().collectedCount = 135;
    // Only the three free rewards count here. The two loops show in GetClaimLoopCount but stay out
    // of the claimable total until gold is active.
    EXPECT_EQ(pass->GetClaimableCount(), 3);
    EXPECT_EQ(pass->GetClaimLoopCount(), 2);
    EXPECT_TRUE(pass->ClaimLoopRewards().empty());
    EXPECT_EQ(Record().loopClaimedCount, 0);
    const auto [free, gold] = pass->ClaimAll();
    // 60 and not 70 coins: the free part of the loops is held back together with their gold part.
    EXPECT_EQ(free, (ItemList{{1, 60}}));
    EXPECT_TRUE(gold.empty());

    // Bought late: every earlier gold reward and all loops earned since the round began.
    pass->ActivateGoldPass();
    // The free rewards are already taken, so three gold rewards and two loops remain. Claiming the
    // loops then leaves the three.
    EXPECT_EQ(pass->GetClaimableCount(), 3 + 2);
    EXPECT_EQ(pass->ClaimLoopRewards(), (ItemList{{1, 10}, {5, 2}}));
    EXPECT_EQ(pass->GetClaimLoopCount(), 0);
    EXPECT_EQ(pass->GetClaimableCount(), 3);
}

TEST_F(PassProxyTest, TaskOneIsAlwaysInTheClaimRangeEvenWhenItNeedsMorePointsThanTheTotal) {
    nlohmann::json tables = Tables();
    // Task 1 normally needs 0 points. Raising it to 5 with a total of 3 puts the total below the
    // first task.
    tables["pass_new"][0]["Num"] = 5;
    LoadTables(tables);
    Record().collectedCount = 3;
    EXPECT_EQ(pass->GetCurrentTaskId(), 1);
    EXPECT_FALSE(pass->IsTaskCompleted(1));
    // The claim range never ends before task 1, so its reward can be taken although
    // IsTaskCompleted says no. Completion and claimability are separate questions.
    EXPECT_EQ(PassProxy::ClaimRangeEnd(3), 1);
    EXPECT_EQ(pass->GetClaimableCount(), 1);
    EXPECT_EQ(pass->ClaimAll().first, (ItemList{{1, 10}}));
}

TEST_F(PassProxyTest, CardPacksStayOnlyWhileTheAlbumHandsThemOut) {
    const Tab_PassNew* row = TableManager::GetPassNewByID(3);
    const ItemList converted{{1, 100}, {4, 2}}, kept{{1, 100}, {30002, 2}};
    // This check has to precede the loop, because RunAlbum puts an album in place for the cases
    // that follow.
    EXPECT_EQ(PassProxy::RewardsOf(row, false), converted); // no album at all
    struct Case {
        int32_t round;
        int64_t unlockedAgo;
        const ItemList& expected;
    };
    // Packs are kept in album rounds 1 and 2 and converted in round 3. The last case repeats round
    // 1 eight days after the unlock, where they are converted too.
    const Case cases[] = {{1, 60, kept}, {2, 60, kept}, {3, 60, converted}, {1, 8 * 86400, converted}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << "round " << c.round << ", unlocked " << c.unlockedAgo << " s ago");
        RunAlbum(c.round);
        user->GetUserData().collectionCardVo.unlockTime = NOW - c.unlockedAgo;
        EXPECT_EQ(PassProxy::RewardsOf(row, false), c.expected);
    }
}

TEST_F(PassProxyTest, CollectReportsEachTaskOnceAcrossARestart) {
    // Task 1 needs no points: it was reached when the round began, so it is never reported.
    engine::ScopedLogCapture capture;
    // 15 points pass the 10 of task 2 but not the 30 that task 3 needs, so only task 2 is
    // reported. CollectedLast keeps the total from before the call.
    pass->Collect(15);
    EXPECT_EQ(Record().collectedCount, 15);
    EXPECT_EQ(pass->CollectedLast, 0);
    EXPECT_TRUE(pass->HasCollected());
    EXPECT_EQ(pass->GetCollectedCount(), 15);
    EXPECT_EQ(Reached(capture), (std::vector<int32_t>{2}));

    // A new run starts from the saved total with nothing to animate and remembers what was reached.
    StartPass();
    EXPECT_EQ(pass->CollectedLast, 15);
    EXPECT_FALSE(pass->HasCollected());
    // 15 + 10 = 25 reaches nothing new; the next 100 make 125 and pass task 3 at 30. The capture
    // spans the restart, so a repeated report of task 2 would show up here.
    pass->Collect(10);
    pass->Collect(100); // the loop task is never reported
    EXPECT_EQ(Reached(capture), (std::vector<int32_t>{2, 3}));
    EXPECT_EQ(pass->CollectedLast, 25);
}

TEST_F(PassProxyTest, PointsOutsideARunningRoundAreDropped) {
    pass->Collect(10);
    clock->AdvanceSeconds(PASS_PERIOD);
    pass->Tick();
    EXPECT_TRUE(pass->IsClosed());
    // The round is over, so these points must leave the total at the 10 collected before.
    pass->Collect(10);
    EXPECT_EQ(Record().collectedCount, 10);
    // The next round starts from nothing.
    clock->AdvanceSeconds(PASS_GAP);
    pass->Tick();
    EXPECT_TRUE(pass->IsRunning());
    EXPECT_EQ(Record().collectedCount, 0);
}

TEST_F(PassProxyTest, ANewRoundClearsPointsClaimsGoldAndWelcome) {
    pass->Collect(135);
    pass->ActivateGoldPass();
    pass->UpdateWelcomeFlag();
    pass->ClaimAll();
    // One jump covers the rest of the round and the gap, so a single Tick has to go from the old
    // round to the new one.
    clock->AdvanceSeconds(PASS_PERIOD + PASS_GAP);
    // Opened after the first round's points, so that only reports of the second round are
    // captured.
    engine::ScopedLogCapture capture;
    pass->Tick();
    ASSERT_TRUE(pass->IsRunning());
    // The reference is taken after the Tick, when the new round has begun.
    const PassActivityVo& vo = Record();
    EXPECT_EQ(vo.id, 2);
    EXPECT_EQ(vo.collectedCount, 0);
    EXPECT_TRUE(vo.freeClaimed.empty());
    EXPECT_TRUE(vo.goldClaimed.empty());
    EXPECT_FALSE(vo.goldPassUnlocked);
    EXPECT_FALSE(vo.welcomePopup);
    EXPECT_EQ(vo.loopClaimedCount, 0);
    EXPECT_EQ(pass->CollectedLast, 0);
    // Tasks of the new round are reported again; task 1 too, as the round began in this run.
    pass->Collect(10);
    EXPECT_EQ(Reached(capture, 2), (std::vector<int32_t>{1, 2}));
}

TEST_F(PassProxyTest, TheStartTimeIsReadInOneFormatAndABadOneKeepsThePassClosed) {
    // The device is at UTC+2: 14:00 local is now.
    struct Case {
        const char* startTime;
        bool runs;
        int errors; // logged once however often the schedule asks
    };
    // The times lie one second to either side of now: 13:59:59 has begun, 14:00:01 has not and is
    // no error. A text in another format logs one error and does not run.
    const Case cases[] = {{"", true, 0},
                          {"2026-06-24 13:59:59", true, 0},
                          {"2026-06-24 14:00:01", false, 0},
                          {"2026/06/01", false, 1},
                          {"June 1, 2026", false, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.startTime);
        LoadTables(Tables(c.startTime));
        // The record outlives a case, so it is blanked to keep the round of one case from deciding
        // the next.
        Record() = PassActivityVo{};
        // Must exist before StartPass, so that an error logged there is counted along with those
        // of the two Ticks.
        engine::ScopedLogCapture capture;
        StartPass();
        pass->Tick();
        pass->Tick();
        EXPECT_EQ(pass->IsRunning(), c.runs);
        EXPECT_EQ(capture.Count(engine::LogLevel::Error), c.errors);
    }
}

} // namespace
} // namespace merrowin::test
