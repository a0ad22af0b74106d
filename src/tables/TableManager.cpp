/*
 * Owns the one loaded Table and replaces it as a whole. The bundle and editor paths both end in
 * InitTableByStream, which parses first and installs afterwards. Each install or unload raises the
 * load generation, by which TableHelper notices that its kept rows are out of date.
 */
#include "tables/TableManager.h"

#include "engine/Log.h"
#include "engine/assets/Asset.h"
#include "framework/AssetLoader.h"

#include <fstream>
#include <iterator>
#include <stdexcept>

namespace merrowin {

std::unique_ptr<Table> TableManager::mTableInstance;
std::uint64_t TableManager::mLoadGeneration = 0;

void TableManager::LoadTableFromBundle(std::string_view tablePath, std::function<void()> tableLoaded,
                                       LoadFailed loadFailed) {
    AssetLoader::LoadAssetAsync<engine::TextAsset>(
        tablePath, [path = std::string(tablePath), tableLoaded = std::move(tableLoaded),
                    loadFailed = std::move(loadFailed)](engine::TextAsset* asset) {
            std::string error;
            if (asset == nullptr) {
                error = "no table file at " + path;
            } else {
                try {
                    InitTableByStream(asset->Bytes());
                } catch (const TableFormatError& failure) {
                    error = "the table file " + path + " is malformed: " + failure.what();
                }
            }
            // The callbacks run outside the try block, so an exception thrown by tableLoaded is
            // not mistaken for a malformed file.
            if (error.empty()) {
                if (tableLoaded) tableLoaded();
                return;
            }
            engine::Log::Error(error);
            if (loadFailed) loadFailed(error);
        });
}

// Parses into a fresh table, so a failure leaves the previous one and its generation untouched.
void TableManager::InitTableByStream(std::span<const std::uint8_t> bytes) {
    auto table = std::make_unique<Table>();
    TableReader reader(bytes);
    table->Deserialize(reader);
    mTableInstance = std::move(table);
    ++mLoadGeneration;
}

void TableManager::LoadTableInEditor(const std::filesystem::path& tablePath) {
    // Unlike the bundle path, failures reach the caller as exceptions.
    InitTableByStream(ReadTableFile(tablePath));
}

void TableManager::Unload() {
    mTableInstance.reset();
    ++mLoadGeneration;
}

std::vector<std::uint8_t> ReadTableFile(const std::filesystem::path& path) {
    // Binary mode keeps Windows from translating line-end bytes.
    std::ifstream file(path, std::ios::binary);
    if (!file) throw std::runtime_error("cannot open the table file " + path.string());
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    if (file.bad()) throw std::runtime_error("cannot read the table file " + path.string());
    return bytes;
}

} // namespace merrowin
