#pragma once

// Stand-in only. The geometry shared by the curve classes: a chain of straight and
// circular segments, each with a local parameter u from 0 to 1 (linear in
// length on lines and in angle on arcs), and the mapping between u and the
// parameter of the curve that owns the chain.

#include "dbcurve.h"
#include "dbpl.h"
#include "ge/ArbitraryAxis.h"
#include "gept2d.h"
#include "gept3d.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

namespace zrxdb {

struct Segment {
    bool arc = false;
    ZcGePoint3d start, end;
    // Arcs: point(u) = center + radius * (cos(a) xAxis + sin(a) yAxis),
    // a = startAngle + u * sweep, sweep > 0 about xAxis x yAxis.
    ZcGePoint3d center;
    double radius = 0.0;
    ZcGeVector3d xAxis, yAxis;
    double startAngle = 0.0;
    double sweep = 0.0;

    ZcGePoint3d pointAt(double u) const;
    double length() const;
    ZcGeVector3d normal() const { return xAxis.crossProduct(yAxis); }
    // The local parameter of the nearest point; an extended line is the
    // whole line on that side, an extended arc its whole circle.
    double nearestU(const ZcGePoint3d& p, bool extendBefore, bool extendAfter) const;
    // Whether a point known to lie on the segment's line or circle lies on
    // the segment itself (or its extension).
    bool contains(const ZcGePoint3d& p, double tol, bool extendBefore, bool extendAfter) const;
};

Segment lineSegment(const ZcGePoint3d& a, const ZcGePoint3d& b);
Segment arcSegment(const ZcGePoint3d& center, const ZcGeVector3d& normal, double radius, double startAngle,
                   double sweep);
// The arc segment from a to b with this bulge in the plane of `normal`.
Segment bulgeSegment(const ZcGePoint3d& a, const ZcGePoint3d& b, double bulge, const ZcGeVector3d& normal);


enum class ParamKind { Index, Distance, Angle };

struct Path {
    std::vector<Segment> segments;
    ParamKind kind = ParamKind::Index;
    bool closed = false;
    bool single = false;        // a polyline of one vertex: a point
    ZcGePoint3d singlePoint;

    bool empty() const { return segments.empty() && !single; }
    double startParam() const;
    double endParam() const;
    double paramOf(size_t segment, double u) const;
    // The segment and local parameter of a curve parameter; false outside.
    bool locate(double param, size_t& segment, double& u) const;
    double distanceTo(size_t segment, double u) const;
    double totalLength() const;
    // The nearest point of the (extended) chain.
    ZcGePoint3d closest(const ZcGePoint3d& p, bool extend, size_t* segment = nullptr, double* u = nullptr) const;
    // Vector area of the chain closed by a straight segment (exact for
    // arcs), along the chain's normal; magnitude is the area.
    double area() const;
};

// The chain of a curve of the kinds with straight and circular pieces;
// false for other kinds (ellipses).
bool pathOf(const ZcDbCurve* curve, Path& path);
// The same chain held, for the curve queries: a lightweight polyline's is
// kept while it is not written (ZcDbInternals::keptChain); null for other
// kinds.
std::shared_ptr<const Path> sharedPathOf(const ZcDbCurve* curve);

// What a hatch's boundary loop takes of one of its boundary curves: the
// points along it seen from above and the bulge of each segment between
// two of them.
struct BoundaryPiece {
    std::vector<ZcGePoint2d> points;
    std::vector<double> bulges;
    void reverse();
};

// How a curve class of straight and circular pieces gives its chain: the
// class's own file registers it (a class derived from it takes it too
// unless it registers its own). `shared`, where given, gives the chain the
// class keeps; `boundary`, where given, the piece of a hatch's boundary
// the curve makes (false when it makes none).
using PathMaker = void (*)(const ZcDbCurve& curve, Path& path);
using SharedPathMaker = std::shared_ptr<const Path> (*)(const ZcDbCurve& curve);
using BoundaryMaker = bool (*)(const ZcDbCurve& curve, BoundaryPiece& piece);
class PathRegistration {
public:
    PathRegistration(const ZcRxClass* curveClass, PathMaker make, SharedPathMaker shared = nullptr,
                     BoundaryMaker boundary = nullptr);
};
// The boundary piece of an entity; false for an entity that makes none.
bool boundaryPieceOf(const ZcDbEntity* entity, BoundaryPiece& piece);
// The straight pieces from point to point (and back to the first when
// closed); a lone point is a chain of no pieces at that point.
void chainPoints(const std::vector<ZcGePoint3d>& points, bool closed, Path& path);

// The segments of a lightweight polyline, one at a time and in order, as
// pathOf would chain them: for a walk that needs no chain of them all. Only
// the first `first` of them when fewer are wanted.
void forEachSegment(const ZcDbPolyline& pline, const std::function<void(const Segment&)>& visit,
                    std::size_t first = static_cast<std::size_t>(-1));

// The segment and local parameter of a parameter of a chain of count
// segments whose parameter is i at the start of segment i; false outside.
bool locateIndex(double param, size_t count, size_t& segment, double& u);

// The curve queries of a lightweight polyline of at least one vertex, its
// segments walked one at a time from its vertices, with the results of its
// chain's closest, distanceTo and area: for a polyline that keeps no chain,
// which a few questions do not pay for.
ZcGePoint3d closestOnPolyline(const ZcDbPolyline& pline, const ZcGePoint3d& p, bool extend, size_t* segment = nullptr,
                              double* u = nullptr);
double distanceAlongPolyline(const ZcDbPolyline& pline, size_t segment, double u);
double areaOfPolyline(const ZcDbPolyline& pline);

// Tolerance of "on the curve" tests near these coordinates.
double tolerance(double magnitude);

// Where two segments meet, each extended before its start or after its end
// where asked (a line to its whole line, an arc to its whole circle), added
// to `out`; a point where the two touch is found once.
void intersectSegments(const Segment& a, bool aBefore, bool aAfter, const Segment& b, bool bBefore, bool bAfter, double tol,
                       std::vector<ZcGePoint3d>& out);

// Intersections of two chains with extension of either; duplicates are
// merged.
void intersectPaths(const Path& a, bool extendA, const Path& b, bool extendB, ZcGePoint3dArray& points);
// The same points for a lightweight polyline's segments taken one at a time
// from its vertices (forEachSegment), as its chain would give them.
void intersectPolyline(const ZcDbPolyline& a, bool extendA, const Path& b, bool extendB, ZcGePoint3dArray& points);

} // namespace zrxdb
