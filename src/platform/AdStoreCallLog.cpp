/*
 * Turns a call name and its details into one flat JSON line and appends it, opening and closing
 * the file on each call.
 */
#include "platform/AdStoreCallLog.h"

#include "engine/save/SaveFile.h"

#include <fstream>

namespace merrowin::platform {

void AppendCallLine(const std::string& fileName, const std::string& call, nlohmann::json details) {
    std::filesystem::path folder;
    try {
        folder = engine::SaveFile::DataFolder();
    } catch (const std::exception&) {
        return;
    }
    if (folder.empty()) return;
    nlohmann::json line = nlohmann::json::object();
    line["call"] = call;
    if (details.is_object())
        for (auto& item : details.items())
            line[item.key()] = item.value();
    std::error_code error;
    // The error_code overload reports failure without throwing; if the folder is still absent, the
    // stream fails to open and nothing is written.
    std::filesystem::create_directories(folder, error);
    std::ofstream out(folder / fileName, std::ios::app);
    if (out) out << line.dump() << '\n';
}

} // namespace merrowin::platform
