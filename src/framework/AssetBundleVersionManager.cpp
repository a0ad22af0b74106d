/*
 * Reads the local version and two bundle-family lists into fields, then turns the names of a
 * download package into tasks for the download manager. The three loaders share
 * LoadTextAssetObject and differ only in file, target field and default. DownLoad looks up hashes
 * in the update list, so that list has to be loaded first, by Init or by its own loader. Set the
 * failure and progress handlers before DownLoad too, since it copies them.
 */
#include "framework/AssetBundleVersionManager.h"

namespace merrowin {

// Keeps references only: the three services stay owned elsewhere and must outlive this object.
AssetBundleVersionManager::AssetBundleVersionManager(engine::AssetBundleManager& bundles,
                                                     DownloadFileManager& downloads, engine::WebClient& web)
    : mBundles(bundles), mDownloads(downloads), mWeb(web) {}

AssetBundleVersionManager& AssetBundleVersionManager::Instance() {
    static AssetBundleVersionManager instance(engine::AssetBundleManager::Instance(), DownloadFileManager::Instance(),
                                              engine::WebClient::Default());
    return instance;
}

// The folder is asked for per file name, so the three files need not lie in the same place.
std::string AssetBundleVersionManager::FileOf(const std::string& fileName) const {
    return (mBundles.GetDataFolderOf(fileName) / fileName).string();
}

engine::Iterator AssetBundleVersionManager::Init() {
    co_yield LoadLocalVersion();
    co_yield LoadLocalBundleFamilyOtaVersion();
    co_yield LoadBundleFamilyInPackageVersion();
}

engine::Iterator AssetBundleVersionManager::LoadLocalVersion() {
    // The file is parsed as JSON despite its name, so the version must stand in quotes: "1.2"
    // loads, while a bare 1.2 is a number and ends the iterator with a type error. An absent file
    // gives version 1.
    return LoadTextAssetObject<std::string>(
        FileOf(VERSION), [this](std::string version) { localVersion = std::move(version); },
        [] { return std::string("1"); });
}

engine::Iterator AssetBundleVersionManager::LoadLocalBundleFamilyOtaVersion() {
    // The loaded list replaces the old one whole. When the file is absent the list becomes empty,
    // and DownLoad then refuses every name.
    return LoadTextAssetObject<std::vector<BundleFamily>>(
        FileOf(OTA_VERSION_LIST), [this](std::vector<BundleFamily> list) { bundleFamiliesOta = std::move(list); },
        [] { return std::vector<BundleFamily>(); });
}

engine::Iterator AssetBundleVersionManager::LoadBundleFamilyInPackageVersion() {
    return LoadTextAssetObject<std::vector<BundleFamily>>(
        FileOf(OTA_INPACKAGE_LIST),
        [this](std::vector<BundleFamily> list) { bundleFamiliesInPackage = std::move(list); },
        [] { return std::vector<BundleFamily>(); });
}

// The parameters are taken by value because the coroutine goes on after the caller's statement has
// ended; references could dangle by then.
engine::Iterator AssetBundleVersionManager::DownloadText(std::string url,
                                                         std::function<void(const std::string&)> downloadCompleted,
                                                         std::function<void()> downloadFail) {
    std::unique_ptr<engine::WebRequest> request = mWeb.Get(url, DownloadFileManager::REQUEST_TIMEOUT_SECONDS);
    // The wait condition holds a plain pointer, valid because the request itself lives in the
    // coroutine's frame until the end.
    engine::WebRequest* pending = request.get();
    co_yield engine::Wait::Until([pending] { return pending->IsDone(); });
    if (request->Result() != engine::WebResult::Success) {
        if (downloadFail) downloadFail();
    } else if (downloadCompleted) {
        downloadCompleted(request->Text());
    }
}

// Fetching and saving the server's lists is not part of this build.
void AssetBundleVersionManager::DownloadOtaVersionList(const std::function<void()>&, const std::function<void()>&) {}

void AssetBundleVersionManager::SaveVersions(const std::vector<BundleFamily>&) {}

std::map<std::string, std::string> AssetBundleVersionManager::RetrieveAsset2BundleList() const {
    std::map<std::string, std::string> bundleOf;
    for (const auto& family : bundleFamiliesOta)
        for (const auto& asset : family.assets) bundleOf[asset] = family.bundleName;
    return bundleOf;
}

std::string AssetBundleVersionManager::GetDownloadURL(const std::string& filename) const {
    std::string url = downloadURL;
    // The base may be given with or without its final slash: "b" and "b/" both lead to
    // "b/<platform>/<filename>". An empty base gets no slash, which leaves
    // "<platform>/<filename>".
    if (!url.empty() && url.back() != '/') url += '/';
    return url + std::string(engine::AssetBundleManager::GetPlatformName()) + "/" + filename;
}

void AssetBundleVersionManager::DownLoad() {
    mDownloads.Reset();
    const std::filesystem::path folder = mBundles.GetUpdateFolder();
    // A refusal skips just that name, so the rest of the package is still queued.
    for (const std::string& name : downloadPkg.assetsList) {
        if (mBundles.GetDataFolder().empty()) {
            engine::Log::Error("download refused: no data folder to hold bundle \"" + name + "\"");
            continue;
        }
        // Checked before the name is joined to the folder and the address: a name such as "../x"
        // would point outside the update folder.
        if (!IsPlainBundleFileName(name)) {
            engine::Log::Error("download refused: \"" + name + "\" is not a plain bundle file name");
            continue;
        }
        // With several entries of one name the first decides. An entry with an empty hash counts
        // as missing, as the task would have nothing to compare the file with.
        const auto entry = std::find_if(bundleFamiliesOta.begin(), bundleFamiliesOta.end(),
                                        [&](const BundleFamily& family) { return family.bundleName == name; });
        if (entry == bundleFamiliesOta.end() || entry->hashValue.empty()) {
            engine::Log::Error("download refused: bundle \"" + name + "\" has no hash in the update list");
            continue;
        }
        auto task = std::make_shared<DownLoadFileTask>();
        task->url = GetDownloadURL(name);
        task->targetPath = (folder / name).string();
        task->expectedHash = entry->hashValue;
        mDownloads.AddTask(std::move(task));
    }
    // Reads onDownloadCompleted when the downloads finish, so a handler assigned later still
    // counts. The other two are copied here, and a later change to them takes effect only with the
    // next DownLoad.
    mDownloads.onDownloadCompleted = [this] {
        if (onDownloadCompleted) onDownloadCompleted();
    };
    mDownloads.onDownloadFail = onDownloadFail;
    mDownloads.onDownloadProgress = onDownloadProgress;
}

void AssetBundleVersionManager::RetryDownloadWhenFailed() { mDownloads.RetryWhenFailed(); }

} // namespace merrowin
