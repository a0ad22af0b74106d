#pragma once

#include "shop/PaymentInfo.h"

#include <cstdint>
#include <functional>
#include <glm/vec2.hpp>
#include <string>
#include <vector>

namespace merrowin {

namespace engine {
class GameObject;
}
struct Tab_Shopconfig;
class CommonItem1;
class UIWindowBase;

// What the offer windows share: buying a shop row, the discount text, bounded item fills and closing
// over the lose screen.
namespace OfferWindow {

using ItemList = std::vector<std::vector<int32_t>>;

// "UI_ACTIVITY_SALE_MORE" (or another key with "%n%") with the row's discount.
std::string DiscountText(const Tab_Shopconfig& row, const std::string& key = "UI_ACTIVITY_SALE_MORE");
// The store price of a shop id; empty for an unknown id.
std::string PriceText(int32_t shopId);
// The row's content as items; an unreadable content is logged and gives none.
ItemList Content(const Tab_Shopconfig& row);

// Buys a shop row by its store product: sets the reward tag (when not empty), sends the click analytics
// with the row's product id and price, and starts the purchase. False, and nothing sent, for an unknown
// shop id.
bool Purchase(int32_t shopId, const std::string& rewardPos, PaymentCallback success,
              PaymentCallback failure = {});

// Shows entry i on widget i while i is below the number of entries and hides the others, so a short
// list never reads past its end and spare widgets never show stale items. A widget whose item the item
// table lacks is hidden and logged.
void FillItems(const std::vector<CommonItem1*>& widgets, const ItemList& items,
               const std::string& coinSpriteName = {});

// The screen point `raise` world units above an object (where bubbles and floating items start).
glm::vec2 ScreenPointAbove(const engine::GameObject& object, float raise);

// Whether the lose window is open (offers opened from it hand the flow back when they close).
bool IsLoseScreenOpen();
// Closes an offer window with its exit animation and, when the lose window is open, sends
// "lose_ui_next" so that the lose screen goes on.
void CloseOverLoseScreen(UIWindowBase& window);

} // namespace OfferWindow

} // namespace merrowin
