// The six gift offers' own rules, the free part owed across a run, and the no-ads offer's timing.
#include "engine/save/SaveFile.h"
#include "shop/BonanazaGiftView.h"
#include "shop/NoAdsHandler.h"
#include "shop/OfferGiftFixture.h"
#include "shop/OnePlusOneView.h"
#include "ui/framework/ChapRewardUI.h"

namespace merrowin::test {
namespace {

using platform::SandboxOutcome;
using OfferGiftProxiesTest = OfferGiftFixture;

// Maps the activity ids of the fixture's table to their proxies. Id 22 has no case of its own: it
// and any unknown id fall to the ice-break gift.
ActivityProxyCore* ProxyOf(int32_t activityId) {
    switch (activityId) {
    case 1:
        return PickOneActivityProxy::Instance();
    case 2:
        return LimitGiftActivityProxy::Instance();
    case 8:
        return OnePlusOneActivityProxy::Instance();
    case 14:
        return BonanzaGiftProxy::Instance();
    case 15:
        return GiftRemoveAdsProxy::Instance();
    default:
        return GiftIceBreakNoAdsProxy::Instance();
    }
}

// Each row after the second changes one thing about the player who gets all six offers, so the
// entries that turn false show which offer depends on it: an interstitial for remove-ads, no
// payment for the limited gift, ads not removed for the last two.
TEST_F(OfferGiftProxiesTest, EachOfferStartsOnlyWhenItsOwnConditionsHold) {
    struct Case {
        const char* name;
        int32_t level;
        float paid;
        int32_t interstitials;
        bool adsRemoved;
        bool running[6]; // pick-one, limited, one-plus-one, bonanza, remove-ads, ice-break
    };
    const Case cases[] = {
        {"below the unlock level", 4, 0, 1, false, {false, false, false, false, false, false}},
        {"a new player who saw an ad", 10, 0, 1, false, {true, true, true, true, true, true}},
        {"no interstitial yet", 10, 0, 0, false, {true, true, true, true, false, true}},
        {"a paying player", 10, 1.99f, 1, false, {true, false, true, true, true, true}},
        {"ads removed", 10, 0, 1, true, {true, true, true, true, false, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UserProxy& player = StartOffers(c.level);
        UserData& data = player.GetUserData();
        // StartOffers has already started rounds under the default player, and the record outlives
        // a restart. Clearing the six records lets the restart below judge each offer from
        // nothing.
        data.pickOneActivityVo = {};
        data.limitGiftActivityVo = {};
        data.onePlusOneActivityVo = {};
        data.bonanzaGiftVo = {};
        data.giftRemoveAdsVo = {};
        data.giftIceBreakNoAdsVo = {};
        data.payTotal = 0;
        // Registered now means day 1, which the first ice-break window [1,3] holds, so the day
        // never decides a case here.
        player.SetRegTimeStamp(NOW);
        if (c.paid > 0) player.AddRecentlyConsume(c.paid);
        player.SetInterAdWatched(c.interstitials);
        player.SetHasPurchasedRemoveAds(c.adsRemoved);
        // The conditions are checked when a round starts, so the proxies start again after the
        // player has been set up.
        RestartOffers();
        // Same order as running[], which the loop indexes alongside it.
        const int32_t ids[] = {1, 2, 8, 14, 15, 22};
        for (int k = 0; k < 6; ++k)
            EXPECT_EQ(ProxyOf(ids[k])->IsRunning(), c.running[k]) << "activity " << ids[k];
    }
}

// Items and discount come from the windows that hold on the day. Day 400 takes windows 2 and 4, so
// 3 + 1 items at 40; day 4 falls between [1,3] and [5,-1] and is closed.
TEST_F(OfferGiftProxiesTest, IceBreakGiftIsOpenOnTheDaysItsWindowsHold) {
    // Windows [1,3] and [5,-1]; window 3 adds day 2 only, window 4 day 300 on.
    struct Case {
        int32_t day;
        bool open;
        int32_t discount;
        size_t items;
    };
    const Case cases[] = {{1, true, 50, 3}, {2, true, 20, 5}, {3, true, 50, 3},
                          {4, false, 0, 0}, {5, true, 30, 3}, {400, true, 40, 4}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.day);
        UserProxy& player = StartShop();
        // An hour more than the whole days gone by: day 3 is 2 * 86400 + 3600 = 176400 seconds
        // back. StartOffers calls StartShop once more, and the test relies on this time lasting
        // through that.
        player.SetRegTimeStamp(NOW - (c.day - 1) * 86400 - 3600);
        StartOffers();
        EXPECT_EQ(GiftIceBreakNoAdsProxy::Instance()->IsUnlock(), c.open);
        const auto pack = GiftIceBreakNoAdsProxy::TodayPack();
        EXPECT_EQ(pack.open, c.open);
        EXPECT_EQ(pack.open ? pack.discount : 0, c.discount);
        EXPECT_EQ(pack.items.size(), c.items);
    }
}

TEST_F(OfferGiftProxiesTest, BoughtIceBreakGiftStaysLockedForGood) {
    StartOffers();
    Buy(106001, SandboxOutcome::Completed());
    GiftIceBreakNoAdsVo& vo = user->GetUserData().giftIceBreakNoAdsVo;
    EXPECT_TRUE(vo.isFinished);
    EXPECT_TRUE(vo.buyLimit);
    // Even once the timed no-ads has run out.
    clock->AdvanceSeconds(10 * 86400);
    // Ten days on, the player is past day 5 and window 2 holds again, so the purchase is what
    // keeps the gift locked.
    Tick();
    EXPECT_EQ(GiftIceBreakNoAdsProxy::Instance()->State(), ActivityState::Locked);
}

// The rows sold are 104001, 104002, 104003 and 104003 again. The level in the record is a
// zero-based step that stops at 2.
TEST_F(OfferGiftProxiesTest, OnePlusOneClimbsItsPriceLadderAndStaysOnTop) {
    StartOffers();
    OnePlusOneActivityProxy* offer = OnePlusOneActivityProxy::Instance();
    const int32_t expected[] = {104002, 104003, 104003};
    for (int32_t next : expected) {
        ASSERT_TRUE(offer->IsRunning());
        Buy(offer->GetShopId(), SandboxOutcome::Completed());
        EXPECT_EQ(offer->GetShopId(), next);
        EXPECT_FALSE(offer->IsRunning());
        // A purchase ends the round at once, and the next begins after the gap alone, not after
        // the rest of the day.
        clock->AdvanceSeconds(GAP);
        Tick();
    }
    // The step is read back from the record by a fresh proxy, so the ladder does not start over at
    // 104001.
    RestartOffers();
    EXPECT_EQ(OnePlusOneActivityProxy::Instance()->GetShopId(), 104003);
    EXPECT_EQ(user->GetUserData().onePlusOneActivityVo.level, 2);
}

TEST_F(OfferGiftProxiesTest, LimitedGiftNeverStartsAgainOnceBought) {
    StartOffers();
    LimitGiftActivityProxy* gift = LimitGiftActivityProxy::Instance();
    ASSERT_TRUE(gift->IsRunning());
    EXPECT_EQ(gift->GetShopId(), 107001);
    Buy(107001, SandboxOutcome::Completed());
    EXPECT_FALSE(gift->IsShowIcon());
    EXPECT_TRUE(user->GetUserData().limitGiftActivityVo.isFinished);
    for (int round = 0; round < 3; ++round) {
        // Each pass moves 86400 + 3600 = 90000 seconds, a whole round and its gap, so a looping
        // offer would be running again.
        clock->AdvanceSeconds(PERIOD + GAP);
        Tick();
        EXPECT_FALSE(gift->IsRunning());
    }
}

// IsPayNew is the answer stored when the round began, not the player's present state; it changes
// only with the next round.
TEST_F(OfferGiftProxiesTest, RoundStartRecordsNewPayerAndForgetsThePopup) {
    StartShop().SetRegTimeStamp(NOW - 8 * 86400);
    StartOffers();
    PickOneActivityProxy* pick = PickOneActivityProxy::Instance();
    EXPECT_TRUE(pick->IsPayNew());
    EXPECT_TRUE(pick->NeedPopup());
    pick->SetPopupOnceFlag();
    EXPECT_FALSE(pick->NeedPopup());
    user->AddRecentlyConsume(0.99f);
    // The payment is already made, but it takes the new round to show it and to clear the popup
    // flag.
    clock->AdvanceSeconds(PERIOD + GAP);
    Tick();
    ASSERT_TRUE(pick->IsRunning());
    EXPECT_FALSE(pick->IsPayNew());
    EXPECT_TRUE(pick->NeedPopup());
    EXPECT_FALSE(OnePlusOneActivityProxy::Instance()->IsPayNew());
    // A paying player gets no new round of the limited gift, so the value from its first round
    // stands.
    EXPECT_TRUE(LimitGiftActivityProxy::Instance()->IsPayNew());
}

TEST_F(OfferGiftProxiesTest, RemoveAdsGiftPopupFlagIsKeptAcrossRuns) {
    StartOffers();
    EXPECT_FALSE(GiftRemoveAdsProxy::Instance()->HasPopupUp());
    GiftRemoveAdsProxy::Instance()->SetPopupUpFlag();
    // The proxy is replaced here, so the flag read below must have come through the saved record.
    RestartRun();
    EXPECT_TRUE(GiftRemoveAdsProxy::Instance()->HasPopupUp());
}

// The free part of the bonanza gift and the one-plus-one offer is paid exactly once, by the window
// when it is open at the purchase, else by the routing; a run that ends in between pays it at the
// next start.
TEST_F(OfferGiftProxiesTest, FreePartIsPaidOnceWhateverHappensToTheWindow) {
    struct Case {
        const char* name;
        int32_t shopId;
        const char* window;
        bool windowOpen;
        bool restart; // the run ends before the window pays
        // Looks the field up in the record it is given. A pointer to the field itself would not
        // do, since RestartRun loads the record anew.
        int32_t* (*owed)(UserData&);
    };
    // The unary plus turns the lambda into a plain function pointer, the type that Case::owed
    // holds.
    const auto bonanza = +[](UserData& d) { return &d.bonanzaGiftVo.owedFreeShopId; };
    const auto onePlusOne = +[](UserData& d) { return &d.onePlusOneActivityVo.owedFreeShopId; };
    const Case cases[] = {
        {"bonanza, window shut", 102001, BonanazaGiftView::CLASS_NAME, false, false, bonanza},
        {"bonanza, killed before the window paid", 102001, BonanazaGiftView::CLASS_NAME, true, true, bonanza},
        {"one-plus-one, window shut", 104001, OnePlusOneView::CLASS_NAME, false, false, onePlusOne},
        {"one-plus-one, killed before the window paid", 104001, OnePlusOneView::CLASS_NAME, true, true,
         onePlusOne},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StartOffers();
        // Read anew for each case, so what an earlier case paid out does not count.
        const int32_t coins = user->Coins();
        const int32_t exchange = user->GetItemCount(3);
        // An open window takes over the free part and pays it a second after the paid reward
        // closes. No frames are stepped here, so the run ends inside that second.
        if (c.windowOpen) UIManager::Instance().OpenUIWindow(c.window, false, false, {}, {});
        Buy(c.shopId, SandboxOutcome::Completed());
        UIManager::Instance().CloseUIWindow<ChapRewardUI>(false);
        const int32_t paid = c.shopId == 102001 ? 2500 : 500;
        const int32_t free = c.shopId == 102001 ? 1000 : 300;
        if (c.windowOpen) {
            // The debt is the shop id itself, and 0 means nothing is owed.
            EXPECT_EQ(*c.owed(user->GetUserData()), c.shopId);
            EXPECT_EQ(user->Coins(), coins + paid);
            CloseWindows();
        }
        if (c.restart) {
            // The first restart pays the debt in Init and clears it.
            RestartRun();
            RestartRun(); // a second start has nothing left to pay
        }
        EXPECT_EQ(*c.owed(user->GetUserData()), 0);
        // Both ways end in the same sum: 2500 + 1000 for the bonanza, 500 + 300 for one-plus-one,
        // plus the single exchange both free parts hold.
        EXPECT_EQ(user->Coins(), coins + paid + free);
        EXPECT_EQ(user->GetItemCount(3), exchange + 1);
    }
}

// Level 16 is due without a wait, as the second step a second later shows. Level 30 is a multiple
// of five and yet not due, so the fifth-level rule starts above it.
TEST_F(OfferGiftProxiesTest, NoAdsOfferIsDueAtLevelSixteenAndEveryFifthLevelThreeHoursApart) {
    struct Step {
        int32_t level;
        int64_t after; // seconds since the step before
        bool due;
    };
    // Level 40 is refused 10799 seconds after the offer at 35 and due one second later, at 10800.
    // The refusal in between does not restart the wait.
    const Step steps[] = {{16, 0, true}, {16, 1, true},      {31, 20000, false}, {34, 0, false},
                          {35, 0, true}, {40, 10799, false}, {40, 1, true},      {30, 20000, false}};
    StartShop();
    NoAdsHandler& handler = NoAdsHandler::Instance();
    handler.Init();
    for (const Step& s : steps) {
        SCOPED_TRACE(s.level);
        clock->AdvanceSeconds(s.after);
        user = UserProxy::Instance();
        user->SetCurLevel(s.level);
        // The check records the opening time itself when it says yes, so asking twice is not the
        // same as asking once.
        EXPECT_EQ(handler.CheckOpenNoAds(), s.due);
    }
    const int64_t last = handler.LastOpenTime();
    engine::SaveFile::Flush();
    // A second Init reads the time back from the save, so the three hours also count across runs.
    handler.Init();
    EXPECT_EQ(handler.LastOpenTime(), last);

    // Item 26 is the timed no-ads. Level 16 is due at any other time, so the refusal below comes
    // from the item.
    user->AddLimitedItem(26, 1);
    user->SetCurLevel(16);
    EXPECT_FALSE(handler.CheckOpenNoAds());
}

} // namespace
} // namespace merrowin::test
