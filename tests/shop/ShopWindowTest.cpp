/*
 * Checks the shop window by driving its view objects directly: how it opens as a pop-up or as a
 * page, what its cards show, and what a purchase or a rewarded video changes. The fixture loads
 * the shipped shop rows and starts the shop before a test body runs; the body then opens the
 * window, lets frames pass and reads widget texts and active flags. A purchase takes the outcome
 * scripted on the sandbox store, so the script call comes before Buy. UIManager is one shared
 * instance, so the destructor closes windows a test may leave open.
 */
#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "shop/CommonPurchasedView.h"
#include "shop/PaymentManager.h"
#include "shop/PowerInfoView.h"
#include "shell/ItemManager.h"
#include "engine/ui/Canvas.h"
#include "shop/ShopFixture.h"
#include "shop/ShopManager.h"
#include "shop/ShopView.h"
#include "ui/framework/ChapRewardUI.h"
#include "ui/framework/CommonItem1.h"
#include "ui/framework/UIAnimationHelper.h"

#include <fstream>

namespace merrowin::test {
namespace {

using platform::SandboxOutcome;

class ShopWindowTest : public ShopFixture {
protected:
    ShopWindowTest() {
        // The tables go in before StartShop, so the shop starts on the shipped rows and not on the
        // small test set.
        LoadTables(ShippedShop());
        user = &StartShop();
    }
    ~ShopWindowTest() override {
        UIManager::Instance().CloseUIWindow<ShopView>(false);
        UIManager::Instance().CloseUIWindow<ChapRewardUI>(false);
        UIManager::Instance().CloseUIWindow<CommonPurchasedView>(false);
    }

    // The shipped shop rows, so every card of the layout has its row.
    static nlohmann::json ShippedShop() {
        // Starts from the fixture's tables and replaces only the shop rows; parsing throws if the
        // content file cannot be read.
        nlohmann::json tables = ShopTables();
        std::ifstream in(std::string(MERROWIN_SOURCE_DIR) + "/content/tables/shopconfig.json");
        tables["shopconfig"] = nlohmann::json::parse(in);
        // Adds item rows that the shipped shop needs beside the fixture's own; the bundle on card
        // 8, for one, shows item 8.
        for (int id : {8, 21, 22})
            tables["item"].push_back({{"Id", id}, {"ItemType", 3}});
        return tables;
    }

    // Two frames pass before the view is handed back, so tests read the widgets after the window
    // has been updated.
    ShopView* Open() {
        ShopView* view = UIManager::Instance().OpenUIWindow<ShopView>({}, false);
        engine.Frames(2);
        return view;
    }
    // Cards are looked up by shop row id, not by their place in the layout. Empty references are
    // skipped, and an id without a card gives nullptr.
    ShopViewItem* Card(ShopView& view, int32_t id) {
        for (auto& card : view.cards)
            if (card.Get() && card.Get()->productionId == id) return card.Get();
        return nullptr;
    }
    static std::string Text(const engine::WeakRef<engine::FontText>& text) {
        return text.Get() ? text.Get()->GetText() : std::string("<none>");
    }

    // Not owned. It has to be taken again whenever a test calls StartShop a second time.
    UserProxy* user = nullptr;
};

TEST_F(ShopWindowTest, OpenedForACoinShortageHasACloseButtonAndTheNarrowInset) {
    ShopView* view = Open();
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->closeBtn.Get()->GetGameObject().ActiveSelf());
    auto* rect = view->scrollView.Get()->GetGameObject().GetComponent<engine::RectTransform>();
    // The lower inset tells the two ways of opening apart: 32 here, 215 when the shop is a page of
    // the tab bar.
    EXPECT_FLOAT_EQ(rect->OffsetMin().y, 32.0f);
    EXPECT_EQ(Text(view->coinText), "500");
    EXPECT_EQ(Text(view->rvCoinText), "x50");
    EXPECT_FALSE(view->passEntry.Get()->ActiveSelf());
    EXPECT_FALSE(view->restoreImageBtn.Get()->GetGameObject().ActiveSelf());
    EXPECT_EQ(Sent("play.sound").size(), 1u);

    // Counted before Back, so the check below sees just the one banner refresh that closing sends.
    std::size_t banners = Sent("refresh.banner").size();
    view->Back();
    EXPECT_EQ(UIManager::Instance().GetUI<ShopView>(), nullptr);
    EXPECT_EQ(Sent("refresh.banner").size(), banners + 1);
}

TEST_F(ShopWindowTest, AsAChromePageItHasNoCloseButtonAndIgnoresTheBackKey) {
    ShopView* view = UIManager::Instance().OpenChromeUIWindow<ShopView>();
    engine.Frames(2);
    ASSERT_NE(view, nullptr);
    EXPECT_FALSE(view->closeBtn.Get()->GetGameObject().ActiveSelf());
    auto* rect = view->scrollView.Get()->GetGameObject().GetComponent<engine::RectTransform>();
    EXPECT_FLOAT_EQ(rect->OffsetMin().y, 215.0f);
    // The same call that closes the pop-up shop must leave the page open.
    view->Back();
    EXPECT_NE(UIManager::Instance().GetUI<ShopView>(), nullptr);
}

// Coins run short in a pop-up (the heart refill, the lose window's revive): the shop opens over it, on
// its layer, and the back key closes the shop before the pop-up under it.
TEST_F(ShopWindowTest, OpenedFromAPopUpItCoversThePopUpAndTheBackKeyClosesItFirst) {
    UIManager& ui = UIManager::Instance();
    PowerInfoView* hearts = ui.OpenUIWindow<PowerInfoView>({}, false);
    ASSERT_NE(hearts, nullptr);
    // Goes through the shortage handler instead of opening the shop directly, since the layer has
    // to come from the pop-up already on screen.
    ItemManager::Instance().NotEnoughItemHandler(static_cast<int32_t>(ItemType::Revival));
    engine.Frames(2);
    ShopView* shop = ui.GetUI<ShopView>();
    ASSERT_NE(shop, nullptr);
    const auto* shopCanvas = shop->GetGameObject().GetComponent<engine::Canvas>();
    const auto* heartsCanvas = hearts->GetGameObject().GetComponent<engine::Canvas>();
    // On an equal layer the sorting order decides what is drawn on top, so both checks are needed
    // to prove that the shop covers the pop-up.
    EXPECT_EQ(shopCanvas->sortingLayerName, heartsCanvas->sortingLayerName);
    EXPECT_GT(shopCanvas->sortingOrder, heartsCanvas->sortingOrder);
    EXPECT_TRUE(ui.IsTop(ShopView::CLASS_NAME));

    engine.GetKeyboard().PushKey(engine::Key::Escape);
    engine.Frames(2);
    EXPECT_EQ(ui.GetUI<ShopView>(), nullptr);
    EXPECT_NE(ui.GetUI<PowerInfoView>(), nullptr) << "the pop-up under the shop stays";
    // The fixture's destructor does not close this window, so the test does it here, which also
    // leaves no pop-up open when the page is opened next.
    ui.CloseUIWindow<PowerInfoView>(false);

    // The Shop page of the tab bar stays on the pages' layer, under the bar.
    ShopView* page = ui.OpenChromeUIWindow<ShopView>();
    EXPECT_EQ(page->GetGameObject().GetComponent<engine::Canvas>()->sortingLayerName, "Normal");
}

TEST_F(ShopWindowTest, CardsShowPriceCoinsItemsAndLabels) {
    ShopView* view = Open();
    ShopViewItem* coins = Card(*view, 4);
    ASSERT_NE(coins, nullptr);
    EXPECT_EQ(Text(coins->priceText), "$9.99");
    EXPECT_EQ(Text(coins->coinText), "x 5,500");
    EXPECT_TRUE(coins->label1.Get()->ActiveSelf());
    EXPECT_FALSE(coins->label2.Get()->ActiveSelf());

    ShopViewItem* bundle = Card(*view, 8);
    ASSERT_NE(bundle, nullptr);
    EXPECT_EQ(Text(bundle->nameText), "Beginner Pack");
    EXPECT_EQ(Text(bundle->coinText), "x 1,000");
    // Slots that are empty or inactive are left out, so the exact comparison below fixes the
    // items, their order and the absence of extra ones.
    std::vector<int32_t> shown;
    for (auto& item : bundle->items)
        if (item.Get() && item.Get()->GetGameObject().ActiveSelf()) shown.push_back(item.Get()->ItemId);
    EXPECT_EQ(shown, (std::vector<int32_t>{2, 3, 4, 5, 8}));
}

TEST_F(ShopWindowTest, StorePricesShowOnceTheStoreReportedThem) {
    // Keyed by the store's product id, not by the shop row id: row 2 is the card that picks this
    // price up. It is set before the window opens.
    ShopManager::Instance().StorePrice["merrowin.coins_1"] = "1,99 €";
    ShopView* view = Open();
    EXPECT_EQ(Text(Card(*view, 2)->priceText), "1,99 €");
}

TEST_F(ShopWindowTest, BuyingACoinPackOpensTheRewardAndRaisesTheBalance) {
    ShopView* view = Open();
    store.Script(SandboxOutcome::Completed());
    Card(*view, 3)->Buy();
    // 500 at the start plus 2,500 from the pack. The balance is already raised when Buy returns,
    // while the window's counter is read after further frames.
    EXPECT_EQ(user->Coins(), 3000);
    auto* reward = UIManager::Instance().GetUI<ChapRewardUI>();
    ASSERT_NE(reward, nullptr);
    EXPECT_EQ(reward->rewardPos, "prefab_shop_view");
    engine.Frames(2);
    EXPECT_EQ(Text(view->coinText), "3,000");
}

// The shop's title stands where the reward window's coin bar would: that bar lies on the shop's own
// counter, takes the coins there and shows the new balance when the window goes.
TEST_F(ShopWindowTest, TheRewardCoinBarLiesOnTheShopCounterAndEndsOnTheNewBalance) {
    ShopView* view = Open();
    // Taken before the purchase, because the user's balance changes inside Buy while the reward
    // window goes on showing the old one.
    const int64_t before = user->Coins();
    store.Script(SandboxOutcome::Completed());
    Card(*view, 3)->Buy();
    auto* reward = UIManager::Instance().GetUI<ChapRewardUI>();
    ASSERT_NE(reward, nullptr);
    engine.Frames(2);
    // Corners 0 and 2 lie diagonally opposite, so their average is the middle of the rectangle
    // whatever its pivot.
    const auto centre = [](const engine::Transform& transform) {
        const auto corners = engine::RectTransform::Of(transform)->WorldCorners();
        return (corners[0] + corners[2]) * 0.5f;
    };
    const glm::vec3 bar = centre(reward->coinTopRoot.Get()->GetTransform());
    // Measured on the parent of the coin text, since the text's own rectangle need not be centred
    // in the counter.
    const glm::vec3 counter = centre(*view->coinText.Get()->GetTransform().Parent());
    EXPECT_NEAR(bar.x, counter.x, 0.5f);
    EXPECT_NEAR(bar.y, counter.y, 0.5f);
    EXPECT_EQ(Text(reward->coinNumText), UIAnimationHelper::WithSeparators(before))
        << "the balance before the purchase, until the coins land";
    reward->OnCollectPressed();
    // Ends as soon as the window closes. The limit of 600 frames turns a window that never closes
    // into a failed check instead of an endless loop.
    for (int frame = 0; frame < 600 && UIManager::Instance().GetUI<ChapRewardUI>(); ++frame)
        engine.Frame();
    EXPECT_EQ(UIManager::Instance().GetUI<ChapRewardUI>(), nullptr);
    EXPECT_EQ(Text(reward->coinNumText), UIAnimationHelper::WithSeparators(user->Coins()));
}

TEST_F(ShopWindowTest, BuyingRemoveAdsHidesItsCardAndShowsTheNotice) {
    ShopView* view = Open();
    // The purchase hides the card's parent object, so that is the one watched, and it is fetched
    // before buying.
    engine::GameObject& parent =
        view->removeAdsItem.Get()->GetGameObject().GetTransform().Parent()->GetGameObject();
    EXPECT_TRUE(parent.ActiveSelf());
    store.Script(SandboxOutcome::Completed());
    view->removeAdsItem.Get()->Buy();
    EXPECT_FALSE(parent.ActiveSelf());
    auto* notice = UIManager::Instance().GetUI<CommonPurchasedView>();
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(notice->ShopId, 1);
    EXPECT_TRUE(notice->removeAdsIcon.Get()->ActiveSelf());
}

TEST_F(ShopWindowTest, VideoCoinsRespectTheDailyLimit) {
    nlohmann::json tables = ShippedShop();
    // The watched count is set to 3 below, equal to the 3 in this entry, so the press brings up
    // the limit text with both placeholders filled as 3/3 and the coins stay at 500.
    tables["rewardvideo_limit_control"] =
        nlohmann::json::array({{{"Id", 1}, {"FreeRewardRvLimit", "[[-1,3]]"}, {"LevelReviveRvLimit", ""}}});
    tables["i18n"] = nlohmann::json::array({{{"Id", "UI_RV_LIMIT_TIPS"}, {"En", "Watched %n%/%n% today"}}});
    LoadTables(tables);
    // The constructor already started a shop on the plain shipped tables; this second start works
    // with the changed ones, and user must follow it.
    user = &StartShop();
    ShopView* view = Open();
    user->SetRvTodayWatchedControl(3);
    view->OnRvPressed();
    EXPECT_TRUE(Toasted("Watched 3/3 today"));
    EXPECT_EQ(user->Coins(), 500);
}

TEST_F(ShopWindowTest, WithATicketTheVideoCoinsArriveAtOnce) {
    StartAds();
    ShopView* view = Open();
    user->UpdateItemCount(6, 2);
    // The tickets arrive after the window was opened, so the icon is refreshed by hand before it
    // is checked.
    view->RefreshRvIcon();
    EXPECT_TRUE(view->ticketIcon.Get()->ActiveSelf());
    EXPECT_FALSE(view->videoIcon.Get()->ActiveSelf());
    view->OnRvPressed();
    // One of the two tickets is spent and 50 coins are added to the 500, with no rewarded ad
    // shown.
    EXPECT_EQ(user->RvTicketItemNum(), 1);
    EXPECT_EQ(user->Coins(), 550);
    EXPECT_EQ(adService.ShownCount(platform::AdFormat::Rewarded), 0);
}

} // namespace
} // namespace merrowin::test
