// The offer windows headless on the manual clock: what they show from their rows, what their buttons
// buy, and the steps after a purchase.
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/EventManager.h"
#include "framework/PointerClickTrigger.h"
#include "gameplay/GamePlayEvent.h"
#include "shell/PowerProxy.h"
#include "shop/BonanazaGiftView.h"
#include "shop/CommonPurchasedView.h"
#include "shop/GiftPickOneView.h"
#include "shop/GiftRemoveAdsView.h"
#include "shop/LimitGiftView.h"
#include "shop/NoAdsViewUI.h"
#include "shop/OfferGiftFixture.h"
#include "shop/OnePlusOneView.h"
#include "shop/PowerInfoView.h"
#include "shop/ShopManager.h"
#include "shop/ShopView.h"
#include "shop/UIPrivilegeView.h"
#include "ui/framework/ChapRewardUI.h"
#include "ui/framework/CommonItem1.h"
#include "ui/framework/I18N.h"
#include "ui/framework/UIOrderedPopupHelper.h"

namespace merrowin::test {
namespace {

using platform::SandboxOutcome;

// Calls the control's click trigger directly, without going through pointer input. A failed
// assertion leaves only this helper: the test goes on and reports its own failures after it.
void Click(engine::Component* control) {
    ASSERT_NE(control, nullptr);
    auto* trigger = control->GetGameObject().GetComponent<PointerClickTrigger>();
    ASSERT_NE(trigger, nullptr);
    trigger->OnPointerClick();
}

// Looks at the object's own active flag, not at its parents. A null control counts as not shown,
// so expecting false also passes when the control is missing.
bool Shown(const engine::Component* c) {
    return c && c->GetGameObject().ActiveSelf();
}
bool Shown(const engine::WeakRef<engine::GameObject>& o) {
    return o.Get() && o.Get()->ActiveSelf();
}
// A missing text gives a marker that no expected value equals, so the comparison fails readably
// instead of crashing.
std::string TextOf(const engine::WeakRef<engine::FontText>& text) {
    return text.Get() ? text.Get()->GetText() : "<none>";
}
// [item id, count] of each shown widget, in order.
std::vector<std::vector<int32_t>> ShownItems(const std::vector<CommonItem1*>& widgets) {
    std::vector<std::vector<int32_t>> shown;
    for (const CommonItem1* w : widgets)
        if (Shown(w)) shown.push_back({w->ItemId, w->Count});
    return shown;
}

// Pins the language, because the expected texts come from the English column. The setting is
// static and would outlast the test, so the destructor hands the choice back to the system.
class OfferGiftWindowsTest : public OfferGiftFixture {
protected:
    OfferGiftWindowsTest() { I18N::SetSystemLanguage(SystemLanguage::English); }
    ~OfferGiftWindowsTest() override { I18N::SetSystemLanguage(std::nullopt); }
    template <class W> W* Open() { return UIManager::Instance().OpenUIWindow<W>({}, false); }
    template <class W> bool IsOpen() { return UIManager::Instance().GetUI<W>() != nullptr; }
};

// Without the privilege the limit is five hearts. Two hearts leave three to buy at 3 * 900 = 2700,
// so 2699 coins is one short; the failed purchase changes nothing, keeps the refill open and opens
// the shop.
TEST_F(OfferGiftWindowsTest, RefillSellsTheMissingHeartsOnlyWithEnoughCoins) {
    StartOffers();
    // Hearts at 900 coins each in these tables.
    struct Case {
        int32_t hearts, coins;
        bool bought;
    };
    const Case cases[] = {{2, 2699, false}, {2, 2700, true}, {4, 900, true}};
    for (const Case& c : cases) {
        // Hearts and coins in one number: 22699 is two hearts with 2699 coins.
        SCOPED_TRACE(c.hearts * 10000 + c.coins);
        user->UpdateItemCount(7, c.hearts);
        user->UpdateItemCount(1, c.coins);
        // Starts the countdown to the next heart, which the clock group shows and a full refill
        // must clear.
        PowerProxy::Instance()->RecordBeatTimestamp();
        auto* view = Open<PowerInfoView>();
        ASSERT_NE(view, nullptr);
        const int32_t missing = 5 - c.hearts;
        EXPECT_EQ(TextOf(view->txtBuyCount), "+" + std::to_string(missing));
        EXPECT_EQ(TextOf(view->txtPrice), std::to_string(900 * missing));
        EXPECT_TRUE(Shown(view->purchaseGroup));
        EXPECT_TRUE(Shown(view->clockGroup));
        EXPECT_TRUE(Shown(view->vipGroup));
        Click(view->btnCoin.Get());
        EXPECT_EQ(user->PowerItemNum(), c.bought ? 5 : c.hearts);
        EXPECT_EQ(user->Coins(), c.bought ? c.coins - 900 * missing : c.coins);
        EXPECT_EQ(IsOpen<PowerInfoView>(), !c.bought);
        EXPECT_EQ(IsOpen<ShopView>(), !c.bought);
        if (c.bought) {
            EXPECT_EQ(user->GetUserData().powerBeatTimeStamp, 0);
        }
        CloseWindows();
        // Sixty frames make one second, so the next case does not open a window that is still on
        // its way out.
        engine.StepFrames(60, 1.0f / 60); // the exit animations end
    }
}

// One heart per ticket: the first takes 3 to 4 and the window only updates its texts, the second
// reaches 5, where the window closes itself.
TEST_F(OfferGiftWindowsTest, AVideoHeartRefreshesAndTheLastOneClosesTheRefill) {
    StartOffers();
    user->UpdateItemCount(7, 3);
    user->UpdateItemCount(6, 2); // tickets play instead of a video
    PowerProxy::Instance()->RecordBeatTimestamp();
    auto* view = Open<PowerInfoView>();
    EXPECT_TRUE(Shown(view->rvTicket));
    EXPECT_FALSE(Shown(view->rvIcon));
    Click(view->btnRv.Get());
    EXPECT_EQ(user->PowerItemNum(), 4);
    EXPECT_EQ(TextOf(view->txtBuyCount), "+1");
    // Still one heart short, so the recovery countdown must go on; it is cleared only with the
    // fifth heart.
    EXPECT_NE(user->GetUserData().powerBeatTimeStamp, 0);
    Click(view->btnRv.Get());
    EXPECT_EQ(user->PowerItemNum(), 5);
    EXPECT_FALSE(IsOpen<PowerInfoView>());
    EXPECT_EQ(user->GetUserData().powerBeatTimeStamp, 0);
}

// The privilege raises the limit from 5 to 8, so six hearts leave two to buy.
TEST_F(OfferGiftWindowsTest, RefillUnderThePrivilegeBuysUpToEightAndHidesVip) {
    StartOffers();
    user->ActivePrivilege(NOW + 86400);
    user->UpdateItemCount(7, 6);
    auto* view = Open<PowerInfoView>();
    EXPECT_EQ(TextOf(view->txtBuyCount), "+2");
    EXPECT_FALSE(Shown(view->vipGroup));
    EXPECT_TRUE(Shown(view->vipFlag));
}

TEST_F(OfferGiftWindowsTest, PrivilegeBoughtFromItsWindowTellsTheLevelAndTheRefill) {
    StartOffers();
    int privileges = 0;
    // Counts the events, so that the cancelled purchase can be seen to send none and the completed
    // one exactly one.
    auto listen = EventManager::Register<GamePlayEvent::ActivePrivilege>().Subscribe(
        [&privileges](const GamePlayEvent::ActivePrivilege&) { ++privileges; });
    user->UpdateItemCount(7, 5);
    // Stays open underneath the privilege window. The last checks use this same pointer, so the
    // refill has to refresh in place and not by being opened again.
    auto* refill = Open<PowerInfoView>();
    EXPECT_FALSE(Shown(refill->purchaseGroup));
    auto* view = Open<UIPrivilegeView>();
    EXPECT_EQ(TextOf(view->txtPrice7Days), "$4.99");
    EXPECT_EQ(TextOf(view->txtPriceForever), "$19.99");

    // A cancelled purchase leaves the window open, so the next click can buy from the same one.
    store.Script(SandboxOutcome::Failed(platform::StoreFailureReason::UserCancelled));
    Click(view->btnForever.Get());
    EXPECT_TRUE(IsOpen<UIPrivilegeView>());
    EXPECT_EQ(privileges, 0);

    store.Script(SandboxOutcome::Completed());
    Click(view->btn7Days.Get());
    EXPECT_FALSE(IsOpen<UIPrivilegeView>());
    auto* notice = UIManager::Instance().GetUI<CommonPurchasedView>();
    ASSERT_NE(notice, nullptr);
    // The notice is told which row was bought: 20 is the seven-day privilege.
    EXPECT_EQ(notice->ShopId, 20);
    EXPECT_EQ(privileges, 1);
    EXPECT_EQ(Sent("privilege_enable").size(), 1u);
    // The privilege fills the hearts to its maximum of 8; the refill shows it at once.
    EXPECT_EQ(TextOf(refill->txtCurCount), "8");
    EXPECT_FALSE(Shown(refill->purchaseGroup));
    EXPECT_TRUE(Shown(refill->vipFlag));
    EXPECT_FALSE(Shown(refill->vipGroup));
}

TEST_F(OfferGiftWindowsTest, RemoveAdsGiftHidesItsNoAdsItemAndShowsTheNoticeAfterTheReward) {
    StartOffers();
    auto* view = Open<GiftRemoveAdsView>();
    ASSERT_NE(view, nullptr);
    // The row's coins go to a text of their own and its no-ads item is left out, which empties the
    // item list.
    EXPECT_EQ(TextOf(view->txtCoins), "x300");
    EXPECT_TRUE(ShownItems(view->mCommonItems).empty()); // [[20,1],[1,300]]: nothing else to show
    // The fixture gives row 19 a discount of 40, and the text row turns its %n%% into the number
    // and a percent sign.
    EXPECT_EQ(TextOf(view->txtDiscountOff), "+40% MORE");
    // Not running (no interstitial yet): no countdown.
    EXPECT_FALSE(view->txtTimer->GetGameObject().Parent()->ActiveSelf());

    store.Script(SandboxOutcome::Completed());
    Click(view->btnPurchase.Get());
    EXPECT_TRUE(user->HasPurchasedRemoveAds());
    // The gift waits under the reward. Closing the reward is what closes the gift and brings up
    // the notice, in that order.
    EXPECT_TRUE(IsOpen<GiftRemoveAdsView>());
    UIManager::Instance().CloseUIWindow<ChapRewardUI>(false);
    EXPECT_FALSE(IsOpen<GiftRemoveAdsView>());
    auto* notice = UIManager::Instance().GetUI<CommonPurchasedView>();
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(notice->ShopId, 19);
}

TEST_F(OfferGiftWindowsTest, TheNoAdsOfferBuysRemoveAdsThenGoesForThePurchaseNoticeAndItsCloseCloses) {
    StartOffers();
    // First the close button on its own: the offer must go away without buying anything.
    Click(Open<NoAdsViewUI>()->btnClose.Get());
    engine.StepFrames(60, 1.0f / 60); // the exit animation ends
    EXPECT_FALSE(IsOpen<NoAdsViewUI>());
    EXPECT_FALSE(user->HasPurchasedRemoveAds());

    // Taken before the purchase, so the 500 coins below are the row's alone.
    const int32_t coins = user->Coins();
    store.Script(SandboxOutcome::Completed());
    Click(Open<NoAdsViewUI>()->btnBuy.Get());
    EXPECT_TRUE(user->HasPurchasedRemoveAds());
    UIManager::Instance().CloseUIWindow<ChapRewardUI>(false); // the row's coins, granted by the routing
    EXPECT_EQ(user->Coins(), coins + 500);
    // Gives the offer a second to leave before the notice is looked for.
    engine.StepFrames(60, 1.0f / 60);
    EXPECT_FALSE(IsOpen<NoAdsViewUI>());
    auto* notice = UIManager::Instance().GetUI<CommonPurchasedView>();
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(notice->ShopId, 1);
}

// The pop-up queue's condition of each gift offer, met: its trigger opens the offer's window.
TEST_F(OfferGiftWindowsTest, EachGiftsPopUpOpensItsWindowOnceItsConditionsHold) {
    // One player has to meet the conditions of all six triggers at the same time, since the loop
    // below changes nothing between them.
    StartOffers(30);
    user->SetRegTimeStamp(NOW - 86400 - 60); // day 2: past the banner's first day
    user->SetInterAdWatched(1);
    // The remove-ads gift found no interstitial at the first start. Starting the offers again lets
    // it see the one recorded above.
    RestartOffers();
    UIOrderedPopupHelper& popups = UIOrderedPopupHelper::Instance();
    popups.Init();
    const struct {
        int32_t id;
        const char* window;
    } cases[] = {{30001, "Vantorel.UI.LimitGiftView"},     {30101, "Vantorel.UI.GiftPickOneView"},
                 {30201, "Vantorel.UI.OnePlusOneView"},    {30701, "Vantorel.UI.GiftIceBreakNoAdsView"},
                 {10101, "Vantorel.UI.GiftRemoveAdsView"}, {10102, "Vantorel.UI.GiftRemoveAdsView"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        EXPECT_TRUE(popups.FireTrigger(c.id));
        EXPECT_NE(UIManager::Instance().GetUI(c.window), nullptr);
        // Each trigger begins with no offer window open, so a window found after it was opened by
        // that trigger. 10101 and 10102 share a window and would hide each other's failure.
        CloseWindows();
    }
    // 10102 shows once in the player's life, across runs; 10101 is not bound by it.
    EXPECT_FALSE(popups.FireTrigger(10102));
    // Saves and loads the player, and the helper is set up again after it, so the refusal that
    // follows rests on the record.
    RestartRun();
    popups.Init();
    EXPECT_FALSE(popups.FireTrigger(10102));
    EXPECT_TRUE(popups.FireTrigger(10101));
}

// Packs of all holding windows are strung together, not added up. The first coins entry, 1000,
// goes to the coin text, the timed no-ads is left out, and the second window's 600 coins stay an
// item of their own.
TEST_F(OfferGiftWindowsTest, IceBreakGiftShowsEveryHoldingWindowAndTheLastDiscount) {
    StartShop().SetRegTimeStamp(NOW - 86400 - 60); // day 2: windows 1 and 3
    StartOffers();
    ASSERT_TRUE(GiftIceBreakNoAdsProxy::Instance()->IsRunning());
    // Moves the countdown off its full day, to 86400 - 1 seconds.
    clock->AdvanceSeconds(1);
    auto* view = Open<GiftIceBreakNoAdsView>();
    EXPECT_EQ(TextOf(view->txtCoins), "x1000");
    EXPECT_EQ(ShownItems(view->mCommonItems), (std::vector<std::vector<int32_t>>{{2, 3}, {1, 600}, {4, 1}}));
    EXPECT_EQ(TextOf(view->txtDiscountOff), "+20% MORE");
    EXPECT_TRUE(view->txtTimer->GetGameObject().Parent()->ActiveSelf());
    EXPECT_EQ(TextOf(view->txtTimer), "23:59:59");
    // The round's end takes the countdown away instead of showing zero.
    clock->AdvanceSeconds(PERIOD);
    // The tick ends the round in the proxy, and the notification after it makes the window look
    // again. The other way round the window would still find the round running.
    Tick();
    GameFacade::Instance().SendNotification("one.second.interval");
    EXPECT_FALSE(view->txtTimer->GetGameObject().Parent()->ActiveSelf());
}

TEST_F(OfferGiftWindowsTest, GiftCloseButtonLetsTheLoseScreenGoOn) {
    StartOffers();
    // The one-plus-one window sends nothing; the others hand the lose screen its next step.
    struct Case {
        const char* window;
        bool sends;
    };
    const Case cases[] = {{GiftRemoveAdsView::CLASS_NAME, true},
                          {GiftIceBreakNoAdsView::CLASS_NAME, true},
                          {BonanazaGiftView::CLASS_NAME, true},
                          {OnePlusOneView::CLASS_NAME, false}};
    UIManager& ui = UIManager::Instance();
    for (const Case& c : cases) {
        // Each window is closed twice, first alone and then over the lose screen, since the step
        // may be sent only when that screen is there to take it.
        for (bool loseOpen : {false, true}) {
            SCOPED_TRACE(std::string(c.window) + (loseOpen ? " over the lose screen" : ""));
            if (loseOpen) ui.OpenUIWindow("Vantorel.UI.GameLoseUI", false, false, {}, {});
            // Sent() gathers events over the whole test, so only the growth since this point
            // counts.
            const size_t before = Sent("lose_ui_next").size();
            UIWindowBase* offer = ui.OpenUIWindow(c.window, false, false, {}, {});
            ASSERT_NE(offer, nullptr);
            // The windows are opened by name, so the button is found by its path, which all four
            // share.
            engine::Transform* close = offer->GetGameObject().GetTransform().Find("uiRoot/btnClose");
            ASSERT_NE(close, nullptr);
            Click(close->GetGameObject().GetComponent<engine::Button>());
            EXPECT_EQ(Sent("lose_ui_next").size() - before, loseOpen && c.sends ? 1u : 0u);
            // Has to be gone before the next window's first pass, which expects no lose screen.
            ui.CloseUIWindow(std::string_view("Vantorel.UI.GameLoseUI"), false);
            engine.StepFrames(60, 1.0f / 60); // the exit animations end
        }
    }
}

// The order is paid part, reward closed, a second under the touch lock, free part. Each stage
// checks the coins, because paying both parts at once would end in the same sum.
TEST_F(OfferGiftWindowsTest, BonanzaPaysTheFreePartASecondAfterThePaidReward) {
    StartOffers(50);
    ASSERT_TRUE(BonanzaGiftProxy::Instance()->IsRunning());
    const int32_t coins = user->Coins();
    auto* view = Open<BonanazaGiftView>();
    EXPECT_EQ(TextOf(view->coin->txtCount), "x2500");
    EXPECT_EQ(TextOf(view->freeCoin->txtCount), "x1000");
    EXPECT_EQ(ShownItems(view->freeItems), (std::vector<std::vector<int32_t>>{{3, 1}}));
    EXPECT_TRUE(ShownItems(view->items).empty());
    EXPECT_TRUE(Shown(view->lockLeft));

    store.Script(SandboxOutcome::Completed());
    Click(view->btnFreeRight.Get()); // every button of the gift buys it
    EXPECT_TRUE(view->Purchased);
    EXPECT_EQ(user->Coins(), coins + 2500);
    // Buying ends the round while the window is still busy paying out, so the window cannot count
    // on a running offer.
    EXPECT_FALSE(BonanzaGiftProxy::Instance()->IsRunning());
    auto* paid = UIManager::Instance().GetUI<ChapRewardUI>();
    ASSERT_NE(paid, nullptr);
    EXPECT_EQ(paid->rewardPos, "prefab_bonanaza_gift_view");

    // Closing the paid reward starts the wait: the touch is locked, the lock opens on screen, and
    // no free coins have come yet.
    UIManager::Instance().CloseUIWindow<ChapRewardUI>(false);
    EXPECT_TRUE(UIManager::Instance().IsTouchLocked());
    EXPECT_FALSE(Shown(view->lockLeft));
    EXPECT_TRUE(Shown(view->lockOpenEffectRight));
    EXPECT_EQ(user->Coins(), coins + 2500);
    EXPECT_FALSE(IsOpen<ChapRewardUI>());

    // 120 frames are two seconds, well past the one-second wait.
    engine.StepFrames(120, 1.0f / 60);
    EXPECT_FALSE(UIManager::Instance().IsTouchLocked());
    auto* free = UIManager::Instance().GetUI<ChapRewardUI>();
    ASSERT_NE(free, nullptr);
    EXPECT_EQ(free->rewardPos, "prefab_bonanaza_gift_view_free");
    EXPECT_EQ(free->mData->extraInfo, I18N::T("UI_ACTIVITY_BONANZA_REWARD"));
    // 2500 paid and 1000 free make 3500, and the debt is cleared along with the payment.
    EXPECT_EQ(user->Coins(), coins + 3500);
    EXPECT_EQ(user->GetUserData().bonanzaGiftVo.owedFreeShopId, 0);
    EXPECT_FALSE(IsOpen<BonanazaGiftView>());
    // Nothing is owed at the next start.
    RestartOffers();
    EXPECT_EQ(user->Coins(), coins + 3500);
}

// A window that vanishes during the wait can no longer pay, but it must still give the touch back;
// otherwise the player would be stuck. The debt stays in the record for the next start.
TEST_F(OfferGiftWindowsTest, OfferWindowGoneWithinTheFreePartsSecondReleasesTheTouch) {
    StartOffers(50);
    auto* view = Open<OnePlusOneView>();
    store.Script(SandboxOutcome::Completed());
    Click(view->btnPurchase.Get());
    UIManager::Instance().CloseUIWindow<ChapRewardUI>(false);
    ASSERT_TRUE(UIManager::Instance().IsTouchLocked());
    // Destroyed in mid-wait without the close button, as if something else had torn the window
    // down.
    UIManager::Instance().DestroyUI(view);
    // Seventy frames are about 1.17 seconds, so the wait would have ended by now.
    engine.StepFrames(70, 1.0f / 60);
    EXPECT_FALSE(UIManager::Instance().IsTouchLocked());
    EXPECT_FALSE(IsOpen<ChapRewardUI>());
    // Still owed: the next start pays it.
    EXPECT_EQ(user->GetUserData().onePlusOneActivityVo.owedFreeShopId, 104001);
    // Read after the paid part has come in, so the restart adds only the free 300.
    const int32_t coins = user->Coins();
    RestartOffers();
    EXPECT_EQ(user->Coins(), coins + 300);
}

// Two free entries keep the full size, six are drawn at 0.75. The cells shrink by the same factor,
// while the vertical spacing is halved.
TEST_F(OfferGiftWindowsTest, OnePlusOneShrinksAFreeGridOfFiveOrMore) {
    struct Case {
        int32_t level; // the ladder step, so the row sold
        size_t free;
        float scale;
        bool twoLayout;
    };
    const Case cases[] = {{0, 2, 1.0f, true}, {1, 6, 0.75f, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        StartOffers(50);
        // Written straight into the record before the window opens; step 1 sells 104001 + 1 =
        // 104002.
        user->GetUserData().onePlusOneActivityVo.level = c.level;
        auto* view = Open<OnePlusOneView>();
        EXPECT_EQ(view->onePlusOne, 104001 + c.level);
        EXPECT_EQ(ShownItems(view->freeItems).size(), c.free);
        EXPECT_EQ(Shown(view->purchasedLayoutGroup2), c.twoLayout);
        EXPECT_EQ(Shown(view->purchaseLayoutGroup), !c.twoLayout);
        // The two-item layout and the general one have separate widgets, so the list to count
        // depends on which is shown. Coins count as an item here: 104002 sells three entries.
        EXPECT_EQ(ShownItems(c.twoLayout ? view->purchaseItems2 : view->purchaseItems).size(),
                  c.twoLayout ? 2u : 3u);
        EXPECT_FLOAT_EQ(view->freeItems[0]->GetGameObject().GetTransform().LocalScale().x, c.scale);
        EXPECT_EQ(view->freeLayoutGroup->CellSize(), view->mRightCellSize * c.scale);
        EXPECT_FLOAT_EQ(view->freeLayoutGroup->Spacing().y,
                        view->mRightSpace.y * (c.scale < 1 ? 0.5f : 1.0f));
        EXPECT_FALSE(Shown(view->onlyOnceTag));
        CloseWindows();
    }
}

TEST_F(OfferGiftWindowsTest, PickOnePacksDealTheirItemsOverTheirPairs) {
    StartOffers(50);
    auto* view = Open<GiftPickOneView>();
    ASSERT_NE(view, nullptr);
    // Leaves out hidden pairs and hidden widgets, so a pair with one item comes back as a list of
    // one.
    const auto pairItems = [](const GiftPickItemsPosController& pack) {
        std::vector<std::vector<int32_t>> pairs;
        for (const GiftPickOneItemPair* pair : pack.itemPairs) {
            if (!Shown(pair)) continue;
            std::vector<int32_t> ids;
            for (const CommonItem1* w : {pair->commonItem1, pair->commonItem2})
                if (Shown(w)) ids.push_back(w->ItemId);
            pairs.push_back(ids);
        }
        return pairs;
    };
    // C: coins, then 2, 3, 4, 5, remove ads, 9 over three pairs.
    EXPECT_EQ(pairItems(*view->packCPosController), (std::vector<std::vector<int32_t>>{{4}, {3, 9}, {2, 5}}));
    EXPECT_EQ(view->packCPosController->coinItemPair->commonItem1->ItemId, 1);
    EXPECT_EQ(view->packCPosController->coinItemPair->commonItem1->CoinSpriteName, "ui_coin_5");
    // B: one item besides the coins: one pair.
    EXPECT_EQ(pairItems(*view->packBPosController), (std::vector<std::vector<int32_t>>{{4}}));
    // Two items use only two pairs: 2 goes to the lower one and 3 to the upper.
    EXPECT_EQ(pairItems(*view->packAPosController), (std::vector<std::vector<int32_t>>{{3}, {2}}));
    // The timed item's count sits further left.
    const auto countX = [](const CommonItem1* w) {
        return w->txtCount->GetGameObject().GetComponent<engine::RectTransform>()->AnchoredPosition().x;
    };
    // The second widget of the middle pair holds item 9, the timed one; its neighbour, item 3,
    // keeps the usual place.
    EXPECT_EQ(countX(view->packCPosController->itemPairs[1]->commonItem2), -50.0f);
    EXPECT_EQ(countX(view->packCPosController->itemPairs[1]->commonItem1), -10.0f);
    // The percentage is the discount of the buy-all row, 103004.
    EXPECT_EQ(TextOf(view->txtDiscountOff), "Buy all and save 65%!");
    // Opening the window is enough to mark the popup as seen in this round.
    EXPECT_TRUE(PickOneActivityProxy::Instance()->HasBeenPopupOnce());

    store.Script(SandboxOutcome::Completed());
    // Buying a single pack closes the window and ends the round, although the other packs were not
    // bought.
    Click(view->btnPurchaseC.Get());
    EXPECT_FALSE(IsOpen<GiftPickOneView>());
    EXPECT_FALSE(PickOneActivityProxy::Instance()->IsRunning());
    EXPECT_EQ(ShopManager::Instance().CurrentRewardPos, "");
}

// Up to four entries, coins included, fit the single row. The fifth switches to the two-row group,
// which fills its first row with four and puts the rest in the second.
TEST_F(OfferGiftWindowsTest, LimitedGiftFillsOneOrTwoRowsWithinItsEntries) {
    struct Case {
        const char* content;
        bool oneRow;
        size_t first, second;
    };
    const Case cases[] = {{"[[1,1500],[2,2],[4,2]]", true, 3, 0},
                          {"[[1,1500],[2,2],[4,2],[9,1]]", true, 4, 0},
                          {"[[1,1500],[2,2],[4,2],[9,1],[5,1]]", false, 4, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.content);
        // Starts from fresh tables each time and changes only the contents of row 107001, so its
        // discount of 70 holds for all cases.
        nlohmann::json tables = Tables();
        for (auto& row : tables["shopconfig"])
            if (row["Id"] == 107001) row["ProductContent"] = c.content;
        // Loaded before the offers start, so that both the proxy and the window work from the
        // changed row.
        LoadTables(tables);
        StartOffers(50);
        auto* view = Open<LimitGiftView>();
        EXPECT_EQ(Shown(view->group4List), c.oneRow);
        EXPECT_EQ(Shown(view->group8ListTwo), !c.oneRow);
        EXPECT_EQ(ShownItems(c.oneRow ? view->group4Items : view->group8OneItems).size(), c.first);
        if (!c.oneRow) {
            EXPECT_EQ(ShownItems(view->group8TwoItems).size(), c.second);
        }
        EXPECT_TRUE(Shown(view->onlyOnceTag));
        EXPECT_EQ(TextOf(view->txtDiscountOff), "+70% MORE");
        CloseWindows();
    }
    // Bought last, because the limited gift never comes back once sold and the cases above need it
    // on offer.
    store.Script(SandboxOutcome::Completed());
    Click(Open<LimitGiftView>()->btnPurchaseAll.Get());
    EXPECT_FALSE(IsOpen<LimitGiftView>());
    EXPECT_FALSE(LimitGiftActivityProxy::Instance()->IsShowIcon());
}

} // namespace
} // namespace merrowin::test
