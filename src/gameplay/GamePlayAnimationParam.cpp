#include "gameplay/GamePlayAnimationParam.h"

#include "engine/Log.h"
#include "framework/Res.h"
#include "framework/ScriptableObjectManager.h"

#include <memory>
#include <string>

namespace merrowin {

namespace {
bool& Loaded() {
    static bool loaded = false;
    return loaded;
}
} // namespace

// One shared set whose values the asset replaces, so references taken before the load stay good.
GamePlayAnimationParam& GamePlayAnimationParam::Instance() {
    static GamePlayAnimationParam shared;
    return shared;
}

void GamePlayAnimationParam::Init() {
    if (Loaded()) return;
    if (const auto asset = ScriptableObjectManager::Instance().GetGamePlayAnimationParam()) {
        Instance() = *asset;
        Loaded() = true;
        return;
    }
    engine::Log::Warning("no gameplay tuning asset at " + std::string(MerrowinConst::Res::GAMEPLAYANIMATIONCONFIG) +
                         "; the built-in values stay in force");
}

} // namespace merrowin
