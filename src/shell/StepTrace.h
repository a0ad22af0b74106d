#pragma once

#include <functional>
#include <string_view>

namespace merrowin {

// The fixed orders of the game's start-up and of its one-second tick, step by step: each step
// ("UserProxy" registered, "PowerProxy.Init", "ABTestManager.CheckOutofDataABTests", ...) is reported
// as it starts, to whoever watches (tests).
class StepTrace {
public:
    using Observer = std::function<void(std::string_view step)>;

    // Returns the previous observer; an empty one stops the reports.
    static Observer SetObserver(Observer observer);
    static bool IsWatched();
    static void Report(std::string_view step);
};

} // namespace merrowin
