#pragma once

#include "engine/SimpleCommand.h"
#include "gameplay/GamePlayParam.h"

#include <functional>
#include <memory>
#include <string>

namespace merrowin {

class GamePlayVehicle;
class UserProxy;

// What the three level-start commands share: the level's scene root and controller, and the guarded
// start that rolls a failed level back.
class LevelStartCommand : public engine::SimpleCommand {
public:
    // The toast a player sees when a level cannot start.
    static constexpr const char* START_FAILED_TIPS = "UI_TIPS_LEVEL_START_FAILED";

    // What the last failed level start logged ("cannot start level 1 (type 0): ..."); empty while no
    // start has failed. A headless run ends on it: nobody is there to see the toast.
    static const std::string& LastStartFailure();

protected:
    // The controller on the pooled scene root, detached, active and at the origin (none when the
    // scene template is missing: the level then runs without its scene).
    static std::unique_ptr<GamePlayVehicle> BuildController();
    // Registers the controller, sets it up with the play record and runs `steps`. A throw anywhere in
    // that rolls the level back entirely, logs it with the level's type and id, and sends the player
    // home with a toast; false then.
    static bool StartGuarded(std::unique_ptr<GamePlayVehicle> controller,
                             std::shared_ptr<GamePlayParam> param,
                             const std::function<void(GamePlayVehicle&)>& steps);
    // What every started level reports first: the start log, the attribution query, one more start.
    static void CountLevelStart(UserProxy& user);
};

} // namespace merrowin
