#pragma once

#include <nlohmann/json.hpp>

namespace merrowin {

namespace engine {
class UIView;
}

// How the gallery shows the dig, flower-craze and jungle windows: the event running for a player who
// has reached it, staged by the arguments, then the window shown afresh.
namespace EventWindowsGallery {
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
