#pragma once

#include "dbpl.h"
#include "gept2d.h"

#include <vector>

// The vertices of a lightweight polyline as plain values, and the pieces
// that cutting it at points gives. Arc segments that are cut keep their
// circle exactly: each part gets the bulge of its own share of the
// segment's included angle, whatever the sign of the bulge and however
// large the arc.

struct PolyVertex {
    ZcGePoint2d point;
    double bulge = 0.0;
    double startWidth = 0.0;
    double endWidth = 0.0;
};
using PolyVertices = std::vector<PolyVertex>;

// Where a polyline is cut: on the segment that starts at vertex `segment`,
// at `point`, a share `fraction` (0 to 1) of the way along it (of its
// length on a straight segment, of its included angle on an arc).
struct PolyCut {
    unsigned segment = 0;
    double fraction = 0.0;
    ZcGePoint2d point;
};

PolyVertices readVertices(const ZcDbPolyline& pline);
// The same into `into`, whose room is reused.
void readVertices(const ZcDbPolyline& pline, PolyVertices& into);
// Replaces every vertex of pline by the list, removing from the end so that
// a long polyline is rewritten in one pass.
void writeVertices(ZcDbPolyline& pline, const PolyVertices& vertices);

// The bulge of an arc of this signed included angle (radians).
double bulgeOfAngle(double includedAngle);
// The signed included angle of a segment of this bulge.
double angleOfBulge(double bulge);

// The pieces of an open polyline cut at each of cuts, which are in order
// along it and lie inside it; one more piece than cuts. Each piece but the
// first begins at its cut point, each but the last ends at one.
std::vector<PolyVertices> cutPieces(const PolyVertices& vertices, const std::vector<PolyCut>& cuts);

// A closed polyline opened at cut: it runs from the cut point all the way
// round to the cut point again.
PolyVertices openAt(const PolyVertices& vertices, const PolyCut& cut);
