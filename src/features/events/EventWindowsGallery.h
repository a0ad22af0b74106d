#pragma once

#include <nlohmann/json.hpp>

namespace merrowin {

namespace engine {
class UIView;
}

// How the gallery shows the windows of the ladder, rise-up, space-treasure and winning-streak events:
// the event's round staged from the arguments, then the window opened afresh on it.
namespace EventWindowsGallery {
// {"keys": keys (or seats) of the round, "claimed": [task ids paid] (default: every task reached)}.
void ShowKeyChallenge(engine::UIView& view, const nlohmann::json& args);
void ShowPassengerClub(engine::UIView& view, const nlohmann::json& args);
// {"lost": the streak the last level lost (default 7), "restored": true once a restore happened}.
void ShowWinningStreakRestore(engine::UIView& view, const nlohmann::json& args);
// {"level": platform reached, "shown": wins shown towards the next, "wins": wins not shown yet,
//  "broken": true when a level was lost since, "play": true (plays the climb or drop as the entry would)}.
void ShowSpaceTreasure(engine::UIView& view, const nlohmann::json& args);
// {"wins": won levels of the round, "shown": the count shown last (default: wins), "claimed": [task ids
//  paid] (default: none), "play": true (plays the climb as the entry would)}.
void ShowRiseUp(engine::UIView& view, const nlohmann::json& args);
} // namespace EventWindowsGallery

} // namespace merrowin
