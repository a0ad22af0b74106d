#pragma once

// Hand-written table files for tests: values tag by tag, and rows whose declared length may lie.

#include "tables/Table.h"
#include "tables/TableWriter.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

namespace merrowin::test {

inline void PutInt(TableWriter& writer, std::uint16_t column, std::int32_t value) {
    writer.WriteTag(MakeTableTag(TableTypeCode::INT32, column));
    writer.WriteScalar(value);
}

inline void PutText(TableWriter& writer, std::uint16_t column, std::string_view value) {
    writer.WriteTag(MakeTableTag(TableTypeCode::TEXT, column));
    writer.WriteText(value);
}

// A row whose length word says `declaredLength` whatever `writeValues` writes.
template <class WriteValues>
void PutRowWithLength(TableWriter& writer, std::uint32_t declaredLength, WriteValues&& writeValues) {
    writer.WriteScalar(declaredLength);
    writeValues();
}

inline std::unique_ptr<Table> ReadTables(std::span<const std::uint8_t> bytes) {
    auto tables = std::make_unique<Table>();
    TableReader reader(bytes);
    tables->Deserialize(reader);
    return tables;
}

} // namespace merrowin::test
