#pragma once

#include <nlohmann/json_fwd.hpp>

namespace merrowin {

namespace engine {
class UIView;
}

// How the gallery shows the pass windows: it lifts the player to the pass, runs a round to the asked
// moment on the real proxy, then shows the window afresh.
namespace PassGallery {
// {"points": pass points (75), "gold": the gold track bought, "claimed": task ids claimed on both
// tracks (by default every task before the last reached)}.
void ShowMain(engine::UIView& view, const nlohmann::json& args);
// The purchase and welcome windows in a running round: {"round": true}.
void ShowRound(engine::UIView& view, const nlohmann::json& args);
} // namespace PassGallery

} // namespace merrowin
