#pragma once

#include "dbsymbase.h"

ZCDB_DECLARE_SYMBOL_TABLE(ZcDbLinetypeTable, ZcDbLinetypeTableRecord, ZcDbLinetypeTableIterator)

// A linetype: a repeated pattern of dashes (positive lengths), gaps
// (negative) and dots (0). No dashes means a continuous line.
class ZcDbLinetypeTableRecord : public ZcDbSymbolTableRecord {
public:
    ZCRX_DECLARE_MEMBERS(ZcDbLinetypeTableRecord)
    ZcDbLinetypeTableRecord() = default;
    ZcDbObject* clone() const override { return new ZcDbLinetypeTableRecord(*this); }

    const ZTCHAR* comments() const { return comments_.c_str(); }
    Zcad::ErrorStatus setComments(const ZTCHAR* text);
    double patternLength() const { return patternLength_; }
    Zcad::ErrorStatus setPatternLength(double length);
    int numDashes() const { return static_cast<int>(dashes_.size()); }
    Zcad::ErrorStatus setNumDashes(int count);
    // 0 for an index outside the pattern.
    double dashLengthAt(int index) const;
    Zcad::ErrorStatus setDashLengthAt(int index, double length);

private:
    std::string comments_;
    double patternLength_ = 0.0;
    std::vector<double> dashes_;
};
