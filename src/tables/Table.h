#pragma once

#include "tables/TableIndex.h"
#include "tables/TableRecords.h"

#include <vector>

namespace merrowin {

// The whole content of the packed table file: one index per keyed table and plain row lists for the
// four global-configuration tables.
class Table {
public:
    // Reads the whole file: the header, then every table section. A table the game does not know is
    // skipped; a keyed table that occurs twice merges, a list table that occurs twice keeps the later
    // section. Throws TableFormatError; on failure this object is left half-filled, so callers load
    // into a fresh Table and keep it only when reading succeeded.
    void Deserialize(TableReader& reader);

    // Lookups: Get<X>ByID(key) gives the row or null; Get<X>() the whole index.
#define MERROWIN_KEYED_TABLE(Name, X, Key)                                                                   \
    const Tab_##X* Get##X##ByID(TableIndex<Tab_##X>::KeyArg key) const {                                     \
        return m##X##By##Key.Find(key);                                                                      \
    }                                                                                                        \
    const TableIndex<Tab_##X>& Get##X() const {                                                              \
        return m##X##By##Key;                                                                                \
    }
    // GetKeyValue<X>() gives row 0 and throws std::out_of_range when the table has no row.
#define MERROWIN_LIST_TABLE(Name, X)                                                                         \
    const Tab_##X& GetKeyValue##X() const {                                                                  \
        return m##X##List.at(0);                                                                             \
    }                                                                                                        \
    const std::vector<Tab_##X>& Get##X##List() const {                                                       \
        return m##X##List;                                                                                   \
    }
#include "tables/TableSchema.def"

private:
#define MERROWIN_KEYED_TABLE(Name, X, Key) TableIndex<Tab_##X> m##X##By##Key;
#define MERROWIN_LIST_TABLE(Name, X) std::vector<Tab_##X> m##X##List;
#include "tables/TableSchema.def"
};

} // namespace merrowin
