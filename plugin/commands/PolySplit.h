#pragma once

#include "PolyPieces.h"

#include "dbid.h"
#include "gept3d.h"

// Cutting lightweight polylines of the drawing.

// Ends of a part nearer than these (along the curve) to the point of a cut
// are not cut off: a part of no length is no part.
constexpr double kCutAfterStart = 0.00001;
constexpr double kCutBeforeEnd = 0.0001;

// Cuts the polyline id at its point closest to point. An open polyline is
// cut only when that point lies more than kCutAfterStart from its start and
// kCutBeforeEnd from its end: a new polyline then holds the part up to the
// point, and id keeps the rest, from the point on; the new one's id is
// returned. A closed polyline is opened at the point instead (it then runs
// from the point round to it again) and the null id returned, as it is
// when nothing was cut.
ZcDbObjectId splitPolylineAt(ZcDbObjectId id, const ZcGePoint3d& point);

// A new polyline of vertices in the plane of like, with the drawing's
// current defaults, appended to model space and closed; its id, or the null
// id when it cannot be appended.
ZcDbObjectId addPolylinePiece(const PolyVertices& vertices, const ZcDbPolyline& like);
