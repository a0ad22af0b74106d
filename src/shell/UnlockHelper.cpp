/*
 * Answers unlock questions by comparing the player's level with rows of the unlock table. The
 * level and campaign are read afresh on each call, so nothing here needs refreshing after a
 * level-up. Booster queries check the campaign first and only then translate the item into a table
 * id.
 */
#include "shell/UnlockHelper.h"

#include "framework/StringTool.h"
#include "shell/UserProxy.h"
#include "tables/TableHelper.h"
#include "tables/TableManager.h"

namespace merrowin {
namespace {

// Without a user proxy the player counts as level 1.
int32_t CurrentLevel() {
    const UserProxy* user = UserProxy::Instance();
    return user ? user->CurLevel() : 1;
}

bool IsAdRoasCampaign() {
    const UserProxy* user = UserProxy::Instance();
    return user && StringTool::ContainsIgnoreCase(user->Campaign(), "AdROAS");
}

// The unlock ids of the boosters, by item id and item type alike (2 to 5).
const char* BoosterUnlockId(int32_t idOrType) {
    switch (idOrType) {
    case 2:
        return "item_undo";
    case 3:
        return "item_exchange";
    case 4:
        return "item_shuffle";
    case 5:
        return "item_expansion";
    default:
        return nullptr;
    }
}

} // namespace

bool UnlockHelper::IsUnlock(std::string_view id) const {
    const Tab_Unlock* row = TableManager::GetUnlockByID(id);
    if (!row) return true;
    if (row->UnlockType != 1) return false;
    return CurrentLevel() >= TableHelper::GetUnlockLevel(*row);
}

int32_t UnlockHelper::GetUnlockLevel(std::string_view id) {
    const Tab_Unlock* row = TableManager::GetUnlockByID(id);
    return row && row->UnlockType == 1 ? TableHelper::GetUnlockLevel(*row) : -1;
}

// Unlike GetUnlockLevel, this ignores UnlockType.
int32_t UnlockHelper::GetShowLevel(std::string_view id) {
    const Tab_Unlock* row = TableManager::GetUnlockByID(id);
    return row ? TableHelper::GetShowLevel(*row) : -1;
}

// A missing row yields -1, which passes both tests. A show level of 5 gives false at level 4 and
// true at level 5.
bool UnlockHelper::IsShowWhenUnlocked(std::string_view id) {
    const int32_t show = GetShowLevel(id);
    return show != 0 && CurrentLevel() >= show;
}

bool UnlockHelper::IsReviveShopUnlock() {
    return CurrentLevel() >= GetReviveShopUnlockLevel();
}

int32_t UnlockHelper::GetItemUnlockedLevel(ItemType itemType) {
    if (IsAdRoasCampaign()) return 2;
    const char* id = BoosterUnlockId(static_cast<int32_t>(itemType));
    return id ? GetUnlockLevel(id) : -1;
}

// For an AdROAS campaign the item id is not looked at; otherwise an id outside 2 to 5 is locked.
bool UnlockHelper::IsItemUnlocked(int32_t itemId) {
    if (IsAdRoasCampaign()) return CurrentLevel() > 1;
    const char* id = BoosterUnlockId(itemId);
    return id && Instance().IsUnlock(id);
}

} // namespace merrowin
