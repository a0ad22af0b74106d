/*
 * Wraps the pool manager for board objects and ends an instance's running work before it can be
 * reused.
 */
#include "level/BoardPools.h"

#include "framework/PoolManager.h"

namespace merrowin::BoardPools {

engine::GameObject* Take(std::string_view path, int capacity) {
    PoolManager* pools = PoolManager::Instance();
    return pools ? pools->Take(path, capacity) : nullptr;
}

void Return(std::string_view path, engine::GameObject& instance) {
    instance.Lifetime().Cancel();
    for (engine::Component* component : instance.GetComponentsInChildren<engine::Component>(true))
        component->Lifetime().Cancel();
    // Without a pool manager the scopes are still cancelled.
    if (PoolManager* pools = PoolManager::Instance()) pools->Return(path, instance);
}

} // namespace merrowin::BoardPools
