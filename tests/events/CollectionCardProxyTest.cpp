// The album's rules and the opening of packs on a small album, with the engine random scripted.
#include "AlbumFixture.h"
#include "shell/RewardDataWrapper.h"

namespace merrowin::test {
namespace {

using Ids = std::vector<int32_t>;

class CollectionCardProxyTest : public AlbumFixture {};

// Level 4 leaves the stamp at 0 and level 5 sets it. The second half moves the clock and calls
// again to show that the first stamp is kept.
TEST_F(CollectionCardProxyTest, TheUnlockIsStampedOnceByTheFirstCallAtTheUnlockLevel) {
    user->SetCurLevel(UNLOCK_LEVEL - 1);
    album->UpdateUnlockTime();
    EXPECT_EQ(Vo().unlockTime, 0);
    EXPECT_FALSE(album->IsUnlock());
    EXPECT_EQ(album->GetRemainingSeconds(), 0);

    user->SetCurLevel(UNLOCK_LEVEL);
    album->UpdateUnlockTime();
    EXPECT_EQ(Vo().unlockTime, NOW);
    EXPECT_TRUE(album->IsUnlock());
    // The album runs for seven days, 604800 seconds, from the stamp.
    EXPECT_EQ(album->GetRemainingSeconds(), 7 * 86400);

    // The time counts from the stamp whatever the round; at its end the album stays shut.
    clock->AdvanceSeconds(7 * 86400 - 1);
    Vo().round = 2;
    // With 604799 seconds gone, a new stamp would bring back the full seven days; the single
    // second left below proves that there was none.
    album->UpdateUnlockTime();
    EXPECT_EQ(Vo().unlockTime, NOW);
    EXPECT_EQ(album->GetRemainingSeconds(), 1);
    EXPECT_FALSE(RewardDataWrapper::ShouldConvertCardPacks());
    // The end is exclusive: at exactly 604800 seconds the album is shut, and from then on card
    // packs are converted.
    clock->AdvanceSeconds(1);
    EXPECT_FALSE(album->IsUnlock());
    EXPECT_TRUE(RewardDataWrapper::ShouldConvertCardPacks());

    // The stamp is saved with the player record.
    UserProxy& again = StartUser();
    // Starting the user again reads the record back, so the stamp must have been saved and not
    // only held in memory.
    EXPECT_EQ(again.GetUserData().collectionCardVo.unlockTime, NOW);
}

TEST_F(CollectionCardProxyTest, WithoutAnUnlockRowTheFirstCallStamps) {
    // With the unlock table empty there is no level to reach, so even level 1 gets the stamp, this
    // time through Init.
    Reload([](nlohmann::json& t) { t["unlock"] = nlohmann::json::array(); });
    user->SetCurLevel(1);
    album->Init();
    EXPECT_EQ(Vo().unlockTime, NOW);
    EXPECT_TRUE(album->IsUnlock());
}

// The entry used follows the state's pack number and wraps round: number 1 uses entry 0, and
// number 10 with four entries gives (10 - 1) mod 4 = 1, a two-star card.
TEST_F(CollectionCardProxyTest, AStateSeenFirstUsesEntryZeroAndTheTenthOfFourEntriesUsesEntryOne) {
    // Entry p gives one card of star p + 1 (entry 3: two stars again).
    Reload([](nlohmann::json& t) {
        t["pack_collect_config"] = {Opening(1, 30001, 10, {0, 1000}, {1, 0},
                                            "[[1,0,0,0,0,0],[0,1,0,0,0,0],[0,0,1,0,0,0],[0,1,0,0,0,0]]",
                                            "[[0,0,0,0,0,0]]")};
    });
    Unlock();
    const Opened first = Open(30001);
    ASSERT_EQ(first.fresh.size(), 1u);
    EXPECT_EQ(TableManager::GetPackItemConfigByID(first.fresh[0])->CardStar, 1);
    // packState is keyed by pack and then by state id, here 10, and holds the number the next pack
    // will have. That is why it reads 2 after one opening, while GetOpenPackNum counts the packs
    // opened and reads 1.
    EXPECT_EQ(Vo().packState[30001][10], 2);
    EXPECT_EQ(album->GetOpenPackNum(30001), 1);

    // Puts the state where nine earlier openings would have left it, without opening them.
    Vo().packState[30001][10] = 10;
    const Opened tenth = Open(30001);
    ASSERT_EQ(tenth.fresh.size(), 1u);
    EXPECT_EQ(TableManager::GetPackItemConfigByID(tenth.fresh[0])->CardStar, 2);
    EXPECT_EQ(Vo().packState[30001][10], 11);
}

// Both rows share the state and the score band, so only the pack number separates them. Numbers 1
// and 3 fall into {1, 3}, both ends included; 4 and 40 fall into {4, 0}, which has no upper end.
TEST_F(CollectionCardProxyTest, TheStatesPackNumberPicksBetweenRowsOfOneBand) {
    Reload([](nlohmann::json& t) {
        t["pack_collect_config"] = {
            Opening(1, 30001, 10, {0, 1000}, {1, 3}, "[[1,0,0,0,0,0]]", "[[0,0,0,0,0,0]]"),
            Opening(2, 30001, 10, {0, 1000}, {4, 0}, "[[0,0,1,0,0,0]]", "[[0,0,0,0,0,0]]")};
    });
    Unlock();
    struct Case {
        int32_t packNumber;
        int32_t star;
    };
    for (const Case c : {Case{1, 1}, Case{3, 1}, Case{4, 3}, Case{40, 3}}) {
        SCOPED_TRACE(c.packNumber);
        // 203 is the only three-star card. If it stayed owned after the case with number 4, the
        // case with number 40 would have no new card to give.
        Vo().collectionCard.clear();
        // Overwrites the number that the previous case's opening moved on.
        Vo().packState[30001][10] = c.packNumber;
        const Opened o = Open(30001);
        ASSERT_EQ(o.fresh.size(), 1u);
        EXPECT_EQ(TableManager::GetPackItemConfigByID(o.fresh[0])->CardStar, c.star);
    }
}

// A score of 5 rules out the first row's band of 0 to 4, so state 10 is never recorded. States 11
// and 12 both match the band and start at 1. Row 2 needs number 2 or more, so row 3 is used and
// only its state moves on to 2.
TEST_F(CollectionCardProxyTest, TheScoreBandFollowsTheOwnedCardsAndStatesMetStayRecorded) {
    // Score of 101 + 102 + 103 + 201 = 1 + 1 + 2 + 1 = 5.
    Reload([](nlohmann::json& t) {
        t["pack_collect_config"] = {
            Opening(1, 30001, 10, {0, 4}, {1, 0}, "[[1,0,0,0,0,0]]", "[[0,0,0,0,0,0]]"),
            Opening(2, 30001, 11, {5, 100}, {2, 0}, "[[1,0,0,0,0,0]]", "[[0,0,0,0,0,0]]"),
            Opening(3, 30001, 12, {5, 100}, {1, 0}, "[[0,1,0,0,0,0]]", "[[0,0,0,0,0,0]]")};
    });
    Unlock();
    Own({101, 102, 103, 201});
    const Opened o = Open(30001);
    // The two-star cards are 103 and 202, and 103 is owned, so no random choice is left.
    EXPECT_EQ(o.fresh, (Ids{202}));
    EXPECT_EQ(Vo().packState[30001], (std::map<int32_t, int32_t>{{11, 1}, {12, 2}}));
}

TEST_F(CollectionCardProxyTest, NewCardsDrawFromTheMissingAndThoseNotFoundBecomeDuplicates) {
    Reload([](nlohmann::json& t) {
        t["pack_collect_config"] = {
            Opening(1, 30001, 10, {0, 1000}, {1, 0}, "[[1,2,0,0,0,0]]", "[[1,0,0,0,0,0]]")};
    });
    Unlock();
    Own({101, 103});
    // With zeros scripted, each draw takes the first candidate. The missing one-star cards are 102
    // and 201 in table order, so 102 is given.
    random->ints = {0, 0, 0};
    const Opened o = Open(30001);
    // One-star: 102 new, one duplicate of 101. Two stars: 202 is the only one missing, so the second
    // asks for a duplicate of 103 (the card just given is not a duplicate candidate).
    EXPECT_EQ(o.fresh, (Ids{102, 202}));
    EXPECT_EQ(o.dupes, (Ids{101, 103}));
    // Only the duplicates pay stars: 1 for 101 and 2 for 103.
    EXPECT_EQ(o.stars, 3);
    EXPECT_EQ(album->StarNum(), 3);
    EXPECT_TRUE(Vo().collectionCard.at(102).isNew);
    // Counts per star after the opening: 101 and 102 have one star, 103 and 202 have two.
    EXPECT_EQ(album->GetCardStarNum(), (std::array<int32_t, 6>{2, 2, 0, 0, 0, 0}));
    // Saved.
    UserProxy& again = StartUser();
    EXPECT_EQ(again.GetUserData().collectionCardVo.starNum, 3);
    EXPECT_EQ(again.GetUserData().collectionCardVo.collectionCard.size(), 4u);
}

// The row for pack 30005 asks for no cards at all, yet the pack gives one, so its card does not
// come from the counts in the table.
TEST_F(CollectionCardProxyTest, TheGuaranteedPackGivesTheFirstMissingCardOfTheTable) {
    Unlock();
    Own({102});
    const Opened o = Open(30005);
    EXPECT_EQ(o.fresh, (Ids{101})); // the table lists 102 before 101
    EXPECT_TRUE(o.dupes.empty());

    // Once every card is owned it gives nothing.
    Own({101, 103, 201, 202, 203});
    EXPECT_TRUE(Open(30005).fresh.empty());
}

// Two-star duplicates are asked for three times. With three such cards owned, the request is not
// smaller than the supply, so each draw is made from the full list and zeros give 103 three times.
// With four owned, a drawn card leaves the list: in table order that is 103, 202, 104, 105, and
// taking the first each time gives 103, 202, 104.
TEST_F(CollectionCardProxyTest, DuplicatesRepeatOnlyWhenAskedForAtLeastAsManyAsOwned) {
    Reload([](nlohmann::json& t) {
        // Two more two-star cards raise the number available from two to four. They go to the end
        // of the table, which is why 202 comes before 104 in the second case.
        t["pack_item_config"].push_back(Card(104, 1, 4, 2));
        t["pack_item_config"].push_back(Card(105, 1, 5, 2));
        t["pack_collect_config"] = {
            Opening(1, 30001, 10, {0, 1000}, {1, 0}, "[[0,0,0,0,0,0]]", "[[0,3,0,0,0,0]]")};
    });
    Unlock();
    struct Case {
        std::initializer_list<int32_t> owned;
        Ids dupes;
    };
    for (const Case& c :
         {Case{{103, 104, 105}, {103, 103, 103}}, Case{{103, 104, 105, 202}, {103, 202, 104}}}) {
        SCOPED_TRACE(c.dupes.size());
        Vo().collectionCard.clear();
        Own(c.owned);
        random->ints = {0, 0, 0};
        EXPECT_EQ(Open(30001).dupes, c.dupes);
    }
}

// Pack 30004 has no row in the opening table. The star total stays at 7, but the opening is still
// counted, and for this pack alone.
TEST_F(CollectionCardProxyTest, APackWithoutARowYieldsNothingButIsCounted) {
    Unlock();
    Vo().starNum = 7;
    const Opened o = Open(30004);
    EXPECT_TRUE(o.fresh.empty());
    EXPECT_TRUE(o.dupes.empty());
    EXPECT_EQ(o.stars, 0);
    EXPECT_EQ(album->StarNum(), 7);
    EXPECT_EQ(album->GetOpenPackNum(30004), 1);
    EXPECT_EQ(album->GetOpenPackNum(30003), 0);
}

TEST_F(CollectionCardProxyTest, FullChaptersAreReportedUntilClaimedAndAgainAfterTheRoundEnds) {
    Unlock();
    Own({201, 202, 203, 101, 102});
    // Chapter 2 is full and chapter 1 lacks card 103. The result holds ids of reward rows, not
    // chapter numbers, so chapter 2 shows up as 12.
    EXPECT_EQ(album->GetChapterFinishConfigID(), (Ids{12}));
    Own({103});
    EXPECT_EQ(album->GetChapterFinishConfigID(), (Ids{11, 12}));
    EXPECT_TRUE(album->GetAllCardFinish());
    album->SetRewardID(11);
    EXPECT_EQ(album->GetChapterFinishConfigID(), (Ids{12}));

    album->SetRewardID(1);  // the album reward of round 1
    album->SetRewardID(21); // a star tier
    // A second claim of the same tier raises its count to 2 instead of being ignored.
    album->SetRewardID(21);
    Vo().starNum = 40;
    Vo().lastCardNum = 6;
    // Ending the round empties the collection but keeps the star total. Of the claims, only the
    // chapter reward 11 is dropped; the album reward and the star tier keep their counts. That is
    // why a refilled chapter 1 can be claimed again below.
    album->AllCardFinish();
    EXPECT_EQ(Vo().round, 2);
    EXPECT_TRUE(Vo().collectionCard.empty());
    EXPECT_EQ(Vo().getReward, (std::map<int32_t, int32_t>{{1, 1}, {21, 2}}));
    EXPECT_EQ(Vo().starNum, 40);
    EXPECT_EQ(Vo().lastCardNum, 0);
    EXPECT_TRUE(Vo().openPackNum.empty());
    EXPECT_TRUE(Vo().packState.empty());
    Own({101, 102, 103});
    EXPECT_EQ(album->GetChapterFinishConfigID(), (Ids{11}));
}

// Card 901 belongs to activity 2. It blocks completion while it is missing, and once owned it is
// counted among the stars as well: 101, 102, 201 and 901 make the four one-star cards.
TEST_F(CollectionCardProxyTest, TheAlbumIsCompleteOnlyWithEveryCardOfEveryActivity) {
    Reload([](nlohmann::json& t) { t["pack_item_config"].push_back(Card(901, 9, 1, 1, 2)); });
    Unlock();
    Own({101, 102, 103, 201, 202, 203});
    EXPECT_FALSE(album->GetAllCardFinish());
    EXPECT_EQ(album->GetChapterMaxCard(1), 3);
    EXPECT_EQ(album->GetChapterCards(2).size(), 3u);
    Own({901});
    EXPECT_TRUE(album->GetAllCardFinish());
    EXPECT_EQ(album->GetCardStarNum(), (std::array<int32_t, 6>{4, 2, 1, 0, 0, 0}));
}

// The new mark on 901, a card of activity 2, does not light up this album, but ClearNewFlag
// removes it together with the others.
TEST_F(CollectionCardProxyTest, NewMarksCountOnlyThisAlbumsCardsAndClearTogether) {
    Reload([](nlohmann::json& t) { t["pack_item_config"].push_back(Card(901, 9, 1, 1, 2)); });
    Own({901}, true);
    Own({101});
    EXPECT_FALSE(album->IsHaveNewCard());
    Own({102}, true);
    EXPECT_TRUE(album->IsHaveNewCard());
    album->ClearNewFlag();
    EXPECT_FALSE(album->IsHaveNewCard());
    EXPECT_FALSE(Vo().collectionCard.at(901).isNew);
}

// Badge rows of another album used to be admitted by a claim whose row id happened to equal that
// album's activity id; now only this album's badge rows are listed.
TEST_F(CollectionCardProxyTest, BadgesListOnlyThisAlbumsRowsAndCountOnceClaimed) {
    // The added row has the type of an album reward but belongs to activity 2.
    Reload([](nlohmann::json& t) {
        t["pack_chapter_config"].push_back({{"Id", 41},
                                            {"RewardType", 1},
                                            {"RewardValue", 1},
                                            {"PackActivityId", 2},
                                            {"ChapterIcon", ""},
                                            {"PackColorId", 0},
                                            {"I18nName", ""},
                                            {"Reward", "[]"}});
    });
    Vo().getReward[2] = 1; // the claim of row 2, the id of that other album
    // Row 2 is an album reward of this album and is claimed, yet it is not listed, so a claim
    // alone does not make a row a badge. Row 1 is listed before it is claimed; the claim only
    // switches GetBadgeIsUnlock.
    EXPECT_EQ(album->GetBadgeShowNum(), (Ids{1}));
    EXPECT_FALSE(album->GetBadgeIsUnlock(1));
    album->SetRewardID(1);
    EXPECT_TRUE(album->GetBadgeIsUnlock(1));
}

TEST_F(CollectionCardProxyTest, RowLookupsFollowTheTableOrder) {
    EXPECT_EQ(album->GetChapterConfigIDs(), (Ids{11, 12}));
    EXPECT_EQ(album->GetAlbumRewardConfig(2)->Id, 2);
    // There are two album rewards, for rounds 1 and 2. Asking for a third gives null, so callers
    // have to check before using the row.
    EXPECT_EQ(album->GetAlbumRewardConfig(3), nullptr);
    EXPECT_EQ(album->GetStarRewardConfig(3)->Id, 23);
    Ids places;
    // The card rows come sorted by their place in the chapter, although the table lists 102 before
    // 101.
    for (const Tab_PackItemConfig* row : album->GetChapterCardRows(1))
        places.push_back(row->Id);
    EXPECT_EQ(places, (Ids{101, 102, 103}));
}

} // namespace
} // namespace merrowin::test
