#pragma once

#include "engine/Component.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Lifetime.h"
#include "framework/Singleton.h"

#include <concepts>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

namespace merrowin {

namespace detail {
// A class's name without its namespace, as a scene object is named after it.
std::string SimpleTypeName(const std::type_info& type);
} // namespace detail

// Where in the scene hierarchy a MonoSingleton's object is built: slash-separated object names, a root
// first. A class names its place with a static member:
//     static constexpr MonoSingletonPath SingletonPath{"Managers/Pools"};
// (a base class's declaration counts for the classes derived from it).
struct MonoSingletonPath {
    std::string_view PathInHierarchy;
};

template <class T>
concept HasMonoSingletonPath = requires {
    { T::SingletonPath.PathInHierarchy } -> std::convertible_to<std::string_view>;
};

// Finds or builds the scene object of a MonoSingleton, in the current engine's scene.
class MonoSingletonCreator {
public:
    // For tests of singletons: created objects are not made persistent, and Dispose destroys the
    // object and its ancestors at once instead of at the end of the frame. Nothing in the game sets it.
    static inline bool IsUnitTestMode = false;

    // An active T already in the scene (adopted as it is), else a new T at its class's path, else on a
    // new persistent root named after the class. Null with no engine running or once it quits.
    // OnSingletonCreate runs on whichever T is returned.
    template <class T> static T* CreateMonoSingleton() {
        engine::Engine* engine = engine::Engine::TryCurrent();
        if (engine == nullptr || engine->IsQuitting()) return nullptr;
        T* instance = engine->GetScene().FindObjectOfType<T>();
        if constexpr (HasMonoSingletonPath<T>)
            if (instance == nullptr) instance = CreateAtPath<T>(T::SingletonPath.PathInHierarchy, true);
        if (instance == nullptr) {
            engine::GameObject& holder = engine::GameObject::Create(detail::SimpleTypeName(typeid(T)));
            if (!IsUnitTestMode) holder.DontDestroyOnLoad();
            instance = &holder.AddComponent<T>();
        }
        static_cast<ISingleton&>(*instance).OnSingletonCreate();
        return instance;
    }

private:
    // A new T on the object at the path (found, or built where missing); with no usable path, on a new
    // root named "Singleton of <class>". A T already on that object is not reused.
    template <class T> static T* CreateAtPath(std::string_view path, bool persistent) {
        engine::GameObject* holder = FindByPath(path, true, persistent);
        if (holder == nullptr) {
            holder = &engine::GameObject::Create("Singleton of " + detail::SimpleTypeName(typeid(T)));
            if (persistent && !IsUnitTestMode) holder->DontDestroyOnLoad();
        }
        return &holder->AddComponent<T>();
    }
    // The object at the path: the first name is looked up among all active objects, each further one
    // among the direct children of the one before. With `build`, a missing object is created (under the
    // one before, keeping its world position); a created root is made persistent when asked. Objects
    // that already existed are never marked. Null for an empty path or when nothing is found.
    static engine::GameObject* FindByPath(std::string_view path, bool build, bool persistent);
};

// A manager that lives as a component on a persistent scene object of the current engine's scene,
// reached through T::Instance(). T derives from MonoSingleton<T>; a T that overrides OnDestroy or
// OnApplicationQuit calls the base's too.
template <class T> class MonoSingleton : public engine::Component, public ISingleton {
public:
    // The instance, adopted from the scene or created on first use; null with no engine running and
    // once the application quits. A destroyed instance counts as missing and is replaced.
    static T* Instance() {
        if (!mInstance) mInstance = MonoSingletonCreator::CreateMonoSingleton<T>();
        return mInstance.Get();
    }

    virtual void Init() {}
    // Removes the singleton's scene object at the end of the frame; in unit-test mode at once, with
    // each of its ancestors up to the root.
    virtual void Dispose() {
        T* instance = mInstance.Get();
        if (instance == nullptr) return;
        if (!MonoSingletonCreator::IsUnitTestMode) {
            instance->GetGameObject().Destroy();
            return;
        }
        std::vector<engine::WeakRef<engine::GameObject>> line;
        for (engine::GameObject* at = &instance->GetGameObject(); at != nullptr; at = at->Parent())
            line.emplace_back(*at);
        for (engine::WeakRef<engine::GameObject>& object : line)
            if (engine::GameObject* alive = object.Get()) alive->DestroyImmediate();
        mInstance = {};
    }
    void OnSingletonCreate() override {}

protected:
    MonoSingleton() = default;

    void OnApplicationQuit() override {
        if (T* instance = mInstance.Get()) instance->GetGameObject().Destroy();
        mInstance = {};
    }
    // Whichever T goes, the cache goes too: the next Instance adopts a survivor or creates anew.
    void OnDestroy() override { mInstance = {}; }

private:
    static inline engine::WeakRef<T> mInstance;
};

} // namespace merrowin
