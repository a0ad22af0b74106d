#pragma once

#include "engine/SimpleCommand.h"
#include "gameplay/GamePlayParam.h"

#include <memory>

namespace merrowin {

// Runs on "level_completed" (body: the level's play record): pays the level reward, gives back the
// heart the level took, moves the player on and feeds every running activity, in one fixed order that
// each step reports to StepTrace as it starts.
class LevelCompletedCommand : public engine::SimpleCommand {
public:
    void Execute(const engine::INotification& notification) override;

private:
    void DoMainLevelCompleted();
    void DoBonusLevelCompleted();
    void DoDailyChallengeLevelCompleted();

    std::shared_ptr<GamePlayParam> mGamePlayParam;
};

} // namespace merrowin
