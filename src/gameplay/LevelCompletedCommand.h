#pragma once

#include "engine/SimpleCommand.h"

namespace merrowin {

// Runs on "level_completed": records a won level (body: the level's play record). Its work joins as the level
// flow is built.
class LevelCompletedCommand : public engine::SimpleCommand {};

} // namespace merrowin
