#pragma once

#include <nlohmann/json.hpp>
#include <string>

namespace merrowin::platform {

// Appends one JSON line {"call": call, ...details} to `fileName` in the player's data folder, so what the
// store and ad stand-ins were asked can be read back. Nothing is written while no data folder is set;
// a failing disk is ignored (the log is a diagnostic, never a record the game relies on). Callers leave
// keys and unit ids out of `details`.
void AppendCallLine(const std::string& fileName, const std::string& call, nlohmann::json details);

} // namespace merrowin::platform
