// The lucky wheel's model: price schedule, slot weights, the day's counts and the icon's ticket memory.
#include "features/daily/LuckySpinProxy.h"
#include "features/daily/LuckySpinVo.h"
#include "shell/GameFacade.h"
#include "shell/PlayerFixture.h"
#include "shell/UserProxy.h"
#include "tables/TableRecords.h"

#include <gtest/gtest.h>

using namespace merrowin;
using namespace merrowin::test;

namespace {

// Builds one wheel row in which only the id and the two weights vary, so a weight list read back
// tells which rows were picked and from which column. The tests expect ids to group by what stands
// before the last two digits: 10101, 10102 and 10103 are group 101.
nlohmann::json Slot(int32_t id, int32_t first, int32_t weight) {
    return {{"Id", id},        {"SpinType", 0},        {"RewardType", 1},
            {"CheckLevel", 0}, {"RewardNum", {1, 10}}, {"WeightFirst", first},
            {"Weight", weight}};
}

class LuckySpinTest : public PlayerFixture {
protected:
    LuckySpinTest() {
        nlohmann::json tables = BaseTables();
        tables["item"].push_back({{"Id", 21}, {"ItemType", 16}});
        // Each pair is the ticket price of a spin and the slot group it draws from: the first
        // ticket spin costs 1 and uses group 101, the second 2 and group 102.
        tables["globalconfig"][0]["LuckyspinFreeItemNeed"] = "[[1,101],[2,102],[3,103]]";
        // Row 10103 stands after the other groups on purpose: group 101 has to be gathered from
        // the whole table, not from one unbroken run of rows.
        tables["luckyspin"] = {Slot(10101, 5, 1), Slot(10102, 6, 2), Slot(10201, 7, 3),
                               Slot(20101, 8, 4), Slot(20102, 9, 5), Slot(10103, 10, 6)};
        tables["unlock"] = {
            {{"Id", "lucky_spin"}, {"UnlockType", 1}, {"ShowValue", 20}, {"UnlockValue", 20}}};
        LoadTables(tables);
        user = &StartUser();
        Register();
    }
    LuckySpinProxy& Register() {
        GameFacade::Instance().RegisterProxy(std::make_unique<LuckySpinProxy>());
        spin().Init();
        return spin();
    }
    // Looks the proxy up on each call instead of keeping a pointer, so the tests reach whichever
    // one Register put in last.
    LuckySpinProxy& spin() { return *LuckySpinProxy::Instance(); }
    LuckySpinVo& vo() { return *spin().Vo(); }

    UserProxy* user = nullptr;
};

TEST_F(LuckySpinTest, ThePriceFollowsTheScheduleAndItsLastEntryHoldsOn) {
    // The schedule has three entries, so the fourth and fifth rounds (3 and 4 spins used) run past
    // its end and must still get {3, 103}.
    const LuckySpinProxy::SpinInfo expected[] = {{1, 101}, {2, 102}, {3, 103}, {3, 103}, {3, 103}};
    for (int used = 0; used < 5; ++used) {
        SCOPED_TRACE(used);
        EXPECT_EQ(spin().GetCurrentSpinInfo(), expected[used]);
        EXPECT_EQ(spin().GetSpinGroupId(true), expected[used].groupId);
        // Super spins stay on group 201 however many ticket spins were used.
        EXPECT_EQ(spin().GetSpinGroupId(false), 201);
        // Counted after the checks, so the first round sees 0 spins used and the first entry.
        spin().UpdateNormalUsedInfo();
    }
    // Starting the user again reads the count from the stored record, not from the one the proxy
    // has been changing.
    EXPECT_EQ(StartUser().GetUserData().luckySpinVo.usedNormalSpinCount, 5) << "saved";
}

TEST_F(LuckySpinTest, ASpinIsAffordableFromExactlyItsPrice) {
    vo().usedNormalSpinCount = 1; // costs 2
    user->UpdateItemCount(21, 1);
    EXPECT_FALSE(spin().IsSpinAble());
    user->UpdateItemCount(21, 2);
    EXPECT_TRUE(spin().IsSpinAble());
}

TEST_F(LuckySpinTest, FirstSpinsDrawFromTheFirstWeights) {
    EXPECT_EQ(spin().GetSlotWeights(true), (std::vector<int32_t>{5, 6, 10})) << "group 101 in table order";
    EXPECT_EQ(spin().GetSlotWeights(false), (std::vector<int32_t>{8, 9}));
    // One used ticket spin changes two things at once: the schedule moves on to group 102, and the
    // later weights apply, so row 10201 gives 3 and not its first weight 7.
    spin().UpdateNormalUsedInfo();
    EXPECT_EQ(spin().GetSlotWeights(true), (std::vector<int32_t>{3})) << "the second spin: group 102";
    // Super spins have their own count. Until here it was 0, which is why the ticket spin above
    // left the super weights alone.
    spin().UpdateSuperUsedInfo();
    EXPECT_EQ(spin().GetSlotWeights(false), (std::vector<int32_t>{4, 5}));
    // A new day's first super spin draws from the first weights again.
    clock->AdvanceSeconds(86400);
    ASSERT_TRUE(spin().NeedResetToday());
    spin().ResetToday();
    EXPECT_EQ(spin().GetSlotWeights(false), (std::vector<int32_t>{8, 9}));
    // The daily reset clears the super count but not the ticket count, which is still 1 and so
    // still gives group 102 with its later weight.
    EXPECT_EQ(spin().GetSlotWeights(true), (std::vector<int32_t>{3})) << "ticket spins carry on";
}

TEST_F(LuckySpinTest, ThreeVideoSpinsADayUntilAnOpeningOnALaterDayResetsThem) {
    EXPECT_TRUE(spin().NeedResetToday()) << "never reset";
    spin().ResetToday();
    EXPECT_EQ(vo().lastOpenWheelTime, NOW);
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(spin().IsHaveFreeRv());
        spin().UpdateRvUsedInfo();
    }
    EXPECT_FALSE(spin().IsHaveFreeRv());
    EXPECT_EQ(spin().RvRemainingCount(), 0);
    // The local day (UTC+2) ends at 22:00 UTC, ten hours after the reset.
    clock->AdvanceSeconds(10 * 3600);
    // Exactly at local midnight the old day still holds; one second later the reset is due.
    EXPECT_FALSE(spin().NeedResetToday());
    clock->AdvanceSeconds(1);
    EXPECT_TRUE(spin().NeedResetToday());
    // Passing midnight does not give the video spins back by itself. The count stays at 3 until
    // ResetToday is called.
    EXPECT_FALSE(spin().IsHaveFreeRv()) << "until the window resets it";
    spin().ResetToday();
    EXPECT_TRUE(spin().IsHaveFreeRv());
    const LuckySpinVo saved = StartUser().GetUserData().luckySpinVo;
    EXPECT_EQ(saved.usedRvSpinCount, 0);
    EXPECT_EQ(saved.lastOpenWheelTime, NOW + 10 * 3600 + 1);
}

TEST_F(LuckySpinTest, TheIconSeesTicketsThatCameOrWentSinceItLastLooked) {
    EXPECT_FALSE(spin().HasCollected());
    user->UpdateItemCount(21, 3);
    EXPECT_TRUE(spin().HasCollected());
    // Stores the held 3 tickets as the count last seen, so held and remembered agree and nothing
    // counts as new.
    spin().FetchLastCollected();
    EXPECT_FALSE(spin().HasCollected());
    EXPECT_EQ(spin().LastSpinCount(), 3);
    spin().ConsumeSpin(5);
    EXPECT_EQ(user->GetItemCount(21), 3) << "too few: nothing taken";
    // A spin that goes through also brings the remembered count down to 1, without another
    // FetchLastCollected, so spent tickets are not reported as a change.
    spin().ConsumeSpin(2);
    EXPECT_EQ(user->GetItemCount(21), 1);
    EXPECT_FALSE(spin().HasCollected());
    EXPECT_EQ(spin().LastSpinCount(), 1);
}

TEST_F(LuckySpinTest, TheUnlockBubbleShowsOnlyOnTheUnlockLevelAndOnlyOnce) {
    // One level to either side of the unlock level 20: the match must be exact, not "at least".
    for (const int level : {19, 21}) {
        user->SetCurLevel(level);
        EXPECT_FALSE(spin().IsNeedShowUnlockBubble()) << level;
    }
    user->SetCurLevel(20);
    EXPECT_TRUE(spin().IsNeedShowUnlockBubble());
    // The level is still 20, so from here on only the flag can hide the bubble.
    spin().SetUnlockBubbleFlag();
    EXPECT_FALSE(spin().IsNeedShowUnlockBubble());
    // True means the bubble has already been shown, not that it should be.
    EXPECT_TRUE(StartUser().GetUserData().luckySpinVo.showUnlockBubble);
}

TEST_F(LuckySpinTest, AMissingScheduleCostsNothingAndIsLogged) {
    nlohmann::json tables = BaseTables();
    tables["globalconfig"][0]["LuckyspinFreeItemNeed"] = "";
    LoadTables(tables);
    // The proxy was set up with the full schedule, so this also needs the table to be read at the
    // call and not kept from Init. Group 0 then has no slots, and its weights come back as an
    // empty list.
    EXPECT_EQ(spin().GetCurrentSpinInfo(), (LuckySpinProxy::SpinInfo{0, 0}));
    EXPECT_TRUE(spin().GetSlotWeights(true).empty());
}

} // namespace
