#pragma once

// The row records of the configuration tables, one `Tab_X` per table, declared from TableSchema.def.
// Rows are shared and read-only once loaded. Their column lists (`Columns()`) are defined in
// TableRecordColumns.h.

#include "tables/TableColumns.h"

#include <tuple>

namespace merrowin {

// clang-format off
#define MERROWIN_RECORD(X) struct Tab_##X {
#define MERROWIN_COLUMN(Type, Name) column::Type Name{};
#define MERROWIN_END_RECORD(X)                                                              \
        /* Reads the row's columns; tags of other columns are skipped. */                   \
        void Deserialize(TableReader& reader);                                              \
        /* The columns in declaration order; a column's position is its column index. */    \
        static constexpr auto Columns();                                                    \
        bool operator==(const Tab_##X&) const = default;                                    \
    };
#define MERROWIN_VARIANT(X, Base) struct Tab_##X : Tab_##Base {};
#include "tables/TableSchema.def"

// The key column of each keyed table, named by the schema. Kept apart from the column lists, whose
// tuples are costly to compile: only the code that walks the columns includes TableRecordColumns.h.
template <class Row> struct TableKey;
#define MERROWIN_KEYED_TABLE(Name, X, Key)                                                  \
    template <> struct TableKey<Tab_##X> {                                                  \
        using Type = decltype(Tab_##X::Key);                                                \
        static const Type& Of(const Tab_##X& row) { return row.Key; }                      \
    };
#include "tables/TableSchema.def"
// clang-format on

} // namespace merrowin
