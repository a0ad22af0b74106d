#pragma once

#include "gameplay/LevelStartCommand.h"

namespace merrowin {

// Runs on "start_bonus_level": starts the player's next bonus level.
class StartBonusLevelCommand : public LevelStartCommand {
public:
    void Execute(const engine::INotification& notification) override;
};

} // namespace merrowin
