/*
 * Implements measuring, normalizing, comparing and transforming vectors. Length is the base of the
 * tolerance tests, and the signed angle builds on the unsigned one.
 */
#include "gemat3d.h"
#include "gevec3d.h"

#include <cmath>

// Holds ones in all components; it is not the zero vector.
const ZcGeVector3d ZcGeVector3d::kIdentity(1.0, 1.0, 1.0);
const ZcGeVector3d ZcGeVector3d::kXAxis(1.0, 0.0, 0.0);
const ZcGeVector3d ZcGeVector3d::kYAxis(0.0, 1.0, 0.0);
const ZcGeVector3d ZcGeVector3d::kZAxis(0.0, 0.0, 1.0);

double ZcGeVector3d::length() const { return std::sqrt(lengthSqrd()); }

ZcGeVector3d ZcGeVector3d::normal(const ZcGeTol& tol) const
{
    double len = length();
    if (len <= tol.equalVector()) return {0.0, 0.0, 0.0};
    return {x / len, y / len, z / len};
}

ZcGeVector3d& ZcGeVector3d::normalize(const ZcGeTol& tol)
{
    *this = normal(tol);
    return *this;
}

double ZcGeVector3d::angleTo(const ZcGeVector3d& v) const
{
    // atan2 of the cross and dot products stays exact near 0 and pi,
    // where acos of the cosine loses half its digits.
    return std::atan2(crossProduct(v).length(), dotProduct(v));
}

// The sign of the cross product along the reference picks the side: from X to Y is pi/2 about Z
// but 3*pi/2 about -Z. Parallel vectors have no side and keep 0 or pi.
double ZcGeVector3d::angleTo(const ZcGeVector3d& v, const ZcGeVector3d& reference) const
{
    double a = angleTo(v);
    if (crossProduct(v).dotProduct(reference) < 0.0) a = 2.0 * M_PI - a;
    // Subtracting a tiny angle from a full turn can round to the full turn itself, which is folded
    // back to 0.
    return a >= 2.0 * M_PI ? a - 2.0 * M_PI : a;
}

bool ZcGeVector3d::isZeroLength(const ZcGeTol& tol) const { return length() <= tol.equalVector(); }

bool ZcGeVector3d::isEqualTo(const ZcGeVector3d& v, const ZcGeTol& tol) const
{
    return (*this - v).length() <= tol.equalVector();
}

ZcGeVector3d& ZcGeVector3d::transformBy(const ZcGeMatrix3d& m)
{
    // Each result needs the old x, y and z, so all three are computed before set overwrites them.
    double nx = m.entry[0][0] * x + m.entry[0][1] * y + m.entry[0][2] * z;
    double ny = m.entry[1][0] * x + m.entry[1][1] * y + m.entry[1][2] * z;
    double nz = m.entry[2][0] * x + m.entry[2][1] * y + m.entry[2][2] * z;
    return set(nx, ny, nz);
}
