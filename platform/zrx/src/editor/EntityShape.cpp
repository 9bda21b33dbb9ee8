#include "EntityShape.h"
#include "PolylineOutline.h"

#include "zrx/CurvePath.h"
#include "zrx/Selection.h"

#include "dbents.h"
#include "dbextents.h"
#include "dbpl.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace zrx::editor {

namespace {

// Chords per whole curve: fine enough that the chord error stays far inside
// the pick box.
constexpr int kChordsPerCurve = 128;

ZcGePoint2d flat(const ZcGePoint3d& p) { return {p.x, p.y}; }


// Whether the segment a-b meets the box (Liang-Barsky clipping).
bool segmentMeetsBox(const ZcGePoint2d& a, const ZcGePoint2d& b, const Box2d& box)
{
    // t0 to t1 is the part of the segment still inside the slabs tested so far. From (0,0) to
    // (10,10) against the box (4,0)-(6,2), x leaves 0.4 to 0.6 and y leaves 0 to 0.2, so t0
    // exceeds t1 and they do not meet.
    double t0 = 0.0, t1 = 1.0;
    double d[2] = {b.x - a.x, b.y - a.y};
    double lo[2] = {box.min.x - a.x, box.min.y - a.y};
    double hi[2] = {box.max.x - a.x, box.max.y - a.y};
    for (int axis = 0; axis < 2; ++axis) {
        // A segment that does not move along this axis is wholly inside or outside its slab, and
        // dividing by zero is avoided.
        if (d[axis] == 0.0) {
            if (lo[axis] > 0.0 || hi[axis] < 0.0) return false;
            continue;
        }
        double ta = lo[axis] / d[axis], tb = hi[axis] / d[axis];
        // A segment running towards smaller coordinates meets the upper side first.
        if (ta > tb) std::swap(ta, tb);
        t0 = std::max(t0, ta);
        t1 = std::min(t1, tb);
        // Equality is let through, so touching an edge or a corner counts as meeting.
        if (t0 > t1) return false;
    }
    return true;
}

// Gives up to chords + 1 points, both ends included. A parameter the curve cannot evaluate is
// skipped, and its neighbours are joined directly.
std::vector<ZcGePoint2d> sampleCurve(const ZcDbCurve& curve, double from, double to, int chords)
{
    std::vector<ZcGePoint2d> path;
    for (int i = 0; i <= chords; ++i) {
        ZcGePoint3d point;
        if (curve.getPointAtParam(from + (to - from) * i / chords, point) == Zcad::eOk) path.push_back(flat(point));
    }
    return path;
}

std::vector<ZcGePoint2d> polylinePath(const ZcDbPolyline& pline)
{
    std::vector<ZcGePoint2d> path;
    unsigned int count = pline.numVerts();
    unsigned int segments = pline.isClosed() ? count : (count > 0 ? count - 1 : 0);
    ZcGePoint3d point;
    if (count > 0 && pline.getPointAt(0u, point) == Zcad::eOk) path.push_back(flat(point));
    path.reserve(path.size() + segments);
    forEachOutlinePointAfterFirst(pline, [&path](const ZcGePoint2d& p) { path.push_back(p); });
    return path;
}

// A curve of straight pieces only (a line, a 3D polyline, a leader) is
// seen as its chain; a lightweight polyline as its chain walked from its
// vertices, without the chain made first; any other curve (an arc, a
// circle, an ellipse) as chords along its parameter. Anything else (a
// point, a text, a hatch) is seen as its box.
std::vector<ZcGePoint2d> outlineOf(const ZcDbEntity& entity)
{
    auto* curve = ZcDbCurve::cast(&entity);
    if (curve == nullptr) return {};
    if (auto* pline = ZcDbPolyline::cast(curve)) return polylinePath(*pline);
    if (std::shared_ptr<const zrxdb::Path> chain = zrxdb::sharedPathOf(curve); chain != nullptr) {
        bool straight = std::none_of(chain->segments.begin(), chain->segments.end(), [](const zrxdb::Segment& s) { return s.arc; });
        if (straight) {
            std::vector<ZcGePoint2d> path;
            if (chain->single) path.push_back(flat(chain->singlePoint));
            if (!chain->segments.empty()) path.push_back(flat(chain->segments.front().start));
            for (const zrxdb::Segment& s : chain->segments) path.push_back(flat(s.end));
            return path;
        }
    }
    double from = 0.0, to = 0.0;
    if (curve->getStartParam(from) != Zcad::eOk || curve->getEndParam(to) != Zcad::eOk) return {};
    return sampleCurve(*curve, from, to, kChordsPerCurve);
}

} // namespace

EntityShape EntityShape::of(const ZcDbEntity& entity)
{
    EntityShape shape;
    ZcDbExtents extents;
    if (entity.getGeomExtents(extents) != Zcad::eOk || extents.isEmpty()) return shape;
    shape.box_ = {flat(extents.minPoint()), flat(extents.maxPoint())};
    shape.empty_ = false;
    std::vector<ZcGePoint2d> outline = outlineOf(entity);
    if (!outline.empty()) shape.paths_.push_back(std::move(outline));
    return shape;
}

double EntityShape::distanceTo(const ZcGePoint2d& p) const
{
    if (empty_) return std::numeric_limits<double>::infinity();
    if (paths_.empty()) {
        double dx = std::max({box_.min.x - p.x, 0.0, p.x - box_.max.x});
        double dy = std::max({box_.min.y - p.y, 0.0, p.y - box_.max.y});
        return std::hypot(dx, dy);
    }
    double best = std::numeric_limits<double>::infinity();
    for (const auto& path : paths_) {
        if (path.size() == 1) best = std::min(best, p.distanceTo(path.front()));
        for (std::size_t i = 1; i < path.size(); ++i) best = std::min(best, zrx::pickSegmentDistance(p, path[i - 1], path[i]));
    }
    return best;
}

bool EntityShape::crossesWindow(const Box2d& window) const
{
    // Overlapping boxes are necessary but not sufficient when there is an outline: the line
    // (0,0)-(10,10) overlaps the window (8,0)-(9,1) without entering it.
    if (empty_ || !window.overlaps(box_)) return false;
    if (paths_.empty()) return true;
    for (const auto& path : paths_) {
        if (path.size() == 1 && window.contains(path.front())) return true;
        for (std::size_t i = 1; i < path.size(); ++i)
            if (segmentMeetsBox(path[i - 1], path[i], window)) return true;
    }
    return false;
}

ZcGePoint2d EntityShape::somePoint() const
{
    if (!paths_.empty() && !paths_.front().empty()) return paths_.front().front();
    // A point's box is the point, at any size of its coordinates.
    if (box_.min.x == box_.max.x && box_.min.y == box_.max.y) return box_.min;
    return {(box_.min.x + box_.max.x) / 2, (box_.min.y + box_.max.y) / 2};
}

} // namespace zrx::editor

namespace zrx {

double pickSegmentDistance(const ZcGePoint2d& p, const ZcGePoint2d& a, const ZcGePoint2d& b)
{
    // Halves of the sides, divided by the larger: a segment of 1e300, or
    // from -1e308 to 1e308, neither overflows nor squares to infinity.
    double hx = b.x / 2 - a.x / 2, hy = b.y / 2 - a.y / 2;
    double scale = std::max(std::fabs(hx), std::fabs(hy));
    double t = 0.0;
    if (scale > 0.0) {
        double ux = hx / scale, uy = hy / scale;
        double along = (p.x / 2 - a.x / 2) / scale * ux + (p.y / 2 - a.y / 2) / scale * uy;
        t = along / (ux * ux + uy * uy);
    }
    t = std::clamp(t, 0.0, 1.0);
    return std::hypot(p.x - (a.x + t * hx + t * hx), p.y - (a.y + t * hy + t * hy));
}

} // namespace zrx
