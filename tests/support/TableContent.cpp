/*
 * Packs each JSON table as one section of an in-memory table file and hands the finished bytes to
 * the table manager.
 */
#include "support/TableContent.h"

#include "tables/TableJson.h"
#include "tables/TableManager.h"
#include "tables/TableWriter.h"

namespace merrowin::test {

void LoadTablesFromJson(const nlohmann::json& tables) {
    TableWriter writer;
    for (const auto& [name, rows] : tables.items())
        TableJson::WriteTable(writer, name, rows, name + ".json");
    TableManager::InitTableByStream(writer.GetBytes());
}

} // namespace merrowin::test
