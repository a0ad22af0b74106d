#pragma once

#include "framework/FileTool.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>

namespace content {

inline std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + path.string());
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Through a temporary file, so a failed run never leaves half a file behind.
inline void WriteFile(const std::filesystem::path& target, const std::string& text) {
    merrowin::FileTool::WriteAllBytesAtomically(target, text);
}

} // namespace content
