#pragma once

#include "dbsymbase.h"

ZCDB_DECLARE_SYMBOL_TABLE(ZcDbRegAppTable, ZcDbRegAppTableRecord, ZcDbRegAppTableIterator)

// A registered application: the name under which extended data is kept.
class ZcDbRegAppTableRecord : public ZcDbSymbolTableRecord {
public:
    ZCRX_DECLARE_MEMBERS(ZcDbRegAppTableRecord)
    ZcDbRegAppTableRecord() = default;
    ZcDbObject* clone() const override { return new ZcDbRegAppTableRecord(*this); }
};
