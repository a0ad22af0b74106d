#pragma once

#include "engine/SimpleCommand.h"

namespace merrowin {

// Runs on "start_bonus_level": starts the next bonus level. Its work joins as the level flow is built.
class StartBonusLevelCommand : public engine::SimpleCommand {};

} // namespace merrowin
