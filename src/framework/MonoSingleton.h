#pragma once

#include "engine/Component.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Lifetime.h"
#include "framework/Singleton.h"

#include <string>
#include <typeinfo>

namespace merrowin {

namespace detail {
// A class's name without its namespace, as a scene object is named after it.
std::string SimpleTypeName(const std::type_info& type);
} // namespace detail

// A manager that lives as a component on a persistent scene object of the current engine's scene,
// reached through T::Instance(). T derives from MonoSingleton<T>; a T that overrides OnDestroy or
// OnApplicationQuit calls the base's too.
template <class T> class MonoSingleton : public engine::Component, public ISingleton {
public:
    // The instance, adopted from the scene or created on first use; null with no engine running and
    // once the application quits. A destroyed instance counts as missing and is replaced.
    static T* Instance() {
        if (!mInstance) mInstance = CreateMonoSingleton();
        return mInstance.Get();
    }

    virtual void Init() {}
    // Removes the singleton's scene object at the end of the frame.
    virtual void Dispose() {
        if (T* instance = mInstance.Get()) instance->GetGameObject().Destroy();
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
    static T* CreateMonoSingleton() {
        engine::Engine* engine = engine::Engine::TryCurrent();
        if (engine == nullptr || engine->IsQuitting()) return nullptr;
        T* instance = engine->GetScene().FindObjectOfType<T>();
        if (instance == nullptr) {
            // Adopted objects keep whatever persistence they had; only a created one is made persistent.
            engine::GameObject& holder = engine::GameObject::Create(detail::SimpleTypeName(typeid(T)));
            holder.DontDestroyOnLoad();
            instance = &holder.AddComponent<T>();
        }
        static_cast<ISingleton&>(*instance).OnSingletonCreate();
        return instance;
    }

    static inline engine::WeakRef<T> mInstance;
};

} // namespace merrowin
