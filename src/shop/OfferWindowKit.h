#pragma once

#include "shop/OfferWindow.h"

#include <cstdint>
#include <string>
#include <vector>

namespace merrowin {

class CommonItem1;

namespace engine {
class Component;
class GameObject;
class Image;
} // namespace engine

// Widget helpers of the gift windows, beside the offer windows' shared purchase and fills.
namespace OfferWindowKit {

using ItemList = OfferWindow::ItemList;

// Shows or hides the object of a widget; nothing for a missing one.
void SetShown(engine::GameObject* object, bool shown);
void SetShown(engine::Component* component, bool shown);
// Sets the text of a text widget; nothing for a missing one.
void SetText(engine::Component* text, const std::string& value);

// The content of a shop id's row; none for an unknown id.
ItemList ContentOf(int32_t shopId);
// "%n%" of `key` as the discount.
std::string DiscountText(const char* key, int32_t discount);

// Shows one [item id, count] entry on a widget; an entry the item table lacks hides the widget and is
// logged, so one bad row does not stop the window.
void ShowEntry(CommonItem1* widget, const std::vector<int32_t>& entry, const std::string& coinSprite = {});
// The item widgets "<prefix>0", "<prefix>1", ... directly under `root`, hidden ones included.
std::vector<CommonItem1*> ItemWidgets(engine::GameObject& root, const std::string& prefix = "item");

// A free button drawn grey until its part unlocks.
void SetGray(engine::Image* image, bool gray);

} // namespace OfferWindowKit

} // namespace merrowin
