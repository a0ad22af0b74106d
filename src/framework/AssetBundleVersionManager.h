#pragma once

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "engine/Iterator.h"
#include "engine/Log.h"
#include "engine/assets/AssetBundleManager.h"
#include "engine/assets/WebRequest.h"
#include "framework/BundleFamily.h"
#include "framework/DownloadFileManager.h"
#include "framework/DownloadPkgInfo.h"

namespace merrowin {

// The over-the-air update of the asset bundles: local version and bundle-family lists, the version
// check and the download of a package of bundle files into the update folder. Dormant: the server
// version is simulated as the local one and nothing in the game starts a download.
//
// Only plain file names are downloaded, each into the update folder, and only files whose hash
// matches their entry in the update list are kept.
class AssetBundleVersionManager {
public:
    static constexpr const char* OTA_INPACKAGE_LIST = "inpackageversion.json";
    static constexpr const char* OTA_VERSION_LIST = "otaversion.json";
    static constexpr const char* VERSION = "versions.txt";
    static constexpr const char* DEFAULT_DOWNLOAD_URL = "http://127.0.0.1:8080/bundles/";

    AssetBundleVersionManager(engine::AssetBundleManager& bundles, DownloadFileManager& downloads,
                              engine::WebClient& web);
    static AssetBundleVersionManager& Instance();

    // Reads the three files, one after the other.
    engine::Iterator Init();
    engine::Iterator LoadLocalVersion();
    engine::Iterator LoadLocalBundleFamilyOtaVersion();
    engine::Iterator LoadBundleFamilyInPackageVersion();

    // Reads a JSON file, or an address ("://"), into a T; the default when it is absent or cannot
    // be fetched (the latter logged). Text that is not a T ends the iterator with the parser's error.
    template <class T>
    engine::Iterator LoadTextAssetObject(std::string path, std::function<void(T)> loadCallBack,
                                         std::function<T()> defaultCreator);
    engine::Iterator DownloadText(std::string url, std::function<void(const std::string&)> downloadCompleted,
                                  std::function<void()> downloadFail);

    void SimServerVersion() { serverVersion = localVersion; }
    bool CheckNeedUpdate() const { return localVersion != serverVersion; }
    void DownloadOtaVersionList(const std::function<void()>& downloadSucceed, const std::function<void()>& downloadFailed);
    void SaveVersions(const std::vector<BundleFamily>& otaBundleList);
    // Asset name to bundle name over the update list; a later family wins.
    std::map<std::string, std::string> RetrieveAsset2BundleList() const;
    std::string GetDownloadURL(const std::string& filename) const;
    // Queues every file of the package; refuses (logs and skips) a name that is not a plain file
    // name or has no entry in the update list.
    void DownLoad();
    void RetryDownloadWhenFailed();
    DownloadPkgInfo& DownloadPkg() { return downloadPkg; }

    std::function<void()> onDownloadCompleted;
    std::function<void()> onDownloadFail;
    std::function<void(float)> onDownloadProgress;
    std::string downloadURL = DEFAULT_DOWNLOAD_URL;
    std::vector<BundleFamily> bundleFamiliesInPackage;
    std::vector<BundleFamily> bundleFamiliesOta;
    std::string localVersion;
    std::string serverVersion;
    DownloadPkgInfo downloadPkg;

private:
    static bool IsAddress(const std::string& path) {
        return path.find("://") != std::string::npos || path.find(":///") != std::string::npos;
    }
    std::string FileOf(const std::string& fileName) const;

    engine::AssetBundleManager& mBundles;
    DownloadFileManager& mDownloads;
    engine::WebClient& mWeb;
};

template <class T>
engine::Iterator AssetBundleVersionManager::LoadTextAssetObject(std::string path, std::function<void(T)> loadCallBack,
                                                               std::function<T()> defaultCreator) {
    std::string text;
    if (IsAddress(path)) {
        std::unique_ptr<engine::WebRequest> request = mWeb.Get(path, DownloadFileManager::REQUEST_TIMEOUT_SECONDS);
        engine::WebRequest* pending = request.get();
        co_yield engine::Wait::Until([pending] { return pending->IsDone(); });
        if (request->Result() != engine::WebResult::Success) {
            if (loadCallBack) loadCallBack(defaultCreator());
            engine::Log::Error("read asset fail : " + path);
            co_return;
        }
        text = request->Text();
    } else {
        std::ifstream in(path, std::ios::binary);
        if (!in) {
            if (loadCallBack) loadCallBack(defaultCreator());
            co_return;
        }
        std::ostringstream contents;
        contents << in.rdbuf();
        text = std::move(contents).str();
    }
    T value = nlohmann::json::parse(text).get<T>();
    if (loadCallBack) loadCallBack(std::move(value));
}

} // namespace merrowin
