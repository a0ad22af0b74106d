#pragma once

#include "shell/RewardDataWrapper.h"

#include <cstdint>

namespace merrowin {

// The free part of the offers that give one with their paid part (bonanza gift, one-plus-one). The
// offer's window pays it after the paid part's reward window; until it has, the record keeps it as
// owed, so a run that ends in between pays it at the next start instead of losing it.
namespace OfferFreePart {

// The row's free content; empty, logged, when the row is missing or its text unreadable.
ItemList Content(int32_t shopId);
// After the routing granted the paid part of `shopId`: with `window` open the free part is recorded as
// owed for the window to pay, else it is paid at once without a window. Saves.
void AfterPurchase(int32_t& owed, int32_t shopId, const char* window, const char* tag);
// Pays an owed free part at once without a window and clears the debt (saved); nothing when none.
void PayOwed(int32_t& owed, const char* tag);
// The window pays it: clears the debt (saved) and returns the content to hand to the reward window.
ItemList TakeOwed(int32_t& owed, int32_t shopId);

} // namespace OfferFreePart

} // namespace merrowin
