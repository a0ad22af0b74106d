#pragma once

#include "engine/Component.h"
#include "engine/Lifetime.h"
#include "engine/Transform.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace merrowin::engine {

class Scene;

// A named node of the scene: a transform, components and children, which it owns. Objects are
// made in a world: the current engine's scene (Create), or a detached tree such as a prefab
// template (CreateDetached), where no hooks run and nothing updates or is found by Find.
// References to objects are borrowed; hold a WeakRef<GameObject> (or check Token()) across frames.
class GameObject {
public:
    // A new active root of the current engine's scene, or a child of `parent` (in its world).
    static GameObject& Create(std::string name, Transform* parent = nullptr);
    static std::unique_ptr<GameObject> CreateDetached(std::string name);
    GameObject& CreateChild(std::string name) { return Create(std::move(name), &mTransform); }
    // A deep copy of `original`'s tree (components through their Clone hook), made a child of
    // `parent` with the original's local pose, or a root of the current scene. The copy's root is
    // named "<name>(Clone)"; its descendants keep their names. Hooks run on the copy once it is
    // complete: Awake and OnEnable on its active components, top down.
    static GameObject& Instantiate(const GameObject& original, Transform* parent = nullptr);
    // The first active object whose name is `nameOrPath` (depth first over the roots, in order),
    // or, for a path "a/b/c", the object at that path from an active root "a" through active
    // children. Null when absent.
    static GameObject* Find(std::string_view nameOrPath);

    ~GameObject();
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    const std::string& Name() const { return mName; }
    void SetName(std::string name) { mName = std::move(name); }
    const std::string& Tag() const { return mTag; }
    void SetTag(std::string tag) { mTag = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return mTag == tag; }
    int Layer() const { return mLayer; }
    void SetLayer(int layer) { mLayer = layer; }

    bool ActiveSelf() const { return mActiveSelf; }
    bool ActiveInHierarchy() const { return mActiveInHierarchy; }
    void SetActive(bool active);

    Transform& GetTransform() { return mTransform; }
    const Transform& GetTransform() const { return mTransform; }
    GameObject* Parent() const { return mParent; }
    Scene* GetScene() const { return mScene; } // null for detached trees

    // Survives Scene::Unload while it is a root.
    void DontDestroyOnLoad() { mPersistent = true; }
    bool IsPersistent() const { return mPersistent; }

    template <class T, class... Args> T& AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>, "components derive from Component");
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& added = *component;
        Attach(std::move(component));
        return added;
    }
    template <class T> T* GetComponent() const {
        for (const auto& c : mComponents)
            if (auto* found = dynamic_cast<T*>(c.get())) return found;
        return nullptr;
    }
    template <class T> std::vector<T*> GetComponents() const {
        std::vector<T*> found;
        for (const auto& c : mComponents)
            if (auto* f = dynamic_cast<T*>(c.get())) found.push_back(f);
        return found;
    }
    // This object first, then its descendants depth first; inactive objects are skipped unless asked.
    template <class T> T* GetComponentInChildren(bool includeInactive = false) const {
        T* found = nullptr;
        Visit(includeInactive,
              [&](const GameObject& go) { return (found = go.GetComponent<T>()) != nullptr; });
        return found;
    }
    template <class T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> found;
        Visit(includeInactive, [&](const GameObject& go) {
            for (T* c : go.GetComponents<T>())
                found.push_back(c);
            return false;
        });
        return found;
    }
    template <class T> T* GetComponentInParent() const {
        for (const GameObject* go = this; go; go = go->mParent)
            if (T* found = go->GetComponent<T>()) return found;
        return nullptr;
    }
    std::size_t ComponentCount() const { return mComponents.size(); }
    // The component at `index` in the order they were added; null when out of range.
    Component* ComponentAt(std::size_t index) const {
        return index < mComponents.size() ? mComponents[index].get() : nullptr;
    }

    // Everything tied to the object: cancelled when it is destroyed (or by the owner, e.g. when a
    // pooled object is put back).
    LifetimeScope& Lifetime() { return mLifetime; }
    // Alive until the object is destroyed (independent of Lifetime().Cancel()).
    LivenessToken Token() const { return mAlive.Token(); }

    // Destroys the object and its subtree at the end of the frame (repeat calls are harmless).
    void Destroy();
    bool IsDestroyRequested() const { return mDestroyRequested; }
    // Destroys now: OnDisable and OnDestroy run top down, lifetimes are cancelled, then the memory
    // is freed. Must not be called on an object whose hook is running further up the call stack.
    void DestroyImmediate();

private:
    friend class Transform;
    friend class Component;
    friend class Scene;

    GameObject(std::string name, Scene* scene);
    void Attach(std::unique_ptr<Component> component);
    void Visit(bool includeInactive, const std::function<bool(const GameObject&)>& visit) const;
    void RefreshActive(bool parentActive);
    void RunEnableHooks(Component& component);
    void NotifyDestroy();
    void DestroyComponentNow(Component& component);
    // The list that owns this object (the parent's children or the scene's roots); null for a
    // detached root.
    std::vector<std::unique_ptr<GameObject>>* Siblings();
    std::unique_ptr<GameObject> Detach();
    void AdoptChild(std::unique_ptr<GameObject> child, std::size_t index);
    std::unique_ptr<GameObject> CloneTree(CloneMap& map) const;
    void EnterWorld(Scene* scene, bool parentActive);

    std::string mName;
    std::string mTag;
    int mLayer = 0;
    bool mActiveSelf = true;
    bool mActiveInHierarchy = true;
    bool mPersistent = false;
    bool mDestroyRequested = false;
    bool mDestroying = false;
    Scene* mScene = nullptr;
    GameObject* mParent = nullptr;
    Transform mTransform{*this};
    std::vector<std::unique_ptr<Component>> mComponents;
    std::vector<std::unique_ptr<GameObject>> mChildren;
    LifetimeScope mLifetime;
    LivenessFlag mAlive;
};

} // namespace merrowin::engine
