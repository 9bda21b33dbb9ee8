#include "zrx/CurvePath.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <unordered_map>

namespace zrxdb {

namespace {

// Candidates where the carriers (whole line, whole circle) of two segments
// meet; the caller keeps those on both segments.
void lineLine(const Segment& a, const Segment& b, double tol, std::vector<ZcGePoint3d>& out)
{
    // Finds the nearest points of the two lines, as fractions s and t of each. For
    // (0,0,0)-(10,0,0) and (5,-5,0)-(5,5,0), den is 10000 and s and t are both 0.5, so p and q are
    // both (5,0,0).
    ZcGeVector3d d1 = a.end - a.start, d2 = b.end - b.start, w = a.start - b.start;
    double aa = d1.dotProduct(d1), bb = d1.dotProduct(d2), cc = d2.dotProduct(d2);
    double dd = d1.dotProduct(w), ee = d2.dotProduct(w);
    // Equals aa * cc times the squared sine of the angle between the lines, so the parallel test
    // below does not depend on their lengths.
    double den = aa * cc - bb * bb;
    if (aa == 0.0 || cc == 0.0 || den <= 1e-14 * aa * cc) return; // parallel or a point
    double s = (bb * ee - cc * dd) / den, t = (aa * ee - bb * dd) / den;
    ZcGePoint3d p = a.start + d1 * s, q = b.start + d2 * t;
    // Skew lines in space have nearest points that lie apart, and these are no crossing.
    if (p.distanceTo(q) <= tol) out.push_back(p);
}

void lineCircle(const Segment& line, const Segment& circle, double tol, std::vector<ZcGePoint3d>& out)
{
    ZcGeVector3d d = line.end - line.start;
    double len = d.length();
    if (len == 0.0) return;
    // With a unit direction the dot products below are plain distances.
    d = d / len;
    ZcGeVector3d n = circle.normal();
    double dn = d.dotProduct(n);
    double offset = (line.start - circle.center).dotProduct(n);
    if (std::fabs(dn) > 1e-12) {
        // The line pierces the circle's plane once.
        ZcGePoint3d p = line.start - d * (offset / dn);
        // The piercing point counts only on the rim; passing through the disc is no meeting.
        if (std::fabs(p.distanceTo(circle.center) - circle.radius) <= tol) out.push_back(p);
        return;
    }
    // From here the line runs parallel to the plane, so it must lie in it to meet the circle.
    if (std::fabs(offset) > tol) return;
    ZcGePoint3d foot = line.start + d * (circle.center - line.start).dotProduct(d);
    double h = foot.distanceTo(circle.center);
    if (h > circle.radius + tol) return;
    // A tangent line gives one point instead of two that nearly coincide.
    if (std::fabs(h - circle.radius) <= tol) {
        out.push_back(foot);
        return;
    }
    double half = std::sqrt(std::max(circle.radius * circle.radius - h * h, 0.0));
    out.push_back(foot - d * half);
    out.push_back(foot + d * half);
}

void circleCircle(const Segment& a, const Segment& b, double tol, std::vector<ZcGePoint3d>& out)
{
    ZcGeVector3d n1 = a.normal(), n2 = b.normal();
    if (n1.crossProduct(n2).length() <= 1e-12) {
        // Parallel planes that lie apart share no points.
        if (std::fabs((b.center - a.center).dotProduct(n1)) > tol) return;
        ZcGeVector3d between = b.center - a.center;
        double dist = between.length();
        if (dist <= tol) return; // concentric: no points, or the whole circle
        // Too far apart, or one circle wholly inside the other.
        if (dist > a.radius + b.radius + tol || dist < std::fabs(a.radius - b.radius) - tol) return;
        ZcGeVector3d u = between / dist;
        // Distance from a's centre to the common chord. Two circles of radius 5 with centres 6
        // apart give along = 36 / 12 = 3 and h = 4.
        double along = (a.radius * a.radius - b.radius * b.radius + dist * dist) / (2.0 * dist);
        // For touching circles rounding can take the difference just below zero, where the root
        // would be NaN.
        double h = std::sqrt(std::max(a.radius * a.radius - along * along, 0.0));
        ZcGePoint3d base = a.center + u * along;
        if (h <= tol) {
            out.push_back(base);
            return;
        }
        ZcGeVector3d across = n1.crossProduct(u).normal();
        out.push_back(base + across * h);
        out.push_back(base - across * h);
        return;
    }
    // Circles in different planes meet only on the planes' common line.
    ZcGeVector3d dir = n1.crossProduct(n2);
    double h1 = n1.dotProduct(a.center.asVector()), h2 = n2.dotProduct(b.center.asVector());
    double n11 = n1.dotProduct(n1), n22 = n2.dotProduct(n2), n12 = n1.dotProduct(n2);
    double den = n11 * n22 - n12 * n12;
    // The point in the span of both normals that satisfies n1 . p = h1 and n2 . p = h2, hence a
    // point on both planes.
    ZcGeVector3d p0 = n1 * ((h1 * n22 - h2 * n12) / den) + n2 * ((h2 * n11 - h1 * n12) / den);
    Segment line = lineSegment(ZcGePoint3d(p0.x, p0.y, p0.z), ZcGePoint3d(p0.x, p0.y, p0.z) + dir);
    std::vector<ZcGePoint3d> onA;
    lineCircle(line, a, tol, onA);
    // These points already lie in b's plane, so their distance from its centre decides alone.
    for (const ZcGePoint3d& p : onA)
        if (std::fabs(p.distanceTo(b.center) - b.radius) <= tol) out.push_back(p);
}

// The largest coordinate of the segment's ends and centre, or m if larger.
double magnitudeWith(double m, const Segment& s)
{
    for (const ZcGePoint3d* p : {&s.start, &s.end, &s.center})
        m = std::max({m, std::fabs(p->x), std::fabs(p->y), std::fabs(p->z)});
    return m;
}

double magnitudeOf(const Path& path)
{
    double m = 0.0;
    for (const Segment& s : path.segments) m = magnitudeWith(m, s);
    return m;
}

// The points found so far, each kept unless it lies within `near` of one
// kept before it (a crossing at a shared vertex is found on both segments).
// Kept points are filed in cubes of a little more than `near`, so that a
// point is compared only with those of the 27 cubes about it: a line
// crossing its axis 10,000 times is not compared 10^8 times. The points
// kept, and their order, are those of comparing each with all kept before.
class DistinctPoints {
public:
    explicit DistinctPoints(double near) : near_(near), cube_(near * 1.01) {}

    void add(const ZcGePoint3d& p)
    {
        std::array<std::int64_t, 3> at{};
        if (!cubeOf(p, at)) {
            // Far beyond the cubes' range, or no number: compared with all.
            if (std::none_of(kept_.begin(), kept_.end(), [&](const ZcGePoint3d& q) { return q.distanceTo(p) <= near_; }))
                keep(p, nullptr);
            return;
        }
        for (std::int64_t dx = -1; dx <= 1; ++dx)
            for (std::int64_t dy = -1; dy <= 1; ++dy)
                for (std::int64_t dz = -1; dz <= 1; ++dz) {
                    auto found = cubes_.find(key({at[0] + dx, at[1] + dy, at[2] + dz}));
                    if (found == cubes_.end()) continue;
                    for (std::size_t i : found->second)
                        if (kept_[i].distanceTo(p) <= near_) return;
                }
        for (std::size_t i : outside_)
            if (kept_[i].distanceTo(p) <= near_) return;
        keep(p, &at);
    }

    const std::vector<ZcGePoint3d>& points() const { return kept_; }

private:
    // Cubes are numbered up to 2^40 from the origin on each axis; the
    // division's rounding then stays far below a cube.
    bool cubeOf(const ZcGePoint3d& p, std::array<std::int64_t, 3>& at) const
    {
        if (!(cube_ > 0.0)) return false;
        for (int i = 0; i < 3; ++i) {
            double c = std::floor(p[i] / cube_);
            if (!(std::fabs(c) < 1099511627776.0)) return false;
            at[static_cast<std::size_t>(i)] = static_cast<std::int64_t>(c);
        }
        return true;
    }
    static std::uint64_t key(const std::array<std::int64_t, 3>& at)
    {
        std::uint64_t h = 1469598103934665603ull;
        for (std::int64_t c : at) h = (h ^ static_cast<std::uint64_t>(c)) * 1099511628211ull;
        return h;
    }
    void keep(const ZcGePoint3d& p, const std::array<std::int64_t, 3>* at)
    {
        if (at != nullptr) cubes_[key(*at)].push_back(kept_.size());
        else outside_.push_back(kept_.size());
        kept_.push_back(p);
    }

    double near_;
    double cube_;
    std::vector<ZcGePoint3d> kept_;
    // Cubes whose keys collide share a list; the distance decides.
    std::unordered_map<std::uint64_t, std::vector<std::size_t>> cubes_;
    std::vector<std::size_t> outside_;
};

} // namespace

void intersectSegments(const Segment& a, bool aBefore, bool aAfter, const Segment& b, bool bBefore, bool bAfter, double tol,
                       std::vector<ZcGePoint3d>& out)
{
    std::vector<ZcGePoint3d> candidates;
    if (!a.arc && !b.arc) lineLine(a, b, tol, candidates);
    else if (!a.arc) lineCircle(a, b, tol, candidates);
    else if (!b.arc) lineCircle(b, a, tol, candidates);
    else circleCircle(a, b, tol, candidates);
    for (const ZcGePoint3d& p : candidates)
        if (a.contains(p, tol, aBefore, aAfter) && b.contains(p, tol, bBefore, bAfter)) out.push_back(p);
}

namespace {

// A straight segment of chain b in a plane z = constant, seen from above:
// a straight segment of the same plane whose ends both lie on one side of
// its line, farther from it than a few tolerances, meets neither it nor
// its extension, and is passed over without the search for a crossing.
// (A crossing found lies within the tolerance of both segments' lines, and
// within it of segment a's ends along a.)
struct FlatLine {
    bool usable = false;
    double z = 0.0;
    ZcGePoint3d start;
    double dx = 0.0, dy = 0.0;
    double reach = 0.0; // four tolerances times the length of the segment

    FlatLine(const Segment& b, double tol)
    {
        if (b.arc || b.start.z != b.end.z) return;
        dx = b.end.x - b.start.x;
        dy = b.end.y - b.start.y;
        double length = std::hypot(dx, dy);
        if (!(length > 0.0) || !std::isfinite(length)) return;
        usable = true;
        z = b.start.z;
        start = b.start;
        reach = 4.0 * tol * length;
    }
    // The side of p times the length of the segment.
    double side(const ZcGePoint3d& p) const { return dx * (p.y - start.y) - dy * (p.x - start.x); }
    bool clearOf(const Segment& a) const
    {
        if (!usable || a.arc || a.start.z != z || a.end.z != z) return false;
        double s1 = side(a.start), s2 = side(a.end);
        return (s1 > reach && s2 > reach) || (s1 < -reach && s2 < -reach);
    }
};

// The crossings of a chain of `countA` segments, given one at a time to the
// visitor of forEachA, with chain b.
template <class ForEachA>
void intersectChains(ForEachA&& forEachA, std::size_t countA, bool closedA, double magnitudeA, bool extendA,
                     const Path& b, bool extendB, ZcGePoint3dArray& points)
{
    double tol = tolerance(std::max(magnitudeA, magnitudeOf(b)));
    DistinctPoints found(10.0 * tol);
    std::vector<ZcGePoint3d> met;
    std::vector<FlatLine> lines;
    lines.reserve(b.segments.size());
    for (const Segment& sb : b.segments) lines.emplace_back(sb, tol);
    std::size_t i = 0;
    forEachA([&](const Segment& sa) {
        bool aBefore = extendA && !closedA && i == 0;
        bool aAfter = extendA && !closedA && i + 1 == countA;
        for (size_t j = 0; j < b.segments.size(); ++j) {
            if (!aBefore && !aAfter && lines[j].clearOf(sa)) continue;
            bool bBefore = extendB && !b.closed && j == 0;
            bool bAfter = extendB && !b.closed && j + 1 == b.segments.size();
            met.clear();
            intersectSegments(sa, aBefore, aAfter, b.segments[j], bBefore, bAfter, tol, met);
            for (const ZcGePoint3d& p : met) found.add(p);
        }
        ++i;
    });
    for (const ZcGePoint3d& p : found.points()) points.append(p);
}

} // namespace

void intersectPaths(const Path& a, bool extendA, const Path& b, bool extendB, ZcGePoint3dArray& points)
{
    auto each = [&a](auto&& visit) {
        for (const Segment& s : a.segments) visit(s);
    };
    intersectChains(each, a.segments.size(), a.closed, magnitudeOf(a), extendA, b, extendB, points);
}

void intersectPolyline(const ZcDbPolyline& a, bool extendA, const Path& b, bool extendB, ZcGePoint3dArray& points)
{
    // Two walks of the vertices, the first for the size of the numbers,
    // instead of a chain of all the segments made for one question.
    double magnitude = 0.0;
    forEachSegment(a, [&magnitude](const Segment& s) { magnitude = magnitudeWith(magnitude, s); });
    const unsigned n = a.numVerts();
    const std::size_t count = n < 2 ? 0 : (a.isClosed() ? n : n - 1);
    auto each = [&a](auto&& visit) { forEachSegment(a, visit); };
    intersectChains(each, count, a.isClosed(), magnitude, extendA, b, extendB, points);
}

} // namespace zrxdb
