#pragma once

#include "engine/Mediator.h"

namespace merrowin {

// App-wide mediator of the pooled reward bubbles shown above and below the screen, registered once by the
// facade. What it shows joins with the shared windows.
class CommonBubbleItemsMediator : public engine::Mediator {
public:
    static constexpr const char* NAME = "CommonBubbleItemsMediator";
    CommonBubbleItemsMediator() : engine::Mediator(NAME) {}
};

} // namespace merrowin
