/*
 * Tests how items are spent, valued and granted, and in which order a reward is displayed.
 * Spending goes through ItemManager, which changes the user's counts and sends notifications that
 * the fixture records. Granting goes through ChapterRewardDataSaveAndLog, which also rewrites the
 * caller's list when card packs are turned into other items. RewardDataWrapper builds the display
 * list by similar rules. Whether packs are kept depends on the card album, so tests that need an
 * open one load an extra unlock row and call RunAlbum().
 */
#include "engine/Log.h"
#include "shell/ItemManager.h"
#include "shell/NotiName.h"
#include "shell/PlayerFixture.h"
#include "shell/RewardDataWrapper.h"

namespace merrowin::test {
namespace {

using nlohmann::json;
using Tuples = std::vector<std::pair<int32_t, int32_t>>;

class ItemsAndRewardsTest : public PlayerFixture {
protected:
    UserProxy& user = RegisterUser();

    // Item ids of the recorded item updates, in the order sent. any_cast needs the exact type, so
    // a body that is not an int32_t would throw here.
    std::vector<int32_t> ItemInfoBodies() const {
        std::vector<int32_t> ids;
        for (const std::any& body : Sent(NotiName::UPDATE_ITEM_INFO))
            ids.push_back(std::any_cast<int32_t>(body));
        return ids;
    }

    // The card album running in the given round.
    void RunAlbum(int32_t round) {
        GameFacade::Instance().RegisterProxy(std::make_unique<CollectionCardProxy>());
        user.GetUserData().collectionCardVo.round = round;
        // An unlock time one minute in the past makes the album open at the test's present time.
        user.GetUserData().collectionCardVo.unlockTime = NOW - 60;
    }
};

TEST_F(ItemsAndRewardsTest, ConsumingAHeartStartsItsRegeneration) {
    GameFacade::Instance().RegisterProxy(std::make_unique<PowerProxy>());
    user.UpdateItemCount(7, 1);
    EXPECT_TRUE(ItemManager::Instance().ConsumeItem(7, 1));
    EXPECT_EQ(user.PowerItemNum(), 0);
    EXPECT_EQ(user.PowerBeatTimeStamp(), NOW);
    // One entry for two calls: setting a count with UpdateItemCount sends no item update, only
    // spending does.
    EXPECT_EQ(ItemInfoBodies(), (std::vector<int32_t>{7}));

    // A running regeneration keeps its stamp.
    user.UpdateItemCount(7, 1);
    // If the second heart restarted the regeneration, the stamp would now be 100 seconds later.
    clock->AdvanceSeconds(100);
    ItemManager::Instance().ConsumeItem(7, 1);
    EXPECT_EQ(user.PowerBeatTimeStamp(), NOW);
}

TEST_F(ItemsAndRewardsTest, TooFewItemsSpendNothing) {
    user.UpdateItemCount(3, 1);
    engine::ScopedLogCapture capture;
    // One item is there and two are asked for: the call spends nothing at all, not the one it
    // could.
    EXPECT_FALSE(ItemManager::Instance().ConsumeItem(3, 2));
    EXPECT_EQ(user.ExchangeItemNum(), 1);
    EXPECT_TRUE(ItemInfoBodies().empty());
    EXPECT_FALSE(capture.Contains("UseTools"));

    EXPECT_TRUE(ItemManager::Instance().UseItem(3, 1));
    EXPECT_EQ(user.ExchangeItemNum(), 0);
    EXPECT_TRUE(capture.Contains("analytics UseTools"));
    EXPECT_FALSE(ItemManager::Instance().UseItem(3, 1));
}

TEST_F(ItemsAndRewardsTest, LackingCoinsOpenTheShop) {
    user.UpdateItemCount(1, 99);
    EXPECT_FALSE(ItemManager::Instance().ConsumeCoins(100));
    EXPECT_NE(UIManager::Instance().GetUI<ShopView>(), nullptr);
    EXPECT_EQ(user.Coins(), 99);

    // Closed again so that the last check can tell whether spending exactly the 99 coins opens the
    // shop.
    UIManager::Instance().CloseUIWindow<ShopView>();
    EXPECT_TRUE(ItemManager::Instance().ConsumeCoins(99));
    EXPECT_EQ(user.Coins(), 0);
    EXPECT_EQ(UIManager::Instance().GetUI<ShopView>(), nullptr);
}

TEST_F(ItemsAndRewardsTest, InventoryValue) {
    user.GetUserData().itemCount = {{1, 500}, {2, 1}, {5, 2}, {6, 1}, {7, 5}, {30001, 2}, {999, 4}};
    // The terms follow the order of the items: two of item 5 are worth 320, five hearts 4500 and
    // two packs 100. Item 999 adds nothing. The second total leaves out items 6 and 7 and the
    // packs.
    EXPECT_EQ(ItemManager::Instance().GetItemTotalValue(), 500 + 100 + 320 + 1000 + 4500 + 100);
    EXPECT_EQ(ItemManager::Instance().GetItemTotalValueWithoutRVTicket(), 500 + 100 + 320);
}

TEST_F(ItemsAndRewardsTest, GrantingARewardListConvertsCardPacksWhileTheAlbumIsClosed) {
    ItemList rewards = {{30001, 2}, {1, 50}};
    user.ChapterRewardDataSaveAndLog(rewards, "test_pos", true);
    // The list is changed in place: two packs become 20 coins each and join the 50, giving a
    // single entry of 90 for the caller to show.
    EXPECT_EQ(rewards, (ItemList{{1, 90}}));
    EXPECT_EQ(user.Coins(), 90);
    EXPECT_EQ(user.GetItemCount(30001), 0);
    EXPECT_EQ(UIManager::Instance().GetUI<UICollectionCardPackView>(), nullptr);
    EXPECT_EQ(Sent(NotiName::UPDATE_COIN_VIEW).size(), 1u);
}

TEST_F(ItemsAndRewardsTest, PacksOfAnOpenAlbumAreGrantedAndShown) {
    struct Case {
        int32_t round;
        bool openPack;
        bool packsKept;
    };
    // Round 1 keeps the packs and opens their window. Round 2 keeps them without a window, because
    // openPack is false. In round 3 the packs are converted even though the album is unlocked.
    for (const Case& c : {Case{1, true, true}, Case{2, false, true}, Case{3, true, false}}) {
        SCOPED_TRACE(c.round);
        UIManager::Instance().CloseUIWindow<UICollectionCardPackView>();
        LoadTables([] {
            json tables = BaseTables();
            tables["unlock"].push_back({{"Id", "pack_collection"}, {"UnlockType", 1}, {"UnlockValue", 1}});
            return tables;
        }());
        RunAlbum(c.round);
        // The user is shared by all cases, so the counts of the case before must go.
        user.GetUserData().itemCount.clear();
        ItemList rewards = {{30002, 1}, {30001, 3}, {2, 1}};
        user.ChapterRewardDataSaveAndLog(rewards, "album", c.openPack);
        auto* window = UIManager::Instance().GetUI<UICollectionCardPackView>();
        if (c.packsKept) {
            EXPECT_EQ(user.GetItemCount(30001), 3);
            EXPECT_EQ(user.GetItemCount(30002), 1);
            ASSERT_EQ(window != nullptr, c.openPack);
            if (window) {
                // The window gets the packs only, in the order of the reward list and not sorted
                // by id.
                EXPECT_EQ(window->Packs(), (ItemList{{30002, 1}, {30001, 3}}));
            }
        } else {
            EXPECT_EQ(rewards, (ItemList{{2, 2}, {1, 60}})); // packs 2 and 1 are worth an undo and 20 coins
            EXPECT_EQ(user.UndoItemNum(), 2);
            EXPECT_EQ(window, nullptr);
        }
    }
}

// A reward naming an item the item table lacks used to fail the whole grant; now that entry is logged
// and skipped and the rest arrives.
TEST_F(ItemsAndRewardsTest, UnknownItemsInARewardAreSkippedAndTheRestIsGranted) {
    ItemList rewards = {{2, 1}, {999, 5}, {1, 10}, {4, 2}};
    engine::ScopedLogCapture capture;
    user.ChapterRewardDataSaveAndLog(rewards, "pos", false);
    EXPECT_EQ(user.UndoItemNum(), 1);
    EXPECT_EQ(user.ShuffleItemNum(), 2);
    EXPECT_EQ(user.Coins(), 10);
    EXPECT_EQ(user.GetItemCount(999), 0);
    EXPECT_TRUE(capture.Contains("item 999 is not in the item table"));
    // Coins are missing here because they are announced by their own notification, and 999 because
    // it was skipped.
    EXPECT_EQ(ItemInfoBodies(), (std::vector<int32_t>{2, 4}));
    EXPECT_TRUE(capture.Contains("analytics GetCoins"));

    RewardDataWrapper wrapper({{2, 1}, {999, 5}}, false);
    EXPECT_EQ(wrapper.GetRewardTupples(), (Tuples{{2, 1}}));
}

// Several coin entries in one reward used to show and grant only the last; now they are summed.
TEST_F(ItemsAndRewardsTest, DisplayListSumsCoinsAndFollowsThePriority) {
    struct Case {
        const char* name;
        ItemList items;
        std::vector<int32_t> extra;
        Tuples want;
    };
    // No album is running, so each 30001 pack counts as 20 coins: 100 + 2 * 20 = 140. An extra
    // reward is a flat list of id and count, and it stays in front of the sorted entries.
    const Case cases[] = {
        {"packs merge into coins", {{1, 100}, {30001, 2}}, {}, {{1, 140}}},
        {"extra entry first", {{1, 100}, {30001, 2}}, {6, 1}, {{6, 1}, {1, 140}}},
        {"coins after the rest, then priority", {{2, 1}, {1, 100}, {3, 1}}, {}, {{2, 1}, {3, 1}, {1, 100}}},
        {"priority orders the boosters", {{5, 1}, {3, 1}, {2, 1}}, {}, {{2, 1}, {3, 1}, {5, 1}}},
        {"types outside the priority come first", {{2, 1}, {7, 2}, {1, 5}}, {}, {{7, 2}, {2, 1}, {1, 5}}},
        {"several coin entries are summed", {{1, 100}, {2, 1}, {1, 50}}, {}, {{2, 1}, {1, 150}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RewardDataWrapper wrapper(c.items, false);
        if (!c.extra.empty()) wrapper.AddExtraReward(c.extra);
        EXPECT_EQ(wrapper.GetRewardTupples(), c.want);
    }
}

TEST_F(ItemsAndRewardsTest, CardPacksOfAnOpenAlbumAreShownByPackId) {
    LoadTables([] {
        json tables = BaseTables();
        tables["unlock"].push_back({{"Id", "pack_collection"}, {"UnlockType", 1}, {"UnlockValue", 1}});
        return tables;
    }());
    RunAlbum(1);
    RewardDataWrapper wrapper({{30003, 1}, {1, 10}, {30001, 2}, {2, 1}}, false);
    // Kept packs stand after the boosters and before the coins, sorted by id, although 30003 was
    // given first.
    EXPECT_EQ(wrapper.GetRewardTupples(), (Tuples{{2, 1}, {30001, 2}, {30003, 1}, {1, 10}}));
}

TEST_F(ItemsAndRewardsTest, WrapperConstructionAndDoubling) {
    RewardDataWrapper wrapper({{1, 50}, {2, 1}}, true);
    EXPECT_TRUE(wrapper.CanDouble());
    EXPECT_TRUE(wrapper.sendLog);
    wrapper.TwiceRewards();
    EXPECT_EQ(wrapper.items, (ItemList{{1, 100}, {2, 2}}));

    // Doubling 65535 gives 131070, which does not fit in 16 bits, so the count must be held in a
    // wider type. The entry added by AssignItemNum is doubled as well.
    RewardDataWrapper single(7, 65535, false);
    single.AssignItemNum(2, 3);
    single.TwiceRewards();
    EXPECT_EQ(single.items, (ItemList{{7, 131070}, {2, 6}}));

    RewardDataWrapper pairs = RewardDataWrapper::FromPairs({{4, 1}, {5, 2}}, false);
    EXPECT_EQ(pairs.items, (ItemList{{4, 1}, {5, 2}}));
    EXPECT_FALSE(pairs.CanDouble());
}

} // namespace
} // namespace merrowin::test
