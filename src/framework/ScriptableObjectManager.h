#pragma once

#include "framework/Singleton.h"

#include <memory>

namespace merrowin {

class GamePlayAnimationParam;
class UIAssetPathConfig;

// The framework's configuration assets. Nothing is cached here: every call loads again, so callers
// keep what they get. Each is null when its asset is missing or of another type.
class ScriptableObjectManager : public Singleton<ScriptableObjectManager> {
public:
    std::shared_ptr<UIAssetPathConfig> GetUIPathConfig() const;
    std::shared_ptr<GamePlayAnimationParam> GetGamePlayAnimationParam() const;

private:
    friend class Singleton<ScriptableObjectManager>;
    ScriptableObjectManager() = default;
};

} // namespace merrowin
