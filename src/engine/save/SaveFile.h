#pragma once

#include "engine/save/SaveCodec.h"
#include "engine/save/SaveSettings.h"

#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

namespace merrowin::engine {

// The key-value save store: whole JSON values under keys, one file per SaveSettings, in the data folder.
//
// Every write goes to a temporary file that is flushed to disk and renamed over the old one, so a file
// is always either the old or the new version. The version replaced is kept as "<file>.bak". A file
// that cannot be read (damaged, truncated, wrong password) is renamed to "<file>.unreadable-<time>",
// never deleted; the backup then takes its place when it reads, otherwise the store starts that file
// empty. Reads that discover a damaged file with no good backup throw SaveFileError once.
class SaveFile {
public:
    // Player data lives here; created on the first write. Until it is set, every operation throws
    // SaveFileError, so nothing lands in a folder nobody chose.
    static void SetDataFolder(std::filesystem::path folder);
    static const std::filesystem::path& DataFolder();
    // The file behind the settings; throws std::invalid_argument for a name that leaves the folder.
    static std::filesystem::path PathOf(const SaveSettings& settings);

    static void Save(const std::string& key, const nlohmann::json& value, const SaveSettings& settings = {});
    // The stored value, or nullopt when the key is absent.
    static std::optional<nlohmann::json> Load(const std::string& key, const SaveSettings& settings = {});
    static bool KeyExists(const std::string& key, const SaveSettings& settings = {});
    // Removes the file and its backup (files kept aside stay).
    static void DeleteFile(const SaveSettings& settings = {});
    // Copies the file aside as "<file>.unreadable-<time>" without touching it: for a file that reads but
    // holds a value its owner cannot use. Returns the copy's path (empty when there is no file).
    static std::filesystem::path KeepAside(const SaveSettings& settings = {});
};

} // namespace merrowin::engine
