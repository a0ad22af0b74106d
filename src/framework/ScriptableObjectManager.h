#pragma once

#include "framework/Singleton.h"

#include <memory>
#include <string>
#include <string_view>

namespace merrowin {

class GameAnimationParam;
class GamePlayAnimationParam;
class GameProductionConfig;
class UIAssetPathConfig;

// The framework's configuration assets. Every call loads afresh (nothing is cached here), so callers
// keep what they get; the asset stays usable after its request is released. A missing asset, or one
// of another type, gives null.
class ScriptableObjectManager final : public Singleton<ScriptableObjectManager> {
public:
    // Where the built-in server list lives: compiled into the game rather than shipped in the asset
    // tree, so it is registered with the asset manager under this name instead of read from a file.
    static constexpr std::string_view SERVER_CONFIG_PATH = "GameConfigs/ProductionConfig";

    // At Res::UIASSETPATHCONFIG; a file there is read with ParseUIAssetPathConfig and throws
    // UIAssetPathConfigError when malformed.
    std::shared_ptr<UIAssetPathConfig> GetUIPathConfig();
    // At Res::GAMEPLAYANIMATIONCONFIG; a file there is read with ParseGamePlayTuning and
    // throws TuningAssetError when malformed.
    std::shared_ptr<GamePlayAnimationParam> GetGamePlayAnimationParam();
    // At Res::GAMEANIMATIONPARAM.
    std::shared_ptr<GameAnimationParam> GetGameAnimationParam();
    std::shared_ptr<GameProductionConfig> GetServerConfig();
    // Adds the pair to the window path map registered in memory (UIAssetPathConfig::AddUIPath);
    // nothing happens when the map is missing or read from its file (each read is afresh).
    void AddUIPathConfig(std::string className, std::string prefabPath);

private:
    friend class Singleton<ScriptableObjectManager>;
    ScriptableObjectManager() = default;
};

} // namespace merrowin
