#pragma once

// The column list of every record (`Tab_X::Columns()`), for the code that reads, writes or converts
// whole rows. Apart from TableRecords.h because the tuples cost every file that includes them a few
// hundred megabytes to compile.

#include "tables/TableRecords.h"

#include <tuple>

namespace merrowin {

// clang-format off
#define MERROWIN_RECORD(X) constexpr auto Tab_##X::Columns() { using Self = Tab_##X; return std::tuple{
#define MERROWIN_COLUMN(Type, Name) Column<Self, column::Type>{#Name, &Self::Name},
#define MERROWIN_END_RECORD(X) }; }
#include "tables/TableSchema.def"
// clang-format on

} // namespace merrowin
