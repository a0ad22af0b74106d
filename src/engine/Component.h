#pragma once

#include "engine/Lifetime.h"

#include <memory>
#include <string>
#include <unordered_map>

namespace merrowin::engine {

class GameObject;
struct PointerHandlers;
class Transform;

// What the scene drawer and the user-interface layout look for on an object, told without a cast
// per component (they visit every component of every object each frame).
enum class ComponentRole : unsigned char {
    Other,
    Drawable,
    Graphic, // a user-interface drawable (engine/ui/Graphic.h)
    Camera,
    Canvas,
    CanvasGroup,
    RectMask,
    RectTransform,
    LayoutGroup,
    LayoutElement,
    GraphicRaycaster // engine/input/GraphicRaycaster.h: the drawer records it for the graphics under it
};

// Maps the objects and components of an original tree to their copies while a tree is cloned.
// Anything outside the original tree maps to itself, so references to shared objects survive.
class CloneMap {
public:
    template <class T> T* Map(T* original) const {
        if (!original) return nullptr;
        auto it = mMap.find(static_cast<const void*>(original));
        return it == mMap.end() ? original : static_cast<T*>(const_cast<void*>(it->second));
    }
    void Add(const void* original, const void* copy) { mMap[original] = copy; }
    // Points each reference of a copied component at the copy of what it referred to.
    template <class... T> void Remap(T*&... references) const { ((references = Map(references)), ...); }

private:
    std::unordered_map<const void*, const void*> mMap;
};

// A behaviour attached to a scene object. The hooks run, on scene objects only (never on prefab
// templates), like this:
// - Awake: once, when the component is first on an active object (at AddComponent, or when the
//   object becomes active); then OnEnable if enabled.
// - OnEnable / OnDisable: whenever IsActiveAndEnabled() turns true / false.
// - Start: once, before the first Update, at the start of the Update phase of the first frame in
//   which the component is active and enabled. Components added during a frame's Update start on
//   the next frame.
// - Update / LateUpdate: every frame while active and enabled, in the order components were
//   created.
// - OnDestroy: once, when the component or its object is destroyed (after OnDisable); the
//   component's lifetime scope is cancelled right after.
// - OnApplicationPause / OnApplicationQuit: on every active and enabled component.
// The engine catches and logs an exception thrown by a per-frame hook, so one failing component
// does not stop the frame.
class Component {
public:
    virtual ~Component() = default;
    Component& operator=(const Component&) = delete;

    GameObject& GetGameObject() const { return *mGameObject; }
    Transform& GetTransform() const;

    bool Enabled() const { return mEnabled; }
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const;

    // Timers and subscriptions tied to this component: cancelled when it or its object is destroyed.
    LifetimeScope& Lifetime() { return mLifetime; }
    LivenessToken Token() const { return mAlive.Token(); }
    // The component's class name, for messages.
    std::string TypeName() const;
    virtual ComponentRole Role() const { return ComponentRole::Other; }
    // The pointer handler interfaces it implements (engine/input/PointerHandlers.h); null when none.
    // Found by casts the first time it is asked: a component's class never changes.
    const PointerHandlers* GetPointerHandlers();

    // Removes the component at the end of the frame / now. Must not be called from the
    // component's own hooks with the immediate form.
    void Destroy();
    void DestroyImmediate();

    // The clone hook of Instantiate: return a copy of this component (usually
    // `std::make_unique<MyComponent>(*this)`); the engine attaches it to the copied object. The
    // default returns null, and instantiating an object carrying such a component throws.
    virtual std::unique_ptr<Component> Clone() const { return nullptr; }
    // After the whole tree is copied: point references into the original tree at the copies.
    virtual void OnAfterClone(const CloneMap& map) { (void)map; }

protected:
    Component() = default;
    // Copies the component's own settings (enabled), never its attachment or lifetime.
    Component(const Component& other) : mEnabled(other.mEnabled) {}

    // Records a change of what the object draws or lays out (see Transform::MarkChanged).
    void MarkChanged(bool inherited = false);

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    // The scene stops calling a per-frame hook a component does not override (the first call of the
    // empty one tells it so).
    virtual void Update() { mSkipsUpdate = true; }
    virtual void LateUpdate() { mSkipsLateUpdate = true; }
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool paused) { (void)paused; }
    virtual void OnApplicationQuit() {}

private:
    friend class GameObject;
    friend class Scene;

    GameObject* mGameObject = nullptr;
    bool mEnabled = true;
    bool mAwoken = false;
    bool mStarted = false;
    bool mHooksActive = false; // OnEnable has run without a matching OnDisable
    bool mDestroying = false;
    bool mSkipsUpdate = false;
    bool mSkipsLateUpdate = false;
    bool mPointerHandlersFound = false;
    std::size_t mRegistryIndex = 0;
    struct ForgetPointerHandlers {
        void operator()(PointerHandlers* handlers) const;
    };
    std::unique_ptr<PointerHandlers, ForgetPointerHandlers> mPointerHandlers;
    LifetimeScope mLifetime;
    LivenessFlag mAlive;
};

} // namespace merrowin::engine
