#pragma once

#include <cstdint>
#include <vector>

namespace merrowin {

namespace engine {
class PrefabRegistry;
}

// The scene templates of the board, built in code under their asset paths: the level's scene root,
// the platform slot, every vehicle and passenger template, garages, tunnels, traffic lights, fences and
// switches, the counter labels and VIP marks, and the effects. The models are boxes of the objects'
// sizes; what a backend draws them with is the materials' and textures' business.
namespace BoardPrefabs {

// The board themes a level can show.
inline const std::vector<int32_t> THEME_IDS{1, 2, 3, 4};

// Registers every board template, the two coin templates the pools preload at start-up, and the theme
// scenes of the given theme ids.
void Register(engine::PrefabRegistry& registry, const std::vector<int32_t>& themeIds = {});

} // namespace BoardPrefabs
} // namespace merrowin
