/*
 * Converts table rows from JSON to the table writer and from loaded tables back to JSON. A table
 * name is looked up in a list generated from the schema, whose entry holds one function for each
 * direction. Both functions walk the columns of the record type and leave each value to the
 * JsonValue specialization for its type. A value that does not fit is thrown as BadValue and
 * caught where the row and column are known, so callers see TableJsonError.
 */
#include "tables/TableJson.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>
#include <unordered_map>

namespace merrowin {

namespace {

using nlohmann::json;
using nlohmann::ordered_json;

// A value that does not fit its column; the caller adds where it is.
struct BadValue {
    // Not a std::exception, so it must not leave this code: whoever calls From or To for a column
    // has to catch it and rethrow it with the place.
    std::string problem;
};

// Arrays and objects are only named, which keeps messages short. Strings are dumped with their
// quotes, so the text "10" can be told from the number 10.
std::string Shown(const json& value) {
    if (value.is_array()) return "an array";
    if (value.is_object()) return "an object";
    if (value.is_string()) return "string " + value.dump();
    if (value.is_boolean()) return "boolean " + value.dump();
    return value.dump();
}

// Has no general definition, so a column of a type without a specialization fails to compile.
template <class T> struct JsonValue;

template <> struct JsonValue<std::int32_t> {
    static std::int32_t From(const json& value) {
        constexpr auto LOW = std::numeric_limits<std::int32_t>::min();
        constexpr auto HIGH = std::numeric_limits<std::int32_t>::max();
        // Must come before the signed branch, because is_number_integer is true for unsigned
        // values as well. Read as signed, 18446744073709551615 would become -1 and pass the range
        // check.
        if (value.is_number_unsigned()) {
            const auto number = value.get<std::uint64_t>();
            if (number > static_cast<std::uint64_t>(HIGH))
                throw BadValue{value.dump() + " is outside the 32-bit integer range"};
            return static_cast<std::int32_t>(number);
        }
        if (value.is_number_integer()) {
            const auto number = value.get<std::int64_t>();
            if (number < LOW || number > HIGH)
                throw BadValue{value.dump() + " is outside the 32-bit integer range"};
            return static_cast<std::int32_t>(number);
        }
        // A number written with a fraction or exponent lands here too: 5.0 is refused, not cut to
        // 5.
        throw BadValue{"expected an integer, found " + Shown(value)};
    }
    static ordered_json To(std::int32_t value) { return value; }
};

template <> struct JsonValue<float> {
    static float From(const json& value) {
        // Integers are accepted as well, so a source may write 3 for 3.0.
        if (!value.is_number()) throw BadValue{"expected a number, found " + Shown(value)};
        // Anything below FLT_MAX plus half an ulp rounds to a finite float.
        constexpr double LIMIT = 0x1.ffffffp+127;
        const auto number = value.get<double>();
        // The limit itself would round to infinity, hence the strict comparison. 3.4028235e38,
        // slightly above FLT_MAX, passes and becomes FLT_MAX. The negated form also refuses NaN.
        if (!(std::fabs(number) < LIMIT)) throw BadValue{value.dump() + " is outside the float range"};
        return static_cast<float>(number);
    }
    // The shortest decimal that reads back as the same float, so 0.1 stays 0.1. JSON numbers are read
    // as doubles, and for a few floats the shortest decimal rounds twice to a neighbour: those are
    // written as their exact value.
    static ordered_json To(float value) {
        if (!std::isfinite(value)) throw BadValue{"the float " + std::to_string(value) + " has no JSON form"};
        char text[32];
        // to_chars writes no terminator, so one byte is held back for the zero that strtod needs.
        const auto written = std::to_chars(text, text + sizeof(text) - 1, value);
        *written.ptr = '\0';
        const double shortest = std::strtod(text, nullptr);
        // For 0.1f the text is "0.1", and the double read from it narrows to the same float, so
        // 0.1 is written instead of 0.10000000149011612.
        return static_cast<float>(shortest) == value ? shortest : static_cast<double>(value);
    }
};

template <> struct JsonValue<std::string> {
    static std::string From(const json& value) {
        // Numbers are not turned into text; a source has to quote them.
        if (!value.is_string()) throw BadValue{"expected a string, found " + Shown(value)};
        return value.get<std::string>();
    }
    static ordered_json To(const std::string& value) { return value; }
};

// Recurses through the element type, so lists of lists need no code of their own.
template <class Element> struct JsonValue<std::vector<Element>> {
    static std::vector<Element> From(const json& value) {
        if (!value.is_array()) throw BadValue{"expected an array, found " + Shown(value)};
        std::vector<Element> list;
        list.reserve(value.size());
        for (std::size_t i = 0; i < value.size(); ++i) {
            try {
                list.push_back(JsonValue<Element>::From(value[i]));
            } catch (const BadValue& bad) {
                // Each level puts its index in front, so nested lists read from the outside in:
                // "element 2: element 0: expected an integer, found null".
                throw BadValue{"element " + std::to_string(i) + ": " + bad.problem};
            }
        }
        return list;
    }
    static ordered_json To(const std::vector<Element>& list) {
        ordered_json array = ordered_json::array();
        for (const Element& element : list)
            array.push_back(JsonValue<Element>::To(element));
        return array;
    }
};

// "item.json: row 2 (Id 5): column "Price": expected an integer, found string "10""
struct RowPlace {
    // A view, so a RowPlace must not outlive the text that names the source.
    std::string_view source;
    std::size_t row;
    std::string key;

    // Empty parts are left out. Row 2 of item.json given as the bare number 5 has neither key nor
    // column, and reads "item.json: row 2: expected an object of columns, found 5". Rows count
    // from 0.
    [[noreturn]] void Fail(std::string_view column, std::string_view problem) const {
        std::string message = std::string(source) + ": row " + std::to_string(row);
        if (!key.empty()) message += " (" + key + ")";
        if (!column.empty()) message += ": column \"" + std::string(column) + "\"";
        message += ": ";
        message += problem;
        throw TableJsonError(message);
    }
};

template <class Record> bool HasColumn(std::string_view name) {
    bool found = false;
    // The callback cannot stop the walk over the columns, so an early hit has to be carried
    // through the later ones.
    ForEachColumn<Record>([&](const auto& column, std::size_t) { found = found || column.name == name; });
    return found;
}

template <class Record> Record RecordFromJson(const json& object, const RowPlace& place) {
    if (!object.is_object()) place.Fail({}, "expected an object of columns, found " + Shown(object));
    // Checked before any value is read: a misspelt column would otherwise go unnoticed and the
    // real one would silently keep its default.
    for (const auto& [name, value] : object.items()) {
        if (!HasColumn<Record>(name)) place.Fail(name, "unknown column");
    }
    Record row;
    ForEachColumn<Record>([&](const auto& column, std::size_t) {
        using Field = typename std::remove_cvref_t<decltype(column)>::FieldType;
        const auto found = object.find(std::string(column.name));
        // Leaves only the lambda: this column keeps the value the new record started with, and the
        // walk goes on.
        if (found == object.end()) return;
        try {
            row.*(column.member) = JsonValue<Field>::From(*found);
        } catch (const BadValue& bad) {
            place.Fail(column.name, bad.problem);
        }
    });
    return row;
}

// The key of a row for error messages, as written in the source.
template <class Record> std::string KeyText(const json& object) {
    // The key is the first column of the record, so a row with Id 5 gives "Id 5".
    const std::string name(std::get<0>(TABLE_COLUMNS<Record>).name);
    // Runs before RecordFromJson has checked the row, so anything but an object passes quietly
    // here and is reported there.
    if (!object.is_object()) return {};
    const auto found = object.find(name);
    return found == object.end() ? std::string() : name + " " + found->dump();
}

template <class Record, bool KEYED>
void WriteRows(TableWriter& writer, std::string_view table, const json& rows, std::string_view source) {
    if (!rows.is_array())
        throw TableJsonError(std::string(source) + ": expected an array of rows, found " + Shown(rows));
    // The writer takes the row count as 32 bits; this check makes the cast below lossless.
    if (rows.size() > std::numeric_limits<std::uint32_t>::max())
        throw TableJsonError(std::string(source) + ": too many rows");
    // Every row is checked before anything is written.
    std::vector<Record> records;
    records.reserve(rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const RowPlace place{source, i, KEYED ? KeyText<Record>(rows[i]) : std::string()};
        records.push_back(RecordFromJson<Record>(rows[i], place));
    }
    // The count is announced before the rows, so exactly that many records have to follow.
    writer.BeginTable(table, static_cast<std::uint32_t>(records.size()));
    for (const Record& record : records)
        WriteRecord(writer, record);
}

// Takes an index or a plain list, as it needs nothing but iteration. Columns that hold their
// default are written too, and ordered_json keeps them in column order.
template <class Rows> ordered_json RowsToJson(const Rows& rows, std::string_view table) {
    ordered_json array = ordered_json::array();
    for (const auto& row : rows) {
        using Record = std::remove_cvref_t<decltype(row)>;
        ordered_json object = ordered_json::object();
        ForEachColumn<Record>([&](const auto& column, std::size_t) {
            using Field = typename std::remove_cvref_t<decltype(column)>::FieldType;
            try {
                object[std::string(column.name)] = JsonValue<Field>::To(row.*(column.member));
            } catch (const BadValue& bad) {
                // The row is appended only after its columns are done, so the size of the array is
                // the index of the current row.
                throw TableJsonError("table \"" + std::string(table) + "\", row " +
                                     std::to_string(array.size()) + ": column \"" + std::string(column.name) +
                                     "\": " + bad.problem);
            }
        });
        array.push_back(std::move(object));
    }
    return array;
}

// Plain function pointers are enough, because the dump lambdas capture nothing: the table name is
// pasted into each as a literal.
struct TableEntry {
    std::string_view name;
    void (*write)(TableWriter&, std::string_view, const json&, std::string_view);
    ordered_json (*dump)(const Table&);
};

// The schema file is expanded once here, so a table added there gains both directions and its name
// together. Its order is the order of GetTableNames.
const std::vector<TableEntry>& Entries() {
    static const std::vector<TableEntry> ENTRIES = {
#define MERROWIN_KEYED_TABLE(Name, X, Key)                                                                   \
    {Name, &WriteRows<Tab_##X, true>, [](const Table& tables) { return RowsToJson(tables.Get##X(), Name); }},
#define MERROWIN_LIST_TABLE(Name, X)                                                                         \
    {Name, &WriteRows<Tab_##X, false>,                                                                       \
     [](const Table& tables) { return RowsToJson(tables.Get##X##List(), Name); }},
#include "tables/TableSchema.def"
    };
    return ENTRIES;
}

// The map points into the static list of Entries, which must therefore never change after it is
// built.
const TableEntry* FindEntry(std::string_view table) {
    static const std::unordered_map<std::string_view, const TableEntry*> BY_NAME = [] {
        std::unordered_map<std::string_view, const TableEntry*> byName;
        for (const TableEntry& entry : Entries())
            byName.emplace(entry.name, &entry);
        return byName;
    }();
    const auto found = BY_NAME.find(table);
    return found == BY_NAME.end() ? nullptr : found->second;
}

// WriteTable and DumpTable both come through here, so an unknown name throws before anything is
// written or read.
const TableEntry& EntryOf(std::string_view table) {
    const TableEntry* entry = FindEntry(table);
    if (!entry) throw TableJsonError("unknown table \"" + std::string(table) + "\"");
    return *entry;
}

} // namespace

namespace TableJson {

const std::vector<std::string_view>& GetTableNames() {
    static const std::vector<std::string_view> NAMES = [] {
        std::vector<std::string_view> names;
        for (const TableEntry& entry : Entries())
            names.push_back(entry.name);
        return names;
    }();
    return NAMES;
}

bool IsTableName(std::string_view name) {
    return FindEntry(name) != nullptr;
}

// `table` names the section and `source` appears only in messages, so the two may differ.
void WriteTable(TableWriter& writer, std::string_view table, const json& rows, std::string_view source) {
    EntryOf(table).write(writer, table, rows, source);
}

ordered_json DumpTable(const Table& tables, std::string_view table) {
    return EntryOf(table).dump(tables);
}

} // namespace TableJson
} // namespace merrowin
