#include "framework/AssetBundleManager.h"

#include "engine/Log.h"
#include "engine/assets/AssetBundleManager.h"
#include "engine/assets/WebRequest.h"
#include "framework/DownloadFileManager.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

namespace merrowin {
namespace {

bool IsAddress(const std::string& path) {
    return path.find("://") != std::string::npos;
}

// The families in `text`; none, logged with `where`, when it is not a list of them.
std::vector<BundleFamily> ParseFamilies(const std::string& text, const std::string& where) {
    try {
        return nlohmann::json::parse(text).get<std::vector<BundleFamily>>();
    } catch (const nlohmann::json::exception& e) {
        engine::Log::Error("bundle list " + where + " is not a list of bundle families: " + e.what());
        return {};
    }
}

// The families of the list file; none when it is absent.
std::vector<BundleFamily> ReadFamilies(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return {};
    std::ostringstream text;
    text << in.rdbuf();
    return ParseFamilies(std::move(text).str(), file.string());
}

} // namespace

engine::Iterator AssetBundleManager::LoadBundleFamilyInPackageVersion() {
    const std::string folder = streamingAssetsPath.empty()
                                   ? engine::AssetBundleManager::Instance().GetBuiltinFolder().string()
                                   : streamingAssetsPath;
    if (IsAddress(folder)) {
        const std::string url = folder + (folder.ends_with('/') ? "" : "/") + IN_PACKAGE_NAME;
        engine::WebClient& client = web ? *web : engine::WebClient::Default();
        std::unique_ptr<engine::WebRequest> request =
            client.Get(url, DownloadFileManager::REQUEST_TIMEOUT_SECONDS);
        engine::WebRequest* pending = request.get();
        co_yield engine::Wait::Until([pending] { return pending->IsDone(); });
        // An error page is no list: the shipped list stays empty rather than taking its text.
        if (request->Result() != engine::WebResult::Success) {
            bundleFamiliesInPackage.clear();
            engine::Log::Error("read asset fail : " + url);
            co_return;
        }
        bundleFamiliesInPackage = ParseFamilies(request->Text(), url);
        co_return;
    }
    bundleFamiliesInPackage = ReadFamilies(std::filesystem::path(folder) / IN_PACKAGE_NAME);
}

void AssetBundleManager::LoadLocalBundleFamilyOtaVersion() {
    const std::filesystem::path data =
        persistentDataPath.empty() ? engine::AssetBundleManager::Instance().GetDataFolder() : persistentDataPath;
    // Without a data folder there is no update to have left a list.
    bundleFamiliesOta = data.empty() ? std::vector<BundleFamily>{} : ReadFamilies(data / "ota" / OTA_PACKAGE_NAME);
}

} // namespace merrowin
