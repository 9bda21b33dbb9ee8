/*
 * Looks up small facts of the drawing for the writer: record names, handles as text, the records
 * of a table and colour numbers. A table or record that does not open yields a fallback name, no
 * call or a count of 0 instead of an error.
 */
#pragma once

// Small helpers of the drawing writer.

#include "dbmain.h"
#include "dbsymtb.h"

#include <cctype>
#include <string>
#include <vector>

namespace dxf::writing {


inline std::string recordName(ZcDbObjectId id, const char* fallback)
{
    ZcDbSymbolTableRecord* record = nullptr;
    if (id.isNull() || zcdbOpenObject(record, id, ZcDb::kForRead) != Zcad::eOk) return fallback;
    std::string name = record->name();
    record->close();
    return name;
}

inline std::string handleText(std::uint64_t handle)
{
    // Sixteen hexadecimal digits hold any 64-bit handle; the last place is for the terminating
    // zero that the returned string relies on.
    char buffer[17];
    ZcDbHandle(handle).getIntoAsciiBuffer(buffer);
    return buffer;
}

// The records of one table, opened one at a time for read.
template <class Table, class Record, class Fn>
void forEachRecord(ZcDbObjectId tableId, Fn fn)
{
    Table* table = nullptr;
    if (zcdbOpenObject(table, tableId, ZcDb::kForRead) != Zcad::eOk) return;
    // The ids are copied first so that the table is already closed when fn runs; erased records
    // are left out.
    std::vector<ZcDbObjectId> ids;
    for (ZcDbObjectId id : table->recordIds())
        if (!id.isErased()) ids.push_back(id);
    table->close();
    for (ZcDbObjectId id : ids) {
        Record* record = nullptr;
        if (zcdbOpenObject(record, id, ZcDb::kForRead) != Zcad::eOk) continue;
        fn(*record);
        record->close();
    }
}

template <class Table>
int recordCount(ZcDbObjectId tableId)
{
    Table* table = nullptr;
    if (zcdbOpenObject(table, tableId, ZcDb::kForRead) != Zcad::eOk) return 0;
    int count = 0;
    for (ZcDbObjectId id : table->recordIds())
        if (!id.isErased()) ++count;
    table->close();
    return count;
}

// By layer is 256 and by block 0, the numbers DXF gives them; both are tested before the plain
// index.
inline int colorNumber(const ZcCmColor& color)
{
    if (color.isByLayer()) return 256;
    if (color.isByBlock()) return 0;
    return color.colorIndex();
}


} // namespace dxf::writing
