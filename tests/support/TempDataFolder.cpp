/*
 * Redirects the save layer's data folder to a temporary one for the object's lifetime.
 */
#include "support/TempDataFolder.h"

#include "engine/save/SaveFile.h"

#include <algorithm>
#include <fstream>

namespace merrowin::test {

TempDataFolder::TempDataFolder() : mPrevious(engine::SaveFile::DataFolder()) {
    engine::SaveFile::SetDataFolder(mDir.Path());
}

// This body runs before mDir is destroyed, so the setting never points at a removed folder.
TempDataFolder::~TempDataFolder() {
    engine::SaveFile::SetDataFolder(mPrevious);
}

std::vector<std::string> TempDataFolder::FilesContaining(const std::string& fragment) const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(Path())) {
        std::string name = entry.path().filename().string();
        if (name.find(fragment) != std::string::npos) names.push_back(name);
    }
    // Directory iteration has no specified order, so sorting lets callers compare the list
    // directly.
    std::sort(names.begin(), names.end());
    return names;
}

void WriteFileBytes(const std::filesystem::path& file, const std::string& bytes) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

} // namespace merrowin::test
