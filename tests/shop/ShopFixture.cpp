/*
 * Sets up and tears down the shop world that the shop tests share. The constructor resets the
 * store, ad and payment singletons and loads tables built on the base player's; a test then calls
 * StartShop, and StartAds if it needs ads, before it buys or shows anything. Since those
 * singletons outlive a test, the same reset runs again in the destructor. The remaining helpers
 * script a purchase and read back dialogs and toasts.
 */
#include "shop/ShopFixture.h"

#include "engine/assets/AssetBundleManager.h"
#include "shell/ConstDefine.h"
#include "shop/AdsManager.h"
#include "shop/GameAdsManager.h"
#include "shop/PaymentManager.h"
#include "shop/ShopManager.h"
#include "ui/framework/CommonTipsDialog.h"

#include <algorithm>

namespace merrowin::test {
namespace {

// Builds one catalogue row. The store's id is the product name behind "test.", so "coins_1" is
// bought as "test.coins_1". Contents are strings of [item, count] pairs, and noAds holds the pairs
// granted instead when ads already count as removed.
nlohmann::json Row(int32_t id, const std::string& product, const std::string& price,
                   const std::string& content, const std::string& noAds = "", const std::string& free = "") {
    return {{"Id", id},
            {"ProductName", product},
            {"GoogleProductId", "test." + product},
            {"Price", price},
            {"ProductContent", content},
            {"NoAdsProductContent", noAds},
            {"ProductFreeContent", free},
            {"ProductLabelShow", 0}};
}

// Runs before and after each test, so neither a waiting purchase nor a changed threshold leaks
// into the next. Completion at once is turned off after the store's reset, which leaves purchases
// waiting for an answer.
void ResetShopState() {
    platform::SandboxStore::Instance().Reset();
    platform::SandboxStore::Instance().SetCompleteAtOnce(false);
    platform::AdService::Instance().Reset();
    PaymentManager::Instance().Reset();
    ShopManager::Instance().Reset();
    AdsManager::Instance().Reset();
    GameAdsManager::Instance().Reset();
    ConstDefine::AD_ENABLE_LEVEL = 10;
    ConstDefine::BANNER_ENABLE_LEVEL = 1;
    ConstDefine::RV_ENABLE_LEVEL = 1;
}

} // namespace

nlohmann::json ShopFixture::ShopTables() {
    nlohmann::json tables = BaseTables();
    // The item's value is a length in seconds: 3 * 86400 is 259200, three days without ads.
    tables["item"].push_back({{"Id", 26}, {"ItemType", 15}, {"EffectType", 1}, {"Value1", 3 * 86400}});
    tables["item"].push_back({{"Id", 8}, {"ItemType", 9}, {"EffectType", 1}, {"Value1", 60}});
    nlohmann::json& global = tables["globalconfig"][0];
    global["RewardvideoFreeCoin"] = 50;
    // Each string opens with a day window, first and last day, where -1 means no end; the pairs
    // after it are the contents. The windows overlap on purpose: day 2 falls in both [1,3] and
    // [2,2], so a buyer gets 1000 + 600 coins.
    global["PaidActivityControlStarterpack1"] = "[[1,3,80],[1,1000],[2,3],[26,1]]";
    global["PaidActivityControlStarterpack2"] = "[[4,-1,60],[1,800],[3,2],[26,1]]";
    global["PaidActivityControlStarterpack3"] = "[[2,2,50],[1,600]]";
    global["PaidActivityControlStarterpack4"] = "[[300,-1,40],[1,500]]";
    // Several rows exist for one edge each. Id 8 lists item 2 twice, to be merged; id 10 gives
    // 5000 coins normally and 6000 when ads are removed; id 23 holds nothing but the ad removal;
    // id 999 has no contents.
    tables["shopconfig"] = nlohmann::json::array({
        Row(1, "remove_ads", "2.99", "[[20,1],[1,500]]", "[[1,500]]"),
        Row(2, "coins_1", "1.99", "[[1,1000]]"),
        Row(3, "coins_2", "4.99", "[[1,2500]]"),
        Row(8, "pack_1", "1.99", "[[1,1000],[2,1],[2,2]]"),
        Row(10, "pack_3", "9.99", "[[20,1],[1,5000],[2,4]]", "[[1,6000],[2,4]]"),
        Row(14, "super_spin", "2.99", ""),
        Row(15, "gold_pass", "4.99", ""),
        Row(16, "piggy_1", "2.99", ""),
        Row(19, "remove_ads_gift", "1.99", "[[20,1],[1,300]]"),
        Row(20, "vip_7", "4.99", ""),
        Row(21, "vip_forever", "19.99", ""),
        Row(22, "tickets_1", "0.99", "[[6,5]]"),
        Row(25, "streak", "0.99", ""),
        Row(23, "only_no_ads", "0.99", "[[20,1]]"),
        Row(102001, "bonanza", "4.99", "[[1,2500]]", "", "[[1,1000],[3,1]]"),
        Row(106001, "starter", "2.99", "[[26,1]]"),
        Row(999, "no_contents", "0.99", ""),
    });
    tables["ad_control"] = nlohmann::json::array({{{"Id", 1},
                                                   {"InterAdsId", ""},
                                                   {"RvAdsId", ""},
                                                   {"BannerAdsId", ""},
                                                   {"BannerAdsShow", "[[1,1]]"},
                                                   {"InterAdsShow", "[[1,10]]"},
                                                   {"InterAdsCD", "[[10,120],[50,15]]"},
                                                   {"RvAdsLoad", "[[1,1]]"},
                                                   {"InterBanSession", nlohmann::json::array()}}});
    return tables;
}

// Keys in the changes replace those of the single ad-control row, and keys not named keep their
// values. A replaced value is taken whole, not merged with the old one.
nlohmann::json ShopFixture::WithAdControl(const nlohmann::json& changes) {
    nlohmann::json tables = ShopTables();
    tables["ad_control"][0].update(changes);
    return tables;
}

// The old root is saved in the initialiser, before the body overwrites it. As the first base of
// ShopFixture, this runs ahead of PlayerFixture's constructor.
ShippedShopAssets::ShippedShopAssets() : previous(engine::AssetBundleManager::Instance().GetAssetRoot()) {
    engine::AssetBundleManager::Instance().SetAssetRoot(MERROWIN_ASSET_DIR);
}

// Bases are destroyed in reverse order, so the root goes back only after PlayerFixture has been
// torn down.
ShippedShopAssets::~ShippedShopAssets() {
    engine::AssetBundleManager::Instance().SetAssetRoot(previous);
}

ShopFixture::ShopFixture() {
    ResetShopState();
    LoadTables(ShopTables());
}

ShopFixture::~ShopFixture() {
    ResetShopState();
}

// The returned player is the one the managers are initialised with, and tests change it through
// this reference.
UserProxy& ShopFixture::StartShop() {
    UserProxy& user = StartUser();
    PaymentManager::Instance().Init();
    ShopManager::Instance().Init();
    return user;
}

// The ad configuration is read from the loaded tables first, then the manager is started. Tests
// that need a certain player level set it before calling this.
void ShopFixture::StartAds() {
    GameAdsManager::Instance().InitAdsConfig();
    GameAdsManager::Instance().InitAdsManager();
}

// The outcome is scripted before the purchase starts, because the store may answer during the
// call. Tests rely on that and check balances right after Buy returns; only a deferred outcome
// stays open.
void ShopFixture::Buy(int32_t shopId, platform::SandboxOutcome outcome, PaymentCallback success,
                      PaymentCallback failure) {
    store.Script(outcome);
    PaymentManager::Instance().InitiatePurchase(shopId, std::move(success), std::move(failure));
}

// Gives title and content as a pair, or nothing when the dialog is closed or holds no data.
std::optional<std::pair<std::string, std::string>> ShopFixture::Dialog() const {
    auto* dialog = UIManager::Instance().GetUI<CommonTipsDialog>();
    if (dialog == nullptr || !dialog->Vo) return std::nullopt;
    return std::make_pair(dialog->Vo->title, dialog->Vo->content);
}

// Looks for the whole text in the queue of float messages; a part of a message does not match.
bool ShopFixture::Toasted(const std::string& text) const {
    const auto& queue = UIManager::Instance().FloatMessageQueue();
    return std::find(queue.begin(), queue.end(), text) != queue.end();
}

} // namespace merrowin::test
