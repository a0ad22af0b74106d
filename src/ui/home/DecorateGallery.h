#pragma once

#include <nlohmann/json.hpp>

namespace merrowin {

namespace engine {
class UIView;
}

// How the gallery shows the decoration windows: the player put in the decoration's group with the round
// running, then the window afresh. Arguments: {"scene": s (default 1), "restored": buildings of scene s
// restored in table order (earlier scenes all restored), "stars": stars left to spend, "level": N}.
namespace DecorateGallery {
void ShowWindow(engine::UIView& view, const nlohmann::json& args);
void ShowSceneCompleted(engine::UIView& view, const nlohmann::json& args);
void ShowSuitList(engine::UIView& view, const nlohmann::json& args);
void ShowPopup(engine::UIView& view, const nlohmann::json& args);
} // namespace DecorateGallery

} // namespace merrowin
