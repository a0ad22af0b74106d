#include "shell/StartupCommand.h"

#include "engine/assets/Asset.h"
#include "framework/AssetLoader.h"
#include "framework/CommonUtils.h"
#include "engine/Engine.h"
#include "tables/TableManager.h"

namespace merrowin {

// INTERIM until PoolManager and TableManager::LoadTableFromBundle land.
void GameStartupLoads::InitPool(std::function<void()> completed) {
    CommonUtils::DelayFrame(1, std::move(completed)).AddTo(engine::Engine::Current().Lifetime());
}

void GameStartupLoads::LoadTables(const std::string& tablePath, std::function<void()> loaded) {
    AssetLoader::LoadAssetAsync<engine::TextAsset>(tablePath, [loaded = std::move(loaded)](engine::TextAsset* asset) {
        if (asset == nullptr) return;
        TableManager::InitTableByStream(asset->Bytes());
        if (loaded) loaded();
    });
}

void GameStartupLoads::PreloadSpriteAtlas(std::function<void()> loaded) {
    AssetLoader::PreloadSpriteAtlas(std::move(loaded), AssetLoader::AtlasSpritesPreload);
}

} // namespace merrowin
