/*
 * Keeps a segment as just its two end points, which the extents, transform and entity-data
 * overrides serve through the common curve interface.
 */
#pragma once

#include "dbcurve.h"

// A straight segment; its parameter is the distance from the start point.
class ZcDbLine : public ZcDbCurve {
public:
    ZCRX_DECLARE_MEMBERS(ZcDbLine)
    ZcDbLine() = default;
    ZcDbLine(const ZcGePoint3d& start, const ZcGePoint3d& end) : start_(start), end_(end) {}
    ZcDbObject* clone() const override { return new ZcDbLine(*this); }

    ZcGePoint3d startPoint() const { return start_; }
    ZcGePoint3d endPoint() const { return end_; }
    Zcad::ErrorStatus setStartPoint(const ZcGePoint3d& point);
    Zcad::ErrorStatus setEndPoint(const ZcGePoint3d& point);

    Zcad::ErrorStatus getGeomExtents(ZcDbExtents& extents) const override;
    Zcad::ErrorStatus transformBy(const ZcGeMatrix3d& m) override;
    resbuf* entGetGroups() const override;

private:
    // Parameters count from here: with ends (0,0,0) and (3,4,0) the end point lies at parameter 5.
    ZcGePoint3d start_;
    ZcGePoint3d end_;
};
