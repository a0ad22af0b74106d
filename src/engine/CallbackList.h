#pragma once

#include "engine/Disposable.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace merrowin::engine {

// An ordered list of per-frame steps, the building block of the scheduler and the engine's phase
// hooks. Run() calls every live step once, in the order added; a step returns true when it is done.
// Steps added during Run() first run on the next Run(); a step disposed during Run() is skipped.
// A step that throws is logged (with `what` naming the list) and dropped; the others still run.
class CallbackList {
public:
    explicit CallbackList(std::string what) : mWhat(std::move(what)) {}
    CallbackList(const CallbackList&) = delete;
    CallbackList& operator=(const CallbackList&) = delete;

    Subscription Add(std::function<bool()> step);
    void Run();
    std::size_t Count() const;

private:
    struct Entry {
        std::shared_ptr<detail::SubscriptionCore> core;
        std::function<bool()> step;
    };
    std::vector<std::shared_ptr<Entry>> mEntries;
    std::string mWhat;
    int mRunning = 0;
};

} // namespace merrowin::engine
