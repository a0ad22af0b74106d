#pragma once

#include "framework/DateTime.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace merrowin {

struct Tab_FestivalSaleConfig;

// The rules the nine paid offers share: who counts as a payer, the player's day since registration, the
// starter-pack day windows of the ice-break gift, the festival windows, the endless-sale chain and which
// offer the lose screen shows.
namespace OfferRules {

using ItemList = std::vector<std::vector<int32_t>>;

// Logs a warning about the configuration once per loaded set of tables, not once a second.
void WarnOnce(const std::string& what);

// The sum of every purchase price so far (0 without a player record).
float TotalPaid();
bool HasPaid();
// Remove-ads bought or the timed no-ads running.
bool AdsRemoved();
// (now - registration) / 86400 + 1: the first 86400 s after registration are day 1.
int32_t DayIndex();

// One starter-pack day window: [from day, to day, discount] followed by the items it adds.
struct DayWindow {
    int32_t fromDay = 0;
    int32_t toDay = -1; // negative: open-ended
    int32_t discount = 0;
    ItemList items;
    bool Holds(int32_t day) const { return day >= fromDay && (toDay < 0 || day <= toDay); }
};
// The four windows of PaidActivityControlStarterpack1..4 that read as windows; a text that does not is
// logged once per text and left out.
std::vector<DayWindow> StarterPackWindows();
struct DayOffer {
    bool open = false;
    ItemList items;       // of every window that holds the day, windows 1 to 4 in order
    int32_t discount = 0; // of the last window that holds it
};
DayOffer StarterPackOnDay(const std::vector<DayWindow>& windows, int32_t day);

// Whether the festival row's "MM-dd HH:mm:ss" window, placed in the year of `localNow`, holds it (both
// ends included). A date that does not exist that year (02-29) or does not read never holds; it is
// logged once per row and text.
bool FestivalHolds(const Tab_FestivalSaleConfig& row, const DateTime& localNow);
// The first festival row whose window holds `localNow`, in table order.
const Tab_FestivalSaleConfig* MatchingFestival(const DateTime& localNow);

// The step after `step` of the endless-sale chain with the loop [first, last]: step + 1 below `last`,
// otherwise `first`.
int32_t NextEndlessStep(int32_t step, int32_t loopFirst, int32_t loopLast);

// The class names of the offer windows the lose screen may show, in its order of preference.
const std::vector<std::string>& LoseScreenOfferOrder();
// The first of them whose offer is unlocked and running (the piggy bank: unlocked with its icon shown);
// empty when none.
std::string LoseScreenOffer();
// Opens LoseScreenOffer(); false when there is none or it did not open.
bool OpenLoseScreenOffer();

} // namespace OfferRules

} // namespace merrowin
