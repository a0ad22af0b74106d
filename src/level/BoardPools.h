#pragma once

#include "engine/GameObject.h"

#include <string_view>

namespace merrowin {

// The board's scene objects come from the pools and go back to them; a use of an object ends when it
// goes back.
namespace BoardPools {

// An instance of the template at the path (see PoolManager::Take); null, logged, when it is missing.
engine::GameObject* Take(std::string_view path, int capacity);
// The instance's T, or null (the instance, if any, then goes straight back).
template <class T> T* TakeComponent(std::string_view path, int capacity);
// Ends the use: cancels the lifetime scopes of the object and of every component under it (delayed
// calls, subscriptions and linked tweens started during the use), then returns it to its pool.
void Return(std::string_view path, engine::GameObject& instance);

template <class T> T* TakeComponent(std::string_view path, int capacity) {
    engine::GameObject* instance = Take(path, capacity);
    if (!instance) return nullptr;
    if (T* component = instance->GetComponent<T>()) return component;
    Return(path, *instance);
    return nullptr;
}

} // namespace BoardPools
} // namespace merrowin
