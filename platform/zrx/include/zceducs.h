#pragma once

// The current user coordinate system (UCS): an origin and two axes in
// world coordinates, in which the user types and picks, and the host's
// conversion between it and the world coordinate system.

#include "gemat3d.h"
#include "zadsdef.h"
#include "zcadstrc.h"

// Converts a point (disp 0) or a displacement (disp non-zero, the origin
// does not apply) from one coordinate system to another. from and to are
// RTSHORT (or RTLONG) items: 0 world, 1 the current UCS, 2 the display
// coordinates of the current view, which in the stand-in's plan view are
// the world ones. RTNORM, or RTERROR for a missing argument or another
// code (result is then unchanged).
int zcedTrans(const zds_point pt, const resbuf* from, const resbuf* to, int disp, zds_point result);

// The matrix taking UCS coordinates to world coordinates (its columns are
// the axes and the origin, see ZcGeMatrix3d::setCoordSystem).
Zcad::ErrorStatus zcedGetCurrentUCS(ZcGeMatrix3d& mat);
// Makes the system of mat current. Its axes must be perpendicular and of
// the same non-zero length (they are normalised); eInvalidInput otherwise.
Zcad::ErrorStatus zcedSetCurrentUCS(const ZcGeMatrix3d& mat);
