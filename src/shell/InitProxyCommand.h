#pragma once

#include "engine/SimpleCommand.h"

namespace merrowin {

// Runs on "init.proxies": registers every proxy with the facade, as the proxies are built.
class InitProxyCommand : public engine::SimpleCommand {};

} // namespace merrowin
