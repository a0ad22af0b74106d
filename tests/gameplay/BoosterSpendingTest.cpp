/*
 * Checks how a booster is paid for and what its use sets off. Payment tries an owned item first,
 * then coins at the item's price, and otherwise refuses and changes nothing. Some tests call the
 * payment directly; the others send the expansion event, which adds a parking slot on success and
 * opens the shop when a normal payment fails. The recorded notifications are cleared just before
 * the action under test, so notices caused by setting up the balances do not count.
 */
#include "BoosterLevel.h"

#include "framework/EventManager.h"
#include "gameplay/GamePlayEvent.h"
#include "shell/NotiName.h"

#include <gtest/gtest.h>

using namespace merrowin;
using namespace merrowin::test;

namespace {

constexpr int32_t UNDO = 2;
constexpr int32_t EXPANSION = 5;
// Has to agree with the undo item's price in the test tables; the cases sit exactly at it and one
// coin below.
constexpr int32_t UNDO_PRICE = 100;

class BoosterSpendingTest : public BoosterLevel {
protected:
    // Each notice carries the item id as an int32_t; a body of another type would make the cast
    // throw and fail the test.
    int UpdateItemInfo(int32_t itemId) const {
        int count = 0;
        for (const std::any& body : Sent(NotiName::UPDATE_ITEM_INFO))
            if (std::any_cast<int32_t>(body) == itemId) ++count;
        return count;
    }
};

} // namespace

// With one item and 500 coins the item goes and the coins stay. With no item, 100 coins pay the
// price exactly, while 99 are refused and left as they were.
TEST_F(BoosterSpendingTest, AnOwnedItemFirstThenCoinsAtThePriceThenNothing) {
    struct Case {
        int32_t items, coins;
        bool paid;
        int32_t itemsAfter, coinsAfter;
    };
    for (const Case& c : std::vector<Case>{{1, 500, true, 0, 500},
                                           {0, UNDO_PRICE, true, 0, 0},
                                           {0, UNDO_PRICE - 1, false, 0, UNDO_PRICE - 1}}) {
        GamePlayVehicle& level = Play({{}});
        SetItems(UNDO, c.items);
        SetItems(1, c.coins);
        EXPECT_EQ(level.CheckItemToConsume(UNDO), c.paid) << c.items << " items, " << c.coins << " coins";
        EXPECT_EQ(Items(UNDO), c.itemsAfter);
        EXPECT_EQ(UserProxy::Instance()->Coins(), c.coinsAfter);
        EXPECT_FALSE(ShopOpen()) << "the payment itself never opens the shop";
        // Only a use of an owned item is counted for the level.
        EXPECT_EQ(GameManager::Instance().GetSingleUseData().GetConsumeItemCount(UNDO), c.items);
    }
}

TEST_F(BoosterSpendingTest, TheFirstUseEverIsAnnouncedOnceMoreByThePayment) {
    GamePlayVehicle& level = Play({{}});
    SetItems(UNDO, 1);
    sent.clear();
    ASSERT_TRUE(level.CheckItemToConsume(UNDO));
    EXPECT_EQ(UpdateItemInfo(UNDO), 2) << "the item manager's and the first-use notice";
    EXPECT_EQ(UserProxy::Instance()->GetItemUsedCount(ItemType::Undo), 1);

    // With the item gone, the starting 500 coins cover the price of 100.
    SetItems(UNDO, 0);
    sent.clear();
    ASSERT_TRUE(level.CheckItemToConsume(UNDO)); // coins now, and not the first use
    EXPECT_EQ(UpdateItemInfo(UNDO), 0);
}

// The limit is 160 coins: that sum buys the sixth slot, while 159 opens the shop and leaves coins,
// slots and use count alone.
TEST_F(BoosterSpendingTest, ExpansionPaysWithItsItemOrCoinsOrOpensTheShop) {
    struct Case {
        int32_t items, coins;
        bool opened;
    };
    for (const Case& c : std::vector<Case>{{1, 0, true}, {0, 160, true}, {0, 159, false}}) {
        GamePlayVehicle& level = Play({{}});
        UIManager::Instance().CloseUIWindow<ShopView>();
        SetItems(EXPANSION, c.items);
        SetItems(1, c.coins);
        // The user and its use counts carry over from case to case, so the change is measured and
        // not the total.
        const int32_t usedBefore = UserProxy::Instance()->GetItemUsedCount(ItemType::Expansion);
        sent.clear();
        EventManager::Send(GamePlayEvent::Expansion{});
        EXPECT_EQ(level.FreeParkCount(), c.opened ? 6 : 5);
        EXPECT_EQ(level.GetParkingQueue().Capacity(), level.FreeParkCount());
        EXPECT_EQ(ShopOpen(), !c.opened);
        // The shop plays its own opening sound; only the booster's counts here.
        std::size_t boosterSounds = 0;
        for (const std::any& body : Sent(NotiName::PLAY_SOUND)) {
            // A body that is not a plain string gives a null pointer and counts as the booster's
            // sound.
            const auto* path = std::any_cast<std::string>(&body);
            boosterSounds += path == nullptr || *path != ShopView::OPEN_SOUND;
        }
        EXPECT_EQ(boosterSounds, c.opened ? 1u : 0u);
        if (!c.opened) {
            EXPECT_EQ(UserProxy::Instance()->Coins(), c.coins);
            EXPECT_EQ(UserProxy::Instance()->GetItemUsedCount(ItemType::Expansion), usedBefore);
        } else {
            // Each paying case offers exactly one means of payment, so both balances must end at
            // zero.
            EXPECT_EQ(Items(EXPANSION) + UserProxy::Instance()->Coins(), 0);
            // A paid use counts twice, once in the payment and once in the expansion itself; the
            // free use in the next test skips the payment and counts once.
            EXPECT_EQ(UserProxy::Instance()->GetItemUsedCount(ItemType::Expansion), usedBefore + 2);
        }
    }
}

// The first flag makes the use free: the item and the 500 coins stay, yet a slot is added, the use
// is counted once and one notice goes out.
TEST_F(BoosterSpendingTest, AFreeUseSpendsNothingButCountsAndAnnouncesTheUse) {
    GamePlayVehicle& level = Play({{}});
    SetItems(EXPANSION, 1);
    sent.clear();
    EventManager::Send(GamePlayEvent::Expansion{true, false, false});
    EXPECT_EQ(level.FreeParkCount(), 6);
    EXPECT_EQ(Items(EXPANSION), 1);
    EXPECT_EQ(UserProxy::Instance()->Coins(), 500);
    EXPECT_EQ(UserProxy::Instance()->GetItemUsedCount(ItemType::Expansion), 1);
    EXPECT_EQ(UpdateItemInfo(EXPANSION), 1);
}

// The second flag charges item 25 instead of the normal expansion item, even when the free flag is
// set as well. Once item 25 is used up the next use costs 160 coins, leaving 340, although a
// normal expansion item is still owned. Two uses bring the slots from 5 to 7.
TEST_F(BoosterSpendingTest, AFreeOnceExpansionSpendsItem25OrItsPrice) {
    GamePlayVehicle& level = Play({{}});
    SetItems(25, 1);
    SetItems(EXPANSION, 1);
    EventManager::Send(GamePlayEvent::Expansion{true, true, false}); // free-once wins over free
    EXPECT_EQ(Items(25), 0);
    EXPECT_EQ(Items(EXPANSION), 1);
    EventManager::Send(GamePlayEvent::Expansion{false, true, false});
    EXPECT_EQ(UserProxy::Instance()->Coins(), 500 - 160);
    EXPECT_EQ(level.FreeParkCount(), 7);
}
