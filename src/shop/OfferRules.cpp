/*
 * Answers the questions the paid offers have in common, reading the player's record, the
 * configuration tables and the offers' proxies. Starter packs go in two stages: StarterPackWindows
 * parses the texts, and StarterPackOnDay merges the windows that hold a given day. The lose screen
 * goes from the order list through LoseScreenOffer to OpenLoseScreenOffer. Configuration that
 * cannot be read is reported through WarnOnce and skipped, so one bad row does not stop the rest.
 */
#include "shop/OfferRules.h"

#include "engine/Log.h"
#include "framework/StringTool.h"
#include "framework/TimeTool.h"
#include "shell/UnlockHelper.h"
#include "shell/UserProxy.h"
#include "shop/BonanzaGiftProxy.h"
#include "shop/DailyOfferProxy.h"
#include "shop/GameAdsManager.h"
#include "shop/GiftIceBreakNoAdsProxy.h"
#include "shop/GiftRemoveAdsProxy.h"
#include "shop/PickOneActivityProxy.h"
#include "shop/PiggyBankProxy.h"
#include "tables/TableHelper.h"
#include "tables/TableManager.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UIWindowRegistry.h"

#include <array>
#include <set>
#include <utility>

namespace merrowin::OfferRules {
namespace {

template <class T> bool UnlockedAndRunning() {
    // A proxy that is not registered counts as an offer that is not running.
    T* proxy = T::Instance();
    return proxy != nullptr && proxy->IsUnlock() && proxy->IsRunning();
}

} // namespace

void WarnOnce(const std::string& what) {
    static std::set<std::string> told;
    static std::uint64_t generation = 0;
    // A new load generation empties the set, so a fault that is still there after a reload is told
    // again.
    if (generation != TableManager::GetLoadGeneration()) {
        generation = TableManager::GetLoadGeneration();
        told.clear();
    }
    // The insert reports whether the text is new, and only then is it logged. The text is the key,
    // so a message holding a changing value such as the time would be logged again and again.
    if (told.insert(what).second) engine::Log::Warning(what);
}

float TotalPaid() {
    const UserProxy* user = UserProxy::Instance();
    return user != nullptr ? user->PayTotal() : 0.0f;
}

bool HasPaid() {
    return TotalPaid() > 0.0f;
}

bool AdsRemoved() {
    const UserProxy* user = UserProxy::Instance();
    return user != nullptr && user->HasPurchasedRemoveAds();
}

int32_t DayIndex() {
    return GameAdsManager::DayIndexFromReg();
}

std::vector<DayWindow> StarterPackWindows() {
    std::vector<DayWindow> windows;
    const Tab_Globalconfig* global = TableHelper::GetKeyValueGlobalconfig();
    if (global == nullptr) return windows;
    const std::array<const std::string*, 4> texts = {
        &global->PaidActivityControlStarterpack1, &global->PaidActivityControlStarterpack2,
        &global->PaidActivityControlStarterpack3, &global->PaidActivityControlStarterpack4};
    for (size_t k = 0; k < texts.size(); ++k) {
        const std::string name = "PaidActivityControlStarterpack" + std::to_string(k + 1);
        ItemList rows;
        try {
            rows = StringTool::ParseItemList(*texts[k]);
        } catch (const std::exception& error) {
            WarnOnce(name + ": " + error.what() + "; the window is left out");
            continue;
        }
        // An empty text means the window is not used, so it is skipped without a warning.
        if (rows.empty()) continue;
        if (rows[0].size() < 3) {
            WarnOnce(name + ": the first entry is not [from day, to day, discount]; the window is left out");
            continue;
        }
        // The first entry is the header and the rest are items: [[1, 3, 50], [7, 2]] gives days 1
        // to 3, discount 50 and the single item [7, 2].
        DayWindow window{rows[0][0], rows[0][1], rows[0][2], {}};
        window.items.assign(rows.begin() + 1, rows.end());
        windows.push_back(std::move(window));
    }
    return windows;
}

DayOffer StarterPackOnDay(const std::vector<DayWindow>& windows, int32_t day) {
    DayOffer offer;
    for (const DayWindow& window : windows) {
        if (!window.Holds(day)) continue;
        offer.open = true;
        // Windows may overlap. With days 1 to 3 at 20 and days 3 to 5 at 40, day 3 gets the items
        // of both and the discount 40, because the later window overwrites it.
        offer.items.insert(offer.items.end(), window.items.begin(), window.items.end());
        offer.discount = window.discount;
    }
    return offer;
}

bool FestivalHolds(const Tab_FestivalSaleConfig& row, const DateTime& localNow) {
    // The rows carry no year, so both ends get the current one: in 2025 a start of "12-24
    // 00:00:00" is read as "2025-12-24 00:00:00".
    const std::string year = std::to_string(localNow.Year()) + "-";
    try {
        const int64_t start = TimeTool::ConvertDateStringToTimeStampForABTest(year + row.StartDate);
        const int64_t end = TimeTool::ConvertDateStringToTimeStampForABTest(year + row.EndDate);
        const int64_t now = TimeTool::GetTimeStamp(localNow);
        return start <= now && now <= end;
    } catch (const std::exception&) {
        // The year is left out of the message, so a row is told once, not once a year.
        WarnOnce(
            "festival sale row " + std::to_string(row.Id) + ": \"" + row.StartDate + "\" to \"" +
            row.EndDate +
            "\" is not a \"MM-dd HH:mm:ss\" date of every year; the row does not match in a year it does not "
            "read in");
        return false;
    }
}

const Tab_FestivalSaleConfig* MatchingFestival(const DateTime& localNow) {
    const auto* rows = TableManager::GetFestivalSaleConfig();
    if (rows == nullptr) return nullptr;
    // The result points into the table's own rows, so it must not be kept beyond the life of the
    // loaded table.
    for (const Tab_FestivalSaleConfig& row : *rows)
        if (FestivalHolds(row, localNow)) return &row;
    return nullptr;
}

int32_t NextEndlessStep(int32_t step, int32_t loopFirst, int32_t loopLast) {
    // With a loop from 4 to 8, step 2 goes to 3, 7 to 8 and 8 back to 4, so the steps before 4 are
    // passed only once. A step beyond the last, such as 12, also goes to 4.
    return step < loopLast ? step + 1 : loopFirst;
}

const std::vector<std::string>& LoseScreenOfferOrder() {
    // LoseScreenOffer picks from this list by position, so a change in the order or number of
    // names needs the same change in its array of conditions.
    static const std::vector<std::string> order = {
        "Vantorel.UI.GiftIceBreakNoAdsView", "Vantorel.UI.GiftRemoveAdsView", "Vantorel.UI.PiggyBankView",
        "Vantorel.UI.BonanazaGiftView",      "Vantorel.UI.GiftPickOneView",   "Vantorel.UI.UIDailyOfferView"};
    return order;
}

std::string LoseScreenOffer() {
    const PiggyBankProxy* piggy = PiggyBankProxy::Instance();
    // All six conditions are evaluated before the first true one is picked. Entry k belongs to
    // name k of LoseScreenOfferOrder.
    const std::array<bool, 6> due = {UnlockedAndRunning<GiftIceBreakNoAdsProxy>(),
                                     UnlockedAndRunning<GiftRemoveAdsProxy>(),
                                     piggy != nullptr && piggy->IsUnlock() && piggy->IsShowIcon(),
                                     UnlockedAndRunning<BonanzaGiftProxy>(),
                                     UnlockedAndRunning<PickOneActivityProxy>(),
                                     UnlockedAndRunning<DailyOfferProxy>()};
    for (size_t k = 0; k < due.size(); ++k)
        if (due[k]) return LoseScreenOfferOrder()[k];
    return {};
}

bool OpenLoseScreenOffer() {
    const std::string window = LoseScreenOffer();
    if (window.empty()) return false;
    // Only the first due offer is tried: when its window is not registered, the answer is false
    // and no later offer takes its place.
    if (UIWindowRegistry::Instance().Find(window) == nullptr) {
        WarnOnce("lose screen: offer window " + window + " is not made by this build; the screen goes on");
        return false;
    }
    return UIManager::Instance().OpenUIWindow(window, true, false, {}, {}) != nullptr;
}

} // namespace merrowin::OfferRules
