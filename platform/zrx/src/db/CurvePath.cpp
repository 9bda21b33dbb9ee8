#include "zrx/CurvePath.h"
#include "ZcDbInternals.h"

#include "db3dpoly.h"
#include "dbpl.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

namespace zrxdb {

namespace {

constexpr double kTwoPi = 2.0 * M_PI;

// fmod keeps the sign of its argument, so negative remainders are lifted into the range from 0 to
// 2 pi: -90 degrees becomes 270.
double wrapAngle(double a)
{
    a = std::fmod(a, kTwoPi);
    return a < 0.0 ? a + kTwoPi : a;
}

// The queries below take a chain as a walk: forEach(visit) gives its
// segments to visit one at a time, in order, from a chain held or straight
// from a polyline's vertices, with the same results.

// Whether the straight segment lies farther from p than `best` along some
// axis, by more than the rounding of its coordinates: its nearest point
// then lies farther too, and is passed over without measuring it.
bool fartherThan(const Segment& s, const ZcGePoint3d& p, double best)
{
    auto beyond = [best](double a, double b, double at) {
        double lo = std::min(a, b);
        double hi = std::max(a, b);
        double slack = 1e-9 * (best + std::fabs(lo) + std::fabs(hi) + std::fabs(at));
        return lo - at > best + slack || at - hi > best + slack;
    };
    return beyond(s.start.x, s.end.x, p.x) || beyond(s.start.y, s.end.y, p.y) || beyond(s.start.z, s.end.z, p.z);
}

// Of a chain of count segments.
// The first and the last segment, end(i) being segment i, are measured
// first: the nearer of them bounds the distance of the nearest, and a
// segment farther than that is never the nearest (a point picked near an
// end of a long line passes over nearly all of it).
template <class ForEach, class End>
ZcGePoint3d closestAlong(ForEach&& forEach, End&& end, std::size_t count, bool closed, const ZcGePoint3d& p,
                         bool extend, size_t* segment, double* u)
{
    double bound = -1.0;
    for (std::size_t i : {std::size_t{0}, count - 1}) {
        const Segment s = end(i);
        bool before = extend && !closed && i == 0;
        bool after = extend && !closed && i + 1 == count;
        double d = s.pointAt(s.nearestU(p, before, after)).distanceTo(p);
        if (bound < 0.0 || d < bound) bound = d;
    }
    double best = -1.0;
    ZcGePoint3d bestPoint;
    std::size_t i = 0;
    forEach([&](const Segment& s) {
        bool before = extend && !closed && i == 0;
        bool after = extend && !closed && i + 1 == count;
        double limit = best >= 0.0 && best < bound ? best : bound;
        if (!(bound < 0.0) && !s.arc && !before && !after && fartherThan(s, p, limit)) {
            ++i;
            return;
        }
        double ui = s.nearestU(p, before, after);
        ZcGePoint3d q = s.pointAt(ui);
        double d = q.distanceTo(p);
        if (best < 0.0 || d < best) {
            best = d;
            bestPoint = q;
            if (segment != nullptr) *segment = i;
            if (u != nullptr) *u = ui;
        }
        ++i;
    });
    return bestPoint;
}

template <class ForEach>
double distanceAlong(ForEach&& forEach, size_t segment, double u)
{
    double d = 0.0;
    std::size_t i = 0;
    forEach([&](const Segment& s) {
        if (i < segment) d += s.length();
        else if (i == segment) d += u * s.length();
        ++i;
    });
    return d;
}

// Vector area of the polygon of segment ends, then the circular segment of
// every arc, signed by its turn about the polygon's normal.
template <class ForEach>
double areaAlong(ForEach&& forEach)
{
    ZcGeVector3d vectorArea;
    bool any = false;
    ZcGePoint3d first, last;
    ZcGeVector3d normal;
    bool arcSeen = false;
    forEach([&](const Segment& s) {
        vectorArea += s.start.asVector().crossProduct(s.end.asVector()) * 0.5;
        if (!any) first = s.start;
        any = true;
        last = s.end;
        if (s.arc && !arcSeen) {
            normal = s.normal();
            arcSeen = true;
        }
    });
    if (!any) return 0.0;
    vectorArea += last.asVector().crossProduct(first.asVector()) * 0.5;
    if (normal.isZeroLength()) normal = vectorArea.normal();
    if (normal.isZeroLength()) return 0.0;
    double total = vectorArea.dotProduct(normal);
    // Only arcs add to it: a chain of straight segments is not walked again.
    if (arcSeen) {
        forEach([&](const Segment& s) {
            if (!s.arc) return;
            double piece = 0.5 * s.radius * s.radius * (s.sweep - std::sin(s.sweep));
            total += s.normal().dotProduct(normal) >= 0.0 ? piece : -piece;
        });
    }
    return std::fabs(total);
}

} // namespace

// Relative for large coordinates, but not below 1e-9: a magnitude of 1000 gives 1e-6.
double tolerance(double magnitude) { return 1e-9 * std::max(1.0, std::fabs(magnitude)); }

// u runs from 0 at the start to 1 at the end; values outside continue along the same line or
// circle.
ZcGePoint3d Segment::pointAt(double u) const
{
    if (!arc) return start + (end - start) * u;
    double a = startAngle + u * sweep;
    return center + xAxis * (radius * std::cos(a)) + yAxis * (radius * std::sin(a));
}

double Segment::length() const { return arc ? radius * sweep : start.distanceTo(end); }

// Returns the fraction u for pointAt, not a distance. Without extension it stays within 0 to 1.
double Segment::nearestU(const ZcGePoint3d& p, bool extendBefore, bool extendAfter) const
{
    if (!arc) {
        ZcGeVector3d d = end - start;
        double len2 = d.lengthSqrd();
        if (len2 == 0.0) return 0.0;
        // Projects p onto the line. For (0,0,0)-(10,0,0) and p = (15,3,0) this is 1.5, cut back to
        // 1 unless extendAfter is set.
        double u = (p - start).dotProduct(d) / len2;
        if (!extendBefore) u = std::max(u, 0.0);
        if (!extendAfter) u = std::min(u, 1.0);
        return u;
    }
    ZcGeVector3d v = p - center;
    double px = v.dotProduct(xAxis), py = v.dotProduct(yAxis);
    // On the circle's axis all points of the arc are equally far away, so the start is taken.
    if (px == 0.0 && py == 0.0) return 0.0;
    double rel = wrapAngle(std::atan2(py, px) - startAngle);
    // An arc extended at either end counts as its whole circle. A point at 180 degrees from the
    // start of a 90 degree arc gives u = 2; u does not become negative, even with extendBefore.
    if (rel <= sweep || extendBefore || extendAfter) return rel / sweep;
    // The point faces the gap of the arc, so the nearer end is the answer.
    return pointAt(0.0).distanceTo(p) <= pointAt(1.0).distanceTo(p) ? 0.0 : 1.0;
}

// Tests only the position along the segment, except for a line of zero length. The caller must
// pass points that already lie on the line or circle.
bool Segment::contains(const ZcGePoint3d& p, double tol, bool extendBefore, bool extendAfter) const
{
    if (!arc) {
        double len = start.distanceTo(end);
        if (len == 0.0) return p.distanceTo(start) <= tol;
        double s = (p - start).dotProduct(end - start) / len;
        return (extendBefore || s >= -tol) && (extendAfter || s <= len + tol);
    }
    if (extendBefore || extendAfter || sweep >= kTwoPi - 1e-12) return true;
    ZcGeVector3d v = p - center;
    double rel = wrapAngle(std::atan2(v.dotProduct(yAxis), v.dotProduct(xAxis)) - startAngle);
    // Turns the length tolerance into an angle; the lower bound avoids a division by zero.
    double angleTol = tol / std::max(radius, 1e-300);
    // A point a hair before the start wraps to just under 2 pi, and the second test accepts it.
    return rel <= sweep + angleTol || rel >= kTwoPi - angleTol;
}

Segment lineSegment(const ZcGePoint3d& a, const ZcGePoint3d& b)
{
    Segment s;
    s.start = a;
    s.end = b;
    return s;
}

// startAngle is measured from the x axis that planeAxes derives from the normal, so the same angle
// means another point when the normal changes.
Segment arcSegment(const ZcGePoint3d& center, const ZcGeVector3d& normal, double radius, double startAngle,
                   double sweep)
{
    Segment s;
    s.arc = true;
    s.center = center;
    s.radius = radius;
    ge::planeAxes(normal, s.xAxis, s.yAxis);
    s.startAngle = startAngle;
    s.sweep = sweep;
    s.start = s.pointAt(0.0);
    s.end = s.pointAt(1.0);
    return s;
}

Segment bulgeSegment(const ZcGePoint3d& a, const ZcGePoint3d& b, double bulge, const ZcGeVector3d& normal)
{
    // A straight segment needs no chord length: most segments of a long
    // graph line are straight.
    if (bulge == 0.0) return lineSegment(a, b);
    double chord = a.distanceTo(b);
    if (chord == 0.0) return lineSegment(a, b);
    // The centre lies on the chord's perpendicular bisector, at
    // chord * (1 - b^2) / (4 b) to the left of the chord.
    ZcGeVector3d n = normal.normal();
    ZcGeVector3d along = (b - a) / chord;
    ZcGeVector3d left = n.crossProduct(along);
    ZcGePoint3d mid = a + (b - a) * 0.5;
    ZcGePoint3d center = mid + left * (chord * (1.0 - bulge * bulge) / (4.0 * bulge));
    Segment s;
    s.arc = true;
    s.center = center;
    s.radius = center.distanceTo(a);
    s.sweep = 4.0 * std::atan(std::fabs(bulge));
    // A clockwise arc runs counter-clockwise about the opposite normal.
    ZcGeVector3d axisNormal = bulge > 0.0 ? n : -n;
    ge::planeAxes(axisNormal, s.xAxis, s.yAxis);
    ZcGeVector3d v = a - center;
    s.startAngle = std::atan2(v.dotProduct(s.yAxis), v.dotProduct(s.xAxis));
    s.start = a;
    s.end = b;
    return s;
}

double Path::startParam() const
{
    if (kind == ParamKind::Angle && !segments.empty()) return segments[0].startAngle;
    return 0.0;
}

// An angle is not wrapped back: an arc from 270 to 90 degrees ends at 450, which keeps the end
// above the start.
double Path::endParam() const
{
    switch (kind) {
    case ParamKind::Distance: return totalLength();
    case ParamKind::Angle: return segments.empty() ? 0.0 : segments[0].startAngle + segments[0].sweep;
    default: return static_cast<double>(segments.size());
    }
}

// The inverse of locate(). The Angle case reads the first segment, so the path must have one.
double Path::paramOf(size_t segment, double u) const
{
    switch (kind) {
    case ParamKind::Distance: return distanceTo(segment, u);
    case ParamKind::Angle: return segments[0].startAngle + u * segments[0].sweep;
    default: return static_cast<double>(segment) + u;
    }
}

bool Path::locate(double param, size_t& segment, double& u) const
{
    if (segments.empty()) return false;
    double lo = startParam(), hi = endParam();
    double tol = 1e-9 * std::max(1.0, std::fabs(hi - lo));
    if (param < lo - tol || param > hi + tol) return false;
    param = std::clamp(param, lo, hi);
    switch (kind) {
    case ParamKind::Distance: {
        double len = totalLength();
        segment = 0;
        u = len > 0.0 ? param / len : 0.0;
        return true;
    }
    case ParamKind::Angle:
        segment = 0;
        u = segments[0].sweep > 0.0 ? (param - segments[0].startAngle) / segments[0].sweep : 0.0;
        return true;
    default: return locateIndex(param, segments.size(), segment, u);
    }
}

bool locateIndex(double param, size_t count, size_t& segment, double& u)
{
    if (count == 0) return false;
    double hi = static_cast<double>(count);
    double tol = 1e-9 * std::max(1.0, std::fabs(hi));
    if (param < -tol || param > hi + tol) return false;
    param = std::clamp(param, 0.0, hi);
    segment = std::min(static_cast<size_t>(param), count - 1);
    u = param - static_cast<double>(segment);
    return true;
}

namespace {

// A held chain as a walk.
auto walkOf(const Path& path)
{
    return [&path](auto&& visit) {
        for (const Segment& s : path.segments) visit(s);
    };
}

} // namespace

double Path::distanceTo(size_t segment, double u) const { return distanceAlong(walkOf(*this), segment, u); }

double Path::totalLength() const
{
    double d = 0.0;
    for (const Segment& s : segments) d += s.length();
    return d;
}

ZcGePoint3d Path::closest(const ZcGePoint3d& p, bool extend, size_t* segment, double* u) const
{
    if (segments.empty()) return singlePoint;
    auto end = [this](std::size_t i) { return segments[i]; };
    return closestAlong(walkOf(*this), end, segments.size(), closed, p, extend, segment, u);
}

double Path::area() const { return areaAlong(walkOf(*this)); }

namespace {

// The vertices of a lightweight polyline placed in the world as getPointAt
// places them, with the plane's axes found once for the whole polyline.
struct VertexPlacement {
    const ZcDbPolyline& pline;
    ZcGeVector3d x, y;
    ZcGeVector3d normal;
    ZcGeVector3d up;

    explicit VertexPlacement(const ZcDbPolyline& of) : pline(of), normal(of.normal())
    {
        ge::planeAxes(normal, x, y);
        up = normal.normal() * of.elevation();
    }
    ZcGePoint3d operator()(unsigned i) const
    {
        const ZcGePoint2d& p = ZcDbInternals::pointOf(pline, i);
        return ZcGePoint3d::kOrigin + x * p.x + y * p.y + up;
    }
};

} // namespace

void forEachSegment(const ZcDbPolyline& pline, const std::function<void(const Segment&)>& visit, std::size_t first)
{
    const unsigned n = pline.numVerts();
    const unsigned all = n < 2 ? 0 : (pline.isClosed() ? n : n - 1);
    const unsigned count = static_cast<unsigned>(std::min<std::size_t>(all, first));
    if (count == 0) return;
    const VertexPlacement placed(pline);
    const ZcGeVector3d& normal = placed.normal;
    // One straight segment given again with new ends: all else of a
    // straight segment stays as lineSegment leaves it.
    Segment straight = lineSegment(placed(0), placed(0));
    for (unsigned i = 0; i < count; ++i) {
        const ZcGePoint3d b = placed(i + 1 == n ? 0 : i + 1);
        const double bulge = ZcDbInternals::bulgeOf(pline, i);
        if (bulge == 0.0) {
            straight.end = b;
            visit(straight);
        } else {
            visit(bulgeSegment(straight.start, b, bulge, normal));
        }
        straight.start = b;
    }
}

namespace {

// A polyline's segments as a walk, straight from its vertices.
auto walkOf(const ZcDbPolyline& pline)
{
    return [&pline](auto&& visit) { forEachSegment(pline, visit); };
}

// Segment i of the polyline, as forEachSegment gives it.
Segment segmentOf(const ZcDbPolyline& pline, unsigned i)
{
    const VertexPlacement placed(pline);
    const unsigned next = i + 1 == pline.numVerts() ? 0 : i + 1;
    const double bulge = ZcDbInternals::bulgeOf(pline, i);
    return bulge == 0.0 ? lineSegment(placed(i), placed(next)) : bulgeSegment(placed(i), placed(next), bulge, placed.normal);
}

std::size_t segmentCount(const ZcDbPolyline& pline)
{
    const unsigned n = pline.numVerts();
    return n < 2 ? 0 : (pline.isClosed() ? n : n - 1);
}

struct PathMakers {
    PathMaker make;
    SharedPathMaker shared;
    BoundaryMaker boundary;
};

std::unordered_map<const ZcRxClass*, PathMakers>& pathMakers()
{
    static std::unordered_map<const ZcRxClass*, PathMakers> makers;
    return makers;
}

// The makers of the curve's class or of the nearest class it derives from
// that has them; null for a curve of no such class.
const PathMakers* makersOf(const ZcDbCurve* curve)
{
    if (curve == nullptr) return nullptr;
    const auto& makers = pathMakers();
    for (const ZcRxClass* c = curve->isA(); c != nullptr; c = c->myParent()) {
        auto found = makers.find(c);
        if (found != makers.end()) return &found->second;
    }
    return nullptr;
}

} // namespace

ZcGePoint3d closestOnPolyline(const ZcDbPolyline& pline, const ZcGePoint3d& p, bool extend, size_t* segment, double* u)
{
    if (segmentCount(pline) == 0) {
        ZcGePoint3d single;
        pline.getPointAt(0u, single);
        return single;
    }
    auto end = [&pline](std::size_t i) { return segmentOf(pline, static_cast<unsigned>(i)); };
    return closestAlong(walkOf(pline), end, segmentCount(pline), pline.isClosed(), p, extend, segment, u);
}

double distanceAlongPolyline(const ZcDbPolyline& pline, size_t segment, double u)
{
    // The segments after the one asked for add nothing.
    auto upTo = [&pline, segment](auto&& visit) { forEachSegment(pline, visit, segment + 1); };
    return distanceAlong(upTo, segment, u);
}

double areaOfPolyline(const ZcDbPolyline& pline) { return areaAlong(walkOf(pline)); }

PathRegistration::PathRegistration(const ZcRxClass* curveClass, PathMaker make, SharedPathMaker shared,
                                   BoundaryMaker boundary)
{
    pathMakers()[curveClass] = {make, shared, boundary};
}

bool boundaryPieceOf(const ZcDbEntity* entity, BoundaryPiece& piece)
{
    piece = BoundaryPiece{};
    const auto* curve = ZcDbCurve::cast(entity);
    const PathMakers* makers = makersOf(curve);
    return makers != nullptr && makers->boundary != nullptr && makers->boundary(*curve, piece);
}

void BoundaryPiece::reverse()
{
    std::reverse(points.begin(), points.end());
    std::reverse(bulges.begin(), bulges.end());
    for (double& b : bulges) b = -b;
}

std::shared_ptr<const Path> sharedPathOf(const ZcDbCurve* curve)
{
    const PathMakers* makers = makersOf(curve);
    if (makers == nullptr) return nullptr;
    if (makers->shared != nullptr) return makers->shared(*curve);
    auto path = std::make_shared<Path>();
    makers->make(*curve, *path);
    return path;
}

bool pathOf(const ZcDbCurve* curve, Path& path)
{
    path = Path{};
    const PathMakers* makers = makersOf(curve);
    if (makers == nullptr) return false;
    makers->make(*curve, path);
    return true;
}

void chainPoints(const std::vector<ZcGePoint3d>& points, bool closed, Path& path)
{
    path.closed = closed;
    if (points.size() == 1) {
        path.single = true;
        path.singlePoint = points[0];
    }
    size_t n = points.size();
    size_t count = n < 2 ? 0 : (closed ? n : n - 1);
    for (size_t i = 0; i < count; ++i) path.segments.push_back(lineSegment(points[i], points[(i + 1) % n]));
}

} // namespace zrxdb

bool ZcDbInternals::keepsChain(const ZcDbPolyline& pline)
{
    const ZcDbPolyline::KeptChain& kept = pline.chain_;
    return kept.path && kept.of == &pline && kept.edits == pline.edits_;
}

std::shared_ptr<const zrxdb::Path> ZcDbInternals::keptChain(const ZcDbPolyline& pline)
{
    ZcDbPolyline::KeptChain& kept = pline.chain_;
    if (keepsChain(pline)) return kept.path;
    auto path = std::make_shared<zrxdb::Path>();
    zrxdb::pathOf(&pline, *path);
    kept = ZcDbPolyline::KeptChain{path, &pline, pline.edits_};
    return path;
}

std::shared_ptr<const zrxdb::Path> ZcDbInternals::keptChain(const ZcDb3dPolyline& poly)
{
    ZcDb3dPolyline::KeptChain& kept = poly.chain_;
    if (kept.path && kept.of == &poly && kept.edits == poly.edits_) return kept.path;
    auto path = std::make_shared<zrxdb::Path>();
    zrxdb::pathOf(&poly, *path);
    kept = ZcDb3dPolyline::KeptChain{path, &poly, poly.edits_};
    return path;
}

void ZcDbInternals::noteErased(const ZcDbObject* object)
{
    auto* vertex = ZcDb3dPolylineVertex::cast(object);
    if (vertex != nullptr && vertex->polyline_ != nullptr) ++vertex->polyline_->edits_;
}
