#include "support/TempDataFolder.h"

#include "engine/save/SaveFile.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace merrowin::test {

TempDataFolder::TempDataFolder() : mPrevious(engine::SaveFile::DataFolder()) {
    std::string pattern = (std::filesystem::temp_directory_path() / "merrowin-test-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot create a temporary folder");
    mPath = pattern;
    engine::SaveFile::SetDataFolder(mPath);
}

TempDataFolder::~TempDataFolder() {
    engine::SaveFile::SetDataFolder(mPrevious);
    std::error_code ec;
    std::filesystem::remove_all(mPath, ec);
}

std::vector<std::string> TempDataFolder::FilesContaining(const std::string& fragment) const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(mPath)) {
        std::string name = entry.path().filename().string();
        if (name.find(fragment) != std::string::npos) names.push_back(name);
    }
    std::sort(names.begin(), names.end());
    return names;
}

std::string ReadFileBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteFileBytes(const std::filesystem::path& file, const std::string& bytes) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

} // namespace merrowin::test
