/*
 * A process-wide map from path to shared asset, filled by Push and read by the typed Get through
 * Find.
 */
#include "framework/ResPool.h"

namespace merrowin {

std::map<std::string, std::shared_ptr<engine::Asset>, std::less<>>& ResPool::Dict() {
    static std::map<std::string, std::shared_ptr<engine::Asset>, std::less<>> mResDict;
    return mResDict;
}

void ResPool::Push(std::string_view assetPath, std::shared_ptr<engine::Asset> asset) {
    // A repeated path replaces its earlier asset, so a raw pointer from Get dangles unless another
    // owner keeps that asset.
    Dict().insert_or_assign(std::string(assetPath), std::move(asset));
}

engine::Asset* ResPool::Find(std::string_view assetPath) {
    const auto it = Dict().find(assetPath);
    return it == Dict().end() ? nullptr : it->second.get();
}

void ResPool::LoadAsync(const std::function<void()>& onCompleted) {
    if (onCompleted) onCompleted();
}

void ResPool::OnOneAssetLoadComplete(std::string_view assetPath, std::shared_ptr<engine::Asset> obj) {
    Push(assetPath, std::move(obj));
}

} // namespace merrowin
