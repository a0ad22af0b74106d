/*
 * Converts bundle entries to and from JSON, tests bundle file names and hashes file contents for
 * comparison with an entry's hashValue.
 */
#include "framework/BundleFamily.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <openssl/evp.h>

namespace merrowin {

void from_json(const nlohmann::json& json, BundleFamily& family) {
    // The default covers only an absent key; a key holding another JSON type makes value() throw.
    family.bundleName = json.value("bundleName", std::string());
    family.hashValue = json.value("hashValue", std::string());
    family.assets = json.value("assets", std::vector<std::string>());
}

void to_json(nlohmann::json& json, const BundleFamily& family) {
    json = {{"bundleName", family.bundleName}, {"hashValue", family.hashValue}, {"assets", family.assets}};
}

bool IsPlainBundleFileName(const std::string& name) {
    // The length 3 is needed to put the NUL character in the set, as the literal would otherwise
    // end before it.
    return !name.empty() && name != "." && name != ".." && name.find_first_of(std::string("/\\\0", 3)) == std::string::npos;
}

std::string FileSha256(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return "";
    EVP_MD_CTX* context = EVP_MD_CTX_new();
    EVP_DigestInit_ex(context, EVP_sha256(), nullptr);
    // The last, short read fails but still reports its bytes through gcount, so the loop hashes
    // them too.
    char buffer[16384];
    while (in.read(buffer, sizeof buffer) || in.gcount() > 0) EVP_DigestUpdate(context, buffer, static_cast<size_t>(in.gcount()));
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    EVP_DigestFinal_ex(context, digest, &length);
    EVP_MD_CTX_free(context);
    // A read error midway must not pass off the hash of a partial file as the whole file's.
    if (in.bad()) return "";
    static constexpr char HEX[] = "0123456789abcdef";
    std::string hex;
    for (unsigned int n = 0; n < length; ++n) {
        hex.push_back(HEX[digest[n] >> 4]);
        hex.push_back(HEX[digest[n] & 15]);
    }
    return hex;
}

} // namespace merrowin
