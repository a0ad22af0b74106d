#pragma once

#include "engine/Component.h"
#include "engine/Iterator.h"
#include "framework/BundleFamily.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace merrowin {

namespace engine {
class WebClient;
} // namespace engine

// The scene-component side of the bundle layer: reads the bundle-family list shipped with the game and
// the one an update left in the data folder. Dormant like the rest of the update path: nothing starts
// it, and the update check and the download of the server's list do nothing.
//
// A list that is absent, cannot be fetched or is not a list of families leaves its list empty (the
// last two logged): a bad file never stops the caller.
class AssetBundleManager final : public engine::Component {
public:
    static constexpr const char* IN_PACKAGE_NAME = "inpackageversion.json";
    static constexpr const char* OTA_PACKAGE_NAME = "otaversion.json";

    std::vector<BundleFamily> bundleFamiliesInPackage;
    std::vector<BundleFamily> bundleFamiliesOta;

    // Where the shipped list lies: a folder, or an address ("://"); empty: the bundle folder shipped
    // with the asset tree.
    std::string streamingAssetsPath;
    // The player's data folder; empty: the asset layer's.
    std::filesystem::path persistentDataPath;
    // Null: the game's web client.
    engine::WebClient* web = nullptr;

    // The shipped list, fetched when its folder is an address.
    engine::Iterator LoadBundleFamilyInPackageVersion();
    // The list of the last update, "<data folder>/ota/otaversion.json", read at once.
    void LoadLocalBundleFamilyOtaVersion();
    void CheckNeedUpdate(float /*timeBreaker*/) {}
    void DownloadOtaFamilyVersion() {}

    std::unique_ptr<engine::Component> Clone() const override {
        return std::make_unique<AssetBundleManager>(*this);
    }
};

} // namespace merrowin
