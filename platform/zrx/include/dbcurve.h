#pragma once

// Curves: entities with a parameter running from a start to an end value.
// Points off the curve given to getParamAtPoint or getDistAtPoint, and
// parameters or distances outside the curve, give eInvalidInput.

#include "dbentity.h"

class ZcDbCurve : public ZcDbEntity {
public:
    ZCRX_DECLARE_MEMBERS(ZcDbCurve)

    virtual bool isClosed() const { return false; }
    virtual bool isPeriodic() const { return false; }
    virtual Zcad::ErrorStatus getStartParam(double& param) const;
    virtual Zcad::ErrorStatus getEndParam(double& param) const;
    virtual Zcad::ErrorStatus getStartPoint(ZcGePoint3d& point) const;
    virtual Zcad::ErrorStatus getEndPoint(ZcGePoint3d& point) const;
    virtual Zcad::ErrorStatus getPointAtParam(double param, ZcGePoint3d& point) const;
    virtual Zcad::ErrorStatus getParamAtPoint(const ZcGePoint3d& point, double& param) const;
    virtual Zcad::ErrorStatus getDistAtParam(double param, double& dist) const;
    virtual Zcad::ErrorStatus getParamAtDist(double dist, double& param) const;
    Zcad::ErrorStatus getDistAtPoint(const ZcGePoint3d& point, double& dist) const;
    // The point of the curve nearest to the given one; with extend, of the
    // curve taken beyond its ends (see ZcDb::Intersect).
    virtual Zcad::ErrorStatus getClosestPointTo(const ZcGePoint3d& given, ZcGePoint3d& closest, bool extend = false) const;
    // The area enclosed by the curve closed by a straight segment from its
    // end to its start.
    virtual Zcad::ErrorStatus getArea(double& area) const;

protected:
    ZcDbCurve() = default;
    ZcDbCurve(const ZcDbCurve&) = default;
};
