#pragma once

// The tables as readable JSON: the content sources (one array of row objects per table) and the
// dump of a packed file. The conventions per column type are in src/tables/README.md.

#include "tables/Table.h"
#include "tables/TableRecordColumns.h"
#include "tables/TableWriter.h"

#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string_view>
#include <vector>

namespace merrowin {

// A content source that does not fit its table: names the source, the row and the column.
class TableJsonError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

namespace TableJson {

// The table names, in container order.
const std::vector<std::string_view>& GetTableNames();
bool IsTableName(std::string_view name);

// Writes the section `table` from `rows`, a JSON array of row objects keyed by column name. A missing
// column takes its default; an unknown column or a value of the wrong type throws TableJsonError,
// whose message starts with `source`.
void WriteTable(TableWriter& writer, std::string_view table, const nlohmann::json& rows,
                std::string_view source);

// The rows of `table` as the game sees them (each index in its enumeration order, each row with all
// its columns), in the shape of the content sources. Throws TableJsonError for a float that JSON cannot
// express (infinite or not a number), which a packed file can hold but no source can.
nlohmann::ordered_json DumpTable(const Table& tables, std::string_view table);

} // namespace TableJson
} // namespace merrowin
