#pragma once

#include "engine/assets/AssetBundleManager.h"

#include <filesystem>

namespace merrowin::test {

// The shipped asset tree for the windows' layouts, from before the window manager starts: put it first
// among a fixture's bases.
struct ShippedAssets {
    ShippedAssets() : previous(engine::AssetBundleManager::Instance().GetAssetRoot()) {
        engine::AssetBundleManager::Instance().SetAssetRoot(MERROWIN_ASSET_DIR);
    }
    ~ShippedAssets() { engine::AssetBundleManager::Instance().SetAssetRoot(previous); }
    ShippedAssets(const ShippedAssets&) = delete;
    ShippedAssets& operator=(const ShippedAssets&) = delete;
    std::filesystem::path previous;
};

} // namespace merrowin::test
