#pragma once

// The row records of the configuration tables, one `Tab_X` per table, declared from TableSchema.def.
// Rows are shared and read-only once loaded.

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

#define MERROWIN_RECORD(X) constexpr auto Tab_##X::Columns() { using Self = Tab_##X; return std::tuple{
#define MERROWIN_COLUMN(Type, Name) Column<Self, column::Type>{#Name, &Self::Name},
#define MERROWIN_END_RECORD(X) }; }
#include "tables/TableSchema.def"
// clang-format on

} // namespace merrowin
