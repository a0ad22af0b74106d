#pragma once

#include "gameplay/LevelStartCommand.h"

namespace merrowin {

// Runs on "start_main_level" (body: none or a GameStartChannel): starts the player's next main level,
// takes a heart unless lives are free, tells the streak activities and writes the refund snapshot.
class StartMainLevelCommand : public LevelStartCommand {
public:
    void Execute(const engine::INotification& notification) override;
};

} // namespace merrowin
