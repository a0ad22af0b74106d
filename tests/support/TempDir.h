#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace merrowin::test {

// A fresh folder under the system's temporary folder, removed with everything in it at the end.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& Path() const { return mPath; }
    // Writes a file (making its folders) under the folder and returns its full path.
    std::filesystem::path Write(std::string_view relative, std::string_view contents) const;

private:
    std::filesystem::path mPath;
};

std::string ReadFile(const std::filesystem::path& path);

} // namespace merrowin::test
