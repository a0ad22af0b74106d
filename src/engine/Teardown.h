#pragma once

#include <cstddef>

namespace merrowin::engine {

class CompositeDisposable;
class Engine;

// The owners of subscriptions (every CompositeDisposable, and so every LifetimeScope: a scene object's,
// a component's, a window's, a level's) that were given something while an engine was the current one
// are listed with that engine. Its shutdown empties them all at once, while every scene object and
// every manager their cancel callbacks reach still stands, instead of one by one as the scene is torn
// down, when the managers may be gone already.
namespace Teardown {

// Called by the owner: on each Add (listed with the current engine, the first time), and on its
// destruction.
void List(CompositeDisposable& owner);
void Unlist(CompositeDisposable& owner);

// Disposes what every owner listed with `engine` holds, the last listed first; the owners stay open,
// as a cancelled scope does. What a callback throws is logged and the others still run. Owners that
// those callbacks list or fill again are emptied in up to CLOSE_ROUNDS - 1 more rounds.
void CloseAll(Engine& engine);
inline constexpr int CLOSE_ROUNDS = 4;
// Forgets the owners listed with `engine`, which is going.
void Forget(const Engine& engine);
std::size_t ListedCount(const Engine& engine);

} // namespace Teardown
} // namespace merrowin::engine
