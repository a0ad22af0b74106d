/*
 * Defines Deserialize for the records of the schema by expanding one macro, each body handing the
 * reader and the record itself to ReadRecord.
 */
#include "tables/TableRecords.h"
#include "tables/TableRecordColumns.h"

namespace merrowin {

#define MERROWIN_END_RECORD(X)                                                                               \
    void Tab_##X::Deserialize(TableReader& reader) {                                                         \
        ReadRecord(reader, *this);                                                                           \
    }
#include "tables/TableSchema.def"

} // namespace merrowin
