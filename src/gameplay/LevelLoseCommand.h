#pragma once

#include "engine/SimpleCommand.h"

namespace merrowin {

// Runs on "level_failed": opens the lose window (body: the lose record). Its work joins as the level flow is
// built.
class LevelLoseCommand : public engine::SimpleCommand {};

} // namespace merrowin
