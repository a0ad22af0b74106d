#include "engine/Teardown.h"

#include "engine/Disposable.h"
#include "engine/Engine.h"
#include "engine/Log.h"

#include <algorithm>
#include <cstdint>
#include <exception>
#include <mutex>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace merrowin::engine::Teardown {

namespace {

struct Listing {
    Engine* engine;
    std::uint64_t order; // when it was listed, for a close in reverse order
};

struct Registry {
    std::mutex mutex;
    std::unordered_map<CompositeDisposable*, Listing> owners;
    std::uint64_t next = 0;
};

// Never destroyed: owners living in static storage unlist themselves after main returns.
Registry& TheRegistry() {
    static Registry* registry = new Registry;
    return *registry;
}

// The owners listed with `engine`, the last listed first.
std::vector<CompositeDisposable*> ListedWith(const Engine& engine) {
    Registry& registry = TheRegistry();
    std::vector<std::pair<std::uint64_t, CompositeDisposable*>> found;
    {
        std::lock_guard lock(registry.mutex);
        for (const auto& [owner, listing] : registry.owners)
            if (listing.engine == &engine) found.emplace_back(listing.order, owner);
    }
    std::sort(found.begin(), found.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    std::vector<CompositeDisposable*> owners;
    owners.reserve(found.size());
    for (const auto& entry : found)
        owners.push_back(entry.second);
    return owners;
}

bool StillListed(CompositeDisposable* owner, const Engine& engine) {
    Registry& registry = TheRegistry();
    std::lock_guard lock(registry.mutex);
    const auto it = registry.owners.find(owner);
    return it != registry.owners.end() && it->second.engine == &engine;
}

} // namespace

void List(CompositeDisposable& owner) {
    Engine* engine = Engine::TryCurrent();
    if (!engine) return;
    Registry& registry = TheRegistry();
    std::lock_guard lock(registry.mutex);
    if (registry.owners.try_emplace(&owner, Listing{engine, registry.next}).second) ++registry.next;
}

void Unlist(CompositeDisposable& owner) {
    Registry& registry = TheRegistry();
    std::lock_guard lock(registry.mutex);
    registry.owners.erase(&owner);
}

void CloseAll(Engine& engine) {
    for (int round = 0; round < CLOSE_ROUNDS; ++round) {
        bool closed = false;
        for (CompositeDisposable* owner : ListedWith(engine)) {
            // An earlier callback may have destroyed it; after the first round only the ones that
            // hold something again.
            if (!StillListed(owner, engine) || (round > 0 && owner->HeldCount() == 0)) continue;
            closed = true;
            try {
                // As a scope's cancel does: the owner is emptied and stays open, for an owner that
                // outlives this engine (a manager of the process) serves the next one.
                CompositeDisposable items = std::move(*owner);
                *owner = CompositeDisposable();
                items.Dispose();
            } catch (const std::exception& e) {
                Log::Error(std::string("a cancellation failed at shutdown: ") + e.what());
            } catch (...) {
                Log::Error("a cancellation failed at shutdown");
            }
        }
        if (!closed) return;
    }
}

void Forget(const Engine& engine) {
    Registry& registry = TheRegistry();
    std::lock_guard lock(registry.mutex);
    std::erase_if(registry.owners, [&](const auto& entry) { return entry.second.engine == &engine; });
}

std::size_t ListedCount(const Engine& engine) {
    Registry& registry = TheRegistry();
    std::lock_guard lock(registry.mutex);
    return static_cast<std::size_t>(
        std::count_if(registry.owners.begin(), registry.owners.end(),
                      [&](const auto& entry) { return entry.second.engine == &engine; }));
}

} // namespace merrowin::engine::Teardown
