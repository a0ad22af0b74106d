/*
 * Opens the offers' windows on top of the running offers and checks what a player sees and causes:
 * texts, prices, hidden widgets, purchases, reward windows and slides. A test puts the player's
 * data in place before opening the window that shows it, scripts the store's outcome before the
 * tap that buys, and lets engine.Seconds play the timed parts. The checks between those time steps
 * matter, because coins, chain position and touch lock change at different moments of one
 * purchase. Restarting or reopening a window then shows what was kept apart from the view.
 */
#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "framework/PointerClickTrigger.h"
#include "shell/ConstDefine.h"
#include "shell/CustomParam.h"
#include "shop/EndlessSaleView.h"
#include "shop/FestivalSaleView.h"
#include "shop/OfferFixture.h"
#include "shop/PaymentManager.h"
#include "shop/PiggyBankView.h"
#include "shop/UIDailyOfferView.h"
#include "ui/framework/ChapRewardUI.h"
#include "ui/framework/CommonItem1.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UIOrderedPopupHelper.h"

namespace merrowin::test {
namespace {

using platform::SandboxOutcome;

class OfferWindowTest : public OfferFixture {
protected:
    // Runs two frames before handing the view back, so tests read it after its first updates. The
    // view belongs to UIManager; the pointer must not be used once the window has been closed or
    // destroyed.
    template <class W> W* Open() {
        W* view = UIManager::Instance().OpenUIWindow<W>({}, false);
        engine.Frames(2);
        return view;
    }
    // Calls the trigger on the button's own object directly, without a hit test, so a button whose
    // raycast target is off still gets the tap. It returns void because ASSERT macros need that; a
    // failed one leaves this helper, not the calling test.
    static void Click(const engine::Component* button) {
        ASSERT_NE(button, nullptr);
        PointerClickTrigger* trigger = button->GetGameObject().GetComponent<PointerClickTrigger>();
        ASSERT_NE(trigger, nullptr);
        trigger->OnPointerClick();
    }
    static std::string Text(const engine::WeakRef<engine::FontText>& text) {
        return text.Get() ? text.Get()->GetText() : std::string("<none>");
    }
    static bool Shown(const engine::GameObject* object) { return object && object->ActiveSelf(); }
    // Returns a reference into the player's record, so a test can fill the bank by assignment
    // without playing wins.
    int32_t& BankCoins() { return user->GetUserData().piggyBankVo.coinNum; }
};

// ---- piggy bank ----

TEST_F(OfferWindowTest, PiggyWindowShowsTheRuleOfHowFullTheBankIs) {
    StartOffers();
    struct Case {
        int32_t coins;
        const char* rule;
        const char* price;
        bool full;
    };
    // 99 is one coin below the threshold, 100 is exactly on it and 250 is the capacity. Below the
    // threshold the button carries an OK label in place of a price.
    const Case cases[] = {{99, "UI_ACTIVITY_PIGGY_BANK_RULE1", "UI_COMMON_OK", false},
                          {100, "UI_ACTIVITY_PIGGY_BANK_RULE2", "$2.99", false},
                          {250, "UI_ACTIVITY_PIGGY_BANK_RULE3", "$2.99", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.coins);
        BankCoins() = c.coins;
        PiggyBankView* view = Open<PiggyBankView>();
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(Text(view->txtContent), c.rule);
        EXPECT_EQ(Text(view->txtPrice), c.price);
        // The shine goes with a bank that can be bought, so it is expected wherever the button
        // shows a price.
        EXPECT_EQ(Shown(view->shine.Get()), std::string(c.price) != "UI_COMMON_OK");
        EXPECT_EQ(Shown(view->fullObj.Get()), c.full);
        EXPECT_EQ(Shown(view->piggySun.Get()), c.full);
        EXPECT_FLOAT_EQ(view->filledImage->Value(), static_cast<float>(c.coins) / 250.0f);
        EXPECT_EQ(Text(view->txtCoinNum), std::to_string(c.coins));
        EXPECT_EQ(Text(view->txtCoinHalfNum), "100");
        EXPECT_EQ(Text(view->txtCoinFullNum), "250");
        EXPECT_EQ(Text(view->discountText), "200%");
        // The threshold marker sits at 100 / 250 of the bar.
        const auto* bar = engine::RectTransform::Of(view->filledImage->GetGameObject().GetTransform());
        const auto* mark = engine::RectTransform::Of(view->middleRoot->GetTransform());
        // The bar's rectangle can still have no width here, in which case its size delta stands in
        // for it.
        const float w = bar->GetRect().width > 0 ? bar->GetRect().width : bar->SizeDelta().x;
        // The marker is placed from the bar's middle: 0.4 of the width minus half of it is -0.1 of
        // the width, so a bar 500 wide puts it at -50.
        EXPECT_FLOAT_EQ(mark->AnchoredPosition().x, w * 0.4f - w / 2.0f);
        UIManager::Instance().CloseUIWindow(view, false);
    }
}

TEST_F(OfferWindowTest, PiggyButtonBelowTheThresholdOnlyClosesTheWindow) {
    StartOffers();
    BankCoins() = 99;
    PiggyBankView* view = Open<PiggyBankView>();
    Click(view->btnPurchase.Get());
    engine.Seconds(1.0f);
    // The OK button closes the window and does not reach the store: no purchase is counted and the
    // 99 coins stay in the bank.
    EXPECT_EQ(UIManager::Instance().GetUI<PiggyBankView>(), nullptr);
    EXPECT_EQ(PurchaseSucceedCount(), 0);
    EXPECT_EQ(BankCoins(), 99);
}

TEST_F(OfferWindowTest, PiggyBoughtWhileOpenBreaksThenGrantsTheCoinsOnce) {
    StartOffers();
    BankCoins() = 200;
    const int32_t coins = user->Coins();
    PiggyBankView* view = Open<PiggyBankView>();
    // The outcome has to be scripted before the tap, because the purchase completes inside the
    // click: the count is already 1 on the next line.
    store.Script(SandboxOutcome::Completed());
    Click(view->btnPurchase.Get());
    ASSERT_EQ(PurchaseSucceedCount(), 1);
    // Paid and emptied, the coins owed until the reward window grants them.
    EXPECT_TRUE(view->IsBreaking());
    EXPECT_TRUE(UIManager::Instance().IsTouchLocked());
    EXPECT_EQ(user->Coins(), coins);
    // The 200 coins have left the bank but not reached the player. Keeping them as a debt means
    // they are not lost if the window goes away before the reward appears.
    EXPECT_EQ(piggy->OwedCoins(), 200);
    EXPECT_EQ(piggy->Level(), 1);
    // At 0.6 seconds the coin effect is showing and there is no reward window yet; by 1.3 seconds
    // in total the reward window is up, the coins are granted and touch is free again.
    engine.Seconds(0.6f);
    EXPECT_TRUE(Shown(view->coinEffect.Get()));
    EXPECT_EQ(UIManager::Instance().GetUI<ChapRewardUI>(), nullptr);
    engine.Seconds(0.7f);
    ASSERT_NE(UIManager::Instance().GetUI<ChapRewardUI>(), nullptr);
    EXPECT_EQ(user->Coins(), coins + 200);
    EXPECT_EQ(piggy->OwedCoins(), 0);
    EXPECT_FALSE(UIManager::Instance().IsTouchLocked());
    engine.Seconds(0.6f);
    EXPECT_EQ(Text(view->txtCoinFullNum), "400"); // the empty bank of the next size
    EXPECT_EQ(Text(view->txtContent), "UI_ACTIVITY_PIGGY_BANK_RULE1");
    // A restart pays whatever is still owed, so an unchanged balance proves that the reward window
    // settled the debt.
    Restart();
    EXPECT_EQ(user->Coins(), coins + 200);
}

TEST_F(OfferWindowTest, PiggyWindowGoneMidBreakGivesTouchBackAndTheNextStartPays) {
    StartOffers();
    BankCoins() = 200;
    const int32_t coins = user->Coins();
    PiggyBankView* view = Open<PiggyBankView>();
    store.Script(SandboxOutcome::Completed());
    Click(view->btnPurchase.Get());
    ASSERT_TRUE(UIManager::Instance().IsTouchLocked());
    UIManager::Instance().DestroyUI(view);
    // The lock was taken for the break animation, which can no longer finish, so the window's
    // destruction has to release it or the player could not tap anything.
    EXPECT_FALSE(UIManager::Instance().IsTouchLocked());
    // Well past the 1.3 seconds at which the reward window would have been up, so a timer left
    // running by the destroyed window would show here.
    engine.Seconds(2.0f);
    EXPECT_EQ(UIManager::Instance().GetUI<ChapRewardUI>(), nullptr);
    EXPECT_EQ(user->Coins(), coins);
    Restart();
    // The debt outlives the window, and the next start pays it.
    EXPECT_EQ(user->Coins(), coins + 200);
}

// ---- daily offer ----

TEST_F(OfferWindowTest, DailyOfferShowsEachDealAndGreysTheBoughtOne) {
    StartOffers(0.99f);
    store.Script(SandboxOutcome::Completed());
    UIDailyOfferView* view = Open<UIDailyOfferView>();
    Click(view->item2->btnPurchase.Get());
    EXPECT_TRUE(daily->IsPurchased(101002));
    // The label changes in the open window as soon as the purchase completes. The window opened
    // next has to find the same state in the offer itself.
    EXPECT_EQ(Text(view->item2->txtPrice), "UI_MENU_PURCHASED");
    UIManager::Instance().CloseUIWindow(view, false);
    UIManager::Instance().CloseUIWindow<ChapRewardUI>(false);

    view = Open<UIDailyOfferView>();
    EXPECT_EQ(Text(view->item1->txtPrice), "$0.99");
    EXPECT_EQ(Text(view->item2->txtPrice), "UI_MENU_PURCHASED");
    EXPECT_FALSE(view->item2->btnPurchase->RaycastTarget());
    EXPECT_TRUE(view->item3->btnPurchase->RaycastTarget());
    EXPECT_EQ(Text(view->item3->txtDiscount), "+70% MORE");
    // Deal 3 holds two coin entries: the last one is shown. Deal 1 has one other item: its second
    // widget is hidden.
    EXPECT_EQ(Text(view->item3->txtCoins), "x3500");
    ASSERT_EQ(view->item1->mCommonItems.size(), 2u);
    EXPECT_TRUE(Shown(&view->item1->mCommonItems[0]->GetGameObject()));
    EXPECT_EQ(view->item1->mCommonItems[0]->ItemId, 2);
    EXPECT_FALSE(Shown(&view->item1->mCommonItems[1]->GetGameObject()));
    // The clock has not been moved since the round began, so the timer shows the whole period.
    EXPECT_EQ(Text(view->txtTimer), TimeTool::FormatDHorHMorMS(DAILY_PERIOD));
    // A tap on the bought deal buys nothing.
    Click(view->item2->btnPurchase.Get());
    // Click does not look at the raycast target, so the unchanged count shows that the deal
    // refuses the tap itself and does not rely on being untappable.
    EXPECT_EQ(PurchaseSucceedCount(), 1);
}

TEST_F(OfferWindowTest, OfferWindowClosedWithoutTheLoseScreenDoesNotAskItToGoOn) {
    StartOffers(0.99f);
    UIDailyOfferView* view = Open<UIDailyOfferView>();
    Click(view->btnClose.Get());
    engine.Seconds(1.0f);
    EXPECT_EQ(UIManager::Instance().GetUI<UIDailyOfferView>(), nullptr);
    EXPECT_EQ(Sent("refresh.banner").size(), 1u);
    // This window was opened directly. Sending "lose_ui_next" would tell a lose screen that is not
    // part of this flow to continue.
    EXPECT_TRUE(Sent("lose_ui_next").empty());
}

// ---- endless sale ----

TEST_F(OfferWindowTest, EndlessCountTextShowsTimedItemsAsDurations) {
    StartOffers();
    struct Case {
        int32_t item, count;
        const char* text;
    };
    // Item 8: 60 s per count; item 26: three days per count; item 2 a plain count. 4,500 s reads as the
    // reward window and the item cells read it: 1.25 h rounds up.
    for (const Case& c : {Case{8, 60, "1h"}, Case{8, 90, "1.5h"}, Case{8, 75, "1.3h"}, Case{8, 30, "30min"},
                          Case{8, 59, "59min"}, Case{26, 1, "72h"}, Case{2, 3, "x3"}}) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(EndlesssaleRewardItem::CountText(c.item, c.count), c.text);
    }
    // An item id the tables do not hold throws rather than giving an empty text.
    EXPECT_THROW(EndlesssaleRewardItem::CountText(777, 1), std::runtime_error);
}

TEST_F(OfferWindowTest, EndlessFreeStepGrantsAtOnceSlidesAndUnlocksTheNext) {
    StartOffers();
    const int32_t coins = user->Coins();
    EndlessSaleView* view = Open<EndlessSaleView>();
    // showItemList holds widget ids from the top of the list down, and rewardItemList is indexed
    // by those ids. Both lookups are needed to find what stands at a position, since a slide
    // reorders the ids and reuses the widgets.
    EndlesssaleRewardItem* top = view->rewardItemList[view->showItemList[0]].Get();
    EndlesssaleRewardItem* second = view->rewardItemList[view->showItemList[1]].Get();
    ASSERT_EQ(top->taskId, 1);
    EXPECT_FALSE(top->IsLock());
    EXPECT_EQ(second->taskId, 2);
    EXPECT_TRUE(second->IsLock());
    EXPECT_FALSE(top->ShowsLocked());
    EXPECT_TRUE(second->ShowsLocked()) << "a locked step's button is grey";
    EXPECT_EQ(Text(top->rewardTxt), "UI_COMMON_FREE");
    EXPECT_EQ(Text(second->rewardTxt), "$0.99");
    EXPECT_FALSE(Shown(&second->numTxt->GetGameObject())); // two entries: the box, no count
    Click(top->getBtn.Get());
    EXPECT_EQ(user->Coins(), coins + 50);
    EXPECT_EQ(Sent("show.item.float.up").size(), 1u);
    // The coins and the chain's advance come with the tap, before the slide has played; the
    // animation only catches up with a state already reached.
    EXPECT_EQ(endless->GetCurTaskId(), 2);
    EXPECT_TRUE(view->isPlayAmi);
    engine.Seconds(1.0f);
    EXPECT_TRUE(second->IsLock()); // still on its way to the top
    EXPECT_TRUE(second->ShowsLocked());
    engine.Seconds(0.7f);
    EXPECT_FALSE(second->IsLock());
    EXPECT_FALSE(second->ShowsLocked()) << "in colour once its padlock has opened";
    EXPECT_FALSE(view->isPlayAmi);
    // The same widget has moved up to the first place, while the old top one went to the back of
    // the order to be used again.
    EXPECT_EQ(view->rewardItemList[view->showItemList[0]].Get(), second);
    EXPECT_EQ(view->showItemList.back(), top->id);
    // The spare came in at the end with the sixth step from the new current one.
    EXPECT_EQ(view->rewardItemList[view->showItemList[5]]->taskId, 7);
}

TEST_F(OfferWindowTest, EndlessLockedStepOnlyTellsThePlayer) {
    StartOffers();
    const int32_t coins = user->Coins();
    EndlessSaleView* view = Open<EndlessSaleView>();
    // Position 2 is step 3, two ahead of the current one. The tap brings up a message and leaves
    // coins, chain and slide alone.
    Click(view->rewardItemList[view->showItemList[2]]->getBtn.Get());
    EXPECT_TRUE(Toasted("UI_ENDLESSSALE_TIPS1"));
    EXPECT_EQ(user->Coins(), coins);
    EXPECT_EQ(endless->GetCurTaskId(), 1);
    EXPECT_FALSE(view->isPlayAmi);
}

TEST_F(OfferWindowTest, EndlessPaidStepSlidesOnlyAfterItsRewardWindowCloses) {
    StartOffers();
    endless->UpdateCurTaskId(2);
    const int32_t coins = user->Coins();
    EndlessSaleView* view = Open<EndlessSaleView>();
    store.Script(SandboxOutcome::Completed());
    Click(view->rewardItemList[view->showItemList[0]]->getBtn.Get());
    ChapRewardUI* reward = UIManager::Instance().GetUI<ChapRewardUI>();
    ASSERT_NE(reward, nullptr);
    EXPECT_EQ(reward->rewardPos, "prefab_endless_view_free");
    // If the proxy paid the step as well as the window, the gain would be 1600.
    EXPECT_EQ(user->Coins(), coins + 800); // the window's step items, once
    EXPECT_EQ(endless->GetCurTaskId(), 3);
    EXPECT_FALSE(endless->IsWindowWaiting());
    // Two seconds would be enough for a whole slide, so its absence shows that the list waits for
    // the reward window and not for a delay.
    engine.Seconds(2.0f);
    EXPECT_FALSE(view->isPlayAmi);
    UIManager::Instance().CloseUIWindow(reward, false);
    EXPECT_TRUE(view->isPlayAmi);
    engine.Seconds(2.0f);
    EXPECT_EQ(view->rewardItemList[view->showItemList[0]]->taskId, 3);
}

TEST_F(OfferWindowTest, EndlessPurchaseThatCompletesLateStillPaysTheStepOnce) {
    StartOffers();
    endless->UpdateCurTaskId(2);
    const int32_t coins = user->Coins();
    EndlessSaleView* view = Open<EndlessSaleView>();
    EndlesssaleRewardItem* top = view->rewardItemList[view->showItemList[0]].Get();
    // A cancelled purchase ends the window's wait.
    store.Script(SandboxOutcome::Failed(platform::StoreFailureReason::UserCancelled));
    Click(top->getBtn.Get());
    // A wait left standing after a cancelled purchase would make the proxy leave a later one to a
    // window that no longer expects it.
    EXPECT_FALSE(endless->IsWindowWaiting());
    // The store keeps the next one open; a second tap meanwhile is turned away as "pending".
    store.Script(SandboxOutcome::Deferred());
    Click(top->getBtn.Get());
    Click(top->getBtn.Get());
    ASSERT_NE(UIManager::Instance().GetUI("Vantorel.UI.CommonTipsDialog"), nullptr);
    UIManager::Instance().CloseUIWindow("Vantorel.UI.CommonTipsDialog", false);
    EXPECT_EQ(user->Coins(), coins);
    EXPECT_EQ(endless->GetCurTaskId(), 2);
    // The open purchase completes late: the step's items and the chain's advance, once.
    PaymentManager::Instance().Restore();
    // 800 and not 1600: the cancelled try, the two taps and the late completion add up to one
    // payment.
    EXPECT_EQ(user->Coins(), coins + 800);
    EXPECT_EQ(endless->GetCurTaskId(), 3);
    EXPECT_FALSE(endless->IsWindowWaiting());
    ASSERT_NE(UIManager::Instance().GetUI<ChapRewardUI>(), nullptr);
}

TEST_F(OfferWindowTest, EndlessOnANotchedScreenTheTopAreaShrinksClearOfTheNotchAndTheBar) {
    StartOffers();
    // 120 pixels of notch above, 61 of bar below, on a screen of the reference height.
    engine.GetScreen().SetSafeArea({0, 61, 1080, 1920 - 61 - 120});
    // Set together with the screen's area before the window opens, because the layout is worked
    // out on opening.
    CustomParam::Instance()->isNotchScreen = true;
    EndlessSaleView* view = Open<EndlessSaleView>();
    // Laid out 920 by 330 from the middle of the top edge down; its sides stay.
    const auto* area = engine::RectTransform::Of(view->topRectTrans->GetTransform());
    // The bottom edge rises by the bar's 61, from -330 to -269, and the top edge drops by the
    // notch's 120. The area shrinks from 330 to 149 high, while 460 on either side stays.
    EXPECT_EQ(area->OffsetMin(), glm::vec2(-460.0f, -330.0f + 61.0f));
    EXPECT_EQ(area->OffsetMax(), glm::vec2(460.0f, -120.0f));
    CustomParam::Instance()->isNotchScreen = false;
    // These shifts are static and outlive the test; left as they are, they would move the layout
    // of windows opened by later tests.
    ConstDefine::NOTCH_SCR_TOP_SHIFT = ConstDefine::NOTCH_SCR_DOWN_SHIFT = 0;
}

TEST_F(OfferWindowTest, EndlessReopenedMidChainShowsTheSavedStepAndADestroyedWindowStopsItsSlide) {
    StartOffers();
    endless->UpdateCurTaskId(9);
    EndlessSaleView* view = Open<EndlessSaleView>();
    EXPECT_EQ(view->rewardItemList[view->showItemList[0]]->taskId, 9);
    EXPECT_EQ(view->rewardItemList[view->showItemList[2]]->taskId, 3); // 9, 10, then the loop's start
    Click(view->rewardItemList[view->showItemList[0]]->getBtn.Get());  // free
    // Half a second is in the middle of the slide, so the window is destroyed while its animation
    // still has work to do.
    engine.Seconds(0.5f);
    UIManager::Instance().DestroyUI(view);
    engine.Seconds(2.0f); // nothing left to run
    view = Open<EndlessSaleView>();
    // The chain moved to step 10 with the tap, so losing the slide loses no progress, and the new
    // window starts at rest.
    EXPECT_EQ(view->rewardItemList[view->showItemList[0]]->taskId, 10);
    EXPECT_FALSE(view->isPlayAmi);
}

// The pop-up queue's condition of each of these offers, met: its trigger opens the offer's window.
TEST_F(OfferWindowTest, EachOffersPopUpOpensItsWindowOnceItsConditionsHold) {
    const struct {
        int32_t id;
        const char* window;
        float payTotal; // the daily offer runs for payers, the endless sale for players who never paid
    } cases[] = {{30401, "Vantorel.UI.UIDailyOfferView", 0.99f},
                 {30601, "Vantorel.UI.EndlessSaleView", 0.0f},
                 {30801, "Vantorel.UI.FestivalSaleView", 0.0f},
                 {10601, "Vantorel.UI.PiggyBankView", 0.0f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        // The offers are started anew for each case because no single payment total suits both the
        // daily offer and the endless sale.
        StartOffers(c.payTotal);
        BankCoins() = 250; // a full bank
        UIOrderedPopupHelper& popups = UIOrderedPopupHelper::Instance();
        popups.Init();
        EXPECT_TRUE(popups.FireTrigger(c.id));
        EXPECT_NE(UIManager::Instance().GetUI(c.window), nullptr);
        // Closed by name, as the window's type differs from case to case.
        UIManager::Instance().CloseUIWindow(std::string_view(c.window), false);
    }
}

// ---- festival sale ----

TEST_F(OfferWindowTest, FestivalWithOneProductUsesTheSingleLayoutAndHidesSpareItems) {
    StartOffers();
    ASSERT_EQ(festival->GetFestivalSaleID(), 2);
    FestivalSaleView* view = Open<FestivalSaleView>();
    EXPECT_TRUE(Shown(view->singleShow.Get()));
    EXPECT_FALSE(Shown(view->doubleShow.Get()));
    EXPECT_EQ(Text(view->singlePriceText), "$9.99");
    EXPECT_EQ(Text(view->discountText), "+70% MORE");
    // At least two widgets are needed, or the loop below would check nothing and pass.
    ASSERT_GE(view->singleItems.size(), 2u);
    EXPECT_TRUE(Shown(&view->singleItems[0]->GetGameObject()));
    for (size_t i = 1; i < view->singleItems.size(); ++i)
        EXPECT_FALSE(Shown(&view->singleItems[i]->GetGameObject())) << i;
    // Bought: the reward window's closing closes the festival window too.
    store.Script(SandboxOutcome::Completed());
    Click(view->btnBuy.Get());
    // The purchase ends the round at once, but the festival window stays until the reward window
    // on top of it has closed.
    EXPECT_FALSE(festival->IsRunning());
    ChapRewardUI* reward = UIManager::Instance().GetUI<ChapRewardUI>();
    ASSERT_NE(reward, nullptr);
    EXPECT_EQ(reward->rewardPos, "prefab_festival_sale_view");
    UIManager::Instance().CloseUIWindow(reward, false);
    engine.Seconds(1.0f);
    EXPECT_EQ(UIManager::Instance().GetUI<FestivalSaleView>(), nullptr);
}

TEST_F(OfferWindowTest, FestivalWithTwoProductsShowsTheRightOnesDiscount) {
    StartOffers();
    // Written after the start, so the window shows festival 1 although June lies outside its
    // dates: it follows the recorded id, not the calendar.
    user->GetUserData().festivalSaleActivityVo.festivalSaleID = 1;
    FestivalSaleView* view = Open<FestivalSaleView>();
    EXPECT_FALSE(Shown(view->singleShow.Get()));
    EXPECT_TRUE(Shown(view->doubleShow.Get()));
    EXPECT_EQ(Text(view->leftPriceText), "$2.99");
    EXPECT_EQ(Text(view->rightPriceText), "$4.99");
    EXPECT_EQ(Text(view->discountText2), "+65% MORE");
    ASSERT_EQ(view->leftItems.size(), 4u);
    EXPECT_TRUE(Shown(&view->leftItems[1]->GetGameObject()));
    // The left product fills two of its four widgets and hides the rest, while the right one
    // reaches its fourth.
    EXPECT_FALSE(Shown(&view->leftItems[2]->GetGameObject()));
    EXPECT_TRUE(Shown(&view->rightItems[3]->GetGameObject()));
    EXPECT_EQ(view->leftCoinBG->GetSprite(), view->rightCoinBG->GetSprite());
}

} // namespace
} // namespace merrowin::test
