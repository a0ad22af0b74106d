/*
 * Lists a folder's files by wildcard and replaces files through a temporary one. Both listing
 * calls share MatchingFiles, so they return the same entries in the same order and differ only in
 * how each path is written out.
 */
#include "framework/FileTool.h"

#include <algorithm>
#include <cstring>
#include <fstream>
#include <stdexcept>
#include <system_error>

namespace merrowin::FileTool {
namespace {

// Iterative glob match: on a mismatch, the last '*' takes one more character.
bool Matches(std::string_view name, std::string_view pattern) {
    std::size_t n = 0, p = 0;
    std::size_t star = std::string_view::npos, resume = 0;
    while (n < name.size()) {
        if (p < pattern.size() && (pattern[p] == '?' || pattern[p] == name[n])) {
            ++n;
            ++p;
        } else if (p < pattern.size() && pattern[p] == '*') {
            // The star first takes nothing; resume marks where its run ends. For "a.b.txt" against
            // "*.txt", the first dot matches but 'b' does not match 't', so the run grows until it
            // covers "a.b" and the rest fits.
            star = p++;
            resume = n;
        } else if (star != std::string_view::npos) {
            p = star + 1;
            n = ++resume;
        } else {
            return false;
        }
    }
    // Stars left at the end match an empty run, so "ab" fits "ab**".
    while (p < pattern.size() && pattern[p] == '*')
        ++p;
    return p == pattern.size();
}

std::vector<std::filesystem::path> MatchingFiles(const std::filesystem::path& folderPath,
                                                 std::string_view pattern) {
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(folderPath))
        if (entry.is_regular_file() && Matches(entry.path().filename().string(), pattern))
            files.push_back(entry.path());
    // Directory iteration has no specified order.
    std::sort(files.begin(), files.end());
    return files;
}

} // namespace

std::vector<std::string> GetFileNames(const std::filesystem::path& folderPath,
                                      std::string_view searchPattern) {
    std::vector<std::string> names;
    for (const auto& file : MatchingFiles(folderPath, searchPattern))
        names.push_back(file.filename().string());
    return names;
}

std::vector<std::string> GetFileFullNames(const std::filesystem::path& folderPath,
                                          std::string_view searchPattern) {
    std::vector<std::string> names;
    for (const auto& file : MatchingFiles(folderPath, searchPattern))
        names.push_back(file.string());
    return names;
}

void WriteAllBytesAtomically(const std::filesystem::path& file, std::string_view bytes) {
    std::filesystem::path temporary = file;
    temporary += ".tmp";
    // Always throws, so the code after a call to it runs only on success. The removal's own error
    // is dropped to keep the original reason.
    const auto fail = [&](const std::string& why) {
        std::error_code ignored;
        std::filesystem::remove(temporary, ignored);
        throw std::runtime_error("cannot write " + file.string() + ": " + why);
    };
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        if (!out) fail(std::strerror(errno));
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        // Brings buffered write errors out here, where they can be checked; the stream's
        // destructor would hide them. The enclosing block then closes the file before the rename.
        out.flush();
        if (!out) fail(std::strerror(errno));
    }
    std::error_code error;
    std::filesystem::rename(temporary, file, error);
    if (error) fail(error.message());
}

} // namespace merrowin::FileTool
