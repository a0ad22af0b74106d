/*
 * Starts one request per path and gives each a completion handler that holds the batch's counters
 * and the loader's Callbacks object by shared pointer. The setters change that same object, so a
 * setter called after LoadAsync still reaches handlers already in place. Every LoadAsync call
 * counts for itself, but all batches of one loader report to the same callbacks.
 */
#include "framework/BatchAssetLoader.h"

#include "engine/assets/AssetBundleManager.h"

namespace merrowin {

BatchAssetLoader::BatchAssetLoader() : mCallbacks(std::make_shared<Callbacks>()) {}

BatchAssetLoader& BatchAssetLoader::LoadAsync(const std::vector<std::string>& assetPathList) {
    struct Counters {
        int loadedCount = 0;
        int loadTaskCount = 0;
    };
    auto counters = std::make_shared<Counters>(Counters{0, static_cast<int>(assetPathList.size())});
    auto& manager = engine::AssetBundleManager::Instance();
    for (const std::string& path : assetPathList) {
        engine::AssetRequest* request = manager.LoadAssetAsync(path, engine::AssetType::Any());
        // Replaces any handler on the request, where AssetLoader adds to them.
        request->SetCompletedHandler([callbacks = mCallbacks, counters, path](engine::AssetRequest& done) {
            // Counts before reporting, so with four paths progress runs 0.25, 0.5, 0.75, 1.
            ++counters->loadedCount;
            if (callbacks->onProgress)
                callbacks->onProgress(static_cast<float>(counters->loadedCount) /
                                      static_cast<float>(counters->loadTaskCount));
            if (callbacks->onAssetLoadComplete) callbacks->onAssetLoadComplete(path, done.ShareAsset());
            // Tested last, so the end of the batch is reported after the final asset has been
            // handed over.
            if (counters->loadedCount == counters->loadTaskCount && callbacks->onLoadCompleted)
                callbacks->onLoadCompleted();
        });
    }
    return *this;
}

BatchAssetLoader& BatchAssetLoader::SetOnProgress(ProgressCallback progressCallback) {
    mCallbacks->onProgress = std::move(progressCallback);
    return *this;
}

BatchAssetLoader& BatchAssetLoader::SetAssetLoadComplete(AssetCallback assetLoadComplete) {
    mCallbacks->onAssetLoadComplete = std::move(assetLoadComplete);
    return *this;
}

BatchAssetLoader& BatchAssetLoader::SetOnComplete(std::function<void()> onLoadCompleted) {
    mCallbacks->onLoadCompleted = std::move(onLoadCompleted);
    return *this;
}

} // namespace merrowin
