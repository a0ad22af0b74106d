#pragma once

#include "support/TempDir.h"

#include <filesystem>
#include <string>
#include <vector>

namespace merrowin::test {

// A fresh data folder for the save files of one test; the previous folder comes back afterwards.
class TempDataFolder {
public:
    TempDataFolder();
    ~TempDataFolder();
    TempDataFolder(const TempDataFolder&) = delete;
    TempDataFolder& operator=(const TempDataFolder&) = delete;

    const std::filesystem::path& Path() const { return mDir.Path(); }
    // Names of the files in the folder whose name contains `fragment`, sorted.
    std::vector<std::string> FilesContaining(const std::string& fragment) const;

private:
    TempDir mDir;
    std::filesystem::path mPrevious;
};

// Replaces the whole file.
void WriteFileBytes(const std::filesystem::path& file, const std::string& bytes);

} // namespace merrowin::test
