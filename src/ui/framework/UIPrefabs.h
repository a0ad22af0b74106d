#pragma once

namespace merrowin::engine {
class PrefabRegistry;
}

namespace merrowin::UIPrefabs {

// The templates of the shared pieces (toast, mask, tips dialog, floating items) in the engine's
// prefab registry, unless a template is there already.
void Register(engine::PrefabRegistry& prefabs);

} // namespace merrowin::UIPrefabs
