#pragma once

#include "gept3d.h"
#include "gescl3d.h"
#include "gevec3d.h"

// An affine transformation of space, applied to column vectors:
// p' = M * p. entry[row][column]; the last row is (0, 0, 0, 1).
class ZcGeMatrix3d {
public:
    ZcGeMatrix3d();

    static const ZcGeMatrix3d kIdentity;

    static ZcGeMatrix3d translation(const ZcGeVector3d& v);
    // Rotation by angle (radians, counter-clockwise looking down the axis)
    // about the axis through center.
    static ZcGeMatrix3d rotation(double angle, const ZcGeVector3d& axis, const ZcGePoint3d& center = ZcGePoint3d::kOrigin);
    static ZcGeMatrix3d scaling(double factor, const ZcGePoint3d& center = ZcGePoint3d::kOrigin);
    static ZcGeMatrix3d scaling(const ZcGeScale3d& factors, const ZcGePoint3d& center = ZcGePoint3d::kOrigin);

    ZcGeMatrix3d& setToIdentity();
    ZcGeMatrix3d& setToTranslation(const ZcGeVector3d& v);
    ZcGeMatrix3d& setToRotation(double angle, const ZcGeVector3d& axis, const ZcGePoint3d& center = ZcGePoint3d::kOrigin);
    ZcGeMatrix3d& setToScaling(double factor, const ZcGePoint3d& center = ZcGePoint3d::kOrigin);
    ZcGeMatrix3d& setToScaling(const ZcGeScale3d& factors, const ZcGePoint3d& center = ZcGePoint3d::kOrigin);
    // The matrix that takes world coordinates of a point to the coordinates
    // of the system with this origin and these axes, and its inverse.
    ZcGeMatrix3d& setCoordSystem(const ZcGePoint3d& origin, const ZcGeVector3d& xAxis, const ZcGeVector3d& yAxis,
                                 const ZcGeVector3d& zAxis);
    void getCoordSystem(ZcGePoint3d& origin, ZcGeVector3d& xAxis, ZcGeVector3d& yAxis, ZcGeVector3d& zAxis) const;

    ZcGeMatrix3d& postMultBy(const ZcGeMatrix3d& right);
    ZcGeMatrix3d operator*(const ZcGeMatrix3d& right) const;
    ZcGeMatrix3d& operator*=(const ZcGeMatrix3d& right) { return postMultBy(right); }

    double det() const;
    // The inverse; a singular matrix gives the identity and false from
    // isSingular().
    ZcGeMatrix3d inverse() const;
    bool isSingular(const ZcGeTol& tol = ZcGeContext::gTol) const;
    // The largest factor by which the matrix stretches a length.
    double scale() const;
    // True when the matrix is a rotation, reflection and translation with
    // one scale factor on every axis.
    bool isUniScaledOrtho(const ZcGeTol& tol = ZcGeContext::gTol) const;
    ZcGeVector3d translation() const;
    bool isEqualTo(const ZcGeMatrix3d& other, const ZcGeTol& tol = ZcGeContext::gTol) const;
    bool operator==(const ZcGeMatrix3d& other) const { return isEqualTo(other); }

    double operator()(int row, int column) const { return entry[row][column]; }
    double& operator()(int row, int column) { return entry[row][column]; }

    double entry[4][4];
};
