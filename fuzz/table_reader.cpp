// The table file reader on arbitrary bytes: it either loads or throws TableFormatError, never reads
// out of bounds. A file that loads must also survive a JSON dump and re-pack unchanged.
#include "tables/TableJson.h"

#include <cstdint>
#include <cstdlib>
#include <span>

namespace {

using namespace merrowin;

std::unique_ptr<Table> Load(std::span<const std::uint8_t> bytes) {
    auto tables = std::make_unique<Table>();
    TableReader reader(bytes);
    tables->Deserialize(reader);
    return tables;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::unique_ptr<Table> tables;
    try {
        tables = Load({data, size});
    } catch (const TableFormatError&) {
        return 0;
    }
    std::vector<nlohmann::ordered_json> dumps;
    TableWriter writer;
    try {
        for (std::string_view name : TableJson::GetTableNames()) {
            dumps.push_back(TableJson::DumpTable(*tables, name));
            TableJson::WriteTable(writer, name, nlohmann::json(dumps.back()), name);
        }
    } catch (const TableJsonError&) {
        return 0; // a float that JSON cannot express
    }
    const auto again = Load(writer.GetBytes());
    std::size_t index = 0;
    for (std::string_view name : TableJson::GetTableNames()) {
        if (TableJson::DumpTable(*again, name) != dumps[index++]) std::abort();
    }
    return 0;
}
