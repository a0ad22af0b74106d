#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/assets/Asset.h"

namespace merrowin {

// Loaded assets by asset path (the sprite atlases); entries are never removed and may hold null.
class ResPool {
public:
    static void Push(std::string_view assetPath, std::shared_ptr<engine::Asset> asset);
    // The entry as a T; null when there is none or it is not a T.
    template <class T>
    static T* Get(std::string_view assetPath) {
        return dynamic_cast<T*>(Find(assetPath));
    }
    // Loads nothing: calls back at once.
    static void LoadAsync(const std::function<void()>& onCompleted);
    static void OnOneAssetLoadComplete(std::string_view assetPath, std::shared_ptr<engine::Asset> obj);

private:
    static engine::Asset* Find(std::string_view assetPath);
    static std::map<std::string, std::shared_ptr<engine::Asset>, std::less<>>& Dict();
};

} // namespace merrowin
