#pragma once

// What circles and arcs share: their box and their transformation.

#include "dbextents.h"
#include "gemat3d.h"
#include "zcadstrc.h"

namespace zrxdb {

// The box of the arc about `normal` from startAngle over sweep.
ZcDbExtents arcExtents(const ZcGePoint3d& center, const ZcGeVector3d& normal, double radius, double startAngle,
                       double sweep);

// Transforms centre, normal, radius and angles (measured in the plane of
// the normal) by a rotation, reflection, translation and uniform scaling;
// eCannotScaleNonUniformly for other matrices.
Zcad::ErrorStatus transformCircular(const ZcGeMatrix3d& m, ZcGePoint3d& center, ZcGeVector3d& normal, double& radius,
                                    double& startAngle, double& endAngle);

} // namespace zrxdb
