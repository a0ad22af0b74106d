#pragma once

#include "engine/Component.h"

#include <memory>

namespace merrowin {

// The level-playing bot's controller as the scene holds it: the debug console runs the play it
// records. Its records come with the bot.
class AIController : public engine::Component {
public:
    std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<AIController>(*this); }
};

} // namespace merrowin
