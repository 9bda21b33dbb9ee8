#pragma once

// The records of the drawing's block table (model space, paper spaces
// and blocks), in the table's order.

#include "dbmain.h"
#include "dbsymtb.h"

#include <vector>

namespace dxf {

inline std::vector<ZcDbObjectId> blockRecordIds(ZcDbDatabase& db)
{
    std::vector<ZcDbObjectId> blocks;
    ZcDbBlockTable* table = nullptr;
    if (db.getBlockTable(table, ZcDb::kForRead) != Zcad::eOk) return blocks;
    ZcDbSymbolTableIterator* it = nullptr;
    table->newIterator(it);
    for (; it != nullptr && !it->done(); it->step()) {
        ZcDbObjectId id;
        it->getRecordId(id);
        blocks.push_back(id);
    }
    delete it;
    table->close();
    return blocks;
}

} // namespace dxf
