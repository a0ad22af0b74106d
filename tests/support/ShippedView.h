#pragma once

#include "engine/GameObject.h"
#include "engine/assets/AssetBundleManager.h"
#include "engine/assets/PrefabAsset.h"
#include "engine/ui/UIView.h"

#include <gtest/gtest.h>

namespace merrowin::test {

// The view V on a fresh instance of its shipped layout (V::PREFAB_PATH) under `parent`; needs the
// shipped asset tree (ShippedAssets).
template <class V> V& ShippedView(engine::Transform* parent = nullptr) {
    auto& assets = engine::AssetBundleManager::Instance();
    engine::AssetRequest* request =
        assets.LoadAsset(V::PREFAB_PATH, engine::AssetType::Of<engine::PrefabAsset>());
    const auto* prefab = request->GetAsset<engine::PrefabAsset>();
    EXPECT_NE(prefab, nullptr) << request->Error();
    engine::GameObject& root = prefab->Instantiate(parent);
    assets.Release(request);
    return engine::UIView::AttachTo<V>(root, V::PREFAB_PATH);
}

} // namespace merrowin::test
