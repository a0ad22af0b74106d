#pragma once

#include "engine/SimpleCommand.h"

namespace merrowin {

// Runs on "start_main_level": starts the current main level. Its work joins as the level flow is built.
class StartMainLevelCommand : public engine::SimpleCommand {};

} // namespace merrowin
