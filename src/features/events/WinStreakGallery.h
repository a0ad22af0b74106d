#pragma once

#include <nlohmann/json.hpp>

namespace merrowin {

namespace engine {
class UIView;
}

// How the gallery shows the win-streak window: the running round at the asked streak, then the window
// afresh.
namespace WinStreakGallery {
// {"streak": current streak, "shown": the streak the window last showed (default: streak),
//  "claimed": [stage ids already paid] (default: every completed stage), "difficulty": 1..3,
//  "play": true (opens it as the game does, so the climb, drop or payment plays)}.
void ShowLadder(engine::UIView& view, const nlohmann::json& args);
} // namespace WinStreakGallery

} // namespace merrowin
