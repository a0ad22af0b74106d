#pragma once

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Lifetime.h"
#include "engine/assets/Asset.h"
#include "framework/MonoSingleton.h"

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace merrowin {

// One template of the launch preload: how many instances to make and how many its pool keeps.
struct PoolItem {
    std::string assetPath;
    int initialCount = 0;
    int overflowCount = 0; // the pool's capacity
};

// Put on every instance that passes through a pool: whether it is waiting in one.
class PoolObject : public engine::Component {
public:
    bool isRecycled = false;

    // The marker on the object, added when missing.
    static PoolObject& Of(engine::GameObject& instance);
    std::unique_ptr<Component> Clone() const override { return std::make_unique<PoolObject>(*this); }
};

// The waiting instances of one template, oldest first.
class SceneObjectPool {
public:
    using Action = std::function<void(engine::GameObject&)>;

    SceneObjectPool(std::string assetPath, int initialCount, int capacity, Action actionOnGet,
                    Action actionOnRelease);

    // The instance that has waited longest, else a new one from the template; null (and logged) when
    // the template cannot be loaded.
    engine::GameObject* Get();
    // Keeps the instance waiting, or destroys it when the pool is full.
    void Release(engine::GameObject& element);

    int PoolItemCount() const;
    int CountAll() const { return mCountAll; }
    int Capacity() const { return mCapacity; }
    const std::string& AssetPath() const { return mAssetPath; }
    int InitialCount() const { return mInitialCount; }

    // A new instance of the template, loaded by the pool's path, at the world origin with no rotation;
    // null (and logged) when the template is missing.
    engine::GameObject* Instantiate();
    // Whether the template was ever found: a pool that never found it serves nothing.
    bool HasMadeInstances() const { return mHasMadeInstances; }

private:
    std::deque<engine::WeakRef<engine::GameObject>> mStack;
    Action mActionOnGet;
    Action mActionOnRelease;
    int mCountAll = 0;
    std::string mAssetPath;
    int mInitialCount;
    int mCapacity;
    bool mHasMadeInstances = false;
};

// Instances of scene templates, recycled by asset path instead of destroyed. Waiting instances hang
// under the manager's object, far outside every camera; only coins and the win gold spark are also
// deactivated while they wait.
class PoolManager : public MonoSingleton<PoolManager> {
public:
    static constexpr std::string_view COIN_PATH = "Assets/Game/GameRes/Prefabs/UI/prefab_coin.prefab";
    static constexpr std::string_view FLY_COIN_PATH = "Assets/Game/GameRes/Prefabs/UI/prefab_fly_coin.prefab";
    static constexpr int COIN_INITIAL_COUNT = 16;
    static constexpr int COIN_CAPACITY = 64;

    // An instance of the template at `path`; the pool is made on first use with `capacity` (later
    // calls ignore it). A first instance stands at the world origin with no rotation; a recycled one
    // comes as it waited, under the manager. Null, with an error line and no pool made, when the
    // template is missing.
    engine::GameObject* Take(std::string_view path, int capacity);
    // True when the instance went back to its pool (or was destroyed because the pool was full);
    // false when `path` has no pool or the instance is already back.
    bool Return(std::string_view path, engine::GameObject& item);
    // The launch preload: fills the coin pools (and any items added before) and calls back once every
    // template has been reported. A second call does nothing and never calls back.
    void InitPool(std::function<void()> completedCallback);
    // A fresh, never pooled instance of a window template at the origin; null when missing.
    engine::GameObject* TakeUIWindow(std::string_view path);

    bool CheckHasAsset(std::string_view path) const;
    int GetCachedItemCount(std::string_view path) const;
    void AddPoolItem(PoolItem item);

    // The reservoir of bare scene objects, which nothing in the game uses yet.
    static constexpr int RESERVOIR_SIZE = 256;
    // A new reservoir of RESERVOIR_SIZE inactive bare objects under the manager. The objects of the
    // old one stay where they are.
    void ClearAll();
    // A bare object from the reservoir (activated), or a new one when none waits, at local position
    // zero and scale one under `parent`.
    engine::GameObject& TakeSceneObject(engine::Transform* parent);
    // Back into the reservoir: scale one, inactive, under the manager.
    void ReturnSceneObject(engine::GameObject& go);
    // The reservoir's next object, activated; null when none waits.
    engine::GameObject* GetFromPool();
    int ReservoirCount() const;

    bool IsInited() const { return mIsInited; }
    bool IsAsyncLoading() const { return mAsyncLoading; }

    void OnSingletonCreate() override;

private:
    // A pool with the standard actions.
    std::unique_ptr<SceneObjectPool> NewPool(std::string path, int initialCount, int capacity);
    void RegisterPoolItems();
    void OnPreloadAsset(const std::string& path, const std::shared_ptr<engine::Asset>& asset);
    void OnGet(engine::GameObject& instance) const;
    void OnRelease(engine::GameObject& instance);

    std::vector<PoolItem> mPoolItems;
    std::map<std::string, std::unique_ptr<SceneObjectPool>, std::less<>> mPoolDict;
    bool mIsInited = false;
    bool mAsyncLoading = false;
    std::deque<engine::WeakRef<engine::GameObject>> mGoPool;
};

} // namespace merrowin
