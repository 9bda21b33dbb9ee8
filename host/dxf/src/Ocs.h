#pragma once

// The object coordinate system of planar entities in drawing files (the
// arbitrary-axis rule of ge::planeAxes), with points to it and back.

#include "ge/ArbitraryAxis.h"
#include "gept3d.h"
#include "gevec3d.h"

namespace dxf {

struct Ocs {
    explicit Ocs(const ZcGeVector3d& n)
    {
        normal = n.isZeroLength() ? ZcGeVector3d::kZAxis : n.normal();
        ge::planeAxes(normal, xAxis, yAxis);
    }
    bool isWorld() const { return normal.x == 0.0 && normal.y == 0.0 && normal.z == 1.0; }
    // World to OCS and back; the world Z normal leaves points untouched so
    // that they read back to the same doubles.
    ZcGePoint3d toOcs(const ZcGePoint3d& p) const
    {
        if (isWorld()) return p;
        ZcGeVector3d v = p.asVector();
        return {v.dotProduct(xAxis), v.dotProduct(yAxis), v.dotProduct(normal)};
    }
    ZcGePoint3d toWorld(const ZcGePoint3d& p) const
    {
        if (isWorld()) return p;
        return ZcGePoint3d::kOrigin + xAxis * p.x + yAxis * p.y + normal * p.z;
    }

    ZcGeVector3d normal, xAxis, yAxis;
};

} // namespace dxf
