#pragma once

#include <nlohmann/json.hpp>

namespace merrowin {

namespace engine {
class UIView;
}

// How the gallery shows the balloon race windows: it plays the race to the asked moment on the real
// proxies, then shows the window afresh.
namespace BalloonRaceGallery {
// Signs the player up for a season played to the asked moment: the args of ShowRace. False when the
// race cannot run.
bool PlaySeason(const nlohmann::json& args);
// {"wins": player wins, "robots": [progress of robots 2..], "stage": stage id, "shown": true (no rise)}.
void ShowRace(engine::UIView& view, const nlohmann::json& args);
// {"signedUp": true, "stage": the last season's stage id, "won": whether the player won it}.
void ShowSignup(engine::UIView& view, const nlohmann::json& args);
} // namespace BalloonRaceGallery

} // namespace merrowin
