#pragma once

#include "engine/GameObject.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace merrowin::engine {

// Prefabs by asset path ("Assets/Game/GameRes/Prefabs/UI/ShopView.prefab"): code that builds each
// one. The first Load of a path runs its builder on a detached root named after the file (without
// folder and extension) and keeps that template; Instantiate clones the template into the scene.
// An exception from a builder reaches the caller and nothing is kept.
class PrefabRegistry {
public:
    using Builder = std::function<void(GameObject& root)>;

    // Registers (or replaces, dropping a template already built) the builder of a path.
    void Register(std::string assetPath, Builder builder);
    bool Has(std::string_view assetPath) const;
    // The template of a path, built on first use; null for an unknown path.
    const GameObject* Load(std::string_view assetPath);
    // A new copy of the template (see GameObject::Instantiate); null for an unknown path.
    GameObject* Instantiate(std::string_view assetPath, Transform* parent = nullptr);

    static std::string NameOfPath(std::string_view assetPath);

private:
    struct Entry {
        Builder builder;
        std::unique_ptr<GameObject> prefab;
    };
    std::map<std::string, Entry, std::less<>> mEntries;
};

} // namespace merrowin::engine
