#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

// Listing and writing of plain files.
namespace merrowin::FileTool {

// Names (with extension, without folder) of the regular files directly in the folder whose name
// matches the wildcard pattern ('*' any run of characters, '?' one character, case as written),
// sorted. A missing folder throws std::filesystem::filesystem_error.
std::vector<std::string> GetFileNames(const std::filesystem::path& folderPath,
                                      std::string_view searchPattern);
// The same entries as full paths.
std::vector<std::string> GetFileFullNames(const std::filesystem::path& folderPath,
                                          std::string_view searchPattern);

// Writes `bytes` to "<file>.tmp" and renames that over `file`, so a failed write never leaves half a
// file behind; on any failure the temporary file is removed and std::runtime_error names the file.
void WriteAllBytesAtomically(const std::filesystem::path& file, std::string_view bytes);

} // namespace merrowin::FileTool
