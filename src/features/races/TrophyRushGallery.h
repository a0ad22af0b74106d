#pragma once

#include <nlohmann/json.hpp>

namespace merrowin {

namespace engine {
class UIView;
}

// How the gallery shows the trophy rush windows: it joins a round on the real proxies with the asked
// wins and place, then shows the window afresh.
namespace TrophyRushGallery {
// {"wins": wins in a row (default 2), "place": the player's place (default 5)}.
void ShowRanking(engine::UIView& view, const nlohmann::json& args);
// {"place": the player's final place (default 2)}: the round is over and waits to be claimed.
void ShowReward(engine::UIView& view, const nlohmann::json& args);
} // namespace TrophyRushGallery

} // namespace merrowin
