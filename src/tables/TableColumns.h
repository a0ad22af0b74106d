#pragma once

// How a record's column list drives reading and writing. A record type lists its columns once (see
// TableSchema.def); its `Columns()` gives them as a tuple of `Column` descriptors whose position is the
// column index of the file's tags. The reader, the writer and the JSON conversion all walk that tuple.

#include "tables/TableReader.h"
#include "tables/TableWriter.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

namespace merrowin {

// The column types that the game's tables use.
namespace column {
using Int = std::int32_t;
using Text = std::string;
using IntList = std::vector<std::int32_t>;
using FloatList = std::vector<float>;
using TextList = std::vector<std::string>;
} // namespace column

template <class Record, class Field> struct Column {
    using FieldType = Field;
    std::string_view name;
    Field Record::*member;
};

// One value of a column: its type code and its encoding.
template <class T> struct TableValue;

template <> struct TableValue<std::int32_t> {
    static constexpr std::uint16_t TYPE_CODE = TableTypeCode::INT32;
    static std::int32_t Read(TableReader& reader) { return reader.ReadScalar<std::int32_t>(); }
    static void Write(TableWriter& writer, std::int32_t value) { writer.WriteScalar(value); }
};

template <> struct TableValue<float> {
    static constexpr std::uint16_t TYPE_CODE = TableTypeCode::FLOAT;
    static float Read(TableReader& reader) { return reader.ReadScalar<float>(); }
    static void Write(TableWriter& writer, float value) { writer.WriteScalar(value); }
};

template <> struct TableValue<std::string> {
    static constexpr std::uint16_t TYPE_CODE = TableTypeCode::TEXT;
    static std::string Read(TableReader& reader) { return reader.ReadText(); }
    static void Write(TableWriter& writer, const std::string& value) { writer.WriteText(value); }
};

// A whole column: a single value (the last tag wins) or a list (one tag per element, appended).
// The writer leaves out default values, which the reader restores by starting from the defaults.
template <class Field> struct TableColumnCodec {
    static constexpr std::uint16_t TYPE_CODE = TableValue<Field>::TYPE_CODE;
    static void Read(TableReader& reader, Field& field) { field = TableValue<Field>::Read(reader); }
    static void Write(TableWriter& writer, std::uint32_t tag, const Field& field) {
        if (field == Field{}) return;
        writer.WriteTag(tag);
        TableValue<Field>::Write(writer, field);
    }
};

template <class Element> struct TableColumnCodec<std::vector<Element>> {
    static constexpr std::uint16_t TYPE_CODE = TableTypeCode::LIST + TableValue<Element>::TYPE_CODE;
    static void Read(TableReader& reader, std::vector<Element>& field) {
        field.push_back(TableValue<Element>::Read(reader));
    }
    static void Write(TableWriter& writer, std::uint32_t tag, const std::vector<Element>& field) {
        for (const Element& element : field) {
            writer.WriteTag(tag);
            TableValue<Element>::Write(writer, element);
        }
    }
};

template <class Record> inline constexpr auto TABLE_COLUMNS = Record::Columns();

template <class Record>
inline constexpr std::size_t TABLE_COLUMN_COUNT =
    std::tuple_size_v<std::remove_const_t<decltype(TABLE_COLUMNS<Record>)>>;

template <class Record, class Field>
constexpr std::uint32_t ColumnTag(const Column<Record, Field>&, std::size_t index) {
    return MakeTableTag(TableColumnCodec<Field>::TYPE_CODE, static_cast<std::uint16_t>(index));
}

// Calls `visit(column, index)` for each column in declaration order.
template <class Record, class Visit> constexpr void ForEachColumn(Visit&& visit) {
    std::apply(
        [&](const auto&... column) {
            std::size_t index = 0;
            (visit(column, index++), ...);
        },
        TABLE_COLUMNS<Record>);
}

// The key of a keyed table is its record's column 0.
template <class Record>
using RecordKey =
    typename std::tuple_element_t<0, std::remove_const_t<decltype(TABLE_COLUMNS<Record>)>>::FieldType;

template <class Record> const RecordKey<Record>& KeyOf(const Record& row) {
    return row.*(std::get<0>(TABLE_COLUMNS<Record>).member);
}

namespace detail {
template <class Record, std::size_t I> void ReadColumn(TableReader& reader, Record& row) {
    constexpr auto column = std::get<I>(TABLE_COLUMNS<Record>);
    TableColumnCodec<typename decltype(column)::FieldType>::Read(reader, row.*(column.member));
}

template <class Record, std::size_t... I> constexpr auto MakeColumnReaders(std::index_sequence<I...>) {
    using ReadFn = void (*)(TableReader&, Record&);
    return std::array<std::pair<std::uint32_t, ReadFn>, sizeof...(I)>{std::pair<std::uint32_t, ReadFn>{
        ColumnTag(std::get<I>(TABLE_COLUMNS<Record>), I), &ReadColumn<Record, I>}...};
}
} // namespace detail

// Reads one row's tag-value pairs into `row`. A tag whose column index and type code both match a
// column is read into it; every other tag's value is skipped.
template <class Record> void ReadRecord(TableReader& reader, Record& row) {
    static constexpr auto readers =
        detail::MakeColumnReaders<Record>(std::make_index_sequence<TABLE_COLUMN_COUNT<Record>>{});
    std::uint32_t tag = 0;
    while (reader.ReadTag(tag)) {
        const std::uint32_t index = tag & 0xFFFF;
        if (index < readers.size() && readers[index].first == tag) {
            readers[index].second(reader, row);
        } else {
            reader.SkipValue(tag);
        }
    }
}

// Writes one row, its columns in declaration order.
template <class Record> void WriteRecord(TableWriter& writer, const Record& row) {
    writer.WriteRow([&] {
        ForEachColumn<Record>([&](const auto& column, std::size_t index) {
            using Field = typename std::remove_cvref_t<decltype(column)>::FieldType;
            TableColumnCodec<Field>::Write(writer, ColumnTag(column, index), row.*(column.member));
        });
    });
}

} // namespace merrowin
