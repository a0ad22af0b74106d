#pragma once

#include "gameplay/LevelStartCommand.h"

namespace merrowin {

// Runs on "start_daily_challenge_level" (body: none or a GameStartChannel): starts the challenge level
// of the day chosen in the calendar.
class StartDailyChallengeLevelCommand : public LevelStartCommand {
public:
    void Execute(const engine::INotification& notification) override;
};

} // namespace merrowin
