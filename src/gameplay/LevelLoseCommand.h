#pragma once

#include "engine/SimpleCommand.h"

namespace merrowin {

// Runs on "level_failed" (body: the lose record): opens the lose window with it. A lost level's
// bookkeeping waits for the player to leave.
class LevelLoseCommand : public engine::SimpleCommand {
public:
    void Execute(const engine::INotification& notification) override;
};

} // namespace merrowin
