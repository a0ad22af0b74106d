/*
 * Implements the start-up loads: the object pools, the data tables and the sprite atlas. Each one
 * hands its callbacks on to the loader that does the work, so the caller continues from those
 * callbacks.
 */
#include "engine/Engine.h"
#include "framework/AssetLoader.h"
#include "framework/PoolManager.h"
#include "level/BoardPrefabs.h"
#include "shell/StartupCommand.h"
#include "ui/level/GuideManager.h"
#include "tables/TableManager.h"
#include "ui/home/page/HomeShowControler.h"

#include <stdexcept>

namespace merrowin {

// Throws before registering anything when there is no pool manager. The templates must be
// registered before the pools' own InitPool, which preloads some of them.
void GameStartupLoads::InitPool(std::function<void()> completed) {
    PoolManager* pools = PoolManager::Instance();
    if (pools == nullptr) throw std::logic_error("the object pools need a running engine");
    // The game's scene templates are built in code; the pools preload some of them.
    BoardPrefabs::Register(engine::Engine::Current().GetPrefabs(), BoardPrefabs::THEME_IDS);
    GuideManager::RegisterHandTemplates(engine::Engine::Current().GetPrefabs());
    HomeShowControler::RegisterPrefabs(engine::Engine::Current().GetPrefabs());
    pools->InitPool(std::move(completed));
}

void GameStartupLoads::LoadTables(const std::string& tablePath, std::function<void()> loaded,
                                  std::function<void(const std::string&)> failed) {
    TableManager::LoadTableFromBundle(tablePath, std::move(loaded), std::move(failed));
}

// Unlike LoadTables, this takes no failure callback, so the caller gets no error report through
// it.
void GameStartupLoads::PreloadSpriteAtlas(std::function<void()> loaded) {
    AssetLoader::PreloadSpriteAtlas(std::move(loaded), AssetLoader::AtlasSpritesPreload);
}

} // namespace merrowin
