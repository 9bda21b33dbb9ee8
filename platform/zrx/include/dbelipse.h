#pragma once

#include "dbcurve.h"

// An ellipse or elliptical arc: point(t) = center + cos(t) * majorAxis +
// sin(t) * minorAxis, minorAxis = radiusRatio * (normal x majorAxis); the
// parameter t runs from the start to the end parameter (0 to 2*pi for the
// whole ellipse).
class ZcDbEllipse : public ZcDbCurve {
public:
    ZCRX_DECLARE_MEMBERS(ZcDbEllipse)
    ZcDbEllipse() = default;
    ZcDbEllipse(const ZcGePoint3d& center, const ZcGeVector3d& unitNormal, const ZcGeVector3d& majorAxis,
                double radiusRatio, double startParam = 0.0, double endParam = 6.28318530717958647692);
    ZcDbObject* clone() const override { return new ZcDbEllipse(*this); }

    ZcGePoint3d center() const { return center_; }
    ZcGeVector3d normal() const { return normal_; }
    ZcGeVector3d majorAxis() const { return majorAxis_; }
    ZcGeVector3d minorAxis() const;
    double radiusRatio() const { return radiusRatio_; }
    // The major axis must be perpendicular to the normal and the ratio in
    // (0, 1] (eInvalidInput).
    Zcad::ErrorStatus set(const ZcGePoint3d& center, const ZcGeVector3d& unitNormal, const ZcGeVector3d& majorAxis,
                          double radiusRatio, double startParam = 0.0, double endParam = 6.28318530717958647692);

    bool isClosed() const override;
    bool isPeriodic() const override { return isClosed(); }
    Zcad::ErrorStatus getStartParam(double& param) const override;
    Zcad::ErrorStatus getEndParam(double& param) const override;
    Zcad::ErrorStatus getStartPoint(ZcGePoint3d& point) const override;
    Zcad::ErrorStatus getEndPoint(ZcGePoint3d& point) const override;
    Zcad::ErrorStatus getPointAtParam(double param, ZcGePoint3d& point) const override;
    Zcad::ErrorStatus getParamAtPoint(const ZcGePoint3d& point, double& param) const override;
    // Arc length by adaptive Gauss-Legendre quadrature (relative error
    // below 1e-10).
    Zcad::ErrorStatus getDistAtParam(double param, double& dist) const override;
    Zcad::ErrorStatus getParamAtDist(double dist, double& param) const override;
    Zcad::ErrorStatus getClosestPointTo(const ZcGePoint3d& given, ZcGePoint3d& closest, bool extend = false) const override;
    Zcad::ErrorStatus getArea(double& area) const override;
    Zcad::ErrorStatus getGeomExtents(ZcDbExtents& extents) const override;
    Zcad::ErrorStatus transformBy(const ZcGeMatrix3d& m) override;
    resbuf* entGetGroups() const override;

private:
    ZcGePoint3d center_;
    ZcGeVector3d normal_ = ZcGeVector3d::kZAxis;
    ZcGeVector3d majorAxis_ = ZcGeVector3d::kXAxis;
    double radiusRatio_ = 1.0;
    double startParam_ = 0.0;
    double endParam_ = 6.28318530717958647692;
};
