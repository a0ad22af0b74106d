/*
 * Reads the packed table file into a Table, section by section. Deserialize takes the header, then
 * looks each section's name up in a map generated from the schema, which leads to the reader for
 * that table's index or list. Format errors are rethrown with the table they came from.
 */
#include "tables/Table.h"
#include "tables/TableRecordColumns.h"

#include <string>
#include <string_view>
#include <unordered_map>

namespace merrowin {

namespace {

std::string SectionContext(std::string_view table) {
    return "table \"" + std::string(table) + "\"";
}

// Reads a section's rows, handing each record to `store` in file order.
template <class Row, class Store>
void ReadSectionRows(TableReader& reader, std::string_view table, Store&& store) {
    // Kept outside the try so that the handler can name the failing row, as in: table "X", row 3.
    // It is still 0 if reading fails before the first row.
    std::uint32_t current = 0;
    try {
        reader.ReadRows([&](TableReader& rowReader, std::uint32_t index) {
            current = index;
            // A fresh record per row, so columns absent from the file keep their defaults rather
            // than the previous row's values.
            Row row;
            row.Deserialize(rowReader);
            store(std::move(row));
        });
    } catch (const TableFormatError& error) {
        throw error.WithContext(SectionContext(table) + ", row " + std::to_string(current));
    }
}

template <class Row> void ReadIndexed(TableReader& reader, std::string_view table, TableIndex<Row>& index) {
    ReadSectionRows<Row>(reader, table, [&](Row&& row) { index.Put(std::move(row)); });
}

template <class Row> void ReadList(TableReader& reader, std::string_view table, std::vector<Row>& list) {
    // Collected apart and moved in at the end: a failed read leaves the list untouched, and a
    // repeated section replaces the rows instead of adding to them.
    std::vector<Row> rows;
    ReadSectionRows<Row>(reader, table, [&](Row&& row) { rows.push_back(std::move(row)); });
    list = std::move(rows);
}

} // namespace

void Table::Deserialize(TableReader& reader) {
    using ReadSection = void (*)(Table&, TableReader&);
    // Built once and shared by all Table objects, which is why each entry takes the table as an
    // argument.
    static const std::unordered_map<std::string_view, ReadSection> SECTIONS = {
#define MERROWIN_KEYED_TABLE(Name, X, Key)                                                                   \
    {Name, [](Table& table, TableReader& r) { ReadIndexed(r, Name, table.m##X##By##Key); }},
#define MERROWIN_LIST_TABLE(Name, X)                                                                         \
    {Name, [](Table& table, TableReader& r) { ReadList(r, Name, table.m##X##List); }},
#include "tables/TableSchema.def"
    };

    reader.ReadHeader();
    std::uint32_t tag = 0;
    while (reader.ReadTag(tag)) {
        // Any other top-level word carries no value; the next word is read as the next tag.
        if (tag != TABLE_SECTION_TAG) continue;
        const std::string name = reader.ReadText();
        const auto section = SECTIONS.find(name);
        if (section != SECTIONS.end()) {
            // No context is added here, as ReadSectionRows already names the table and row.
            section->second(*this, reader);
            continue;
        }
        try {
            // The rows of an unknown table must still be consumed, or the next ReadTag would start
            // in the middle of them.
            reader.SkipRows();
        } catch (const TableFormatError& error) {
            throw error.WithContext(SectionContext(name));
        }
    }
}

// The key column named in the schema must be the record's column 0.
#define MERROWIN_KEYED_TABLE(Name, X, Key)                                                                   \
    static_assert(std::get<0>(TABLE_COLUMNS<Tab_##X>).name == #Key,                                          \
                  "the key of \"" Name "\" is not its column 0");
#include "tables/TableSchema.def"

} // namespace merrowin
