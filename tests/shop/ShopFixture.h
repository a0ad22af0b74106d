#pragma once

// A pinned player with the shop's own rows: a few products of each kind, an ad-control row, the
// starter pack's day windows, the sandbox store waiting for answers and the placeholder ads loaded.

#include "platform/AdService.h"
#include "platform/StoreService.h"
#include "shell/PlayerFixture.h"
#include "shop/PaymentInfo.h"

#include <filesystem>
#include <string>

namespace merrowin::test {

// The shipped asset tree, set before the window manager starts: the shop opens the game's own windows.
struct ShippedShopAssets {
    ShippedShopAssets();
    ~ShippedShopAssets();
    std::filesystem::path previous;
};

class ShopFixture : public ShippedShopAssets, public PlayerFixture {
protected:
    ShopFixture();
    ~ShopFixture() override;

    static nlohmann::json ShopTables();
    // The tables with changes applied to the ad-control row.
    static nlohmann::json WithAdControl(const nlohmann::json& changes);

    // A started player, the store initialised with the shop's catalogue.
    UserProxy& StartShop();
    // The ads set up as at start-up (mediation initialised, units loaded).
    void StartAds();
    // Buys a shop id through the facade and lets the sandbox answer.
    void Buy(int32_t shopId, platform::SandboxOutcome outcome, PaymentCallback success = {},
             PaymentCallback failure = {});
    int PurchaseSucceedCount() const { return static_cast<int>(Sent("purchase_succeed").size()); }
    // The common dialog's texts, when it is open.
    std::optional<std::pair<std::string, std::string>> Dialog() const;
    bool Toasted(const std::string& text) const;

    platform::SandboxStore& store = platform::SandboxStore::Instance();
    platform::AdService& adService = platform::AdService::Instance();
};

} // namespace merrowin::test
