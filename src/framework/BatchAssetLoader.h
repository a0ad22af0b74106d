#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Asset.h"

namespace merrowin {

// Loads a list of paths asynchronously and reports progress, each asset and the end of the batch.
// Setters may follow LoadAsync (completions always come on a later frame); the loader object may go
// away before then, its batch goes on.
class BatchAssetLoader {
public:
    using ProgressCallback = std::function<void(float)>;
    using AssetCallback = std::function<void(const std::string& path, const std::shared_ptr<engine::Asset>& asset)>;

    BatchAssetLoader();

    // An empty list starts nothing and no callback ever runs.
    BatchAssetLoader& LoadAsync(const std::vector<std::string>& assetPathList);
    BatchAssetLoader& SetOnProgress(ProgressCallback progressCallback);
    BatchAssetLoader& SetAssetLoadComplete(AssetCallback assetLoadComplete);
    BatchAssetLoader& SetOnComplete(std::function<void()> onLoadCompleted);

private:
    struct Callbacks {
        ProgressCallback onProgress;
        AssetCallback onAssetLoadComplete;
        std::function<void()> onLoadCompleted;
    };
    std::shared_ptr<Callbacks> mCallbacks;
};

} // namespace merrowin
