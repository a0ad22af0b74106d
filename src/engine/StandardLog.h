#pragma once

#include "engine/Log.h"

#include <filesystem>
#include <string>

// The standard sink of the engine console (the one Log writes to unless a test replaced it): lines
// from the console level up go to stderr, and every line, with its time and level, to the log file
// while one is open.
namespace merrowin::engine::StandardLog {

// The least level shown on stderr (Info at first).
void SetConsoleLevel(LogLevel level);
// Appends every line to this file from now on (closing the one before). On failure returns false with
// the reason in `error`, and no file is written.
bool OpenFile(const std::filesystem::path& path, std::string& error);
void CloseFile();

} // namespace merrowin::engine::StandardLog
