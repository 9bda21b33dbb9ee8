#pragma once

#include "dbcolor.h"
#include "dbsymbase.h"

ZCDB_DECLARE_SYMBOL_TABLE(ZcDbLayerTable, ZcDbLayerTableRecord, ZcDbLayerTableIterator)

class ZcDbLayerTableRecord : public ZcDbSymbolTableRecord {
public:
    ZCRX_DECLARE_MEMBERS(ZcDbLayerTableRecord)
    ZcDbLayerTableRecord() = default;
    ZcDbObject* clone() const override { return new ZcDbLayerTableRecord(*this); }

    ZcCmColor color() const { return color_; }
    // Layers have palette or true colours, never by layer or by block.
    Zcad::ErrorStatus setColor(const ZcCmColor& color);
    bool isFrozen() const { return frozen_; }
    Zcad::ErrorStatus setIsFrozen(bool frozen);
    bool isOff() const { return off_; }
    Zcad::ErrorStatus setIsOff(bool off);
    ZcDbObjectId linetypeObjectId() const { return linetypeId_; }
    Zcad::ErrorStatus setLinetypeObjectId(ZcDbObjectId id);
    // A width, or by the drawing's default; never by layer or by block.
    ZcDb::LineWeight lineWeight() const { return lineWeight_; }
    Zcad::ErrorStatus setLineWeight(ZcDb::LineWeight weight);

private:
    ZcCmColor color_ = whiteColor();
    bool frozen_ = false;
    bool off_ = false;
    ZcDbObjectId linetypeId_;
    ZcDb::LineWeight lineWeight_ = ZcDb::kLnWtByLwDefault;
    static ZcCmColor whiteColor();
};
