#pragma once

// Small event tables kept as fixture files (tests/fixtures/events/<name>.json: table name -> rows).

#include "shell/PlayerFixture.h"
#include "support/TempDir.h"

#include <filesystem>
#include <initializer_list>
#include <string>

namespace merrowin::test {

// The base tables (or `tables`) with the named fixture files laid over them: rows are appended to their
// table, and a "globalconfig" object is merged into the global configuration's row.
inline nlohmann::json EventTables(std::initializer_list<const char*> files,
                                  nlohmann::json tables = BaseTables()) {
    for (const char* file : files) {
        const auto path =
            std::filesystem::path(MERROWIN_FIXTURE_DIR) / "events" / (std::string(file) + ".json");
        const nlohmann::json extra = nlohmann::json::parse(ReadFile(path));
        for (const auto& [name, rows] : extra.items()) {
            if (name == "globalconfig") {
                tables["globalconfig"][0].update(rows);
                continue;
            }
            if (!tables.contains(name)) tables[name] = nlohmann::json::array();
            for (const auto& row : rows)
                tables[name].push_back(row);
        }
    }
    return tables;
}

} // namespace merrowin::test
