/*
 * Picks one campaign-control row for the player and reads from it which variant of another table,
 * or which column of a row, a getter answers with. Choose tries the test tables, then the ordinary
 * one, then row 1; GetCampaignControl keeps the result in a single static Choice and reuses it
 * while campaign, test groups and load generation stay the same. The getters compare a text column
 * of that row with fixed variant names and use the plain table or column for a name they don't
 * know. GetFreeRewardRvLimit builds on GetRvControl, which also weighs payments and item value.
 */
#include "tables/TableHelper.h"

#include "engine/Log.h"
#include "framework/StringTool.h"
#include "services/ABTestManager.h"
#include "shell/ItemManager.h"
#include "shell/UserProxy.h"
#include "tables/TableManager.h"

#include <memory>
#include <optional>
#include <stdexcept>
#include <string_view>
#include <vector>

namespace merrowin {
namespace {

// Without a UserProxy the campaign is empty, which Choose answers with row 1.
std::string StoredCampaign() {
    UserProxy* user = UserProxy::Instance();
    return user ? user->Campaign() : std::string();
}

// Both pointers lead into the table that was searched, so a Match is good only until the tables
// are reloaded. Both are null when nothing matched.
struct Match {
    const Tab_CampaignControl* row = nullptr;
    const std::string* entry = nullptr;
};

// Seven characters that contain a seven-letter word must be that word, so this is equality
// ignoring case: "ANDROID" passes, "Android2" does not.
bool IsAndroid(const std::string& platform) {
    return platform.size() == 7 && StringTool::ContainsIgnoreCase(platform, "Android");
}

// The first row, in table order, with an entry that the campaign contains (ignoring case), among the
// rows for this platform.
template <class Row> Match FindMatch(const TableIndex<Row>* table, const std::string& campaign) {
    // A null table counts as one without a match, so Choose moves on to its next candidate.
    if (!table) return {};
    for (const Row& row : *table) {
        if (!IsAndroid(row.Platform)) continue;
        for (const std::string& entry : row.CampaignNameGroup)
            if (StringTool::ContainsIgnoreCase(campaign, entry)) return {&row, &entry};
    }
    return {};
}

// Players of the ad-control experiment get the ad rules of their campaign's kind.
std::optional<int32_t> ExperimentAdControl(const std::string& entry) {
    // The order settles entries that hold several markers: "AdROAS_IAP" gives 113 and "IAP_Reward"
    // gives 111. Without a marker the row keeps its own AdControl.
    if (StringTool::ContainsIgnoreCase(entry, "AdROAS")) return 113;
    if (StringTool::ContainsIgnoreCase(entry, "Pur") || StringTool::ContainsIgnoreCase(entry, "IAP") ||
        StringTool::ContainsIgnoreCase(entry, "BLD"))
        return 111;
    if (StringTool::ContainsIgnoreCase(entry, "Reward")) return 114;
    return std::nullopt;
}

// The chosen row together with the inputs it was chosen from. `row` can be null after a completed
// choice, so only `valid` tells whether one has been made.
struct Choice {
    bool valid = false;
    uint64_t tables = 0;
    uint64_t groups = 0;
    std::string campaign;
    const Tab_CampaignControl* row = nullptr;
    // Rows made for a choice; kept while their tables are loaded, so returned rows stay valid.
    std::vector<std::unique_ptr<Tab_CampaignControl>> copies;
};

Choice& CurrentChoice() {
    static Choice choice;
    return choice;
}

const Tab_CampaignControl* Choose(const std::string& campaign, Choice& choice) {
    const Tab_CampaignControl* fallback = TableManager::GetCampaignControlByID(1);
    if (campaign.empty()) return fallback;

    const ABTestManager& tests = ABTestManager::Instance();
    Match match;
    // A test table wins over the ordinary one, and an earlier test over a later one. A player
    // whose test table has no matching row goes on to the next candidate, not straight to row 1.
    if (tests.IsInAbTest20260520Group1())
        match = FindMatch(TableManager::GetCampaignControlAbtest20260520(), campaign);
    if (!match.row && tests.IsInAbTest20260624Group1())
        match = FindMatch(TableManager::GetCampaignControlAbtest202606241(), campaign);
    if (!match.row && tests.IsInAbTest20260624Group2())
        match = FindMatch(TableManager::GetCampaignControlAbtest202606242(), campaign);
    // Rows of a test table are returned as they are; the ad-control rules below apply to the
    // ordinary table only.
    if (match.row) return match.row;

    match = FindMatch(TableManager::GetCampaignControl(), campaign);
    if (!match.row) return fallback;
    if (!tests.IsInAbTest20250624Group1()) return match.row;
    // The rules look at the matched entry, not at the campaign: campaign "X_IAP_Reward" matched
    // through the entry "Reward" gives 114, not 111.
    std::optional<int32_t> adControl = ExperimentAdControl(*match.entry);
    if (!adControl) return match.row;
    // The table's row is const and shared by all lookups, so the new AdControl goes into a copy.
    // Held through a unique_ptr, the copy keeps its address when `copies` grows, and pointers
    // returned earlier stay good.
    auto copy = std::make_unique<Tab_CampaignControl>(TableHelper::CopyCampaignControlTable(*match.row));
    copy->AdControl = *adControl;
    choice.copies.push_back(std::move(copy));
    return choice.copies.back().get();
}

// Row 0 of a global-configuration table. An empty one is a fault of the table file, reported rather
// than answered from another table: settings of the wrong variant would pass unnoticed.
template <class Variant>
const Tab_Globalconfig& FirstRow(const std::vector<Variant>& rows, std::string_view table,
                                 const Tab_CampaignControl* control) {
    if (rows.empty())
        throw std::out_of_range(
            "the global-configuration table \"" + std::string(table) + "\"" +
            (control ? " named by campaign-control row " + std::to_string(control->Id) : std::string()) +
            " has no row");
    return rows[0];
}

// Both ends are inclusive, and a missing or negative bound leaves its side open. With {10, -1}, 9
// fails, 10 passes and there is no upper end; an empty range accepts any value.
bool InRange(float value, const std::vector<float>& range) {
    return !(range.size() > 0 && range[0] >= 0 && value < range[0]) &&
           !(range.size() > 1 && range[1] >= 0 && value > range[1]);
}

bool InRange(int32_t value, const std::vector<int32_t>& range) {
    return !(range.size() > 0 && range[0] >= 0 && value < range[0]) &&
           !(range.size() > 1 && range[1] >= 0 && value > range[1]);
}

} // namespace

const Tab_CampaignControl* TableHelper::GetCampaignControl() {
    Choice& choice = CurrentChoice();
    std::string campaign = StoredCampaign();
    uint64_t tables = TableManager::GetLoadGeneration();
    uint64_t groups = ABTestManager::Instance().Revision();
    // The campaign is read afresh and compared as text on each call, so a change takes effect at
    // the next lookup without anyone resetting the choice.
    if (choice.valid && choice.tables == tables && choice.groups == groups && choice.campaign == campaign)
        return choice.row;
    // Only a change of the tables frees the copies. After a change of campaign or group, callers
    // may still hold a row from an earlier choice.
    if (choice.tables != tables) choice.copies.clear();
    choice.row = Choose(campaign, choice);
    choice.valid = true;
    choice.tables = tables;
    choice.groups = groups;
    choice.campaign = std::move(campaign);
    return choice.row;
}

// An unknown variant name ends at the plain table without an error, just as an empty one does; a
// known name whose table is empty throws from FirstRow.
const Tab_Globalconfig* TableHelper::GetKeyValueGlobalconfig() {
    const Table* tables = TableManager::GetTableInstance();
    if (!tables) return nullptr;
    const Tab_CampaignControl* control = GetCampaignControl();
    const std::string variant = control ? control->GlobalConfigControl : std::string();
    if (variant == "globalconfig_control1")
        return &FirstRow(tables->GetGlobalconfigControl1List(), variant, control);
    if (variant == "globalconfig_control2")
        return &FirstRow(tables->GetGlobalconfigControl2List(), variant, control);
    if (variant == "globalconfig_control3")
        return &FirstRow(tables->GetGlobalconfigControl3List(), variant, control);
    // No campaign row named this table, so none is passed and a failure message leaves that part
    // out.
    return &FirstRow(tables->GetGlobalconfigList(), "globalconfig", nullptr);
}

const Tab_Levelconfig* TableHelper::GetLevelconfigByID(int32_t id) {
    const Tab_CampaignControl* control = GetCampaignControl();
    const std::string variant = control ? control->LevelConfigControl : std::string();
    const Tab_Levelconfig* row = nullptr;
    if (variant == "levelconfig_abtest20260520")
        row = TableManager::GetLevelconfigAbtest20260520ByID(id);
    else if (variant == "levelconfig_bldtest20260520")
        row = TableManager::GetLevelconfigBldtest20260520ByID(id);
    else if (variant == "levelconfig_abtest20260624")
        row = TableManager::GetLevelconfigAbtest20260624ByID(id);
    // The fallback works per id, so a variant table needs to hold only the levels it changes. If
    // it has 3 and 4, level 5 comes from the plain table.
    return row ? row : TableManager::GetLevelconfigByID(id);
}

int32_t TableHelper::GetADControl(int32_t id) {
    const Tab_CampaignControl* control = GetCampaignControl();
    // `id` plays no part once a row is in force, whatever its AdControl holds.
    return control ? control->AdControl : id;
}

int32_t TableHelper::GetItemPrice(const Tab_Item& tab) {
    const Tab_CampaignControl* control = GetCampaignControl();
    return control && control->ItemConfigControl == "price_1" ? tab.Price1 : tab.Price;
}

int32_t TableHelper::GetUnlockLevel(const Tab_Unlock& tab) {
    const Tab_CampaignControl* control = GetCampaignControl();
    // Unlock levels follow UnlockConfigControl2 while GetShowLevel follows UnlockConfigControl1,
    // so the two can take different variants for the same player.
    const std::string variant = control ? control->UnlockConfigControl2 : std::string();
    if (variant == "unlockValue_1") return tab.UnlockValue1;
    if (variant == "unlockValue_2") return tab.UnlockValue2;
    if (variant == "unlockValue_3") return tab.UnlockValue3;
    return tab.UnlockValue;
}

int32_t TableHelper::GetShowLevel(const Tab_Unlock& tab) {
    const Tab_CampaignControl* control = GetCampaignControl();
    const std::string variant = control ? control->UnlockConfigControl1 : std::string();
    if (variant == "showValue_1") return tab.ShowValue1;
    if (variant == "showValue_2") return tab.ShowValue2;
    if (variant == "showValue_3") return tab.ShowValue3;
    return tab.ShowValue;
}

// Returns a reference into `tab`, so the text lives only as long as the row passed in. Content,
// free content, no-ads content and discount each have their own control column and switch
// independently.
const std::string& TableHelper::GetProductContent(const Tab_Shopconfig& tab) {
    const Tab_CampaignControl* control = GetCampaignControl();
    return control && control->ShopConfigControl1 == "ProductContent_1" ? tab.ProductContent1
                                                                        : tab.ProductContent;
}

const std::string& TableHelper::GetProductFreeContent(const Tab_Shopconfig& tab) {
    const Tab_CampaignControl* control = GetCampaignControl();
    return control && control->ShopConfigControl2 == "ProductFreeContent_1" ? tab.ProductFreeContent1
                                                                            : tab.ProductFreeContent;
}

const std::string& TableHelper::GetNoAdsProductContent(const Tab_Shopconfig& tab) {
    const Tab_CampaignControl* control = GetCampaignControl();
    return control && control->ShopConfigControl3 == "NoAdsProductContent_1" ? tab.NoAdsProductContent1
                                                                             : tab.NoAdsProductContent;
}

int32_t TableHelper::GetDiscount(const Tab_Shopconfig& tab) {
    const Tab_CampaignControl* control = GetCampaignControl();
    return control && control->ShopConfigControl4 == "Discount_1" ? tab.Discount1 : tab.Discount;
}

// The ids in RewardLimitControl are tried in their order, and the first row whose pay range and
// item-value range both hold wins, so the order decides between overlapping ranges. Ids without a
// row are skipped.
const Tab_RewardvideoLimitControl* TableHelper::GetRvControl() {
    const Tab_RewardvideoLimitControl* fallback = TableManager::GetRewardvideoLimitControlByID(1);
    const Tab_CampaignControl* control = GetCampaignControl();
    if (!control) return fallback;
    UserProxy* user = UserProxy::Instance();
    const float paid = user ? user->PayTotal() : 0.0f;
    for (int32_t id : control->RewardLimitControl) {
        const Tab_RewardvideoLimitControl* row = TableManager::GetRewardvideoLimitControlByID(id);
        if (!row) continue;
        if (InRange(paid, row->TotalPayRange) &&
            InRange(ItemManager::Instance().GetItemTotalValue(), row->CurrentItemValue))
            return row;
    }
    return fallback;
}

int32_t TableHelper::GetFreeRewardRvLimit() {
    const Tab_RewardvideoLimitControl* rv = GetRvControl();
    if (!rv) return -1;
    std::vector<std::vector<int32_t>> limits;
    try {
        // A list that cannot be parsed is logged with its row id and then answered like a missing
        // limit, so this content error does not reach the caller as an exception.
        limits = StringTool::ParseItemList(rv->FreeRewardRvLimit);
    } catch (const ItemListFormatError& e) {
        engine::Log::Error("rewardvideo_limit_control " + std::to_string(rv->Id) +
                           ": FreeRewardRvLimit: " + e.what());
        return -1;
    }
    UserProxy* user = UserProxy::Instance();
    const int32_t level = user ? user->CurLevel() : 1;
    // A pair is an inclusive upper level and a limit, and the first pair that covers the player
    // wins. Bounds therefore have to rise, with a negative one, which covers every level, at the
    // end. With {10, 3}, {20, 5}, {-1, 8}, level 10 gives 3, level 11 gives 5 and level 30 gives
    // 8. Shorter pairs are passed over.
    for (const auto& pair : limits)
        if (pair.size() >= 2 && (pair[0] < 0 || pair[0] >= level)) return pair[1];
    return -1;
}

} // namespace merrowin
