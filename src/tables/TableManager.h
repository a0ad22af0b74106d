#pragma once

#include "tables/Table.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace merrowin {

// The loaded configuration tables for the rest of the run, and one typed lookup per table. Every
// lookup returns null before a load has succeeded.
//
// A load is all or nothing: the file is read into a fresh Table, which replaces the current one only
// when the whole file read cleanly. A failed load throws and leaves the previous tables (or none) in
// force.
class TableManager {
public:
    using LoadFailed = std::function<void(const std::string& error)>;

    // Loads the table file at an asset path (the game's is "Assets/Game/GameRes/Texts/TableBytes/
    // MerrowinTable.bytes") through the asset loader and returns at once. On a later frame, when the
    // file has arrived and read cleanly, `tableLoaded` runs (when set). A missing file or a malformed
    // one is logged and handed to `loadFailed` (when set) instead, and the tables in force stay.
    static void LoadTableFromBundle(std::string_view tablePath, std::function<void()> tableLoaded,
                                    LoadFailed loadFailed = nullptr);
    // Reads a whole table file held in memory. Throws TableFormatError.
    static void InitTableByStream(std::span<const std::uint8_t> bytes);
    // Reads the table file at `tablePath` (tools and tests). Throws std::runtime_error when the file
    // cannot be read, TableFormatError when it is malformed.
    static void LoadTableInEditor(const std::filesystem::path& tablePath);
    // Back to the state before any load.
    static void Unload();

    // The loaded container, or null.
    static const Table* GetTableInstance() { return mTableInstance.get(); }
    // Changes with every load and unload, so what is derived from the rows can be cached.
    static std::uint64_t GetLoadGeneration() { return mLoadGeneration; }

#define MERROWIN_KEYED_TABLE(Name, X, Key)                                                                   \
    static const Tab_##X* Get##X##ByID(TableIndex<Tab_##X>::KeyArg key) {                                    \
        return mTableInstance ? mTableInstance->Get##X##ByID(key) : nullptr;                                 \
    }                                                                                                        \
    static const TableIndex<Tab_##X>* Get##X() {                                                             \
        return mTableInstance ? &mTableInstance->Get##X() : nullptr;                                         \
    }
    // Row 0 of a global-configuration table; null before a load, std::out_of_range when it has no row.
#define MERROWIN_LIST_TABLE(Name, X)                                                                         \
    static const Tab_##X* GetKeyValue##X() {                                                                 \
        return mTableInstance ? &mTableInstance->GetKeyValue##X() : nullptr;                                 \
    }
#include "tables/TableSchema.def"

private:
    // Defined in one file: an inline definition would make every includer compile Table's destructor.
    static std::unique_ptr<Table> mTableInstance;
    static std::uint64_t mLoadGeneration;
};

// The bytes of a file; throws std::runtime_error naming the file when it cannot be read.
std::vector<std::uint8_t> ReadTableFile(const std::filesystem::path& path);

} // namespace merrowin
