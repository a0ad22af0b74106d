/*
 * Checks the windows shown after a purchase and after a timed benefit runs out. The tests set the
 * player's privilege and no-ads time directly and open the notices themselves, so no payment takes
 * place here. They then read icons, titles and dates from the window's widgets and press its close
 * handler. Closing is part of the behaviour under test: it can pay a daily reward or lead on to
 * another offer. Windows belong to the shared UIManager, so they are closed between cases and
 * after each test.
 */
#include "engine/GameObject.h"
#include "engine/ui/Text.h"
#include "framework/TimeTool.h"
#include "shop/CommonPurchasedView.h"
#include "shop/GiftRemoveAdsView.h"
#include "shop/ShopFixture.h"
#include "shop/UIPrivilegeView.h"
#include "ui/framework/ChapRewardUI.h"

namespace merrowin::test {
namespace {

class PurchaseNoticeTest : public ShopFixture {
protected:
    // The base fixture has loaded the tables by the time this body runs, so the player starts on
    // the shop's rows.
    PurchaseNoticeTest() { user = &StartUser(); }
    // Runs before the base destructors, so the windows are closed while the shop state and the
    // asset root are still in place. The list includes the windows that closing a notice can open.
    ~PurchaseNoticeTest() override {
        UIManager& ui = UIManager::Instance();
        ui.CloseUIWindow<CommonPurchasedView>(false);
        ui.CloseUIWindow<CommonPurchasedTimeOutView>(false);
        ui.CloseUIWindow<ChapRewardUI>(false);
        ui.CloseUIWindow<GiftRemoveAdsView>(false);
        ui.CloseUIWindow<UIPrivilegeView>(false);
    }
    // An empty weak reference counts as not shown, so a widget that is absent and one that is
    // switched off give the same answer.
    static bool Shown(const engine::WeakRef<engine::GameObject>& object) {
        return object.Get() && object.Get()->ActiveSelf();
    }
    static bool Shown(const engine::WeakRef<engine::FontText>& text) {
        return text.Get() && text.Get()->GetGameObject().ActiveSelf();
    }
    UserProxy* user = nullptr;
};

TEST_F(PurchaseNoticeTest, EachShopIdShowsItsIconTitleAndDate) {
    struct Case {
        int32_t shopId;
        bool noAds, season, vip, vipDate, noAdsDate;
        const char* title;
    };
    // Ids 20 and 21 share icon and title, but only the seven-day one has an end date to show. Id
    // 8, a plain bundle, lights no icon at all.
    const Case cases[] = {
        {1, true, false, false, false, false, "UI_COMMON_ACTIVATE"},
        {19, true, false, false, false, false, "UI_COMMON_ACTIVATE"},
        {15, false, true, false, false, false, "UI_COMMON_ACTIVATE"},
        {20, false, false, true, true, false, "UI_VIP_ACTIVATE_DES1"},
        {21, false, false, true, false, false, "UI_VIP_ACTIVATE_DES1"},
        {106001, true, false, false, false, true, "UI_COMMON_ACTIVATE"},
        {8, false, false, false, false, false, "UI_COMMON_ACTIVATE"},
    };
    // The two end times differ so that a notice reading the wrong one fails. The privilege runs
    // 604800 seconds, seven days, to 2026/07/01; the no-ads item runs three days, to 2026/06/27.
    user->ActivePrivilege(NOW + 604800);
    user->AddLimitedItem(26, 1); // three days of no ads
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shopId);
        CommonPurchasedView* view = CommonPurchasedView::Open(c.shopId);
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(Shown(view->removeAdsIcon), c.noAds);
        EXPECT_EQ(Shown(view->seasonPassIcon), c.season);
        EXPECT_EQ(Shown(view->vipIcon), c.vip);
        EXPECT_FALSE(Shown(view->bonanzaPassIcon));
        EXPECT_EQ(Shown(view->vipLimitText), c.vipDate);
        EXPECT_EQ(Shown(view->noAdsLimitText), c.noAdsDate);
        // The second limit label goes with either date, so it is expected whenever one of the two
        // is shown.
        EXPECT_EQ(Shown(view->limitText2), c.vipDate || c.noAdsDate);
        EXPECT_EQ(view->titleText.Get()->GetText(), c.title);
        if (c.vipDate) {
            EXPECT_EQ(view->vipLimitText.Get()->GetText(), "2026/07/01");
        }
        // The starter pack's notice shows the end of the no-ads time, not of the gift.
        if (c.noAdsDate) {
            EXPECT_EQ(view->noAdsLimitText.Get()->GetText(), "2026/06/27");
        }
        UIManager::Instance().CloseUIWindow<CommonPurchasedView>(false);
    }
}

TEST_F(PurchaseNoticeTest, ClosingAVipNoticePaysTheDailyRewardOnce) {
    user->ActivePrivilege(PrivilegeVo::FOREVER);
    int coins = user->Coins();
    CommonPurchasedView* view = CommonPurchasedView::Open(21);
    view->OnClosePressed();
    // The second press stands for a repeated tap on close. The balance below may rise by 100 only,
    // not by 200.
    view->OnClosePressed();
    auto* reward = UIManager::Instance().GetUI<ChapRewardUI>();
    ASSERT_NE(reward, nullptr);
    EXPECT_EQ(reward->rewardPos, "prefab_privilege_daily_reward");
    EXPECT_EQ(user->Coins(), coins + 100); // VipDailyCoins [[1,100]]
    EXPECT_TRUE(user->IsClaimedPrivilegeTodayRewards(TimeTool::GetTodayKey()));
}

TEST_F(PurchaseNoticeTest, ClosingOtherNoticesPaysNothing) {
    int coins = user->Coins();
    CommonPurchasedView::Open(1)->OnClosePressed();
    EXPECT_EQ(UIManager::Instance().GetUI<ChapRewardUI>(), nullptr);
    EXPECT_EQ(user->Coins(), coins);
}

TEST_F(PurchaseNoticeTest, ExpiryNoticesOfferTheMatchingProduct) {
    struct Case {
        int32_t shopId;
        bool noAdsIcon, vipIcon;
        const char* title;
    };
    for (const Case& c :
         {Case{106001, true, false, "UI_ADS_TIMEOUT"}, Case{20, false, true, "UI_VIP_TIMEOUT"}}) {
        SCOPED_TRACE(c.shopId);
        auto* view = UIManager::Instance().OpenUIWindow<CommonPurchasedTimeOutView>();
        ASSERT_NE(view, nullptr);
        view->Refresh({c.shopId});
        EXPECT_EQ(Shown(view->removeAdsIcon), c.noAdsIcon);
        EXPECT_EQ(Shown(view->vipIcon), c.vipIcon);
        EXPECT_EQ(view->titleText.Get()->GetText(), c.title);
        // Read the widgets before this call, as it closes the notice and opens the follow-up
        // window.
        view->OnClosePressed();
        // The no-ads expiry leads to the remove-ads gift, not back to the starter pack.
        EXPECT_EQ(UIManager::Instance().GetUI<GiftRemoveAdsView>() != nullptr, c.shopId == 106001);
        EXPECT_EQ(UIManager::Instance().GetUI<UIPrivilegeView>() != nullptr, c.shopId == 20);
        // Without this, the gift window opened for 106001 would still be found in the pass for 20,
        // where none is expected.
        UIManager::Instance().CloseUIWindow<GiftRemoveAdsView>(false);
        UIManager::Instance().CloseUIWindow<UIPrivilegeView>(false);
    }
}

} // namespace
} // namespace merrowin::test
