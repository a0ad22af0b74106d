#pragma once

#include <nlohmann/json.hpp>

namespace merrowin::test {

// Packs tables given as {"table name": [row objects keyed by column name], ...} and loads them as the
// game's tables, replacing any loaded before. Unload with TableManager::Unload.
void LoadTablesFromJson(const nlohmann::json& tables);

} // namespace merrowin::test
