#pragma once

#include "engine/assets/Asset.h"

#include <string>
#include <vector>

namespace merrowin {

// A text font of the game: the face texts are drawn with, and the fonts asked in order for the
// characters it lacks. The window backend picks the face file itself; the asset names it.
class FontAsset final : public engine::Asset {
public:
    explicit FontAsset(std::string name) : mName(std::move(name)) {}
    const std::string& Name() const { return mName; }

    // Borrowed: fonts are registered assets that live for the run.
    std::vector<const FontAsset*> fallbackFontAssetTable;

private:
    std::string mName;
};

} // namespace merrowin
