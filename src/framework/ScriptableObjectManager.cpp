/*
 * Each getter passes a fixed asset path to one of two templates that load synchronously and return
 * a shared object. LoadConfig accepts only an asset already of the wanted type, while
 * LoadConfigOrFile also parses a text asset at that path into a new object.
 */
#include "framework/ScriptableObjectManager.h"

#include "engine/assets/AssetRequest.h"
#include "framework/AssetLoader.h"
#include "framework/Res.h"
#include "framework/UIAssetPathConfig.h"
#include "gameplay/GamePlayTuningFile.h"
#include "shell/GameBaseConfig.h"
#include "ui/framework/GameAnimationParam.h"

namespace merrowin {
namespace {

// A synchronous read whose request is released at once; the shared asset outlives it.
template <class T> std::shared_ptr<T> LoadConfig(std::string_view assetPath) {
    engine::AssetRequest* request = AssetLoader::LoadAsset(assetPath, engine::AssetType::Of<T>());
    // Shared before the unload below, so the result holds its own reference when the request goes.
    // The cast turns a missing or differently typed asset into null.
    std::shared_ptr<T> asset = std::dynamic_pointer_cast<T>(request->ShareAsset());
    AssetLoader::UnloadAsset(request);
    return asset;
}

// An asset registered in memory (tests), or the asset tree's file read with `parse`.
template <class T, class Parse> std::shared_ptr<T> LoadConfigOrFile(std::string_view assetPath, Parse parse) {
    // Requested as the base type because either a T or a TextAsset may be found under the path.
    std::shared_ptr<engine::Asset> asset = LoadConfig<engine::Asset>(assetPath);
    if (auto loaded = std::dynamic_pointer_cast<T>(asset)) return loaded;
    if (const auto* file = dynamic_cast<const engine::TextAsset*>(asset.get()))
        return std::make_shared<T>(parse(file->Text()));
    return nullptr;
}

} // namespace

std::shared_ptr<UIAssetPathConfig> ScriptableObjectManager::GetUIPathConfig() {
    return LoadConfigOrFile<UIAssetPathConfig>(MerrowinConst::Res::UIASSETPATHCONFIG, ParseUIAssetPathConfig);
}

std::shared_ptr<GamePlayAnimationParam> ScriptableObjectManager::GetGamePlayAnimationParam() {
    return LoadConfigOrFile<GamePlayAnimationParam>(MerrowinConst::Res::GAMEPLAYANIMATIONCONFIG,
                                                    ParseGamePlayTuning);
}

std::shared_ptr<GameAnimationParam> ScriptableObjectManager::GetGameAnimationParam() {
    // There is no text fallback here: a TextAsset at this path fails the cast and gives null.
    return LoadConfig<GameAnimationParam>(MerrowinConst::Res::GAMEANIMATIONPARAM);
}

std::shared_ptr<GameProductionConfig> ScriptableObjectManager::GetServerConfig() {
    return LoadConfig<GameProductionConfig>(SERVER_CONFIG_PATH);
}

void ScriptableObjectManager::AddUIPathConfig(std::string className, std::string prefabPath) {
    if (auto config = GetUIPathConfig()) config->AddUIPath({std::move(className), std::move(prefabPath)});
}

} // namespace merrowin
