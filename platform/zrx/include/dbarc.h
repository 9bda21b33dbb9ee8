#pragma once

#include "dbcurve.h"

// A circular arc running counter-clockwise about its normal from the start
// angle to the end angle; the parameter is the angle (the end parameter is
// above the start parameter by the included angle).
class ZcDbArc : public ZcDbCurve {
public:
    ZCRX_DECLARE_MEMBERS(ZcDbArc)
    ZcDbArc() = default;
    ZcDbArc(const ZcGePoint3d& center, double radius, double startAngle, double endAngle);
    ZcDbArc(const ZcGePoint3d& center, const ZcGeVector3d& normal, double radius, double startAngle, double endAngle);
    ZcDbObject* clone() const override { return new ZcDbArc(*this); }

    ZcGePoint3d center() const { return center_; }
    Zcad::ErrorStatus setCenter(const ZcGePoint3d& center);
    double radius() const { return radius_; }
    Zcad::ErrorStatus setRadius(double radius);
    ZcGeVector3d normal() const { return normal_; }
    Zcad::ErrorStatus setNormal(const ZcGeVector3d& normal);
    // Angles in [0, 2*pi).
    double startAngle() const { return startAngle_; }
    double endAngle() const { return endAngle_; }
    Zcad::ErrorStatus setStartAngle(double angle);
    Zcad::ErrorStatus setEndAngle(double angle);

    Zcad::ErrorStatus getGeomExtents(ZcDbExtents& extents) const override;
    Zcad::ErrorStatus transformBy(const ZcGeMatrix3d& m) override;
    resbuf* entGetGroups() const override;

private:
    ZcGePoint3d center_;
    ZcGeVector3d normal_ = ZcGeVector3d::kZAxis;
    double radius_ = 1.0;
    double startAngle_ = 0.0;
    double endAngle_ = 3.14159265358979323846;
};
