/*
 * Holds the scene's root objects, runs the component hooks over the registry and carries out
 * destruction. A destroyed component's slot is set to null instead of being erased, so a hook may
 * create or destroy components while a loop walks the registry by index. Update and LateUpdate go
 * through lists of slot numbers that are rebuilt when marked stale. EndFrame comes after those
 * loops: it unloads if asked, empties the destruction queue, then closes the gaps and renumbers
 * the components.
 */
#include "engine/Scene.h"

#include "engine/input/BaseRaycaster.h"

#include <algorithm>

namespace merrowin::engine {

using detail::CallHook;

Scene::~Scene() {
    Clear();
}

// A plain name is looked up through each root's Visit; a name with a slash is walked one level per
// segment. For "A/B/C" the root must be A, then B and C are matched among active children. The
// first active child of a name is taken without trying a later twin, but another root with the
// same name still gets its turn.
GameObject* Scene::Find(std::string_view nameOrPath) const {
    const std::size_t slash = nameOrPath.find('/');
    if (slash == std::string_view::npos) {
        const GameObject* found = nullptr;
        for (const auto& root : mRoots) {
            root->Visit(false, [&](const GameObject& go) {
                if (go.Name() == nameOrPath) found = &go;
                return found != nullptr;
            });
            if (found) break;
        }
        return const_cast<GameObject*>(found);
    }
    const std::string_view rootName = nameOrPath.substr(0, slash);
    const std::string_view rest = nameOrPath.substr(slash + 1);
    for (const auto& root : mRoots) {
        if (root->Name() != rootName || !root->ActiveInHierarchy()) continue;
        const GameObject* at = root.get();
        std::string_view path = rest;
        while (at) {
            const std::size_t cut = path.find('/');
            const std::string_view name = path.substr(0, cut);
            const GameObject* next = nullptr;
            for (const auto& child : at->mChildren)
                if (child->Name() == name && child->ActiveInHierarchy()) {
                    next = child.get();
                    break;
                }
            at = next;
            if (cut == std::string_view::npos) break;
            path.remove_prefix(cut + 1);
        }
        if (at) return const_cast<GameObject*>(at);
    }
    return nullptr;
}

void Scene::Unload() {
    // Destroying a root changes mRoots, so the roots to go are copied first. A copied pointer is
    // only compared, not followed, until it is found in mRoots again.
    std::vector<GameObject*> doomed;
    for (const auto& root : mRoots)
        if (!root->IsPersistent()) doomed.push_back(root.get());
    for (GameObject* root : doomed) {
        // An earlier root's OnDestroy may already have destroyed a later one.
        auto alive =
            std::find_if(mRoots.begin(), mRoots.end(), [&](const auto& r) { return r.get() == root; });
        if (alive != mRoots.end()) root->DestroyImmediate();
    }
}

void Scene::Clear() {
    while (!mRoots.empty())
        mRoots.back()->DestroyImmediate();
    // Emptied last, because hooks run by the loop above may still queue requests.
    mPendingDestroy.clear();
}

void Scene::ListRaycaster(BaseRaycaster& raycaster) {
    // The gone go as new ones come: windows opened and closed over a long run leave no trail.
    std::erase_if(mRaycasters, [](const WeakRef<BaseRaycaster>& listed) { return !listed; });
    for (const WeakRef<BaseRaycaster>& listed : mRaycasters)
        if (listed.Get() == &raycaster) return;
    mRaycasters.emplace_back(raycaster);
}

void Scene::Register(Component& component) {
    // The stored index lets Unregister find the slot without a search.
    component.mRegistryIndex = mRegistry.size();
    mRegistry.push_back(&component);
    mHookListsStale = true;
}

void Scene::Unregister(Component& component) {
    // The slot must still hold this very component, so unregistering twice does nothing the second
    // time.
    if (component.mRegistryIndex < mRegistry.size() && mRegistry[component.mRegistryIndex] == &component) {
        mRegistry[component.mRegistryIndex] = nullptr;
        ++mRegistryHoles;
        mHookListsStale = true;
    }
}

void Scene::RequestDestroy(LivenessToken token, GameObject* object, Component* component) {
    mPendingDestroy.push_back({std::move(token), object, component});
}

template <class F> void Scene::ForEachLive(std::size_t count, F&& call, bool Component::*skips) {
    ++mIterating;
    // Slots are read afresh each time: a hook may destroy (null) or add (append) components.
    for (std::size_t i = 0; i < count && i < mRegistry.size(); ++i)
        if (Component* c = mRegistry[i];
            c && !(skips && c->*skips) && c->IsActiveAndEnabled() && !c->mDestroying)
            call(*c);
    --mIterating;
}

void Scene::RunUpdate() {
    // Taken before any hook runs: components created by Start or Update land at or past this count
    // and wait for the next frame.
    const std::size_t count = mRegistry.size();
    if (mUnstarted > 0) {
        // Reset before the loop, so components enabled by a Start hook are counted towards the
        // next pass.
        mUnstarted = 0;
        ++mIterating;
        for (std::size_t i = 0; i < count && i < mRegistry.size(); ++i) {
            Component* c = mRegistry[i];
            if (!c || c->mStarted) continue;
            if (!c->IsActiveAndEnabled() || c->mDestroying) continue; // counted again when enabled
            // Set before the call, so a Start that fails is not repeated and the component still
            // gets its updates.
            c->mStarted = true;
            CallHook(*c, "Start", [&] { c->Start(); });
        }
        --mIterating;
    }
    RefreshHookLists();
    ForEachHooked(mUpdaters, count, &Component::mSkipsUpdate, [](Component& c) {
        // A Start hook may enable a component in a slot the pass has already gone by; it has not
        // started, so it gets no Update this frame.
        if (c.mStarted) CallHook(c, "Update", [&] { c.Update(); });
    });
}

void Scene::RunLateUpdate() {
    RefreshHookLists();
    ForEachHooked(mLateUpdaters, mRegistry.size(), &Component::mSkipsLateUpdate, [](Component& c) {
        if (c.mStarted) CallHook(c, "LateUpdate", [&] { c.LateUpdate(); });
    });
}

void Scene::RefreshHookLists() {
    if (!mHookListsStale) return;
    mHookListsStale = false;
    mUpdaters.clear();
    mLateUpdaters.clear();
    // Walking the registry upwards keeps both lists in ascending slot order, which the early break
    // in ForEachHooked relies on.
    for (std::size_t i = 0; i < mRegistry.size(); ++i)
        if (const Component* c = mRegistry[i]) {
            if (!c->mSkipsUpdate) mUpdaters.push_back(i);
            if (!c->mSkipsLateUpdate) mLateUpdaters.push_back(i);
        }
}

template <class F>
void Scene::ForEachHooked(const std::vector<std::size_t>& slots, std::size_t count, bool Component::*skips,
                          F&& call) {
    ++mIterating;
    // Slots are read afresh each time: a hook may destroy (null) or add (append) components. The
    // registry is compacted only outside the loops, so the slots stay valid in one.
    for (std::size_t n = 0; n < slots.size(); ++n) {
        const std::size_t i = slots[n];
        // Slots ascend, so the first one past the limit ends the loop: with count 5 and slots 1,
        // 4, 6, it runs 1 and 4 and stops at 6.
        if (i >= count || i >= mRegistry.size()) break;
        Component* c = mRegistry[i];
        if (!c || !c->IsActiveAndEnabled() || c->mDestroying || c->*skips) continue;
        call(*c);
        // The slot is compared first because the hook may have destroyed its own component, and
        // then the flag must not be read. The list is only marked here, since it is still being
        // walked.
        if (c == mRegistry[i] && c->*skips) mHookListsStale = true; // its hook turned out empty
    }
    --mIterating;
}

void Scene::BroadcastPause(bool paused) {
    // No check of mStarted here: enabled components hear of a pause even before their Start.
    ForEachLive(mRegistry.size(), [paused](Component& c) {
        CallHook(c, "OnApplicationPause", [&] { c.OnApplicationPause(paused); });
    });
}

void Scene::BroadcastQuit() {
    ForEachLive(mRegistry.size(),
                [](Component& c) { CallHook(c, "OnApplicationQuit", [&] { c.OnApplicationQuit(); }); });
}

void Scene::EndFrame() {
    // The flag is cleared before unloading, so a request made by a hook during the unload holds
    // for the next frame.
    if (std::exchange(mUnloadRequested, false)) Unload();
    // Destroying may request more destructions (OnDestroy hooks); those go in this frame too.
    while (!mPendingDestroy.empty()) {
        // The batch is moved out because DestroyImmediate may append to the queue while the batch
        // is walked.
        std::vector<PendingDestroy> batch = std::exchange(mPendingDestroy, {});
        for (const PendingDestroy& pending : batch) {
            // The token is asked before either pointer is followed; the target may have gone with
            // an earlier entry or with the unload.
            if (!pending.token.IsAlive()) continue;
            if (pending.component)
                pending.component->DestroyImmediate();
            else
                pending.object->DestroyImmediate();
        }
    }
    if (mIterating == 0 && mRegistryHoles > 0) {
        std::erase(mRegistry, nullptr);
        // Erasing shifts the later slots: from [A, null, B], B moves from 2 to 1. Its stored index
        // must follow, or Unregister would no longer recognise it.
        for (std::size_t i = 0; i < mRegistry.size(); ++i)
            mRegistry[i]->mRegistryIndex = i;
        mRegistryHoles = 0;
        // The hook lists still hold the old slot numbers.
        mHookListsStale = true;
    }
}

} // namespace merrowin::engine
