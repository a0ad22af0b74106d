#pragma once

#include "engine/assets/Asset.h"

#include <memory>

namespace merrowin {

// The shared animation settings of the windows, a configuration asset at
// "Assets/Game/GameRes/Configs/GameAnimationParam.asset" whose values are set on the asset. Its
// records come with the windows that read them.
class GameAnimationParam final : public engine::Asset {
public:
    // The shared instance; null before Init or when the asset is missing.
    static GameAnimationParam* Instance() { return mInstance.get(); }
    // Loads the shared instance unless it is there already; once, at start-up.
    static void Init();

private:
    static inline std::shared_ptr<GameAnimationParam> mInstance;
};

} // namespace merrowin
