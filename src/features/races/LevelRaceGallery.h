#pragma once

#include <nlohmann/json.hpp>

namespace merrowin {

namespace engine {
class UIView;
}

// How the gallery shows the level race windows: it plays the race to the asked moment on the real
// proxies, then shows the window afresh.
namespace LevelRaceGallery {
// Signs the player up for a race played to the asked moment: the args of ShowRace. False when the
// race cannot run.
bool PlayRace(const nlohmann::json& args);
// {"wins": player wins, "robots": [progress of the opponents in lane order], "shown": true (nothing to
// drive)}.
void ShowRace(engine::UIView& view, const nlohmann::json& args);
// {"signedUp": true}.
void ShowSignUp(engine::UIView& view, const nlohmann::json& args);
// {"place": 1..3}.
void ShowWellDone(engine::UIView& view, const nlohmann::json& args);
} // namespace LevelRaceGallery

// The same for the super mover: {"score": the player's points, "robots": [points of robots 1..4]}; the
// reward window ends the round first.
namespace SuperMoverGallery {
void ShowSignUp(engine::UIView& view, const nlohmann::json& args);
void ShowRanking(engine::UIView& view, const nlohmann::json& args);
void ShowReward(engine::UIView& view, const nlohmann::json& args);
} // namespace SuperMoverGallery

// Every race's search for rivals: held for as long as the gallery shows it, where its end within the
// first second would hand over to the race (and on a first visit to the profile) before the render.
namespace RaceSearchGallery {
void Hold(engine::UIView& view, const nlohmann::json& args);
} // namespace RaceSearchGallery

} // namespace merrowin
