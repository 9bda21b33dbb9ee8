/*
 * Derives a plane's X and Y axes from its normal alone, so equal normals yield equal axes; a zero
 * normal counts as Z.
 */
#include "ge/ArbitraryAxis.h"

#include <cmath>

void ge::planeAxes(const ZcGeVector3d& n, ZcGeVector3d& xAxis, ZcGeVector3d& yAxis)
{
    ZcGeVector3d normal = n.isZeroLength() ? ZcGeVector3d::kZAxis : n.normal();
    const double limit = 1.0 / 64.0;
    // Close to the Z axis, Z cross normal nearly vanishes and its direction is unreliable, so Y is
    // crossed instead.
    if (std::fabs(normal.x) < limit && std::fabs(normal.y) < limit)
        xAxis = ZcGeVector3d::kYAxis.crossProduct(normal).normal();
    else
        xAxis = ZcGeVector3d::kZAxis.crossProduct(normal).normal();
    yAxis = normal.crossProduct(xAxis).normal();
}
