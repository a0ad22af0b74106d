/*
 * Keeps steps in shared entries whose subscription core decides whether they still run, so
 * disposing a subscription and finishing a step both end in the same removal.
 */
#include "engine/CallbackList.h"

#include "engine/Log.h"

#include <algorithm>
#include <exception>

namespace merrowin::engine {

Subscription CallbackList::Add(std::function<bool()> step) {
    auto entry =
        std::make_shared<Entry>(Entry{std::make_shared<detail::SubscriptionCore>(), std::move(step)});
    mEntries.push_back(entry);
    return Subscription(entry->core);
}

void CallbackList::Run() {
    ++mRunning;
    // Fixed before the loop, so steps appended meanwhile wait.
    const std::size_t count = mEntries.size();
    for (std::size_t i = 0; i < count; ++i) {
        // A local reference keeps the step alive while it runs, even if it disposes itself.
        std::shared_ptr<Entry> entry = mEntries[i];
        if (!entry->core->IsLive()) continue;
        // Stays true if the step throws, which drops it.
        bool done = true;
        try {
            done = entry->step();
        } catch (const std::exception& e) {
            Log::Error(mWhat + " failed: " + e.what());
        }
        if (done) entry->core->Finish();
    }
    // Only the outermost run erases, since a nested one would shift the indices of the loop around
    // it.
    if (--mRunning == 0)
        std::erase_if(mEntries, [](const std::shared_ptr<Entry>& e) { return !e->core->IsLive(); });
}

std::size_t CallbackList::Count() const {
    return static_cast<std::size_t>(
        std::count_if(mEntries.begin(), mEntries.end(), [](const auto& e) { return e->core->IsLive(); }));
}

} // namespace merrowin::engine
