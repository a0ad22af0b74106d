#pragma once

#include <nlohmann/json_fwd.hpp>

namespace merrowin {

namespace engine {
class UIView;
} // namespace engine

// The gallery's setting of the offer windows: a player far enough along, the offer's round running,
// and the window refreshed as its opening left it. For the gift offers {"level": N} sets the player's
// level (default 50) and {"hearts": n} the hearts of the refill window.
namespace OfferGallery {

void ShowPowerInfo(engine::UIView& view, const nlohmann::json& args);
void ShowRemoveAdsGift(engine::UIView& view, const nlohmann::json& args);
void ShowIceBreakGift(engine::UIView& view, const nlohmann::json& args);
void ShowBonanza(engine::UIView& view, const nlohmann::json& args);
void ShowOnePlusOne(engine::UIView& view, const nlohmann::json& args);
void ShowPickOne(engine::UIView& view, const nlohmann::json& args);
void ShowLimitGift(engine::UIView& view, const nlohmann::json& args);

void ShowPiggyBank(engine::UIView& view, const nlohmann::json& args);
void ShowDailyOffer(engine::UIView& view, const nlohmann::json& args);
void ShowEndlessSale(engine::UIView& view, const nlohmann::json& args);
void ShowFestivalSale(engine::UIView& view, const nlohmann::json& args);

} // namespace OfferGallery

} // namespace merrowin
