/*
 * Implements distance, tolerant equality and transformation for points; transformBy goes through
 * the matrix product.
 */
#include "gemat3d.h"
#include "gept3d.h"

#include <cmath>

const ZcGePoint3d ZcGePoint3d::kOrigin(0.0, 0.0, 0.0);

double ZcGePoint3d::distanceTo(const ZcGePoint3d& p) const { return (*this - p).length(); }

bool ZcGePoint3d::isEqualTo(const ZcGePoint3d& p, const ZcGeTol& tol) const { return distanceTo(p) <= tol.equalPoint(); }

ZcGePoint3d& ZcGePoint3d::transformBy(const ZcGeMatrix3d& m)
{
    *this = m * *this;
    return *this;
}

// Adds the last column, which is what separates a point from a vector here. The bottom row is not
// read and nothing is divided by it, so projections are not supported.
ZcGePoint3d operator*(const ZcGeMatrix3d& m, const ZcGePoint3d& p)
{
    return {m.entry[0][0] * p.x + m.entry[0][1] * p.y + m.entry[0][2] * p.z + m.entry[0][3],
            m.entry[1][0] * p.x + m.entry[1][1] * p.y + m.entry[1][2] * p.z + m.entry[1][3],
            m.entry[2][0] * p.x + m.entry[2][1] * p.y + m.entry[2][2] * p.z + m.entry[2][3]};
}
