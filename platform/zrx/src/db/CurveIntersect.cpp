#include "zrx/CurvePath.h"

#include <algorithm>
#include <cmath>

namespace zrxdb {

namespace {

// Candidates where the carriers (whole line, whole circle) of two segments
// meet; the caller keeps those on both segments.
void lineLine(const Segment& a, const Segment& b, double tol, std::vector<ZcGePoint3d>& out)
{
    ZcGeVector3d d1 = a.end - a.start, d2 = b.end - b.start, w = a.start - b.start;
    double aa = d1.dotProduct(d1), bb = d1.dotProduct(d2), cc = d2.dotProduct(d2);
    double dd = d1.dotProduct(w), ee = d2.dotProduct(w);
    double den = aa * cc - bb * bb;
    if (aa == 0.0 || cc == 0.0 || den <= 1e-14 * aa * cc) return; // parallel or a point
    double s = (bb * ee - cc * dd) / den, t = (aa * ee - bb * dd) / den;
    ZcGePoint3d p = a.start + d1 * s, q = b.start + d2 * t;
    if (p.distanceTo(q) <= tol) out.push_back(p);
}

void lineCircle(const Segment& line, const Segment& circle, double tol, std::vector<ZcGePoint3d>& out)
{
    ZcGeVector3d d = line.end - line.start;
    double len = d.length();
    if (len == 0.0) return;
    d = d / len;
    ZcGeVector3d n = circle.normal();
    double dn = d.dotProduct(n);
    double offset = (line.start - circle.center).dotProduct(n);
    if (std::fabs(dn) > 1e-12) {
        // The line pierces the circle's plane once.
        ZcGePoint3d p = line.start - d * (offset / dn);
        if (std::fabs(p.distanceTo(circle.center) - circle.radius) <= tol) out.push_back(p);
        return;
    }
    if (std::fabs(offset) > tol) return;
    ZcGePoint3d foot = line.start + d * (circle.center - line.start).dotProduct(d);
    double h = foot.distanceTo(circle.center);
    if (h > circle.radius + tol) return;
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
        if (std::fabs((b.center - a.center).dotProduct(n1)) > tol) return;
        ZcGeVector3d between = b.center - a.center;
        double dist = between.length();
        if (dist <= tol) return; // concentric: no points, or the whole circle
        if (dist > a.radius + b.radius + tol || dist < std::fabs(a.radius - b.radius) - tol) return;
        ZcGeVector3d u = between / dist;
        double along = (a.radius * a.radius - b.radius * b.radius + dist * dist) / (2.0 * dist);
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
    ZcGeVector3d p0 = n1 * ((h1 * n22 - h2 * n12) / den) + n2 * ((h2 * n11 - h1 * n12) / den);
    Segment line = lineSegment(ZcGePoint3d(p0.x, p0.y, p0.z), ZcGePoint3d(p0.x, p0.y, p0.z) + dir);
    std::vector<ZcGePoint3d> onA;
    lineCircle(line, a, tol, onA);
    for (const ZcGePoint3d& p : onA)
        if (std::fabs(p.distanceTo(b.center) - b.radius) <= tol) out.push_back(p);
}

double magnitudeOf(const Path& path)
{
    double m = 0.0;
    for (const Segment& s : path.segments)
        for (const ZcGePoint3d* p : {&s.start, &s.end, &s.center})
            m = std::max({m, std::fabs(p->x), std::fabs(p->y), std::fabs(p->z)});
    return m;
}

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

void intersectPaths(const Path& a, bool extendA, const Path& b, bool extendB, ZcGePoint3dArray& points)
{
    double tol = tolerance(std::max(magnitudeOf(a), magnitudeOf(b)));
    std::vector<ZcGePoint3d> found;
    for (size_t i = 0; i < a.segments.size(); ++i) {
        const Segment& sa = a.segments[i];
        bool aBefore = extendA && !a.closed && i == 0;
        bool aAfter = extendA && !a.closed && i + 1 == a.segments.size();
        for (size_t j = 0; j < b.segments.size(); ++j) {
            bool bBefore = extendB && !b.closed && j == 0;
            bool bAfter = extendB && !b.closed && j + 1 == b.segments.size();
            std::vector<ZcGePoint3d> met;
            intersectSegments(sa, aBefore, aAfter, b.segments[j], bBefore, bAfter, tol, met);
            for (const ZcGePoint3d& p : met) {
                // A crossing at a shared vertex is found on both segments.
                bool known = std::any_of(found.begin(), found.end(),
                                         [&](const ZcGePoint3d& q) { return q.distanceTo(p) <= 10.0 * tol; });
                if (!known) found.push_back(p);
            }
        }
    }
    for (const ZcGePoint3d& p : found) points.append(p);
}

} // namespace zrxdb
