#pragma once

#include <algorithm>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

namespace merrowin {

// One asset bundle of a bundle-family list ("inpackageversion.json", "otaversion.json").
struct BundleFamily {
    std::string bundleName;
    std::string hashValue; // SHA-256 of the bundle file, in hex
    std::vector<std::string> assets;

    bool Contains(const std::string& assetName) const {
        return std::find(assets.begin(), assets.end(), assetName) != assets.end();
    }
    bool operator==(const BundleFamily&) const = default;
};

// The keys "bundleName", "hashValue" and "assets"; absent keys keep their defaults.
void from_json(const nlohmann::json& json, BundleFamily& family);
void to_json(nlohmann::json& json, const BundleFamily& family);

// The files the download layer may write: a plain file name, nothing that leads to another folder.
bool IsPlainBundleFileName(const std::string& name);

// The SHA-256 of a file's contents in lower-case hex; "" when the file cannot be read.
std::string FileSha256(const std::string& path);

} // namespace merrowin
