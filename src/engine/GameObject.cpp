/*
 * Builds, changes and tears down trees of game objects, and runs component hooks as the trees
 * change. Parents own their children and the scene owns the roots, so moving an object out of its
 * list hands over its ownership. RefreshActive and EnterWorld push the cached mActiveInHierarchy
 * down the tree. RunEnableHooks does the enabling, and mHooksActive remembers that an OnEnable
 * still needs its OnDisable. Teardown notifies the subtree first, then unlinks and frees it.
 */
#include "engine/GameObject.h"

#include "engine/Engine.h"
#include "engine/Scene.h"

#include <cstdlib>
#include <cxxabi.h>
#include <stdexcept>
#include <typeinfo>

namespace merrowin::engine {

using detail::CallHook;

GameObject::GameObject(std::string name, Scene* scene) : mName(std::move(name)), mScene(scene) {}

GameObject::~GameObject() {
    // DestroyImmediate has already notified the tree before freeing it; this covers an object its
    // owner simply drops, such as a detached tree.
    if (!mDestroying) NotifyDestroy();
}

GameObject& GameObject::Create(std::string name, Transform* parent) {
    if (parent) {
        GameObject& owner = parent->GetGameObject();
        std::unique_ptr<GameObject> child(new GameObject(std::move(name), owner.mScene));
        GameObject& created = *child;
        owner.AdoptChild(std::move(child), owner.mChildren.size());
        // A new object has mActiveSelf set, so the parent's state alone decides. It has no
        // components yet, hence no hooks to run.
        created.mActiveInHierarchy = owner.mActiveInHierarchy;
        return created;
    }
    Scene& scene = Engine::Current().GetScene();
    std::unique_ptr<GameObject> root(new GameObject(std::move(name), &scene));
    GameObject& created = *root;
    scene.mRoots.push_back(std::move(root));
    created.mTransform.MarkChanged(true);
    return created;
}

std::unique_ptr<GameObject> GameObject::CreateDetached(std::string name) {
    return std::unique_ptr<GameObject>(new GameObject(std::move(name), nullptr));
}

GameObject* GameObject::Find(std::string_view nameOrPath) {
    return Engine::Current().GetScene().Find(nameOrPath);
}

void GameObject::Attach(std::unique_ptr<Component> component) {
    component->mGameObject = this;
    Component& added = *component;
    mComponents.push_back(std::move(component));
    mTransform.MarkChanged(true);
    if (!mScene) return;
    mScene->Register(added);
    if (mActiveInHierarchy) RunEnableHooks(added);
}

// Awake runs once per component, even a disabled one, while OnEnable can run again after an
// OnDisable. Flags are set before their hooks, so a hook that leads back here is not repeated. The
// second test follows Awake because Awake may disable the component.
void GameObject::RunEnableHooks(Component& component) {
    if (!component.mAwoken) {
        component.mAwoken = true;
        CallHook(component, "Awake", [&] { component.Awake(); });
    }
    if (component.mEnabled && !component.mHooksActive && !component.mDestroying && mActiveInHierarchy) {
        component.mHooksActive = true;
        if (!component.mStarted && mScene) ++mScene->mUnstarted;
        CallHook(component, "OnEnable", [&] { component.OnEnable(); });
    }
}

void GameObject::SetActive(bool active) {
    if (mActiveSelf == active) return;
    mActiveSelf = active;
    mTransform.MarkChanged(true);
    // A root has no parent to hold it back, hence true. Under an inactive parent SetActive(true)
    // changes only mActiveSelf: the combined state stays false.
    RefreshActive(mParent ? mParent->mActiveInHierarchy : true);
}

void GameObject::RefreshActive(bool parentActive) {
    const bool active = parentActive && mActiveSelf;
    // Descendants depend on this object only through this state, so when it is unchanged the walk
    // can stop here.
    if (active == mActiveInHierarchy) return;
    mActiveInHierarchy = active;
    if (mScene && !mDestroying) {
        // Indexed because a hook may add components, and a reallocation would invalidate
        // iterators.
        for (std::size_t i = 0; i < mComponents.size(); ++i) {
            Component& c = *mComponents[i];
            if (active) {
                RunEnableHooks(c);
            } else if (c.mHooksActive) {
                c.mHooksActive = false;
                CallHook(c, "OnDisable", [&] { c.OnDisable(); });
            }
        }
    }
    // Passes the member, not the local `active`, so the children follow a hook that switched this
    // object meanwhile.
    for (std::size_t i = 0; i < mChildren.size(); ++i)
        mChildren[i]->RefreshActive(mActiveInHierarchy);
}

void GameObject::Visit(bool includeInactive, const std::function<bool(const GameObject&)>& visit) const {
    if (!includeInactive && !mActiveInHierarchy) return;
    struct Walk {
        bool includeInactive;
        const std::function<bool(const GameObject&)>& visit;
        bool operator()(const GameObject& go) const {
            if (!includeInactive && !go.mActiveInHierarchy) return false;
            if (visit(go)) return true;
            for (const auto& child : go.mChildren)
                if ((*this)(*child)) return true;
            return false;
        }
    };
    Walk{includeInactive, visit}(*this);
}

std::vector<std::unique_ptr<GameObject>>* GameObject::Siblings() {
    if (mParent) return &mParent->mChildren;
    if (!mScene) return nullptr;
    // The list is searched because a scene without a parent does not prove membership: a detached
    // root keeps its mScene but is no longer listed.
    for (const auto& root : mScene->mRoots)
        if (root.get() == this) return &mScene->mRoots;
    return nullptr;
}

std::unique_ptr<GameObject> GameObject::Detach() {
    auto* siblings = Siblings();
    if (!siblings) return nullptr;
    if (mParent) mParent->mTransform.MarkChanged();
    std::unique_ptr<GameObject> owned;
    for (auto it = siblings->begin(); it != siblings->end(); ++it)
        if (it->get() == this) {
            // Moved out before the erase, which would otherwise destroy the object with its slot.
            owned = std::move(*it);
            siblings->erase(it);
            break;
        }
    mParent = nullptr;
    return owned;
}

// Takes ownership and links the child, but leaves its scene and active flag to the caller. The
// index is clamped: with 3 children, index 10 appends at 3.
void GameObject::AdoptChild(std::unique_ptr<GameObject> child, std::size_t index) {
    child->mParent = this;
    Transform& adopted = child->mTransform;
    mChildren.insert(mChildren.begin() + static_cast<std::ptrdiff_t>(std::min(index, mChildren.size())),
                     std::move(child));
    adopted.MarkChanged(true);
}

void GameObject::Destroy() {
    if (mDestroyRequested || mDestroying) return;
    mDestroyRequested = true;
    if (mScene)
        mScene->RequestDestroy(Token(), this, nullptr);
    else
        DestroyImmediate();
}

void GameObject::DestroyImmediate() {
    if (mDestroying) return;
    // Hooks run while the object is still linked, so OnDestroy can read its parent.
    NotifyDestroy();
    // Freed here; a detached root stays with whoever owns it.
    std::unique_ptr<GameObject> owned = Detach();
}

// Two passes over the components: first the hooks, then the cancelling of lifetimes, killing of
// tokens and unregistering, so a hook does not find its siblings' tokens killed by this call.
// Children follow their parent; no memory is freed here.
void GameObject::NotifyDestroy() {
    mDestroying = true;
    for (std::size_t i = 0; i < mComponents.size(); ++i) {
        Component& c = *mComponents[i];
        if (c.mDestroying) continue;
        c.mDestroying = true;
        if (c.mHooksActive) {
            c.mHooksActive = false;
            CallHook(c, "OnDisable", [&] { c.OnDisable(); });
        }
        // OnDestroy pairs with Awake: a component that never awoke gets no OnDestroy.
        if (c.mAwoken) CallHook(c, "OnDestroy", [&] { c.OnDestroy(); });
    }
    for (auto& c : mComponents) {
        c->mLifetime.Cancel();
        c->mAlive.Kill();
        if (mScene) mScene->Unregister(*c);
    }
    mLifetime.Cancel();
    mAlive.Kill();
    for (std::size_t i = 0; i < mChildren.size(); ++i)
        if (!mChildren[i]->mDestroying) mChildren[i]->NotifyDestroy();
}

void GameObject::DestroyComponentNow(Component& component) {
    if (component.mDestroying || mDestroying) return;
    component.mDestroying = true;
    if (component.mHooksActive) {
        component.mHooksActive = false;
        CallHook(component, "OnDisable", [&] { component.OnDisable(); });
    }
    if (component.mAwoken) CallHook(component, "OnDestroy", [&] { component.OnDestroy(); });
    component.mLifetime.Cancel();
    component.mAlive.Kill();
    if (mScene) mScene->Unregister(component);
    // Frees the component, so `component` must not be used below this.
    std::erase_if(mComponents, [&](const std::unique_ptr<Component>& c) { return c.get() == &component; });
    mTransform.MarkChanged(true);
}

// Builds a detached copy and records originals with their copies in `map`, transforms included.
// Components are stored directly, not through Attach, so nothing is registered and no enable hooks
// run. If a component cannot be cloned, the throw frees the partial copy.
std::unique_ptr<GameObject> GameObject::CloneTree(CloneMap& map) const {
    std::unique_ptr<GameObject> copy(new GameObject(mName, nullptr));
    copy->mTag = mTag;
    copy->mLayer = mLayer;
    copy->mActiveSelf = mActiveSelf;
    copy->mTransform.mLocalPosition = mTransform.mLocalPosition;
    copy->mTransform.mLocalRotation = mTransform.mLocalRotation;
    copy->mTransform.mLocalScale = mTransform.mLocalScale;
    map.Add(this, copy.get());
    map.Add(&mTransform, &copy->mTransform);
    for (const auto& c : mComponents) {
        std::unique_ptr<Component> clone = c->Clone();
        if (!clone)
            throw std::runtime_error("cannot clone component " + c->TypeName() + " of \"" + mName + "\"");
        clone->mGameObject = copy.get();
        map.Add(c.get(), clone.get());
        copy->mComponents.push_back(std::move(clone));
    }
    for (const auto& child : mChildren)
        copy->AdoptChild(child->CloneTree(map), copy->mChildren.size());
    return copy;
}

// Works top down. Scene and active flag are set before the hooks, since RunEnableHooks reads both.
// With a null scene only these fields change and no hooks run.
void GameObject::EnterWorld(Scene* scene, bool parentActive) {
    mScene = scene;
    mActiveInHierarchy = parentActive && mActiveSelf;
    if (scene)
        for (std::size_t i = 0; i < mComponents.size(); ++i) {
            Component& c = *mComponents[i];
            scene->Register(c);
            if (mActiveInHierarchy) RunEnableHooks(c);
        }
    for (std::size_t i = 0; i < mChildren.size(); ++i)
        mChildren[i]->EnterWorld(scene, mActiveInHierarchy);
}

GameObject& GameObject::Instantiate(const GameObject& original, Transform* parent) {
    Scene* scene = parent ? parent->GetGameObject().mScene : &Engine::Current().GetScene();
    CloneMap map;
    std::unique_ptr<GameObject> copy = original.CloneTree(map);
    copy->mName += "(Clone)";
    // Waits until the whole tree is cloned, so the map already holds every pair. Inactive objects
    // are included, and returning false keeps the walk going.
    copy->Visit(true, [&](const GameObject& go) {
        for (const auto& c : go.mComponents)
            c->OnAfterClone(map);
        return false;
    });
    GameObject& created = *copy;
    bool parentActive = true;
    if (parent) {
        GameObject& owner = parent->GetGameObject();
        owner.AdoptChild(std::move(copy), owner.mChildren.size());
        parentActive = owner.mActiveInHierarchy;
    } else {
        scene->mRoots.push_back(std::move(copy));
        created.mTransform.MarkChanged(true);
    }
    created.EnterWorld(scene, parentActive);
    return created;
}

std::string Component::TypeName() const {
    const char* mangled = typeid(*this).name();
    int status = 0;
    // __cxa_demangle allocates with malloc, so the result must be released with free, not delete.
    std::unique_ptr<char, void (*)(void*)> readable(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                    std::free);
    return status == 0 && readable ? std::string(readable.get()) : std::string(mangled);
}

Transform& Component::GetTransform() const {
    return mGameObject->GetTransform();
}

void Component::MarkChanged(bool inherited) {
    if (mGameObject) mGameObject->mTransform.MarkChanged(inherited); // none yet while it is being made
}

bool Component::IsActiveAndEnabled() const {
    return mEnabled && mGameObject->ActiveInHierarchy();
}

void Component::SetEnabled(bool enabled) {
    if (mEnabled == enabled) return;
    // Set before RunEnableHooks, which tests it. In an inactive object only the flag changes, and
    // it takes effect when the object becomes active.
    mEnabled = enabled;
    GameObject& go = *mGameObject;
    go.mTransform.MarkChanged(true);
    if (!go.mScene || !go.mActiveInHierarchy || mDestroying) return;
    if (enabled) {
        go.RunEnableHooks(*this);
    } else if (mHooksActive) {
        mHooksActive = false;
        CallHook(*this, "OnDisable", [&] { OnDisable(); });
    }
}

void Component::Destroy() {
    if (mDestroying) return;
    if (Scene* scene = mGameObject->mScene)
        scene->RequestDestroy(Token(), nullptr, this);
    else
        DestroyImmediate();
}

void Component::DestroyImmediate() {
    // This normally frees the component, so its members must not be touched after the call.
    mGameObject->DestroyComponentNow(*this);
}

void Subscription::AddTo(GameObject& owner) && {
    owner.Lifetime().Add(std::move(*this));
}
void Subscription::AddTo(Component& owner) && {
    owner.Lifetime().Add(std::move(*this));
}

} // namespace merrowin::engine
