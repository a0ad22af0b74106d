#pragma once

#include "engine/Mediator.h"

namespace merrowin {

// App-wide mediator of the floating reward items, registered once by the facade. What it shows joins with the
// shared windows.
class CommonFloatItemsMediator : public engine::Mediator {
public:
    static constexpr const char* NAME = "CommonFloatItemsMediator";
    CommonFloatItemsMediator() : engine::Mediator(NAME) {}
};

} // namespace merrowin
