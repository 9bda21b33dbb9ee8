/*
 * Answers a curve's questions about parameters, points, distances, area and crossings from its
 * zrxdb::Path, a chain of segments or a single point. Several methods first try a shortcut that
 * reads a polyline's vertices directly, and turn to the path when the shortcut does not apply.
 * Both ways have to give the same answers, so a change to one needs the same change in the other.
 * On a polyline a parameter is the segment's index plus the fraction along it: 2.5 is halfway
 * along the third segment.
 */
#include "zrx/CurvePath.h"
#include "ZcDbInternals.h"
#include "db3dpoly.h"
#include "dbcurve.h"
#include "dbpl.h"

#include <algorithm>
#include <cmath>
#include <memory>

ZCRX_DEFINE_MEMBERS(ZcDbCurve, ZcDbEntity, "")

using zrxdb::Path;

namespace {

// Tells a curve that has no path at all (eNotApplicable) from one whose path is empty
// (eDegenerateGeometry). After eOk the callers take a path without segments to be a single point
// and read singlePoint.
Zcad::ErrorStatus pathFor(const ZcDbCurve* curve, std::shared_ptr<const Path>& path)
{
    path = zrxdb::sharedPathOf(curve);
    if (!path) return Zcad::eNotApplicable;
    return path->empty() ? Zcad::eDegenerateGeometry : Zcad::eOk;
}

// The ends and parameter range of a 3D polyline come from its vertices as
// its segment chain would give them, without building the chain: a graph
// line of a million vertices would otherwise build a chain of a million
// segments for each of them.
struct PolylineEnds {
    ZcGePoint3d start, end;
    // The number of segments: four vertices give 3 when open and 4 when closed, as the closing
    // segment counts. A single vertex gives 0.
    double endParam = 0.0;
};

// A lightweight polyline's the same way, from its first and last vertices.
bool lightweightEnds(const ZcDbPolyline& pline, PolylineEnds& ends, Zcad::ErrorStatus& es)
{
    const unsigned n = pline.numVerts();
    if (n == 0) {
        es = Zcad::eDegenerateGeometry;
        // True although there is no geometry: the curve is a polyline and es holds its answer, so
        // the caller must stop here and not go on to the path.
        return true;
    }
    const bool closed = pline.isClosed();
    pline.getPointAt(0u, ends.start);
    // A closed polyline ends where it starts, and so does one of a single vertex.
    pline.getPointAt(n == 1 || closed ? 0u : n - 1, ends.end);
    ends.endParam = n < 2 ? 0.0 : static_cast<double>(closed ? n : n - 1);
    es = Zcad::eOk;
    return true;
}

// False when the curve is not a 3D or lightweight polyline; es is set when
// it is.
bool polylineEnds(const ZcDbCurve* curve, PolylineEnds& ends, Zcad::ErrorStatus& es)
{
    if (const auto* pline = ZcDbPolyline::cast(curve)) return lightweightEnds(*pline, ends, es);
    const auto* poly = ZcDb3dPolyline::cast(curve);
    if (poly == nullptr) return false;
    // The points may lead into this array, so it has to live as long as they are read.
    ZcArray<ZcGePoint3d> copy;
    std::size_t n = 0;
    const ZcGePoint3d* points = ZcDbInternals::vertexPoints(poly, n, copy);
    if (n == 0) {
        es = Zcad::eDegenerateGeometry;
        return true;
    }
    const bool closed = poly->isClosed();
    ends.start = points[0];
    ends.end = n == 1 || closed ? points[0] : points[n - 1];
    ends.endParam = n < 2 ? 0.0 : static_cast<double>(closed ? n : n - 1);
    es = Zcad::eOk;
    return true;
}

// A lightweight polyline that keeps no chain for its geometry as it
// stands, of at least one vertex: its closest point, distances and area
// are found walking its vertices, as a chain made for them would give
// them; making the chain of a million segments costs several such walks.
const ZcDbPolyline* walkedPolyline(const ZcDbCurve* curve)
{
    const auto* pline = ZcDbPolyline::cast(curve);
    // Null sends the caller to the shared path. A chain that is already kept is cheaper to use
    // than a new walk, and a polyline without vertices is left for pathFor to judge.
    if (pline == nullptr || pline->numVerts() == 0 || ZcDbInternals::keepsChain(*pline)) return nullptr;
    return pline;
}

} // namespace

Zcad::ErrorStatus ZcDbCurve::getStartParam(double& param) const
{
    PolylineEnds ends;
    Zcad::ErrorStatus polylineStatus = Zcad::eOk;
    if (polylineEnds(this, ends, polylineStatus)) {
        // The output is written on success alone; a polyline without vertices leaves the caller's
        // value as it was.
        if (polylineStatus == Zcad::eOk) param = 0.0;
        return polylineStatus;
    }
    // The shared pointer must stay in a local while path refers into it; a reference taken from a
    // temporary would dangle. The other methods hold theirs for the same reason.
    std::shared_ptr<const Path> held;
    if (Zcad::ErrorStatus es = pathFor(this, held); es != Zcad::eOk) return es;
    const Path& path = *held;
    param = path.startParam();
    return Zcad::eOk;
}

Zcad::ErrorStatus ZcDbCurve::getEndParam(double& param) const
{
    PolylineEnds ends;
    Zcad::ErrorStatus polylineStatus = Zcad::eOk;
    if (polylineEnds(this, ends, polylineStatus)) {
        if (polylineStatus == Zcad::eOk) param = ends.endParam;
        return polylineStatus;
    }
    std::shared_ptr<const Path> held;
    if (Zcad::ErrorStatus es = pathFor(this, held); es != Zcad::eOk) return es;
    const Path& path = *held;
    param = path.endParam();
    return Zcad::eOk;
}

Zcad::ErrorStatus ZcDbCurve::getStartPoint(ZcGePoint3d& point) const
{
    PolylineEnds ends;
    Zcad::ErrorStatus polylineStatus = Zcad::eOk;
    if (polylineEnds(this, ends, polylineStatus)) {
        if (polylineStatus == Zcad::eOk) point = ends.start;
        return polylineStatus;
    }
    std::shared_ptr<const Path> held;
    if (Zcad::ErrorStatus es = pathFor(this, held); es != Zcad::eOk) return es;
    const Path& path = *held;
    // A path without segments is one point, which is then both its start and its end.
    point = path.segments.empty() ? path.singlePoint : path.segments.front().start;
    return Zcad::eOk;
}

Zcad::ErrorStatus ZcDbCurve::getEndPoint(ZcGePoint3d& point) const
{
    PolylineEnds ends;
    Zcad::ErrorStatus polylineStatus = Zcad::eOk;
    if (polylineEnds(this, ends, polylineStatus)) {
        if (polylineStatus == Zcad::eOk) point = ends.end;
        return polylineStatus;
    }
    std::shared_ptr<const Path> held;
    if (Zcad::ErrorStatus es = pathFor(this, held); es != Zcad::eOk) return es;
    const Path& path = *held;
    point = path.segments.empty() ? path.singlePoint : path.segments.back().end;
    return Zcad::eOk;
}

Zcad::ErrorStatus ZcDbCurve::getPointAtParam(double param, ZcGePoint3d& point) const
{
    std::shared_ptr<const Path> held;
    if (Zcad::ErrorStatus es = pathFor(this, held); es != Zcad::eOk) return es;
    const Path& path = *held;
    if (path.segments.empty()) {
        // A single point has no length to move along, so 0 is the one parameter it accepts.
        if (param != 0.0) return Zcad::eInvalidInput;
        point = path.singlePoint;
        return Zcad::eOk;
    }
    size_t segment = 0;
    double u = 0.0;
    // Splits the parameter into a segment and a position u within it, and fails for a parameter
    // outside the path.
    if (!path.locate(param, segment, u)) return Zcad::eInvalidInput;
    point = path.segments[segment].pointAt(u);
    return Zcad::eOk;
}

Zcad::ErrorStatus ZcDbCurve::getParamAtPoint(const ZcGePoint3d& point, double& param) const
{
    // Finds the nearest point without extending the curve, then accepts it only if the given point
    // practically lies on it. A point off the curve is refused, not snapped to it.
    if (const ZcDbPolyline* pline = walkedPolyline(this)) {
        size_t segment = 0;
        double u = 0.0;
        bool single = pline->numVerts() == 1;
        ZcGePoint3d nearest = zrxdb::closestOnPolyline(*pline, point, false, &segment, &u);
        // The tolerance is taken for the largest coordinate, because the rounding error of a
        // double grows with its size: far from the origin a fixed tolerance would refuse points
        // computed from the curve itself.
        double magnitude = std::max({std::fabs(point.x), std::fabs(point.y), std::fabs(point.z)});
        if (nearest.distanceTo(point) > zrxdb::tolerance(magnitude) * 10.0) return Zcad::eInvalidInput;
        // Segment 2 with u 0.5 gives 2.5. A single vertex has no segment, so its parameter is 0
        // whatever the search left in segment and u.
        param = single ? 0.0 : static_cast<double>(segment) + u;
        return Zcad::eOk;
    }
    std::shared_ptr<const Path> held;
    if (Zcad::ErrorStatus es = pathFor(this, held); es != Zcad::eOk) return es;
    const Path& path = *held;
    size_t segment = 0;
    double u = 0.0;
    ZcGePoint3d nearest = path.closest(point, false, &segment, &u);
    double magnitude = std::max({std::fabs(point.x), std::fabs(point.y), std::fabs(point.z)});
    // The same limit as in the walk above, so that a point is accepted or refused alike whether or
    // not the polyline keeps a chain.
    if (nearest.distanceTo(point) > zrxdb::tolerance(magnitude) * 10.0) return Zcad::eInvalidInput;
    param = path.segments.empty() ? 0.0 : path.paramOf(segment, u);
    return Zcad::eOk;
}

Zcad::ErrorStatus ZcDbCurve::getDistAtParam(double param, double& dist) const
{
    if (const ZcDbPolyline* pline = walkedPolyline(this)) {
        const unsigned n = pline->numVerts();
        if (n == 1) {
            dist = 0.0;
            return param == 0.0 ? Zcad::eOk : Zcad::eInvalidInput;
        }
        size_t segment = 0;
        double u = 0.0;
        // The closing segment counts too: with four vertices there are three segments when open
        // and four when closed.
        if (!zrxdb::locateIndex(param, pline->isClosed() ? n : n - 1, segment, u)) return Zcad::eInvalidInput;
        dist = zrxdb::distanceAlongPolyline(*pline, segment, u);
        return Zcad::eOk;
    }
    std::shared_ptr<const Path> held;
    if (Zcad::ErrorStatus es = pathFor(this, held); es != Zcad::eOk) return es;
    const Path& path = *held;
    if (path.segments.empty()) {
        dist = 0.0;
        return param == 0.0 ? Zcad::eOk : Zcad::eInvalidInput;
    }
    size_t segment = 0;
    double u = 0.0;
    if (!path.locate(param, segment, u)) return Zcad::eInvalidInput;
    dist = path.distanceTo(segment, u);
    return Zcad::eOk;
}

// Adds up segment lengths until the distance falls within one, then divides what is left by that
// segment's length. With lengths 3 and 4, a distance of 5 passes the first segment and gives u =
// (5 - 3) / 4 = 0.5 in the second.
Zcad::ErrorStatus ZcDbCurve::getParamAtDist(double dist, double& param) const
{
    std::shared_ptr<const Path> held;
    if (Zcad::ErrorStatus es = pathFor(this, held); es != Zcad::eOk) return es;
    const Path& path = *held;
    double total = path.totalLength();
    double tol = zrxdb::tolerance(total);
    // Rounding may put a distance just outside the curve, so a little slack is allowed at both
    // ends; the clamp below brings such a distance back to the end itself.
    if (dist < -tol || dist > total + tol) return Zcad::eInvalidInput;
    double walked = 0.0;
    for (size_t i = 0; i < path.segments.size(); ++i) {
        double len = path.segments[i].length();
        // The last segment takes whatever remains, so a distance a hair over the summed lengths
        // still finds its place.
        if (dist <= walked + len || i + 1 == path.segments.size()) {
            // A segment without length would divide by zero, so its start is taken.
            double u = len > 0.0 ? std::clamp((dist - walked) / len, 0.0, 1.0) : 0.0;
            param = path.paramOf(i, u);
            return Zcad::eOk;
        }
        walked += len;
    }
    // Reached when the path has no segments, where the total is 0 and the distance can only be
    // about 0.
    param = 0.0;
    return Zcad::eOk;
}

Zcad::ErrorStatus ZcDbCurve::getDistAtPoint(const ZcGePoint3d& point, double& dist) const
{
    // Where the curve passes through the point more than once, the distance belongs to whichever
    // pass getParamAtPoint picks.
    double param = 0.0;
    if (Zcad::ErrorStatus es = getParamAtPoint(point, param); es != Zcad::eOk) return es;
    return getDistAtParam(param, dist);
}

Zcad::ErrorStatus ZcDbCurve::getClosestPointTo(const ZcGePoint3d& given, ZcGePoint3d& closest, bool extend) const
{
    // A 3D polyline's segments one at a time, as its chain would give them
    // (a graph line is picked by this for every point the user gives).
    if (const auto* poly = ZcDb3dPolyline::cast(this)) {
        ZcArray<ZcGePoint3d> copy;
        std::size_t n = 0;
        const ZcGePoint3d* points = ZcDbInternals::vertexPoints(poly, n, copy);
        if (n == 0) return Zcad::eDegenerateGeometry;
        // With a single vertex the loop does not run, and this is the answer.
        closest = points[0];
        const bool closed = poly->isClosed();
        const std::size_t count = n < 2 ? 0 : (closed ? n : n - 1);
        // Negative means that nothing has been measured yet, as a distance cannot be below 0.
        double best = -1.0;
        for (std::size_t i = 0; i < count; ++i) {
            // The remainder matters for the closing segment alone: with four vertices, i = 3 joins
            // the last one to vertex 0.
            const zrxdb::Segment segment = zrxdb::lineSegment(points[i], points[(i + 1) % n]);
            // Only the free ends may be extended: the first segment backwards and the last one
            // forwards. A closed polyline has none, so extend changes nothing there.
            const double u = segment.nearestU(given, extend && !closed && i == 0, extend && !closed && i + 1 == count);
            const ZcGePoint3d q = segment.pointAt(u);
            const double d = q.distanceTo(given);
            // On a tie the earlier segment wins.
            if (best < 0.0 || d < best) {
                best = d;
                closest = q;
            }
        }
        return Zcad::eOk;
    }
    if (const ZcDbPolyline* pline = walkedPolyline(this)) {
        closest = zrxdb::closestOnPolyline(*pline, given, extend);
        return Zcad::eOk;
    }
    std::shared_ptr<const Path> held;
    if (Zcad::ErrorStatus es = pathFor(this, held); es != Zcad::eOk) return es;
    const Path& path = *held;
    closest = path.closest(given, extend);
    return Zcad::eOk;
}

Zcad::ErrorStatus ZcDbCurve::getArea(double& area) const
{
    if (const ZcDbPolyline* pline = walkedPolyline(this)) {
        area = zrxdb::areaOfPolyline(*pline);
        return Zcad::eOk;
    }
    std::shared_ptr<const Path> held;
    if (Zcad::ErrorStatus es = pathFor(this, held); es != Zcad::eOk) return es;
    const Path& path = *held;
    area = path.area();
    return Zcad::eOk;
}

Zcad::ErrorStatus ZcDbEntity::intersectWith(const ZcDbEntity* other, ZcDb::Intersect mode,
                                            ZcGePoint3dArray& points) const
{
    if (other == nullptr) return Zcad::eNullEntityPointer;
    auto* thisCurve = ZcDbCurve::cast(this);
    auto* otherCurve = ZcDbCurve::cast(other);
    // Both entities have to be curves, and each needs a path below; otherwise the answer is
    // eNotApplicable, not an empty list of points.
    if (thisCurve == nullptr || otherCurve == nullptr) return Zcad::eNotApplicable;
    bool extendThis = mode == ZcDb::kExtendThis || mode == ZcDb::kExtendBoth;
    bool extendArg = mode == ZcDb::kExtendArg || mode == ZcDb::kExtendBoth;
    // A lightweight polyline that keeps no chain for its geometry as it
    // stands is walked segment by segment: its chain would be made for
    // this one question (a graph line is cut at its crossings right after).
    const auto* pline = ZcDbPolyline::cast(thisCurve);
    if (pline != nullptr && !ZcDbInternals::keepsChain(*pline)) {
        // Only this curve is walked; the other one's path is still fetched, even if it is a
        // lightweight polyline as well.
        const std::shared_ptr<const Path> b = zrxdb::sharedPathOf(otherCurve);
        if (!b) return Zcad::eNotApplicable;
        zrxdb::intersectPolyline(*pline, extendThis, *b, extendArg, points);
        return Zcad::eOk;
    }
    const std::shared_ptr<const Path> a = zrxdb::sharedPathOf(thisCurve), b = zrxdb::sharedPathOf(otherCurve);
    if (!a || !b) return Zcad::eNotApplicable;
    zrxdb::intersectPaths(*a, extendThis, *b, extendArg, points);
    return Zcad::eOk;
}
