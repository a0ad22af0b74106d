/*
 * Builds the tables and the player that the tests of the six gift offers run on, and moves them
 * through time. Tables() lays the activity, unlock, text and shop rows over the shop's own tables,
 * and the constructor loads them before a player exists. StartOffers() then makes the player and
 * hands over to RestartOffers(), which registers and starts the six proxies; RestartRun() comes
 * back to the same step after a save and a load. The tests advance the manual clock themselves and
 * call Tick() to let the offers notice it.
 */
#include "shop/OfferGiftFixture.h"

#include "engine/save/SaveFile.h"
#include "shell/PowerProxy.h"
#include "shop/BonanazaGiftView.h"
#include "shop/CommonPurchasedView.h"
#include "shop/GiftPickOneView.h"
#include "shop/GiftRemoveAdsView.h"
#include "shop/LimitGiftView.h"
#include "shop/NoAdsViewUI.h"
#include "shop/OnePlusOneView.h"
#include "shop/PowerInfoView.h"
#include "shop/ShopView.h"
#include "shop/UIPrivilegeView.h"
#include "ui/framework/ChapRewardUI.h"
#include "ui/framework/UIManager.h"

namespace merrowin::test {
namespace {

// The contents are JSON text inside a string, a list of [item id, count] pairs, so a test can swap
// a row's ProductContent for another literal. An empty free text means the row has no free part.
nlohmann::json ShopRow(int32_t id, const std::string& content, const std::string& free = "",
                       int32_t discount = 0, const std::string& noAds = "") {
    return {{"Id", id},
            {"ProductName", "offer_" + std::to_string(id)},
            {"GoogleProductId", "test.offer_" + std::to_string(id)},
            {"Price", "1.99"},
            {"ProductContent", content},
            {"NoAdsProductContent", noAds},
            {"ProductFreeContent", free},
            {"Discount", discount},
            {"ProductLabelShow", 0}};
}

} // namespace

nlohmann::json OfferGiftFixture::Tables() {
    nlohmann::json tables = ShopTables();
    tables["activity"] = nlohmann::json::array();
    for (int32_t id : {1, 2, 8, 14, 15, 22})
        tables["activity"].push_back(
            {{"Id", id}, {"Period", PERIOD}, {"Gap", GAP}, {"Loop", 1}, {"Group", 0}});
    tables["unlock"] = nlohmann::json::array();
    for (const char* id :
         {"pick_one", "limit_gift", "one_plus_one", "zelko_gift", "noads_gift", "starter_pack"})
        tables["unlock"].push_back(
            {{"Id", id}, {"UnlockType", 1}, {"UnlockValue", UNLOCK_LEVEL}, {"ShowValue", 1}});
    nlohmann::json& global = tables["globalconfig"][0];
    // The first entry is [first day, last day, discount] and the rest are items; -1 leaves the
    // window without a last day. On day 2 windows 1 and 3 both hold, which gives 3 + 2 items and
    // the later window's discount of 20.
    global["PaidActivityControlStarterpack1"] = "[[1,3,50],[1,1000],[2,3],[26,1]]";
    global["PaidActivityControlStarterpack2"] = "[[5,-1,30],[1,800],[3,2],[26,1]]";
    global["PaidActivityControlStarterpack3"] = "[[2,2,20],[1,600],[4,1]]";
    global["PaidActivityControlStarterpack4"] = "[[300,-1,40],[1,500]]";
    tables["i18n"] =
        nlohmann::json::array({{{"Id", "UI_ACTIVITY_PICKONE_BUYALL"}, {"En", "Buy all and save %n%%!"}},
                               {{"Id", "UI_ACTIVITY_SALE_MORE"}, {"En", "+%n%% MORE"}}});
    for (auto& row : tables["shopconfig"])
        if (row["Id"] == 19) row["Discount"] = 40;
    auto& shop = tables["shopconfig"];
    shop.push_back(ShopRow(103001, "[[1,100],[2,1],[3,1]]"));
    shop.push_back(ShopRow(103002, "[[1,200],[4,1]]"));
    shop.push_back(ShopRow(103003, "[[1,300],[2,1],[3,1],[4,1],[5,1],[20,1],[9,2]]"));
    shop.push_back(ShopRow(103004, "[[1,600],[2,2]]", "", 65));
    shop.push_back(ShopRow(104001, "[[1,500],[2,1]]", "[[1,300],[3,1]]"));
    // Six free entries here against two in 104001: the one-plus-one window test needs a row on
    // each side of its grid limit of five.
    shop.push_back(ShopRow(104002, "[[1,1200],[4,1],[5,1]]", "[[1,600],[2,1],[3,1],[4,1],[5,1],[9,1]]"));
    shop.push_back(ShopRow(104003, "[[1,1800],[5,2]]", "[[1,900],[9,2]]"));
    shop.push_back(ShopRow(107001, "[[1,1500],[2,2],[4,2],[9,1],[5,1]]", "", 70));
    return tables;
}

OfferGiftFixture::OfferGiftFixture() {
    LoadTables(Tables());
}

OfferGiftFixture::~OfferGiftFixture() {
    CloseWindows();
    // A test may end while a window still holds the touch lock for its free part, and the lock
    // would carry over into the next test.
    if (UIManager* ui = UIManager::TryInstance()) ui->ForceUnlockTouch();
}

void OfferGiftFixture::CloseWindows() {
    UIManager& ui = UIManager::Instance();
    // The reward goes first because closing it can open the purchase notice, which the next line
    // then closes.
    ui.CloseUIWindow<ChapRewardUI>(false);
    ui.CloseUIWindow<CommonPurchasedView>(false);
    ui.CloseUIWindow<BonanazaGiftView>(false);
    ui.CloseUIWindow<OnePlusOneView>(false);
    ui.CloseUIWindow<GiftPickOneView>(false);
    ui.CloseUIWindow<GiftRemoveAdsView>(false);
    ui.CloseUIWindow<GiftIceBreakNoAdsView>(false);
    ui.CloseUIWindow<LimitGiftView>(false);
    ui.CloseUIWindow<NoAdsViewUI>(false);
    ui.CloseUIWindow<PowerInfoView>(false);
    ui.CloseUIWindow<UIPrivilegeView>(false);
    ui.CloseUIWindow<ShopView>(false);
}

UserProxy& OfferGiftFixture::StartOffers(int32_t level) {
    user = &StartShop();
    // Set before the offers start, since their Init already checks the unlock rows against the
    // level.
    user->SetCurLevel(level);
    GameFacade::Instance().RegisterProxy(std::make_unique<ActivityExclusiveProxy>());
    GameFacade::Instance().RegisterProxy(std::make_unique<PowerProxy>());
    PowerProxy::Instance()->Init();
    RestartOffers();
    return *user;
}

void OfferGiftFixture::RestartRun() {
    // Without the flush the load below would miss whatever changed since the last save.
    engine::SaveFile::Flush();
    user = &StartUser();
    RestartOffers();
}

void OfferGiftFixture::RestartOffers() {
    // Init also pays a free part still owed in the record, so a restart can change the player's
    // coins. Proxies fetched before this call should be fetched again through Instance().
    GameFacade& facade = GameFacade::Instance();
    facade.RegisterProxy(std::make_unique<PickOneActivityProxy>());
    facade.RegisterProxy(std::make_unique<LimitGiftActivityProxy>());
    facade.RegisterProxy(std::make_unique<OnePlusOneActivityProxy>());
    facade.RegisterProxy(std::make_unique<BonanzaGiftProxy>());
    facade.RegisterProxy(std::make_unique<GiftRemoveAdsProxy>());
    facade.RegisterProxy(std::make_unique<GiftIceBreakNoAdsProxy>());
    PickOneActivityProxy::Instance()->Init();
    LimitGiftActivityProxy::Instance()->Init();
    OnePlusOneActivityProxy::Instance()->Init();
    GiftRemoveAdsProxy::Instance()->Init();
    BonanzaGiftProxy::Instance()->Init();
    GiftIceBreakNoAdsProxy::Instance()->Init();
}

void OfferGiftFixture::Tick() {
    PickOneActivityProxy::Instance()->Tick();
    OnePlusOneActivityProxy::Instance()->Tick();
    LimitGiftActivityProxy::Instance()->Tick();
    GiftRemoveAdsProxy::Instance()->Tick();
    BonanzaGiftProxy::Instance()->Tick();
    GiftIceBreakNoAdsProxy::Instance()->Tick();
}

} // namespace merrowin::test
