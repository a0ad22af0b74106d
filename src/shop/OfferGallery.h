#pragma once

#include <nlohmann/json_fwd.hpp>

namespace merrowin {

namespace engine {
class UIView;
}

// Sample states of the offers for the window gallery: the player's offer records set, a round started
// where the window counts one down, then the window filled again.
namespace OfferGallery {
void ShowPiggyBank(engine::UIView& view, const nlohmann::json& args);
void ShowDailyOffer(engine::UIView& view, const nlohmann::json& args);
void ShowEndlessSale(engine::UIView& view, const nlohmann::json& args);
void ShowFestivalSale(engine::UIView& view, const nlohmann::json& args);
} // namespace OfferGallery

} // namespace merrowin
