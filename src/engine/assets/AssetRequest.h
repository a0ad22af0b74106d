#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Asset.h"

namespace merrowin::engine {

class AssetBundleManager;

// One load of one asset, handed out by AssetBundleManager and reference-counted through it
// (Retain/Release). The pointer stays valid until the last Release.
class AssetRequest {
public:
    using Handler = std::function<void(AssetRequest&)>;

    const std::string& Path() const { return mPath; }
    bool IsDone() const { return mDone; }
    // The loaded asset; null while loading, when nothing is at the path or it is of another type.
    Asset* GetAsset() const { return mAsset.get(); }
    template <class T>
    T* GetAsset() const {
        return dynamic_cast<T*>(mAsset.get());
    }
    // Shares the asset, so it stays usable after the request is released.
    std::shared_ptr<Asset> ShareAsset() const { return mAsset; }
    // Why the asset is null once done ("" when it is not).
    const std::string& Error() const { return mError; }
    int RefCount() const { return mRefCount; }

    // Completion handlers run once, on a frame after the one in which the request was made, even
    // when the load itself finished at once. Add appends to the handlers not run yet; Set replaces them.
    void AddCompletedHandler(Handler handler);
    void SetCompletedHandler(Handler handler);

private:
    friend class AssetBundleManager;
    AssetRequest(AssetBundleManager& manager, std::string path, AssetType type, int frame, uint64_t serial)
        : mManager(manager), mPath(std::move(path)), mType(type), mFrame(frame), mSerial(serial) {}

    AssetBundleManager& mManager;
    std::string mPath;
    AssetType mType;
    int mFrame; // the engine frame it was made in
    uint64_t mSerial; // tells a request from a later one at the same address
    bool mDone = false;
    std::shared_ptr<Asset> mAsset;
    std::string mError;
    std::vector<Handler> mHandlers;
    int mRefCount = 1;
    bool mDispatching = false;
};

} // namespace merrowin::engine
