/*
 * Holds the constants and the length, angle and tolerance functions of both the 2D vector and the
 * 2D point.
 */
#include "gept2d.h"
#include "gevec2d.h"

#include <cmath>

// All ones, not zero: adding it shifts a vector.
const ZcGeVector2d ZcGeVector2d::kIdentity(1.0, 1.0);
const ZcGeVector2d ZcGeVector2d::kXAxis(1.0, 0.0);
const ZcGeVector2d ZcGeVector2d::kYAxis(0.0, 1.0);
const ZcGePoint2d ZcGePoint2d::kOrigin(0.0, 0.0);

double ZcGeVector2d::length() const { return std::hypot(x, y); }

double ZcGeVector2d::angle() const
{
    double a = std::atan2(y, x);
    // atan2 answers from -pi to pi; adding a full turn to negatives maps (0, -1) from -pi/2 to
    // 3*pi/2.
    return a < 0.0 ? a + 2.0 * M_PI : a;
}

ZcGeVector2d ZcGeVector2d::normal(const ZcGeTol& tol) const
{
    double len = length();
    // Returns zero for a vector this short, which also keeps the divisions below away from zero.
    if (len <= tol.equalVector()) return {0.0, 0.0};
    return {x / len, y / len};
}

bool ZcGeVector2d::isZeroLength(const ZcGeTol& tol) const { return length() <= tol.equalVector(); }

double ZcGePoint2d::distanceTo(const ZcGePoint2d& p) const { return std::hypot(x - p.x, y - p.y); }

bool ZcGePoint2d::isEqualTo(const ZcGePoint2d& p, const ZcGeTol& tol) const { return distanceTo(p) <= tol.equalPoint(); }
