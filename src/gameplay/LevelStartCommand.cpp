/*
 * Prepares a level's controller and starts it under a guard. The controller made on the pooled
 * scene root is handed to StartGuarded, which registers it, initializes it and runs the caller's
 * steps. If those throw, the failure text is stored for LastStartFailure and the level is released
 * before the home screen opens.
 */
#include "gameplay/LevelStartCommand.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "level/BoardPools.h"
#include "gameplay/GameManager.h"
#include "gameplay/GamePlayVehicle.h"
#include "level/GamePlayVehicleObj.h"
#include "services/GameLogManager.h"
#include "shell/UserProxy.h"
#include "ui/framework/I18N.h"
#include "ui/framework/UIManager.h"
#include "ui/home/ChromeType.h"
#include "ui/home/MainChromeView.h"
#include "ui/level/GameViewPorvantaUI.h"

#include <any>
#include <exception>
#include <string>

namespace merrowin {

namespace {

constexpr int SCENE_ROOT_CAPACITY = 1;

std::string LevelName(const GamePlayParam& param) {
    return "level " + std::to_string(param.LevelId) + " (type " + std::to_string(param.LevelType) + ")";
}

// One text for the whole process, written by StartGuarded and read by LastStartFailure. A later
// successful start does not clear it.
std::string& StartFailure() {
    static std::string failure;
    return failure;
}

} // namespace

std::unique_ptr<GamePlayVehicle> LevelStartCommand::BuildController() {
    auto* sceneRoot = BoardPools::TakeComponent<GamePlayVehicleObj>(GamePlayVehicleObj::POOL_PATH, SCENE_ROOT_CAPACITY);
    if (sceneRoot) {
        engine::Transform& root = sceneRoot->GetGameObject().GetTransform();
        root.SetParent(nullptr);
        sceneRoot->GetGameObject().SetActive(true);
        root.SetPosition({0.0f, 0.0f, 0.0f});
    }
    return std::make_unique<GamePlayVehicle>(sceneRoot);
}

bool LevelStartCommand::StartGuarded(std::unique_ptr<GamePlayVehicle> controller,
                                     std::shared_ptr<GamePlayParam> param,
                                     const std::function<void(GamePlayVehicle&)>& steps) {
    // Ownership moves to GameManager before the try block, so the handlers and the rollback still
    // have a controller to work on. A throw from Register itself is not caught here.
    GamePlayVehicle& gamePlay = GameManager::Instance().Register(std::move(controller));
    // The record must not be null. Initialize receives a copy of the shared pointer, so this
    // function still holds the record when a handler needs its level id and type.
    const GamePlayParam& play = *param;
    try {
        gamePlay.Initialize(param);
        steps(gamePlay);
        return true;
    } catch (const std::exception& failure) {
        StartFailure() = "cannot start " + LevelName(play) + ": " + failure.what();
    } catch (...) {
        StartFailure() = "cannot start " + LevelName(play) + ": unknown error";
    }
    engine::Log::Error(StartFailure());
    // No half-built level keeps running: everything it made goes, and the player is back home.
    gamePlay.ReleaseLevel();
    // The window changes come after ReleaseLevel, so home opens over a level that has already been
    // released.
    UIManager& ui = UIManager::Instance();
    ui.CloseUIWindow<GameViewPorvantaUI>();
    ui.OpenUIWindow<MainChromeView>()->Refresh({std::any(ChromeType::Home)});
    ui.PushMessage(I18N::T(START_FAILED_TIPS));
    return false;
}

const std::string& LevelStartCommand::LastStartFailure() {
    return StartFailure();
}

void LevelStartCommand::CountLevelStart(UserProxy& user) {
    GameLogManager::Instance().SendStartNewGameLog();
    GameLogManager::Instance().GetAdjustAttributionInfo();
    user.SetLevelStartTimes(user.LevelStartTimes() + 1);
}

} // namespace merrowin
