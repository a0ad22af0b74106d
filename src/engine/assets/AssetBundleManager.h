#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/assets/AssetRequest.h"
#include "engine/assets/CurrentEngineSystem.h"

namespace merrowin::engine {

class Engine;

// Our stand-in for the asset-bundle manager. Asset paths ("Assets/Game/GameRes/...") resolve, in this
// order, to an asset registered under that path (sprite atlases, configuration assets), a prefab of
// the current engine's prefab registry, or the file at that path under the asset root: a sprite atlas
// for an index "*.spriteatlas" (kept for the run, as its sprites are borrowed), else a TextAsset.
// Paths with "..", "." or empty segments, backslashes or a leading "/" never reach the file system.
//
// Loads hand out reference-counted requests. Completion handlers run in the Scheduler phase of a
// later frame of the current engine; the manager hooks itself on the engine when it first needs to.
// When that engine shuts down, handlers still waiting are dropped.
class AssetBundleManager {
public:
    AssetBundleManager();
    ~AssetBundleManager();
    AssetBundleManager(const AssetBundleManager&) = delete;
    AssetBundleManager& operator=(const AssetBundleManager&) = delete;

    // The one the game's asset layer uses.
    static AssetBundleManager& Instance();

    // The folder holding the asset tree ("<root>/Assets/Game/GameRes/...").
    void SetAssetRoot(std::filesystem::path root);
    const std::filesystem::path& GetAssetRoot() const { return mAssetRoot; }
    // The player's data folder; downloaded bundle files live under it.
    void SetDataFolder(std::filesystem::path folder);
    const std::filesystem::path& GetDataFolder() const { return mDataFolder; }

    // Reads the manager's settings; the request it returns is done. A missing asset root is logged
    // here and shows up later as assets that load as missing.
    AssetRequest* Initialize();
    bool IsInitialized() const { return mInitialized; }

    // A done request (the asset is read at once).
    AssetRequest* LoadAsset(std::string_view assetPath, AssetType type);
    // A request that is done on a later frame, when its handlers run.
    AssetRequest* LoadAssetAsync(std::string_view assetPath, AssetType type);
    void Retain(AssetRequest* request);
    // At the last release the request is gone; an asynchronous one still loading never completes.
    void Release(AssetRequest* request);
    bool Exists(std::string_view assetPath) const;

    // Registers (or replaces) the asset at a path.
    void Register(std::string assetPath, std::shared_ptr<Asset> asset);

    // The folder in which to look for a file of the bundle layer: the update folder under the data
    // folder when the file is there, else the folder shipped with the asset tree.
    std::filesystem::path GetDataFolderOf(std::string_view fileName) const;
    // Both folders for this platform: "<base>/AssetBundles/<platform>".
    std::filesystem::path GetUpdateFolder() const;
    std::filesystem::path GetBuiltinFolder() const;
    static std::string_view GetPlatformName() { return "Linux"; }

    std::size_t LiveRequestCount() const { return mRequests.size(); }

private:
    friend class AssetRequest;

    AssetRequest* NewRequest(std::string_view assetPath, AssetType type);
    void Load(AssetRequest& request);
    std::shared_ptr<Asset> Find(const std::string& assetPath, std::string& error);
    std::filesystem::path FileOf(std::string_view assetPath) const;
    void Schedule(AssetRequest& request);
    void Pump(Engine& engine);
    void DropWaitingHandlers();
    void Destroy(AssetRequest* request);

    std::filesystem::path mAssetRoot;
    std::filesystem::path mDataFolder;
    bool mInitialized = false;
    std::unique_ptr<AssetRequest> mInitRequest;
    std::unordered_map<AssetRequest*, std::unique_ptr<AssetRequest>> mRequests;
    std::vector<AssetRequest*> mScheduled; // requests with handlers to run, in the order scheduled
    std::map<std::string, std::shared_ptr<Asset>, std::less<>> mRegistered;
    std::map<std::string, std::weak_ptr<Asset>, std::less<>> mFiles; // read files still in use
    std::map<std::string, std::shared_ptr<Asset>, std::less<>> mAtlases; // read atlas indexes
    static constexpr std::string_view ATLAS_EXTENSION = ".spriteatlas";
    static constexpr std::string_view PREFAB_EXTENSION = ".prefab";
    uint64_t mNextSerial = 1;
    CurrentEngineSystem mPump;
};

} // namespace merrowin::engine
