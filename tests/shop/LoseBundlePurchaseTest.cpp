// The lose window's bundle pages against the shop: buying, reviving, and the ice-break bundle.
#include "engine/GameObject.h"
#include "engine/input/PointerClickHandler.h"
#include "engine/ui/Image.h"
#include "engine/ui/LoopListView.h"
#include "framework/EventManager.h"
#include "gameplay/GamePlayEvent.h"
#include "gameplay/LevelLoseParam.h"
#include "shell/ConstDefine.h"
#include "shell/GameFacade.h"
#include "shell/NotiName.h"
#include "shop/OfferGiftFixture.h"
#include "ui/framework/ChapRewardUI.h"
#include "ui/framework/UIManager.h"
#include "ui/level/GameEndBundle.h"
#include "ui/level/GameLoseUI.h"

#include <gtest/gtest.h>

namespace merrowin::test {
namespace {

using platform::SandboxOutcome;

// Opens the lose window over running offers and records every revival event, so that a test can
// tell both whether and how often a purchase revived the player.
class LoseBundlePurchaseTest : public OfferGiftFixture {
protected:
    LoseBundlePurchaseTest() {
        revivals = EventManager::Register<GamePlayEvent::Revival>().Subscribe(
            [this](const GamePlayEvent::Revival& evt) { revived.push_back(evt); });
    }
    // The window is closed while the events still work, and only then are the subscriptions
    // cleared.
    ~LoseBundlePurchaseTest() override {
        UIManager::Instance().CloseUIWindow<GameLoseUI>(false);
        EventManager::Clear();
    }
    // Shows the window for a lost level 12. Tests call it twice to get a second opening, which
    // starts on another page. The null check is an EXPECT because ASSERT cannot be used in a
    // function that returns a value.
    GameLoseUI& Lose() {
        auto param = std::make_shared<GamePlayParam>();
        param->LevelId = 12;
        GameLoseUI* window = UIManager::Instance().OpenUIWindow<GameLoseUI>({}, false);
        EXPECT_NE(window, nullptr);
        window->Refresh({LevelLoseParam(LevelLoseType::Normal, param)});
        return *window;
    }
    static std::vector<std::string> Templates(const GameLoseUI& window) {
        std::vector<std::string> names;
        for (const LoseCarousel::Page& page : window.Carousel().Pages())
            names.push_back(page.templateName);
        return names;
    }
    // Scrolls to the page and lets the engine run for a moment before asking for it, since the
    // list hands out only items that are shown. Returns null if the page is not there, so callers
    // check before using it.
    GameEndBundle* BundleAt(const GameLoseUI& window, int index) {
        engine::LoopListView* list = window.Carousel().loopListView2.Get();
        list->MovePanelToItemIndex(index);
        engine.Seconds(0.1f);
        engine::GameObject* item = list->GetShownItemByIndex(index);
        return item ? item->GetComponent<GameEndBundle>() : nullptr;
    }
    // Closes the reward window as the player would. A revival is expected only after this step, so
    // leaving it out would make the revival checks fail.
    static void RewardsClosed() {
        ChapRewardUI* reward = UIManager::Instance().GetUI<ChapRewardUI>();
        ASSERT_NE(reward, nullptr);
        reward->CloseStep();
    }

    engine::Subscription revivals;
    std::vector<GamePlayEvent::Revival> revived;
};

TEST_F(LoseBundlePurchaseTest, ABundleBoughtFromARevivesMarkedPageRevivesOnceAndALaterPurchaseDoesNot) {
    StartOffers(UNLOCK_LEVEL);
    GameLoseUI& window = Lose();
    ASSERT_EQ(Templates(window), (std::vector<std::string>{"bundle_4", "bundle_2", "bundle_3"}));
    GameEndBundle* bundle = BundleAt(window, 1);
    ASSERT_NE(bundle, nullptr);
    // The precondition of the test: this page carries the revive mark. An unmarked page would
    // grant the bundle and revive nobody.
    ASSERT_TRUE(bundle->Revive());
    store.Script(SandboxOutcome::Completed());
    ASSERT_TRUE(engine::SendPointerClick(bundle->btnPurchase->GetGameObject()));
    EXPECT_EQ(user->Coins(), 500 + 1000) << "the bundle is granted";
    RewardsClosed();
    ASSERT_EQ(revived.size(), 1u);
    EXPECT_TRUE(revived[0].UseAds);

    // The next loss: a purchase made elsewhere while the window is open revives nothing.
    GameLoseUI& again = Lose();
    // Bought through the shop and not from a page. If the mark of the earlier purchase were still
    // set, closing these rewards would add a second revival.
    Buy(2, SandboxOutcome::Completed());
    RewardsClosed();
    EXPECT_EQ(revived.size(), 1u);
    EXPECT_TRUE(again.GetGameObject().ActiveInHierarchy());
}

TEST_F(LoseBundlePurchaseTest, RemovingAdsTakesTheIceBreakBundleAwayAndTheCarouselStartsOver) {
    StartOffers(UNLOCK_LEVEL);
    ASSERT_TRUE(GiftIceBreakNoAdsProxy::Instance()->IsRunning());
    Lose();
    GameLoseUI& window = Lose(); // the second opening starts on the second page
    ASSERT_EQ(Templates(window), (std::vector<std::string>{"bundle_4", "bundle_2", "bundle_3"}));
    ASSERT_EQ(window.Carousel().loopListView2->CurSnapNearItemIndex(), 1);
    // The flag is set by hand and no purchase takes place, so the test sends the notification
    // itself to make the open window rebuild its pages.
    user->SetHasPurchasedRemoveAds(true);
    GameFacade::Instance().SendNotification(NotiName::UPDATE_NOADS_ENTRY);
    EXPECT_EQ(Templates(window), (std::vector<std::string>{"bundle_2", "bundle_3"}));
    // The page list is right at once, but the list view needs some engine time to settle on its
    // first item.
    engine.Seconds(0.1f);
    EXPECT_EQ(window.Carousel().loopListView2->CurSnapNearItemIndex(), 0);
    EXPECT_EQ(window.Carousel().SnapIndex(), 0);
}

// Ads removed by a real purchase while the window is open: the ice-break pack bought from its own
// page (its timed no-ads) or ad removal bought in the shop.
class LoseBundleNoAdsTest : public LoseBundlePurchaseTest, public ::testing::WithParamInterface<bool> {};

TEST_P(LoseBundleNoAdsTest, BuyingAdRemovalTakesTheIceBreakBundleAwayAndTheCarouselStartsOver) {
    const bool fromItsPage = GetParam();
    StartOffers(UNLOCK_LEVEL);
    Lose();
    GameLoseUI& window = Lose(); // the second opening starts on the second page
    ASSERT_EQ(Templates(window), (std::vector<std::string>{"bundle_4", "bundle_2", "bundle_3"}));
    // SnapIndex is already one ahead: this opening stands on item 1, and the next would start on
    // 2. The rebuild must set it back to 0, because page 2 no longer exists with two pages left.
    ASSERT_EQ(window.Carousel().SnapIndex(), 2);
    store.Script(SandboxOutcome::Completed());
    if (fromItsPage) {
        GameEndBundle* bundle = BundleAt(window, 0);
        ASSERT_NE(bundle, nullptr);
        // Makes sure that the first page really sells the ice-break pack, so the purchase below
        // takes the path this case is about.
        ASSERT_EQ(bundle->ShopIdInTable(), ConstDefine::ShopIdInTable::StarterPackNoAdsGift);
        ASSERT_TRUE(engine::SendPointerClick(bundle->btnPurchase->GetGameObject()));
    } else {
        Buy(ConstDefine::ShopIdInTable::RemoveAds, SandboxOutcome::Completed());
    }
    // Both ways of buying must end in this same flag; the checks that follow are shared by the two
    // cases.
    ASSERT_TRUE(user->HasPurchasedRemoveAds());
    EXPECT_EQ(Templates(window), (std::vector<std::string>{"bundle_2", "bundle_3"}));
    EXPECT_EQ(window.Carousel().SnapIndex(), 0) << "the next opening starts on the first page";
    engine.Seconds(0.1f);
    EXPECT_EQ(window.Carousel().loopListView2->CurSnapNearItemIndex(), 0);
    // The rebuilt pages are a paying player's: the bigger packs, neither revive-marked.
    const int32_t paidPacks[] = {ConstDefine::ShopIdInTable::BigPack, ConstDefine::ShopIdInTable::MegaPack};
    for (int index = 0; index < 2; ++index) {
        GameEndBundle* page = BundleAt(window, index);
        // Stops on a missing page, because the next lines read through the pointer.
        ASSERT_NE(page, nullptr) << index;
        EXPECT_EQ(page->ShopIdInTable(), paidPacks[index]) << index;
        EXPECT_FALSE(page->Revive()) << index;
    }
    // The pack's rewards close without a revive: the ice-break page is never revive-marked.
    RewardsClosed();
    // Checked after the rewards are closed, since a revival would come only then. The window stays
    // open and the player is still on the lose screen.
    EXPECT_TRUE(revived.empty());
    EXPECT_TRUE(window.GetGameObject().ActiveInHierarchy());
}

// Bool() runs the test with false and with true. The names must differ and hold only letters and
// digits, or googletest rejects them.
INSTANTIATE_TEST_SUITE_P(Purchases, LoseBundleNoAdsTest, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return info.param ? "TheIceBreakPackFromItsPage" : "AdRemovalInTheShop";
                         });

} // namespace
} // namespace merrowin::test
