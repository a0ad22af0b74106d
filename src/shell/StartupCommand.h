#pragma once

#include "engine/SimpleCommand.h"

namespace merrowin {

// Runs on "start.up": the start-up chain (pools, table file, proxies, player record, services). Its
// steps join as those subsystems are built.
class StartupCommand : public engine::SimpleCommand {};

} // namespace merrowin
