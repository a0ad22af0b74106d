/*
 * Instantiate goes through Load, so whichever is called first for a path pays for its builder and
 * later calls share the cached template.
 */
#include "engine/PrefabRegistry.h"

namespace merrowin::engine {

void PrefabRegistry::Register(std::string assetPath, Builder builder) {
    Entry& entry = mEntries[std::move(assetPath)];
    entry.builder = std::move(builder);
    // Destroys the old template, so pointers that Load returned for this path dangle from here on;
    // copies already instantiated are separate objects.
    entry.prefab.reset();
}

bool PrefabRegistry::Has(std::string_view assetPath) const {
    return mEntries.find(assetPath) != mEntries.end();
}

const GameObject* PrefabRegistry::Load(std::string_view assetPath) {
    auto it = mEntries.find(assetPath);
    if (it == mEntries.end()) return nullptr;
    Entry& entry = it->second;
    if (!entry.prefab) {
        auto root = GameObject::CreateDetached(NameOfPath(assetPath));
        entry.builder(*root);
        // Stored only after the builder returns: if it throws, the entry stays without a template
        // and the next Load runs the builder again.
        entry.prefab = std::move(root);
    }
    return entry.prefab.get();
}

GameObject* PrefabRegistry::Instantiate(std::string_view assetPath, Transform* parent) {
    const GameObject* prefab = Load(assetPath);
    return prefab ? &GameObject::Instantiate(*prefab, parent) : nullptr;
}

std::string PrefabRegistry::NameOfPath(std::string_view assetPath) {
    const std::size_t slash = assetPath.find_last_of('/');
    std::string_view file = slash == std::string_view::npos ? assetPath : assetPath.substr(slash + 1);
    const std::size_t dot = file.find_last_of('.');
    // Only the last extension goes: "UI/Shop.v2.prefab" gives "Shop.v2". A leading dot is kept, so
    // ".prefab" stays whole.
    if (dot != std::string_view::npos && dot > 0) file = file.substr(0, dot);
    return std::string(file);
}

} // namespace merrowin::engine
