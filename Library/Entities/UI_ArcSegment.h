#pragma once

#include "gept3d.h"

class ZcDbArc;

// Arc segments of polylines. A bulge is the tangent of a quarter of the
// segment's included angle, positive for a counter-clockwise arc. All
// points are taken in the XY plane; z is carried along, not used.

// The signed bulge of the minor arc about centre from `from` to `to`: its
// magnitude comes from the sagitta of the minor arc, so only arcs up to a
// half circle are represented exactly (a half circle counts as
// counter-clockwise). 0 when centre and from coincide.
double bulgeFromArc(const ZcGePoint3d& from, const ZcGePoint3d& to, const ZcGePoint3d& centre);

// The bulge of an arc of any size from its included angle (radians, the
// counter-clockwise sweep from start to end): tan(angle / 4).
double bulgeFromIncludedAngle(double includedAngle);

// The bulge of an arc entity from its start to its end point, for arcs
// larger than a half circle as well.
double bulgeOfArc(const ZcDbArc* arc);

// The radius of the segment from p1 to p2 with that bulge; 0 for a
// straight segment (bulge 0).
double radiusFromBulge(const ZcGePoint3d& p1, const ZcGePoint3d& p2, double bulge);

// The centre of that arc: to the left of the direction from p1 to p2 for a
// positive bulge of a minor arc, to the right for a negative one (and the
// other way round for arcs larger than a half circle). The chord's midpoint
// for a straight segment.
ZcGePoint3d centreFromBulge(const ZcGePoint3d& p1, const ZcGePoint3d& p2, double bulge);
