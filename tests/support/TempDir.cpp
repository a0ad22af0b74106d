/*
 * Makes, fills and removes a randomly named folder for one test.
 */
#include "support/TempDir.h"

#include <fstream>
#include <random>
#include <sstream>
#include <stdexcept>

namespace merrowin::test {

TempDir::TempDir() {
    std::random_device device;
    for (int attempt = 0; attempt < 100; ++attempt) {
        auto candidate = std::filesystem::temp_directory_path() / ("merrowin-test-" + std::to_string(device()));
        // An existing folder yields false, so one left by another run is not adopted and the next
        // number is tried.
        if (std::filesystem::create_directory(candidate)) {
            mPath = candidate;
            return;
        }
    }
    throw std::runtime_error("cannot make a temporary folder");
}

TempDir::~TempDir() {
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    std::error_code ec;
    std::filesystem::remove_all(mPath, ec);
}

std::filesystem::path TempDir::Write(std::string_view relative, std::string_view contents) const {
    const auto path = mPath / std::filesystem::path(relative);
    std::filesystem::create_directories(path.parent_path());
    // The unnamed stream closes at this statement's end, so the contents are written out before
    // the path is returned.
    std::ofstream(path, std::ios::binary) << contents;
    return path;
}

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

} // namespace merrowin::test
