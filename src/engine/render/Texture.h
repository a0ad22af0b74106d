#pragma once

#include "engine/assets/Asset.h"

#include <memory>
#include <string>
#include <string_view>

namespace merrowin::engine {

// An image addressed by its asset path. The scene only records which texture goes where; a drawing
// backend finds the pixels by the path.
class Texture final : public Asset {
public:
    explicit Texture(std::string path) : mPath(std::move(path)) {}

    const std::string& Path() const { return mPath; }

    // The texture at an asset path, when the asset layer has something there (a file of the asset
    // tree or a registered asset); null otherwise.
    static std::shared_ptr<const Texture> Load(std::string_view assetPath);

private:
    std::string mPath;
};

} // namespace merrowin::engine
