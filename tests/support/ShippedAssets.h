#pragma once

#include "engine/assets/AssetBundleManager.h"

#include <filesystem>

namespace merrowin::test {

// The shipped asset tree (window layouts, art) for the scope, from before the window manager starts.
struct ShippedAssets {
    ShippedAssets() : previous(engine::AssetBundleManager::Instance().GetAssetRoot()) {
        engine::AssetBundleManager::Instance().SetAssetRoot(MERROWIN_ASSET_DIR);
    }
    ~ShippedAssets() { engine::AssetBundleManager::Instance().SetAssetRoot(previous); }
    std::filesystem::path previous;
};

} // namespace merrowin::test
