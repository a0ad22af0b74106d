#include "gameplay/GamePlayAnimationParam.h"

#include "engine/Log.h"
#include "framework/Res.h"
#include "framework/ScriptableObjectManager.h"

#include <memory>
#include <string>

namespace merrowin {

// One shared set of values for the whole run, so references the board keeps stay valid: the tuning
// asset's values are copied into it once, the first time the asset is found.
GamePlayAnimationParam& GamePlayAnimationParam::Instance() {
    static GamePlayAnimationParam shared;
    return shared;
}

void GamePlayAnimationParam::Init() {
    static bool loaded = false;
    if (loaded) return;
    if (auto asset = ScriptableObjectManager::Instance().GetGamePlayAnimationParam()) {
        Instance() = *asset;
        loaded = true;
    } else {
        engine::Log::Warning("no gameplay tuning asset at " +
                             std::string(MerrowinConst::Res::GAMEPLAYANIMATIONCONFIG) +
                             "; the built-in values stay in force");
    }
}

} // namespace merrowin
