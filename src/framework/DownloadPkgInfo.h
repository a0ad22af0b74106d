#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace merrowin {

// The bundle files of one update, with their count and total size.
class DownloadPkgInfo {
public:
    void AddOneAsset(const std::string& asset, int64_t bytes) {
        assetsList.push_back(asset);
        ++fileNums;
        this->bytes += bytes;
    }
    bool IsEmpty() const { return fileNums == 0 && bytes == 0 && assetsList.empty(); }
    const std::vector<std::string>& AssetsList() const { return assetsList; }

    std::vector<std::string> assetsList;
    int32_t fileNums = 0;
    int64_t bytes = 0;
};

} // namespace merrowin
