/*
 * Declares the text-style table and its record, which keeps a height, a width factor and a file
 * name.
 */
#pragma once

#include "dbsymbase.h"

ZCDB_DECLARE_SYMBOL_TABLE(ZcDbTextStyleTable, ZcDbTextStyleTableRecord, ZcDbTextStyleTableIterator)

class ZcDbTextStyleTableRecord : public ZcDbSymbolTableRecord {
public:
    ZCRX_DECLARE_MEMBERS(ZcDbTextStyleTableRecord)
    ZcDbTextStyleTableRecord() = default;
    ZcDbObject* clone() const override { return new ZcDbTextStyleTableRecord(*this); }

    // The fixed text height; 0 means texts of this style choose their own.
    double textSize() const { return textSize_; }
    // Not negative (eInvalidInput).
    Zcad::ErrorStatus setTextSize(double size);
    double xScale() const { return xScale_; }
    Zcad::ErrorStatus setXScale(double factor);
    // Points into the record's own string, so a later setFileName can invalidate it.
    const ZTCHAR* fileName() const { return fileName_.c_str(); }
    Zcad::ErrorStatus setFileName(const ZTCHAR* name);

private:
    double textSize_ = 0.0;
    // Scales character widths: at height 10, ZcDbMText estimates 0.6 * 10 * 1.0 = 6 per character.
    double xScale_ = 1.0;
    std::string fileName_ = "txt";
};
