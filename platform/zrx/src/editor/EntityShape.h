#pragma once

// What the editor sees of an entity in the drawing window, the plan view of
// the world XY plane: its outline as 2D segments (arcs as short chords) or,
// for entities without an outline (texts, hatches), their box. Picks,
// windows and crossings are decided on it.

#include "gept2d.h"

#include <vector>

class ZcDbEntity;

namespace zrx::editor {

struct Box2d {
    ZcGePoint2d min;
    ZcGePoint2d max;
    bool contains(const ZcGePoint2d& p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    bool contains(const Box2d& other) const { return contains(other.min) && contains(other.max); }
    bool overlaps(const Box2d& other) const
    {
        return min.x <= other.max.x && other.min.x <= max.x && min.y <= other.max.y && other.min.y <= max.y;
    }
};

class EntityShape {
public:
    // Nothing usable (empty) for an entity without extents.
    static EntityShape of(const ZcDbEntity& entity);

    bool empty() const { return empty_; }
    const Box2d& box() const { return box_; }
    // Distance in the plane from p to the outline (to the box, 0 inside it,
    // for entities without an outline).
    double distanceTo(const ZcGePoint2d& p) const;
    // What of(entity).distanceTo(p) gives when that is at most limit, and
    // some distance beyond limit otherwise: all a pick asks. A lightweight
    // polyline is measured as its segments are walked, passing over those
    // whose box lies well beyond the limit, with neither its outline nor its
    // extents made first (PickDistance.cpp).
    static double distanceWithin(const ZcDbEntity& entity, const ZcGePoint2d& p, double limit);
    // Wholly inside the window.
    bool insideWindow(const Box2d& window) const { return !empty_ && window.contains(box_); }
    // Inside the window or crossing its border.
    bool crossesWindow(const Box2d& window) const;
    // A point of the entity: its first outline point, or its box's centre.
    ZcGePoint2d somePoint() const;
    // of(entity).somePoint(), without the outline of a 3D polyline made
    // first (PickDistance.cpp): a graph line of a million vertices is picked
    // by its handle.
    static ZcGePoint2d somePointOf(const ZcDbEntity& entity);

private:
    bool empty_ = true;
    Box2d box_;
    std::vector<std::vector<ZcGePoint2d>> paths_; // each a chain of points
};

} // namespace zrx::editor
