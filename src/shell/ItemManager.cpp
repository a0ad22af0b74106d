/*
 * Checks, changes and prices the item counts that UserProxy holds, keeping no state of its own.
 * AddItem and ConsumeItem write the count first and notify afterwards, so a listener that reads
 * the count back sees the new one. UseItem builds on ConsumeItem, and both public totals share one
 * summing routine.
 */
#include "shell/ItemManager.h"

#include "services/GameLogManager.h"
#include "shell/GameFacade.h"
#include "shell/ItemType.h"
#include "shell/NotiName.h"
#include "shell/PowerProxy.h"
#include "shell/UserProxy.h"
#include "shop/ShopView.h"
#include "tables/TableManager.h"
#include "ui/framework/UIManager.h"

#include <algorithm>
#include <limits>

namespace merrowin {

// The clamp runs in 64 bits before the cast: 70000 gives 65535, where a bare cast would give 4464,
// and -3 gives 0.
uint16_t ItemManager::ToCount(int64_t count) {
    return static_cast<uint16_t>(std::clamp<int64_t>(count, 0, std::numeric_limits<uint16_t>::max()));
}

void ItemManager::ReceviveCoins(int32_t num, const std::string&) {
    UserProxy::Instance()->AddItem(1, num);
    GameFacade::Instance().SendNotification(NotiName::UPDATE_COIN_VIEW);
}

bool ItemManager::AddItem(int32_t itemId, uint16_t num) {
    if (!UserProxy::Instance()->AddItem(itemId, num)) return false;
    GameFacade::Instance().SendNotification(NotiName::UPDATE_ITEM_INFO, itemId);
    return true;
}

// A price equal to the balance passes. The coins are taken from UserProxy directly, so the amount
// is not limited to 16 bits and no tool-use log is written.
bool ItemManager::ConsumeCoins(int32_t num) {
    UserProxy* user = UserProxy::Instance();
    if (user->Coins() < num) {
        UIManager::Instance().OpenUIWindow<ShopView>()->Refresh({ItemType::Coin});
        return false;
    }
    user->ConsumeItem(1, num);
    return true;
}

bool ItemManager::ConsumeItem(int32_t itemId, uint16_t num) {
    UserProxy* user = UserProxy::Instance();
    if (user->GetItemCount(itemId) < num) return false;
    user->ConsumeItem(itemId, num);
    // Runs once the count has dropped; without a PowerProxy the spend still stands.
    if (itemId == 7)
        if (PowerProxy* power = PowerProxy::Instance()) power->RecordBeatTimestamp();
    GameLogManager::Instance().SendUseToolsLog(itemId, num);
    GameFacade::Instance().SendNotification(NotiName::UPDATE_ITEM_INFO, itemId);
    return true;
}

// `count` is a threshold, not the amount: with 3 held, a count of 3 passes and leaves 2.
bool ItemManager::UseItem(int32_t itemType, int32_t count) {
    if (!UserProxy::Instance()->IsItemEnough(itemType, count)) return false;
    ConsumeItem(itemType, 1);
    return true;
}

void ItemManager::NotEnoughItemHandler(int32_t) {
    UIManager::Instance().OpenUIWindow<ShopView>();
}

int32_t ItemManager::TotalValue(bool boostersAndCoinsOnly) const {
    UserProxy* user = UserProxy::Instance();
    if (!user) return 0;
    int64_t total = 0;
    for (const auto& [id, count] : user->GetUserData().itemCount) {
        const Tab_Item* item = TableManager::GetItemByID(id);
        // The null test must come first, as the filter reads the row. It compares the row's type,
        // Coin to Expansion, not the item id.
        if (!item || (boostersAndCoinsOnly && (item->ItemType < 1 || item->ItemType > 5))) continue;
        // Widened before multiplying: 50000 items at 50000 make 2500000000, beyond 32 bits.
        total += int64_t{count} * item->Price;
    }
    return static_cast<int32_t>(
        std::clamp<int64_t>(total, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

int32_t ItemManager::GetItemTotalValue() const {
    return TotalValue(false);
}

int32_t ItemManager::GetItemTotalValueWithoutRVTicket() const {
    return TotalValue(true);
}

} // namespace merrowin
