/*
 * Turns asset paths into shared assets and hands them out through counted requests that the
 * manager owns. Both kinds of load end in Load, which has Find look the path up and then checks
 * the type; LoadAsset does so at once, while LoadAssetAsync queues the request for Pump. Adding a
 * handler queues its request too, so Pump is the one place where handlers run. Callers may hold
 * pointers to requests already destroyed, so an address is looked up in mRequests before it is
 * used.
 */
#include "engine/assets/AssetBundleManager.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <sstream>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/assets/PrefabAsset.h"
#include "engine/assets/Sprite.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/prefab/PrefabBuilder.h"
#include "engine/ui/prefab/SpriteAtlasFile.h"

namespace merrowin::engine {
namespace {

// Asset paths are relative and plain: no way out of the asset root.
bool IsPlainAssetPath(std::string_view path) {
    // The system takes a path as a C string and would cut it at an embedded NUL, so such a path is
    // refused.
    if (path.empty() || path.front() == '/' || path.find('\\') != std::string_view::npos ||
        path.find('\0') != std::string_view::npos)
        return false;
    size_t start = 0;
    // A doubled or trailing slash leaves an empty segment: for "a/" the second turn starts at 2,
    // the length, where substr still gives "" instead of throwing.
    while (true) {
        const size_t end = path.find('/', start);
        const std::string_view segment = path.substr(start, end == std::string_view::npos ? end : end - start);
        if (segment.empty() || segment == "." || segment == "..") return false;
        if (end == std::string_view::npos) return true;
        start = end + 1;
    }
}

// Without an engine the result is -1, below frame counts from 0 up, so a request made then is due
// at the first Pump.
int FrameOf(const Engine* engine) { return engine ? engine->GetTime().FrameCount() : -1; }

} // namespace

void AssetRequest::AddCompletedHandler(Handler handler) {
    if (!handler) return;
    mHandlers.push_back(std::move(handler));
    mManager.Schedule(*this);
}

void AssetRequest::SetCompletedHandler(Handler handler) {
    mHandlers.clear();
    AddCompletedHandler(std::move(handler));
}

AssetBundleManager::AssetBundleManager()
    : mPump(EnginePhase::Scheduler, [this](Engine& engine) { Pump(engine); }, [this] { DropWaitingHandlers(); }) {}

AssetBundleManager::~AssetBundleManager() = default;

AssetBundleManager& AssetBundleManager::Instance() {
    static AssetBundleManager instance;
    return instance;
}

void AssetBundleManager::SetAssetRoot(std::filesystem::path root) {
    mAssetRoot = std::move(root);
    // Both caches are keyed by the path under the root and would go on answering with the old
    // tree's contents. Registered assets stay.
    mFiles.clear();
    mAtlases.clear();
}

void AssetBundleManager::SetDataFolder(std::filesystem::path folder) { mDataFolder = std::move(folder); }

AssetRequest* AssetBundleManager::Initialize() {
    std::error_code ec;
    if (mAssetRoot.empty() || !std::filesystem::is_directory(mAssetRoot, ec))
        Log::Warning("asset root '" + mAssetRoot.string() + "' is not a folder: assets will load as missing");
    mInitialized = true;
    if (!mInitRequest) {
        // Kept outside mRequests, so it is not counted as live and Release leaves it alone. Serial
        // 0 is its own, as mNextSerial starts at 1.
        mInitRequest.reset(new AssetRequest(*this, "", AssetType::Any(), -1, 0));
        mInitRequest->mDone = true;
    }
    return mInitRequest.get();
}

AssetRequest* AssetBundleManager::NewRequest(std::string_view assetPath, AssetType type) {
    auto request = std::unique_ptr<AssetRequest>(
        new AssetRequest(*this, std::string(assetPath), type, FrameOf(Engine::TryCurrent()), mNextSerial++));
    AssetRequest* raw = request.get();
    mRequests.emplace(raw, std::move(request));
    return raw;
}

AssetRequest* AssetBundleManager::LoadAsset(std::string_view assetPath, AssetType type) {
    AssetRequest* request = NewRequest(assetPath, type);
    Load(*request);
    return request;
}

AssetRequest* AssetBundleManager::LoadAssetAsync(std::string_view assetPath, AssetType type) {
    AssetRequest* request = NewRequest(assetPath, type);
    Schedule(*request);
    return request;
}

void AssetBundleManager::Retain(AssetRequest* request) {
    if (!request || !mRequests.contains(request)) {
        Log::Warning("retain of an asset request that is not live");
        return;
    }
    ++request->mRefCount;
}

void AssetBundleManager::Release(AssetRequest* request) {
    if (!request || !mRequests.contains(request)) {
        if (request != mInitRequest.get()) Log::Warning("release of an asset request that is not live");
        return;
    }
    // A handler may release the request it was called with. The count then goes from 1 to 0, but
    // Pump is still using the request, so it stays until the other handlers have run and Pump
    // destroys it.
    if (--request->mRefCount > 0 || request->mDispatching) return;
    Destroy(request);
}

void AssetBundleManager::Destroy(AssetRequest* request) {
    // The queue holds plain pointers, so the entry has to go along with the request.
    std::erase(mScheduled, request);
    mRequests.erase(request);
}

bool AssetBundleManager::Exists(std::string_view assetPath) const {
    if (!IsPlainAssetPath(assetPath)) return false;
    if (mRegistered.contains(assetPath)) return true;
    if (Engine* engine = Engine::TryCurrent(); engine && engine->GetPrefabs().Has(assetPath)) return true;
    std::error_code ec;
    return std::filesystem::is_regular_file(FileOf(assetPath), ec);
}

void AssetBundleManager::Register(std::string assetPath, std::shared_ptr<Asset> asset) {
    // Registering nothing takes a registration back, so the path resolves as if it never had one.
    if (!asset) {
        mRegistered.erase(assetPath);
        return;
    }
    mRegistered.insert_or_assign(std::move(assetPath), std::move(asset));
}

namespace {

bool IsAudioPath(std::string_view assetPath) {
    const auto dot = assetPath.rfind('.');
    if (dot == std::string_view::npos) return false;
    std::string extension(assetPath.substr(dot));
    for (char& c : extension)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return extension == ".wav" || extension == ".mp3" || extension == ".ogg";
}

} // namespace

std::filesystem::path AssetBundleManager::FileOf(std::string_view assetPath) const {
    return mAssetRoot / std::filesystem::path(assetPath);
}

// The first match wins, so a registered asset hides a prefab or file at the same path. A null
// result comes with the reason in `error`, which a successful lookup leaves untouched.
std::shared_ptr<Asset> AssetBundleManager::Find(const std::string& assetPath, std::string& error) {
    if (!IsPlainAssetPath(assetPath)) {
        error = "not an asset path: '" + assetPath + "'";
        return nullptr;
    }
    if (const auto it = mRegistered.find(assetPath); it != mRegistered.end()) return it->second;
    Engine* engine = Engine::TryCurrent();
    std::error_code missing;
    if (engine && assetPath.ends_with(PREFAB_EXTENSION) && !engine->GetPrefabs().Has(assetPath) &&
        std::filesystem::is_regular_file(FileOf(assetPath), missing)) {
        // A prefab source of the asset tree: its template is built once per engine, like the coded ones.
        engine->GetPrefabs().Register(assetPath, [file = FileOf(assetPath), assetPath](GameObject& root) {
            // Runs when the registry builds the template, which is why the file and path are
            // captured by value.
            std::ifstream in(file, std::ios::binary);
            std::ostringstream text;
            text << in.rdbuf();
            if (!in) throw std::runtime_error("cannot read " + file.string());
            prefab::BuildFromText(text.str(), assetPath, root, prefab::AssetTreeSprites());
        });
    }
    if (engine && engine->GetPrefabs().Has(assetPath)) {
        try {
            // Each load gets a new wrapper around the registry's template. If the registry gives
            // null, the lookup goes on to the files.
            if (const GameObject* prefab = engine->GetPrefabs().Load(assetPath))
                return std::make_shared<PrefabAsset>(*prefab);
        } catch (const std::exception& e) {
            error = "prefab " + assetPath + " failed to build: " + e.what();
            Log::Error(error);
            return nullptr;
        }
    }
    if (const auto it = mFiles.find(assetPath); it != mFiles.end()) {
        // Callers that hold the text share one copy. Once the last of them lets go, the lock fails
        // and the file is read again.
        if (auto asset = it->second.lock()) return asset;
    }
    if (const auto it = mAtlases.find(assetPath); it != mAtlases.end()) return it->second;
    std::error_code ec;
    if (IsAudioPath(assetPath)) {
        // The mixer reads the file itself.
        if (!std::filesystem::is_regular_file(FileOf(assetPath), ec)) {
            error = "no asset at " + assetPath;
            return nullptr;
        }
        return std::make_shared<AudioClipAsset>(AudioClip{FileOf(assetPath)});
    }
    std::ifstream in;
    // On Linux a stream can open a folder without failing, so the kind of file is tested first.
    if (std::filesystem::is_regular_file(FileOf(assetPath), ec)) in.open(FileOf(assetPath), std::ios::binary);
    if (!in.is_open()) {
        error = "no asset at " + assetPath;
        return nullptr;
    }
    std::ostringstream contents;
    // An empty file sets the fail state of `contents`, not of `in`, so it passes the test below
    // and loads as an empty text.
    contents << in.rdbuf();
    if (in.bad()) {
        error = "cannot read " + FileOf(assetPath).string();
        return nullptr;
    }
    if (assetPath.ends_with(ATLAS_EXTENSION)) {
        // Sprites are borrowed from their atlas for the run, so an atlas read stays.
        try {
            auto atlas = atlas::LoadAtlas(contents.str(), assetPath, FileOf(assetPath).parent_path());
            mAtlases.insert_or_assign(assetPath, atlas);
            return atlas;
        } catch (const atlas::AtlasFileError& e) {
            error = e.what();
            Log::Error(error);
            return nullptr;
        }
    }
    auto asset = std::make_shared<TextAsset>(std::move(contents).str());
    mFiles.insert_or_assign(assetPath, asset);
    return asset;
}

void AssetBundleManager::Load(AssetRequest& request) {
    std::string error;
    std::shared_ptr<Asset> asset = Find(request.mPath, error);
    if (asset && !request.mType.Matches(*asset)) {
        error = request.mPath + " is not of the type asked for";
        asset = nullptr;
    }
    request.mAsset = std::move(asset);
    request.mError = std::move(error);
    // Set on failure as well: done only means that the load was tried, and GetAsset tells the
    // outcome.
    request.mDone = true;
}

void AssetBundleManager::Schedule(AssetRequest& request) {
    if (std::find(mScheduled.begin(), mScheduled.end(), &request) == mScheduled.end())
        mScheduled.push_back(&request);
    mPump.Ensure();
}

// Handlers waiting when their engine goes belong to its scene; they must not run in the next one.
void AssetBundleManager::DropWaitingHandlers() {
    for (AssetRequest* request : mScheduled) {
        request->mHandlers.clear();
        // Frame numbers of two engines do not compare. A request from frame 500 would otherwise
        // wait until the next engine had passed 500; with -1 it is due at that engine's first pass
        // and still loads.
        request->mFrame = -1;
    }
}

void AssetBundleManager::Pump(Engine& engine) {
    const int frame = FrameOf(&engine);
    std::vector<std::pair<AssetRequest*, uint64_t>> due;
    // Due requests leave the queue before a handler runs, because handlers may add to mScheduled
    // or erase from it. A request made in frame 7 stays queued during that frame's pass and is
    // taken in frame 8.
    std::erase_if(mScheduled, [&](AssetRequest* request) {
        if (request->mFrame >= frame) return false;
        // The serial is copied now because the request may be gone by its turn. A new request
        // could then sit at the same address, and only the serial would differ.
        due.emplace_back(request, request->mSerial);
        return true;
    });
    for (const auto& [request, serial] : due) {
        // Released by an earlier handler of this pass?
        if (!mRequests.contains(request) || request->mSerial != serial) continue;
        if (!request->mDone) Load(*request);
        // A handler added from here on lands in the emptied list and waits for a later Pump, so
        // the vector being walked does not change.
        std::vector<AssetRequest::Handler> handlers = std::move(request->mHandlers);
        request->mHandlers.clear();
        request->mDispatching = true;
        for (auto& handler : handlers) {
            // A std::exception ends here, so the remaining handlers still run and mDispatching is
            // reset.
            try {
                handler(*request);
            } catch (const std::exception& e) {
                Log::Error("asset handler for " + request->mPath + " failed: " + e.what());
            }
        }
        request->mDispatching = false;
        if (request->mRefCount <= 0) Destroy(request);
    }
}

std::filesystem::path AssetBundleManager::GetUpdateFolder() const {
    return mDataFolder / "AssetBundles" / std::string(GetPlatformName());
}

std::filesystem::path AssetBundleManager::GetBuiltinFolder() const {
    return mAssetRoot / "AssetBundles" / std::string(GetPlatformName());
}

std::filesystem::path AssetBundleManager::GetDataFolderOf(std::string_view fileName) const {
    std::error_code ec;
    // With no data folder the update path would be relative and looked up in the working
    // directory.
    if (!mDataFolder.empty() && std::filesystem::is_regular_file(GetUpdateFolder() / std::string(fileName), ec))
        return GetUpdateFolder();
    return GetBuiltinFolder();
}

} // namespace merrowin::engine
