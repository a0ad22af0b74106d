#pragma once

#include <nlohmann/json.hpp>

namespace merrowin {

namespace engine {
class UIView;
}

// How the gallery shows the live events' windows: the event's round staged from the arguments, then the
// window opened afresh on it. The ladder, rise-up, space-treasure and winning-streak windows are staged
// in EventWindowsGallery.cpp, the dig, flower-craze and jungle ones in DigEventWindowsGallery.cpp.
namespace EventWindowsGallery {
// {"keys": keys (or seats) of the round, "claimed": [task ids paid] (default: every task reached)}.
void ShowKeyChallenge(engine::UIView& view, const nlohmann::json& args);
void ShowPassengerClub(engine::UIView& view, const nlohmann::json& args);
// {"streak": the current streak (default the first threshold)}.
void ShowWinningStreakBonus(engine::UIView& view, const nlohmann::json& args);
// {"lost": the streak the last level lost (default 7), "restored": true once a restore happened}.
void ShowWinningStreakRestore(engine::UIView& view, const nlohmann::json& args);
// {"level": platform reached, "shown": wins shown towards the next, "wins": wins not shown yet,
//  "broken": true when a level was lost since, "play": true (plays the climb or drop as the entry would)}.
void ShowSpaceTreasure(engine::UIView& view, const nlohmann::json& args);
// {"wins": won levels of the round, "shown": the count shown last (default: wins), "claimed": [task ids
//  paid] (default: none), "play": true (plays the climb as the entry would)}.
void ShowRiseUp(engine::UIView& view, const nlohmann::json& args);
// {"map": map id, "hoes": n, "dug": [block ids]}: the map with those blocks dug (its layout kept).
void ShowDig(engine::UIView& view, const nlohmann::json& args);
// {"task": current task, "score": n, "take": true (takes the current card)}.
void ShowFlowerCraze(engine::UIView& view, const nlohmann::json& args);
// {"stage": 0..2, "wins": n, "shown": the wins last shown, "lost": true (the fall to show)}.
void ShowJungle(engine::UIView& view, const nlohmann::json& args);
// {"stage": 0..2}.
void ShowJungleSignUp(engine::UIView& view, const nlohmann::json& args);
} // namespace EventWindowsGallery

} // namespace merrowin
