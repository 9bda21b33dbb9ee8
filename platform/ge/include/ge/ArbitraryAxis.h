#pragma once

// The plane of a planar entity (its object coordinate system) by the
// arbitrary-axis rule of drawing files: the X axis is Y x N when the normal
// N lies close to the world Z axis (both its x and y below 1/64) and Z x N
// otherwise; the Y axis is N x X. The database measures arc angles in this
// plane, drawing files store coordinates in it and the renderer draws it.

#include "gevec3d.h"

namespace ge {

// The unit X and Y axes of the plane of the normal; a zero normal counts as
// the world Z axis.
void planeAxes(const ZcGeVector3d& normal, ZcGeVector3d& xAxis, ZcGeVector3d& yAxis);

} // namespace ge
