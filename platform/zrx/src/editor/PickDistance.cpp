// The distance a pick measures and the point a handle pick reports, without
// the shape of a long polyline made first: a pick of a polyline of a million
// vertices walks them once.

#include "EntityShape.h"
#include "PolylineOutline.h"

#include "zrx/Selection.h"

#include "db3dpoly.h"
#include "dbextents.h"
#include "dbpl.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace zrx::editor {

namespace {

// The nearest of the outline's segments to p, each measured as distanceTo
// measures it unless its box lies beyond `reach` of p.
class NearestSegment {
public:
    NearestSegment(const ZcGePoint2d& p, double limit) : p_(p)
    {
        // Twice the limit, and rounding errors of the coordinates: a segment
        // passed over is surely farther than the limit, so the nearest of the
        // others is the nearest of all whenever that lies within the limit.
        reach_ = 2.0 * limit + 1e-9 * (1.0 + std::fabs(p.x) + std::fabs(p.y));
    }

    void add(const ZcGePoint2d& a, const ZcGePoint2d& b)
    {
        double slack = reach_ + 1e-9 * std::max({std::fabs(a.x), std::fabs(a.y), std::fabs(b.x), std::fabs(b.y)});
        if (std::min(a.x, b.x) - p_.x > slack || p_.x - std::max(a.x, b.x) > slack ||
            std::min(a.y, b.y) - p_.y > slack || p_.y - std::max(a.y, b.y) > slack) {
            return;
        }
        best_ = std::min(best_, zrx::pickSegmentDistance(p_, a, b));
    }

    double best() const { return best_; }

private:
    ZcGePoint2d p_;
    double reach_ = 0.0;
    double best_ = std::numeric_limits<double>::infinity();
};

double polylineDistance(const ZcDbPolyline& pline, const ZcGePoint2d& p, double limit)
{
    ZcGePoint3d first;
    if (pline.numVerts() == 0 || pline.getPointAt(0u, first) != Zcad::eOk) return std::numeric_limits<double>::infinity();
    ZcGePoint2d last(first.x, first.y);
    if (pline.numVerts() == 1) return p.distanceTo(last);
    NearestSegment nearest(p, limit);
    forEachOutlinePointAfterFirst(pline, [&](const ZcGePoint2d& end) {
        nearest.add(last, end);
        last = end;
    });
    return nearest.best();
}

} // namespace

ZcGePoint2d EntityShape::somePointOf(const ZcDbEntity& entity)
{
    // A 3D polyline is seen as its chain of straight pieces, which starts at
    // its first vertex, its start point.
    if (const auto* poly = ZcDb3dPolyline::cast(&entity)) {
        ZcDbExtents extents;
        ZcGePoint3d start;
        if (poly->getGeomExtents(extents) == Zcad::eOk && !extents.isEmpty() && poly->getStartPoint(start) == Zcad::eOk)
            return ZcGePoint2d(start.x, start.y);
    }
    return of(entity).somePoint();
}

double EntityShape::distanceWithin(const ZcDbEntity& entity, const ZcGePoint2d& p, double limit)
{
    if (auto* pline = ZcDbPolyline::cast(&entity)) return polylineDistance(*pline, p, limit);
    return of(entity).distanceTo(p);
}

} // namespace zrx::editor
