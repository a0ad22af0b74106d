#pragma once

// What a shipped level file holds, read from its plain JSON: a cell's kind, and whether a cell or a
// vehicle that its garage or tunnel releases has a feature.

#include <cctype>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>

namespace merrowin::test {

inline int Category(const nlohmann::json& cell) {
    const auto found = cell.find("category");
    return found != cell.end() && found->is_number() ? found->get<int>() : 0;
}

inline bool CellHas(const nlohmann::json& cell, const std::function<bool(const nlohmann::json&)>& has) {
    if (has(cell)) return true;
    for (const char* container : {"garageParam", "tunnelParam"})
        if (cell.contains(container) && cell[container].contains("VehicleParam"))
            for (const nlohmann::json& inside : cell[container]["VehicleParam"]) {
                // The released vehicles' records name their fields with capitals.
                nlohmann::json lower;
                for (const auto& [key, value] : inside.items())
                    lower[std::string(1, static_cast<char>(std::tolower(key[0]))) + key.substr(1)] = value;
                if (inside.contains("VIPSeat")) lower["VIPSeat"] = inside["VIPSeat"];
                if (has(lower)) return true;
            }
    return false;
}

} // namespace merrowin::test
