#pragma once

#include "engine/GameObject.h"
#include "engine/Log.h"

#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace merrowin::engine {

class BaseRaycaster;

namespace detail {

// Hooks run inside engine calls (activation, destruction, the frame); one that throws is logged,
// so the engine's bookkeeping around it always completes and one failing component does not stop
// the others.
template <class F> void CallHook(Component& component, const char* hook, F&& call) {
    try {
        call();
    } catch (const std::exception& e) {
        Log::Error(std::string(hook) + " of " + component.TypeName() + " on \"" +
                   component.GetGameObject().Name() + "\" failed: " + e.what());
    }
}

} // namespace detail

// The roots of one engine's scene, the registry of its components (in creation order, for the
// per-frame hooks) and the queue of end-of-frame destructions.
class Scene {
public:
    Scene() = default;
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;
    ~Scene();

    std::size_t RootCount() const { return mRoots.size(); }
    GameObject* GetRoot(std::size_t index) const {
        return index < mRoots.size() ? mRoots[index].get() : nullptr;
    }
    GameObject* Find(std::string_view nameOrPath) const;
    // The first component of type T on an active object (depth first over the roots).
    template <class T> T* FindObjectOfType() const {
        T* found = nullptr;
        for (const auto& root : mRoots)
            if ((found = root->GetComponentInChildren<T>())) break;
        return found;
    }

    // Every raycaster enabled in this scene, in the order each was first enabled (one since destroyed
    // reads null): the event system asks these instead of searching the scene at every press.
    const std::vector<WeakRef<BaseRaycaster>>& Raycasters() const { return mRaycasters; }
    // Called by a raycaster as it is enabled; one listed already is not listed again.
    void ListRaycaster(BaseRaycaster& raycaster);

    // A scene change: destroys every root not marked DontDestroyOnLoad. Unload destroys now (never
    // from a hook of an object it destroys); RequestUnload at the end of the frame, before the
    // objects marked with Destroy.
    void Unload();
    void RequestUnload() { mUnloadRequested = true; }
    // Destroys every object now.
    void Clear();

private:
    friend class Engine;
    friend class GameObject;
    friend class Component;
    friend class Transform;

    void Register(Component& component);
    void Unregister(Component& component);
    void RequestDestroy(LivenessToken token, GameObject* object, Component* component);
    // Calls `call` on each live, active and enabled component of the first `count`, less those whose
    // `skips` flag is set.
    template <class F> void ForEachLive(std::size_t count, F&& call, bool Component::*skips = nullptr);

    // The engine's phases.
    void RunUpdate();
    void RunLateUpdate();
    void RefreshHookLists();
    void BroadcastPause(bool paused);
    void BroadcastQuit();
    void EndFrame(); // the requested unload, deferred destructions, then registry compaction

    struct PendingDestroy {
        LivenessToken token;
        GameObject* object;
        Component* component;
    };
    std::vector<std::unique_ptr<GameObject>> mRoots;
    std::vector<Component*> mRegistry;
    std::vector<WeakRef<BaseRaycaster>> mRaycasters;
    std::vector<PendingDestroy> mPendingDestroy;
    std::size_t mRegistryHoles = 0;
    // Components enabled since the last Start pass that may not have started yet.
    std::size_t mUnstarted = 0;
    // The registry slots of the components whose Update / LateUpdate may do something, in registry
    // order; remade after the registry or a component's skip flag changed.
    std::vector<std::size_t> mUpdaters;
    std::vector<std::size_t> mLateUpdaters;
    bool mHookListsStale = true;
    // Runs `call` on the live, active and enabled components of `slots` (below `count`) that do not
    // skip the hook; marks the lists stale when one newly does.
    template <class F>
    void ForEachHooked(const std::vector<std::size_t>& slots, std::size_t count, bool Component::*skips,
                       F&& call);
    int mIterating = 0;
    bool mUnloadRequested = false;
};

} // namespace merrowin::engine
