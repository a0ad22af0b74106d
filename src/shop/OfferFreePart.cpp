/*
 * Pays the free part of an offer, using a shop id in the player's record as the debt, with 0 for
 * none. AfterPurchase either leaves the debt for an open window, which collects it through
 * TakeOwed, or settles it through PayOwed. Both ways of paying go through TakeOwed, so the debt is
 * cleared in one place.
 */
#include "shop/OfferFreePart.h"

#include "engine/Log.h"
#include "framework/StringTool.h"
#include "shell/GameProxy.h"
#include "shell/UserProxy.h"
#include "tables/TableHelper.h"
#include "tables/TableManager.h"
#include "ui/framework/UIManager.h"

#include <string>

namespace merrowin::OfferFreePart {
namespace {

void Save() {
    if (UserProxy* user = UserProxy::Instance()) user->SaveUserData2Local();
}

} // namespace

ItemList Content(int32_t shopId) {
    const Tab_Shopconfig* row = TableManager::GetShopconfigByID(shopId);
    if (row == nullptr) {
        engine::Log::Error("shop row " + std::to_string(shopId) + " missing: no free part to pay");
        return {};
    }
    try {
        return StringTool::ParseItemList(TableHelper::GetProductFreeContent(*row));
    } catch (const std::exception& error) {
        engine::Log::Error("shop row " + std::to_string(shopId) +
                           ": free content unreadable: " + error.what());
        return {};
    }
}

void AfterPurchase(int32_t& owed, int32_t shopId, const char* window, const char* tag) {
    // A debt left from an earlier purchase is paid before the new one takes its place.
    PayOwed(owed, tag);
    UIManager* ui = UIManager::TryInstance();
    if (ui != nullptr && ui->GetUI(window) != nullptr) {
        // With 12 still owed and 15 just bought, 12 has been paid above and 15 is now the saved
        // debt.
        owed = shopId;
        Save();
        return;
    }
    owed = shopId;
    PayOwed(owed, tag);
}

void PayOwed(int32_t& owed, const char* tag) {
    if (owed == 0) return;
    const int32_t shopId = owed;
    ItemList free = TakeOwed(owed, shopId);
    UserProxy* user = UserProxy::Instance();
    if (user != nullptr && !free.empty()) user->ChapterRewardDataSaveAndLog(free, tag, true);
}

ItemList TakeOwed(int32_t& owed, int32_t shopId) {
    // Clearing and saving come before the content is handed out, so a run that ends in between
    // does not pay the same debt twice.
    owed = 0;
    Save();
    return Content(shopId);
}

} // namespace merrowin::OfferFreePart
