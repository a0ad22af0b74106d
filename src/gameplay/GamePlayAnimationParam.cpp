#include "gameplay/GamePlayAnimationParam.h"

#include "engine/Log.h"
#include "framework/Res.h"
#include "framework/ScriptableObjectManager.h"

#include <memory>
#include <string>

namespace merrowin {

namespace {
std::shared_ptr<GamePlayAnimationParam>& Loaded() {
    static std::shared_ptr<GamePlayAnimationParam> loaded;
    return loaded;
}
} // namespace

GamePlayAnimationParam& GamePlayAnimationParam::Instance() {
    static GamePlayAnimationParam builtIn;
    return Loaded() ? *Loaded() : builtIn;
}

void GamePlayAnimationParam::Init() {
    if (Loaded()) return;
    Loaded() = ScriptableObjectManager::Instance().GetGamePlayAnimationParam();
    if (!Loaded())
        engine::Log::Warning("no gameplay tuning asset at " +
                             std::string(MerrowinConst::Res::GAMEPLAYANIMATIONCONFIG) +
                             "; the built-in values stay in force");
}

} // namespace merrowin
