#pragma once

#include <string>

namespace merrowin::engine {

// Where a save-file value lives and how the file is protected. One settings object per file.
struct SaveSettings {
    // The file every caller shares unless it names one of its own.
    static constexpr const char* DEFAULT_FILE = "/SaveFile";

    // File name inside the data folder ("/GameSnapData"); empty means the default file.
    std::string path;
    // AES-256-GCM with a key derived from `password`; a plain file is still checksummed.
    bool encrypt = false;
    std::string password;
    // A file that does not decode, or is missing beside its backup, reads from the backup in its place.
    // Off for a file whose content must agree with another file's: the read then fails (the file kept
    // aside as usual) and the owner starts both afresh.
    bool backupStandsIn = true;

    static SaveSettings File(std::string path) { return {std::move(path), false, {}, true}; }
    static SaveSettings Encrypted(std::string path, std::string password) {
        return {std::move(path), true, std::move(password), true};
    }
};

} // namespace merrowin::engine
