#pragma once

#include "engine/SimpleCommand.h"

namespace merrowin {

// Runs on "init.proxies": registers every proxy with the facade, each created fresh under its fixed
// name, in a fixed order. Registration only stores them; the main scene initialises them.
class InitProxyCommand : public engine::SimpleCommand {
public:
    void Execute(const engine::INotification& notification) override;
};

} // namespace merrowin
