#pragma once

#include <nlohmann/json.hpp>

namespace merrowin {

namespace engine {
class UIView;
}

// How the gallery shows the temple gold windows: it starts a round on the real proxy, puts the run
// where the arguments ask, then shows the window afresh.
namespace TempleGoldGallery {
// {"last": streak shown last, "streak": current streak, "failed": true, "guide": true (the first
// round's guide), "claimed": true, "play": true (play the step or failure after the entry)}.
void ShowStage(engine::UIView& view, const nlohmann::json& args);
// The same arguments; the window opens again on that state.
void ShowSide(engine::UIView& view, const nlohmann::json& args);
} // namespace TempleGoldGallery

} // namespace merrowin
