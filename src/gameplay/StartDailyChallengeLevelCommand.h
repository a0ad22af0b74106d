#pragma once

#include "engine/SimpleCommand.h"

namespace merrowin {

// Runs on "start_daily_challenge_level": starts the chosen daily-challenge level. Its work joins as the level
// flow is built.
class StartDailyChallengeLevelCommand : public engine::SimpleCommand {};

} // namespace merrowin
