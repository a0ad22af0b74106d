/*
 * Prepares the tables and the running offers that tests of the shop's offers share. The
 * constructor loads the tables, StartOffers then starts the user and the two activity proxies, and
 * Restart registers and starts the four offers on top of them. Restart relies on that order, so a
 * test calls StartOffers first and may call Restart again later. Tests move the timed offers on
 * with Tick.
 */
#include "shop/OfferFixture.h"

#include "shell/GameFacade.h"
#include "ui/framework/UIManager.h"

namespace merrowin::test {
namespace {

// Derives the store id from the product name, so names must differ between rows. The content stays
// a string, as it stands in the table.
nlohmann::json Row(int32_t id, const std::string& product, const std::string& price,
                   const std::string& content, int32_t discount = 0) {
    return {{"Id", id},
            {"ProductName", product},
            {"GoogleProductId", "test." + product},
            {"Price", price},
            {"ProductContent", content},
            {"ProductLabelShow", 0},
            {"Discount", discount}};
}

nlohmann::json Activity(int32_t id, int64_t period, int64_t gap, const std::string& startTime = "") {
    return {{"Id", id},         {"Name", "offer"}, {"StartTime", startTime},
            {"Period", period}, {"Gap", gap},      {"Loop", 1}};
}

} // namespace

// Extends the shop tables and returns them by value, so a caller can change its own copy before
// loading it.
nlohmann::json OfferFixture::OfferTables() {
    nlohmann::json tables = ShopTables();
    for (nlohmann::json row :
         {Row(17, "piggy_2", "4.99", ""), Row(18, "piggy_3", "7.99", ""),
          Row(101001, "deal_1", "0.99", "[[1,600],[2,1]]", 50),
          Row(101002, "deal_2", "1.99", "[[1,1400],[3,1],[4,1]]", 60),
          Row(101003, "deal_3", "4.99", "[[1,100],[5,2],[1,3500]]", 70), Row(105001, "endless_1", "0.99", ""),
          Row(105002, "endless_2", "1.99", "[[6,1]]"),
          Row(108001, "festival_1", "2.99", "[[1,2000],[2,2]]", 60),
          Row(108002, "festival_2", "4.99", "[[1,3600],[3,3],[5,3],[8,240]]", 65),
          Row(108003, "festival_3", "9.99", "[[1,8000]]", 70)})
        tables["shopconfig"].push_back(row);
    // Addressed by position. The rows above are appended at the end, so index 7 is still a row of
    // ShopTables(); a new row placed before it there would move this discount to another product.
    tables["shopconfig"][7]["Discount"] = 200; // piggy_1
    tables["activity"] = {Activity(13, DAILY_PERIOD, DAILY_GAP), Activity(17, ENDLESS_PERIOD, ENDLESS_GAP),
                          Activity(24, 259200, 86400)};
    nlohmann::json& global = tables["globalconfig"][0];
    global["EndlessSaleLoop"] = {3, 10};
    global["PiggyBankCoinNum"] = "[[100,250],[150,400],[250,600]]";
    global["PiggyBankCoinAddCoin1"] = "[[10,20],[20,30],[30,40]]";
    global["PiggyBankCoinAddCoin2"] = "[[50,60],[60,70],[70,80]]";
    tables["endless_sale"] = nlohmann::json::array();
    // A shop id of -1 marks a step that has no shop product behind it; the others name a row of
    // the shop table above.
    const auto step = [&](int32_t id, int32_t shop, const char* items) {
        tables["endless_sale"].push_back({{"Id", id}, {"ShopConfigId", shop}, {"ItemReward", items}});
    };
    step(1, -1, "[[1,50]]");
    step(2, 105001, "[[1,800],[2,1]]");
    step(3, -1, "[[3,1]]");
    step(4, 105002, "[[1,900],[4,1]]");
    // Fills steps 5 to 10 in turn: 5, 7 and 9 have no product and give 100, while 6, 8 and 10 use
    // product 105001 and give 1000.
    for (int32_t id = 5; id <= 10; ++id)
        step(id, id % 2 ? -1 : 105001, id % 2 ? "[[1,100]]" : "[[1,1000]]");
    // The dates have a month and a day but no year. The third festival exists only on 29 February,
    // so it can run only in a leap year. Product 108001 belongs to both the first and the third.
    tables["festival_sale_config"] = {{{"Id", 1},
                                       {"FestivalName", "UI_FESTIVAL_NAME_1"},
                                       {"StartDate", "12-20 00:00:00"},
                                       {"EndDate", "12-31 23:59:59"},
                                       {"ShopProductID", {108001, 108002}}},
                                      {{"Id", 2},
                                       {"FestivalName", "UI_FESTIVAL_NAME_2"},
                                       {"StartDate", "06-20 00:00:00"},
                                       {"EndDate", "06-30 23:59:59"},
                                       {"ShopProductID", {108003}}},
                                      {{"Id", 3},
                                       {"FestivalName", "UI_FESTIVAL_NAME_3"},
                                       {"StartDate", "02-29 00:00:00"},
                                       {"EndDate", "02-29 23:59:59"},
                                       {"ShopProductID", {108001}}}};
    tables["i18n"] = {{{"Id", "UI_ACTIVITY_SALE_MORE"}, {"En", "+%n%% MORE"}}};
    return tables;
}

OfferFixture::OfferFixture() {
    LoadTables(OfferTables());
}

OfferFixture::~OfferFixture() {
    // TryInstance may return null, so a test that never had a UI manager can end without one being
    // needed.
    if (UIManager* ui = UIManager::TryInstance()) ui->DestroyAllUI();
}

// The paid total is written before Restart, so the offers find it when their Init runs. The two
// activity proxies are registered here and not in Restart, so they stay when the offers start
// over.
UserProxy& OfferFixture::StartOffers(float payTotal) {
    user = &StartShop();
    user->GetUserData().payTotal = payTotal;
    GameFacade& facade = GameFacade::Instance();
    facade.RegisterProxy(std::make_unique<ActivityExclusiveProxy>());
    facade.RegisterProxy(std::make_unique<ActivityGroupDiffControllerProxy>());
    Restart();
    return *user;
}

// Acts like a new launch with the same user: the offers are new objects, while the user data is
// kept. The pointers are fetched again before Init, and pointers a test copied earlier must not be
// used afterwards.
void OfferFixture::Restart() {
    GameFacade& facade = GameFacade::Instance();
    facade.RegisterProxy(std::make_unique<PiggyBankProxy>());
    facade.RegisterProxy(std::make_unique<DailyOfferProxy>());
    facade.RegisterProxy(std::make_unique<EndlessSaleProxy>());
    facade.RegisterProxy(std::make_unique<FestivalSaleActivityProxy>());
    piggy = PiggyBankProxy::Instance();
    daily = DailyOfferProxy::Instance();
    endless = EndlessSaleProxy::Instance();
    festival = FestivalSaleActivityProxy::Instance();
    piggy->Init();
    daily->Init();
    endless->Init();
    festival->Init();
}

// One step for each of the three timed offers; the piggy bank is not ticked here.
void OfferFixture::Tick() {
    daily->Tick();
    endless->Tick();
    festival->Tick();
}

} // namespace merrowin::test
