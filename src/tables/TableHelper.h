#pragma once

#include "tables/TableRecords.h"

#include <cstdint>
#include <string>

namespace merrowin {

// The variants of the tables that the player's install campaign and A/B-test groups select. Every such
// lookup goes through here. The campaign-control row in force is chosen again whenever the campaign,
// an A/B-test group or the loaded tables change, and kept otherwise. Rows returned stay valid until
// the tables are reloaded. Main thread.
class TableHelper {
public:
    // The campaign-control row in force: row 1 of "campaign_control" without a campaign or a match;
    // null only when that row is missing too.
    static const Tab_CampaignControl* GetCampaignControl();
    // Row 0 of the variant the campaign row names, else of "globalconfig"; null before the tables are
    // loaded. Throws std::out_of_range, naming the table, when the table in force has no row.
    static const Tab_Globalconfig* GetKeyValueGlobalconfig();
    static const Tab_Levelconfig* GetLevelconfigByID(int32_t id);
    // `id` when no campaign-control row is in force at all.
    static int32_t GetADControl(int32_t id);
    static int32_t GetItemPrice(const Tab_Item& tab);
    static int32_t GetUnlockLevel(const Tab_Unlock& tab);
    static int32_t GetShowLevel(const Tab_Unlock& tab);
    static const std::string& GetProductContent(const Tab_Shopconfig& tab);
    static const std::string& GetProductFreeContent(const Tab_Shopconfig& tab);
    static const std::string& GetNoAdsProductContent(const Tab_Shopconfig& tab);
    static int32_t GetDiscount(const Tab_Shopconfig& tab);
    static const Tab_RewardvideoLimitControl* GetRvControl();
    // -1 when no limit applies.
    static int32_t GetFreeRewardRvLimit();
    static Tab_CampaignControl CopyCampaignControlTable(const Tab_CampaignControl& line) { return line; }
};

} // namespace merrowin
