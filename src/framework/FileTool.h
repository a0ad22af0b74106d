#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

// Listing of plain files.
namespace merrowin::FileTool {

// Names (with extension, without folder) of the regular files directly in the folder whose name
// matches the wildcard pattern ('*' any run of characters, '?' one character, case as written),
// sorted. A missing folder throws std::filesystem::filesystem_error.
std::vector<std::string> GetFileNames(const std::filesystem::path& folderPath,
                                      std::string_view searchPattern);
// The same entries as full paths.
std::vector<std::string> GetFileFullNames(const std::filesystem::path& folderPath,
                                          std::string_view searchPattern);

} // namespace merrowin::FileTool
