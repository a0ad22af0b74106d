#pragma once

#include "engine/ui/prefab/PrefabSource.h"

#include <functional>
#include <string>
#include <string_view>

namespace merrowin::engine {

class GameObject;
class Sprite;

namespace prefab {

// The sprite an image names (in `atlas`, or in any atlas when it is empty); null when there is none.
using SpriteLookup = std::function<const Sprite*(std::string_view atlas, std::string_view sprite)>;

// Builds a checked node tree onto `root` (named and made by the caller) and new children under it: a
// rect transform on every node, then its components in order. References between components (a
// button's target graphic, a slider's fill, a toggle's group) are set once the whole tree stands. A
// sprite the lookup lacks leaves the image without one (a plain rectangle) and is logged.
void Build(const PrefabNode& source, GameObject& root, const SpriteLookup& sprites);

// Parses, checks and builds the prefab source `text` of `assetPath` onto `root`, whose name is the
// root's. Throws PrefabError.
void BuildFromText(std::string_view text, const std::string& assetPath, GameObject& root,
                   const SpriteLookup& sprites);

// Sprites of the sprite atlases of the asset tree ("Assets/Game/GameRes/Atlas/<atlas>.spriteatlas"),
// through the asset layer; without an atlas named, every atlas there in name order.
SpriteLookup AssetTreeSprites();

inline constexpr std::string_view ATLAS_FOLDER = "Assets/Game/GameRes/Atlas";

} // namespace prefab
} // namespace merrowin::engine
