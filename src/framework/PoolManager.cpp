/*
 * Recycles scene objects through one queue per asset path. Take gets an instance from the path's
 * pool, making the pool on first use; Return checks the instance's PoolObject marker and queues it
 * again, parented to the manager's far-away object. InitPool registers pools ahead of time and
 * fills them as their templates are reported. The queues hold weak references, so an object
 * destroyed while waiting leaves a dead entry that is skipped and not counted. A separate
 * reservoir of bare objects works the same way, without templates or markers.
 */
#include "framework/PoolManager.h"

#include "engine/Log.h"
#include "engine/assets/PrefabAsset.h"
#include "framework/AssetLoader.h"
#include "framework/BatchAssetLoader.h"

#include <array>
#include <glm/gtc/quaternion.hpp>

namespace merrowin {
namespace {

// Names of the instances the pools themselves switch on and off.
constexpr std::array<std::string_view, 2> ACTIVATED_BY_POOL = {"prefab_coin", "prefab_win_gold_spark"};

constexpr glm::vec3 FAR_AWAY{99999.0f, 99999.0f, 99999.0f};

constexpr std::string_view BARE_OBJECT_NAME = "pooled object";

// Matches any part of the name, so additions around a listed name do no harm; "prefab_fly_coin"
// does not contain "prefab_coin" and stays active while it waits.
bool IsActivatedByPool(const engine::GameObject& instance) {
    for (const std::string_view fragment : ACTIVATED_BY_POOL)
        if (instance.Name().find(fragment) != std::string::npos) return true;
    return false;
}

// The scene template at a path, or null (logged) when there is none.
std::shared_ptr<engine::Asset> LoadTemplate(std::string_view path) {
    engine::AssetRequest* request =
        AssetLoader::LoadAsset(path, engine::AssetType::Of<engine::PrefabAsset>());
    // Ownership of the asset is taken before the request is given up, since the request is not to
    // be used after UnloadAsset.
    std::shared_ptr<engine::Asset> prefab = request->ShareAsset();
    AssetLoader::UnloadAsset(request);
    if (!prefab) engine::Log::Error("no scene template at " + std::string(path));
    return prefab;
}

engine::GameObject& InstantiateAtOrigin(const engine::Asset& prefab) {
    engine::GameObject& instance = static_cast<const engine::PrefabAsset&>(prefab).Instantiate();
    instance.GetTransform().SetPosition(glm::vec3(0.0f));
    instance.GetTransform().SetRotation(glm::identity<glm::quat>());
    return instance;
}

} // namespace

PoolObject& PoolObject::Of(engine::GameObject& instance) {
    if (auto* marker = instance.GetComponent<PoolObject>()) return *marker;
    return instance.AddComponent<PoolObject>();
}

SceneObjectPool::SceneObjectPool(std::string assetPath, int initialCount, int capacity, Action actionOnGet,
                                 Action actionOnRelease)
    : mActionOnGet(std::move(actionOnGet)), mActionOnRelease(std::move(actionOnRelease)),
      mAssetPath(std::move(assetPath)), mInitialCount(initialCount), mCapacity(capacity) {}

// Counts live entries only, so destroyed instances take up no capacity.
int SceneObjectPool::PoolItemCount() const {
    int count = 0;
    for (const auto& waiting : mStack)
        if (waiting) ++count;
    return count;
}

engine::GameObject* SceneObjectPool::Instantiate() {
    // The local pointer keeps the template alive until the instance has been made.
    const std::shared_ptr<engine::Asset> prefab = LoadTemplate(mAssetPath);
    if (!prefab) return nullptr;
    mHasMadeInstances = true;
    return &InstantiateAtOrigin(*prefab);
}

// Dead entries are dropped from the front until a live instance turns up. Only when none is left
// is a new one made, set to scale one and activated; a waiting instance keeps its scale.
engine::GameObject* SceneObjectPool::Get() {
    engine::GameObject* instance = nullptr;
    // An instance destroyed while it waited (with its far-away parent, say) is skipped.
    while (!instance && !mStack.empty()) {
        instance = mStack.front().Get();
        mStack.pop_front();
    }
    if (!instance) {
        instance = Instantiate();
        if (!instance) return nullptr;
        instance->GetTransform().SetLocalScale(glm::vec3(1.0f));
        instance->SetActive(true);
        ++mCountAll;
    }
    // Cleared on each hand-out, or Return would later refuse the instance as already back.
    PoolObject::Of(*instance).isRecycled = false;
    if (mActionOnGet) mActionOnGet(*instance);
    return instance;
}

// With a capacity of 64, an instance that arrives while 64 live ones wait is destroyed, and the
// release action does not run for it.
void SceneObjectPool::Release(engine::GameObject& element) {
    if (PoolItemCount() >= mCapacity) {
        element.Destroy();
        return;
    }
    if (mActionOnRelease) mActionOnRelease(element);
    mStack.emplace_back(element);
}

void PoolManager::OnSingletonCreate() {
    // Waiting instances sit at local zero under this object, so its position is what keeps them
    // out of view.
    GetGameObject().GetTransform().SetPosition(FAR_AWAY);
    RegisterPoolItems();
}

void PoolManager::OnGet(engine::GameObject& instance) const {
    if (IsActivatedByPool(instance)) instance.SetActive(true);
}

// The parent is set first, so that the zero position is relative to the manager and not to the old
// parent.
void PoolManager::OnRelease(engine::GameObject& instance) {
    instance.GetTransform().SetParent(&GetTransform());
    instance.GetTransform().SetLocalPosition(glm::vec3(0.0f));
    if (IsActivatedByPool(instance)) instance.SetActive(false);
}

// The actions capture this manager, so a pool must not outlive it; the manager owns its pools
// through mPoolDict.
std::unique_ptr<SceneObjectPool> PoolManager::NewPool(std::string path, int initialCount, int capacity) {
    return std::make_unique<SceneObjectPool>(
        std::move(path), initialCount, capacity, [this](engine::GameObject& instance) { OnGet(instance); },
        [this](engine::GameObject& instance) { OnRelease(instance); });
}

// Can run repeatedly: a path that already has a pool is skipped, so the first item listed for a
// path sets its capacity and later ones change nothing.
void PoolManager::RegisterPoolItems() {
    for (const PoolItem& item : mPoolItems)
        if (!CheckHasAsset(item.assetPath))
            mPoolDict.emplace(item.assetPath, NewPool(item.assetPath, item.initialCount, item.overflowCount));
}

engine::GameObject* PoolManager::Take(std::string_view path, int capacity) {
    if (auto found = mPoolDict.find(path); found != mPoolDict.end()) return found->second->Get();
    std::unique_ptr<SceneObjectPool> pool = NewPool(std::string(path), 1, capacity);
    // The first instance keeps the template's own active state and scale.
    engine::GameObject* instance = pool->Instantiate();
    if (!instance) return nullptr;
    // The pool is stored only once an instance exists, so a missing template leaves no entry
    // behind and the next call tries again.
    mPoolDict.emplace(std::string(path), std::move(pool));
    PoolObject::Of(*instance).isRecycled = false;
    OnGet(*instance);
    return instance;
}

bool PoolManager::Return(std::string_view path, engine::GameObject& item) {
    auto found = mPoolDict.find(path);
    if (found == mPoolDict.end()) return false;
    PoolObject& marker = PoolObject::Of(item);
    // Refuses a second return of the same instance, which would otherwise be queued twice and
    // handed to two takers.
    if (marker.isRecycled) return false;
    marker.isRecycled = true;
    found->second->Release(item);
    return true;
}

void PoolManager::InitPool(std::function<void()> completedCallback) {
    if (mIsInited) return;
    AddPoolItem({std::string(COIN_PATH), COIN_INITIAL_COUNT, COIN_CAPACITY});
    AddPoolItem({std::string(FLY_COIN_PATH), COIN_INITIAL_COUNT, COIN_CAPACITY});
    // Pools must exist before loading starts, because OnPreloadAsset ignores a path without one.
    RegisterPoolItems();
    std::vector<std::string> paths;
    for (const PoolItem& item : mPoolItems)
        paths.push_back(item.assetPath);
    mAsyncLoading = true;
    BatchAssetLoader()
        .LoadAsync(paths)
        .SetAssetLoadComplete(
            Token().Guard([this](const std::string& path, const std::shared_ptr<engine::Asset>& asset) {
                OnPreloadAsset(path, asset);
            }))
        .SetOnComplete(Token().Guard([this, completedCallback = std::move(completedCallback)] {
            mIsInited = true;
            if (completedCallback) completedCallback();
        }));
}

// The reported asset only shows whether the template is usable; the instances are made by the
// pool, which loads by its own path.
void PoolManager::OnPreloadAsset(const std::string& path, const std::shared_ptr<engine::Asset>& asset) {
    mAsyncLoading = false;
    auto found = mPoolDict.find(path);
    if (found == mPoolDict.end()) return;
    SceneObjectPool& pool = *found->second;
    // The cast gives null for a null asset as well as for one of another type, so both are handled
    // as a missing template.
    if (!dynamic_cast<const engine::PrefabAsset*>(asset.get())) {
        engine::Log::Error("no scene template to preload at " + path);
        // A pool that never found its template would only fail; without it Take tries afresh.
        if (!pool.HasMadeInstances() && pool.PoolItemCount() == 0) mPoolDict.erase(found);
        return;
    }
    // The first item with this path sets the count, in line with RegisterPoolItems. Instances go
    // through Release and so obey the capacity: 10 initial instances in a pool of 4 leave 4
    // waiting and 6 destroyed.
    for (const PoolItem& item : mPoolItems) {
        if (item.assetPath != path) continue;
        for (int i = 0; i < item.initialCount; ++i)
            if (engine::GameObject* instance = pool.Instantiate()) pool.Release(*instance);
        break;
    }
}

engine::GameObject* PoolManager::TakeUIWindow(std::string_view path) {
    std::shared_ptr<engine::Asset> prefab = LoadTemplate(path);
    return prefab ? &InstantiateAtOrigin(*prefab) : nullptr;
}

bool PoolManager::CheckHasAsset(std::string_view path) const {
    return mPoolDict.contains(path);
}

// Gives 0 both for an unknown path and for a pool with nothing waiting.
int PoolManager::GetCachedItemCount(std::string_view path) const {
    auto found = mPoolDict.find(path);
    return found == mPoolDict.end() ? 0 : found->second->PoolItemCount();
}

// Only lists the item; its pool is made by the next RegisterPoolItems, which InitPool calls.
void PoolManager::AddPoolItem(PoolItem item) {
    mPoolItems.push_back(std::move(item));
}

void PoolManager::ClearAll() {
    // Drops the weak references only; the objects behind them are not destroyed.
    mGoPool.clear();
    for (int i = 0; i < RESERVOIR_SIZE; ++i) {
        engine::GameObject& go = engine::GameObject::Create(std::string(BARE_OBJECT_NAME), &GetTransform());
        go.SetActive(false);
        mGoPool.emplace_back(go);
    }
}

engine::GameObject* PoolManager::GetFromPool() {
    // An object destroyed while it waited is skipped.
    while (!mGoPool.empty()) {
        // The pointer is read before the pop, which removes the reference it comes from.
        engine::GameObject* go = mGoPool.front().Get();
        mGoPool.pop_front();
        if (!go) continue;
        go->SetActive(true);
        return go;
    }
    return nullptr;
}

// Position and scale are reset here, but rotation is not, so a reused object keeps the local
// rotation it was returned with.
engine::GameObject& PoolManager::TakeSceneObject(engine::Transform* parent) {
    engine::GameObject* go = GetFromPool();
    if (!go) go = &engine::GameObject::Create(std::string(BARE_OBJECT_NAME));
    engine::Transform& transform = go->GetTransform();
    // Local values are kept through the move, so the object lands on the parent's origin.
    transform.SetParent(parent, false);
    transform.SetLocalPosition(glm::vec3(0.0f));
    transform.SetLocalScale(glm::vec3(1.0f));
    return *go;
}

void PoolManager::ReturnSceneObject(engine::GameObject& go) {
    go.SetActive(false);
    // Kept local, the scale stays one under the manager whatever the parent's was.
    go.GetTransform().SetParent(&GetTransform(), false);
    go.GetTransform().SetLocalScale(glm::vec3(1.0f));
    mGoPool.emplace_back(go);
}

// Can be less than the queue's length, since entries of destroyed objects remain until GetFromPool
// reaches them.
int PoolManager::ReservoirCount() const {
    int count = 0;
    for (const auto& waiting : mGoPool)
        if (waiting) ++count;
    return count;
}

} // namespace merrowin
