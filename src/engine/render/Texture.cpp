/*
 * Checks that an asset exists at the path and wraps the path, without reading pixels here.
 */
#include "engine/render/Texture.h"

#include "engine/assets/AssetBundleManager.h"

namespace merrowin::engine {

std::shared_ptr<const Texture> Texture::Load(std::string_view assetPath) {
    if (!AssetBundleManager::Instance().Exists(assetPath)) return nullptr;
    return std::make_shared<Texture>(std::string(assetPath));
}

} // namespace merrowin::engine
