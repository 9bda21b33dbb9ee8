#pragma once

#include "dbcurve.h"

// A circle about its normal; the parameter is the angle from the plane's
// X axis (the arbitrary-axis rule of drawing files), 0 to 2*pi.
class ZcDbCircle : public ZcDbCurve {
public:
    ZCRX_DECLARE_MEMBERS(ZcDbCircle)
    ZcDbCircle() = default;
    ZcDbCircle(const ZcGePoint3d& center, const ZcGeVector3d& normal, double radius);
    ZcDbObject* clone() const override { return new ZcDbCircle(*this); }

    ZcGePoint3d center() const { return center_; }
    Zcad::ErrorStatus setCenter(const ZcGePoint3d& center);
    double radius() const { return radius_; }
    // Greater than 0 (eInvalidInput).
    Zcad::ErrorStatus setRadius(double radius);
    ZcGeVector3d normal() const { return normal_; }
    Zcad::ErrorStatus setNormal(const ZcGeVector3d& normal);

    bool isClosed() const override { return true; }
    bool isPeriodic() const override { return true; }
    Zcad::ErrorStatus getArea(double& area) const override;
    Zcad::ErrorStatus getGeomExtents(ZcDbExtents& extents) const override;
    // Rotations, reflections, translations and uniform scaling;
    // eCannotScaleNonUniformly otherwise.
    Zcad::ErrorStatus transformBy(const ZcGeMatrix3d& m) override;
    resbuf* entGetGroups() const override;

private:
    ZcGePoint3d center_;
    ZcGeVector3d normal_ = ZcGeVector3d::kZAxis;
    double radius_ = 1.0;
};
