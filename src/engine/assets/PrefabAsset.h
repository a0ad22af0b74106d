#pragma once

#include "engine/GameObject.h"
#include "engine/assets/Asset.h"

namespace merrowin::engine {

// A scene template from the engine's prefab builders. It borrows the template, which the engine's
// prefab registry owns: use it while that engine runs.
class PrefabAsset final : public Asset {
public:
    explicit PrefabAsset(const GameObject& prefab) : mPrefab(&prefab) {}

    const GameObject& Template() const { return *mPrefab; }
    GameObject& Instantiate(Transform* parent = nullptr) const { return GameObject::Instantiate(*mPrefab, parent); }

private:
    const GameObject* mPrefab;
};

} // namespace merrowin::engine
